/*
 * One shared date, while valid, overrides the system clock.
 */
#include "clock.h"

namespace gaon {
namespace {
// Starts as a null date, so nothing is fixed.
QDate& Fixed() {
    static QDate date;
    return date;
}
}  // namespace

QDate Today() { return Fixed().isValid() ? Fixed() : QDate::currentDate(); }

void SetTodayForTests(const QDate& date) { Fixed() = date; }

}  // namespace gaon
