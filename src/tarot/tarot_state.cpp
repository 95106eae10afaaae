/*
 * Holds the pick count and page paths that outlive the windows; ResetForTests puts every one back
 * to its initial value.
 */
#include "tarot_state.h"

namespace gaon::tarot::Mod타로카드 {

qint16 TarotPickCount = 0;
QString TarotCardPage;
QString TarotSpreadPage1;
QString TarotSpreadPage2;
QString TarotSpreadPage3;

void ResetForTests() {
    TarotPickCount = 0;
    TarotCardPage.clear();
    TarotSpreadPage1.clear();
    TarotSpreadPage2.clear();
    TarotSpreadPage3.clear();
}

}  // namespace gaon::tarot::Mod타로카드
