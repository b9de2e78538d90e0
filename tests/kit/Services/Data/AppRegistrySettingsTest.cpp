/*
 * Checks how the kit's build settings are loaded and combined, and how the optional build info
 * asset is read. SettingsContent writes a temporary content folder, a world is created on it, and
 * the first use of the settings loads them. A file in the world's data folder and one named by an
 * environment variable can add to the asset, member by member. Such files therefore have to be
 * written after the world exists but before the settings are first read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/BuildInfo/BuildInfoService.h"
#include "tests/support/TempDir.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using kit::Ombrakit;

// A content folder whose "OmbrakitSettings" text is the given one (none: no asset).
struct SettingsContent {
    // The tests declare the content before the world, so the folder outlives the world that reads
    // it.
    test::TempDir dir{"kit-settings"};
    // A null text leaves the asset out altogether. A given text is stored as a string inside a
    // valid outer document, so it may be malformed itself without making the asset file
    // unreadable.
    explicit SettingsContent(const char* text, const char* buildInfo = nullptr) {
        std::filesystem::create_directories(dir / "Resources");
        std::filesystem::create_directories(dir / "Scenes");
        if (text)
            std::ofstream(dir / "Resources/OmbrakitSettings.json")
                << nlohmann::json{{"type", "text"}, {"text", text}};
        if (buildInfo)
            std::ofstream(dir / "Resources/OmbrakitBuildInfo.json")
                << nlohmann::json{{"type", "text"}, {"text", buildInfo}};
    }
    test::WorldOptions Options() const {
        test::WorldOptions o;
        o.contentDir = dir.String();
        return o;
    }
};

TEST(AppRegistrySettingsTest, AbsentOrUnreadableSettingsRaiseEveryTime) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "Failed to load App Registry Settings : not found"},
        {"not json",
         "Failed to load App Registry Settings : OmbrakitSettings is not valid JSON (malformed JSON"},
        {"[1, 2]", "Failed to load App Registry Settings : OmbrakitSettings is not a JSON object"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text ? text : "(no asset)");
        SettingsContent content(text);
        test::World world(content.Options());
        // The second attempt shows that a failed load is not remembered as a finished one: the
        // same error is raised again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ASSERT_TRUE(test::ThrowsWithMessage<std::runtime_error>([&] { (void)Ombrakit::Settings(); },
                                                                    testing::StartsWith(message)));
        }
    }
}

// A member of the wrong type, in the asset or in a file over it, is named and skipped: what the
// layers below gave it stands, and so does the rest of the record.
TEST(AppRegistrySettingsTest, AWrongMemberIsNamedAndTheRestStands) {
    SettingsContent content(
        R"({"version": "one", "config": {"android": {"googlePlay": {"plinquoGameId": "zb", "adjustAppToken": 5}}}})");
    test::World world(content.Options());
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the first read of the settings.
    std::ofstream(world.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName)
        << R"({"version": 1e300, "config": {"android": {"googlePlay": {"plinquoGameId": 7, "plinquoAppToken": "tok-from-data"}}}})";
    const kit::AppRegistrySettings& s = Ombrakit::Settings();
    // Neither layer has a usable version, text in the asset and a number out of range in the file,
    // so the default remains. The game id shows the other case: the file's 7 is skipped and the
    // asset's "zb" stands.
    EXPECT_EQ(s.version, kit::AppRegistrySettings().version);
    EXPECT_EQ(Ombrakit::CurrentAppMarketConfig().plinquoGameId, "zb");
    EXPECT_EQ(Ombrakit::CurrentAppMarketConfig().plinquoAppToken, "tok-from-data");
    EXPECT_EQ(Ombrakit::CurrentAppMarketConfig().adjustAppToken, "");
    const std::string file = (world.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName).string();
    for (const std::string& line :
         {std::string("[OmbrakitSettings] Build settings OmbrakitSettings: member \"version\" ignored"),
          std::string("[OmbrakitSettings] Build settings OmbrakitSettings: member "
                      "\"config.android.googlePlay.adjustAppToken\" ignored"),
          "[OmbrakitSettings] Build settings " + file + ": member \"version\" ignored (number out of range",
          "[OmbrakitSettings] Build settings " + file +
              ": member \"config.android.googlePlay.plinquoGameId\" ignored"})
        EXPECT_TRUE(world.HasLogContaining(line)) << line;
}

TEST(AppRegistrySettingsTest, ADamagedSettingsFileIsNamedAndIgnored) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
        const char* error;  // after the path
    };
    // Returns a writer that keeps its own copy of the text, because it is called later, once the
    // world and its data folder exist.
    const auto text = [](std::string t) {
        return [t](const std::filesystem::path& p) { std::ofstream(p) << t; };
    };
    // The failures range from a path that cannot be read as a file to valid JSON of the wrong
    // shape. The 100000 open brackets have to end in the message about nesting, which means that
    // parsing stops at a depth limit.
    const std::vector<Case> cases = {
        {"a directory", [](const auto& p) { std::filesystem::create_directory(p); },
         " is a directory; ignored"},
        {"empty", text(""), " is not valid JSON (malformed JSON at byte"},
        {"truncated", text(R"({"config": {"android")"), " is not valid JSON (malformed JSON at byte"},
        {"too deep", text("{\"config\":" + std::string(100000, '[')), " is not valid JSON (nested deeper"},
        {"an array", text("[]"), " is not a JSON object; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsContent content(
            R"({"version": 3, "config": {"android": {"googlePlay": {"plinquoGameId": "zb"}}}})");
        test::World world(content.Options());
        const auto path = world.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName;
        c.write(path);
        // Both values come from the asset, so the damaged file neither raised an error nor changed
        // a member.
        EXPECT_EQ(Ombrakit::Settings().version, 3);
        EXPECT_EQ(Ombrakit::CurrentAppMarketConfig().plinquoGameId, "zb");
        EXPECT_TRUE(
            world.HasLogContaining("[OmbrakitSettings] Build settings file " + path.string() + c.error))
            << testing::PrintToString(world.Logs());
    }
}

TEST(AppRegistrySettingsTest, PartialSettingsKeepTheDefaults) {
    SettingsContent content(
        R"({"version": 7, "config": {"android": {"googlePlay": {"plinquoGameId": "zb"}}}})");
    test::World world(content.Options());
    const kit::AppRegistrySettings& s = Ombrakit::Settings();
    EXPECT_EQ(s.version, 7);
    EXPECT_EQ(Ombrakit::CurrentAppMarketConfig().plinquoGameId, "zb");
    // The asset does not mention this flag, so the value is the record's own default.
    EXPECT_TRUE(s.config.app.flags.applovinMaxMediationStable);
    EXPECT_EQ(s.config.firebase.remoteConfigUrl, "");
    EXPECT_TRUE(world.HasLog("[OmbrakitSettings] App Registry Settings [v7] loaded"));
    EXPECT_EQ(&Ombrakit::Settings(), &s);  // loaded once
}

TEST(AppRegistrySettingsTest, SecretsComeFromOutsideTheRepositoryAndAreNeverLogged) {
    SettingsContent content(
        R"({"version": 2, "config": {"android": {"googlePlay": {"plinquoGameId": "zb"}}}})");
    test::World world(content.Options());
    std::ofstream(world.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName)
        << R"({"config": {"android": {"googlePlay": {"adjustAppToken": "adj-from-data"}}}})";
    const auto envFile = content.dir / "env-settings.json";
    std::ofstream(envFile)
        << R"({"config": {"android": {"googlePlay": {"applovin": {"sdkKey": "max-from-env"}}}}})";
    ::setenv(kit::AppRegistrySettingsResolver::EnvironmentVariable, envFile.c_str(), 1);
    // The settings are loaded by this call, while the variable is set. The loaded record is kept,
    // so the variable can be removed straight after and does not reach later tests in the process.
    const kit::AppMarketConfig& market = Ombrakit::CurrentAppMarketConfig();
    ::unsetenv(kit::AppRegistrySettingsResolver::EnvironmentVariable);
    EXPECT_EQ(market.plinquoGameId, "zb");
    EXPECT_EQ(market.adjustAppToken, "adj-from-data");
    EXPECT_EQ(market.applovin.sdkKey, "max-from-env");
    // The message is written by the caller, not by the settings code, so the logger itself has to
    // replace the loaded values wherever they turn up in a text.
    Ombrakit::Logger().LogError("X", "starting with adj-from-data and max-from-env");
    EXPECT_TRUE(world.HasLog("[X] starting with [redacted] and [redacted]"));
}

TEST(AppRegistrySettingsTest, TheRepositorysSettingsHoldNoSecret) {
    std::ifstream in(std::filesystem::path(test::World::DataPath()) /
                     "../../content/Resources/OmbrakitSettings.json");
    ASSERT_TRUE(in);
    // Parsed twice, because the asset is a JSON document whose "text" member holds the settings as
    // a JSON string.
    const auto doc = nlohmann::json::parse(nlohmann::json::parse(in)["text"].get<std::string>());
    for (const char* market : {"googlePlay", "amazonStore"}) {
        const auto& m = doc["config"]["android"][market];
        EXPECT_EQ(m.value("adjustAppToken", ""), "");
        EXPECT_EQ(m.value("applovin", nlohmann::json::object()).value("sdkKey", ""), "");
    }
    EXPECT_EQ(doc["config"]["facebook"].value("clientToken", ""), "");
}

TEST(BuildInfoServiceTest, AvailableOnlyWithAReadableAsset) {
    struct Case {
        const char* text;
        bool available;
        const char* id;
    };
    // Absent, unreadable and valid build info. The first two have to report unavailable without
    // raising, unlike the settings, whose absence is an error.
    for (Case c :
         {Case{nullptr, false, ""}, Case{"broken", false, ""}, Case{R"({"Id": "b42"})", true, "b42"}}) {
        SettingsContent content("{}", c.text);
        test::World world(content.Options());
        kit::BuildInfoService service;
        EXPECT_EQ(service.IsAvailable(), c.available);
        // The record is dereferenced only after the service has reported it available.
        if (c.available) {
            EXPECT_EQ(service.BuildInfo()->Id, c.id);
            EXPECT_EQ(service.BuildInfo()->GitRef, "");
        }
    }
}

}  // namespace
