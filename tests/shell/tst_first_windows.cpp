// The first windows of the couple readings, name analysis and making, tarot, dreams and
// talismans: what each takes from the launch when it loads.
#include "dreams/dream_window.h"
#include "names/names_windows.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/web_browser.h"
#include "readings/couple_windows.h"
#include "readings/readings_forms.h"
#include "shell/reading_launcher.h"
#include "shell/reading_state.h"
#include "talismans/talisman_window.h"
#include "tarot/tarot_windows.h"
#include "test_support.h"

#include <QLabel>
#include <QtTest>

// Launches readings by their command text and checks the window that comes up: its caption, header
// picture, card instruction or web page. The window classes are registered once for the run, and
// both the open forms and the reading variables are reset before each test and data row, so a row
// sees just what its own launch set. Two windows are shown directly, without a command.
class TestFirstWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        RegisterReadingsForms();
        RegisterNamesForms();
        RegisterTarotForms();
        RegisterDreamForms();
        RegisterTalismanForms();
    }
    // Qt Test calls this before every data row too. Three rows look up the same Frm서브화면2C, so a
    // window left open by one row could otherwise answer for the next.
    void init() {
        gaon::Forms::ResetForTests();
        Mod운세변수::ResetForTests();
    }

    void captionsAndHeaders_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("header");  // the header picture's file, empty for the window's own
        // The princess, women's and men's rows share one window class but expect different
        // captions and pictures, so both must come from the launched reading and not from the
        // class.
        QTest::newRow("princess date") << "공주오늘의데이트운세" << "Frm서브화면2C" << "공주전용운세_공주의오늘데이트운세"
                                       << "공주_데이트.gif";
        QTest::newRow("women's burning match") << "여성_오늘여성섹스감도" << "Frm서브화면2C"
                                               << "여성전용운세_오늘불타는섹스궁합" << "여성운세_오늘섹스감도.gif";
        QTest::newRow("men's date") << "남성_오늘의데이트운세" << "Frm서브화면2C" << "남성전용운세_오늘의데이트운세"
                                    << "남성_데이트.gif";
        QTest::newRow("compatibility names its picture") << "속궁합" << "Frm서브화면3C" << "커플운세_love궁합"
                                                         << "커플운세_love궁합.gif";
        QTest::newRow("blood types") << "혈액형궁합" << "Frm서브화면4C" << "커플운세_혈액형궁합" << "";
        QTest::newRow("dreams") << "전통_꿈해몽" << "Frm꿈해몽C" << "전통운세_꿈해몽" << "전통운세_꿈해몽.gif";
        QTest::newRow("name analysis keeps its own caption") << "이름풀이" << "Frm성명풀이C" << "성명학-성명풀이" << "";
        QTest::newRow("card table") << "타로오늘사업운" << "Frm카드덱C" << "타로 오늘 사업운" << "";
    }
    void captionsAndHeaders() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, header);
        QVERIFY(LaunchCommand(command));
        gaon::Form* w = gaon::Forms::Find(window);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), caption);
        // A window without this picture box is checked for its caption alone. Where the box
        // exists, an empty header column means that it must hold no picture.
        if (auto* box = w->findChild<gaon::PictureBox*>(QStringLiteral("Pic세부운세종류"))) {
            QCOMPARE(box->HasPicture(), !header.isEmpty());
            if (!header.isEmpty())
                QCOMPARE(box->Picture(), QImage(gaon::ProgramPath(u"타로카드/images/") + header));
        }
    }

    void namingAndTalismansTakeTheirCaptions() {
        gaon::Forms::Show<Frm작명풀이C>();
        QCOMPARE(gaon::Forms::Find<Frm작명풀이C>()->windowTitle(), QStringLiteral("성명학-작명"));
        // Set before Show, because the talisman window is expected to carry this title as its
        // caption as soon as it is shown.
        Mod운세변수::CurrentReading.ReadingTitle = QStringLiteral("부적");
        QCOMPARE(gaon::Forms::Show<Frm부적C>()->windowTitle(), QStringLiteral("부적"));
    }

    void cardTableInstruction() {
        QVERIFY(LaunchCommand(u"타로연애궁합"));
        QCOMPARE(gaon::Forms::Find<Frm카드덱C>()->Label2->text(), QStringLiteral("카드를 차례로  3장 클릭- 선택해주세요!!"));
        // Without this reset the second Find could return the three-card table of the first
        // launch.
        gaon::Forms::ResetForTests();
        QVERIFY(LaunchCommand(u"타로오늘운세"));
        QCOMPARE(gaon::Forms::Find<Frm카드덱C>()->Label2->text(), QStringLiteral("카드를 1장 클릭- 선택해주세요!!"));
    }

    void meaningsWindowShowsItsPage() {
        QVERIFY(LaunchCommand(u"타로카드의의미"));
        auto* w = gaon::Forms::Find<Frm타로메인New1C>();
        QCOMPARE(w->windowTitle(), QStringLiteral("타로카드의 의미"));
        QVERIFY(w->Web->isVisible());
        QCOMPARE(w->Web->LocationPath(), gaon::ProgramPath(u"\\타로카드\\tarot_mean.htm"));
    }

private:
    // Built with the suite object, so the folder is in place before initTestCase runs; as the
    // first member it is also destroyed after the seams.
    gaontest::SampleFolder folder;
    gaontest::Seams seams;
};

QTEST_MAIN(TestFirstWindows)
#include "tst_first_windows.moc"
