#pragma once
// The tarot state the card table hands to the tarot viewer: how many picks the table has
// taken since it was laid, and the pages of the last completed reading. Each completed reading
// overwrites only the pages it computes; nothing clears them.
#include <QString>

namespace gaon::tarot::Mod타로카드 {

extern qint16 TarotPickCount;
extern QString TarotCardPage;
extern QString TarotSpreadPage1;
extern QString TarotSpreadPage2;
extern QString TarotSpreadPage3;

// Back to the values at program start (tests).
void ResetForTests();

}  // namespace gaon::tarot::Mod타로카드
