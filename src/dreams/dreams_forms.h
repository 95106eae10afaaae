#pragma once
// Makes the windows of the dream dictionary known by name.
namespace gaon::dreams {
void RegisterDreamForms();
}  // namespace gaon::dreams
