// The person registry window: its states, every message, adding, editing, deleting and
// choosing the current person, leaving with 취소, and failures of the database.
#include "persons/frm_registry.h"
#include "persons/person_database.h"
#include "persons/user_file.h"

#include "person_fixture.h"

#include "platform/clock.h"
#include "platform/artwork.h"
#include "platform/cp949.h"
#include "platform/geometry.h"
#include "platform/sqlite_db.h"
#include "test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace gaon::persons;
using gaon::MsgIcon;

namespace {

PersonRecord Person(const QString& name, const QString& born = QStringLiteral("19800101"),
                    const QString& calendar = QStringLiteral("양력")) {
    return {QString(), name, QStringLiteral("남자"), born, calendar, QStringLiteral("평달"), BirthHourList()[3],
            QStringLiteral("O 형")};
}

QStringList Names(const QList<PersonRecord>& rows) {
    QStringList names;
    for (const auto& r : rows) names << r.이름;
    return names;
}

QList<PersonRecord> Stored() {
    auto db = PersonDatabase::Open();
    return db ? db.value().AllPersons().value() : QList<PersonRecord>{};
}

QStringList ListItems(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

QString Selected(QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QStringLiteral("<none>") : items.first()->text();
}

void SetUserFile(const QStringList& lines) { QVERIFY(WriteUserFile(lines).ok()); }

QByteArray UserFileBytes() { return gaontest::ReadBytes(UserFilePath()); }

QByteArray Encoded(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines) bytes += *gaon::Cp949::Encode(l) + "\r\n";
    return bytes;
}

}  // namespace

class TestRegistryWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<gaontest::SampleFolder> folder_;
    std::unique_ptr<gaontest::Seams> seams_;

    frm_사용자등록C* Open() {
        seams_->clear();
        return gaon::Forms::Show<frm_사용자등록C>();
    }
    bool IsOpen() { return gaon::Forms::Find<frm_사용자등록C>() != nullptr; }

    void ExpectMessage(const QString& prompt, const QString& title, MsgIcon icon) {
        QCOMPARE(seams_->messages.size(), 1);
        QCOMPARE(seams_->messages[0].prompt, prompt);
        QCOMPARE(seams_->messages[0].title, title);
        QCOMPARE(seams_->messages[0].icon, icon);
    }

    // The five persons of the sample data, 김하늘 marked and named by the user file.
    const QStringList kSample{QStringLiteral("김하늘"), QStringLiteral("이준호"), QStringLiteral("박서연"),
                              QStringLiteral("최민수"), QStringLiteral("정유진")};

