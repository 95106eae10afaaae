#include "names_forms.h"

#include "names_windows.h"
#include "platform/forms.h"

namespace gaon::names {
void RegisterNamesForms() {
    gaon::Forms::Register<Frm성명풀이C>();
    gaon::Forms::Register<Frm작명풀이C>();
}
}  // namespace gaon::names
