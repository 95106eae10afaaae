#pragma once
// Makes the calendar's windows known by name.
void RegisterCalendarForms();
