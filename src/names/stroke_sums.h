#pragma once
// The stroke sums of a name and the prepared pages they choose (StrokeSumPages): one page
// per sum from 0 to 99 in each period's folder under "\기러기\".
#include "name_message.h"

#include <QList>
#include <QString>
#include <optional>

namespace gaon::names {

struct StrokeSumPage {
    QString name;                     // "\su08.htm"; empty for a sum of 100 or more
    std::optional<Message> overflow;  // the overflow notice, for a sum of 100 or more
};

// "\" + prefix + "0" + the sum + ".htm" for a sum below 100: the one "0" stands before any
// sum, so 8 gives "\su08.htm" and 23 "\su023.htm". From 100 on there is no page, only the
// overflow notice "성명풀이(100 초과) OverFlow<sum>" / "[OverFlow NameCountSU]".
StrokeSumPage StrokeSumPageName(int sum, const QString& prefix);

// The four period sums of surname Y, first given syllable X and last given syllable Z.
struct PeriodSums {
    int early = 0;   // 초년: X + Z
    int middle = 0;  // 중년: Y + Z
    int prime = 0;   // 장년: Y + X
    int late = 0;    // 말년: X + Z + Y
    bool operator==(const PeriodSums&) const = default;
};
PeriodSums PeriodSumsOf(int surname, int middle, int last);

// The four page paths under the program folder. A sum without a page leaves the period
// folder itself as its path, which names no page; its notice is in `overflows`, in period
// order.
struct PeriodPages {
    QString early;
    QString middle;
    QString prime;
    QString late;
    QList<Message> overflows;
};
PeriodPages StrokeSumPages(const PeriodSums& sums);

}  // namespace gaon::names
