/*
 * Builds the table of stroke counts and sound patterns that suit a surname. Stroke counts pass
 * when their four sums are all in the auspicious list, and each passing set is then paired with
 * every harmonious pattern of three elements.
 */
#include "combination_table.h"

#include <algorithm>

namespace gaon::names {
namespace {
// The order carries the rule: each element generates the one after it, and the last generates the
// first.
const QString kCycle = QStringLiteral("목화토금수");
}

const QList<int>& AuspiciousNumbers() {
    static const QList<int> numbers{1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                                    32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};
    return numbers;
}

bool IsAuspicious(int number) {
    // Binary search needs the list in ascending order, so a new number must go in at its sorted
    // place.
    return std::binary_search(AuspiciousNumbers().begin(), AuspiciousNumbers().end(), number);
}

FortuneNumbers FortunesOf(int surname, int first, int second) {
    // Strokes 8, 5 and 3 give 5 + 3 = 8, 8 + 5 = 13, 8 + 3 = 11 and 8 + 5 + 3 = 16, which are all
    // auspicious.
    return {first + second, surname + first, surname + second, surname + first + second};
}

QChar GeneratedBy(QChar element) {
    const qsizetype at = kCycle.indexOf(element);
    // The remainder wraps 수 round to 목. A character outside the cycle gives a null QChar, which
    // InHarmony rejects.
    return at < 0 ? QChar() : kCycle[(at + 1) % kCycle.size()];
}

bool InHarmony(QChar a, QChar b) { return !GeneratedBy(a).isNull() && (GeneratedBy(a) == b || GeneratedBy(b) == a); }

// Neighbours in the cycle go together in either direction, but an element does not go with itself.
// The middle element has two partners on each side, so there are 5 × 2 × 2 = 20 patterns, 목화목
// among them.
QStringList HarmoniousSoundPatterns() {
    QStringList patterns;
    for (QChar a : kCycle)
        for (QChar b : kCycle)
            for (QChar c : kCycle)
                if (InHarmony(a, b) && InHarmony(b, c)) patterns << (QString(a) + b + c);
    return patterns;
}

// Rows come out ordered by surname as given, first, second, then pattern. A stroke count listed
// twice gives its rows twice, and an empty list gives none.
QList<StrokeCombination> GenerateCombinationRows(const QList<int>& surnameStrokes) {
    const QStringList patterns = HarmoniousSoundPatterns();
    QList<StrokeCombination> rows;
    for (int surname : surnameStrokes)
        for (int first = 1; first <= kMaxGivenStrokes; ++first)
            for (int second = 1; second <= kMaxGivenStrokes; ++second) {
                const FortuneNumbers f = FortunesOf(surname, first, second);
                if (!IsAuspicious(f.won) || !IsAuspicious(f.hyeong) || !IsAuspicious(f.ri) || !IsAuspicious(f.jeong))
                    continue;
                for (const QString& pattern : patterns)
                    rows.append({QString::number(surname), QString::number(first), QString::number(second),
                                 QString::number(f.won), QString::number(f.hyeong), QString::number(f.ri),
                                 QString::number(f.jeong), pattern});
            }
    return rows;
}

}  // namespace gaon::names
