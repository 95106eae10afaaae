/*
 * Registers the result viewer's class for opening by name.
 */
#include "frame_forms.h"

#include "frm_result_viewer.h"
#include "platform/forms.h"

namespace gaon::frame {

void RegisterFrameForms() { gaon::Forms::Register<Frm인터넷결과C>(); }

}  // namespace gaon::frame
