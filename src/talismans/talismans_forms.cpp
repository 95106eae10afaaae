/*
 * Registers the gallery's first window with the platform's form registry.
 */
#include "talismans_forms.h"

#include "platform/forms.h"
#include "talisman_window.h"

namespace gaon::talismans {
void RegisterTalismanForms() { gaon::Forms::Register<Frm부적C>(); }
}  // namespace gaon::talismans
