#pragma once
// Makes the frame's own windows (the result viewer) known by name.
namespace gaon::frame {
void RegisterFrameForms();
}  // namespace gaon::frame
