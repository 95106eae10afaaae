/*
 * Turns a Hangul name into the path of its sound page. PhoneticNamePart picks the syllables that
 * count, PhoneticElements reduces each to the element of its initial, ElementLetters codes the
 * elements as letters, and PhoneticPagePath builds the file name from them. Only PhoneticNamePart
 * reads the shared name state.
 */
#include "phonetic.h"

#include "name_state.h"
#include "platform/paths.h"

namespace gaon::names {

namespace {
// The order is Unicode's, since a syllable's distance from 가 gives the index: 한 is U+D55C, 10588
// past 가, and 10588 / 588 = 18 gives ㅎ.
constexpr char16_t kInitials[19] = {u'ㄱ', u'ㄲ', u'ㄴ', u'ㄷ', u'ㄸ', u'ㄹ', u'ㅁ', u'ㅂ', u'ㅃ', u'ㅅ',
                                    u'ㅆ', u'ㅇ', u'ㅈ', u'ㅉ', u'ㅊ', u'ㅋ', u'ㅌ', u'ㅍ', u'ㅎ'};
constexpr char16_t kFirstSyllable = 0xAC00;
constexpr char16_t kLastSyllable = 0xD7A3;
constexpr int kSyllablesPerInitial = 21 * 28;
}  // namespace

bool IsHangulSyllable(QChar c) { return c.unicode() >= kFirstSyllable && c.unicode() <= kLastSyllable; }

QString InitialConsonantOf(QStringView text) {
    QString initial;
    for (QChar c : text) {
        if (!IsHangulSyllable(c)) break;
        // Overwritten on each pass, so the last syllable wins; the range check above keeps the
        // index within 0 to 18.
        initial = QChar(kInitials[(c.unicode() - kFirstSyllable) / kSyllablesPerInitial]);
    }
    return initial;
}

QString ElementOfInitial(QStringView initial) {
    if (initial.size() != 1) return QString();
    switch (initial[0].unicode()) {
    case u'ㄱ':
    case u'ㅋ': return QStringLiteral("목");
    case u'ㄴ':
    case u'ㄷ':
    case u'ㄹ':
    case u'ㅌ': return QStringLiteral("화");
    case u'ㅇ':
    case u'ㅎ': return QStringLiteral("토");
    case u'ㅅ':
    case u'ㅈ':
    case u'ㅊ': return QStringLiteral("금");
    case u'ㅁ':
    case u'ㅂ':
    case u'ㅍ': return QStringLiteral("수");
    default: return QString();
    }
}

QString PhoneticElements(QStringView syllables) {
    QString current;
    QString result;
    for (qsizetype i = 0; i < syllables.size(); ++i) {
        const QString element = ElementOfInitial(InitialConsonantOf(syllables.mid(i, 1)));
        // The element outlives the pass, so 김까나 gives 목목화: ㄲ has none of its own and repeats the 목
        // of 김.
        if (!element.isEmpty()) current = element;
        result += current;
    }
    return result;
}

QString ElementLetters(QStringView elements) {
    QString current;
    QString result;
    for (QChar c : elements) {
        switch (c.unicode()) {
        case u'화': current = QStringLiteral("A"); break;
        case u'수': current = QStringLiteral("B"); break;
        case u'목': current = QStringLiteral("C"); break;
        case u'금': current = QStringLiteral("D"); break;
        case u'토': current = QStringLiteral("E"); break;
        default: break;
        }
        result += current;
    }
    return result;
}

QString PhoneticNamePart() {
    using namespace Mod성명학;
    const QString& n = HangulName;
    const qsizetype length = n.size();
    if (TwoSyllableSurname) {
        // Index 1 is the surname's second syllable, so 남궁민수 becomes 남민수.
        if (length == 4) return n.left(1) + n.mid(2, 2);
        if (length == 3) return n.left(1) + n.mid(2, 1);
        return QString();
    }
    if (length == 3) return n;
    if (length == 2) {
        // The flag is set here but not cleared for a longer name.
        OneSyllableGivenName = true;
        return n;
    }
    return QString();
}

QString PhoneticPagePath(const QString& letters) {
    return ProgramPath(u"\\Name_Case5\\") + letters + QStringLiteral(".htm");
}

}  // namespace gaon::names
