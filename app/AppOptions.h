#pragma once
// Command line of zbgame.
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    std::string contentDir = "content";
    std::string dataDir;          // empty: ~/.local/share/zbgame
    std::optional<float> seconds;  // simulated seconds to run, then exit
    bool autoplay = false;        // a scripted player plays; never reads the terminal
    bool realtime = false;        // pace frames on the wall clock
    bool dev = false;             // development mode (as inside the editor)
    std::string scene;            // with --dev: open this scene first, as the editor plays any scene
    unsigned seed = 0;
    int levels = -1;              // autoplay: stop after this many levels
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line.
AppOptions ParseOptions(int argc, char** argv);
const char* Usage();
std::string DefaultDataDir();

}  // namespace app
