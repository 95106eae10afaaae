/*
 * Registers the three tarot windows, so that gaon::Forms can show them by name.
 */
#include "tarot_forms.h"

#include "platform/forms.h"
#include "tarot_windows.h"

namespace gaon::tarot {
void RegisterTarotForms() {
    gaon::Forms::Register<Frm카드덱C>();
    gaon::Forms::Register<Frm타로메인New2C>();
    gaon::Forms::Register<Frm타로메인New1C>();
}
}  // namespace gaon::tarot
