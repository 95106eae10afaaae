/*
 * Shows the dream list as a tree and opens the page of the chosen dream in the result viewer. Each
 * tree item carries the index of its node in tree_, so items and tree_ must be replaced together,
 * as LoadDreamTree does. Double click, keyboard and button all end in ChooseSelectedDream, which
 * works from the tree's selection and passes the result on through CurrentReading and
 * ShowResultPage.
 */
#include "dream_window.h"

#include "frame/frm_result_viewer.h"
#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/seams.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>

namespace gaon::dreams {

using namespace gaon::frame;
using Mod운세변수::CurrentReading;

namespace {
// Item data under this role is the node's index in tree_.nodes.
constexpr int kNodeRole = Qt::UserRole + 1;

// Enter, Return and Space on a node of the tree do what a double click on it does.
class KeysChooseDream : public QObject {
public:
    // The tree is also the parent, so it deletes the filter with itself and the creator need not
    // keep the pointer.
    KeysChooseDream(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> choose)
        : QObject(tree), tree_(tree), choose_(std::move(choose)) {
        tree->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool chooses = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        QTreeWidgetItem* item = tree_->currentItem();
        // The keypad's Enter arrives with KeypadModifier set, so that one is let through; any
        // other modifier leaves the key to the tree.
        if (!chooses || key->modifiers() & ~Qt::KeypadModifier || !item) return false;
        // A held key chooses only once, but its repeats are still swallowed so that the tree does
        // not act on them.
        if (!key->isAutoRepeat()) choose_(item);
        return true;
    }

private:
    QTreeWidget* tree_;
    std::function<void(QTreeWidgetItem*)> choose_;
};

}  // namespace

Frm꿈해몽C::Frm꿈해몽C() : ReadingWindow(FormName(), 14940, 12135) {
    CreateMenuStrip(picForm, 2880, 240, 11895, 1215);
    Pic세부운세종류 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic세부운세종류"), 2280, 2640, 8295, 2535,
                                                 [] { return QStringLiteral("전통운세_꿈해몽"); });

    Picture1 = new gaon::PictureBox(picForm, QStringLiteral("Picture1"));
    gaon::PlaceTw(Picture1, 2280, 5280, 6615, 735);
    Label1 = new QLabel(QStringLiteral(" ◀ 해당되는 꿈을 선택해 주세요. ▶"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    gaon::PlaceTw(Label1, 960, 240, 5295, 375);
    Label1->setFont(gaon::Art::Font(14.25, true));
    Label1->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));

    TreeView1 = new QTreeWidget(picForm);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    gaon::PlaceTw(TreeView1, 2280, 6000, 8055, 4695);
    TreeView1->setFont(gaon::Art::Font(11.25, true));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setExpandsOnDoubleClick(true);
    TreeView1->setAccessibleName(QStringLiteral("꿈 목록"));
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseSelectedDream(); });
    new KeysChooseDream(TreeView1, [this](QTreeWidgetItem* item) {
        // The node the keyboard is on may not be selected yet; a category opens or closes as
        // under a double click.
        TreeView1->setCurrentItem(item);
        // The filter keeps the key from the tree, so the opening and closing that a double click
        // gets from the tree itself is done here by hand.
        if (item->childCount() > 0) item->setExpanded(!item->isExpanded());
        ChooseSelectedDream();
    });

    auto* buttons = CreateButtonFrame(QStringLiteral("Pic선택메인"), 12360, 8160, 1935, 1215);
    Lbl선택하기 = ReadingFrame::CreateDrawnButton(buttons, QStringLiteral("Lbl선택하기"), 120, 0, 1695, 495,
                                                  QStringLiteral("선택하기"), gaon::Art::Color::Indigo);
    connect(Lbl선택하기, &gaon::HotSpot::clicked, this, [this] { ChooseSelectedDream(); });
    Lbl메인화면 = CreateCloseLabel(buttons, QStringLiteral("Lbl메인화면"), 120, 600, 1695, 495);
    CreateMailLabel(12360, 10080, 2655, 495);
}

void Frm꿈해몽C::Form_Load() {
    Mod해상도::CenterForm(this);
    if (HasDreamHeader(CurrentReading.ReadingTitle))
        ReadingFrame::LoadHeaderPicture(Pic세부운세종류, kDreamHeaderPicture);
    LoadDreamTree(DreamListPath());
    // An empty or unreadable list has no first item, and the window then opens with an empty tree.
    if (QTreeWidgetItem* first = TreeView1->topLevelItem(0)) {
        TreeView1->scrollToItem(first, QAbstractItemView::PositionAtTop);
        first->setExpanded(true);
    }
    LoadFrame(CurrentReading.ReadingTitle, {Lbl선택하기, Lbl메인화면, Lbl메일보내기});
}

void Frm꿈해몽C::LoadDreamTree(const QString& path) {
    // The old items go first, because their indexes would point into the wrong list once tree_ is
    // replaced.
    TreeView1->clear();
    ReadResult<DreamTree> list = dreams::ReadDreamList(path);
    // A missing list leaves the tree empty; one that is there but cannot be read says why.
    if (!list && !list.missing()) gaon::MsgBox(UnreadableDreamListWarning(list.error()));
    // Moves the tree out of the result, so the error has to be read before this line.
    tree_ = std::move(list).value_or({});
    QList<QTreeWidgetItem*> items;
    items.reserve(tree_.nodes.size());
    QList<QTreeWidgetItem*> topLevel;
    for (int i = 0; i < tree_.nodes.size(); ++i) {
        const DreamNode& node = tree_.nodes[i];
        // Parents stand before their children in the list, so the parent's item already exists.
        // Each node adds exactly one item, top-level or not, which keeps positions in items equal
        // to node indexes.
        auto* item = node.parent < 0 ? new QTreeWidgetItem : new QTreeWidgetItem(items[node.parent]);
        item->setText(0, node.text);
        item->setData(0, kNodeRole, i);
        if (node.parent < 0) topLevel.append(item);
        items.append(item);
    }
    // Added at once, the tree lays itself out once.
    TreeView1->addTopLevelItems(topLevel);
    TreeView1->expandAll();
}

// The pointer leads into tree_.nodes and holds only until the list is loaded again; an index
// outside the list gives nullptr.
const DreamNode* Frm꿈해몽C::NodeOf(const QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    const int index = item->data(0, kNodeRole).toInt();
    return index >= 0 && index < tree_.nodes.size() ? &tree_.nodes[index] : nullptr;
}

void Frm꿈해몽C::ChooseSelectedDream() {
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    // No selection and a node without a page are kept apart here: the first brings a warning, the
    // second passes silently.
    const DreamChoice choice = ChooseDream(selected.isEmpty() ? nullptr : NodeOf(selected.first()));
    switch (choice.kind) {
    case DreamChoice::NoSelection: gaon::MsgBox(kNoDreamSelected); return;
    case DreamChoice::Nothing: return;
    case DreamChoice::Page:
        // Set before ShowResultPage, which unloads this window and then shows the viewer; nothing
        // of the window is used after that call.
        CurrentReading.ReadingSourcePath = choice.sourcePath;
        ShowResultPage(this, choice.pagePath);
        return;
    }
}

}  // namespace gaon::dreams
