// The dating, compatibility and blood-type windows from the launch of each reading to the
// page handed to the result viewer: captions and header pictures, the registered person and
// the sex lists, the joined pages, refusals that keep the window open, several couple
// windows at once and a launch into an open window. A stand-in viewer records what it was
// handed and whether the couple window had already closed.
#include "first_window_checks.h"
#include "frame/menu_command_table.h"
#include "frame/menu_strip.h"
#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "persons/person_database.h"
#include "persons/person_record.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "probe_forms.h"
#include "readings/couple_windows.h"
#include "readings/readings_forms.h"
#include "test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::readings;
using namespace Mod운세변수;

namespace {

struct Handed {
    QString page;
    QString title;
    QStringList openAtLoad;  // the windows open when the viewer loaded or was shown again
};

QList<Handed>& ViewerLog() {
    static QList<Handed> log;
    return log;
}

Handed Now() {
    Handed h{ResultPagePath, CurrentReading.ReadingTitle, {}};
    for (gaon::Form* f : gaon::Forms::OpenForms())
        if (f->objectName() != u"Frm인터넷결과C") h.openAtLoad << f->objectName();
    return h;
}

class ProbeViewer : public gaon::Form {
public:
    ProbeViewer() : gaon::Form(QStringLiteral("Frm인터넷결과C")) {}

protected:
    void Form_Load() override { ViewerLog() << Now(); }
    void Form_ShownAgain() override { ViewerLog() << Now(); }
};

const QString kUserFile = QStringLiteral("데이타/운세화일/user.txt");

QString Page(QStringView relative) { return gaon::ProgramPath(relative); }

CoupleWindow* Launch(const QString& command) {
    if (!LaunchCommand(command)) return nullptr;
    return dynamic_cast<CoupleWindow*>(gaon::Forms::Find(FindMenuCommand(command)->window));
}
PairWindow* LaunchPair(const QString& command) { return dynamic_cast<PairWindow*>(Launch(command)); }

void ClickResult(CoupleWindow* w) { QTest::mouseClick(w->Lbl결과보기, Qt::LeftButton); }

// Picks an entry the way the user does: from the list.
void Pick(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text));
    combo->activated(combo->currentIndex());
}

}  // namespace

class TestCoupleWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder.ok());
        RegisterReadingsForms();
        gaon::Forms::Register(QStringLiteral("Frm인터넷결과C"), [] { return new ProbeViewer; });
        today = QDate(2010, 3, 17);
        userFileBytes = gaontest::ReadBytes(folder.file(kUserFile));
        databaseBytes = gaontest::ReadBytes(gaon::persons::PersonDatabasePath());
        QVERIFY(!userFileBytes.isEmpty() && !databaseBytes.isEmpty());
        QImage banner(60, 20, QImage::Format_RGB32);
        banner.fill(Qt::darkBlue);
        QVERIFY(banner.save(folder.file(QStringLiteral("영업홍보이미지/a0000.jpg"))));
    }
    void init() {
        ResetWindowState();
        MemberCode = QStringLiteral("0000");
        QVERIFY(gaon::TextFile::WriteBytes(folder.file(kUserFile), userFileBytes));
        QVERIFY(gaon::TextFile::WriteBytes(gaon::persons::PersonDatabasePath(), databaseBytes));
        ViewerLog().clear();
    }
    void cleanupTestCase() {
        gaon::Forms::ResetForTests();
        gaon::SetTodayForTests(QDate());
    }

    void captionsAndHeaders_data() {
        gaontest::LaunchedWindowColumns();
        QTest::newRow("princess date") << "공주오늘의데이트운세"
                                       << "Frm서브화면2C"
                                       << "공주전용운세_공주의오늘데이트운세"
                                       << "공주_데이트.gif";
        QTest::newRow("women's burning match") << "여성_오늘여성섹스감도"
                                               << "Frm서브화면2C"
                                               << "여성전용운세_오늘불타는섹스궁합"
                                               << "여성운세_오늘섹스감도.gif";
        QTest::newRow("men's date") << "남성_오늘의데이트운세"
                                    << "Frm서브화면2C"
                                    << "남성전용운세_오늘의데이트운세"
                                    << "남성_데이트.gif";
        QTest::newRow("compatibility names its picture") << "속궁합"
                                                         << "Frm서브화면3C"
                                                         << "커플운세_love궁합"
                                                         << "커플운세_love궁합.gif";
        QTest::newRow("blood types") << "혈액형궁합"
                                     << "Frm서브화면4C"
                                     << "커플운세_혈액형궁합"
                                     << "";
    }
    void captionsAndHeaders() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, header);
        gaontest::CheckLaunchedWindow(command, window, caption, header);
    }

    // The sample person 김하늘 (solar 1990-03-15, 묘시, 여자) and the default partner (lunar
    // 1960-11-18, solar 1961-01-04, 사시): 502 and 84; the reading date 2010-03-17 weighs 104.
    // With the sex terms the compatibility scores are 511 and 84 (the partner is a 남자).
    void everyReadingFromItsLaunchToItsPage_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("parts");  // the joined pages, in order
        QTest::addColumn<QString>("header");     // empty: the window's own picture
        const struct {
            const char* command;
            const char* page;
            QStringList parts;
            const char* header;
        } rows[] = {
            {"공주오늘의데이트운세",
             "데이타/공주운세/princess_date/htm/kdatew0000.htm",
             {},
             "공주_데이트.gif"},  // 690 mod 30
            {"왕자오늘의데이트운세", "데이타/왕자운세/prince_date/htm/wdate0000.htm", {}, "왕자_데이트.gif"},
            {"여성_오늘의데이트운세", "데이타/여성운세/today_date_unse/woman/htm/datew0030.htm", {}, "여성_데이트.gif"},
            {"여성_오늘여성섹스감도", "데이타/여성운세/sexwoman/htm/sssw030.htm", {}, "여성운세_오늘섹스감도.gif"},
            {"남성_오늘의데이트운세", "데이타/여성운세/today_date_unse/man/htm/datem0030.htm", {}, "남성_데이트.gif"},
            {"남성_오늘남성섹스감도", "데이타/남성운세/sexman/htm/sssm030.htm", {}, "남성운세_오늘섹스감도.gif"},
            {"첫데이트궁합",
             "데이타/커플운세/firstdate/htm/fdate055.htm",
             {},
             "커플운세_첫데이트궁합.gif"},  // 595 mod 60
            {"첫섹스만족도",
             "데이타/커플운세/firstsex/htm/fsex025.htm",
             {},
             "커플운세_첫섹스만족도.gif"},  // 595 mod 30
            {"궁합",
             "데이타/커플운세/gunghap/htm/temp1.htm",
             {"mwa031.htm", "mwb024.htm", "mwc055.htm"},
             "커플운세_궁합.gif"},
            {"속궁합",
             "데이타/커플운세/sok_gonghap/htm/temp1.htm",
             {"lovekha031.htm", "lovekhb024.htm", "lovekhc055.htm"},
             "커플운세_love궁합.gif"},
            {"혈액형궁합", "데이타/퓨전운세/blood_blood/htm/bloodkh-b-ab.htm", {}, ""},  // the lists untouched
        };
        for (const auto& r : rows)
            QTest::newRow(r.command) << QString::fromUtf8(r.command) << QString::fromUtf8(r.page) << r.parts
                                     << QString::fromUtf8(r.header);
    }
    void everyReadingFromItsLaunchToItsPage() {
        QFETCH(QString, command);
        QFETCH(QString, page);
        QFETCH(QStringList, parts);
        QFETCH(QString, header);
        const MenuCommand* row = FindMenuCommand(command);
        CoupleWindow* w = Launch(command);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), row->title);
        if (header.isEmpty())
            QVERIFY(!w->Pic세부운세종류->HasPicture());
        else
            QCOMPARE(w->Pic세부운세종류->Picture(), HeaderImage(header));
        QVERIFY(w->Picture4->HasPicture());

        ClickResult(w);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(ResultPagePath, Page(page));
        QCOMPARE(ViewerLog().size(), 1);
        QCOMPARE(ViewerLog()[0].page, Page(page));
        QCOMPARE(ViewerLog()[0].title, row->title);
        QCOMPARE(ViewerLog()[0].openAtLoad, QStringList());  // the couple window closed first
        QByteArray joined;
        for (const QString& part : parts) joined += gaontest::ReadBytes(QFileInfo(ResultPagePath).dir().filePath(part));
        QCOMPARE(gaontest::ReadBytes(ResultPagePath), parts.isEmpty() ? gaontest::ReadBytes(Page(page)) : joined);
        QVERIFY(!gaontest::ReadBytes(ResultPagePath).isEmpty());
        if (row->kind == CommandKind::Count) {
            QCOMPARE(CurrentReading.ReadingCode, row->code);
            const QString name = parts.isEmpty() ? page.section(u'/', -1) : parts.last();
            QCOMPARE(int(ResultIndex), name.mid(name.size() - 7, 3).toInt());
        } else {
            // The blood-type match sets the page alone, not the folder another window reads.
            QCOMPARE(CurrentReading.ReadingDataFolder, QString());
            QCOMPARE(int(ResultIndex), 0);
        }
    }

    // A found person sets both sexes and locks the partner's; the partner's sex follows each
    // choice of the first person's.
    void theSexLists_data() {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("shown");  // Cmb성별 after the load
        QTest::addColumn<bool>("partnerLocked");
        QTest::newRow("found 여자") << "김하늘"
                                    << "여자" << true;
        QTest::newRow("found 남자") << "이준호"
                                    << "남자" << true;
        QTest::newRow("nobody of that name") << "홍길동"
                                             << "남자" << false;
    }
    void theSexLists() {
        QFETCH(QString, registered);
        QFETCH(QString, shown);
        QFETCH(bool, partnerLocked);
        WriteUserFile({registered});
        PairWindow* w = LaunchPair(QStringLiteral("궁합"));
        QCOMPARE(w->Cmb성별->currentText(), shown);
        QCOMPARE(w->Cmb성별2->currentText(), shown == u"남자" ? QStringLiteral("여자") : QStringLiteral("남자"));
        QCOMPARE(w->Cmb성별2->isEnabled(), !partnerLocked);
        for (const char* sex : {"남자", "여자", "남자"}) {
            Pick(w->Cmb성별, QString::fromUtf8(sex));
            QCOMPARE(w->Cmb성별2->currentText(),
                     QString::fromUtf8(sex) == u"남자" ? QStringLiteral("여자") : QStringLiteral("남자"));
        }
        // A typed text that is no sex leaves the partner's as it is.
        w->Cmb성별->setEditText(QStringLiteral("여자 "));
        QCOMPARE(w->Cmb성별2->currentText(), QStringLiteral("여자"));
        QVERIFY(seams.messages.isEmpty());
    }

    // Without a found person both lists may show the same sex; each score takes its own.
    void sameSexesWeighEachOwnText() {
        WriteUserFile({QStringLiteral("홍길동")});
        PairWindow* w = LaunchPair(QStringLiteral("첫데이트궁합"));
        Pick(w->Cmb성별, QStringLiteral("여자"));
        Pick(w->Cmb성별2, QStringLiteral("여자"));
        ClickResult(w);
        // Defaults: lunar 1970-07-27 is solar 1970-08-28 (5x70 + 3x8 + 28 = 402), + 9; the
        // partner 84 + 9.
        QCOMPARE(ResultPagePath, Page(u"데이타/커플운세/firstdate/htm/fdate024.htm"));  // 504 mod 60
    }

    // The later of two rows with the registered name fills the first person.
    void theLastRowOfTheNameWins() {
        auto db = gaon::persons::PersonDatabase::Open();
        QVERIFY(db);
        QVERIFY(db.value().Insert(
            {"", "김하늘", "남자", "19880808", "음력", "윤달", "23시:31분-24시:00분 야자시", "B 형"}));
        PairWindow* w = LaunchPair(QStringLiteral("속궁합"));
        const CoupleEntries e = w->Entries();
        QCOMPARE(
            (QStringList{e.name, e.person.year, e.person.month, e.person.day, w->CalendarFlag1, w->LeapFlag1,
                         e.person.hour, e.person.sex, e.partner.sex}),
            (QStringList{"김하늘", "1988", "08", "08", "음력", "윤달", "23시:31분-24시:00분 야자시", "남자", "여자"}));
        QVERIFY(w->Opt양음력1[1]->isChecked() && w->Opt평윤달1[1]->isChecked());
    }

    // What the windows show before the person is looked up, and that the look-up leaves it
    // so when it finds nobody: the user file missing (one notice), a file of more lines than
    // the window keeps, an empty name, a database that cannot be read (one warning).
    void withoutAFoundPersonTheDefaultsStay_data() {
        QTest::addColumn<QString>("userFile");  // "missing", or the lines joined by '|'
        QTest::addColumn<bool>("unreadableDatabase");
        QTest::addColumn<QString>("message");  // the title of the one message, or empty
        QTest::newRow("no user file") << "missing" << false << "필요정보 메세지";
        QTest::newRow("fourteen lines, nobody of that name") << "홍|1|2|3|4|5|6|7|8|9|10|11|12|13" << false << "";
        QTest::newRow("empty name") << "|1990|03|15" << false << "";
        QTest::newRow("unreadable database") << "김하늘" << true << "[경고] 사용자정보 에러";
    }
    void withoutAFoundPersonTheDefaultsStay() {
        QFETCH(QString, userFile);
        QFETCH(bool, unreadableDatabase);
        QFETCH(QString, message);
        if (userFile == u"missing")
            QVERIFY(QFile::remove(folder.file(kUserFile)));
        else
            WriteUserFile(userFile.split(u'|'));
        const QString db = gaon::persons::PersonDatabasePath();
        if (unreadableDatabase) {
            QVERIFY(QFile::remove(db));
            QVERIFY(QDir().mkpath(db));  // a folder where the database file should be
        }
        for (const char* command : {"여성_오늘의데이트운세", "궁합"}) {
            seams.clear();
            PairWindow* w = LaunchPair(QString::fromUtf8(command));
            QCOMPARE(seams.messages.size(), message.isEmpty() ? 0 : 1);
            if (!message.isEmpty()) QCOMPARE(seams.messages[0].title, message);
            const CoupleEntries e = w->Entries();
            QCOMPARE((QStringList{e.name, e.person.year, e.person.month, e.person.day, w->CalendarFlag1, w->LeapFlag1,
                                  e.partnerName, e.partner.year, e.partner.month, e.partner.day, w->CalendarFlag2,
                                  w->LeapFlag2}),
                     (QStringList{"", "1970", "07", "27", "음력", "평달", "", "1960", "11", "18", "음력", "평달"}));
            QCOMPARE(w->Cmb출생시->currentIndex(), 5);
            QCOMPARE(w->Cmb상대시->currentIndex(), 5);
            if (w->Cmb선택년)
                QCOMPARE((QStringList{e.target.year, e.target.month, e.target.day}), (QStringList{"2010", "03", "17"}));
            if (w->Cmb성별2) QVERIFY(w->Cmb성별2->isEnabled());
            ClickResult(w);
            QVERIFY(!ViewerLog().isEmpty());
            gaon::Forms::ResetForTests();
        }
        if (unreadableDatabase) {
            QDir(db).removeRecursively();
        }
    }

    // After the last year of the list the reading date shows the year all the same, and it
    // is the year weighed: 31 + 3 x 1 + 5 x 9 = 79 on 2031-01-09.
    void aReadingDateAfterTheListShowsItself() {
        gaon::SetTodayForTests(QDate(2031, 1, 9));
        PairWindow* w = LaunchPair(QStringLiteral("여성_오늘의데이트운세"));
        QCOMPARE(w->Cmb선택년->currentText(), QStringLiteral("2031"));
        QCOMPARE(w->Cmb선택년->currentIndex(), -1);
        QCOMPARE(w->Cmb선택일->currentText(), QStringLiteral("09"));
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(u"데이타/여성운세/today_date_unse/woman/htm/datew0005.htm"));  // 665 mod 60
    }

    // Each refusal keeps the window open with its entries and hands nothing to the viewer.
    void refusals_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("typed birth year") << "여성_오늘의데이트운세"
                                          << "Cmb출생년"
                                          << "7000"
                                          << "[경고] 생년월일 에러";
        QTest::newRow("lunar partner after the table") << "궁합"
                                                       << "Cmb상대년"
                                                       << "2044"
                                                       << "[경고] 생년월일 에러";
        QTest::newRow("one-digit day: month 0") << "첫섹스만족도"
                                                << "Cmb출생일"
                                                << "5"
                                                << "[경고] 생년월일 에러";
        QTest::newRow("typed reading year") << "공주오늘의데이트운세"
                                            << "Cmb선택년"
                                            << "7000"
                                            << "[경고] 운세날짜 에러";
        QTest::newRow("reading day emptied") << "남성_오늘남성섹스감도"
                                             << "Cmb선택일"
                                             << ""
                                             << "[경고] 운세날짜 에러";
        QTest::newRow("blood type without its blank") << "혈액형궁합"
                                                      << "Cmb남자혈액형"
                                                      << "A형"
                                                      << "[경고] 혈액형 에러";
        QTest::newRow("blood type in lower case") << "혈액형궁합"
                                                  << "Cmb여자혈액형"
                                                  << "a 형"
                                                  << "[경고] 혈액형 에러";
        QTest::newRow("blood type emptied") << "혈액형궁합"
                                            << "Cmb여자혈액형"
                                            << ""
                                            << "[경고] 혈액형 에러";
    }
    void refusals() {
        QFETCH(QString, command);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ResultPagePath = QStringLiteral("an earlier reading's page");
        CoupleWindow* w = Launch(command);
        w->findChild<QComboBox*>(control)->setEditText(text);
        ClickResult(w);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, title);
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QCOMPARE(gaon::Forms::Find(w->objectName()), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QComboBox*>(control)->currentText(), text);
        QVERIFY(ViewerLog().isEmpty());
        QCOMPARE(ResultPagePath, QStringLiteral("an earlier reading's page"));
    }

    // A joined page that cannot be made: one "Error" naming the file, the window stays open,
    // the viewer is not shown and no partial page is left.
    void joinedPagesThatCannotBeMade_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("missing");  // a part removed
        QTest::addColumn<QString>("blocked");  // a folder in the place of a temporary page
        QTest::newRow("missing part") << "궁합"
                                      << "데이타/커플운세/gunghap/htm/mwb024.htm"
                                      << "";
        QTest::newRow("temp1 cannot be written") << "속궁합"
                                                 << ""
                                                 << "데이타/커플운세/sok_gonghap/htm/temp1.htm";
    }
    void joinedPagesThatCannotBeMade() {
        QFETCH(QString, command);
        QFETCH(QString, missing);
        QFETCH(QString, blocked);
        const QString path = Page(missing.isEmpty() ? blocked : missing);
        const QByteArray saved = gaontest::ReadBytes(path);
        if (!missing.isEmpty()) QVERIFY(QFile::remove(path));
        if (!blocked.isEmpty()) {
            QFile::remove(path);
            QVERIFY(QDir().mkpath(path));
        }
        const QString temp1 = QFileInfo(path).dir().filePath(QStringLiteral("temp1.htm"));
        QVERIFY(gaon::TextFile::WriteBytes(temp1, "an earlier reading's whole page") || !blocked.isEmpty());
        CoupleWindow* w = Launch(command);
        ClickResult(w);
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY2(seams.messages[0].prompt.contains(QFileInfo(path).fileName()), qPrintable(seams.messages[0].prompt));
        QVERIFY(w->isVisible());
        QVERIFY(ViewerLog().isEmpty());
        if (!missing.isEmpty()) {
            QCOMPARE(gaontest::ReadBytes(temp1), QByteArray("an earlier reading's whole page"));
            QVERIFY(gaon::TextFile::WriteBytes(path, saved));
        } else {
            QVERIFY(QDir(path).removeRecursively());
        }
    }

    // A pipe in the place of a part: refused at once with its reason (the guard fails the
    // suite if the click waits on it), the window stays open and the viewer is not shown.
    void aPipeInPlaceOfAPartIsRefusedAtOnce() {
        const QString part = Page(u"데이타/커플운세/gunghap/htm/mwb024.htm");
        const QByteArray saved = gaontest::ReadBytes(part);
        QVERIFY(gaontest::MakeFifo(part));
        CoupleWindow* w = Launch(QStringLiteral("궁합"));
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "joining a pipe into the 궁합 page");
            ClickResult(w);
        }
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("Error"));
        QVERIFY2(seams.messages[0].prompt.contains(QStringLiteral("일반 파일이 아니어서")) &&
                     seams.messages[0].prompt.contains(QStringLiteral("mwb024.htm")),
                 qPrintable(seams.messages[0].prompt));
        QVERIFY(w->isVisible());
        QVERIFY(ViewerLog().isEmpty());
        QVERIFY(QFile::remove(part));
        QVERIFY(gaon::TextFile::WriteBytes(part, saved).ok());
    }

    // Couple windows open side by side each open their own reading's page.
    void coupleWindowsOpenAtOnceOpenTheirOwnPages() {
        CoupleWindow* dating = Launch(QStringLiteral("남성_오늘의데이트운세"));
        CoupleWindow* compat = Launch(QStringLiteral("속궁합"));
        CoupleWindow* blood = Launch(QStringLiteral("혈액형궁합"));
        QVERIFY(dating->isVisible() && compat->isVisible() && blood->isVisible());
        QCOMPARE(CurrentReading.ReadingTitle, QStringLiteral("커플운세_혈액형궁합"));
        ClickResult(compat);
        QCOMPARE(ViewerLog().last().page, Page(u"데이타/커플운세/sok_gonghap/htm/temp1.htm"));
        QCOMPARE(ViewerLog().last().title, QStringLiteral("커플운세_love궁합"));
        ClickResult(dating);
        QCOMPARE(ViewerLog().last().page, Page(u"데이타/여성운세/today_date_unse/man/htm/datem0030.htm"));
        QCOMPARE(ViewerLog().last().title, QStringLiteral("남성전용운세_오늘의데이트운세"));
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("datem0"));
        Pick(static_cast<Frm서브화면4C*>(blood)->Cmb남자혈액형, QStringLiteral("O 형"));
        Pick(static_cast<Frm서브화면4C*>(blood)->Cmb여자혈액형, QStringLiteral("A 형"));
        ClickResult(blood);
        QCOMPARE(ViewerLog().last().page, Page(u"데이타/퓨전운세/blood_blood/htm/bloodkh-o-a.htm"));
        QCOMPARE(ViewerLog().last().title, QStringLiteral("커플운세_혈액형궁합"));
        QCOMPARE(ViewerLog().last().openAtLoad, QStringList());
    }

    // A launch into an open window makes the window that reading's: caption, header and the
    // page; what the user typed stays.
    void aLaunchIntoAnOpenWindowRefreshesIt() {
        PairWindow* w = LaunchPair(QStringLiteral("공주오늘의데이트운세"));
        w->Txt상대이름->setText(QStringLiteral("이몽룡"));
        Pick(w->Cmb상대시, QStringLiteral("00시:00분-01시:30분 자시"));  // + 7
        QCOMPARE(LaunchPair(QStringLiteral("여성_오늘여성섹스감도")), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("여성전용운세_오늘불타는섹스궁합"));
        QCOMPARE(w->Pic세부운세종류->Picture(), HeaderImage(u"여성운세_오늘섹스감도.gif"));
        QCOMPARE(w->Txt상대이름->text(), QStringLiteral("이몽룡"));
        ClickResult(w);
        QCOMPARE(ResultPagePath, Page(u"데이타/여성운세/sexwoman/htm/sssw037.htm"));  // 697 mod 60

        PairWindow* c = LaunchPair(QStringLiteral("궁합"));
        QCOMPARE(LaunchPair(QStringLiteral("첫섹스만족도")), c);
        QCOMPARE(c->Pic세부운세종류->Picture(), HeaderImage(u"커플운세_첫섹스만족도.gif"));
        ClickResult(c);
        QCOMPARE(ResultPagePath, Page(u"데이타/커플운세/firstsex/htm/fsex025.htm"));
    }

    // The menu strip closes a couple window before it launches: the window's own kind of
    // reading opens it afresh, another reading opens its window, and so does "작명".
    void theMenuStripClosesTheWindowFirst() {
        probe::RegisterAll({QStringLiteral("Frm작명풀이C")});
        PairWindow* w = LaunchPair(QStringLiteral("궁합"));
        w->Txt상대이름->setText(QStringLiteral("이몽룡"));
        w->Flash1->Pick(QStringLiteral("속궁합"));
        auto* fresh = gaon::Forms::Find<Frm서브화면3C>();
        QVERIFY(fresh && fresh->isVisible());
        QCOMPARE(fresh->windowTitle(), QStringLiteral("커플운세_love궁합"));
        QCOMPARE(fresh->Txt상대이름->text(), QString());

        fresh->Flash1->Pick(QStringLiteral("혈액형궁합"));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면3C")));
        auto* blood = gaon::Forms::Find<Frm서브화면4C>();
        QVERIFY(blood && blood->isVisible());
        blood->Flash1->Pick(QStringLiteral("남성_오늘의데이트운세"));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면4C")));
        auto* dating = gaon::Forms::Find<Frm서브화면2C>();
        QVERIFY(dating);
        dating->Flash1->Pick(QStringLiteral("작명"));
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면2C")));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm작명풀이C")));
        QVERIFY(ViewerLog().isEmpty());
    }

    // The places and fonts of the three windows' entries.
    void layouts_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // in its container
        QTest::addColumn<double>("points");
        const auto tw = gaon::TwRect;
        QTest::newRow("2C name") << "왕자오늘의데이트운세"
                                 << "Txt이름" << tw(3360, 120, 1455, 345) << 11.25;
        QTest::newRow("2C partner's name") << "왕자오늘의데이트운세"
                                           << "Txt상대이름" << tw(3360, 1560, 1335, 345) << 9.75;
        QTest::newRow("2C partner's hour") << "왕자오늘의데이트운세"
                                           << "Cmb상대시" << tw(6120, 2040, 2895, 315) << 9.75;
        QTest::newRow("2C reading day") << "왕자오늘의데이트운세"
                                        << "Cmb선택일" << tw(2640, 0, 735, 360) << 12.0;
        QTest::newRow("3C sex") << "궁합"
                                << "Cmb성별" << tw(7440, 120, 975, 360) << 12.0;
        QTest::newRow("3C partner's month") << "궁합"
                                            << "Cmb상대월" << tw(4440, 2400, 615, 360) << 12.0;
        QTest::newRow("4C woman") << "혈액형궁합"
                                  << "Cmb여자혈액형" << tw(6360, 840, 1095, 360) << 12.0;
    }
    void layouts() {
        QFETCH(QString, command);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(double, points);
        CoupleWindow* w = Launch(command);
        QCOMPARE(w->size(), gaon::TwRect(0, 0, 14925, 12105).size());
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY(c && c->isVisible());
        QCOMPARE(c->geometry(), place);
        QCOMPARE(c->font().pointSizeF(), points);
    }

    // The blood lists hold the four types and show their own texts until the user picks.
    void theBloodListsShowTheirOwnTexts() {
        auto* w = static_cast<Frm서브화면4C*>(Launch(QStringLiteral("혈액형궁합")));
        for (QComboBox* list : {w->Cmb남자혈액형, w->Cmb여자혈액형}) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
            QCOMPARE(items, (QStringList{"A 형", "B 형", "O 형", "AB 형"}));
            QCOMPARE(list->currentIndex(), -1);
        }
        QCOMPARE(w->Cmb남자혈액형->currentText(), QStringLiteral("B 형"));
        QCOMPARE(w->Cmb여자혈액형->currentText(), QStringLiteral("AB 형"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("남자 :"));
    }

private:
    void WriteUserFile(const QStringList& lines) { QVERIFY(gaon::TextFile::WriteLines(folder.file(kUserFile), lines)); }
    QImage HeaderImage(QStringView file) {
        return QImage(folder.file(QStringLiteral("타로카드/images/") + file.toString()));
    }

    QByteArray userFileBytes;
    QByteArray databaseBytes;
};

QTEST_MAIN(TestCoupleWindows)
#include "tst_couple_windows.moc"
