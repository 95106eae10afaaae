#pragma once
// Makes the windows of name analysis and name making known by name.
namespace gaon::names {
void RegisterNamesForms();
}  // namespace gaon::names
