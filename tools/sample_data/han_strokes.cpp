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

namespace {

// The residual under the dictionary's radical where Unicode's residuals count a component
// otherwise than the dictionary writes it.
const QHash<char32_t, int>& ResidualCorrections() {
    static const QHash<char32_t, int> corrections = [] {
        QHash<char32_t, int> c{
            // 者 with more beside it (the characters that are their radical and 者 follow).
            {U'儲', 16},  // 言 7 + 者
            {U'藷', 16},  // 言 7 + 者
            {U'曙', 14},  // 罒 5 + 者
            {U'薯', 14},  // 罒 5 + 者
            {U'躇', 13},  // 艹 4 + 者
            // 垂 is 8 strokes (垂 8, 錘 16); a second filing of these counts it 9.
            {U'唾', 8},
            {U'睡', 8},
            // The dictionary files 視 under 見 with 示 written whole; Unicode counts it as 礻.
            {U'視', 5},
        };
        // 者 is written with its dot, 9 strokes, and so counted in every character that holds
        // it (都 16, 諸 16); Unicode leaves the dot out in some of them (暑 72.8, 著 140.8). Every
        // character of the name tables that holds 者 is listed, so that no version of the data
        // can drop the dot again.
        for (QChar code : QStringView(u"奢屠暑署著渚煮猪楮箸堵睹賭都諸緖覩")) c.insert(code.unicode(), 9);
        return c;
    }();
    return corrections;
}

}  // namespace

int OriginalStrokes(char32_t code, int totalStrokes, const QList<RadicalFiling>& kangXi,
                    const QList<RadicalFiling>& unicode) {
    static const QHash<char32_t, int> numerals{{U'一', 1}, {U'二', 2}, {U'三', 3}, {U'四', 4}, {U'五', 5},
                                               {U'六', 6}, {U'七', 7}, {U'八', 8}, {U'九', 9}, {U'十', 10}};
    if (const auto it = numerals.find(code); it != numerals.end()) return *it;
    // Where practice counts a character differently from every public field.
    static const QHash<char32_t, int> exceptions{
        {U'曺', 11},  // the surname 조, counted as 曹, of which it is the Korean form
        {U'者', 9},   // 耂 4 as written, 日 4 and the dot; its 耂 is not restored to 老
    };
    if (const auto it = exceptions.find(code); it != exceptions.end()) return *it;
    const RadicalFiling* own = !kangXi.isEmpty() ? &kangXi.first() : !unicode.isEmpty() ? &unicode.first() : nullptr;
    if (!own) return totalStrokes;
    // A filing under another radical splits the character along a component that is not its
    // radical, and that component is written whole or as it stands (囊 holds 衣 whole, 初's
    // 衤 is not restored), so only the dictionary's radical is counted in full. Under that
    // radical the indexes may count the rest differently (卿 26.8, 26.9 and 26.10, 成 62.2 and
    // 62.3); the largest is the older, fuller form the dictionary writes.
    int residual = own->residual;
    for (const QList<RadicalFiling>* index : {&kangXi, &unicode})
        for (const RadicalFiling& f : *index)
            if (f.radical == own->radical) residual = std::max(residual, f.residual);
    if (const auto it = ResidualCorrections().find(code); it != ResidualCorrections().end()) residual = *it;
    const int strokes = KangXiRadicalStrokes(own->radical) + residual;
    // A character that is its radical, or its radical short of a stroke (王 96.-1), counts as
    // the radical is written in the dictionary: 龜 16, 瓦 5, whatever its modern total.
    if (residual <= 0) return strokes;
    // Elsewhere the modern total is the floor: for a few characters the indexes' residual falls
    // short of the form as written (泰 85.5 and 求 85.2, their 氺 of 5 strokes; 露 173.12).
    return std::max(totalStrokes, strokes);
}
