#pragma once
// The name state: the one name that name analysis and name making hand from window to
// window. No window passes arguments to another; each reads and writes these variables.
// Everything lives on the user-interface thread.
#include <QString>

namespace gaon::names::Mod성명학 {

extern bool TwoSyllableSurname;      // the surname of the current name has two syllables
extern bool OneSyllableGivenName;    // the given name has one syllable
extern bool HanjaConverted;          // the pickers completed the Hanja name, no reset since
extern QString PhoneticElementText;  // one element character per sounding syllable
extern QString HangulName;           // analysis: the typed name without blanks; making: the surname
extern QString HanjaName;            // the picked Hanja, appended in pick order
extern qint16 SurnameStrokes;
extern qint16 MiddleStrokes;
extern qint16 LastStrokes;       // 0 for a one-syllable given name
extern QString EarlyYearsPage;   // 초년
extern QString MiddleYearsPage;  // 중년
extern QString PrimeYearsPage;   // 장년
extern QString LateYearsPage;    // 말년
extern QString PhoneticPage;
extern QString NamingPhoneticPage;
extern bool PreviewFortunesMode;
extern bool PreviewPhoneticMode;
extern bool CertificateMode;
extern QString ChosenWonGyeok;
extern QString ChosenRiGyeok;
extern QString ChosenHyeongGyeok;
extern QString ChosenJeongGyeok;
extern QString ChosenSoundPattern;

// Back to an empty name: counts 0, both names "", both shape flags and HanjaConverted false.
void ClearNameState();

// What the start of a conversion and the end of an analysis clear: the three counts, both
// names and HanjaConverted. The shape flags stay as they are.
void ClearNamesAndCounts();

// Every variable back to its value at program start (tests).
void ResetForTests();

}  // namespace gaon::names::Mod성명학
