/*
 * Finds the Hanja candidates of a surname or a given-name syllable in two code page 949 text
 * files. A Load function reads the table through NameTableFile, decodes only the lines that begin
 * with the key, and hands them to a Match function, which parses them and keeps the well-formed
 * ones up to a cap. A missing or unreadable file is reported in the lookup beside the candidates,
 * so an empty list without a failure means that no line matched.
 */
#include "name_tables.h"

#include "platform/cp949.h"
#include "platform/file_read.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace gaon::names {

namespace {

// The decoded lines of a table that begin with the key. Only the few lines that begin with
// the key's code are decoded: in code page 949 a line begins with the key's characters
// exactly when it begins with their bytes.
QStringList LinesStartingWith(const QByteArray& bytes, QStringView key) {
    QStringList lines;
    const std::optional<QByteArray> code = Cp949::Encode(key);
    // An empty key has to stop here, because every line starts with an empty byte string and the
    // whole table would be decoded.
    if (!code || code->isEmpty()) return lines;
    ForEachTableLine(bytes, [&](QByteArrayView raw) {
        if (raw.startsWith(*code)) lines.append(Cp949::Decode(raw));
        return true;
    });
    return lines;
}

QStringView Trimmed(QStringView text) { return text.trimmed(); }

}  // namespace

QString SurnameTablePath() { return ProgramPath(u"\\데이타\\운세화일\\성씨.txt"); }
QString NameHanjaTablePath() { return ProgramPath(u"\\데이타\\운세화일\\이름한문획수.txt"); }

Message FileNotFoundMessage() { return {QStringLiteral("File Not Found"), QStringLiteral("Err~~~~"), false}; }

Result<QByteArray> ReadNameTable(const QString& path) {
    ReadResult<QByteArray> read = ReadFileBytes(path, kMaxNameTableBytes);
    if (!read) return Fail(read.error().Describe());
    return std::move(read).value();
}

Message NameTableErrorMessage(const QString& reason) { return {reason, QStringLiteral("Err~~~~"), false}; }

const NameTableFile& NameTableFile::Update(const QString& path) {
    const QFileInfo info(path);
    // A directory lookup decides "File Not Found", as for every reader of these tables.
    if (!info.exists()) {
        *this = NameTableFile();
        // The path is kept, but missing_ bars the shortcut below, so a file that appears later is
        // read on the next Update.
        path_ = path;
        missing_ = true;
        return *this;
    }
    // A failed read is remembered in the same way: its error stays until the path, size or
    // modification time changes.
    if (path == path_ && !missing_ && info.size() == size_ && info.lastModified() == modified_) return *this;
    *this = NameTableFile();
    // Size and time are noted before the read, so a file rewritten in between differs from them on
    // the next Update and is read again.
    path_ = path;
    size_ = info.size();
    modified_ = info.lastModified();
    Result<QByteArray> read = ReadNameTable(path);
    // ok() recognises success by an empty error_, so a failed read must leave a reason that is not
    // empty.
    if (read)
        bytes_ = std::move(read).value();
    else
        error_ = read.error();
    return *this;
}

namespace {
std::optional<Message> LookupFailure(bool fileMissing, const QString& readError) {
    if (fileMissing) return FileNotFoundMessage();
    if (!readError.isEmpty()) return NameTableErrorMessage(readError);
    return std::nullopt;
}
}  // namespace

std::optional<Message> NameTableFile::failure() const { return LookupFailure(missing_, error_); }

std::optional<Message> SurnameLookup::failure() const { return LookupFailure(fileMissing, readError); }
std::optional<Message> HanjaLookup::failure() const { return LookupFailure(fileMissing, readError); }

