// The five one-person input windows from the launch of each reading to the page handed to
// the result viewer: layouts, the person each window loads, header pictures, masks, sex
// codes, refusals, several windows open at once and a launch into an open window. A stand-in
// viewer records what it was handed and whether the input window had already closed.
#include "frame/menu_command_table.h"
#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "persons/person_record.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "readings/one_person_windows.h"
#include "readings/readings_forms.h"
#include "test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::readings;
using namespace Mod운세변수;

namespace {

// A snapshot of the shared reading state at the moment the viewer comes up. It holds copies, so a
// later launch or click that changes the globals leaves earlier entries as they were.
struct Handed {
    QString page;
    QString title;
    QStringList openAtLoad;  // the windows open when the viewer loaded or was shown again
};

// The log is a function-local static, created on first use and handed out by reference.
// ProbeViewer appends to it, init() empties it, and the tests read its size as the number of times
// the viewer was reached.
QList<Handed>& ViewerLog() {
    static QList<Handed> log;
    return log;
}

// ResultPagePath and the title are read when this is called, so they have to be set before the
// viewer is shown. The viewer's own name is left out of the list; an empty openAtLoad therefore
// means that no other window was open.
Handed Now() {
    Handed h{ResultPagePath, CurrentReading.ReadingTitle, {}};
    for (gaon::Form* f : gaon::Forms::OpenForms())
        if (f->objectName() != u"Frm인터넷결과C") h.openAtLoad << f->objectName();
    return h;
}

// It takes the object name of the real viewer and is registered under it in initTestCase(), so
// code that opens the viewer by name gets this one. Both hooks write the log, because a viewer
// that is already open is shown again rather than loaded.
class ProbeViewer : public gaon::Form {
public:
    ProbeViewer() : gaon::Form(QStringLiteral("Frm인터넷결과C")) {}

protected:
    void Form_Load() override { ViewerLog() << Now(); }
    void Form_ShownAgain() override { ViewerLog() << Now(); }
};

const QString kUserFile = QStringLiteral("데이타/운세화일/user.txt");

QString Page(QStringView relative) { return gaon::ProgramPath(relative); }

// Launches the command, then looks its window up by the name in the command table. A refused
// launch gives nullptr. The cast is unchecked, so pass just commands whose window derives from
// OnePersonWindow. Launching into a window that is already open returns the same pointer as
// before.
OnePersonWindow* Launch(const QString& command) {
    if (!LaunchCommand(command)) return nullptr;
    return static_cast<OnePersonWindow*>(gaon::Forms::Find(FindMenuCommand(command)->window));
}

// A result that succeeds closes the input window, so do not use the pointer afterwards. After a
// refusal the window is still open and its entries can be checked.
void ClickResult(OnePersonWindow* w) { QTest::mouseClick(w->Lbl결과보기, Qt::LeftButton); }

QRect Tw(int l, int t, int w, int h) { return gaon::TwRect(l, t, w, h); }

}  // namespace

