#pragma once
// Today's date for the rules that read the calendar (the writing date of the user file, the
// target-date defaults, the week of the weekly readings). Tests fix it.
#include <QDate>

namespace gaon {

QDate Today();

// Fixes today's date; an invalid date returns to the system clock.
void SetTodayForTests(const QDate& date);

}  // namespace gaon
