#pragma once
// Makes the reading windows known by name.
namespace gaon::readings {
void RegisterReadingsForms();
}  // namespace gaon::readings
