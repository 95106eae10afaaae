#pragma once
// Makes the windows of tarot known by name.
namespace gaon::tarot {
void RegisterTarotForms();
}  // namespace gaon::tarot
