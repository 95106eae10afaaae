/*
 * Registers the converter window so that it can be opened by name.
 */
#include "calendar_forms.h"

#include "frm_converter.h"

namespace gaon::calendar {

void RegisterCalendarForms() { gaon::Forms::Register<Frm음양력변환기C>(); }

}  // namespace gaon::calendar
