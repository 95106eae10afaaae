#pragma once
// Every window of the program known by name: the frame's, the main menu's and every area's.
// The program and the tests register through this one call.
namespace gaon {
void RegisterAllForms();
}  // namespace gaon
