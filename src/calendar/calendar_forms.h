#pragma once
// Makes the calendar's windows known by name.
namespace gaon::calendar {
void RegisterCalendarForms();
}  // namespace gaon::calendar
