/*
 * Carries a converted name through the Hanja picks: each Split function cuts the name for one
 * picker, and each Pick function stores a stroke count and appends the chosen Hanja. The order
 * surname, middle, last matters, because HanjaName only grows here and the later cuts read the
 * surname back from its front.
 */
#include "name_pickers.h"

#include "name_state.h"

namespace gaon::names {

using namespace Mod성명학;

namespace {
// QString::mid past the end gives an empty string, so three characters cut at 2 leave `second`
// empty.
NameSplit Cut(const QString& name, qsizetype surnameLength) {
    return {name.left(surnameLength), name.mid(surnameLength, 1), name.mid(surnameLength + 1, 1)};
}

void CompleteName() {
    HanjaConverted = true;
    ClearNameShapeFlags();
}
}  // namespace

NameSplit SplitForSurnamePicker() {
    const QString& n = HangulName;
    switch (n.size()) {
    case 4: return Cut(n, 2);
    case 3: return Cut(n, TwoSyllableSurname || OneSyllableGivenName ? 2 : 1);
    case 2: OneSyllableGivenName = true; return Cut(n, 1);
    default: return Cut(n, 1);
    }
}

void PickSurnameHanja(const SurnameCandidate& candidate) {
    SurnameStrokes = candidate.strokes;
    HanjaName += candidate.hanja;
}

NameSplit SplitForMiddlePicker() {
    const QString& n = HangulName;
    qsizetype surnameLength = 1;
    // Three characters can be 1 + 2 or 2 + 1; two Hanja already picked for the surname decide for
    // 2 + 1.
    if (n.size() == 4 || (n.size() == 3 && HanjaName.size() == 2)) surnameLength = 2;
    NameSplit split = Cut(n, surnameLength);
    split.surname = HanjaName;
    return split;
}

QString GivenNamePart(const NameSplit& middleSplit) { return middleSplit.first + middleSplit.second; }

AfterMiddlePick PickMiddleHanja(const NameHanjaLine& candidate, const QString& givenNamePart) {
    MiddleStrokes = candidate.strokes;
    HanjaName += candidate.hanja;
    if (OneSyllableGivenName || givenNamePart.size() == 1) {
        LastStrokes = 0;
        CompleteName();
        return AfterMiddlePick::NameComplete;
    }
    if (givenNamePart.size() == 2) return AfterMiddlePick::OpenLastPicker;
    return AfterMiddlePick::Nothing;
}

NameSplit SplitForLastPicker() {
    // The shape flag is still valid here because CompleteName clears it only after the final pick.
    const qsizetype s = TwoSyllableSurname ? 2 : 1;
    return {HanjaName.left(s), HanjaName.mid(s, 1), HangulName.right(1)};
}

void PickLastHanja(const NameHanjaLine& candidate) {
    LastStrokes = candidate.strokes;
    HanjaName += candidate.hanja;
    CompleteName();
}

void ClearNameShapeFlags() {
    TwoSyllableSurname = false;
    OneSyllableGivenName = false;
}

}  // namespace gaon::names
