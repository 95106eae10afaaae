#pragma once
// How name analysis and name making count a Hanja's strokes (원획): the character as the
// KangXi dictionary writes it, each reduced radical in its full form (氵 as 水 4, 艹 as 艸 6,
// 阝 as 阜 8 on the left and 邑 7 on the right, ...), and the numerals 一 to 十 by value.
// Free of the data files, so the rule can be checked on the Unihan values alone.
#include <QList>
#include <QStringView>

// One filing of a character in a radical-stroke index: the radical's number (1 to 214) and
// the strokes of the rest of the character as the index counts them.
struct RadicalFiling {
    int radical = 0;
    int residual = 0;
    bool operator==(const RadicalFiling&) const = default;
};

// The strokes of a KangXi radical written in full; 0 for a number outside 1 to 214.
int KangXiRadicalStrokes(int radical);

// The filings of a kRSKangXi or kRSUnicode value: "62.3", "85.9 75.8" (several filings of one
// character), "96.-1". A filing under a simplified radical ("120'.5") is left out: it files a
// simplified Chinese form, which Korean writing does not use, so no full form can be restored.
// Malformed items are left out too.
QList<RadicalFiling> ParseRadicalFilings(QStringView value);

// The 원획 of a character: its numeral value for 一 to 十, a count from the short list of
// exceptions, or else the dictionary's radical in full plus the rest of the character. The
// dictionary's radical is that of its own filing (`kangXi`), else of the first of `unicode`;
// filings under other radicals are not counted.
int OriginalStrokes(char32_t code, int totalStrokes, const QList<RadicalFiling>& kangXi,
                    const QList<RadicalFiling>& unicode);
