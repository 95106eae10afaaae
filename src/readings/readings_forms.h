#pragma once
// Makes the reading windows known by name.
void RegisterReadingsForms();
