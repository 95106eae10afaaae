#pragma once
// The checks of the name input: the typed Hangul name is refused with one of the numbered
// messages, or accepted in one of its shapes and stored in the name state.
#include "name_message.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace gaon::names {

// The 13 two-syllable surnames both name inputs accept, in this order.
const QStringList& KnownTwoSyllableSurnames();

// True when every character is an ASCII letter (either case), a digit or "_"; true for "".
bool IsAlphaNumeric(QStringView stringToCheck);

// The name box text with leading and trailing blanks trimmed and every remaining U+0020
// removed.
QString NameWithoutBlanks(QStringView boxText);

// The number of characters (code points, not UTF-16 units: an emoji is one character).
qsizetype CharacterCount(QStringView text);

// True when every character is a Hangul syllable (가 to 힣); true for "". Jamo, Hanja,
// emoji, invisible marks and other blanks than U+0020 are not.
bool IsHangulSyllables(QStringView text);

struct Refusal {
    int number = 0;  // 200, 101, 201, 202, 301, 303, 502
    Message message;
};
Refusal RefusalOf(int number);

// The conversion's checks on the name state: clears the counts, both names and
// HanjaConverted, takes the two boxes into the shape flags and checks the name in order; a
// character that is not a Hangul syllable is refused with 200 like an ASCII letter. On
// success HangulName holds the name without blanks, the shape flags hold the accepted shape
// and PhoneticElementText the elements of its sounding syllables. On a refusal the state is
// left to the window's reset.
std::optional<Refusal> ConvertName(QStringView boxText, bool twoSyllableSurnameTicked, bool oneSyllableGivenNameTicked);

// The analysis label refuses while the name box is empty or the name is not converted:
// "한자변환을 먼저 하셔야 합니다!" / "[경고] 한자변환 에러", critical.
Message NotConvertedMessage();

// The analysis: refuses (nothing computed) while the box is empty or the name is not
// converted; otherwise writes the four period pages and the phonetic page into the name state
// and returns the overflow notices of sums without a page, in period order.
struct AnalysisStart {
    std::optional<Message> refusal;
    QList<Message> overflows;
};
AnalysisStart StartAnalysis(QStringView boxText);

}  // namespace gaon::names
