/*
 * Registers the dream window's class for opening by name.
 */
#include "dreams_forms.h"

#include "dream_window.h"
#include "platform/forms.h"

namespace gaon::dreams {
void RegisterDreamForms() { gaon::Forms::Register<Frm꿈해몽C>(); }
}  // namespace gaon::dreams
