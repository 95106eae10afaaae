// The tarot rules without a window: card numbers, the deal, the table's places and
// instruction, the completion of the picks and the page of each pick.
#include "platform/cp949.h"
#include "platform/paths.h"
#include "tarot/tarot_rules.h"
#include "test_support.h"

#include <QSet>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace gaon::tarot;

// Puts fixed inputs through the tarot rules as plain functions, mostly by data tables whose rows
// give an input and the result wanted for it. Deals take their randomness as a UniformFraction, so
// a test can hand in a seeded generator, a short cycle of fractions or the program's own fresh
// source. Page paths depend on the program folder, which initTestCase sets and the sample-folder
// test moves and then puts back. Declaring the metatype here lets a fraction source be a column of
// a test table.
Q_DECLARE_METATYPE(gaon::tarot::UniformFraction)

namespace {

// Gives the values in order and starts over at the end: {0.25, 0.75} yields 0.25, 0.75, 0.25 and
// so on. The list must not be empty, as its size is the divisor of the remainder.
UniformFraction Repeating(QList<double> values) {
    // The position is shared through a pointer, so copies of the returned function, such as the
    // one QFETCH makes, carry on from the same place. The lambda can also advance it without being
    // mutable.
    auto index = std::make_shared<qsizetype>(0);
    return [values, index] { return values[(*index)++ % values.size()]; };
}

// Both bounds count as inside. An empty list passes, so a caller that expects a certain number of
// cards compares the size itself.
bool AllDistinctIn(const QList<int>& numbers, int low, int high) {
    const QSet<int> set(numbers.begin(), numbers.end());
    if (set.size() != numbers.size()) return false;
    for (int n : numbers)
        if (n < low || n > high) return false;
    return true;
}

}  // namespace

class TestTarotRules : public QObject {
    Q_OBJECT
private slots:
    // The path tests compare strings alone, so this folder need not exist. Its Hangul name also
    // takes a non-ASCII folder through the path building.
    void initTestCase() { gaon::SetProgramFolder(QStringLiteral("/opt/가온별빛")); }

