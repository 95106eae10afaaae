/*
 * Keeps one replaceable export function; running it while none is installed returns an empty list
 * instead of throwing std::bad_function_call.
 */
#include "current_person.h"

namespace gaon::frame {
namespace {
CurrentPersonExport& Installed() {
    static CurrentPersonExport installed;
    return installed;
}
}  // namespace

void SetCurrentPersonExport(CurrentPersonExport exportFunction) { Installed() = std::move(exportFunction); }

QList<gaon::Message> ExportCurrentPerson() {
    if (!Installed()) return {};
    return Installed()();
}

}  // namespace gaon::frame
