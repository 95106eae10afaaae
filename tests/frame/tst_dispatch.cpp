// What a window does with a command of its menu strip: close before or after the launch,
// name making in the windows that open it, and the exit command.
#include "frame/menu_dispatch.h"
#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "platform/forms.h"
#include "probe_forms.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::frame;
using namespace Mod운세변수;

namespace {
// The cast is unchecked and holds because this suite registers nothing but probes. A name given
// here must be registered in initTestCase.
probe::Window* Open(const QString& name) { return static_cast<probe::Window*>(gaon::Forms::Show(name)); }
// Takes the base type because Forms::Find by name returns one. The command goes in through the
// window's own strip, so the window's dispatch settings decide what happens, which a direct
// LaunchCommand would bypass.
void Pick(gaon::Form* window, const QString& command, const QString& args = QString()) {
    static_cast<probe::Window*>(window)->Flash1->Pick(command, args);
}
}  // namespace

// Plays menu commands into the strip of a probe window and reads from the shared probe log in
// which order "load" and "unload" came. That order is what separates windows that close before the
// launch from those that close after it. Each case starts from a reset state and an empty log.
class TestDispatch : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        probe::RegisterAll(probe::AllWindowNames());
        // Registered in addition to the common names because the name-making rows open these two
        // as starting windows.
        probe::RegisterAll({QStringLiteral("frm_main"), QStringLiteral("Frm타로메인New2C")});
    }
    void init() {
        ResetWindowState();
        probe::Log().clear();
    }

    void closeBeforeWindowClosesThenLaunches() {
        auto* w = Open(QStringLiteral("Frm서브화면1C"));
        // Drops the "load" entry of the window just opened, so that the log holds only what the
        // command caused.
        probe::Log().clear();
        Pick(w, QStringLiteral("전통_사주"));
        QCOMPARE(probe::Log(), (QStringList{"unload Frm서브화면1C", "load Frm서브화면1_0C"}));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면1C")));
    }

    void closeAfterWindowShowsTheTargetFirst() {
        auto* w = Open(QStringLiteral("Frm인터넷결과C"));
        probe::Log().clear();
        Pick(w, QStringLiteral("퓨전_오늘고스톱운세"));
        QCOMPARE(probe::Log(), (QStringList{"load Frm서브화면1C", "unload Frm인터넷결과C"}));
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("gostop"));
    }

    void closeBeforeWindowRelaunchingItselfLoadsAfresh() {
        // Started through the launcher, not with Open, so the window first stands there as today's
        // reading with its own title and masks. The month's reading uses the same window and has
        // to replace both.
        LaunchCommand(u"전통_오늘의운세");
        auto* w = gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C"));
        probe::Log().clear();
        Pick(w, QStringLiteral("전통_월간운세"));
        // The window closes before the launch, so its own name is no longer open when the launcher
        // shows it. It is therefore loaded anew; a window still open would have logged "again"
        // instead.
        QCOMPARE(probe::Log(), (QStringList{"unload Frm서브화면1_1C", "load Frm서브화면1_1C"}));
        auto* fresh = gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C"));
        QVERIFY(fresh && fresh != w);
        // The new title was already set when the fresh window loaded, not filled in afterwards.
        QCOMPARE(probe::SeenAtLoad().value(QStringLiteral("Frm서브화면1_1C")).title, QStringLiteral("전통운세_월간운세"));
        // A month's reading needs no day, so the day mask is up while the month stays free.
        QVERIFY(fresh->findChild<QWidget*>(QStringLiteral("Pic_일"))->isVisibleTo(fresh));
        QVERIFY(!fresh->findChild<QWidget*>(QStringLiteral("Pic_월"))->isVisibleTo(fresh));
    }

    // The talisman windows send the lifelong reading and the year's reading to the table's
    // windows with the table's masks, as every other window does.
    void talismanWindowsRouteAsTheTable() {
        auto* sub = Open(QStringLiteral("Frm부적서브C"));
        Pick(sub, QStringLiteral("전통_사주"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm서브화면1_0C")));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C")));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm부적서브C")));

        auto* big = Open(QStringLiteral("Frm부적확대그림C"));
        Pick(big, QStringLiteral("전통_토정비결"));
        auto* year = gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C"));
        QVERIFY(year);
        // The year's reading covers the month; the window alone would not prove this, since
        // today's reading uses the same one without masks.
        QVERIFY(year->findChild<QWidget*>(QStringLiteral("Pic_월"))->isVisibleTo(year));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm부적확대그림C")));
        QCOMPARE(CurrentReading.ReadingTitle, QStringLiteral("전통운세_토정비결"));
    }

    // A window asked to show itself stays open and comes forward.
    void closeAfterWindowThatTargetsItselfStaysOpen() {
        auto* w = Open(QStringLiteral("Frm타로메인New1C"));
        Pick(w, QStringLiteral("타로카드의의미"));
        QCOMPARE(gaon::Forms::Find(QStringLiteral("Frm타로메인New1C")), w);
        QVERIFY(w->isVisible());
        QCOMPARE(Mod타로카드::TarotTitle, QStringLiteral("타로카드의 의미"));

        auto* names = Open(QStringLiteral("Frm성명풀이C"));
        // This window closes before the launch when it picks "작명", yet stays open when the command
        // leads back to itself. A window such as Frm서브화면1_1C behaves differently and is loaded
        // afresh.
        Pick(names, QStringLiteral("이름풀이"));
        QCOMPARE(gaon::Forms::Find(QStringLiteral("Frm성명풀이C")), names);
        auto* making = Open(QStringLiteral("Frm작명풀이C"));
        Pick(making, QStringLiteral("작명"));
        QCOMPARE(gaon::Forms::Find(QStringLiteral("Frm작명풀이C")), making);
    }

    void nameAnalysisSetsNoTitleOutsideTheMainWindows() {
        // A title from another reading serves as the marker: picked in the dream window, "이름풀이"
        // must open its window and leave this title alone, although the same command given
        // straight to LaunchCommand sets the title.
        CurrentReading.ReadingTitle = QStringLiteral("전통운세_오늘의운세");
        auto* w = Open(QStringLiteral("Frm꿈해몽C"));
        Pick(w, QStringLiteral("이름풀이"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm성명풀이C")));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm꿈해몽C")));
        QCOMPARE(CurrentReading.ReadingTitle, QStringLiteral("전통운세_오늘의운세"));
    }

    // "작명" opens name making from every window with a strip, each window closing in its own
    // order; the name-making, dream and talisman windows show it before they close.
    void nameMakingInAWindowOfEachKind_data() {
        QTest::addColumn<QString>("window");
        // The expected log in order: load before unload means the new window is shown while the
        // old one is still open.
        QTest::addColumn<QStringList>("log");
        const QString load = QStringLiteral("load Frm작명풀이C");
        const auto unload = [](const char16_t* w) { return QStringLiteral("unload ") + QString::fromUtf16(w); };
        // The main window has no "unload" entry because it is the one starting window here that
        // stays open.
        QTest::newRow("main window stays open") << QStringLiteral("frm_main") << QStringList{load};
        QTest::newRow("one-person window, closes before") << QStringLiteral("Frm서브화면1C") << QStringList{unload(u"Frm서브화면1C"), load};
        QTest::newRow("couple window, closes before") << QStringLiteral("Frm서브화면3C") << QStringList{unload(u"Frm서브화면3C"), load};
        QTest::newRow("name input, closes before") << QStringLiteral("Frm성명풀이C") << QStringList{unload(u"Frm성명풀이C"), load};
        QTest::newRow("card table, closes before") << QStringLiteral("Frm카드덱C") << QStringList{unload(u"Frm카드덱C"), load};
        QTest::newRow("result viewer, closes after") << QStringLiteral("Frm인터넷결과C") << QStringList{load, unload(u"Frm인터넷결과C")};
        QTest::newRow("tarot viewer, closes after") << QStringLiteral("Frm타로메인New2C") << QStringList{load, unload(u"Frm타로메인New2C")};
        QTest::newRow("dream window, shows first") << QStringLiteral("Frm꿈해몽C") << QStringList{load, unload(u"Frm꿈해몽C")};
        QTest::newRow("talisman window, shows first") << QStringLiteral("Frm부적C") << QStringList{load, unload(u"Frm부적C")};
        QTest::newRow("naming wizard, shows first") << QStringLiteral("Frm작명학_이름획수C") << QStringList{load, unload(u"Frm작명학_이름획수C")};
        QTest::newRow("naming viewer, closes after") << QStringLiteral("Frm인터넷작명풀이C") << QStringList{load, unload(u"Frm인터넷작명풀이C")};
    }
    void nameMakingInAWindowOfEachKind() {
        QFETCH(QString, window);
        QFETCH(QStringList, log);
        CurrentReading.ReadingTitle = QStringLiteral("전통운세_오늘의운세");
        auto* w = Open(window);
        probe::Log().clear();
        Pick(w, QStringLiteral("작명"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm작명풀이C")));
        QCOMPARE(probe::Log(), log);
        // Every starting window except frm_main must be gone. The pointer is turned into a bool so
        // that both sides of QCOMPARE have the same type.
        QCOMPARE(bool(gaon::Forms::Find(window)), window == QStringLiteral("frm_main"));
        QCOMPARE(CurrentReading.ReadingTitle, QStringLiteral("전통운세_오늘의운세"));
    }

    void unknownEmptyAndArgumentChangeNothing() {
        auto* w = Open(QStringLiteral("Frm서브화면1C"));
        // "궁합 " with a trailing space is not the command "궁합": names are matched exactly and not
        // trimmed.
        for (const QString& command : {QStringLiteral("없는명령"), QString(), QStringLiteral("궁합 ")}) Pick(w, command);
        QCOMPARE(gaon::Forms::OpenForms(), QList<gaon::Form*>{w});
        Pick(w, QStringLiteral("퓨전_오늘레저운세"), QStringLiteral("any argument text"));
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("leisure"));
        // The leisure reading is shown in Frm서브화면1C, the same kind of window it was picked from. A
        // window of that name may therefore be open again, but it must not be the old one.
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면1C")) ||
                gaon::Forms::Find(QStringLiteral("Frm서브화면1C")) != w);
    }

    void exitRunsNoCloseHandling() {
        auto* w = Open(QStringLiteral("Frm인터넷결과C"));
        Open(QStringLiteral("Frm서브화면1_2C"));
        probe::Log().clear();
        Pick(w, QStringLiteral("종료"));
        // The seam counts the exit and does not end the process, so the test can go on and look at
        // the log.
        QCOMPARE(seams.exits, 1);
        QVERIFY(probe::Log().isEmpty());
        // Exit unloaded nothing, so both windows are still open and are cleared away here.
        gaon::Forms::ResetForTests();
    }

    void settingsCoverEveryWindowWithAStrip() {
        for (const QString& name : probe::AllWindowNames()) QVERIFY2(DispatchSettingsFor(name), qPrintable(name));
        QCOMPARE(DispatchSettingsFor(QStringLiteral("frm_main"))->form, DispatchForm::ByName);
        // Windows without a menu strip have no settings, and the lookup must say so and not fall
        // back to a default.
        QVERIFY(!DispatchSettingsFor(QStringLiteral("frm_사용자등록C")));
        QVERIFY(!DispatchSettingsFor(QStringLiteral("Frm음양력변환기C")));
    }

};

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
