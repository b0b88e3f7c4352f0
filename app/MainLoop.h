#pragma once
#include "app/AppOptions.h"

namespace vp {
// Runs the game with these options; returns the process exit code.
int RunApp(const AppOptions& options);
}  // namespace vp
