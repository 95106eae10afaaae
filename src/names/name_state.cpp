/*
 * Holds the variables of the shared name state and three resets of growing reach: names and
 * counts, then the shape flags too, then everything. Each wider reset calls the narrower one, so a
 * variable cleared in the narrowest is cleared by all three.
 */
#include "name_state.h"

namespace gaon::names::Mod성명학 {

bool TwoSyllableSurname = false;
bool OneSyllableGivenName = false;
bool HanjaConverted = false;
QString PhoneticElementText;
QString HangulName;
QString HanjaName;
qint16 SurnameStrokes = 0;
qint16 MiddleStrokes = 0;
qint16 LastStrokes = 0;
QString EarlyYearsPage;
QString MiddleYearsPage;
QString PrimeYearsPage;
QString LateYearsPage;
QString PhoneticPage;
QString NamingPhoneticPage;
bool PreviewFortunesMode = false;
bool PreviewPhoneticMode = false;
bool CertificateMode = false;
QString ChosenWonGyeok;
QString ChosenRiGyeok;
QString ChosenHyeongGyeok;
QString ChosenJeongGyeok;
QString ChosenSoundPattern;

void ClearNamesAndCounts() {
    // ConvertName relies on the shape flags not being needed here: it overwrites both right after
    // this call.
    SurnameStrokes = 0;
    MiddleStrokes = 0;
    LastStrokes = 0;
    HangulName.clear();
    HanjaName.clear();
    HanjaConverted = false;
}

void ClearNameState() {
    ClearNamesAndCounts();
    TwoSyllableSurname = false;
    OneSyllableGivenName = false;
}

void ResetForTests() {
    // A variable added to the state needs a line here, or its value carries over from one test to
    // the next.
    ClearNameState();
    PhoneticElementText.clear();
    EarlyYearsPage.clear();
    MiddleYearsPage.clear();
    PrimeYearsPage.clear();
    LateYearsPage.clear();
    PhoneticPage.clear();
    NamingPhoneticPage.clear();
    PreviewFortunesMode = false;
    PreviewPhoneticMode = false;
    CertificateMode = false;
    ChosenWonGyeok.clear();
    ChosenRiGyeok.clear();
    ChosenHyeongGyeok.clear();
    ChosenJeongGyeok.clear();
    ChosenSoundPattern.clear();
}

}  // namespace gaon::names::Mod성명학