    // Numbers 1 to 22 are the upright arcana and 23 to 44 the same arcana reversed, so 31 is 31 -
    // 22 = 9 reversed. The rows sit at both ends of each half and just outside the range.
    void cardNumbers_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("arcanum");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("1 the Magician") << 1 << 1 << false;
        QTest::newRow("22 the Fool") << 22 << 22 << false;
        QTest::newRow("23 the Magician reversed") << 23 << 1 << true;
        QTest::newRow("31 arcanum 9 reversed") << 31 << 9 << true;
        QTest::newRow("44 the Fool reversed") << 44 << 22 << true;
        QTest::newRow("0 is no card") << 0 << 0 << false;
        QTest::newRow("45 is no card") << 45 << 0 << false;
    }
    void cardNumbers() {
        QFETCH(int, n);
        QFETCH(int, arcanum);
        QFETCH(bool, reversed);
        QCOMPARE(FaceOf(n).arcanum, arcanum);
        QCOMPARE(FaceOf(n).reversed, reversed);
        // Arcanum 0 stands for no card, so the same column also tells what IsCardNumber must
        // answer.
        QCOMPARE(IsCardNumber(n), arcanum != 0);
    }

    // Six slots make a row, 1100 units apart, and rows are 1700 apart. Slot 22 has index 21, three
    // full rows and three more cards: x = 600 + 3 * 1100 = 3900, y = 2400 + 3 * 1700 = 7500.
    void slotPositions_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("1") << 1 << QPoint(600, 2400);
        QTest::newRow("6 ends the first row") << 6 << QPoint(6100, 2400);
        QTest::newRow("7 starts the second") << 7 << QPoint(600, 4100);
        QTest::newRow("13") << 13 << QPoint(600, 5800);
        QTest::newRow("19 starts the short row") << 19 << QPoint(600, 7500);
        QTest::newRow("22") << 22 << QPoint(3900, 7500);
    }
    void slotPositions() {
        QFETCH(int, slot);
        QFETCH(QPoint, at);
        QCOMPARE(CardSlotTw(slot), at);
    }

    // Many deals: always 22 distinct cards, every card reachable, every card as likely.
    void dealsAreDistinctAndFair() {
        constexpr int deals = 4000;
        // One entry more than there are cards, so a card number is its own index and entry 0 stays
        // unused.
        QList<int> counts(kCardCount + 1, 0);
        QList<int> firstSlot(kCardCount + 1, 0);
        for (int seed = 1; seed <= deals; ++seed) {
            // Seeding with the loop counter makes each run check the same 4000 deals, so a failure
            // can be repeated from the seed in its message.
            const QList<int> deal = DrawDistinctCardNumbers(1, kCardCount, kDealCount, SeededRandom(quint32(seed)));
            QCOMPARE(deal.size(), kDealCount);
            QVERIFY2(AllDistinctIn(deal, 1, kCardCount), qPrintable(QStringLiteral("seed %1").arg(seed)));
            for (int n : deal) ++counts[n];
            ++firstSlot[deal[0]];
        }
        // Each card lies in half the deals; allow five standard deviations.
        const double expected = deals / 2.0;
        // A card is either in a deal or not, with chance 1/2, so the variance is 4000 * 0.25 =
        // 1000 and the deviation about 31.6. Five of them allow about 158 either way: counts from
        // 1842 to 2158 pass.
        const double spread = 5 * std::sqrt(deals * 0.25);
        for (int n = 1; n <= kCardCount; ++n) {
            QVERIFY2(std::abs(counts[n] - expected) < spread,
                     qPrintable(QStringLiteral("card %1: %2").arg(n).arg(counts[n])));
            // With 44 cards, each should come first in about 91 of the 4000 deals, so a count of
            // zero points to a card the first draw cannot reach.
            QVERIFY2(firstSlot[n] > 0, qPrintable(QStringLiteral("card %1 never drawn first").arg(n)));
        }
    }

    // A source that keeps repeating itself, or gives fractions outside [0, 1), still ends
    // with distinct cards in the range.
    void degenerateSourcesStillDeal_data() {
        QTest::addColumn<UniformFraction>("source");
        QTest::newRow("always 0") << Repeating({0.0});
        QTest::newRow("always just below 1") << Repeating({0.999999});
        // Spread over 44 numbers, a fraction of 1.0 would land on 1 + 44 = 45, one past the last
        // card.
        QTest::newRow("always 1") << Repeating({1.0});
        QTest::newRow("negative") << Repeating({-0.3});
        // Comparisons with NaN are false, so a range check made only of < and > lets it through,
        // and converting it to an integer is undefined.
        QTest::newRow("not a number") << Repeating({std::numeric_limits<double>::quiet_NaN()});
        QTest::newRow("two values over and over") << Repeating({0.25, 0.75});
    }
    void degenerateSourcesStillDeal() {
        QFETCH(UniformFraction, source);
        // A constant source keeps pointing at one card, so drawing again until a free number turns
        // up would never end. The deal has to reach 22 cards by some other way.
        const QList<int> deal = DrawDistinctCardNumbers(1, kCardCount, kDealCount, source);
        QCOMPARE(deal.size(), kDealCount);
        QVERIFY(AllDistinctIn(deal, 1, kCardCount));
    }

    void drawBeyondTheRange() {
        // Only five distinct numbers exist between 1 and 5, so a request for ten gives five. In
        // the next line a low bound above the high one gives an empty list.
        QCOMPARE(DrawDistinctCardNumbers(1, 5, 10, Repeating({0.5})).size(), 5);
        QVERIFY(DrawDistinctCardNumbers(5, 1, 3, Repeating({0.5})).isEmpty());
        // Drawing the whole range leaves a single free number for the last draw.
        QVERIFY(AllDistinctIn(DrawDistinctCardNumbers(1, 44, 44, SeededRandom(7)), 1, 44));
    }

    // Two deals made one right after the other (the same clock reading) still differ.
    void freshSourcesDiffer() {
        const QList<int> first = DrawDistinctCardNumbers(1, kCardCount, kDealCount, FreshDealRandom());
        const QList<int> second = DrawDistinctCardNumbers(1, kCardCount, kDealCount, FreshDealRandom());
        // Lists compare in order as well as content, so two independent deals are all but certain
        // to differ. Equal lists mean that both sources started from the same state.
        QVERIFY(first != second);
    }

    // The love spread counts down the cards still to pick, 3 - 1 = 2 after one pick. Other titles,
    // the empty one included, get the one-card text.
    void instructions_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("picks");
        QTest::addColumn<QString>("text");
        const QString one = QStringLiteral("카드를 1장 클릭- 선택해주세요!!");
        QTest::newRow("love spread: two blanks before 3")
            << kLoveSpreadTitle << 0 << QStringLiteral("카드를 차례로  3장 클릭- 선택해주세요!!");
        QTest::newRow("love spread after one pick")
            << kLoveSpreadTitle << 1 << QStringLiteral("카드를 차례로  2장 클릭- 선택해주세요!!");
        QTest::newRow("today") << kTodayTitle << 0 << one;
        QTest::newRow("love today") << kLoveTodayTitle << 0 << one;
        QTest::newRow("work") << kWorkTitle << 0 << one;
        QTest::newRow("no tarot title yet") << QString() << 0 << one;
    }
    void instructions() {
        QFETCH(QString, title);
        QFETCH(int, picks);
        QFETCH(QString, text);
        QCOMPARE(Instruction(title, picks), text);
    }

    // The title picks the folder and file prefix. Then come the arcanum in two digits and 1 for
    // upright or 2 for reversed: 31 is arcanum 9 reversed, so the name ends in 09-2.
    void oneCardPages_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("page");
        QTest::newRow("5 today") << kTodayTitle << 5 << "\\타로카드\\today\\ta-love-05-1.htm";
        QTest::newRow("10 love today: no leading 0")
            << kLoveTodayTitle << 10 << "\\타로카드\\love_today\\ta-love-10-1.htm";
        QTest::newRow("31 work: 9 reversed") << kWorkTitle << 31 << "\\타로카드\\work\\ta-bi-09-2.htm";
        QTest::newRow("32 work: 10 reversed") << kWorkTitle << 32 << "\\타로카드\\work\\ta-bi-10-2.htm";
        QTest::newRow("22 today") << kTodayTitle << 22 << "\\타로카드\\today\\ta-love-22-1.htm";
        QTest::newRow("44 today") << kTodayTitle << 44 << "\\타로카드\\today\\ta-love-22-2.htm";
        QTest::newRow("23 love today") << kLoveTodayTitle << 23 << "\\타로카드\\love_today\\ta-love-01-2.htm";
        QTest::newRow("meanings title") << kMeaningTitle << 5 << "";
        QTest::newRow("love spread title") << kLoveSpreadTitle << 5 << "";
        QTest::newRow("before any tarot command") << QString() << 5 << "";
        // Titles must match exactly; one trailing blank is enough to have no page.
        QTest::newRow("title with a blank more") << kTodayTitle + u' ' << 5 << "";
        QTest::newRow("no card") << kTodayTitle << 45 << "";
    }
    void oneCardPages() {
        QFETCH(QString, title);
        QFETCH(int, n);
        QFETCH(QString, page);
        // An empty expectation means no page, so it is not sent through ProgramPath. QString
        // compares null and empty as equal.
        QCOMPARE(OneCardPagePath(title, n), page.isEmpty() ? QString() : gaon::ProgramPath(page));
    }

    // The name holds the arcanum, then a digit for the orientation and one for the place, k + 1.
    // Card 25 as second pick is arcanum 3 reversed in place 2, giving 03-22. The place k runs from
    // 0 to 2.
    void loveSpreadPages_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("page");
        QTest::newRow("first pick 3") << 0 << 3 << "\\타로카드\\love_with\\ta-03-11.htm";
        QTest::newRow("second pick 25") << 1 << 25 << "\\타로카드\\love_with\\ta-03-22.htm";
        QTest::newRow("third pick 44") << 2 << 44 << "\\타로카드\\love_with\\ta-22-23.htm";
        QTest::newRow("third pick 12") << 2 << 12 << "\\타로카드\\love_with\\ta-12-13.htm";
        QTest::newRow("no fourth place") << 3 << 3 << "";
        QTest::newRow("no place before the first") << -1 << 3 << "";
    }
    void loveSpreadPages() {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(QString, page);
        QCOMPARE(LoveSpreadPagePath(k, n), page.isEmpty() ? QString() : gaon::ProgramPath(page));
    }

    void picksComplete_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("picks");
        // The kind travels as an int, so the enum needs no metatype of its own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("pages");
        using K = PicksOutcome::Kind;
        QTest::newRow("one card on the first pick")
            << kWorkTitle << QList<int>{31} << int(K::OneCard) << QStringList{"\\타로카드\\work\\ta-bi-09-2.htm"};
        QTest::newRow("love spread waits after one")
            << kLoveSpreadTitle << QList<int>{3} << int(K::Waiting) << QStringList{};
        QTest::newRow("and after two") << kLoveSpreadTitle << QList<int>{3, 25} << int(K::Waiting) << QStringList{};
        QTest::newRow("three picks in pick order")
            << kLoveSpreadTitle << QList<int>{3, 25, 44} << int(K::LoveSpread)
            << QStringList{"\\타로카드\\love_with\\ta-03-11.htm", "\\타로카드\\love_with\\ta-03-22.htm",
                           "\\타로카드\\love_with\\ta-22-23.htm"};
        // The single empty string is needed: the test body reads pages[0] for every OneCard
        // outcome.
        QTest::newRow("a title of no reading completes without a page")
            << kMeaningTitle << QList<int>{5} << int(K::OneCard) << QStringList{""};
        QTest::newRow("nothing picked") << kTodayTitle << QList<int>{} << int(K::Waiting) << QStringList{};
    }
    void picksComplete() {
        QFETCH(QString, title);
        QFETCH(QList<int>, picks);
        QFETCH(int, kind);
        QFETCH(QStringList, pages);
        const PicksOutcome outcome = CheckPicksComplete(title, picks);
        QCOMPARE(int(outcome.kind), kind);
        auto full = [](const QString& page) { return page.isEmpty() ? QString() : gaon::ProgramPath(page); };
        // QCOMPARE leaves the function on a mismatch, so by now the kind is the row's own and the
        // page list is long enough to index.
        if (outcome.kind == PicksOutcome::Kind::OneCard) QCOMPARE(outcome.cardPage, full(pages[0]));
        if (outcome.kind == PicksOutcome::Kind::LoveSpread)
            for (int k = 0; k < kLoveSpreadPicks; ++k) QCOMPARE(outcome.spreadPages[k], full(pages[k]));
    }

    void meaningPage() { QCOMPARE(TarotMeaningPage(), QStringLiteral("/opt/가온별빛/타로카드/tarot_mean.htm")); }

    // The sample folder holds every page the rules can name, each naming its reading at its
    // foot and its card, and the meanings of all 22 arcana.
    void sampleFolderHoldsEveryPage() {
        gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
        QStringList pages, titles;
        for (const QString& title : {kLoveTodayTitle, kTodayTitle, kWorkTitle})
            for (int n = 1; n <= kCardCount; ++n) {
                pages << OneCardPagePath(title, n);
                titles << title;
            }
        for (int k = 0; k < kLoveSpreadPicks; ++k)
            for (int n = 1; n <= kCardCount; ++n) {
                pages << LoveSpreadPagePath(k, n);
                titles << kLoveSpreadTitle;
            }
        // The count is taken on a set, so two readings that named the same file would show up.
        // Three one-card readings give 132 pages and three places of 44 cards give 132 more, 264
        // in all.
        QCOMPARE(QSet<QString>(pages.begin(), pages.end()).size(), 3 * 44 + 132);
        for (int i = 0; i < pages.size(); ++i) {
            const QString text = gaon::Cp949::Decode(gaontest::ReadBytes(pages[i]));
            // The pages were added in runs of 44, cards 1 to 44 in each, so the remainder gives
            // the card back: i = 52 gives 52 % 44 + 1 = 9. A change in the loops above must keep
            // that order.
            const int n = i % kCardCount + 1;
            const QString name = QString::fromUtf16(Arcana()[FaceOf(n).arcanum - 1].name);
            // The closing '<' pins the end of the title, so a longer title that merely begins with
            // this one does not match.
            QVERIFY2(text.contains(QStringLiteral("\"foot\">가온별빛 · ") + titles[i] + u'<'), qPrintable(pages[i]));
            QVERIFY2(
                text.contains(name + (FaceOf(n).reversed ? QStringLiteral(" (역방향)") : QStringLiteral(" (정방향)"))),
                qPrintable(pages[i]));
        }
        const QString meanings = gaon::Cp949::Decode(gaontest::ReadBytes(TarotMeaningPage()));
        for (const Arcanum& a : Arcana())
            QVERIFY2(meanings.contains(QString::fromUtf16(a.name) + u'<'), qPrintable(QString::fromUtf16(a.name)));
        // Exact counts catch a meaning given twice as well as one left out.
        QCOMPARE(meanings.count(QStringLiteral("정방향: ")), kArcanaCount);
        QCOMPARE(meanings.count(QStringLiteral("역방향: ")), kArcanaCount);
        gaon::SetProgramFolder(QStringLiteral("/opt/가온별빛"));
    }
};

// Runs with a QCoreApplication, so the rules have to work without a display.
QTEST_GUILESS_MAIN(TestTarotRules)
#include "tst_tarot_rules.moc"
