/*
 * Registers the reading windows with the platform's form registry, one call per class; a new
 * window needs its own line here to be known by name.
 */
#include "readings_forms.h"

#include "couple_windows.h"
#include "one_person_windows.h"
#include "platform/forms.h"

namespace gaon::readings {

void RegisterReadingsForms() {
    gaon::Forms::Register<Frm서브화면1_0C>();
    gaon::Forms::Register<Frm서브화면1_1C>();
    gaon::Forms::Register<Frm서브화면1_2C>();
    gaon::Forms::Register<Frm서브화면1_3C>();
    gaon::Forms::Register<Frm서브화면1C>();
    gaon::Forms::Register<Frm서브화면2C>();
    gaon::Forms::Register<Frm서브화면3C>();
    gaon::Forms::Register<Frm서브화면4C>();
}

}  // namespace gaon::readings
