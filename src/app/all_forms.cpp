/*
 * Calls each area's own registration function, which lets windows be shown by name afterwards, so
 * it must run before the first such call. A new area needs its header and its call added here.
 */
#include "all_forms.h"

#include "calendar/calendar_forms.h"
#include "dreams/dreams_forms.h"
#include "frame/frame_forms.h"
#include "names/names_forms.h"
#include "persons/persons_forms.h"
#include "readings/readings_forms.h"
#include "shell/shell_forms.h"
#include "talismans/talismans_forms.h"
#include "tarot/tarot_forms.h"

namespace gaon {

void RegisterAllForms() {
    frame::RegisterFrameForms();
    shell::RegisterShellForms();
    persons::RegisterPersonsForms();
    calendar::RegisterCalendarForms();
    readings::RegisterReadingsForms();
    names::RegisterNamesForms();
    tarot::RegisterTarotForms();
    dreams::RegisterDreamForms();
    talismans::RegisterTalismanForms();
}

}  // namespace gaon
