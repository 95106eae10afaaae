#pragma once
// Makes the person registry known by name.
void RegisterPersonsForms();
