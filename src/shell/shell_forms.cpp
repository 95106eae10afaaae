#include "shell_forms.h"

#include "frm_main.h"
#include "platform/forms.h"

namespace gaon::shell {

// The alternative main menus stay unregistered: nothing in the program opens them.
void RegisterShellForms() { gaon::Forms::Register<frm_main>(); }

}  // namespace gaon::shell
