// The command line: the input is its arguments, one a line. Whatever is typed, the options are
// either refused with a usage error (std::invalid_argument) or give a run the game can start: a
// --scene taken is one the runtime finds in the build list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"zbgame", "--content", fuzz::ShippedContent().string()};
    std::string arg;
    for (char c : fuzz::Text(data, size)) {
        if (c != '\n') {
            arg += c;
            continue;
        }
        args.push_back(arg);
        arg.clear();
    }
    if (!arg.empty()) args.push_back(arg);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    app::AppOptions options;
    try {
        options = app::ParseOptions(static_cast<int>(argv.size()), argv.data());
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (options.help || options.scene.empty()) return 0;
    engine::RuntimeOptions ro;
    ro.contentDir = options.contentDir;
    ro.inMemoryPrefs = true;
    engine::Runtime rt(ro);
    if (rt.BuildIndexOfPath(options.scene) < 0 && rt.BuildIndexOfPath("Scenes/" + options.scene) < 0)
        std::abort();  // taken, yet the game would open nothing
    return 0;
}
