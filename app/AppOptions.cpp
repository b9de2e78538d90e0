/*
 * Turns the command line into checked options and refuses bad input with std::invalid_argument,
 * whose message names the option at fault. ParseOptions walks the arguments once, converting
 * numbers as it meets them, then runs the checks that need the whole line: --scene against --dev,
 * the content folder, and the scene against the build list. The folder check comes before the
 * scene check because the scene check reads the file that the folder check has found.
 * PrepareDataDir is a separate step that writes to disk; parsing only reads.
 */
#include "app/AppOptions.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/engine/JsonText.h"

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
    // from_chars would take a minus sign for a signed T and stop quietly at trailing text, so the
    // digits are checked first. "-5" is thus refused as not a whole number rather than as out of
    // range.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    auto [end, ec] = digitsOnly ? std::from_chars(first, last, value)
                                : std::from_chars_result{first, std::errc::invalid_argument};
    // There are two ways to be out of range: the digits do not fit T, or they fit but fall outside
    // min and max. For --seed, 4294967295 passes, while 4294967296 overflows uint32_t and gets the
    // range message.
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && end == last && (value < min || value > max)))
        throw Bad(option,
                  "out of range (" + std::to_string(min) + " to " + std::to_string(max) + "): " + text);
    if (ec != std::errc() || end != last) throw Bad(option, "not a whole number: " + text);
    return value;
}

// A plain decimal number ("12", "0.5", "1e3"), finite and from 0 to MAX_SECONDS.
float Seconds(std::string_view option, const std::string& text) {
    // The filter keeps out "inf", "nan" and blanks; a sign may stand only inside the text, for an
    // exponent as in "1e-3". A misplaced one such as "1-2" passes the filter, but from_chars stops
    // at the minus and end != last refuses it.
    const bool plain = !text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string::npos &&
                       text.front() != '+' && text.front() != '-';
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = plain ? std::from_chars(text.data(), last, value, std::chars_format::general)
                           : std::from_chars_result{text.data(), std::errc::invalid_argument};
    // 86400 is the largest value let through; "1e5" parses whole to 100000 and gets the range
    // message.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == last && !(value <= MAX_SECONDS)))
        throw Bad(option,
                  "out of range (0 to " + std::to_string(static_cast<int>(MAX_SECONDS)) + "): " + text);
    if (ec != std::errc() || end != last || !std::isfinite(value)) throw Bad(option, "not a number: " + text);
    return static_cast<float>(value);
}

void CheckContentFolder(const std::string& dir) {
    std::error_code ec;
    // The error_code overload returns false where the other would throw a filesystem exception, so
    // a failed lookup ends in the same message as a missing file.
    if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / "Scenes" / "BuildSettings.json", ec))
        throw Bad("--content", dir + " is not a content folder (it has no Scenes/BuildSettings.json)");
}

constexpr std::string_view SCENES_FOLDER = "Scenes/";

// The scenes of the build list, as --scene names them (without the folder); empty when the list
// cannot be read, which the runtime reports in its own words when it boots.
std::vector<std::string> BuildSceneNames(const std::string& contentDir) {
    std::ifstream in(std::filesystem::path(contentDir) / "Scenes" / "BuildSettings.json");
    const nlohmann::json doc = engine::JsonText::Parse(engine::JsonText::ReadAll(in));
    std::vector<std::string> names;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) return names;
    for (const auto& entry : doc["scenes"]) {
        // One entry that is not a string discards the whole list, not just that entry.
        if (!entry.is_string()) return {};
        std::string name = entry.get<std::string>();
        if (name.starts_with(SCENES_FOLDER)) name.erase(0, SCENES_FOLDER.size());
        names.push_back(std::move(name));
    }
    return names;
}

// Only a scene of the build list can be opened: anything else would boot into nothing at all.
void CheckScene(const std::string& contentDir, const std::string& scene) {
    const std::vector<std::string> names = BuildSceneNames(contentDir);
    // Only this copy is shortened, so "Lobby", "Scenes/Lobby" and "Scenes/Lobby.json" all match a
    // build list entry "Scenes/Lobby"; the options keep the name as typed.
    std::string name = scene;
    if (name.starts_with(SCENES_FOLDER)) name.erase(0, SCENES_FOLDER.size());
    if (name.ends_with(".json")) name.resize(name.size() - 5);
    std::string list;
    for (const std::string& n : names) {
        if (n == name) return;
        list += (list.empty() ? "" : ", ") + n;
    }
    throw Bad("--scene", scene + " is not a scene of the build list; the scenes are: " +
                             (list.empty() ? "(none)" : list));
}

}  // namespace

const char* Usage() {
    return "usage: zbgame [--content DIR] [--data-dir DIR] [--seconds S] [--autoplay] [--seed N]\n"
           "              [--levels N] [--realtime] [--dev [--scene NAME]]\n";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. With both unset the folder is relative, so
    // it depends on the directory the game is started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zbgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zbgame";
    return ".zbgame";
}

AppOptions ParseOptions(int argc, char** argv) {
    AppOptions o;
    bool dataDirGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Consumes the next argument by moving i, so it must be called just once per option. It
        // takes whatever follows, even another option: "--data-dir --dev" names a folder called
        // --dev.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(a) + " needs a value");
            return argv[++i];
        };
        if (a == "--content")
            o.contentDir = value();
        else if (a == "--data-dir") {
            o.dataDir = value();
            dataDirGiven = true;
            if (o.dataDir.empty()) throw Bad(a, "needs a folder, not an empty name");
        } else if (a == "--seconds")
            o.seconds = Seconds(a, value());
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--realtime")
            o.realtime = true;
        else if (a == "--dev")
            o.dev = true;
        else if (a == "--scene") {
            o.scene = value();
            if (o.scene.empty()) throw Bad(a, "needs a scene name");
        } else if (a == "--seed")
            o.seed = WholeNumber<uint32_t>(a, value(), 0, UINT32_MAX);
        else if (a == "--levels")
            o.levels = WholeNumber<int>(a, value(), 0, INT32_MAX);
        else if (a == "--help" || a == "-h")
            o.help = true;
        else
            throw std::invalid_argument("unknown option " + std::string(a));
    }
    // Help skips the checks below, so it needs no content folder, and dataDir may still be empty
    // on return. An unknown option or a bad number anywhere on the line has already thrown by now.
    if (o.help) return o;
    if (!o.scene.empty() && !o.dev) throw std::invalid_argument("--scene needs --dev");
    CheckContentFolder(o.contentDir);
    if (!o.scene.empty()) CheckScene(o.contentDir, o.scene);
    if (!dataDirGiven) o.dataDir = DefaultDataDir();
    return o;
}

void PrepareDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && !std::filesystem::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    // Adding files to a folder takes both write and search permission. errno is read at once,
    // before another call can change it.
    if (!ec && ::access(dir.c_str(), W_OK | X_OK) != 0) ec = std::error_code(errno, std::generic_category());
    if (ec) throw Bad("--data-dir", "cannot keep the game's data in " + dir + " (" + ec.message() + ")");
}

}  // namespace app
