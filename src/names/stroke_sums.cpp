/*
 * Adds the strokes of a name in four ways and turns each sum into the path of a prepared page,
 * collecting a notice for each sum that has no page.
 */
#include "stroke_sums.h"

#include "platform/paths.h"

namespace gaon::names {

StrokeSumPage StrokeSumPageName(int sum, const QString& prefix) {
    if (sum < 100)
        return {QStringLiteral("\\") + prefix + QStringLiteral("0") + QString::number(sum) + QStringLiteral(".htm"),
                std::nullopt};
    return {QString(), Message{QStringLiteral("성명풀이(100 초과) OverFlow") + QString::number(sum),
                               QStringLiteral("[OverFlow NameCountSU]"), false}};
}

PeriodSums PeriodSumsOf(int surname, int middle, int last) {
    // The order is early, middle, prime, late: strokes 8, 5 and 10 give 15, 18, 13 and 23.
    return {middle + last, surname + last, surname + middle, middle + last + surname};
}

PeriodPages StrokeSumPages(const PeriodSums& sums) {
    PeriodPages pages;
    // A call may append a notice, so the order of the four calls below is the order of overflows.
    const auto page = [&pages](const char16_t* folder, int sum) {
        const StrokeSumPage name = StrokeSumPageName(sum, QStringLiteral("su"));
        if (name.overflow) pages.overflows.append(*name.overflow);
        return ProgramPath(QString::fromUtf16(folder) + name.name);
    };
    pages.early = page(u"\\기러기\\초년운", sums.early);
    pages.middle = page(u"\\기러기\\중년운", sums.middle);
    pages.prime = page(u"\\기러기\\장년운", sums.prime);
    pages.late = page(u"\\기러기\\말년운", sums.late);
    return pages;
}

}  // namespace gaon::names
