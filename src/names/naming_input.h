#pragma once
// The checks of the name-making input: a typed surname is refused with one of five messages
// or handed over to the surname picker through the name state.
#include "name_message.h"

#include <QStringView>
#include <optional>

namespace gaon::names {

struct SurnameCheck {
    int step = 6;                    // 1 to 5: the refusing check; 6: handed over
    std::optional<Message> refusal;  // the box is emptied after every refusal
    bool focusToBox = false;
};

// The checks in order on the typed text with its blanks removed (so "남 궁" is 남궁 and a
// text of blanks only is refused as empty), its length counted in characters. Right after
// the length check, a character that is not a Hangul syllable gets step 3's message, unless
// the text is the Hanja already converted (step 4). Step 2 sets TwoSyllableSurname for a
// two-character surname; step 4 empties HanjaName; the hand-over empties HanjaName and puts
// the surname, without blanks, into HangulName.
SurnameCheck CheckNamingSurname(QStringView typed);

// Lbl입력 only reminds the user to convert first: a reminder (the box is then emptied), or
// nothing.
std::optional<Message> EnterReminder(QStringView boxText);

}  // namespace gaon::names
