#pragma once
// Makes the windows of the talisman gallery known by name.
namespace gaon::talismans {
void RegisterTalismanForms();
}  // namespace gaon::talismans
