// Every command of the menu table turned into the current reading and the right window,
// with the values each window's load sees and the masks of the target-date window.
#include "frame/menu_command_table.h"
#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "probe_forms.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::frame;
using namespace Mod운세변수;

namespace {
// Expected folders are written relative to the program folder and made absolute here, in the form
// the launcher stores them.
QString Folder(const char16_t* path) { return gaon::ProgramPath(QString::fromUtf16(path)); }
}  // namespace

// Gives each command straight to LaunchCommand, with no window's strip involved, and checks three
// places: the global reading, the window that opened, and the values its probe noted while
// loading. The last of these shows that the reading is set before the window is shown, which a
// real window depends on.
class TestLaunchers : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { probe::RegisterAll(probe::AllWindowNames()); }
    void init() {
        ResetWindowState();
        probe::Log().clear();
        // The notes are kept by window name, and many commands share a window: Frm서브화면3C alone
        // serves four. Old notes left here could pass for those of a window that never loaded.
        probe::SeenAtLoad().clear();
    }

    void everyCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("tarot");
        // A row for a command that sets the reading. A null path stands for a title-only command
        // and becomes an empty folder; the command itself, as UTF-8, is the name of the row.
        auto row = [](const char16_t* cmd, const char16_t* window, const char16_t* title, int n, const char16_t* code,
                      const char16_t* path) {
            QTest::newRow(QString::fromUtf16(cmd).toUtf8().constData())
                << QString::fromUtf16(cmd) << QString::fromUtf16(window) << QString::fromUtf16(title) << n
                << QString::fromUtf16(code) << (path ? Folder(path) : QString()) << QString();
        };
        // A tarot command sets only the tarot title, so the reading's title, count, code and
        // folder are all expected to stay empty.
        auto tarot = [](const char16_t* cmd, const char16_t* window, const char16_t* title) {
            QTest::newRow(QString::fromUtf16(cmd).toUtf8().constData())
                << QString::fromUtf16(cmd) << QString::fromUtf16(window) << QString() << 0 << QString() << QString()
                << QString::fromUtf16(title);
        };
        // Titles and codes cannot be worked out from the command, so each row spells them out:
        // "공주오늘의가온별빛", for example, has the title "공주전용운세_공주의오늘러브운세" and the code "kglove".
        row(u"궁합", u"Frm서브화면3C", u"커플운세_궁합", 60, u"mw", u"/데이타/커플운세/gunghap/htm");
        row(u"속궁합", u"Frm서브화면3C", u"커플운세_love궁합", 60, u"lovekh", u"/데이타/커플운세/sok_gonghap/htm");
        // A title-only command: count 0, empty code and no folder.
        row(u"혈액형궁합", u"Frm서브화면4C", u"커플운세_혈액형궁합", 0, u"", nullptr);
        row(u"첫데이트궁합", u"Frm서브화면3C", u"커플운세_첫데이트궁합", 60, u"fdate", u"/데이타/커플운세/firstdate/htm");
        row(u"첫섹스만족도", u"Frm서브화면3C", u"커플운세_첫섹스만족도", 30, u"fsex", u"/데이타/커플운세/firstsex/htm");
        row(u"공주오늘의운세", u"Frm서브화면1_3C", u"공주전용운세_공주의오늘운세", 60, u"kto", u"/데이타/공주운세/princess_today/htm");
        row(u"공주오늘의데이트운세", u"Frm서브화면2C", u"공주전용운세_공주의오늘데이트운세", 30, u"kdatew0",
            u"/데이타/공주운세/princess_date/htm");
        row(u"공주오늘의가온별빛", u"Frm서브화면1_3C", u"공주전용운세_공주의오늘러브운세", 60, u"kglove",
            u"/데이타/공주운세/princess_love_today/htm");
        row(u"왕자오늘의운세", u"Frm서브화면1_3C", u"왕자전용운세_왕자의오늘운세", 60, u"wto", u"/데이타/왕자운세/prince_today/htm");
        row(u"왕자오늘의데이트운세", u"Frm서브화면2C", u"왕자전용운세_왕자의오늘데이트운세", 30, u"wdate0",
            u"/데이타/왕자운세/prince_date/htm");
        row(u"왕자오늘의가온별빛", u"Frm서브화면1_3C", u"왕자전용운세_왕자의오늘러브운세", 60, u"wlove",
            u"/데이타/왕자운세/prince_love_today/htm");
        row(u"여성_오늘의데이트운세", u"Frm서브화면2C", u"여성전용운세_오늘의데이트운세", 60, u"datew0",
            u"/데이타/여성운세/today_date_unse/woman/htm");
        row(u"여성_오늘의엽기운세", u"Frm서브화면1_3C", u"여성전용운세_오늘의엽기운세", 30, u"ykto", u"/데이타/여성운세/yupgiunse/htm");
        row(u"여성_오늘의가온별빛", u"Frm서브화면1_3C", u"여성전용운세_오늘의가온별빛_싱글여성", 64, u"lovef1",
            u"/데이타/여성운세/today_love_unse/htm");
        row(u"여성_오늘여성섹스운세", u"Frm서브화면1_3C", u"여성전용운세_오늘의에로틱섹스운세", 60, u"ssswto",
            u"/데이타/여성운세/eroticwoto/htm");
        row(u"여성_오늘여성섹스감도", u"Frm서브화면2C", u"여성전용운세_오늘불타는섹스궁합", 60, u"sssw", u"/데이타/여성운세/sexwoman/htm");
        // The men's date reading takes its pages from under the women's folder; the last part, man
        // or woman, keeps the two apart.
        row(u"남성_오늘의데이트운세", u"Frm서브화면2C", u"남성전용운세_오늘의데이트운세", 60, u"datem0",
            u"/데이타/여성운세/today_date_unse/man/htm");
        row(u"남성_오늘의엽기운세", u"Frm서브화면1_3C", u"남성전용운세_오늘의엽기운세", 30, u"today", u"/데이타/남성운세/yupgi_dosa/htm");
        // Shares its folder with the women's reading of the same name; only the code differs,
        // lovem1 here and lovef1 there.
        row(u"남성_오늘의가온별빛", u"Frm서브화면1_3C", u"남성전용운세_오늘의가온별빛_싱글여성", 64, u"lovem1",
            u"/데이타/여성운세/today_love_unse/htm");
        row(u"남성_오늘남성섹스운세", u"Frm서브화면1_3C", u"남성전용운세_오늘의에로틱섹스운세", 60, u"sssmto",
            u"/데이타/남성운세/eroticman/htm");
        row(u"남성_오늘남성섹스감도", u"Frm서브화면2C", u"남성전용운세_오늘불타는섹스궁합", 60, u"sssm", u"/데이타/남성운세/sexman/htm");
        row(u"전통_오늘의운세", u"Frm서브화면1_1C", u"전통운세_오늘의운세", 120, u"to", u"/데이타/전통운세/today_unse/htm");
        row(u"전통_주간운세", u"Frm서브화면1_2C", u"전통운세_주간운세", 36, u"w", u"/데이타/전통운세/jugan_unse/htm");
        row(u"전통_월간운세", u"Frm서브화면1_1C", u"전통운세_월간운세", 72, u"month", u"/데이타/전통운세/month_unse/htm");
        row(u"전통_토정비결", u"Frm서브화면1_1C", u"전통운세_토정비결", 72, u"ye", u"/데이타/전통운세/tojong/htm");
        row(u"전통_사주", u"Frm서브화면1_0C", u"전통운세_평생사주", 60, u"sa", u"/데이타/전통운세/life_all/htm");
        row(u"전통_꿈해몽", u"Frm꿈해몽C", u"전통운세_꿈해몽", 0, u"", nullptr);
        row(u"퓨전_이번주로또운세", u"Frm서브화면1_2C", u"퓨전운세_이번주로또운세", 48, u"lotto", u"/데이타/퓨전운세/lotto/htm");
        row(u"퓨전_오늘경마운세", u"Frm서브화면1C", u"퓨전운세_오늘의경마운세", 48, u"ho-race", u"/데이타/퓨전운세/horse/htm");
        row(u"퓨전_오늘고스톱운세", u"Frm서브화면1C", u"퓨전운세_오늘의고스톱운세", 48, u"gostop", u"/데이타/퓨전운세/gostop/htm");
        row(u"퓨전_오늘플라워운세", u"Frm서브화면1C", u"퓨전운세_오늘의플라워운세", 72, u"flower", u"/데이타/퓨전운세/flower/htm");
        // Sets the title only, although the lifelong reading in the same window also sets a count,
        // a code and a folder. What is set depends on the command, not on the window.
        row(u"퓨전_별자리운세", u"Frm서브화면1_0C", u"퓨전운세_별자리운세", 0, u"", nullptr);
        row(u"퓨전_오늘레저운세", u"Frm서브화면1C", u"퓨전운세_오늘의레저운세", 48, u"leisure", u"/데이타/퓨전운세/leisure/htm");
        row(u"이름풀이", u"Frm성명풀이C", u"이름풀이", 0, u"", nullptr);
        tarot(u"타로카드의의미", u"Frm타로메인New1C", u"타로카드의 의미");
        // The card table serves four commands, so the tarot title is the only thing that tells it
        // which reading to give.
        tarot(u"타로연애궁합", u"Frm카드덱C", u"타로 연애궁합");
        tarot(u"타로오늘연애운", u"Frm카드덱C", u"타로 오늘 연애운");
        tarot(u"타로오늘운세", u"Frm카드덱C", u"타로 오늘 운세");
        tarot(u"타로오늘사업운", u"Frm카드덱C", u"타로 오늘 사업운");
    }
    // Before any count reading the page count is 0 and the code and folder are empty; a
    // title-only or tarot launch leaves them so.
    void everyCommand() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(int, count);
        QFETCH(QString, code);
        QFETCH(QString, folder);
        QFETCH(QString, tarot);
        QVERIFY(LaunchCommand(command));
        gaon::Form* shown = gaon::Forms::Find(window);
        QVERIFY2(shown && shown->isVisible(), qPrintable(window));
        // Just the target may be open; a launch must not bring up a second window.
        QCOMPARE(gaon::Forms::OpenForms().size(), 1);
        // A window that never loaded has no entry, and value() then gives a default one, so the
        // title comparison below fails for a reading with a title.
        const probe::Seen seen = probe::SeenAtLoad().value(window);
        QCOMPARE(seen.title, title);
        QCOMPARE(int(seen.pageCount), count);
        QCOMPARE(seen.code, code);
        QCOMPARE(seen.folder, folder);
        QCOMPARE(seen.tarotTitle, tarot);
        // Rows with a count are also compared with the table's own slot for the command, so the
        // table and the launched reading cannot drift apart. Title-only and tarot rows have count
        // 0 and skip this.
        if (count > 0) {
            const MenuCommand* row = FindMenuCommand(command);
            QCOMPARE(int(SlotOf(*row).count), count);
            QCOMPARE(SlotOf(*row).code, code);
        }
    }

    void meaningsPageIsInTheBrowserByTheTimeTheWindowShows() {
        QVERIFY(LaunchCommand(u"타로카드의의미"));
        auto* w = static_cast<probe::Window*>(gaon::Forms::Find(QStringLiteral("Frm타로메인New1C")));
        QCOMPARE(w->windowTitle(), QString());  // a probe has no caption of its own
        // The page is already set when LaunchCommand returns, with no wait for the event loop.
        QCOMPARE(w->web->LocationPath(), gaon::ProgramPath(u"/타로카드/tarot_mean.htm"));
        QVERIFY(w->web->isVisibleTo(w));
        QCOMPARE(probe::SeenAtLoad().value(QStringLiteral("Frm타로메인New1C")).tarotTitle, QStringLiteral("타로카드의 의미"));
    }

    void masksAreSetAfterTheLoadOfAClosedWindow_data() {
        QTest::addColumn<QString>("command");
        // In the order year, month, day; true means the mask is shown and covers that part of the
        // date.
        QTest::addColumn<QList<bool>>("masks");
        QTest::newRow("today: none") << QStringLiteral("전통_오늘의운세") << QList<bool>{false, false, false};
        QTest::newRow("month: day") << QStringLiteral("전통_월간운세") << QList<bool>{false, false, true};
        // A reading for a whole year needs neither month nor day, so {false, true, true} leaves
        // only the year free.
        QTest::newRow("year: month and day") << QStringLiteral("전통_토정비결") << QList<bool>{false, true, true};
    }
    void masksAreSetAfterTheLoadOfAClosedWindow() {
        QFETCH(QString, command);
        QFETCH(QList<bool>, masks);
        QVERIFY(LaunchCommand(command));
        gaon::Form* w = gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C"));
        // The notes are looked up by object name, which is the name the window was registered
        // under. The title was there at load, while the masks are checked on the window after the
        // launch.
        QCOMPARE(probe::SeenAtLoad().value(w->objectName()).title, FindMenuCommand(command)->title);
        QCOMPARE(w->findChild<QWidget*>(QStringLiteral("Pic_년"))->isVisibleTo(w), masks[0]);
        QCOMPARE(w->findChild<QWidget*>(QStringLiteral("Pic_월"))->isVisibleTo(w), masks[1]);
        QCOMPARE(w->findChild<QWidget*>(QStringLiteral("Pic_일"))->isVisibleTo(w), masks[2]);
    }

    void anOpenWindowGetsNewValuesAndMasksWithoutLoading() {
        // The year's reading comes first because it puts up two masks. Today's reading has none,
        // so the launch has to take them down on the open window as well as leave new ones off.
        QVERIFY(LaunchCommand(u"전통_토정비결"));
        gaon::Form* w = gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C"));
        probe::Log().clear();
        QVERIFY(LaunchCommand(u"전통_오늘의운세"));
        QCOMPARE(gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C")), w);
        // "again" is what a probe logs when it is shown while already open; a "load" here would
        // mean the window had been rebuilt and the user's entries lost.
        QCOMPARE(probe::Log(), QStringList{QStringLiteral("again Frm서브화면1_1C")});
        QCOMPARE(CurrentReading.ReadingPageCount, qint16(120));
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("to"));
        QCOMPARE(CurrentReading.ReadingDataFolder, Folder(u"/데이타/전통운세/today_unse/htm"));
        // Each name is UTF-8 in a narrow string, so it is converted with fromUtf8 before the
        // lookup.
        for (const char* mask : {"Pic_년", "Pic_월", "Pic_일"})
            QVERIFY(!w->findChild<QWidget*>(QString::fromUtf8(mask))->isVisibleTo(w));
    }

    void titleOnlyAndTarotLaunchesKeepTheLastCountReading() {
        // The flower reading sets count 72 and code "flower". The blood type command then changes
        // the title alone, and the tarot command only the tarot title, so the final state is a mix
        // of all three launches.
        QVERIFY(LaunchCommand(u"퓨전_오늘플라워운세"));
        QVERIFY(LaunchCommand(u"혈액형궁합"));
        QVERIFY(LaunchCommand(u"타로오늘운세"));
        QCOMPARE(CurrentReading.ReadingTitle, QStringLiteral("커플운세_혈액형궁합"));
        QCOMPARE(CurrentReading.ReadingPageCount, qint16(72));
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("flower"));
        QCOMPARE(Mod타로카드::TarotTitle, QStringLiteral("타로 오늘 운세"));
    }

    void unknownAndEmptyChangeNothing() {
        // The last one is a real command with a space added; it must not match. The return values
        // are looked at separately at the end, with one unknown command.
        for (const QString& command : {QStringLiteral("없는명령"), QString(), QStringLiteral("전통_오늘의운세 ")})
            LaunchCommand(command);
        QVERIFY(gaon::Forms::OpenForms().isEmpty());
        // The reset in init() left the title empty and the count at 0, so these values show that
        // nothing was written.
        QCOMPARE(CurrentReading.ReadingTitle, QString());
        QCOMPARE(CurrentReading.ReadingPageCount, qint16(0));
        QVERIFY(!LaunchCommand(u"없는명령"));
    }

    void nameMakingShowsItsWindowAndSetsNothing() {
        QVERIFY(LaunchCommand(u"작명"));
        QCOMPARE(probe::Log(), QStringList{QStringLiteral("load Frm작명풀이C")});
        // Name making is no reading: it shows its window but leaves title, count and code as they
        // were, here empty and 0.
        QCOMPARE(CurrentReading.ReadingTitle, QString());
        QCOMPARE(CurrentReading.ReadingPageCount, qint16(0));
        QCOMPARE(CurrentReading.ReadingCode, QString());
    }

    void exitEndsAtOnceWithoutCloseHandling() {
        // A window has to be open first, or the missing "unload" entry below would prove nothing.
        QVERIFY(LaunchCommand(u"전통_사주"));
        QVERIFY(LaunchCommand(u"종료"));
        QCOMPARE(seams.exits, 1);
        QVERIFY(!probe::Log().join(u'|').contains(QStringLiteral("unload")));
        // The counted exit left the window open, so it is cleared away here and not carried into
        // the next case.
        gaon::Forms::ResetForTests();
    }

    // Call takes the command as text and gives back whether it was known, as LaunchCommand does.
    // "Play" is not in the menu table, so it returns false; the second argument has no effect on
    // the launch.
    void byNameObjectRunsTheSameLaunchAndIgnoresTheArgument() {
        Flash콘트롤C commands;
        QVERIFY(commands.Call(QStringLiteral("전통_주간운세"), QStringLiteral("anything")));
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("w"));
        QVERIFY(!commands.Call(QStringLiteral("Play"), QString()));
    }

};

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
