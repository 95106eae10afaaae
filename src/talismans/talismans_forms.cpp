#include "talismans_forms.h"

#include "platform/forms.h"
#include "talisman_list_window.h"
#include "talisman_view_window.h"
#include "talisman_window.h"

namespace gaon::talismans {
void RegisterTalismanForms() {
    gaon::Forms::Register<Frm부적C>();
    gaon::Forms::Register<Frm부적서브C>();
    gaon::Forms::Register<Frm부적확대그림C>();
}
}  // namespace gaon::talismans
