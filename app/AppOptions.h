#pragma once
// Command line of zbgame.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    std::string contentDir = "content";
    std::string dataDir;           // empty: ~/.local/share/zbgame
    std::optional<float> seconds;  // simulated seconds to run, then exit
    bool autoplay = false;         // a scripted player plays; never reads the terminal
    bool realtime = false;         // pace frames on the wall clock
    bool dev = false;              // development mode (as inside the editor)
    std::string scene;             // with --dev: open this scene first, as the editor plays any scene
    uint32_t seed = 0;
    int levels = -1;  // autoplay: stop after this many levels
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line: an unknown
// option, a value that is not strictly a number of the option's kind and range, an empty
// --data-dir, a --content folder without Scenes/BuildSettings.json, or a --scene that is not in
// that build list.
AppOptions ParseOptions(int argc, char** argv);
// Makes the data folder if it is missing; throws std::invalid_argument when it cannot be made or
// written to.
void PrepareDataDir(const std::string& dir);
const char* Usage();
std::string DefaultDataDir();

}  // namespace app