private slots:
    void initTestCase() {
        folder_ = std::make_unique<gaontest::SampleFolder>();
        QVERIFY(folder_->ok());
    }
    // Every case starts from the sample's own person database and user file.
    void init() {
        for (const QString& file : {QStringLiteral("운세사용자.mdb"), QStringLiteral("user.txt")}) {
            const QString relative = QStringLiteral("데이타/운세화일/") + file;
            QDir(folder_->file(relative)).removeRecursively();
            QFile::remove(folder_->file(relative));
            QVERIFY(QFile::copy(QStringLiteral(GAON_SAMPLE_DATA_DIR "/") + relative, folder_->file(relative)));
        }
        seams_ = std::make_unique<gaontest::Seams>();
        gaon::SetTodayForTests(QDate(2024, 3, 5));
    }
    void cleanup() {
        gaon::Forms::ResetForTests();
        gaon::SetTodayForTests(QDate());
        seams_.reset();
    }
    void cleanupTestCase() { folder_.reset(); }

    void loadShowsTheRegisteredPerson() {
        auto* w = Open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("이용자 등록과 확인"));
        QCOMPARE(w->size(), QSize(439, 452));
        QCOMPARE(seams_->messages.size(), 0);
        QCOMPARE(ListItems(w->List1), kSample);  // table order
        QCOMPARE(Selected(w->List1), QStringLiteral("김하늘"));
        QCOMPARE(w->RegisteredName, QStringLiteral("김하늘"));
        QCOMPARE(w->txt이름->text(), QStringLiteral("김하늘"));
        QCOMPARE((QStringList{w->Cmb선택년->currentText(), w->Cmb선택월->currentText(), w->Cmb선택일->currentText()}),
                 (QStringList{"1990년", "03월", "15일"}));
        QVERIFY(w->Opt양음력[0]->isChecked());
        QCOMPARE(w->CalendarFlag, QStringLiteral("양력"));
        QCOMPARE(w->Cmb성별->currentText(), QStringLiteral("여자"));
        QCOMPARE(w->Cmb평윤달->currentText(), QStringLiteral("평달"));
        QCOMPARE(w->Cmb출생시->currentText(), BirthHourList()[3]);
        QCOMPARE(w->Cmb혈액형->currentText(), QStringLiteral("A 형"));
        // The lists hold the registry's items.
        QCOMPARE(w->Cmb선택년->count(), 121);
        QCOMPARE(w->Cmb선택년->itemText(50), QStringLiteral("1970년"));
        QCOMPARE(w->Cmb선택월->itemText(6), QStringLiteral("07월"));
        QCOMPARE(w->Cmb선택일->itemText(30), QStringLiteral("31일"));
        QCOMPARE(w->Cmb출생시->count(), 14);
        // Selecting another person shows that person.
        w->List1->setCurrentRow(3);
        QCOMPARE(w->txt이름->text(), QStringLiteral("최민수"));
        QCOMPARE(w->Cmb평윤달->currentText(), QStringLiteral("윤달"));
        QCOMPARE(w->CalendarFlag, QStringLiteral("음력"));
        QVERIFY(w->Opt양음력[1]->isChecked());
    }

    void openingWithoutARegisteredPerson_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QStringList>("fileLines");
        QTest::addColumn<bool>("emptyTable");
        QTest::newRow("user file missing, empty table") << false << QStringList{} << true;
        QTest::newRow("user file missing") << false << QStringList{} << false;
        QTest::newRow("user file empty") << true << QStringList{} << false;
        QTest::newRow("user file names nobody listed") << true << QStringList{QStringLiteral("김하늘 ")} << false;
    }
    void openingWithoutARegisteredPerson() {
        QFETCH(bool, fileExists);
        QFETCH(QStringList, fileLines);
        QFETCH(bool, emptyTable);
        if (emptyTable) SetPersons({});
        QFile::remove(UserFilePath());
        if (fileExists) SetUserFile(fileLines);
        auto* w = Open();
        QVERIFY(w);
        if (fileExists) QCOMPARE(seams_->messages.size(), 0);
        else ExpectMessage(QStringLiteral("먼저 사용자 환경설정을 해주세요..."), QStringLiteral("필요정보 메세지"), MsgIcon::None);
        QCOMPARE(Selected(w->List1), QStringLiteral("<none>"));
        // Without a selection the controls show the last row the list loaded, or the defaults.
        const QString name = emptyTable ? QStringLiteral("unknown") : QStringLiteral("정유진");
        QCOMPARE(w->txt이름->text(), name);
        if (emptyTable) {
            QCOMPARE((QStringList{w->Cmb선택년->currentText(), w->Cmb선택월->currentText(), w->Cmb선택일->currentText(),
                                  w->Cmb성별->currentText(), w->Cmb평윤달->currentText(), w->Cmb출생시->currentText(),
                                  w->Cmb혈액형->currentText(), w->CalendarFlag}),
                     (QStringList{"1970년", "07월", "27일", "남자", "평달", BirthHourList()[5], "AB 형", "음력"}));
            QVERIFY(w->Opt양음력[1]->isChecked());
        }
    }

    // A user file that is there but cannot be read (a pipe, a line past its limit) is said as
    // such, at once, and not passed off as a missing one.
    void openingWithAnUnreadableUserFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("a named pipe") << "fifo"
                                      << "일반 파일이 아니어서";
        QTest::newRow("a line past its limit") << "long"
                                               << "한 줄이 너무 깁니다";
    }
    void openingWithAnUnreadableUserFile() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        if (kind == u"fifo") {
            QVERIFY(gaontest::MakeFifo(UserFilePath()));
        } else {
            // Written by another program: the program's own writer writes no such line.
            QFile file(UserFilePath());
            const QByteArray bytes = Encoded({QString(gaon::persons::kMaxUserFileLineBytes + 1, u'김')});
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
        }
        frm_사용자등록C* w = nullptr;
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe as the user file");
            w = Open();
        }
        QVERIFY(w);
        QCOMPARE(seams_->messages.size(), 1);
        QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고] 사용자 파일 에러"));
        QCOMPARE(seams_->messages[0].icon, MsgIcon::Critical);
        QVERIFY2(seams_->messages[0].prompt.contains(says), qPrintable(seams_->messages[0].prompt));
        QCOMPARE(Selected(w->List1), QStringLiteral("<none>"));
    }

    void normalAndEntryStates() {
        auto* w = Open();
        auto mainButtonsShown = [w] {
            for (QPushButton* b : {w->Cmd신규등록, w->Cmd삭제, w->cmd수정, w->Cmd확인, w->Cmd취소})
                if (!b->isVisible()) return false;
            return true;
        };
        auto mainButtonsHidden = [w] {
            for (QPushButton* b : {w->Cmd신규등록, w->Cmd삭제, w->cmd수정, w->Cmd확인, w->Cmd취소})
                if (!b->isHidden()) return false;
            return true;
        };
        QVERIFY(!w->InEntryState());
        QVERIFY(w->Frame1->isHidden());
        QVERIFY(mainButtonsShown());
        QVERIFY(!w->txt이름->isEnabled());

        w->Cmd신규등록->click();
        QVERIFY(w->InEntryState());
        QVERIFY(w->Cmd_Save->isVisible() && w->Cmd_Cancel->isVisible());
        QVERIFY(mainButtonsHidden());
        QVERIFY(w->txt이름->isEnabled());
        QCOMPARE(w->txt이름->text(), QString());
        QVERIFY(!w->EditMode);
        // A name typed at once goes into the name box, not into the list that follows it.
        QCOMPARE(w->focusWidget(), w->txt이름);
        QTest::keyClicks(w->focusWidget(), QStringLiteral("abc"));
        QCOMPARE(w->txt이름->text(), QStringLiteral("abc"));
        QCOMPARE(w->Cmb성별->currentText(), QStringLiteral("여자"));
        // The lists and the person list stay usable while entering.
        QVERIFY(w->List1->isEnabled() && w->Cmb선택년->isEnabled() && w->Opt양음력[0]->isEnabled());

        w->Cmd_Cancel->click();
        QVERIFY(!w->InEntryState());
        QVERIFY(mainButtonsShown());
        QVERIFY(!w->txt이름->isEnabled());
        QCOMPARE(Selected(w->List1), QStringLiteral("정유진"));  // the last item after a change

        w->List1->setCurrentRow(1);
        w->cmd수정->click();
        QVERIFY(w->InEntryState());
        QVERIFY(w->EditMode);
        QVERIFY(w->txt이름->isEnabled());
        QCOMPARE(w->txt이름->text(), QStringLiteral("이준호"));
        QCOMPARE(w->focusWidget(), w->txt이름);
        QCOMPARE(w->txt이름->selectedText(), QStringLiteral("이준호"));  // typing replaces the name
        w->Cmd_Cancel->click();
        QVERIFY(!w->EditMode);
        QVERIFY(!w->InEntryState());
        QCOMPARE(Stored().size(), 5);  // cancel writes nothing
        QCOMPARE(seams_->messages.size(), 0);
    }

    void newPersonIsStoredWithoutBlanks() {
        auto* w = Open();
        w->Cmd신규등록->click();
        w->txt이름->setText(QStringLiteral(" 박 보 검 "));
        w->Cmb선택년->setEditText(QStringLiteral("1995년"));
        w->Cmb선택월->setEditText(QStringLiteral("7"));  // typed: stored with two digits
        w->Cmb선택일->setCurrentIndex(8);
        w->Opt양음력[0]->click();
        w->Cmb혈액형->setCurrentIndex(2);
        w->Cmd_Save->click();
        ExpectMessage(QStringLiteral("데이타가 서버에 신규등록되었습니다 !!"), QStringLiteral("사용자정보 신규등록"), MsgIcon::None);
        const auto rows = Stored();
        QCOMPARE(Names(rows), kSample + QStringList{QStringLiteral("박보검")});
        QCOMPARE(rows.last(), (PersonRecord{QString(), QStringLiteral("박보검"), QStringLiteral("여자"),
                                            QStringLiteral("19950709"), QStringLiteral("양력"), QStringLiteral("평달"),
                                            BirthHourList()[3], QStringLiteral("B 형")}));
        QVERIFY(!w->InEntryState());
        QCOMPARE(Selected(w->List1), QStringLiteral("박보검"));
        QCOMPARE(w->Cmb선택월->currentText(), QStringLiteral("07월"));
    }

    void editAfterCancelThenNewInserts() {
        // 수정, cancel, then 신규 등록: Save inserts and the person chosen before is unchanged.
        auto* w = Open();
        w->List1->setCurrentRow(1);
        w->cmd수정->click();
        w->Cmd_Cancel->click();
        w->Cmd신규등록->click();
        w->txt이름->setText(QStringLiteral("새사람"));
        w->Cmd_Save->click();
        ExpectMessage(QStringLiteral("데이타가 서버에 신규등록되었습니다 !!"), QStringLiteral("사용자정보 신규등록"), MsgIcon::None);
        const auto rows = Stored();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[1].이름, QStringLiteral("이준호"));
        QCOMPARE(rows[1].생년월일, QStringLiteral("19850722"));
    }

    void editRewritesTheSelectedPersonInPlace() {
        auto* w = Open();
        w->List1->setCurrentRow(1);  // 이준호
        w->cmd수정->click();
        w->txt이름->setText(QStringLiteral("이준수"));
        w->Cmb혈액형->setEditText(QStringLiteral(" B 형 "));
        w->Cmd_Save->click();
        ExpectMessage(QStringLiteral("데이타가 수정되었습니다 !!"), QStringLiteral("사용자정보 수정"), MsgIcon::None);
        const auto rows = Stored();
        QCOMPARE(Names(rows), (QStringList{"김하늘", "이준수", "박서연", "최민수", "정유진"}));
        QCOMPARE(rows[1].혈액형, QStringLiteral("B 형"));
        QCOMPARE(rows[1].생년월일, QStringLiteral("19850722"));
        QCOMPARE(rows[0].Id, CurrentUserMark);
        QVERIFY(!w->EditMode);
        QCOMPARE(Selected(w->List1), QStringLiteral("정유진"));
    }

    void duplicateNamesAreRefused_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typed");
        QTest::newRow("new person with a registered name") << false << QStringLiteral("최 민수");
        QTest::newRow("edit to another person's name") << true << QStringLiteral("최민수");
    }
    void duplicateNamesAreRefused() {
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        auto* w = Open();
        w->List1->setCurrentRow(1);
        (edit ? w->cmd수정 : w->Cmd신규등록)->click();
        w->txt이름->setText(typed);
        w->Cmb선택일->setEditText(QStringLiteral("3일"));
        w->Cmd_Save->click();
        ExpectMessage(QStringLiteral("최민수(19850703)은 이미 등록된 정보입니다!"), QStringLiteral("[경고]사용자중복"),
                      MsgIcon::Critical);
        QCOMPARE(Names(Stored()), kSample);
        QCOMPARE(Stored()[1].생년월일, QStringLiteral("19850722"));
        // The entry state stays with what was typed.
        QVERIFY(w->InEntryState());
        QCOMPARE(w->EditMode, edit);
        QCOMPARE(w->txt이름->text(), typed);
        QCOMPARE(w->Cmb선택일->currentText(), QStringLiteral("3일"));
    }

    void editKeepingItsOwnNameIsAccepted() {
        auto* w = Open();
        w->List1->setCurrentRow(2);
        w->cmd수정->click();
        w->Cmb성별->setCurrentIndex(0);
        w->Cmd_Save->click();
        ExpectMessage(QStringLiteral("데이타가 수정되었습니다 !!"), QStringLiteral("사용자정보 수정"), MsgIcon::None);
        QCOMPARE(Stored()[2].성별, QStringLiteral("남자"));
    }

    void saveRefusals_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        const QString value = QStringLiteral("[경고] 입력값 에러");
        QTest::newRow("empty name") << "txt이름" << "   " << "사용자 이름을 등록해주시기 바랍니다!"
                                    << "[경고] 사용자이름 Null 에러";
        QTest::newRow("name outside code page 949")
            << "txt이름" << QStringLiteral("별😀") << "이름에 쓸 수 없는 글자가 들어 있습니다! 한글, 영문, 숫자로 적어주시기 바랍니다."
            << "[경고] 사용자이름 문자 에러";
        QTest::newRow("two-digit year") << "Cmb선택년" << "95년" << "태어난 해를 네 자리 숫자로 선택해주시기 바랍니다!" << value;
        QTest::newRow("month 13") << "Cmb선택월" << "13월" << "태어난 달을 1월에서 12월 사이로 선택해주시기 바랍니다!" << value;
        QTest::newRow("solar date that does not exist") << "Cmb선택일" << "30일" << "양력 1990년 2월 30일은 없는 날짜입니다!"
                                                        << value;
        QTest::newRow("sex outside the list") << "Cmb성별" << "중성" << "성별은 남자 또는 여자로 선택해주시기 바랍니다!" << value;
        QTest::newRow("hour outside the list") << "Cmb출생시" << "새벽" << "출생시는 목록에 있는 시간으로 선택해주시기 바랍니다!"
                                               << value;
        QTest::newRow("blood type outside the list") << "Cmb혈액형" << "C 형" << "혈액형은 목록에서 선택해주시기 바랍니다!"
                                                     << value;
    }
    void saveRefusals() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        auto* w = Open();
        w->Cmd신규등록->click();
        w->txt이름->setText(QStringLiteral("새사람"));
        w->Cmb선택월->setEditText(QStringLiteral("02월"));  // 김하늘's 1990, solar
        if (auto* edit = w->findChild<QLineEdit*>(control)) edit->setText(text);
        else w->findChild<QComboBox*>(control)->setEditText(text);
        w->Cmd_Save->click();
        ExpectMessage(prompt, title, MsgIcon::Critical);
        QCOMPARE(Names(Stored()), kSample);
        QVERIFY(w->InEntryState());
    }

    void editWithoutASelectedPersonIsRefused() {
        SetUserFile({QStringLiteral("아무도")});
        auto* w = Open();
        QCOMPARE(Selected(w->List1), QStringLiteral("<none>"));
        w->cmd수정->click();
        w->txt이름->setText(QStringLiteral("바뀐이름"));
        w->Cmd_Save->click();
        ExpectMessage(QStringLiteral("수정할 사용자를 등록자 리스트에서 먼저 선택해주시기 바랍니다!"),
                      QStringLiteral("[경고] 사용자 선택 에러"), MsgIcon::Critical);
        QCOMPARE(Names(Stored()), kSample);
        QVERIFY(w->InEntryState());
    }

    void deleteRemovesTheShownPersonOnly() {
        const QByteArray userFile = UserFileBytes();
        auto* w = Open();
        w->List1->setCurrentRow(2);  // 박서연
        w->Cmd삭제->click();
        ExpectMessage(QStringLiteral("데이타가 삭제 되었습니다 !!"), QStringLiteral("사용자정보 삭제"), MsgIcon::None);
        QCOMPARE(Names(Stored()), (QStringList{"김하늘", "이준호", "최민수", "정유진"}));
        QCOMPARE(ListItems(w->List1), Names(Stored()));
        QCOMPARE(Selected(w->List1), QStringLiteral("정유진"));
        QCOMPARE(UserFileBytes(), userFile);
    }

    void deleteRefusals() {
        auto* w = Open();
        w->List1->setCurrentRow(0);  // 김하늘, the current person
        w->Cmd삭제->click();
        ExpectMessage(QStringLiteral("먼저 신규 사용자등록을 하신 후에 삭제하시기 바랍니다!"), QStringLiteral("[경고] MDB 삭제 에러"),
                      MsgIcon::Critical);
        QCOMPARE(Stored().size(), 5);
        gaon::Forms::ResetForTests();

        SetPersons({});
        w = Open();
        seams_->clear();
        w->Cmd삭제->click();
        ExpectMessage(QStringLiteral("삭제할 데이타가 없습니다!!!"), QStringLiteral("[경고] NO Data..."), MsgIcon::Critical);
    }

    void confirmMovesTheMarkAndWritesTheUserFile() {
        auto* w = Open();
        w->List1->setCurrentRow(1);  // 이준호
        w->Cmb출생시->setCurrentIndex(0);  // changed without saving: the file has it, the row not
        w->Cmd확인->click();
        QCOMPARE(seams_->messages.size(), 0);
        QVERIFY(!IsOpen());
        const auto rows = Stored();
        QCOMPARE(rows[0].Id, QString());
        QCOMPARE(rows[1].Id, CurrentUserMark);
        QCOMPARE(rows[1].출생시, BirthHourList()[5]);
        QCOMPARE(UserFileBytes(), Encoded({"이준호", "1985", "07", "22", BirthHourList()[0], "남자", "음력", "평달",
                                           "2024", "3", "5"}));
    }

    void confirmOfTheCurrentPersonOnlyRewritesTheFile() {
        QFile::remove(UserFilePath());
        SetUserFile({QStringLiteral("김하늘")});
        auto* w = Open();
        w->Cmb선택월->setEditText(QStringLiteral("3"));  // typed: written with two digits
        w->Cmd확인->click();
        QVERIFY(!IsOpen());
        QCOMPARE(Stored()[0].Id, CurrentUserMark);
        QCOMPARE(UserFileBytes(), Encoded({"김하늘", "1990", "03", "15", BirthHourList()[3], "여자", "양력", "평달",
                                           "2024", "3", "5"}));
    }

    // 확인 with a user file that cannot be written: the message names the file, and the mark
    // stays where it was, so the table and the file still name the same person. A link in the
    // file's place is not written through: the file it points to stays as it was.
    void confirmWithAnUnwritableUserFileMovesNoMark_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder where the file should be") << "folder";
        QTest::newRow("link to a file outside") << "link";
    }
    void confirmWithAnUnwritableUserFileMovesNoMark() {
        QFETCH(QString, fault);
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("elsewhere.txt"));
        const QByteArray kept = "a file outside the program folder";
        auto* w = Open();
        QVERIFY(QFile::remove(UserFilePath()));
        if (fault == u"folder") QVERIFY(QDir().mkpath(UserFilePath()));
        if (fault == u"link") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
            file.close();
            QVERIFY(QFile::link(target, UserFilePath()));
        }
        w->List1->setCurrentRow(1);  // 이준호
        w->Cmd확인->click();
        QCOMPARE(seams_->messages.size(), 1);
        QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고] 사용자 파일 에러"));
        QCOMPARE(seams_->messages[0].icon, MsgIcon::Critical);
        QVERIFY(seams_->messages[0].prompt.startsWith(QStringLiteral("사용자 파일(user.txt)을 저장하지 못했습니다!")));
        QVERIFY(IsOpen());
        const auto rows = Stored();
        QCOMPARE(rows[0].Id, CurrentUserMark);  // 김하늘 keeps the mark
        QCOMPARE(rows[1].Id, QString());
        if (fault == u"link") {
            QCOMPARE(gaontest::ReadBytes(target), kept);
            QVERIFY(QFileInfo(UserFilePath()).isSymLink());
        }
        QVERIFY(QFile::remove(UserFilePath()) || QDir(UserFilePath()).removeRecursively());
    }

    // 취소 on a full disk: the old user file stays whole and the window says so. A small tmpfs
    // where the machine allows mounting one; the write seam everywhere.
    void cancelOnAFullDiskKeepsTheOldUserFile_data() {
        QTest::addColumn<qint64>("room");  // -1: a filled tmpfs
        QTest::newRow("filled tmpfs") << qint64(-1);
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for part of the file") << qint64(10);
    }
    void cancelOnAFullDiskKeepsTheOldUserFile() {
        QFETCH(qint64, room);
        SetPersons({Person(QStringLiteral("갑"))});
        SetUserFile({QStringLiteral("old")});
        std::optional<gaontest::SmallDisk> disk;
        if (room < 0) {
            disk.emplace(QFileInfo(UserFilePath()).path());
            if (!disk->ok()) QSKIP("this machine does not allow mounting a small tmpfs");
        }
        auto* w = Open();
        std::optional<gaontest::DiskRoom> seam;
        if (disk)
            disk->Fill();
        else
            seam.emplace(room, QFileInfo(UserFilePath()).path());
        w->Cmd취소->click();
        QCOMPARE(seams_->messages.size(), 1);
        QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고] 사용자 파일 에러"));
        QCOMPARE(UserFileBytes(), QByteArray("old\r\n"));
    }

    void confirmRefusals_data() {
        QTest::addColumn<QList<PersonRecord>>("rows");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        const QString notListed = QStringLiteral("등록자 리스트에 없는 이름입니다! 등록자 리스트에서 사용자를 선택해주시기 바랍니다.");
        QTest::newRow("empty table shows unknown") << QList<PersonRecord>{} << QString() << notListed
                                                   << QStringLiteral("[경고] 사용자 없음");
        QTest::newRow("stored name with a blank")
            << QList<PersonRecord>{Person(QStringLiteral("홍 길동"))} << QString() << notListed
            << QStringLiteral("[경고] 사용자 없음");
        QTest::newRow("empty name") << QList<PersonRecord>{Person(QStringLiteral("갑"))} << QStringLiteral(" ")
                                    << QStringLiteral("사용자 이름을 등록해주시기 바랍니다!")
                                    << QStringLiteral("[경고] 사용자이름 Null 에러");
    }
    void confirmRefusals() {
        QFETCH(QList<PersonRecord>, rows);
        QFETCH(QString, nameBox);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        SetPersons(rows);
        SetUserFile({QStringLiteral("old")});
        auto* w = Open();
        if (!nameBox.isNull()) w->txt이름->setText(nameBox);
        w->Cmd확인->click();
        ExpectMessage(prompt, title, MsgIcon::Critical);
        QVERIFY(IsOpen());
        QCOMPARE(UserFileBytes(), QByteArray("old\r\n"));
        for (const PersonRecord& r : Stored()) QVERIFY(!r.IsCurrent());
    }

    // 취소 writes what 확인 would: typed texts checked and stored as 확인 stores them, or,
    // refused, nothing at all and the reason; the window closes either way.
    void cancelWritesTheShownPersonOnlyWithAtMostOne_data() {
        QTest::addColumn<QList<PersonRecord>>("rows");
        QTest::addColumn<QString>("control");  // a list given typed text, or none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("refusal");  // title of the message, empty: none
        const QList<PersonRecord> one{Person(QStringLiteral("갑"), QStringLiteral("20010203"), QStringLiteral("음력"))};
        QTest::newRow("no person: unknown and the defaults")
            << QList<PersonRecord>{} << QString() << QString()
            << Encoded({"unknown", "1970", "07", "27", BirthHourList()[5], "남자", "음력", "평달", "2024", "3", "5"})
            << QString();
        QTest::newRow("one person: as shown, not marked")
            << one << QString() << QString()
            << Encoded({"갑", "2001", "02", "03", BirthHourList()[3], "남자", "음력", "평달", "2024", "3", "5"})
            << QString();
        QTest::newRow("typed day 5 is written as 05")
            << one << "Cmb선택일" << "5"
            << Encoded({"갑", "2001", "02", "05", BirthHourList()[3], "남자", "음력", "평달", "2024", "3", "5"})
            << QString();
        QTest::newRow("typed month 13: nothing written")
            << one << "Cmb선택월" << "13월" << QByteArray("old\r\n") << "[경고] 입력값 에러";
        QTest::newRow("typed blood type: nothing written")
            << QList<PersonRecord>{} << "Cmb혈액형" << "C 형" << QByteArray("old\r\n") << "[경고] 입력값 에러";
        QTest::newRow("two persons: nothing written")
            << QList<PersonRecord>{Person(QStringLiteral("갑")), Person(QStringLiteral("을"))} << QString() << QString()
            << QByteArray("old\r\n") << QString();
    }
    void cancelWritesTheShownPersonOnlyWithAtMostOne() {
        QFETCH(QList<PersonRecord>, rows);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QByteArray, file);
        QFETCH(QString, refusal);
        SetPersons(rows);
        SetUserFile({QStringLiteral("old")});
        auto* w = Open();
        if (!control.isEmpty()) w->findChild<QComboBox*>(control)->setEditText(typed);
        w->Cmd취소->click();
        QVERIFY(!IsOpen());
        QCOMPARE(UserFileBytes(), file);
        for (const PersonRecord& r : Stored()) QVERIFY(!r.IsCurrent());
        if (refusal.isEmpty()) {
            QCOMPARE(seams_->messages.size(), 0);
        } else {
            QCOMPARE(seams_->messages.size(), 1);
            QCOMPARE(seams_->messages[0].title, refusal);
            QCOMPARE(seams_->messages[0].icon, MsgIcon::Critical);
        }
    }

    // The buttons stand clear of the window's edges and of the list's panel, in both states,
    // as in every other window.
    void buttonsKeepClearOfTheEdgesAndTheList() {
        constexpr int kRoom = 8;
        auto* w = Open();
        const QRect list = gaon::TwRect(kListPanelTw.x(), kListPanelTw.y(), kListPanelTw.width(), kListPanelTw.height());
        for (bool entry : {false, true}) {
            if (entry) w->Cmd신규등록->click();
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                if (!b->isVisible()) continue;
                const QRect face(b->mapTo(w, QPoint(0, 0)), b->size());
                QVERIFY2(face.left() >= kRoom && face.top() >= kRoom && face.right() < w->width() - kRoom &&
                             face.bottom() < w->height() - kRoom,
                         qPrintable(b->objectName()));
                QVERIFY2(!face.adjusted(-kRoom, -kRoom, kRoom, kRoom).intersects(list), qPrintable(b->objectName()));
            }
        }
    }

    // Every control that takes the focus shows it plainly, the chips of the calendar and the
    // list as much as the entry lists and the buttons: a mark at least one side of the
    // control long, standing out at 3:1 from what it covers.
    void theFocusShowsOnEveryControl() {
        auto* w = Open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);  // the keyboard is in use
        QList<QWidget*> controls;
        for (QWidget* c : w->findChildren<QWidget*>())
            if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled() && !c->focusProxy() &&
                !qobject_cast<QComboBox*>(c->parentWidget()))
                controls << c;
        QVERIFY(controls.contains(w->Opt양음력[0]) && controls.contains(w->Opt양음력[1]));
        QVERIFY(controls.contains(w->List1) && controls.contains(w->Cmd확인));
        QStringList unmarked;
        for (QWidget* c : controls) {
            QWidget* other = c == w->Cmd취소 ? w->Cmd확인 : w->Cmd취소;
            c->setFocus(Qt::TabFocusReason);
            const QImage focused = c->grab().toImage();
            other->setFocus(Qt::TabFocusReason);
            const QImage unfocused = c->grab().toImage();
            int marked = 0;
            for (int y = 0; y < focused.height(); ++y)
                for (int x = 0; x < focused.width(); ++x)
                    if (gaon::Art::Contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3) ++marked;
            if (marked < qMin(c->width(), c->height())) unmarked << c->objectName();
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u' ')));
    }

    // Escape is the cancel button in sight, wherever the focus is: while entering it leaves
    // the entry as cancel does; otherwise it is 취소, which with one person writes that person
    // and closes.
    void escapeIsTheCancelInSight() {
        SetPersons({Person(QStringLiteral("갑"), QStringLiteral("20010203"), QStringLiteral("음력"))});
        SetUserFile({QStringLiteral("old")});
        auto* w = Open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Cmd신규등록->click();
        QTest::keyClicks(w->txt이름, QStringLiteral("abc"));
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QVERIFY(IsOpen());
        QVERIFY(!w->InEntryState() && !w->EditMode);
        QCOMPARE(w->txt이름->text(), QStringLiteral("갑"));
        QCOMPARE(Stored().size(), 1);
        QCOMPARE(UserFileBytes(), QByteArray("old\r\n"));

        w->Cmb혈액형->setFocus();
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QVERIFY(!IsOpen());
        QCOMPARE(UserFileBytes(),
                 Encoded({"갑", "2001", "02", "03", BirthHourList()[3], "남자", "음력", "평달", "2024", "3", "5"}));
        QCOMPARE(seams_->messages.size(), 0);
    }

    void refusedWritesShowTheDatabaseError() {
        auto* w = Open();
        RefuseWrites();
        const QByteArray userFile = UserFileBytes();
        auto expectFailure = [this] {
            QCOMPARE(seams_->messages.size(), 1);
            QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고] MDB 에러"));
            QCOMPARE(seams_->messages[0].icon, MsgIcon::Critical);
            QVERIFY(seams_->messages[0].prompt.contains(QStringLiteral("readonly database")));
            seams_->clear();
        };
        w->Cmd신규등록->click();
        w->txt이름->setText(QStringLiteral("새사람"));
        w->Cmd_Save->click();
        expectFailure();
        QVERIFY(w->InEntryState());
        w->Cmd_Cancel->click();

        w->List1->setCurrentRow(1);
        w->cmd수정->click();
        w->Cmd_Save->click();
        expectFailure();
        w->Cmd_Cancel->click();

        w->List1->setCurrentRow(1);
        w->Cmd삭제->click();
        expectFailure();

        w->List1->setCurrentRow(1);
        w->Cmd확인->click();
        expectFailure();
        QVERIFY(IsOpen());
        QCOMPARE(UserFileBytes(), userFile);
        QCOMPARE(Names(Stored()), kSample);
        QCOMPARE(Stored()[0].Id, CurrentUserMark);
    }

    // A person database with a trigger that would run for ever on the program's own write: the
    // trigger never runs, and 신규 등록, 확인 and 삭제 each do their own work and no more.
    void aTriggerOfTheDatabaseNeverRuns_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("button");
        QTest::newRow("신규 등록") << "INSERT" << "Cmd_Save";
        QTest::newRow("확인") << "UPDATE" << "Cmd확인";
        QTest::newRow("삭제") << "DELETE" << "Cmd삭제";
    }
    void aTriggerOfTheDatabaseNeverRuns() {
        QFETCH(QString, event);
        QFETCH(QString, button);
        SqlOfAnotherProgram(PersonDatabasePath(), hostile::EndlessTrigger(event));
        auto* w = Open();
        if (button == u"Cmd_Save") {
            w->Cmd신규등록->click();
            w->txt이름->setText(QStringLiteral("새사람"));
        } else {
            w->List1->setCurrentRow(1);  // 이준호, not the current person
        }
        seams_->clear();
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "a write the person database's trigger never ends");
            w->findChild<QPushButton*>(button)->click();
        }
        if (button == u"Cmd_Save") {
            ExpectMessage(QStringLiteral("데이타가 서버에 신규등록되었습니다 !!"), QStringLiteral("사용자정보 신규등록"),
                          MsgIcon::None);
            QCOMPARE(Names(Stored()), kSample + QStringList{QStringLiteral("새사람")});
        } else if (button == u"Cmd확인") {
            QCOMPARE(seams_->messages.size(), 0);
            QCOMPARE(Stored()[1].Id, CurrentUserMark);
            QVERIFY(UserFileBytes().startsWith(*gaon::Cp949::Encode(QStringLiteral("이준호\r\n"))));
        } else {
            ExpectMessage(QStringLiteral("데이타가 삭제 되었습니다 !!"), QStringLiteral("사용자정보 삭제"), MsgIcon::None);
            QCOMPARE(Names(Stored()), (QStringList{"김하늘", "박서연", "최민수", "정유진"}));
        }
    }

    // A database that cannot be opened, or that may not be read (a pipe at its journal, a
    // person table that is an endless view): said at once, and the window closes.
    void aDatabaseThatCannotBeOpenedClosesTheWindow_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("folder") << "folder" << "";
        QTest::newRow("pipe at the journal") << "journal" << "운세사용자.mdb-journal";
        QTest::newRow("endless view as the person table") << "view" << "표가 아니어서";
        QTest::newRow("a person table whose CHECK calls for seconds") << "computing" << "계산하는 부분이 있어서";
        QTest::newRow("a file past the size limit") << "large" << "파일이 너무 큽니다.";
    }
    void aDatabaseThatCannotBeOpenedClosesTheWindow() {
        QFETCH(QString, fault);
        QFETCH(QString, says);
        QFile::remove(PersonDatabasePath());
        if (fault == u"folder") QVERIFY(QDir().mkpath(PersonDatabasePath()));
        if (fault == u"journal") {
            QVERIFY(QFile::copy(QStringLiteral(GAON_SAMPLE_DATA_DIR "/데이타/운세화일/운세사용자.mdb"), PersonDatabasePath()));
            QVERIFY(gaontest::MakeFifo(PersonDatabasePath() + QStringLiteral("-journal")));
        }
        if (fault == u"view") {
            auto raw = gaon::SqliteDb::Open(PersonDatabasePath(), gaon::SqliteDb::OpenMode::ReadWriteCreate);
            QVERIFY(raw.value()
                        .Exec(QStringLiteral("CREATE VIEW table_사용자정보 AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                             "SELECT i + 1 FROM n) SELECT '' AS Id, i AS 이름, '' AS 성별, '' AS 생년월일, "
                                             "'' AS 양음력, '' AS 평윤달, '' AS 출생시, '' AS 혈액형 FROM n"))
                        .ok());
        }
        if (fault == u"computing")
            for (const QString& statement :
                 hostile::PersonTableWith(QStringLiteral("이름"),
                                          QStringLiteral("이름 TEXT CHECK (%1 > 0)").arg(hostile::kLongCall)))
                SqlOfAnotherProgram(PersonDatabasePath(), statement);
        if (fault == u"large") {
            QVERIFY(QFile::copy(QStringLiteral(GAON_SAMPLE_DATA_DIR "/데이타/운세화일/운세사용자.mdb"), PersonDatabasePath()));
            QFile file(PersonDatabasePath());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(kMaxPersonDatabaseBytes + 1));
        }
        seams_->clear();
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "opening the registry on a database that may not be read");
            QVERIFY(!gaon::Forms::Show<frm_사용자등록C>());
        }
        QCOMPARE(seams_->messages.size(), 1);
        QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고] MDB 연결 에러"));
        QCOMPARE(seams_->messages[0].icon, MsgIcon::Critical);
        QVERIFY(seams_->messages[0].prompt.startsWith(QStringLiteral("사용자 데이타베이스를 열 수 없습니다!")));
        QVERIFY2(seams_->messages[0].prompt.contains(says), qPrintable(seams_->messages[0].prompt));
        QVERIFY(!IsOpen());
        QFile::remove(PersonDatabasePath() + QStringLiteral("-journal"));
    }

    // A registry at its limit, of persons or of bytes, takes no new person: 신규 등록 says why
    // in the database's message and stays in its entries, the table and the file, within its
    // limit, keep every person, and the registry opens again with all of them.
    void aFullRegistryTakesNoMore_data() {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("says");
        QTest::newRow("of persons") << "persons"
                                    << "등록자 리스트가 가득 찼습니다. (100,000명까지 등록합니다)";
        QTest::newRow("of bytes") << "bytes"
                                  << QString::fromUtf8(gaon::kDatabaseFullText);
    }
    void aFullRegistryTakesNoMore() {
        QFETCH(QString, limit);
        QFETCH(QString, says);
        if (limit == u"persons")
            SqlOfAnotherProgram(
                PersonDatabasePath(),
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT %1) "
                               "INSERT INTO table_사용자정보 (이름) SELECT '사람' || i FROM n")
                    .arg(kMaxPersonRows - kSample.size()));
        else
            gaontest::FillAsAnotherProgram(PersonDatabasePath(), kMaxPersonDatabaseBytes);
        auto* w = Open();
        QVERIFY(w);
        QStringList listed = ListItems(w->List1);
        // Persons are added as long as there is room for them.
        for (int i = 0; i < 200; ++i) {
            seams_->clear();
            w->Cmd신규등록->click();
            w->txt이름->setText(QStringLiteral("새사람%1").arg(i));
            w->Cmd_Save->click();
            QCOMPARE(seams_->messages.size(), 1);
            if (seams_->messages[0].icon == MsgIcon::Critical) break;
            QCOMPARE(seams_->messages[0].prompt, QStringLiteral("데이타가 서버에 신규등록되었습니다 !!"));
            listed << QStringLiteral("새사람%1").arg(i);
        }
        QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고] MDB 에러"));
        QVERIFY2(seams_->messages[0].prompt.startsWith(QStringLiteral("사용자 데이타베이스 작업에 실패했습니다!")),
                 qPrintable(seams_->messages[0].prompt));
        QVERIFY2(seams_->messages[0].prompt.contains(says), qPrintable(seams_->messages[0].prompt));
        QVERIFY(w->InEntryState());
        QCOMPARE(ListItems(w->List1), listed);
        QCOMPARE(Names(Stored()), listed);
        QVERIFY(QFileInfo(PersonDatabasePath()).size() <= kMaxPersonDatabaseBytes);
        w->Cmd_Cancel->click();
        w->Cmd취소->click();
        QVERIFY(!IsOpen());
        auto* again = Open();
        QVERIFY(again);
        QCOMPARE(seams_->messages.size(), 0);
        QCOMPARE(ListItems(again->List1), listed);
    }

    // A name another program registered after this window read its list is refused as any
    // taken name, and the table keeps one row of it.
    void aNameAnotherProgramAddedMeanwhileIsRefused() {
        auto* w = Open();
        w->Cmd신규등록->click();
        w->txt이름->setText(QStringLiteral("새사람"));
        {
            auto other = PersonDatabase::Open();
            QVERIFY(other.ok() && other.value().Insert(Person(QStringLiteral("새사람"))).ok());
        }
        w->Cmd_Save->click();
        QCOMPARE(seams_->messages.size(), 1);
        QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고]사용자중복"));
        QVERIFY(seams_->messages[0].prompt.startsWith(QStringLiteral("새사람(")));
        QVERIFY(seams_->messages[0].prompt.endsWith(QStringLiteral(")은 이미 등록된 정보입니다!")));
        QCOMPARE(Names(Stored()), kSample + QStringList{QStringLiteral("새사람")});
        QVERIFY(w->InEntryState());
    }
};

QTEST_MAIN(TestRegistryWindow)
#include "tst_registry_window.moc"
