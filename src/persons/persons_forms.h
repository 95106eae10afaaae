#pragma once
// Makes the person registry known by name.
namespace gaon::persons {
void RegisterPersonsForms();
}  // namespace gaon::persons
