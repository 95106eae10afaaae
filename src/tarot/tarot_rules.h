#pragma once
// The rules of the tarot readings without a window: what a card number means, the deal of 22
// distinct cards, where each dealt card lies on the table, the table's instruction, when the
// picks complete a reading, and which prepared page each pick names.
#include <QList>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

namespace gaon::tarot {

inline const QString kLoveSpreadTitle = QStringLiteral("타로 연애궁합");
inline const QString kLoveTodayTitle = QStringLiteral("타로 오늘 연애운");
inline const QString kTodayTitle = QStringLiteral("타로 오늘 운세");
inline const QString kWorkTitle = QStringLiteral("타로 오늘 사업운");
inline const QString kMeaningTitle = QStringLiteral("타로카드의 의미");

constexpr int kArcanaCount = 22;
constexpr int kCardCount = 44;  // each arcanum upright (1 to 22) and reversed (23 to 44)
constexpr int kDealCount = 22;  // cards laid face down on the table
constexpr int kCardBackPicture = 55;
constexpr int kLoveSpreadPicks = 3;

// A card number read as an arcanum (1 to 22) and its orientation.
struct CardFace {
    int arcanum = 0;
    bool reversed = false;
};
bool IsCardNumber(int n);
// The arcanum and orientation of a card number; arcanum 0 for a number that is no card.
CardFace FaceOf(int n);

// A source of uniform fractions in [0, 1).
using UniformFraction = std::function<double()>;
// A source seeded once, from the clock and the system's entropy: one per deal.
UniformFraction FreshDealRandom();
// A source with a fixed seed (tests, benchmarks).
UniformFraction SeededRandom(quint32 seed);
// The source of the next deal: a fresh one, unless tests or benchmarks chose how deals draw.
UniformFraction NewDealRandom();
// An empty factory returns to fresh sources.
void SetDealRandomForTests(std::function<UniformFraction()> factory);

// `count` distinct numbers from low to high inclusive, in draw order. Each draw picks among
// the numbers not yet drawn, so every ordered choice is equally likely, the draw never has to
// start over and it ends even when the source keeps giving the same fraction. A count beyond
// the range gives every number of the range once.
QList<int> DrawDistinctCardNumbers(int low, int high, int count, const UniformFraction& fraction);

// The top-left corner, in twips, of deal slot k (1 to 22): rows of six, six, six and four.
QPoint CardSlotTw(int k);

// The instruction on the table for a reading after `pickCount` picks.
QString Instruction(const QString& tarotTitle, int pickCount = 0);

// What the picks made so far come to under the title read at the time of the pick.
struct PicksOutcome {
    enum class Kind { Waiting, OneCard, LoveSpread };
    Kind kind = Kind::Waiting;
    QString cardPage;                                   // a one-card reading
    std::array<QString, kLoveSpreadPicks> spreadPages;  // the love spread, in pick order
};
PicksOutcome CheckPicksComplete(const QString& tarotTitle, const QList<int>& picks);

// The page of a one-card reading for card n, chosen by the title; "" for a title of no
// one-card reading or a number that is no card.
QString OneCardPagePath(const QString& tarotTitle, int n);
// The page of pick place k + 1 (k 0 to 2) of the love spread; "" for another k or a number
// that is no card.
QString LoveSpreadPagePath(int k, int n);
// The page of card meanings.
QString TarotMeaningPage();

// The arcana in the order of the deck, the Fool last.
struct Arcanum {
    int number;             // 1 to 22
    const char16_t* roman;  // the numeral on the card ("0" for the Fool)
    const char16_t* name;   // the Korean name
};
const std::array<Arcanum, kArcanaCount>& Arcana();

}  // namespace gaon::tarot
