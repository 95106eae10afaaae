// The dream window: the tree of the list, what choosing a node opens, the warning without a
// selection, and what its menu strip does.
#include "dreams/dream_window.h"
#include "dreams/dreams_forms.h"
#include "first_window_checks.h"
#include "frame/menu_strip.h"
#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "platform/controls.h"
#include "platform/cp949.h"
#include "platform/forms.h"
#include "probe_forms.h"
#include "test_support.h"

#include <QFile>
#include <QTreeWidget>
#include <QtTest>

using namespace gaon::dreams;
using namespace gaon::frame::Mod운세변수;
using namespace Qt::StringLiterals;

namespace {

// Replaces the sample list that init() copied, so a case can bring its own lines. QVERIFY returns
// only from this helper when it fails, not from the calling test. The encoded text is dereferenced
// directly, so callers must pass only characters that CP949 has. The file is closed when f goes
// out of scope, before the caller opens the window that reads it.
void WriteList(const QString& text) {
    QFile f(gaon::ProgramPath(u"데이타/운세화일/꿈해몽.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(*gaon::Cp949::Encode(text));
}

// The title has to be in place before Show, because the window takes its caption and header
// picture from it. The returned pointer is good only until the window closes; a test that goes on
// after that needs a QPointer or a fresh Find.
Frm꿈해몽C* OpenDreams() {
    CurrentReading.ReadingTitle = u"전통운세_꿈해몽"_s;
    return gaon::Forms::Show<Frm꿈해몽C>();
}

// The item at a path of child positions from the top ({1, 0}: the first child of the second
// top-level node).
QTreeWidgetItem* ItemAt(QTreeWidget* tree, const QList<int>& path) {
    // A position out of range gives null here or in the loop, and the loop then stops, so a wrong
    // path ends in a null item. For {0, 3, 0} it takes the first top-level node, its fourth child,
    // and that child's first child.
    QTreeWidgetItem* item = tree->topLevelItem(path.value(0));
    for (int i = 1; item && i < path.size(); ++i) item = item->child(path[i]);
    return item;
}

}  // namespace

// Runs the real dream window against a list file in the suite's program folder, while probe
// windows stand in for the windows it can open. A case sets the title, shows the window, acts on
// the tree, the choose label or the menu strip, and then reads the result path, the probe log and
// the recorded messages.
class TestDreamWindow : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        RegisterDreamForms();
        // These are the windows that choosing a dream or picking from the strip may show. As
        // probes they only log "load <name>", so a case can check which one was opened, and in
        // what order, without their real contents.
        probe::RegisterAll({u"Frm인터넷결과C"_s, u"Frm서브화면1_1C"_s, u"Frm작명풀이C"_s, u"Frm성명풀이C"_s});
    }
    void init() {
        ResetWindowState();
        probe::Log().clear();
        // Some cases write their own list into the suite's folder; each starts from the sample's.
        const QString list = gaon::ProgramPath(u"데이타/운세화일/꿈해몽.txt");
        // QFile::copy refuses to overwrite, so the old list has to go first. The result of remove
        // is not checked because the case for a missing list leaves no file behind.
        QFile::remove(list);
        QVERIFY(QFile::copy(QStringLiteral(GAON_SAMPLE_DATA_DIR) + u"/데이타/운세화일/꿈해몽.txt"_s, list));
    }

    void captionAndHeader() {
        gaontest::CheckLaunchedWindow(QStringLiteral("전통_꿈해몽"), QStringLiteral("Frm꿈해몽C"),
                                      QStringLiteral("전통운세_꿈해몽"), QStringLiteral("전통운세_꿈해몽.gif"));
    }

    // The header picture depends on the full title with its "전통운세_" part. With the bare "꿈해몽" no
    // picture is loaded, yet the caption still follows the title.
    void otherTitleKeepsTheDesignedHeader() {
        CurrentReading.ReadingTitle = u"꿈해몽"_s;
        auto* w = gaon::Forms::Show<Frm꿈해몽C>();
        QVERIFY(!w->Pic세부운세종류->HasPicture());
        QCOMPARE(w->windowTitle(), u"꿈해몽"_s);
    }

