/*
 * Hands the window classes of name analysis and name making to the form registry in one call; a
 * new window of either kind needs its own line in this list.
 */
#include "names_forms.h"

#include "frm_name_input.h"
#include "frm_name_pickers.h"
#include "frm_name_viewer.h"
#include "naming_windows.h"
#include "platform/forms.h"

namespace gaon::names {
void RegisterNamesForms() {
    gaon::Forms::Register<Frm성명풀이C>();
    gaon::Forms::Register<Frm성명학_성씨C>();
    gaon::Forms::Register<Frm성명학_중간이름C>();
    gaon::Forms::Register<Frm성명학_마지막이름C>();
    gaon::Forms::Register<Frm인터넷성명풀이C>();
    gaon::Forms::Register<Frm작명풀이C>();
    gaon::Forms::Register<Frm작명학_성씨C>();
    gaon::Forms::Register<Frm작명학_이름획수C>();
    gaon::Forms::Register<Frm인터넷작명풀이C>();
}
}  // namespace gaon::names
