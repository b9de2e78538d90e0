#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace app {

namespace {

// A run longer than a simulated day is a typing error, and one that never ends headless.
constexpr double MAX_SECONDS = 24 * 3600;

std::invalid_argument Bad(std::string_view option, const std::string& why) {
    return std::invalid_argument(std::string(option) + ": " + why);
}

// Decimal digits only, the whole text, within the type's range: no sign games, no hex, no
// blanks, no fractions or exponents that would be cut off.
template <typename T>
T WholeNumber(std::string_view option, const std::string& text, T min, T max) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    auto [end, ec] = digitsOnly ? std::from_chars(first, last, value) : std::from_chars_result{first, std::errc::invalid_argument};
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == last && (value < min || value > max)))
        throw Bad(option, "out of range (" + std::to_string(min) + " to " + std::to_string(max) + "): " + text);
    if (ec != std::errc() || end != last) throw Bad(option, "not a whole number: " + text);
    return value;
}

// A plain decimal number ("12", "0.5", "1e3"), finite and from 0 to MAX_SECONDS.
float Seconds(std::string_view option, const std::string& text) {
    const bool plain = !text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string::npos &&
                       text.front() != '+' && text.front() != '-';
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = plain ? std::from_chars(text.data(), last, value, std::chars_format::general)
                           : std::from_chars_result{text.data(), std::errc::invalid_argument};
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == last && !(value <= MAX_SECONDS)))
        throw Bad(option, "out of range (0 to " + std::to_string(static_cast<int>(MAX_SECONDS)) + "): " + text);
    if (ec != std::errc() || end != last || !std::isfinite(value)) throw Bad(option, "not a number: " + text);
    return static_cast<float>(value);
}

void CheckContentFolder(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / "Scenes" / "BuildSettings.json", ec))
        throw Bad("--content", dir + " is not a content folder (it has no Scenes/BuildSettings.json)");
}

}  // namespace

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
    bool dataDirGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(a) + " needs a value");
            return argv[++i];
        };
        if (a == "--content") o.contentDir = value();
        else if (a == "--data-dir") {
            o.dataDir = value();
            dataDirGiven = true;
            if (o.dataDir.empty()) throw Bad(a, "needs a folder, not an empty name");
        } else if (a == "--seconds") o.seconds = Seconds(a, value());
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--realtime") o.realtime = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--scene") {
            o.scene = value();
            if (o.scene.empty()) throw Bad(a, "needs a scene name");
        } else if (a == "--seed") o.seed = WholeNumber<uint32_t>(a, value(), 0, UINT32_MAX);
        else if (a == "--levels") o.levels = WholeNumber<int>(a, value(), 0, INT32_MAX);
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::invalid_argument("unknown option " + std::string(a));
    }
    if (o.help) return o;
    if (!o.scene.empty() && !o.dev) throw std::invalid_argument("--scene needs --dev");
    CheckContentFolder(o.contentDir);
    if (!dataDirGiven) o.dataDir = DefaultDataDir();
    return o;
}

}  // namespace app
