#include "persons_forms.h"

#include "frame/current_person.h"
#include "frm_registry.h"
#include "platform/forms.h"
#include "user_file.h"

namespace gaon::persons {

void RegisterPersonsForms() {
    gaon::Forms::Register<frm_사용자등록C>();
    // The main menus write the user file from the database at their start.
    frame::SetCurrentPersonExport(&ExportCurrentUserWithMessages);
}

}  // namespace gaon::persons
