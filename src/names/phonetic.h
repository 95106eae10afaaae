#pragma once
// The sound of a name (발음 오행): the initial consonant of each sounding syllable belongs to
// one of the five elements, and the sequence of elements names one prepared page.
#include <QString>
#include <QStringView>

namespace gaon::names {

// True for a Hangul syllable, U+AC00 (가) to U+D7A3 (힣).
bool IsHangulSyllable(QChar c);

// The initial consonant (compatibility jamo, "ㄱ" .. "ㅎ") of a Hangul syllable. A character
// outside U+AC00..U+D7A3 has none and ends the scan, so the result is the initial of the
// last syllable before the first such character, or "" when there is none.
QString InitialConsonantOf(QStringView text);

// ConsonantElementMap: "목", "화", "토", "금" or "수" for an initial; "" for the tense
// initials and anything else.
QString ElementOfInitial(QStringView initial);

// One element per character; a syllable without an element of its own (a tense initial, no
// initial) repeats the element before it and adds nothing when nothing came before.
QString PhoneticElements(QStringView syllables);

// ElementLetterCode per element character: 화 A, 수 B, 목 C, 금 D, 토 E; any other character
// repeats the letter before it.
QString ElementLetters(QStringView elements);

// The syllables of HangulName whose sound counts: the first syllable of the surname and the
// given name (the second syllable of a two-syllable surname is left out). Reads the shape
// flags of the name state and sets OneSyllableGivenName for a two-syllable name.
QString PhoneticNamePart();

// PhoneticPages: program folder + "\Name_Case5\" + the letters + ".htm".
QString PhoneticPagePath(const QString& letters);

}  // namespace gaon::names
