#pragma once
// Makes the main menu known by name.
namespace gaon::shell {
void RegisterShellForms();
}  // namespace gaon::shell