// Most tests run the same road: Launch() opens an input window, the test changes some entries,
// ClickResult() works out the page, and the test compares ResultPagePath and the probe's log. The
// windows, the reading state and the user file are shared between tests, so init() puts them back
// before each test function and each data row.
class TestOnePersonWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder.ok());
        RegisterReadingsForms();
        // The probe takes the viewer's name here, so no real browser is needed and each result
        // click ends in ViewerLog().
        gaon::Forms::Register(QStringLiteral("Frm인터넷결과C"), [] { return new ProbeViewer; });
        today = QDate(2010, 3, 17);  // a Wednesday
        // The original bytes are kept because several tests overwrite, empty or delete the user
        // file. init() writes them back, and an empty read here would make that restore worthless,
        // hence the check.
        userFileBytes = gaontest::ReadBytes(folder.file(kUserFile));
        QVERIFY(!userFileBytes.isEmpty());
        // A small picture under the name that carries the member code 0000, which init() sets.
        // headerPicturesAndBanner() expects Picture4 to hold a picture.
        QImage banner(60, 20, QImage::Format_RGB32);
        banner.fill(Qt::darkBlue);
        QVERIFY(banner.save(folder.file(QStringLiteral("영업홍보이미지/a0000.jpg"))));
    }
    // QtTest calls this before every data row as well as every plain test. The log is emptied
    // last, so a count of 1 in a test means one viewer opening in that row.
    void init() {
        ResetWindowState();
        MemberCode = QStringLiteral("0000");
        QVERIFY(gaon::TextFile::WriteBytes(folder.file(kUserFile), userFileBytes));
        ViewerLog().clear();
    }
    void cleanupTestCase() {
        gaon::Forms::ResetForTests();
        gaon::SetTodayForTests(QDate());
    }

    // The sample person 김하늘: solar 1990-03-15, 묘시, 여자 in the database row and on line 6
    // of the user file. Today 2010-03-17 weighs 104, the Saturday of this week 119.
    void everyReadingFromItsLaunchToItsPage_data() {
        // For the counted readings the page number is the birth score plus the weight of the
        // target date, modulo the page count, written with three digits. Example: 511 + 104 = 615,
        // and 615 mod 120 = 15 gives to015. The same 615 mod 72 gives 39. The lifelong reading
        // adds no date: 511 mod 60 = 31.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        const struct {
            const char* command;
            const char* page;
        } rows[] = {
            {"전통_오늘의운세", "데이타/전통운세/today_unse/htm/to015.htm"},        // (511 + 104) mod 120
            {"전통_월간운세", "데이타/전통운세/month_unse/htm/wmonth039.htm"},      // 615 mod 72, 여자
            {"전통_토정비결", "데이타/전통운세/tojong/htm/ye039.htm"},
            {"전통_사주", "데이타/전통운세/life_all/htm/sa031.htm"},                // 511 mod 60
            {"퓨전_별자리운세", "데이타/퓨전운세/star_un/htm/stara012.htm"},        // 03-15: 물고기
            {"전통_주간운세", "데이타/전통운세/jugan_unse/htm/ww018.htm"},          // (511 + 119) mod 36
            {"퓨전_이번주로또운세", "데이타/퓨전운세/lotto/htm/lotto006.htm"},      // 630 mod 48
            {"퓨전_오늘경마운세", "데이타/퓨전운세/horse/htm/ho-race011.htm"},      // (483 + 104) mod 48
            {"퓨전_오늘고스톱운세", "데이타/퓨전운세/gostop/htm/gostop011.htm"},
            {"퓨전_오늘플라워운세", "데이타/퓨전운세/flower/htm/flower011.htm"},    // 587 mod 72
            {"퓨전_오늘레저운세", "데이타/퓨전운세/leisure/htm/leisure011.htm"},
            {"공주오늘의운세", "데이타/공주운세/princess_today/htm/kto038.htm"},    // (474 + 104) mod 60
            {"공주오늘의가온별빛", "데이타/공주운세/princess_love_today/htm/kglove038.htm"},
            {"왕자오늘의운세", "데이타/왕자운세/prince_today/htm/wto038.htm"},
            {"왕자오늘의가온별빛", "데이타/왕자운세/prince_love_today/htm/wlove038.htm"},
            {"여성_오늘의엽기운세", "데이타/여성운세/yupgiunse/htm/ykto008.htm"},   // 578 mod 30
            {"여성_오늘의가온별빛", "데이타/여성운세/today_love_unse/htm/lovef1002.htm"},  // 578 mod 64
            {"여성_오늘여성섹스운세", "데이타/여성운세/eroticwoto/htm/ssswto038.htm"},
            {"남성_오늘의엽기운세", "데이타/남성운세/yupgi_dosa/htm/today008.htm"},
            {"남성_오늘의가온별빛", "데이타/여성운세/today_love_unse/htm/lovem1002.htm"},
            {"남성_오늘남성섹스운세", "데이타/남성운세/eroticman/htm/sssmto038.htm"},
        };
        for (const auto& r : rows) QTest::newRow(r.command) << QString::fromUtf8(r.command) << QString::fromUtf8(r.page);
    }
    void everyReadingFromItsLaunchToItsPage() {
        QFETCH(QString, command);
        QFETCH(QString, page);
        // The table row outlives the window, so its title and kind can still be compared after the
        // click has closed the input window.
        const MenuCommand* row = FindMenuCommand(command);
        OnePersonWindow* w = Launch(command);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), row->title);
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(page));
        // The number alone is not enough: the page must also be present in the data folder, which
        // catches a wrong folder or file code.
        QVERIFY2(QFile::exists(ResultPagePath), qPrintable(ResultPagePath));
        QCOMPARE(ViewerLog().size(), 1);
        QCOMPARE(ViewerLog()[0].page, Page(page));
        QCOMPARE(ViewerLog()[0].title, row->title);
        // The input window has closed before the viewer loaded.
        QCOMPARE(ViewerLog()[0].openAtLoad, QStringList());
        QVERIFY(seams.messages.isEmpty());
        // Counted readings leave a code and an index to check. The star sign page comes from the
        // birth date instead of a remainder, so there the data folder is compared.
        if (row->kind == CommandKind::Count) {
            // The last seven characters are the three digits and ".htm". "to015.htm" has nine, so
            // the code is the first two, "to", and the index is 15. Cutting from the end matters
            // for "lovef1002.htm": the code is "lovef1" with its own digit, and the index is 2.
            const QString name = page.section(u'/', -1);
            QCOMPARE(CurrentReading.ReadingCode, name.left(name.size() - 7));
            QCOMPARE(int(ResultIndex), name.mid(name.size() - 7, 3).toInt());
        } else {
            QCOMPARE(CurrentReading.ReadingDataFolder, Page(u"데이타/퓨전운세/star_un/htm"));
        }
    }

    // From 2044 today lies past the lunar table; the default target date (today) still
    // opens its page, in a daily and in a yearly reading.
    void todayAfterTheLunarTable_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        // The date weight still has a value this late: 511 + 122 = 633, and 633 mod 120 = 33. In
        // the rows for 2050 the sum is 511 + 218 = 729, which leaves 9 both modulo 120 and modulo
        // 72.
        QTest::newRow("2044-01-15 today") << QDate(2044, 1, 15) << "전통_오늘의운세"
                                          << "데이타/전통운세/today_unse/htm/to033.htm";  // (511 + 122) mod 120
        QTest::newRow("2050-06-30 today") << QDate(2050, 6, 30) << "전통_오늘의운세"
                                          << "데이타/전통운세/today_unse/htm/to009.htm";  // (511 + 218) mod 120
        QTest::newRow("2050-06-30 토정비결") << QDate(2050, 6, 30) << "전통_토정비결"
                                            << "데이타/전통운세/tojong/htm/ye009.htm";  // 729 mod 72
    }
    void todayAfterTheLunarTable() {
        QFETCH(QDate, today);
        QFETCH(QString, command);
        QFETCH(QString, page);
        gaon::SetTodayForTests(today);
        // A failing QVERIFY or QCOMPARE returns from the function at once. The guard puts the
        // usual date back on that path too.
        auto restore = qScopeGuard([] { gaon::SetTodayForTests(QDate(2010, 3, 17)); });
        OnePersonWindow* w = Launch(command);
        QVERIFY(w);
        // The target year list must show the year of the moved date, although it lies far from the
        // 2010 used elsewhere.
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("Cmb선택년"))->currentText(), QString::number(today.year()));
        ClickResult(w);
        QCOMPARE(seams.messages.size(), 0);
        QCOMPARE(ResultPagePath, Page(page));
        QVERIFY(QFile::exists(ResultPagePath));
    }

    void layouts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QRect>("nameRect");
        QTest::addColumn<QRect>("birthYear");
        QTest::addColumn<double>("birthPoints");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("solarCaption");
        // The 405 high birth lists go with 14.25 point text and the 360 high ones with 12 point,
        // so change the two columns together. The name box is called "txt이름" in three windows and
        // "Txt이름" in two; findChild() tells upper from lower case, so a row can list the other
        // spelling as absent.
        QTest::newRow("1_0C") << "Frm서브화면1_0C" << QSize(998, 809) << "txt이름" << Tw(2400, 240, 2295, 375)
                              << Tw(2160, 960, 975, 405) << 14.25 << QStringList{"Cmb출생시", "Picture3", "Cmb성별"}
                              << QStringList{"Cmb선택년", "Frame1", "Pic_년", "Txt이름"} << "양력";
        QTest::newRow("1_1C") << "Frm서브화면1_1C" << QSize(998, 810) << "txt이름" << Tw(2040, 240, 2295, 375)
                              << Tw(2160, 960, 975, 360) << 12.0
                              << QStringList{"Cmb출생시", "Cmb선택일", "Pic_년", "Pic_월", "Pic_일", "Picture3"}
                              << QStringList{"Frame1", "Opt주간날자_0"} << "양력";
        QTest::newRow("1_2C") << "Frm서브화면1_2C" << QSize(997, 809) << "txt이름" << Tw(2040, 240, 2295, 375)
                              << Tw(2160, 960, 975, 405) << 14.25
                              << QStringList{"Frame1", "Opt주간날자_0", "Opt주간날자_1", "Cmb출생시"}
                              << QStringList{"Cmb선택년", "Pic_일"} << "양력";
        QTest::newRow("1_3C") << "Frm서브화면1_3C" << QSize(996, 807) << "Txt이름" << Tw(2160, 240, 2055, 405)
                              << Tw(2160, 960, 975, 360) << 12.0 << QStringList{"Frame1", "Cmb선택년"}
                              << QStringList{"Cmb성별", "Cmb출생시", "Picture3", "txt이름"} << "양 력";
        QTest::newRow("1C") << "Frm서브화면1C" << QSize(994, 806) << "Txt이름" << Tw(2160, 240, 2055, 405)
                            << Tw(2160, 960, 975, 360) << 12.0 << QStringList{"Frame1", "Cmb성별", "Cmb선택일"}
                            << QStringList{"Cmb출생시", "Picture3", "Pic_월"} << "양 력";
    }
    void layouts() {
        QFETCH(QString, window);
        QFETCH(QSize, client);
        QFETCH(QString, nameBox);
        QFETCH(QRect, nameRect);
        QFETCH(QRect, birthYear);
        QFETCH(double, birthPoints);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QString, solarCaption);
        // The window is shown directly and not through a launch, so nothing else fills in the
        // title. It has to be set before Show().
        CurrentReading.ReadingTitle = QStringLiteral("전통운세_오늘의운세");
        auto* w = static_cast<OnePersonWindow*>(gaon::Forms::Show(window));
        QVERIFY(w);
        QCOMPARE(w->size(), client);
        QCOMPARE(w->NameBox->objectName(), nameBox);
        QCOMPARE(w->NameBox->geometry(), nameRect);
        QCOMPARE(w->NameBox->font().pointSizeF(), 14.25);
        QCOMPARE(w->Cmb출생년->geometry(), birthYear);
        QCOMPARE(w->Cmb출생년->font().pointSizeF(), birthPoints);
        QVERIFY(w->Cmb출생년->isEditable());
        // The pointer is null in a window that has no birth hour list; the absent column checks
        // that such a list is really missing there. The sex list below is guarded the same way.
        if (w->Cmb출생시) QCOMPARE(w->Cmb출생시->font().pointSizeF(), 9.75);
        QCOMPARE(w->Opt양음력[0]->text(), solarCaption);
        QCOMPARE(w->Lbl결과보기->geometry(), Tw(120, 0, 1695, 495));
        // geometry() is relative to the parent, so the rectangle above pins the place of the
        // button just together with this check.
        QCOMPARE(w->Lbl결과보기->parentWidget(), w->Pic결과와메인);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("일"));
        for (const QString& name : present) QVERIFY2(w->findChild<QWidget*>(name), qPrintable(name));
        for (const QString& name : absent) QVERIFY2(!w->findChild<QWidget*>(name), qPrintable(name));
        // Only the lifelong window hides its sex list.
        if (w->Cmb성별) QCOMPARE(w->Cmb성별->isVisible(), window != u"Frm서브화면1_0C");
    }

    // The unit labels after the date lists ("년", "월", "일") leave each list's frame whole:
    // the list is what shows at its right edge.
    void everyListShowsItsRightEdge_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"Frm서브화면1_0C", "Frm서브화면1_1C", "Frm서브화면1_2C", "Frm서브화면1_3C", "Frm서브화면1C"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    // Asks Picture1 which widget lies on top at the right edge of each list. A label that overlaps
    // the list by even one column would be the answer instead of the list.
    void everyListShowsItsRightEdge() {
        QFETCH(QString, window);
        // This title raises no mask in the window with target dates. A visible mask would lie over
        // its list and be what childAt() returns.
        CurrentReading.ReadingTitle = QStringLiteral("전통운세_오늘의운세");
        auto* w = static_cast<OnePersonWindow*>(gaon::Forms::Show(window));
        QVERIFY(w);
        int lists = 0;
        for (QComboBox* list : w->Picture1->findChildren<QComboBox*>()) {
            // isVisibleTo() skips lists that are themselves hidden, such as the sex list of the
            // lifelong window, whose place shows something else.
            if (!list->isVisibleTo(w)) continue;
            ++lists;
            const QRect place = list->geometry();
            // QRect::right() is the last column inside the rectangle, so the points lie on the
            // list itself. Keeping four pixels from top and bottom avoids the corners.
            for (int y : {place.top() + 4, place.center().y(), place.bottom() - 4}) {
                const QWidget* shown = w->Picture1->childAt(QPoint(place.right(), y));
                // childAt() returns the deepest widget, which may be a part inside the combo box,
                // so descendants of the list count as the list.
                QVERIFY2(shown == list || list->isAncestorOf(shown), qPrintable(list->objectName()));
            }
        }
        // Keeps the loop from passing without having checked anything: each window shows at least
        // the year, month and day of birth.
        QVERIFY(lists >= 3);
    }

    // Database windows show the row of the user file's name; user-file windows the file's lines.
    void theRegisteredPersonFillsTheEntries_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("birth");  // year, month, day, calendar, leap, sex, hour
        // The hour is taken from the list by index, so the test follows the wording of the
        // program's own list.
        const QString sa = gaon::persons::BirthHourList()[5];
        QTest::newRow("database window") << "전통_오늘의운세" << QStringList{"1970", "07", "27", "음력", "평달", "여자", sa};
        QTest::newRow("lifelong: sex set though hidden")
            << "전통_사주" << QStringList{"1970", "07", "27", "음력", "평달", "여자", sa};
        // The month stays "1", as written in the file, with no zero put in front. The hour is
        // expected empty although the file has an hour line, because this window has no hour list.
        QTest::newRow("user-file window with sex") << "퓨전_오늘경마운세"
                                                   << QStringList{"1999", "1", "02", "양력", "윤달", "남자", ""};
        QTest::newRow("user-file window without sex")
            << "공주오늘의운세" << QStringList{"1999", "1", "02", "양력", "윤달", "", ""};
    }
    void theRegisteredPersonFillsTheEntries() {
        QFETCH(QString, command);
        QFETCH(QStringList, birth);
        // The file names 박서연 but carries other data than her row (lunar 1970-07-27, 여자).
        WriteUserFile({"박서연", "1999", "1", "02", "00시:00분-01시:30분 자시", "남자", "양력", "윤달", "2024", "1", "2"});
        OnePersonWindow* w = Launch(command);
        const gaon::readings::InputEntries e = w->Entries();
        QCOMPARE(e.name, QStringLiteral("박서연"));
        QCOMPARE((QStringList{e.person.year, e.person.month, e.person.day, w->CalendarFlag, w->LeapFlag, e.person.sex,
                              e.person.hour}),
                 birth);
        // The flags and the option buttons are two records of one choice. Index 0 is 양력 and 평달,
        // index 1 is 음력 and 윤달.
        QVERIFY(w->Opt양음력[w->CalendarFlag == u"음력" ? 1 : 0]->isChecked());
        QVERIFY(w->Opt평윤달[w->LeapFlag == u"평달" ? 0 : 1]->isChecked());
        QCOMPARE(w->RegisteredName, QStringLiteral("박서연"));
        // Eleven lines were written and twelve entries are expected: the values sit at indexes 0
        // to 10 and the last entry is empty.
        QCOMPARE(w->UserLines.size(), 12);
        QCOMPARE(w->UserLines[10], QStringLiteral("2"));
        QCOMPARE(w->UserLines[11], QString());
        QVERIFY(seams.messages.isEmpty());
    }

    // The name is looked up exactly as it stands, blank included, so 박서연 with a blank after it
    // matches nobody. The window then shows its defaults: an empty name, the year 1970 at index
    // 50, the sixth birth hour and this week.
    void aTrailingBlankFindsNoRow() {
        WriteUserFile({"박서연 ", "1999", "01", "02"});
        OnePersonWindow* w = Launch(QStringLiteral("전통_주간운세"));
        QCOMPARE(w->NameBox->text(), QString());
        QCOMPARE(w->Cmb출생년->currentText(), QStringLiteral("1970"));
        QCOMPARE(w->Cmb출생년->currentIndex(), 50);
        QCOMPARE(w->Cmb출생시->currentIndex(), 5);
        QCOMPARE(w->WeekChoice, QStringLiteral("이번주"));
        QVERIFY(w->Opt주간날자[0]->isChecked());
    }

    // Without the user file: one notice at load; the result click notes it again and goes on
    // with a birth score of 0.
    void missingUserFile() {
        // The two kinds of window fall back differently. The user-file window is left with an
        // empty name and birth date but with 여자, 양력 and 윤달 set; the database window shows
        // 1970-07-27, 남자, 음력 and 평달.
        QVERIFY(QFile::remove(folder.file(kUserFile)));
        OnePersonWindow* fusion = Launch(QStringLiteral("퓨전_오늘경마운세"));
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("필요정보 메세지"));
        QCOMPARE(seams.messages[0].prompt, QStringLiteral("먼저 사용자 환경설정을 해주세요..."));
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::None);
        const gaon::readings::InputEntries e = fusion->Entries();
        QCOMPARE((QStringList{e.name, e.person.year, e.person.month, e.person.day, e.person.sex, fusion->CalendarFlag,
                              fusion->LeapFlag}),
                 (QStringList{"", "", "", "", "여자", "양력", "윤달"}));

        // Messages collect until they are cleared, so each step starts from none and its count of
        // 1 belongs to that step.
        seams.clear();
        OnePersonWindow* daily = Launch(QStringLiteral("전통_오늘의운세"));
        QCOMPARE(seams.messages.size(), 1);
        const gaon::readings::InputEntries d = daily->Entries();
        QCOMPARE((QStringList{d.name, d.person.year, d.person.month, d.person.day, d.person.sex, daily->CalendarFlag,
                              daily->LeapFlag, d.target.year, d.target.month, d.target.day}),
                 (QStringList{"", "1970", "07", "27", "남자", "음력", "평달", "2010", "03", "17"}));
        QCOMPARE(d.person.hour, gaon::persons::BirthHourList()[5]);

        seams.clear();
        ClickResult(daily);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("필요정보 메세지"));
        QCOMPARE(ResultPagePath, Page(u"데이타/전통운세/today_unse/htm/to104.htm"));  // 0 + 104
    }

    // A user file that is there but cannot be read (a pipe; one line of 50 MB) is said as
    // such, at once, where a missing file gets its notice; the click goes on as without it.
    void unreadableUserFile_data() {
        // The column says holds a piece of the expected message, so the rest of the wording can
        // change without touching the test.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("a named pipe") << "fifo"
                                      << "일반 파일이 아니어서";
        QTest::newRow("one line of 50 MB") << "endless"
                                           << "한 줄이 너무 깁니다";
    }
    void unreadableUserFile() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        const QString path = folder.file(kUserFile);
        // The file is put back at the end of the test as well as by init(), because here its place
        // may be taken by a pipe.
        const QByteArray saved = gaontest::ReadBytes(path);
        if (kind == u"fifo") QVERIFY(gaontest::MakeFifo(path));
        if (kind == u"endless") QVERIFY(gaon::TextFile::WriteBytes(path, QByteArray(50 * 1024 * 1024, '7')).ok());
        OnePersonWindow* daily = nullptr;
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe as the user file");
            daily = Launch(QStringLiteral("전통_오늘의운세"));
            QCOMPARE(seams.messages.size(), 1);
            // Drops the message from the launch, so the checks below see just the one from the
            // click.
            seams.clear();
            ClickResult(daily);
        }
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("[경고] 사용자 파일 에러"));
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY2(seams.messages[0].prompt.contains(says), qPrintable(seams.messages[0].prompt));
        QCOMPARE(ResultPagePath, Page(u"데이타/전통운세/today_unse/htm/to104.htm"));  // a birth score of 0
        // The pipe or the huge file is removed first, so that the saved bytes go into a new
        // regular file and not into the pipe.
        QVERIFY(QFile::remove(path));
        QVERIFY(gaon::TextFile::WriteBytes(path, saved).ok());
    }

    // Each refusal keeps the window open with its entries and hands nothing to the viewer.
    void refusals_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // The values are indexes into Opt양음력: 0 chooses solar, 1 lunar. With -1 the calendar
        // loaded with the person stays.
        QTest::addColumn<int>("calendar");  // option to choose, -1: none
        QTest::addColumn<QString>("title");
        QTest::newRow("typed birth year") << "전통_오늘의운세" << "Cmb출생년" << "7000" << -1 << "[경고] 생년월일 에러";
        QTest::newRow("typed target year") << "퓨전_오늘경마운세" << "Cmb선택년" << "7000" << -1 << "[경고] 운세날짜 에러";
        QTest::newRow("target month emptied") << "공주오늘의운세" << "Cmb선택월" << "" << -1 << "[경고] 운세날짜 에러";
        QTest::newRow("monthly with a typed 여") << "전통_월간운세" << "Cmb성별" << "여" << -1 << "[경고] 성별 에러";
        QTest::newRow("weekly without a sex") << "전통_주간운세" << "Cmb성별" << "" << -1 << "[경고] 성별 에러";
        // Solar is chosen so that month 13 reaches the star sign check. The row after it chooses
        // lunar, where the date has to be converted first and the refusal is about the birth date.
        QTest::newRow("star sign of month 13") << "퓨전_별자리운세" << "Cmb출생월" << "13" << 0 << "[경고] 별자리 에러";
        QTest::newRow("star sign, lunar year the calendar lacks")
            << "퓨전_별자리운세" << "Cmb출생년" << "7000" << 1 << "[경고] 생년월일 에러";
    }
    void refusals() {
        QFETCH(QString, command);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, calendar);
        QFETCH(QString, title);
        OnePersonWindow* w = Launch(command);
        // The lists are editable, so the text need not be one of their items. This is how a user
        // could enter a year such as 7000 or an empty month.
        w->findChild<QComboBox*>(control)->setEditText(text);
        if (calendar >= 0) QTest::mouseClick(w->Opt양음력[calendar], Qt::LeftButton);
        ClickResult(w);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, title);
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY(!seams.messages[0].prompt.isEmpty());
        // Comparing with w shows that the same window is still open, not that it was closed and
        // opened anew.
        QCOMPARE(gaon::Forms::Find(w->objectName()), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QComboBox*>(control)->currentText(), text);
        QVERIFY(ViewerLog().isEmpty());
        // The path must still be empty: a refusal comes before anything is stored for the viewer.
        QCOMPARE(ResultPagePath, QString());
    }

    // After a start with an empty user file the user-file windows show empty birth fields;
    // taken as lunar they are no date the calendar can convert.
    void emptyBirthFieldsAsLunarAreRefused() {
        // An existing file of zero bytes is a different case from a missing one: the launch brings
        // no message.
        QVERIFY(gaon::TextFile::WriteBytes(folder.file(kUserFile), {}));
        OnePersonWindow* w = Launch(QStringLiteral("여성_오늘의엽기운세"));
        QVERIFY(seams.messages.isEmpty());
        QTest::mouseClick(w->Opt양음력[1], Qt::LeftButton);
        QCOMPARE(w->CalendarFlag, QStringLiteral("음력"));
        ClickResult(w);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("[경고] 생년월일 에러"));
        QVERIFY(gaon::Forms::Find(w->objectName()));
    }

    // An input window shown without a reading with pages (a page count of 0) refuses.
    void noPageCountIsRefused() {
        // Only the title is set, so the page count stays at 0. A page number is a remainder of
        // that count, and there is no remainder by 0, so the click must stop before the division.
        CurrentReading.ReadingTitle = QStringLiteral("퓨전운세_오늘의레저운세");
        auto* w = static_cast<OnePersonWindow*>(gaon::Forms::Show(QStringLiteral("Frm서브화면1C")));
        ClickResult(w);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("[경고] 운세종류 에러"));
        QVERIFY(ViewerLog().isEmpty());
    }

    // The sex list: the code word of the monthly and weekly readings, the sex term where the
    // window takes it from the list, and nothing where line 6 of the user file counts.
    void theSexList_data() {
        // The expected pages show what the sex changes. For the monthly reading the sum drops by 9
        // with 남자: 615 mod 72 = 39 becomes 606 mod 72 = 30, and the code changes too. The weekly
        // page keeps index 18 and changes its code alone.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("slotCode");
        QTest::newRow("monthly 남자: code and score") << "전통_월간운세" << "남자"
                                                      << "데이타/전통운세/month_unse/htm/mmonth030.htm" << "mmonth";
        QTest::newRow("weekly 남자: the code only") << "전통_주간운세" << "남자"
                                                    << "데이타/전통운세/jugan_unse/htm/mw018.htm" << "mw";
        QTest::newRow("lotto: neither") << "퓨전_이번주로또운세" << "남자" << "데이타/퓨전운세/lotto/htm/lotto006.htm"
                                        << "lotto";
        QTest::newRow("lifelong: hidden, nothing") << "전통_사주" << "남자" << "데이타/전통운세/life_all/htm/sa031.htm"
                                                   << "sa";
        // The two windows treat blanks differently. The daily one takes the text as it is and
        // loses the 9 for 여자: 606 mod 120 = 6. The fusion one still arrives at 587, and 587 mod 48
        // = 11; with 남자 it is 578, which leaves 2.
        QTest::newRow("today: blanks around 여자 count") << "전통_오늘의운세" << " 여자 "
                                                         << "데이타/전통운세/today_unse/htm/to006.htm" << "to";
        QTest::newRow("fusion: blanks around 여자 drop")
            << "퓨전_오늘경마운세" << " 여자 " << "데이타/퓨전운세/horse/htm/ho-race011.htm" << "ho-race";
        QTest::newRow("fusion 남자") << "퓨전_오늘경마운세" << "남자" << "데이타/퓨전운세/horse/htm/ho-race002.htm"
                                     << "ho-race";
    }
    void theSexList() {
        QFETCH(QString, command);
        QFETCH(QString, sex);
        QFETCH(QString, page);
        QFETCH(QString, slotCode);
        OnePersonWindow* w = Launch(command);
        // setEditText() also works on the hidden list of the lifelong window, which is how that
        // row shows that its sex is not counted.
        w->Cmb성별->setEditText(sex);
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(page));
        // The slot is read after the click, since the code word of the monthly and weekly readings
        // is settled by the sex chosen in the window.
        QCOMPARE(SlotOf(*FindMenuCommand(command)).code, slotCode);
    }

    void masksCoverTheirListsWhichStillCount_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<bool>>("masks");
        QTest::addColumn<QString>("page");
        // The covered day is set to 01 behind its mask: 2010-03-01 weighs 24, not 104.
        QTest::newRow("today: none") << "전통_오늘의운세" << QList<bool>{false, false, false}
                                     << "데이타/전통운세/today_unse/htm/to055.htm";  // 535 mod 120
        QTest::newRow("month: the day") << "전통_월간운세" << QList<bool>{false, false, true}
                                        << "데이타/전통운세/month_unse/htm/wmonth031.htm";  // 535 mod 72
        QTest::newRow("year: month and day") << "전통_토정비결" << QList<bool>{false, true, true}
                                             << "데이타/전통운세/tojong/htm/ye031.htm";
    }
    void masksCoverTheirListsWhichStillCount() {
        QFETCH(QString, command);
        QFETCH(QList<bool>, masks);
        QFETCH(QString, page);
        OnePersonWindow* w = Launch(command);
        // Boxes, lists and the masks column share one order, year, month, day, so a single index
        // fits the three.
        const std::array<gaon::PictureBox*, 3> boxes{w->Pic_년, w->Pic_월, w->Pic_일};
        const std::array<QComboBox*, 3> lists{w->Cmb선택년, w->Cmb선택월, w->Cmb선택일};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(boxes[i]->isVisible(), masks[i]);
            // A hidden widget keeps its geometry, so the place of each mask is checked even where
            // it is not shown.
            QVERIFY(boxes[i]->geometry().contains(lists[i]->geometry()));
            // childAt() passes over hidden widgets. The mask is therefore found on top exactly
            // when it is shown, and otherwise the list or a part of it.
            const QWidget* top = w->Picture1->childAt(lists[i]->geometry().center());
            QCOMPARE(top == boxes[i], bool(masks[i]));
        }
        QCOMPARE(w->Cmb선택일->currentText(), QStringLiteral("17"));
        // A mask hides the day but does not take it out of the sum. With 01 the sum is 511 + 24 =
        // 535, and 535 mod 72 = 31; had the 17th been kept, the monthly page would be 39.
        w->Cmb선택일->setEditText(QStringLiteral("01"));
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(page));
    }

    // The result button is a real button: the keyboard runs the same road as a click.
    void theKeyboardRunsTheResultButton() {
        OnePersonWindow* w = Launch(QStringLiteral("전통_오늘의운세"));
        w->Lbl결과보기->setFocus();
        // Space presses a focused Qt button and fires its click when released. A plain label with
        // a mouse handler would not answer.
        QTest::keyClick(w->Lbl결과보기, Qt::Key_Space);
        QCOMPARE(ResultPagePath, Page(u"데이타/전통운세/today_unse/htm/to015.htm"));
        QCOMPARE(ViewerLog().size(), 1);
        QVERIFY(!gaon::Forms::Find<Frm서브화면1_1C>());
    }

    void twoInputWindowsEachOpenTheirOwnReading() {
        OnePersonWindow* daily = Launch(QStringLiteral("전통_오늘의운세"));
        OnePersonWindow* fusion = Launch(QStringLiteral("퓨전_오늘플라워운세"));
        QVERIFY(daily->isVisible() && fusion->isVisible());
        // The shared reading state now belongs to the window launched last. The click in the daily
        // window has to put its own title, code and page count back before working out the page,
        // or it would use those of the flower reading.
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("flower"));
        ClickResult(daily);
        QCOMPARE(ResultPagePath, Page(u"데이타/전통운세/today_unse/htm/to015.htm"));
        QCOMPARE(CurrentReading.ReadingTitle, QStringLiteral("전통운세_오늘의운세"));
        QCOMPARE(CurrentReading.ReadingPageCount, qint16(120));
        // The other input window is still open when the viewer loads, while the one that was
        // clicked has already gone.
        QCOMPARE(ViewerLog().last().openAtLoad, QStringList{QStringLiteral("Frm서브화면1C")});
        ClickResult(fusion);
        QCOMPARE(ResultPagePath, Page(u"데이타/퓨전운세/flower/htm/flower011.htm"));
        QCOMPARE(ViewerLog().size(), 2);
        QCOMPARE(ViewerLog().last().title, QStringLiteral("퓨전운세_오늘의플라워운세"));
        QCOMPARE(ViewerLog().last().openAtLoad, QStringList());
    }

    // A launch into an open window makes the window that reading's: caption, header, masks
    // and the page; what the user typed stays.
    void aLaunchIntoAnOpenWindowRefreshesIt() {
        OnePersonWindow* w = Launch(QStringLiteral("전통_토정비결"));
        w->NameBox->setText(QStringLiteral("홍길동"));
        // Both readings use one window, so the second launch must find the open one and not create
        // another.
        QCOMPARE(Launch(QStringLiteral("전통_오늘의운세")), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("전통운세_오늘의운세"));
        QCOMPARE(w->Pic세부운세종류->Picture(), HeaderImage(u"전통운세_오늘의운세.gif"));
        // The yearly reading covers month and day, the daily one covers neither, so masks from the
        // first launch have to come down.
        QVERIFY(!w->Pic_월->isVisible() && !w->Pic_일->isVisible());
        QCOMPARE(w->Reading.code, QStringLiteral("to"));
        QCOMPARE(w->NameBox->text(), QStringLiteral("홍길동"));
        // The typed name does not change the page: the sum is still 511 + 104 = 615, which gives
        // 15.
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(u"데이타/전통운세/today_unse/htm/to015.htm"));
    }

    void aTitleOnlyLaunchIntoTheLifelongWindowTurnsItToStarSigns() {
        OnePersonWindow* w = Launch(QStringLiteral("전통_사주"));
        QCOMPARE(Launch(QStringLiteral("퓨전_별자리운세")), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("퓨전운세_별자리운세"));
        // This file name has a blank that the window title lacks, so the picture cannot be found
        // by simply adding ".gif" to the title.
        QCOMPARE(w->Pic세부운세종류->Picture(), HeaderImage(u"퓨전운세_별자리 운세.gif"));
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(u"데이타/퓨전운세/star_un/htm/stara012.htm"));
        QCOMPARE(ViewerLog().last().title, QStringLiteral("퓨전운세_별자리운세"));
    }

    // The week options are hidden, not removed, when the window carries the star sign title. The
    // weekly launch into the same window has to show them again.
    void theWeekChoiceHidesForStarSignsAndReturns() {
        CurrentReading.ReadingTitle = QStringLiteral("퓨전운세_별자리운세");
        auto* w = static_cast<OnePersonWindow*>(gaon::Forms::Show(QStringLiteral("Frm서브화면1_2C")));
        QVERIFY(!w->Frame1->isVisible());
        QCOMPARE(Launch(QStringLiteral("전통_주간운세")), w);
        QVERIFY(w->Frame1->isVisible());
        QCOMPARE(w->Pic세부운세종류->Picture(), HeaderImage(u"전통운세_주간운세.gif"));
    }

    void headerPicturesAndBanner_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");  // empty: the window's own picture
        QTest::newRow("star sign, file with a blank") << "퓨전_별자리운세" << "퓨전운세_별자리 운세.gif";
        QTest::newRow("lifelong") << "전통_사주" << "전통운세_사주.gif";
        QTest::newRow("monthly") << "전통_월간운세" << "전통운세_월간운세.gif";
        QTest::newRow("lotto") << "퓨전_이번주로또운세" << "퓨전운세_이번주로또운세.gif";
        // Some readings borrow a picture or use a name that differs from their title, so the rows
        // list the file itself and do not build it from the command.
        QTest::newRow("men's 엽기: the women's picture") << "남성_오늘의엽기운세" << "여성운세_오늘엽기운세.gif";
        QTest::newRow("prince love") << "왕자오늘의가온별빛" << "왕자운세_왕자오늘가온별빛.gif";
        QTest::newRow("go-stop") << "퓨전_오늘고스톱운세" << "퓨전운세_오늘고스톱운세.gif";
        QTest::newRow("leisure: default") << "퓨전_오늘레저운세" << "";
    }
    void headerPicturesAndBanner() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        OnePersonWindow* w = Launch(command);
        if (file.isEmpty())
            QVERIFY(!w->Pic세부운세종류->HasPicture());
        else
            QCOMPARE(w->Pic세부운세종류->Picture(), HeaderImage(file));
        QVERIFY(w->Picture4->HasPicture());
    }

    // The options keep their fields; the month kind changes no page, the week does.
    void options() {
        OnePersonWindow* w = Launch(QStringLiteral("전통_주간운세"));
        QTest::mouseClick(w->Opt평윤달[1], Qt::LeftButton);
        QCOMPARE(w->LeapFlag, QStringLiteral("윤달"));
        // Indexes outside 0 and 1 are ignored: 2 and -1 leave the earlier choices, 윤달 and 양력, in
        // place.
        w->SetLeapFlag(2);
        w->SetCalendarFlag(-1);
        QCOMPARE(w->LeapFlag, QStringLiteral("윤달"));
        QCOMPARE(w->CalendarFlag, QStringLiteral("양력"));
        // Next week weighs 154 in place of 119, so the sum is 665 and the page 17, where this week
        // gives 630 and page 18. The leap month chosen above adds nothing.
        QTest::mouseClick(w->Opt주간날자[1], Qt::LeftButton);
        QCOMPARE(w->WeekChoice, QStringLiteral("다음주"));
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(u"데이타/전통운세/jugan_unse/htm/ww017.htm"));  // (511 + 154) mod 36
    }

    // Going back to the main screen is not a result: the viewer is not opened, and the other input
    // window stays.
    void theMainScreenLabelClosesOnlyThisWindow() {
        OnePersonWindow* daily = Launch(QStringLiteral("전통_오늘의운세"));
        Launch(QStringLiteral("퓨전_오늘경마운세"));
        QTest::mouseClick(daily->Lbl메인화면, Qt::LeftButton);
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면1_1C")));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm서브화면1C")));
        QVERIFY(ViewerLog().isEmpty());
    }

private:
    // Writes one list entry per line, in the order the windows read them. QVERIFY returns from
    // this helper alone, so after a failed write the test is marked as failed but its body runs
    // on.
    void WriteUserFile(const QStringList& lines) {
        QVERIFY(gaon::TextFile::WriteLines(folder.file(kUserFile), lines));
    }
    // Reads the expected picture from the test's own data folder, so the comparison is by image
    // content and not by file name.
    QImage HeaderImage(QStringView file) {
        return QImage(folder.file(QStringLiteral("타로카드/images/") + file.toString()));
    }

    // Filled once in initTestCase() and not changed afterwards; init() relies on it for every
    // restore.
    QByteArray userFileBytes;
};

QTEST_MAIN(TestOnePersonWindows)
#include "tst_one_person_windows.moc"
