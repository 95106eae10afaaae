/*
 * Turns the text of the name box into a checked Hangul name in the shared name state, and later
 * turns the picked stroke counts into the pages of the analysis. ConvertName comes first: it
 * empties the previous name, checks the text in a fixed order and stores the name only after the
 * last check has passed. The Hanja pickers then fill in the stroke counts and set HanjaConverted,
 * without which StartAnalysis refuses. Refusals go back to the caller as values; nothing is shown
 * from here.
 */
#include "name_input.h"

#include "name_state.h"
#include "phonetic.h"
#include "stroke_sums.h"

#include <algorithm>

namespace gaon::names {

const QStringList& KnownTwoSyllableSurnames() {
    static const QStringList list{QStringLiteral("강전"), QStringLiteral("곡산"), QStringLiteral("남궁"),
                                  QStringLiteral("도강"), QStringLiteral("독고"), QStringLiteral("동방"),
                                  QStringLiteral("사공"), QStringLiteral("서문"), QStringLiteral("선우"),
                                  QStringLiteral("소봉"), QStringLiteral("장곡"), QStringLiteral("제갈"),
                                  QStringLiteral("황보")};
    return list;
}

bool IsAlphaNumeric(QStringView stringToCheck) {
    for (QChar c : stringToCheck) {
        // Plain range tests on the code unit: QChar::isLetterOrNumber would also accept Hangul and
        // other scripts.
        const char16_t u = c.unicode();
        const bool allowed =
            (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (!allowed) return false;
    }
    return true;
}

QString NameWithoutBlanks(QStringView boxText) {
    // Only the blank U+0020 counts: a name typed with spaces between its syllables is one name.
    qsizetype start = 0;
    qsizetype end = boxText.size();
    while (start < end && boxText[start] == u' ') ++start;
    while (end > start && boxText[end - 1] == u' ') --end;
    QString name = boxText.mid(start, end - start).toString();
    name.remove(u' ');
    return name;
}

qsizetype CharacterCount(QStringView text) {
    qsizetype count = 0;
    // A surrogate pair moves i two units but count only one, so an emoji of two units counts as 1.
    // A surrogate without its partner counts as a character of its own.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    return count;
}

bool IsHangulSyllables(QStringView text) {
    // A surrogate is never a syllable, so UTF-16 units can be tested one by one.
    return std::all_of(text.begin(), text.end(), IsHangulSyllable);
}

Refusal RefusalOf(int number) {
    const QString lengthPrompt = QStringLiteral(" 성씨를포함해서 이름만 입력하세요!! ");
    const QString checkPrompt = QStringLiteral(" 체크사항 에러입니다!! ");
    switch (number) {
    case 200: return {200, {QStringLiteral(" 한글로 적어주세요!! "), QStringLiteral("[경고200] 한글 에러!!"), false}};
    case 101: return {101, {QStringLiteral("입력 에러입니다!! "), QStringLiteral("[경고101] Null 입력 !!"), false}};
    case 201: return {201, {lengthPrompt, QStringLiteral("[경고201] 이름길이 초과 !!"), false}};
    case 202: return {202, {lengthPrompt, QStringLiteral("[경고202] 이름길이 부족!!"), false}};
    case 301: return {301, {checkPrompt, QStringLiteral("[경고301] 두자성씨 체크 + 외자이름 체크!!"), false}};
    case 303: return {303, {checkPrompt, QStringLiteral("[경고303] 두자성씨 체크 + 외자이름 !!"), false}};
    case 502:
        return {
            502,
            {QStringLiteral("데이타에없는 두자리성씨입니다!! "), QStringLiteral("[경고502] NO Data 두자성씨!!"), true}};
    default: return {number, {}};
    }
}

std::optional<Refusal> ConvertName(QStringView boxText, bool twoSyllableSurnameTicked,
                                   bool oneSyllableGivenNameTicked) {
    using namespace Mod성명학;
    const QString n = NameWithoutBlanks(boxText);
    const qsizetype length = CharacterCount(n);

    // The old name goes before any check, so after a refusal HanjaConverted is false and
    // StartAnalysis refuses too.
    ClearNamesAndCounts();
    TwoSyllableSurname = twoSyllableSurnameTicked;
    OneSyllableGivenName = oneSyllableGivenNameTicked;

    // An ASCII letter, digit or "_" is no syllable either; anything else that is not one (an
    // emoji, a no-break space, an invisible mark) gets the same message, before any length.
    if (!IsHangulSyllables(n)) return RefusalOf(200);
    // The syllable test is true for an empty text, so an empty box gets past it and is told 101
    // here.
    if (length == 0) return RefusalOf(101);
    if (length > 4) return RefusalOf(201);
    // Four syllables are read as 2 + 2 whatever the box says. If the one-syllable box is ticked as
    // well, the length test below then refuses with 301, since 4 is not 3.
    if (length == 4) TwoSyllableSurname = true;
    if (length < 2) return RefusalOf(202);
    if (TwoSyllableSurname) {
        if (OneSyllableGivenName && length != 3) return RefusalOf(301);
        if (!OneSyllableGivenName && length < 3) return RefusalOf(303);
    }
    // Three syllables with a one-syllable given name leave two for the surname, so the flag is
    // derived even when its box was not ticked. This has to precede the list check, which then
    // tests the first two syllables.
    if (OneSyllableGivenName && length == 3) TwoSyllableSurname = true;
    if (TwoSyllableSurname && !KnownTwoSyllableSurnames().contains(n.left(2))) return RefusalOf(502);

    HangulName = n;
    // PhoneticNamePart gets no arguments, so the name and its shape flags are stored before the
    // call.
    PhoneticElementText = PhoneticElements(PhoneticNamePart());
    return std::nullopt;
}

Message NotConvertedMessage() {
    return {QStringLiteral("한자변환을 먼저 하셔야 합니다!"), QStringLiteral("[경고] 한자변환 에러"), true};
}

AnalysisStart StartAnalysis(QStringView boxText) {
    using namespace Mod성명학;
    AnalysisStart start;
    // The box is only tested for being empty; the sums and pages below come from the name state.
    if (NameWithoutBlanks(boxText).isEmpty() || !HanjaConverted) {
        start.refusal = NotConvertedMessage();
        return start;
    }
    const PeriodPages pages = StrokeSumPages(PeriodSumsOf(SurnameStrokes, MiddleStrokes, LastStrokes));
    PhoneticPage = PhoneticPagePath(ElementLetters(PhoneticElementText));
    EarlyYearsPage = pages.early;
    MiddleYearsPage = pages.middle;
    PrimeYearsPage = pages.prime;
    LateYearsPage = pages.late;
    start.overflows = pages.overflows;
    return start;
}

}  // namespace gaon::names
