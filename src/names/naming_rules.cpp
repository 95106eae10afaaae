/*
 * Holds the rules of name making that need no window. ListHanjaPass filters the Hanja table by
 * stroke count and initial consonant, using RawStrokeCount on the raw bytes and CandidateOfLine on
 * the decoded text. The small text functions turn candidates into cells and labels, and the
 * remaining ones choose which page, title and buttons the report shows. ReportPagePath reads the
 * shared name state, so the paths must be stored there before the report asks for them.
 */
#include "naming_rules.h"

#include "name_state.h"
#include "name_tables.h"
#include "phonetic.h"

#include "platform/cp949.h"
#include "platform/numeric_value.h"

namespace gaon::names {

QString ElementInitials(QStringView element) {
    if (element == u"목") return QStringLiteral("ㄱㅋ");
    if (element == u"화") return QStringLiteral("ㄴㄷㄹㅌ");
    if (element == u"토") return QStringLiteral("ㅇㅎ");
    if (element == u"금") return QStringLiteral("ㅅㅈㅊ");
    if (element == u"수") return QStringLiteral("ㅁㅂㅍ");
    return QString();
}

namespace {

// The stroke count of a raw line: the first item after its first ")". In code page 949 the
// byte of ")" never occurs inside a two-byte character, so the line need not be decoded to
// find it; only lines of the wanted count are.
std::optional<qint16> RawStrokeCount(QByteArrayView raw) {
    // In the line "김(金) 8" the search ends at the bracket, the blank after it is skipped, and the
    // item read is "8". Without a bracket there is no count.
    const qsizetype close = raw.indexOf(')');
    if (close < 0) return std::nullopt;
    qsizetype begin = close + 1;
    while (begin < raw.size() && (raw[begin] == ' ' || raw[begin] == '\t')) ++begin;
    qsizetype end = begin;
    while (end < raw.size() && raw[end] != ' ' && raw[end] != '\t') ++end;
    return StrokeCountOf(QString::fromLatin1(raw.sliced(begin, end - begin)));
}

}  // namespace

std::optional<HanjaCandidate> CandidateOfLine(QStringView line, int wantedStrokes) {
    const qsizetype close = line.indexOf(u')');
    // A bracket at position 3 or later proves that characters 0 and 2 exist before they are read,
    // and that the Hanja stands in front of the bracket.
    if (close <= 2 || !IsHangulSyllable(line[0]) || line[2].isSpace()) return std::nullopt;
    const QStringView numbers = line.mid(close + 1).trimmed();
    // When nothing follows the count there is no blank to find; left() then gets -1 and returns
    // the whole view.
    const std::optional<qint16> strokes = StrokeCountOf(numbers.left(numbers.indexOf(u' ')));
    if (!strokes || *strokes != wantedStrokes) return std::nullopt;
    return HanjaCandidate{line.left(1).toString(), line.mid(2, 1).toString()};
}

HanjaPass ListHanjaPass(const NameTableFile& table, QStringView wantedStrokesText, QStringView consonant) {
    HanjaPass pass;
    pass.fileMissing = table.missing();
    pass.readError = table.error();
    if (!table.ok()) return pass;
    const long long wanted = NumericValue(wantedStrokesText);
    ForEachTableLine(table.bytes(), [&](QByteArrayView raw) {
        // The cheap test on raw bytes comes first, so the lines of other stroke counts, which are
        // the bulk of the work, are passed over without decoding.
        const std::optional<qint16> strokes = RawStrokeCount(raw);
        if (!strokes || *strokes != wanted) return true;
        const QString line = Cp949::Decode(raw);
        const std::optional<HanjaCandidate> candidate = CandidateOfLine(line, *strokes);
        if (!candidate || InitialConsonantOf(candidate->syllable) != consonant) return true;
        pass.candidates.append(*candidate);
        // Returning true asks for the next line. The 300th candidate makes this false and ends the
        // pass, so later matches are not listed.
        return pass.candidates.size() < kHanjaPassSlots;
    });
    return pass;
}

HanjaPass ListHanjaPass(QStringView wantedStrokesText, QStringView consonant) {
    NameTableFile table;
    return ListHanjaPass(table.Update(NameHanjaTablePath()), wantedStrokesText, consonant);
}

QString SurnameRowText(const QString& surnameHanja, const QString& surnameHangul) {
    return surnameHanja + QStringLiteral("  ") + surnameHangul;
}

QString CandidateCell(const HanjaCandidate& candidate) {
    return candidate.hanja + QStringLiteral("  ") + candidate.syllable;
}

QString ResultLabelText(QStringView cell) {
    // An empty cell must give an empty label; the line below would otherwise leave a lone blank in
    // it.
    if (cell.isEmpty()) return QString();
    return cell.left(1).toString() + u' ' + cell.right(1).toString();
}

QString SoundPatternLetters(QStringView pattern) {
    // An empty view must not reach chopped(1), whose behaviour is undefined when there is nothing
    // to chop.
    return pattern.isEmpty() ? QString() : ElementLetters(pattern.chopped(1));
}

QString NamingPhoneticPagePath(QStringView pattern) { return PhoneticPagePath(SoundPatternLetters(pattern)); }

// The parameters do not come in the order of the periods: the second, hyeong, is the prime years
// and the third, ri, is the middle years. Swapped arguments would compile and show the wrong
// fortunes.
PeriodPages FortunePages(const QString& won, const QString& hyeong, const QString& ri, const QString& jeong) {
    PeriodSums sums;
    sums.early = int(NumericValue(won));
    sums.middle = int(NumericValue(ri));
    sums.prime = int(NumericValue(hyeong));
    sums.late = int(NumericValue(jeong));
    return StrokeSumPages(sums);
}

ReportView ReportViewOf(bool previewFortunes, bool previewPhonetic, bool certificate) {
    ReportView view;
    if (previewFortunes) {
        view.anyMode = true;
        view.page = ReportPage::Early;
        view.title = QStringLiteral("▶ 중간결과 미리보기 ◀");
        view.subtitle = QStringLiteral("획수로 본 이름풀이 - 초년운세");
        for (int i = 0; i < kReportPages; ++i) view.buttonVisible[i] = i != int(ReportPage::Phonetic);
    }
    // These are separate tests, not a chain, and a later one overrides only what it sets. With
    // both previews on, the phonetic page and subtitle win and all buttons go, but the title of
    // the fortune preview stays.
    if (previewPhonetic) {
        view.anyMode = true;
        view.page = ReportPage::Phonetic;
        view.subtitle = QStringLiteral("획수로 본 이름풀이 - 음원오행");
        for (bool& visible : view.buttonVisible) visible = false;
    }
    if (certificate) {
        view.anyMode = true;
        view.page = ReportPage::Early;
        view.title = QStringLiteral("▶ 작명증서 ◀");
        view.subtitle = QStringLiteral("초년 운세");
        for (bool& visible : view.buttonVisible) visible = true;
    }
    return view;
}

QString ReportButtonSubtitle(ReportPage page) {
    switch (page) {
    case ReportPage::Early: return QStringLiteral("초년 운세");
    case ReportPage::Middle: return QStringLiteral("중년 운세");
    case ReportPage::Prime: return QStringLiteral("장년 운세");
    case ReportPage::Late: return QStringLiteral("말년 운세");
    case ReportPage::Phonetic: return QStringLiteral("음원 오행");
    }
    // Reached only by a value outside the list, which a cast from a number can produce.
    return QString();
}

QString ReportPagePath(ReportPage page) {
    using namespace Mod성명학;
    switch (page) {
    case ReportPage::Early: return EarlyYearsPage;
    case ReportPage::Middle: return MiddleYearsPage;
    case ReportPage::Prime: return PrimeYearsPage;
    case ReportPage::Late: return LateYearsPage;
    case ReportPage::Phonetic: return NamingPhoneticPage;
    }
    return QString();
}

}  // namespace gaon::names
