// zbgame: boots the runtime over the content folder and a data folder, loads the first scene and
// runs frames: on a terminal the player plays through the text front end; without one (or with
// --autoplay) it runs headless on the virtual clock and prints the engine log.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/AppOptions.h"
#include "app/GameLoop.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    try {
        options = app::ParseOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "zbgame: %s\n%s", e.what(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    try {
        app::PrepareDataDir(options.dataDir);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "zbgame: %s\n", e.what());
        return 2;
    }
    const bool terminal = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
    try {
        return app::RunGame(options, terminal && !options.autoplay);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zbgame: %s\n", e.what());
        return 1;
    }
}
