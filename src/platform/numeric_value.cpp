/*
 * Reads the leading decimal number of a text and rounds it to a whole one. The scan copies only
 * the characters that belong to the number into a plain string, which is then converted and
 * rounded; whatever follows is ignored, so " -2.5kg" gives -2 and "12,345" gives 12.
 */
#include "numeric_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace gaon {

long long RoundHalfEven(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);  // the default rounding mode rounds halves to even
    // Kept below 2^63 (about 9.22e18), so the cast at the end cannot overflow; 9.1e18 already
    // gives the largest value.
    constexpr double kLimit = 9.0e18;
    if (r >= kLimit) return std::numeric_limits<long long>::max();
    if (r <= -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

long long NumericValue(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    std::string number;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) number += char(text[i++].unicode());
    bool digits = false;
    auto takeDigits = [&] {
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            number += char(text[i++].unicode());
            digits = true;
        }
    };
    takeDigits();
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        takeDigits();
    }
    // A lone sign or point ends here; ".5" and "5." both pass.
    if (!digits) return 0;
    // from_chars reads the number the same way whatever the locale says about decimal points.
    const char* begin = number.c_str();
    // from_chars accepts a leading minus but no plus.
    if (*begin == '+') ++begin;
    double value = 0;
    const auto parsed = std::from_chars(begin, number.c_str() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range)
        value = number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return RoundHalfEven(value);
}

}  // namespace gaon