    // The sample list: every category at the top in file order, every level opened, the
    // first node at the top of the view, the tree's font.
    void sampleTree() {
        auto* w = OpenDreams();
        QTreeWidget* tree = w->TreeView1;
        QCOMPARE(tree->topLevelItemCount(), 13);
        QCOMPARE(tree->topLevelItem(0)->text(0), u"동물"_s);
        QCOMPARE(tree->topLevelItem(12)->text(0), u"학교와 일"_s);
        QTreeWidgetItem* tiger = ItemAt(tree, {0, 0});
        QCOMPARE(tiger->text(0), u"호랑이를 보는 꿈"_s);
        QCOMPARE(tiger->childCount(), 3);
        QVERIFY(tiger->isExpanded());
        QVERIFY(tree->topLevelItem(12)->isExpanded());
        // The point is in viewport coordinates, so this is the row now at the top of the view.
        // Opening every level, down to the last category, must not leave the tree scrolled away
        // from the first node.
        QCOMPARE(tree->itemAt(5, 5), tree->topLevelItem(0));
        // The window starts with nothing selected; the warning in noSelectionWarns depends on
        // this.
        QVERIFY(tree->selectedItems().isEmpty());
        QVERIFY(tree->font().bold());
        QCOMPARE(tree->font().pointSizeF(), 11.25);
    }

