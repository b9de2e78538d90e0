#pragma once
#include <cstdio>
#include <filesystem>

#include "app/AppOptions.h"

namespace app {
// Runs the game until it quits or the simulated time limit passes; returns the exit code.
int RunGame(const AppOptions& options, bool interactive);
// The log file for appending, or null after saying once on standard error why it cannot be.
std::FILE* OpenLogFile(const std::filesystem::path& path);
}  // namespace app
