#include "readings_forms.h"

#include "couple_windows.h"
#include "platform/forms.h"

void RegisterReadingsForms() {
    gaon::Forms::Register<Frm서브화면2C>();
    gaon::Forms::Register<Frm서브화면3C>();
    gaon::Forms::Register<Frm서브화면4C>();
}