    // Each node opens its own line's page or nothing, whatever other lines begin with its text.
    void choosing_data() {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QString>("page");  // empty: nothing happens
        // The paths refer to the list written in choosing(). Its first line "호랑이" carries no
        // number, so it must open nothing, although the lines for 101 and 102 begin with the same
        // word.
        QTest::newRow("category that begins a dream line") << QList<int>{0} << QString();
        // A search for the first line that begins with "호랑이" would stop at 101; the node has to
        // lead to its own line and page 102.
        QTest::newRow("dream that begins an earlier line") << QList<int>{0, 1} << u"102"_s;
        QTest::newRow("first of two equal dreams") << QList<int>{0, 2} << u"103"_s;
        // Both nodes read "용 꿈", so their text cannot tell 103 from 104; only the link from node
        // to line can.
        QTest::newRow("second of two equal dreams") << QList<int>{0, 3} << u"104"_s;
        QTest::newRow("level 3") << QList<int>{0, 3, 0} << u"105"_s;
        // The empty line is not skipped: it becomes the second top-level node, and the "뱀" line
        // after it becomes that node's child {1, 0}. Neither has a page number.
        QTest::newRow("empty line") << QList<int>{1} << QString();
        QTest::newRow("short line") << QList<int>{1, 0} << QString();
    }
    void choosing() {
        QFETCH(QList<int>, path);
        QFETCH(QString, page);
        WriteList(
            u"호랑이\r\n\t호랑이가 집에 들어오는 꿈 101\r\n\t호랑이 102\r\n\t용 꿈 103\r\n\t용 꿈 104\r\n"
            "\t\t용이 승천하는 꿈 105\r\n\r\n\t뱀\r\n"_s);
        auto* w = OpenDreams();
        // The window is deleted some time after it closes, so this pointer is what tells the test
        // when that has happened.
        QPointer<Frm꿈해몽C> guard(w);
        // A marker value: a node without a page must leave the path untouched, which an empty path
        // could not tell apart from one that was cleared.
        ResultPagePath = u"before"_s;
        w->TreeView1->setCurrentItem(ItemAt(w->TreeView1, path));
        QTest::mouseClick(w->Lbl선택하기, Qt::LeftButton);
        // A category or a line without a number counts as a selection, so it gives no warning; it
        // simply does nothing.
        QVERIFY(seams.messages.isEmpty());
        if (page.isEmpty()) {
            QCOMPARE(ResultPagePath, u"before"_s);
            QCOMPARE(gaon::Forms::Find<Frm꿈해몽C>(), w);
            QVERIFY(!gaon::Forms::Find(u"Frm인터넷결과C"_s));
            return;
        }
        const QString folder = gaon::ProgramPath(u"데이타/전통운세/dream/htm");
        QCOMPARE(CurrentReading.ReadingSourcePath, folder);
        QCOMPARE(ResultPagePath, folder + u'/' + page + u".htm"_s);
        // The window is gone from Forms as soon as the click returns, but the object may live on
        // until the event loop runs; the wait at the end covers that second step.
        QVERIFY(!gaon::Forms::Find<Frm꿈해몽C>());
        QCOMPARE(probe::Log(), QStringList{u"load Frm인터넷결과C"_s});
        QCOMPARE(CurrentReading.ReadingTitle, u"전통운세_꿈해몽"_s);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), gaontest::kHangLimitMs);
    }

    void doubleClickOpensTheDream() {
        auto* w = OpenDreams();
        QTreeWidgetItem* dragon = ItemAt(w->TreeView1, {0, 1});
        QCOMPARE(dragon->text(0), u"용이 하늘로 올라가는 꿈"_s);
        // visualItemRect answers in viewport coordinates, so the mouse events go to the viewport
        // and not to the tree itself.
        const QPoint at = w->TreeView1->visualItemRect(dragon).center();
        // A user's double click begins with a plain click, which selects the node but must not
        // open the page by itself being mistaken for a choice; the double click then acts on that
        // same node.
        QTest::mouseClick(w->TreeView1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w->TreeView1->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(ResultPagePath, gaon::ProgramPath(u"데이타/전통운세/dream/htm/005.htm"));
        QVERIFY(QFile::exists(ResultPagePath));
        QVERIFY(!gaon::Forms::Find<Frm꿈해몽C>());
    }

    // Enter, Return and Space on the node the keyboard is on do what a double click does: a
    // dream opens its page, a category opens or closes and opens nothing.
    void keysChooseTheNode_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("path");
        // False means the node has the keyboard focus but is not selected, the state in which the
        // choose label would warn.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("page");  // empty: the window stays
        const QList<int> dragon{0, 1}, animals{0};
        QTest::newRow("Return on a dream") << int(Qt::Key_Return) << dragon << true << u"005"_s;
        QTest::newRow("Enter on a dream") << int(Qt::Key_Enter) << dragon << true << u"005"_s;
        QTest::newRow("Space on a dream") << int(Qt::Key_Space) << dragon << true << u"005"_s;
        QTest::newRow("Return on a dream not yet selected") << int(Qt::Key_Return) << dragon << false << u"005"_s;
        QTest::newRow("Space on a dream not yet selected") << int(Qt::Key_Space) << dragon << false << u"005"_s;
        QTest::newRow("Return on a category") << int(Qt::Key_Return) << animals << true << QString();
        QTest::newRow("Space on a category") << int(Qt::Key_Space) << animals << false << QString();
    }
    void keysChooseTheNode() {
        QFETCH(int, key);
        QFETCH(QList<int>, path);
        QFETCH(bool, selected);
        QFETCH(QString, page);
        auto* w = OpenDreams();
        QTreeWidget* tree = w->TreeView1;
        QTreeWidgetItem* item = ItemAt(tree, path);
        // setCurrentItem moves the current node and selects it as well. The other branch uses
        // NoUpdate to move only the current node, so the selection stays empty and the key has to
        // act on the node the keyboard is on.
        if (selected)
            tree->setCurrentItem(item);
        else
            tree->selectionModel()->setCurrentIndex(tree->indexFromItem(item), QItemSelectionModel::NoUpdate);
        // Read before the key press, because a dream closes the window and its items go with it.
        // The sample tree starts fully opened, so for the category the key turns true into false.
        const bool expanded = item->isExpanded();
        QTest::keyClick(tree, Qt::Key(key));
        QVERIFY(seams.messages.isEmpty());
        if (page.isEmpty()) {
            QCOMPARE(gaon::Forms::Find<Frm꿈해몽C>(), w);
            QVERIFY(!gaon::Forms::Find(u"Frm인터넷결과C"_s));
            QCOMPARE(item->isExpanded(), !expanded);
            return;
        }
        QCOMPARE(ResultPagePath, gaon::ProgramPath(u"데이타/전통운세/dream/htm/"_s + page + u".htm"_s));
        QVERIFY(!gaon::Forms::Find<Frm꿈해몽C>());
        QCOMPARE(probe::Log(), QStringList{u"load Frm인터넷결과C"_s});
    }

    void noSelectionWarns() {
        auto* w = OpenDreams();
        // The label also works as a button from the keyboard: Space does what a click does.
        QTest::keyClick(w->Lbl선택하기, Qt::Key_Space);
        QCOMPARE(seams.messages, (QList<gaon::Message>{{u"해당되는 꿈을 선택해주세요!!"_s, u"[경고] NO Data..."_s,
                                                        gaon::MsgIcon::Critical}}));
        QCOMPARE(gaon::Forms::Find<Frm꿈해몽C>(), w);
        QVERIFY(ResultPagePath.isEmpty());
    }

    void missingListGivesAnEmptyTree() {
        QVERIFY(QFile::remove(gaon::ProgramPath(u"데이타/운세화일/꿈해몽.txt")));
        auto* w = OpenDreams();
        QCOMPARE(w->TreeView1->topLevelItemCount(), 0);
        QTest::mouseClick(w->Lbl선택하기, Qt::LeftButton);
        // Opening without a list says nothing, so the one message here is the warning about the
        // missing selection, caused by the click.
        QCOMPARE(seams.messages.size(), 1);
    }

    // A list that is there but cannot be read (a pipe, 39 MB without a line end) opens the
    // window at once with an empty tree and says why; a missing list says nothing.
    void unreadableListIsSaid_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("a named pipe") << "fifo"
                                      << "일반 파일이 아니어서";
        QTest::newRow("39 MB without a line end") << "endless"
                                                  << "너무 큽니다";
    }
    void unreadableListIsSaid() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        const QString list = gaon::ProgramPath(u"데이타/운세화일/꿈해몽.txt");
        // Opening a pipe for reading can wait for a writer that never comes. The other kind is a
        // single line of 39 * 1024 * 1024 = 40,894,464 characters, each one byte in CP949.
        if (kind == u"fifo")
            QVERIFY(gaontest::MakeFifo(list));
        else
            WriteList(QString(39 * 1024 * 1024, u'x'));
        Frm꿈해몽C* w = nullptr;
        {
            // The guard lives only in this inner block, so its limit covers the opening of the
            // window and not the checks after it. That is why w is declared outside.
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe as the dream list");
            w = OpenDreams();
        }
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->TreeView1->topLevelItemCount(), 0);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, u"[경고] 꿈해몽 파일 에러"_s);
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        // Only the part of the message that names the cause is compared; on failure the whole
        // prompt is printed.
        QVERIFY2(seams.messages[0].prompt.contains(says), qPrintable(seams.messages[0].prompt));
        QVERIFY(QFile::remove(list));
    }

    // The strip closes the dream window first; "작명" opens name making; choosing the dream
    // reading again loads the window afresh.
    void menuStrip() {
        auto* w = OpenDreams();
        w->Flash1->Pick(u"전통_오늘의운세"_s);
        // The real dream window writes nothing to the probe log, so its closing is checked through
        // Find.
        QCOMPARE(probe::Log(), QStringList{u"load Frm서브화면1_1C"_s});
        QVERIFY(!gaon::Forms::Find<Frm꿈해몽C>());

        w = OpenDreams();
        probe::Log().clear();
        w->Flash1->Pick(u"작명"_s);
        QCOMPARE(probe::Log(), QStringList{u"load Frm작명풀이C"_s});
        QVERIFY(!gaon::Forms::Find<Frm꿈해몽C>());

        w = OpenDreams();
        QPointer<Frm꿈해몽C> old(w);
        // A selection is made in the old window so that the empty one at the end proves the new
        // window did not take over its state.
        w->TreeView1->setCurrentItem(w->TreeView1->topLevelItem(1));
        w->Flash1->Pick(u"전통_꿈해몽"_s);
        auto* fresh = gaon::Forms::Find<Frm꿈해몽C>();
        QVERIFY(fresh && fresh != w);
        QVERIFY(fresh->TreeView1->selectedItems().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
// The .moc file has to be included here because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestDreamWindow)
#include "tst_dream_window.moc"
