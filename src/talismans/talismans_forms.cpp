#include "talismans_forms.h"

#include "talisman_window.h"
#include "platform/forms.h"

namespace gaon::talismans {
void RegisterTalismanForms() { gaon::Forms::Register<Frm부적C>(); }
}  // namespace gaon::talismans
