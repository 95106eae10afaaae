/*
 * Turns a person into the eleven lines of the user file, and writes and reads that file. There are
 * two ways in: SaveUserFile takes what the registry shows, while ExportCurrentUser takes the
 * marked rows of the database. Both build their lines with UserFileLines, refuse text that code
 * page 949 cannot hold, and end in WriteReadableLines. ExportMessages then turns the outcome of an
 * export into what the user is told.
 */
#include "user_file.h"

#include "person_database.h"

#include "platform/clock.h"
#include "platform/cp949.h"
#include "platform/text_file.h"

namespace gaon::persons {
namespace {

// Adds the last three lines to the eight of a person, which makes the eleven of
// kUserFileLinesPerPerson.
QStringList WithDate(QStringList lines, const QDate& writtenOn) {
    lines << QString::number(writtenOn.year()) << QString::number(writtenOn.month()) << QString::number(writtenOn.day());
    return lines;
}

QString NotEncodable(const QString& line) {
    return QStringLiteral("\"%1\"에는 사용자 파일에 쓸 수 없는 글자가 들어 있습니다.").arg(line);
}

std::optional<QString> FirstNotEncodable(const QStringList& lines) {
    for (const QString& line : lines)
        if (!gaon::Cp949::CanEncode(line)) return line;
    return std::nullopt;
}

// Replaces the file with lines code page 949 holds. A line longer than the file's own reader
// takes is refused: written, it would make the whole file unreadable.
gaon::Status WriteReadableLines(const QStringList& lines) {
    // The limit counts encoded bytes, not characters: a Hangul syllable takes two bytes, so 512 of
    // them fill 1024 and still pass. A line that cannot be encoded slips through this test, so
    // callers run FirstNotEncodable first.
    for (const QString& line : lines)
        if (const std::optional<QByteArray> encoded = gaon::Cp949::Encode(line);
            encoded && encoded->size() > kMaxUserFileLineBytes)
            return gaon::Fail(QStringLiteral("%1: 한 줄이 너무 깁니다. (한 줄에 %2 바이트까지 씁니다)")
                                  .arg(UserFilePath())
                                  .arg(kMaxUserFileLineBytes));
    return gaon::TextFile::WriteLines(UserFilePath(), lines);
}

}  // namespace

// The cuts follow YYYYMMDD: "19700727" gives "1970", "07" and "27". An empty date gives three
// empty lines, so the later lines keep their places.
QStringList UserFileLines(const PersonRecord& row, const QDate& writtenOn) {
    return WithDate({row.이름, row.생년월일.mid(0, 4), row.생년월일.mid(4, 2), row.생년월일.mid(6, 2), row.출생시,
                     row.성별, row.양음력, row.평윤달},
                    writtenOn);
}

// The cuts go by position: "1970년" gives "1970" and "07월" gives "07". They count on months and
// days of two digits.
QStringList UserFileLines(const PersonEntry& shown, const QDate& writtenOn) {
    return WithDate({shown.name, shown.year.trimmed().left(4), shown.month.trimmed().left(2),
                     shown.day.trimmed().left(2), shown.hour.trimmed(), shown.sex.trimmed(), shown.calendar,
                     shown.monthKind.trimmed()},
                    writtenOn);
}

QStringList ExportLines(const QList<PersonRecord>& rows, const QDate& writtenOn) {
    QStringList lines;
    for (const PersonRecord& row : rows)
        if (row.IsCurrent()) lines += UserFileLines(row, writtenOn);
    return lines;
}

gaon::ReadResult<QStringList> ReadUserFileLines(const QString& path, int count) {
    // Eleven lines of 1024 bytes with their line ends come to 11286 bytes, well within this total.
    constexpr qint64 kMaxBytesRead = 64 * 1024;
    return gaon::TextFile::ReadLines(
        path, gaon::TextFile::LineLimits::FirstLines(count, kMaxUserFileLineBytes, kMaxBytesRead));
}

gaon::Message UnreadableUserFileWarning(const gaon::ReadError& error) {
    return {QStringLiteral("사용자 파일(user.txt)을 읽을 수 없습니다.\n") + error.Describe(),
            QStringLiteral("[경고] 사용자 파일 에러")};
}

gaon::Status WriteUserFile(const QStringList& lines) {
    if (const auto bad = FirstNotEncodable(lines)) return gaon::Fail(NotEncodable(*bad));
    return WriteReadableLines(lines);
}

gaon::Status SaveUserFile(const PersonEntry& shown) { return WriteUserFile(UserFileLines(shown, gaon::Today())); }

ExportOutcome ExportCurrentUser() {
    using F = ExportOutcome::Failure;
    ExportOutcome outcome;
    auto db = PersonDatabase::Open();
    if (!db) return {F::DatabaseUnreadable, db.error()};
    // Noted before the rows are read, so that a failed read still reports the new database.
    outcome.newDatabase = db.value().madeNew();
    auto rows = db.value().AllPersons();
    if (!rows) return {F::DatabaseUnreadable, rows.error(), outcome.newDatabase};
    // With no marked row the list is empty and the file is written empty, so an earlier person
    // does not linger in it.
    const QStringList lines = ExportLines(rows.value(), gaon::Today());
    if (const auto bad = FirstNotEncodable(lines)) {
        outcome.failure = F::TextNotEncodable;
        outcome.detail = NotEncodable(*bad);
    } else if (const gaon::Status written = WriteReadableLines(lines); !written) {
        outcome.failure = F::FileNotWritten;
        outcome.detail = written.error();
    }
    return outcome;
}


QList<gaon::Message> ExportMessages(const ExportOutcome& outcome) {
    using F = ExportOutcome::Failure;
    QList<gaon::Message> messages;
    // The user file is emptied with the new database, so the last copy of the current person
    // is gone: the user has to know to register again.
    if (outcome.newDatabase)
        messages.append({QStringLiteral("사용자 데이타베이스가 없거나 비어 있어 새로 만들었습니다.\n"
                                        "이용자 등록에서 현재 사용자를 다시 등록해 주세요."),
                         QStringLiteral("사용자정보 안내"), gaon::MsgIcon::None});
    // A failure is added after the notice of a new database, so one export can yield two messages.
    switch (outcome.failure) {
    case F::None: break;
    case F::DatabaseUnreadable:
        messages.append({QStringLiteral("등록된 사용자 정보를 읽을 수 없어 현재 사용자 파일을 고치지 못했습니다.\n%1")
                             .arg(outcome.detail),
                         QStringLiteral("[경고] 사용자정보 에러")});
        break;
    case F::TextNotEncodable:
        messages.append({QStringLiteral("현재 사용자의 정보에 사용자 파일(user.txt)에 쓸 수 없는 글자가 있어 "
                                        "사용자 파일을 고치지 못했습니다.\n%1")
                             .arg(outcome.detail),
                         QStringLiteral("[경고] 사용자 파일 에러")});
        break;
    case F::FileNotWritten:
        messages.append({QStringLiteral("사용자 파일(user.txt)을 저장하지 못해 이전 파일을 그대로 두었습니다.\n%1")
                             .arg(outcome.detail),
                         QStringLiteral("[경고] 사용자 파일 에러")});
        break;
    }
    return messages;
}

QList<gaon::Message> ExportCurrentUserWithMessages() { return ExportMessages(ExportCurrentUser()); }

}  // namespace gaon::persons
