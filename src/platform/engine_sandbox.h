#pragma once
// The browser engine refuses to start its sandbox for the root user and takes the whole
// program down at the first page shown. Run as root, the program turns the sandbox off itself,
// before the engine starts, and says so.
#include <cstdio>
#include <functional>

#include <sys/types.h>

namespace gaon {

// For the effective user root (and unless the sandbox is off already) turns the engine's
// sandbox off and writes one line saying so to `notices`; returns whether it did. Must run
// before the first browser view is made.
bool TurnEngineSandboxOffForRoot(std::FILE* notices = stderr);

// Replaces the effective user id the check sees; an empty function restores the real one.
using EffectiveUserSeam = std::function<uid_t()>;
void SetEffectiveUserSeam(EffectiveUserSeam seam);

}  // namespace gaon
