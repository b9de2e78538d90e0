#include "app/AppOptions.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace app {

const char* Usage() {
    return "usage: zbgame [--content DIR] [--data-dir DIR] [--seconds S] [--autoplay] [--seed N]\n"
           "              [--levels N] [--realtime] [--dev [--scene NAME]]\n";
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zbgame";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zbgame";
    return ".zbgame";
}

AppOptions ParseOptions(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(a) + " needs a value");
            return argv[++i];
        };
        auto number = [&](const std::string& v) {
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            if (v.empty() || *end) throw std::invalid_argument(std::string(a) + ": not a number: " + v);
            return d;
        };
        if (a == "--content") o.contentDir = value();
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--seconds") {
            o.seconds = static_cast<float>(number(value()));
            if (*o.seconds < 0) throw std::invalid_argument("--seconds must not be negative");
        } else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--realtime") o.realtime = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--scene") o.scene = value();
        else if (a == "--seed") o.seed = static_cast<unsigned>(number(value()));
        else if (a == "--levels") o.levels = static_cast<int>(number(value()));
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::invalid_argument("unknown option " + std::string(a));
    }
    if (!o.scene.empty() && !o.dev) throw std::invalid_argument("--scene needs --dev");
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

}  // namespace app
