#pragma once
// The two name tables of the data folder and their loaders, shared by name analysis and
// name making:
//   성씨.txt          "김 金 8 1" / "남궁 南宮 19 95": surname, blank, Hanja, blank, stroke
//                     count, a second number; one line per Hanja form, in the order offered.
//   이름한문획수.txt  "하 河(물 하) 9 8": syllable, blank, Hanja, "(", meaning, ")", blank,
//                     stroke count, a second number, optional further items and an optional
//                     avoid code as the very last character.
// Both are code page 949 with one record per line; positions count decoded characters.
// A line that ends before its stroke count, or whose stroke count is not a whole number from
// 0 to 999, is skipped as if it were not there.
#include "name_message.h"

#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace gaon::names {

inline constexpr int kSurnameSlots = 8;
inline constexpr int kGivenNameSlots = 48;
inline constexpr int kSlotsPerFrame = 16;

QString SurnameTablePath();    // program folder + "\데이타\운세화일\성씨.txt"
QString NameHanjaTablePath();  // program folder + "\데이타\운세화일\이름한문획수.txt"

// "File Not Found" / "Err~~~~", no icon: every reader of either table reports a missing file so.
Message FileNotFoundMessage();

// ---- reading a table ----------------------------------------------------------------------

// The generated tables are about a hundred kilobytes; a file past this is no name table.
inline constexpr qint64 kMaxNameTableBytes = 4 * 1024 * 1024;

// The one read of a name table file: its whole bytes, or the reason it was not read (not a
// regular file, larger than kMaxNameTableBytes, a failed read).
Result<QByteArray> ReadNameTable(const QString& path);

// A table that could not be read, told with its reason under the missing file's title.
Message NameTableErrorMessage(const QString& reason);

// A name table as a reader holds it: read once, and again only when the path or the file's
// size or modification time has changed, so a window reads it once while it is open.
class NameTableFile {
public:
    // Brings the table up to date with the file at `path` and returns it.
    const NameTableFile& Update(const QString& path);

    bool missing() const { return missing_; }        // no file at the path
    const QString& error() const { return error_; }  // any other failure, with its reason
    bool ok() const { return !missing_ && error_.isEmpty(); }
    const QByteArray& bytes() const { return bytes_; }
    // The failure told as the windows tell it, or nothing when the table was read.
    std::optional<Message> failure() const;

private:
    QString path_;
    qint64 size_ = -1;
    QDateTime modified_;
    bool missing_ = false;
    QString error_;
    QByteArray bytes_;
};

// Calls visit(line) for every line of a table's bytes, without its line end (CR LF, CR or LF;
// a last line without one counts), until visit returns false. The lines are views into the
// bytes, so a table of many short lines costs no copy.
template <class Visit>
void ForEachTableLine(QByteArrayView bytes, Visit visit) {
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n;) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        if (!visit(bytes.sliced(start, i - start))) return;
        i += c == '\r' && i + 1 < n && bytes[i + 1] == '\n' ? 2 : 1;
        start = i;
    }
    if (start < n) visit(bytes.sliced(start));
}

// The stroke count of a table line: a whole number from 0 to 999 (digits only), or nothing.
std::optional<qint16> StrokeCountOf(QStringView text);

// ---- 성씨.txt -------------------------------------------------------------------------

struct SurnameCandidate {
    QString hanja;        // one character, two for a two-syllable surname
    QString strokesText;  // as the line writes it
    qint16 strokes = 0;
    bool operator==(const SurnameCandidate&) const = default;
};

// The line as a record of the surname (one or two syllables): its first characters equal the
// surname and a blank follows, so a one-syllable search never takes "남궁 ..." for "남".
std::optional<SurnameCandidate> ParseSurnameLine(QStringView line, QStringView surname);

// The first `cap` well-formed lines of the surname, in file order.
QList<SurnameCandidate> MatchSurnameLines(const QStringList& lines, QStringView surname, int cap = kSurnameSlots);

struct SurnameLookup {
    bool fileMissing = false;
    QString readError;                   // the file is there but could not be read
    QList<SurnameCandidate> candidates;  // at most kSurnameSlots
    // The loaders' NoSurnameMatch: the file was read and no line matched.
    bool noMatch() const { return !fileMissing && readError.isEmpty() && candidates.isEmpty(); }
    // "File Not Found" or the read error, or nothing when the file was read.
    std::optional<Message> failure() const;
};

// LoadOneSyllableSurnames / LoadTwoSyllableSurnames: the candidates of the surname from
// 성씨.txt. They differ only in the line shape they match and in their no-match title.
SurnameLookup LoadOneSyllableSurnames(const QString& surname);
SurnameLookup LoadTwoSyllableSurnames(const QString& surname);

// The loader of the surname's length; nothing for any other length.
std::optional<SurnameLookup> LoadSurnameCandidates(const QString& surname);

// "입력사항을 체크해 주세요!!!" under the one- or two-syllable title, no icon.
Message NoSurnameMatchMessage(bool twoSyllableSurname);

// ---- 이름한문획수.txt -------------------------------------------------------------------

struct NameHanjaLine {
    QString syllable;     // character 1
    QString hanja;        // after the syllable up to "(" (or the syllable again), trimmed
    QString meaning;      // after "(" up to ")" (or a second "("), trimmed
    QString numbers;      // after ")" up to a second ")" or the end, trimmed
    QString strokesText;  // first item of the numbers
    qint16 strokes = 0;
    QString secondNumber;  // second item of the numbers; not used
    QString avoidCode;     // "1" to "4" or empty; not used by name analysis
    bool operator==(const NameHanjaLine&) const = default;
};

// The fields of one line, or nothing when it is malformed (no "(" before a ")", no Hanja,
// no stroke count).
std::optional<NameHanjaLine> ParseNameHanjaLine(QStringView line);

// The first `cap` well-formed lines whose first character is the syllable, in file order.
QList<NameHanjaLine> MatchNameHanjaLines(const QStringList& lines, QStringView syllable, int cap = kGivenNameSlots);

struct HanjaLookup {
    bool fileMissing = false;
    QString readError;                // the file is there but could not be read
    QList<NameHanjaLine> candidates;  // at most kGivenNameSlots
    // "File Not Found" or the read error, or nothing when the file was read.
    std::optional<Message> failure() const;
};

// LoadHanjaCandidates: the candidates of one syllable from 이름한문획수.txt.
HanjaLookup LoadHanjaCandidates(const QString& syllable);

// The text of an avoid code ("1" .. "4"), empty for anything else.
QString AvoidCodeText(QStringView code);

// How many of the three frames of 16 slots a picker shows for a number of candidates: the
// first always; the second from 16 on; the third from 32 on.
int VisibleHanjaFrames(int candidates);

}  // namespace gaon::names
