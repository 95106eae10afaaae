#include "shell_forms.h"

#include "frm_main.h"
#include "frm_result_viewer.h"
#include "platform/forms.h"

void RegisterShellForms() {
    gaon::Forms::Register<frm_main>();
    gaon::Forms::Register<Frm인터넷결과C>();
}
