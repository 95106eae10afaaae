#include "han_strokes.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <iterator>

int KangXiRadicalStrokes(int radical) {
    // The KangXi radicals are numbered in order of their strokes: the first number of each
    // stroke count from 1 to 17.
    static const int kFirstOfStrokes[] = {1, 7, 30, 61, 95, 118, 147, 167, 176, 187, 195, 201, 205, 209, 211, 212, 214};
    if (radical < 1 || radical > 214) return 0;
    return int(std::upper_bound(std::begin(kFirstOfStrokes), std::end(kFirstOfStrokes), radical) -
               std::begin(kFirstOfStrokes));
}

QList<RadicalFiling> ParseRadicalFilings(QStringView value) {
    QList<RadicalFiling> filings;
    for (QStringView item : value.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype dot = item.indexOf(u'.');
        if (dot < 0 || item.left(dot).contains(u'\'')) continue;
        bool radicalOk = false;
        bool residualOk = false;
        const int radical = item.left(dot).toInt(&radicalOk);
        const int residual = item.mid(dot + 1).toInt(&residualOk);
        if (radicalOk && residualOk && KangXiRadicalStrokes(radical) > 0) filings.append({radical, residual});
    }
    return filings;
}

int OriginalStrokes(char32_t code, int totalStrokes, const QList<RadicalFiling>& filings) {
    static const QHash<char32_t, int> numerals{{U'一', 1}, {U'二', 2}, {U'三', 3}, {U'四', 4}, {U'五', 5},
                                               {U'六', 6}, {U'七', 7}, {U'八', 8}, {U'九', 9}, {U'十', 10}};
    if (const auto it = numerals.find(code); it != numerals.end()) return *it;
    // Where practice counts a character differently from every public field.
    static const QHash<char32_t, int> exceptions{
        {U'曺', 11},  // the surname 조, counted as 曹, of which it is the Korean form
    };
    if (const auto it = exceptions.find(code); it != exceptions.end()) return *it;
    // Each filing counts its radical in full and takes the residual as the index gives it,
    // negative where the character is its radical short of a stroke (王 under 玉 is 96.-1).
    // The filings of one character may split it differently, and only the split along a
    // reduced component restores it, so the largest count wins: 視 is 見 7 + 4 in the
    // dictionary but 示 5 + 7 in kRSUnicode, its 礻 restored; 初 is 刀 2 + 5 or 衣 6 + 2.
    int strokes = totalStrokes;
    for (const RadicalFiling& f : filings) strokes = std::max(strokes, KangXiRadicalStrokes(f.radical) + f.residual);
    return strokes;
}
