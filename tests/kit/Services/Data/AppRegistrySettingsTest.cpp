#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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
    test::TempDir dir{"kit-settings"};
    explicit SettingsContent(const char* text, const char* buildInfo = nullptr) {
        std::filesystem::create_directories(dir / "Resources");
        std::filesystem::create_directories(dir / "Scenes");
        if (text) std::ofstream(dir / "Resources/OmbrakitSettings.json") << nlohmann::json{{"type", "text"}, {"text", text}};
        if (buildInfo)
            std::ofstream(dir / "Resources/OmbrakitBuildInfo.json") << nlohmann::json{{"type", "text"}, {"text", buildInfo}};
    }
    test::WorldOptions Options() const {
        test::WorldOptions o;
        o.contentDir = dir.String();
        return o;
    }
};

TEST(AppRegistrySettingsTest, AbsentOrMalformedSettingsRaiseEveryTime) {
    for (const char* text : {static_cast<const char*>(nullptr), "not json", "[1, 2]", R"({"version": "one"})"}) {
        SCOPED_TRACE(text ? text : "(no asset)");
        SettingsContent content(text);
        test::World world(content.Options());
        for (int attempt = 0; attempt < 2; ++attempt) {
            ASSERT_TRUE(test::ThrowsWithMessage<std::runtime_error>(
                [&] { (void)Ombrakit::Settings(); }, "Failed to load App Registry Settings : not found"));
        }
    }
}

TEST(AppRegistrySettingsTest, PartialSettingsKeepTheDefaults) {
    SettingsContent content(R"({"version": 7, "config": {"android": {"googlePlay": {"plinquoGameId": "zb"}}}})");
    test::World world(content.Options());
    const kit::AppRegistrySettings& s = Ombrakit::Settings();
    EXPECT_EQ(s.version, 7);
    EXPECT_EQ(Ombrakit::CurrentAppMarketConfig().plinquoGameId, "zb");
    EXPECT_TRUE(s.config.app.flags.applovinMaxMediationStable);
    EXPECT_EQ(s.config.firebase.remoteConfigUrl, "");
    EXPECT_TRUE(world.HasLog("[OmbrakitSettings] App Registry Settings [v7] loaded"));
    EXPECT_EQ(&Ombrakit::Settings(), &s);  // loaded once
}

TEST(AppRegistrySettingsTest, SecretsComeFromOutsideTheRepositoryAndAreNeverLogged) {
    SettingsContent content(R"({"version": 2, "config": {"android": {"googlePlay": {"plinquoGameId": "zb"}}}})");
    test::World world(content.Options());
    std::ofstream(world.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName)
        << R"({"config": {"android": {"googlePlay": {"adjustAppToken": "adj-from-data"}}}})";
    const auto envFile = content.dir / "env-settings.json";
    std::ofstream(envFile) << R"({"config": {"android": {"googlePlay": {"applovin": {"sdkKey": "max-from-env"}}}}})";
    ::setenv(kit::AppRegistrySettingsResolver::EnvironmentVariable, envFile.c_str(), 1);
    const kit::AppMarketConfig& market = Ombrakit::CurrentAppMarketConfig();
    ::unsetenv(kit::AppRegistrySettingsResolver::EnvironmentVariable);
    EXPECT_EQ(market.plinquoGameId, "zb");
    EXPECT_EQ(market.adjustAppToken, "adj-from-data");
    EXPECT_EQ(market.applovin.sdkKey, "max-from-env");
    Ombrakit::Logger().LogError("X", "starting with adj-from-data and max-from-env");
    EXPECT_TRUE(world.HasLog("[X] starting with [redacted] and [redacted]"));
}

TEST(AppRegistrySettingsTest, TheRepositorysSettingsHoldNoSecret) {
    std::ifstream in(std::filesystem::path(test::World::DataPath()) / "../../content/Resources/OmbrakitSettings.json");
    ASSERT_TRUE(in);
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
    for (Case c : {Case{nullptr, false, ""}, Case{"broken", false, ""}, Case{R"({"Id": "b42"})", true, "b42"}}) {
        SettingsContent content("{}", c.text);
        test::World world(content.Options());
        kit::BuildInfoService service;
        EXPECT_EQ(service.IsAvailable(), c.available);
        if (c.available) {
            EXPECT_EQ(service.BuildInfo()->Id, c.id);
            EXPECT_EQ(service.BuildInfo()->GitRef, "");
        }
    }
}

}  // namespace
