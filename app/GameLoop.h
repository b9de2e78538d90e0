#pragma once
#include "app/AppOptions.h"

namespace app {
// Runs the game until it quits or the simulated time limit passes; returns the exit code.
int RunGame(const AppOptions& options, bool interactive);
}  // namespace app
