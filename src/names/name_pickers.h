#pragma once
// What the three Hanja pickers do to the name state: how each cuts HangulName into surname
// and given syllables, and what a pick writes. The windows only show and route.
#include "name_tables.h"

#include <QString>

namespace gaon::names {

// The texts of the three name labels Lbl입력이름(0..2) and the syllables looked up.
struct NameSplit {
    QString surname;  // surname part (Hangul in the surname picker, Hanja afterwards)
    QString first;    // first given syllable (Hangul, or the picked Hanja in the last picker)
    QString second;   // second given syllable, or "" for a one-syllable given name
};

// The surname picker's cut of HangulName: four characters 2 + 2; three characters 2 + 1
// when either shape flag is set, else 1 + 2; two characters 1 + 1, which also sets
// OneSyllableGivenName.
NameSplit SplitForSurnamePicker();

// PickSurnameHanja: SurnameStrokes takes the candidate's count and HanjaName gains its Hanja.
void PickSurnameHanja(const SurnameCandidate& candidate);

// The first given-name picker's cut: three characters follow the picked surname's length in
// HanjaName. `surname` is HanjaName; GivenNamePart is first + second.
NameSplit SplitForMiddlePicker();
QString GivenNamePart(const NameSplit& middleSplit);

enum class AfterMiddlePick { NameComplete, OpenLastPicker, Nothing };

// PickMiddleHanja and RouteAfterMiddlePick: MiddleStrokes and HanjaName take the pick; a
// one-syllable given name is then complete (LastStrokes 0, shape flags cleared,
// HanjaConverted set), a two-syllable one goes on to the last picker.
AfterMiddlePick PickMiddleHanja(const NameHanjaLine& candidate, const QString& givenNamePart);

// The last picker's cut: the Hanja surname, the first given Hanja and the last syllable in
// Hangul, which is also the syllable looked up.
NameSplit SplitForLastPicker();

// PickLastHanja: LastStrokes and HanjaName take the pick; the name is complete.
void PickLastHanja(const NameHanjaLine& candidate);

// ClearNameShapeFlags.
void ClearNameShapeFlags();

}  // namespace gaon::names
