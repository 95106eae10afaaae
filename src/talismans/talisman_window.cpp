/*
 * Builds the window where a talisman category is picked: one hot spot per category lies over the
 * drawn menu, and a click hands the category's index to ChooseCategory, which replaces this window
 * with the list window once the index is accepted.
 */
#include "talisman_window.h"

#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "talisman_art.h"
#include "talisman_list_window.h"
#include "talisman_rules.h"

namespace gaon::talismans {

using namespace gaon::frame;

Frm부적C::Frm부적C() : ReadingWindow(FormName(), 14955, 12120) {
    CreateMenuStrip(picForm, 2880, 240, 11895, 1215);
    Pic부적메뉴 = new gaon::PictureBox(picForm, QStringLiteral("Pic부적메뉴"));
    gaon::PlaceTw(Pic부적메뉴, 3240, 1800, 9375, 8055);
    Pic부적메뉴->SetArtwork([](QPainter& p, const QRect& r) { DrawTalismanMenu(p, QRectF(r)); });
    for (const TalismanCategory& c : TalismanCategories()) {
        auto* label = new gaon::HotSpot(Pic부적메뉴, QStringLiteral("Lbl부적제목(%1)").arg(c.index));
        gaon::PlaceTw(label, c.place.x(), c.place.y(), c.place.width(), c.place.height());
        label->setAccessibleName(c.entry);
        // The index is captured by value, since the click comes long after the loop variable is
        // gone.
        connect(label, &gaon::HotSpot::clicked, this, [this, index = c.index] { ChooseCategory(index); });
        Lbl부적제목.append(label);
    }
    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12720, 8400, 1935, 735);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 0, 120, 1695, 375);
    CreateMailLabel(12360, 10080, 2655, 495);
}

void Frm부적C::Form_Load() {
    QList<QWidget*> clickable(Lbl부적제목.begin(), Lbl부적제목.end());
    clickable << Lbl메인화면 << Lbl메일보내기;
    LoadFrame(Mod운세변수::CurrentReading.ReadingTitle, {});
    for (QWidget* w : clickable) SetHandCursor(w);
}

void Frm부적C::ChooseCategory(int index) {
    // The qualified name reaches the namespace's function; a bare ChooseCategory would find this
    // member instead.
    if (!talismans::ChooseCategory(index)) return;
    Unload();
    gaon::Forms::Show<Frm부적서브C>();
}

}  // namespace gaon::talismans