std::optional<qint16> StrokeCountOf(QStringView text) {
    // Three digits at most keep the value within 999, so neither the int nor the cast to qint16
    // can overflow.
    if (text.isEmpty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return static_cast<qint16>(value);
}

// ---- 성씨.txt -------------------------------------------------------------------------

std::optional<SurnameCandidate> ParseSurnameLine(QStringView line, QStringView surname) {
    const qsizetype n = surname.size();
    if (n < 1 || n > 2) return std::nullopt;
    // The size test comes before line[n], which would otherwise be read past the end when the line
    // is just the surname.
    if (!line.startsWith(surname) || line.size() <= n || line[n] != u' ') return std::nullopt;
    // Hanja after the blank, one separator, then the numbers part.
    const qsizetype numbersAt = 2 * n + 2;
    // For "김 金 8 1", n is 1 and the numbers start at index 4; for "남궁 南宮 19 95", n is 2 and they
    // start at index 6. The separator just before them is skipped without being tested.
    if (line.size() <= numbersAt) return std::nullopt;
    const QStringView hanja = line.mid(n + 1, n);
    // A blank here means the Hanja part is shorter than the surname or shifted, so the fixed
    // positions no longer hold.
    if (hanja.contains(u' ')) return std::nullopt;
    const QStringView numbers = line.mid(numbersAt);
    const qsizetype blank = numbers.indexOf(u' ');
    // The second number is optional: without a blank the whole rest is the stroke count.
    const QStringView strokesText = blank < 0 ? numbers : numbers.left(blank);
    const std::optional<qint16> strokes = StrokeCountOf(strokesText);
    if (!strokes) return std::nullopt;
    return SurnameCandidate{hanja.toString(), strokesText.toString(), *strokes};
}

QList<SurnameCandidate> MatchSurnameLines(const QStringList& lines, QStringView surname, int cap) {
    QList<SurnameCandidate> found;
    for (const QString& line : lines) {
        // The cap counts accepted candidates, so malformed lines use up no slot.
        if (found.size() >= cap) break;
        if (std::optional<SurnameCandidate> c = ParseSurnameLine(line, surname)) found.append(*c);
    }
    return found;
}

namespace {
SurnameLookup LoadSurnames(const QString& surname) {
    SurnameLookup lookup;
    NameTableFile table;
    table.Update(SurnameTablePath());
    lookup.fileMissing = table.missing();
    lookup.readError = table.error();
    if (table.ok()) lookup.candidates = MatchSurnameLines(LinesStartingWith(table.bytes(), surname), surname);
    return lookup;
}
}  // namespace

SurnameLookup LoadOneSyllableSurnames(const QString& surname) {
    // A surname of the wrong length becomes an empty key: the file is still checked, so a missing
    // file is reported as such, and otherwise the result is a plain no match.
    return surname.size() == 1 ? LoadSurnames(surname) : LoadSurnames(QString());
}

SurnameLookup LoadTwoSyllableSurnames(const QString& surname) {
    return surname.size() == 2 ? LoadSurnames(surname) : LoadSurnames(QString());
}

std::optional<SurnameLookup> LoadSurnameCandidates(const QString& surname) {
    if (surname.size() == 1) return LoadOneSyllableSurnames(surname);
    if (surname.size() == 2) return LoadTwoSyllableSurnames(surname);
    return std::nullopt;
}

Message NoSurnameMatchMessage(bool twoSyllableSurname) {
    return {QStringLiteral("입력사항을 체크해 주세요!!!"),
            twoSyllableSurname ? QStringLiteral("[두자리성씨 경고] 입력사항 체크 에러!!!")
                               : QStringLiteral("[한자리성씨 경고] 입력사항 체크 에러!!!"),
            false};
}

// ---- 이름한문획수.txt -------------------------------------------------------------------

std::optional<NameHanjaLine> ParseNameHanjaLine(QStringView line) {
    if (line.isEmpty()) return std::nullopt;
    NameHanjaLine r;
    const QStringView syllable = line.left(1);
    r.syllable = syllable.toString();
    const qsizetype open = line.indexOf(u'(');
    const qsizetype close = line.indexOf(u')');
    // indexOf gives -1 when nothing is found, so these two tests also cover a missing "(" and a
    // missing ")".
    if (open < 1 || close < open) return std::nullopt;

    // The Hanja ends at "(" or where the syllable appears again, whichever comes first.
    qsizetype hanjaEnd = open;
    const qsizetype again = line.indexOf(syllable, 1);
    // In "하 河(물 하) 9 8" the syllable returns at index 6, behind the "(" at 3, so the Hanja ends at
    // 3 and trims to "河".
    if (again >= 1 && again < hanjaEnd) hanjaEnd = again;
    r.hanja = Trimmed(line.mid(1, hanjaEnd - 1)).toString();
    if (r.hanja.isEmpty()) return std::nullopt;

    qsizetype meaningEnd = close;
    const qsizetype secondOpen = line.indexOf(u'(', open + 1);
    // A second "(" inside the first pair cuts the meaning short; one after the ")" changes
    // nothing.
    if (secondOpen >= 0 && secondOpen < meaningEnd) meaningEnd = secondOpen;
    r.meaning = Trimmed(line.mid(open + 1, meaningEnd - open - 1)).toString();

    const qsizetype secondClose = line.indexOf(u')', close + 1);
    const QStringView numbers =
        Trimmed(secondClose < 0 ? line.mid(close + 1) : line.mid(close + 1, secondClose - close - 1));
    r.numbers = numbers.toString();

    const QList<QStringView> items = numbers.split(u' ');
    // value() gives an empty view for an absent item. With nothing after the ")", the stroke text
    // is empty and StrokeCountOf rejects the line.
    r.strokesText = items.value(0).toString();
    const std::optional<qint16> strokes = StrokeCountOf(r.strokesText);
    if (!strokes) return std::nullopt;
    r.strokes = *strokes;
    r.secondNumber = items.value(1).toString();
    // The code is simply the last character, so "9 2" reads as carrying code 2 as well.
    if (numbers.size() >= 3) {
        const QChar last = numbers.back();
        // "9 8" ends in 8, outside 1 to 4, and so carries no code.
        if (last >= u'1' && last <= u'4') r.avoidCode = QString(last);
    }
    return r;
}

QList<NameHanjaLine> MatchNameHanjaLines(const QStringList& lines, QStringView syllable, int cap) {
    QList<NameHanjaLine> found;
    // ParseNameHanjaLine takes exactly one character as the syllable, so a longer or empty key
    // cannot match.
    if (syllable.size() != 1) return found;
    for (const QString& line : lines) {
        if (found.size() >= cap) break;
        // LinesStartingWith has already filtered by the key, but this function also accepts lines
        // that were not filtered.
        if (!line.startsWith(syllable)) continue;
        if (std::optional<NameHanjaLine> c = ParseNameHanjaLine(line)) found.append(*c);
    }
    return found;
}

HanjaLookup LoadHanjaCandidates(const QString& syllable) {
    HanjaLookup lookup;
    NameTableFile table;
    table.Update(NameHanjaTablePath());
    lookup.fileMissing = table.missing();
    lookup.readError = table.error();
    if (table.ok()) lookup.candidates = MatchNameHanjaLines(LinesStartingWith(table.bytes(), syllable), syllable);
    return lookup;
}

QString AvoidCodeText(QStringView code) {
    if (code == u"1") return QStringLiteral("남자가 피해야 할 글자");
    if (code == u"2") return QStringLiteral("여자가 피해야 할 글자");
    if (code == u"3") return QStringLiteral("장남이 피해야 할 글자");
    if (code == u"4") return QStringLiteral("장녀가 피해야 할 글자");
    return QString();
}

int VisibleHanjaFrames(int candidates) {
    // 15 candidates give one frame, 16 give two and 32 give three. The default cap of 48 fills
    // exactly three frames, so no further step is needed.
    if (candidates < kSlotsPerFrame) return 1;
    if (candidates < 2 * kSlotsPerFrame) return 2;
    return 3;
}

}  // namespace gaon::names
