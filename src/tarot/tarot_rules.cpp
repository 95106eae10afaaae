/*
 * Turns card numbers into arcana, deals and page paths without touching any widget. A card number
 * is first split into arcanum and orientation, and both page builders work from that split, so a
 * number that is no card ends as an empty path. A deal draws on a source of fractions passed in by
 * the caller, which lets tests fix the sequence. The title string selects the reading: it decides
 * the instruction, whether a single pick completes it and which one-card folder is used.
 */
#include "tarot_rules.h"

#include "platform/paths.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <cmath>
#include <memory>
#include <numeric>

namespace gaon::tarot {
namespace {

// The folder and page-name prefix of each one-card reading.
struct OneCardReading {
    // A reference is enough here: the titles are namespace constants that live as long as the
    // program.
    const QString& title;
    const char16_t* folder;
    const char16_t* prefix;
};

const std::array<OneCardReading, 3>& OneCardReadings() {
    static const std::array<OneCardReading, 3> readings{{
        {kLoveTodayTitle, u"\\타로카드\\love_today", u"\\ta-love-"},
        {kTodayTitle, u"\\타로카드\\today", u"\\ta-love-"},
        {kWorkTitle, u"\\타로카드\\work", u"\\ta-bi-"},
    }};
    return readings;
}

// The arcanum with two digits, as the page names spell it.
QString TwoDigits(int arcanum) { return QStringLiteral("%1").arg(arcanum, 2, 10, QLatin1Char('0')); }

UniformFraction FromGenerator(QRandomGenerator generator) {
    // Copies of the returned function share this one generator, so a copied source continues the
    // sequence instead of replaying it.
    auto shared = std::make_shared<QRandomGenerator>(generator);
    return [shared] { return shared->generateDouble(); };
}

}  // namespace

bool IsCardNumber(int n) { return n >= 1 && n <= kCardCount; }

CardFace FaceOf(int n) {
    if (!IsCardNumber(n)) return {};
    // Reversed cards follow the upright ones: 23 is arcanum 1 reversed and 44 is arcanum 22
    // reversed.
    if (n > kArcanaCount) return {n - kArcanaCount, true};
    return {n, false};
}

UniformFraction FreshDealRandom() {
    // The clock alone repeats within one tick; the entropy makes two quick deals differ.
    const quint64 clock = quint64(QDateTime::currentMSecsSinceEpoch());
    const quint32 seed = quint32(clock ^ (clock >> 32)) ^ QRandomGenerator::system()->generate();
    return FromGenerator(QRandomGenerator(seed));
}

UniformFraction SeededRandom(quint32 seed) { return FromGenerator(QRandomGenerator(seed)); }

namespace {
std::function<UniformFraction()>& DealRandomFactory() {
    // Starts empty, which NewDealRandom takes to mean a fresh source for each deal.
    static std::function<UniformFraction()> factory;
    return factory;
}
}  // namespace

UniformFraction NewDealRandom() { return DealRandomFactory() ? DealRandomFactory()() : FreshDealRandom(); }

void SetDealRandomForTests(std::function<UniformFraction()> factory) { DealRandomFactory() = std::move(factory); }

QList<int> DrawDistinctCardNumbers(int low, int high, int count, const UniformFraction& fraction) {
    if (high < low || count <= 0) return {};
    QList<int> pool(high - low + 1);
    std::iota(pool.begin(), pool.end(), low);
    const int draws = qMin<qsizetype>(count, pool.size());
    QList<int> drawn;
    drawn.reserve(draws);
    for (int i = 0; i < draws; ++i) {
        // With the range 1 to 44 and a first fraction of 0.5, left is 44 and pick is 22: pool[0]
        // and pool[22] change places, 23 is drawn and 1 stays available at index 22.
        const qsizetype left = pool.size() - i;
        double f = fraction ? fraction() : 0.0;
        if (!(f >= 0.0)) f = 0.0;  // also catches NaN
        qsizetype pick = qsizetype(std::floor(f * double(left)));
        // A fraction of 1.0 would give pick == left, one past the end of the pool; the bound turns
        // it into the last remaining number.
        pick = qBound<qsizetype>(0, pick, left - 1);
        // The drawn number leaves the pool: swap it behind the numbers still to draw from.
        std::swap(pool[i], pool[i + pick]);
        drawn.append(pool[i]);
    }
    return drawn;
}

// Slot 8 has index 7, so column 1 and row 1, which gives (1700, 4100).
QPoint CardSlotTw(int k) {
    const int index = k - 1;
    return {600 + 1100 * (index % 6), 2400 + 1700 * (index / 6)};
}

QString Instruction(const QString& tarotTitle, int pickCount) {
    if (tarotTitle != kLoveSpreadTitle) return QStringLiteral("카드를 1장 클릭- 선택해주세요!!");
    // The count is written with its sign place: a blank before a number that is not negative.
    const int left = kLoveSpreadPicks - pickCount;
    const QString number = (left >= 0 ? QStringLiteral(" ") : QString()) + QString::number(left);
    return QStringLiteral("카드를 차례로 ") + number + QStringLiteral("장 클릭- 선택해주세요!!");
}

// Under any title but the love spread's, one pick is enough, even when the title has no page and
// cardPage stays empty. The love spread waits through its first and second pick.
PicksOutcome CheckPicksComplete(const QString& tarotTitle, const QList<int>& picks) {
    PicksOutcome outcome;
    if (picks.size() == 1 && tarotTitle != kLoveSpreadTitle) {
        outcome.kind = PicksOutcome::Kind::OneCard;
        outcome.cardPage = OneCardPagePath(tarotTitle, picks[0]);
    } else if (picks.size() == kLoveSpreadPicks) {
        outcome.kind = PicksOutcome::Kind::LoveSpread;
        for (int k = 0; k < kLoveSpreadPicks; ++k) outcome.spreadPages[k] = LoveSpreadPagePath(k, picks[k]);
    }
    return outcome;
}

// Card 25 under kWorkTitle is arcanum 3 reversed, so the file name is ta-bi-03-2.htm.
QString OneCardPagePath(const QString& tarotTitle, int n) {
    const CardFace face = FaceOf(n);
    if (face.arcanum == 0) return {};
    for (const OneCardReading& reading : OneCardReadings()) {
        if (reading.title != tarotTitle) continue;
        return ProgramPath(QString::fromUtf16(reading.folder) + QString::fromUtf16(reading.prefix) +
                           TwoDigits(face.arcanum) +
                           (face.reversed ? QStringLiteral("-2.htm") : QStringLiteral("-1.htm")));
    }
    return {};
}

QString LoveSpreadPagePath(int k, int n) {
    if (k < 0 || k >= kLoveSpreadPicks) return {};
    const CardFace face = FaceOf(n);
    if (face.arcanum == 0) return {};
    // The tens digit carries the orientation and the units digit the pick place: card 25 at k = 2
    // gives 20 + 2 + 1, so ta-03-23.htm.
    const QString ending = QString::number((face.reversed ? 20 : 10) + k + 1) + QStringLiteral(".htm");
    return ProgramPath(QStringLiteral("\\타로카드\\love_with\\ta-") + TwoDigits(face.arcanum) + u'-' + ending);
}

QString TarotMeaningPage() { return ProgramPath(u"\\타로카드\\tarot_mean.htm"); }

const std::array<Arcanum, kArcanaCount>& Arcana() {
    // Entry i holds arcanum i + 1. Callers index by number minus one, so the order must not
    // change.
    static const std::array<Arcanum, kArcanaCount> arcana{{
        {1, u"I", u"마법사"},   {2, u"II", u"여사제"},
        {3, u"III", u"여황제"}, {4, u"IV", u"황제"},
        {5, u"V", u"교황"},     {6, u"VI", u"연인"},
        {7, u"VII", u"전차"},   {8, u"VIII", u"정의"},
        {9, u"IX", u"은둔자"},  {10, u"X", u"운명의 수레바퀴"},
        {11, u"XI", u"힘"},     {12, u"XII", u"매달린 사람"},
        {13, u"XIII", u"죽음"}, {14, u"XIV", u"절제"},
        {15, u"XV", u"악마"},   {16, u"XVI", u"탑"},
        {17, u"XVII", u"별"},   {18, u"XVIII", u"달"},
        {19, u"XIX", u"태양"},  {20, u"XX", u"심판"},
        {21, u"XXI", u"세계"},  {22, u"0", u"바보"},
    }};
    return arcana;
}

}  // namespace gaon::tarot
