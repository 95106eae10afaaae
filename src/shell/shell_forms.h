#pragma once
// Makes the shell's windows known by name.
void RegisterShellForms();
