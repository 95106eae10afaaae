#pragma once
// The numeric value of a text, the one rule by which every window reads a number from a
// list, a text box or a line of a file: the leading decimal number (blanks before it
// skipped, an optional sign, an optional fraction) rounded to a whole number with halves
// going to the even neighbour. A text without a leading number is worth 0.
#include <QStringView>

namespace gaon {

long long NumericValue(QStringView text);

// [x]: x rounded to the nearest whole number, halves to the even neighbour.
long long RoundHalfEven(double x);

}  // namespace gaon
