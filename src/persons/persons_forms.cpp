#include "persons_forms.h"

#include "frm_registry.h"

void RegisterPersonsForms() { gaon::Forms::Register<frm_사용자등록C>(); }
