#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameLoop.h"
#include "tests/support/TempDir.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

struct Played {
    int exitCode = -1;
    std::string log;
};

// One level of the shipped game, played by the scripted player through zbgame's own loop.
Played PlayOneLevel(const fs::path& dataDir) {
    app::AppOptions options;
    options.contentDir = test::World::DataPath("../../content");
    options.dataDir = dataDir.string();
    options.autoplay = true;
    options.seed = 3;
    options.levels = 1;
    Played run;
    testing::internal::CaptureStderr();
    run.exitCode = app::RunGame(options, false);
    run.log = testing::internal::GetCapturedStderr();
    return run;
}

// The settings files of the simulated SDKs and the kit, which the game only reads.
const std::vector<std::pair<std::string, std::string>> SETTINGS = {
    {"android.json", R"({"installStore": "com.android.vending", "advertisingIdFrames": 2})"},
    {"attribution.json", R"({"enabled": true, "adid": "kept-adid"})"},
    {"firebase.json", R"({"crashlyticsCollectionEnabled": true})"},
    {"review.json", R"({"frames": 1})"},
    {"consent_settings.json", R"({"updateSilent": false})"},
    {"mediation_settings.json", R"({"countryCode": "US"})"},
    {"OmbrakitSettings.json", R"({"config": {"facebook": {"clientToken": ""}}})"},
};

// A data folder after two levels, with every file the game reads from it in place.
class DamagedDataFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<test::TempDir>("zbgame-damage");
        seed_ = *root_ / "seed";
        for (int level = 0; level < 2; ++level) ASSERT_EQ(PlayOneLevel(seed_).exitCode, 0);
        for (const auto& [name, text] : SETTINGS) WriteText(seed_ / name, text);
        WriteText(seed_ / "consent_state.json", R"({"status": "Obtained", "choice": "Granted"})");
        WriteText(
            seed_ / "ad_impression_log.json",
            R"({"firstStartTimestamp": 1700000000, "impressions": [], "registeredEvents": ["kept_event"]})");
        const auto builtIn = nlohmann::json::parse(ReadText(fs::path(test::World::DataPath("../../content")) /
                                                            "Resources" / "GameConfig_zbgame_1.0.0.json"));
        WriteText(seed_ / "GameConfig_zbgame_1.0.0", builtIn["text"].get<std::string>());
    }
    static void TearDownTestSuite() { root_.reset(); }

    static fs::path Copy(const std::string& name) {
        const fs::path dir = *root_ / name;
        fs::remove_all(dir);
        fs::copy(seed_, dir, fs::copy_options::recursive);
        return dir;
    }

    static std::unique_ptr<test::TempDir> root_;
    static fs::path seed_;
};
std::unique_ptr<test::TempDir> DamagedDataFolder::root_;
fs::path DamagedDataFolder::seed_;

enum class Damage { Truncated, Empty, RandomBytes, WrongTypes, Directory, ReadOnly };

const char* Name(Damage d) {
    switch (d) {
        case Damage::Truncated:
            return "truncated";
        case Damage::Empty:
            return "empty";
        case Damage::RandomBytes:
            return "random bytes";
        case Damage::WrongTypes:
            return "wrong types";
        case Damage::Directory:
            return "a directory";
        case Damage::ReadOnly:
            return "read-only";
    }
    return "";
}

void Apply(Damage d, const fs::path& p) {
    const std::string before = ReadText(p);
    switch (d) {
        case Damage::Truncated:
            WriteText(p, before.size() > 8 ? before.substr(0, before.size() / 2) : std::string(R"({"a": )"));
            break;
        case Damage::Empty:
            WriteText(p, "");
            break;
        case Damage::RandomBytes: {
            std::mt19937 random(7);
            std::string bytes(4096, '\0');
            for (char& c : bytes) c = static_cast<char>(random() & 0xff);
            WriteText(p, bytes);
            break;
        }
        case Damage::WrongTypes:
            WriteText(p, R"([1, "two", {"three": null}])");
            break;
        case Damage::Directory:
            fs::remove(p);
            fs::create_directories(p / "inside");
            break;
        case Damage::ReadOnly:
            if (!fs::exists(p)) WriteText(p, "");
            ::chmod(p.c_str(), 0444);
            break;
    }
}

// Whether the run must name the file. Some damage is no fault: an empty SQLite file is a new
// database, the journal's reader skips lines it cannot read, an empty cache is no cache.
// A read-only file is not asserted on: the superuser, who runs the tests here, writes it anyway.
// A level does not ask for a review, and nothing in the game reads the ad impression log yet.
bool MustBeNamed(const std::string& file, Damage d) {
    if (d == Damage::ReadOnly || file == "review.json" || file == "ad_impression_log.json") return false;
    if (file == "analytics.jsonl") return d == Damage::Directory;
    // SQLite's side files are its own to mend; one it cannot open at all is a fault.
    if (file == "prefs.sqlite-wal" || file == "prefs.sqlite-shm") return d == Damage::Directory;
    // The journal is kept from run to run and holds the pages a truncated file lost.
    if (file == "prefs.sqlite") return d != Damage::Empty && d != Damage::Truncated;
    if (file == "GameConfig_zbgame_1.0.0") return d != Damage::Empty;
    return true;
}

// Every file the game reads from its data folder.
std::vector<std::string> DataFiles() {
    std::vector<std::string> files = {"prefs.sqlite",         "prefs.sqlite-wal",        "prefs.sqlite-shm",
                                      "notifications.json",   "ad_impression_log.json",  "consent_state.json",
                                      "PlinquoSettings.json", "GameConfig_zbgame_1.0.0", "analytics.jsonl"};
    for (const auto& [name, text] : SETTINGS) files.push_back(name);
    return files;
}

TEST_F(DamagedDataFolder, AnUndamagedFolderPlaysOnAndNamesNoFile) {
    const Played undamaged = PlayOneLevel(Copy("undamaged"));
    ASSERT_EQ(undamaged.exitCode, 0);
    ASSERT_THAT(undamaged.log, testing::HasSubstr("button \"Level 3\""));
    for (const std::string& file : DataFiles()) {
        ASSERT_THAT(undamaged.log, testing::Not(testing::HasSubstr(file)));
    }
}

// One kind of damage to each file in turn (one case a kind, so that the kinds run side by side).
class DamagedDataFolderTest : public DamagedDataFolder, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDataFolderTest, EachDamagedFileIsNamedWhileTheGamePlaysOnAndTheOthersKeepTheirData) {
    const Damage damage = GetParam();
    for (const std::string& file : DataFiles()) {
        SCOPED_TRACE(file + ", " + Name(damage));
        const fs::path dir = Copy("case");
        Apply(damage, dir / file);
        const Played run = PlayOneLevel(dir);

        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.log, testing::HasSubstr("[autoplay] level completed"));
        if (MustBeNamed(file, damage)) {
            // The store's messages name its database for the side files too.
            EXPECT_THAT(run.log,
                        testing::HasSubstr(file.rfind("prefs.sqlite", 0) == 0 ? "prefs.sqlite" : file));
        }
        // The progress is in the preferences: unless they were the damaged file, they stand.
        if (file != "prefs.sqlite" || damage == Damage::ReadOnly) {
            EXPECT_THAT(run.log, testing::HasSubstr("button \"Level 3\""));
        }

        for (const auto& [other, text] : SETTINGS) {
            if (other != file) {
                EXPECT_EQ(ReadText(dir / other), text) << other;
            }
        }
        if (file != "GameConfig_zbgame_1.0.0") {
            EXPECT_EQ(ReadText(dir / "GameConfig_zbgame_1.0.0"), ReadText(seed_ / "GameConfig_zbgame_1.0.0"));
        }
        if (file != "analytics.jsonl") {
            EXPECT_THAT(ReadText(dir / "analytics.jsonl"),
                        testing::StartsWith(ReadText(seed_ / "analytics.jsonl")));
        }
        if (file != "PlinquoSettings.json") {
            EXPECT_EQ(nlohmann::json::parse(ReadText(dir / "PlinquoSettings.json"))["deviceId"],
                      nlohmann::json::parse(ReadText(seed_ / "PlinquoSettings.json"))["deviceId"]);
        }
        if (file != "ad_impression_log.json") {
            const auto log = nlohmann::json::parse(ReadText(dir / "ad_impression_log.json"));
            EXPECT_EQ(log["firstStartTimestamp"], 1700000000);
            EXPECT_EQ(log["registeredEvents"][0], "kept_event");
        }
        if (file != "consent_state.json") {
            EXPECT_EQ(ReadText(dir / "consent_state.json"), ReadText(seed_ / "consent_state.json"));
        }
        if (file != "notifications.json") {
            EXPECT_TRUE(nlohmann::json::parse(ReadText(dir / "notifications.json")).is_object());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDataFolderTest,
                         ::testing::Values(Damage::Truncated, Damage::Empty, Damage::RandomBytes,
                                           Damage::WrongTypes, Damage::Directory, Damage::ReadOnly),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             std::string id;
                             bool upper = true;
                             for (char c : std::string(Name(info.param))) {
                                 if (c == ' ' || c == '-') {
                                     upper = true;
                                 } else {
                                     id += upper ? static_cast<char>(std::toupper(c)) : c;
                                     upper = false;
                                 }
                             }
                             return id;
                         });

}  // namespace
