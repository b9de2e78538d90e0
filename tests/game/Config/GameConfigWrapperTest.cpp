/*
 * Checks where the game configuration comes from and how long that choice lasts. An initialized
 * kit supplies the record and version; without one, development mode falls back to the code
 * defaults, and other modes raise an error. A successful choice is kept for the lifetime of the
 * test World, so each scenario needs its own World and must set up the kit or device before the
 * first read.
 */
#include <gtest/gtest.h>

#include "game/Config/GameConfigWrapper.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/engine/Errors.h"
#include "tests/game/Config/GameConfigTestSupport.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using game::GameConfigWrapper;
using gametest::ToJson;

constexpr const char* DEV_LOG = "Use development game config (values from GameConfig code).";

// The kit as the boot leaves it: a data service with the given game section, marked initialized.
std::shared_ptr<kit::InMemoryDataService> BootKit(std::optional<std::string> gameSection) {
    // Of the two identifiers, "cfg-7" is the one the tests expect back from GetVersion.
    auto data = std::make_shared<kit::InMemoryDataService>(
        kit::InMemoryDataService::Values{"cfg-1", "cfg-7", 1, true, std::move(gameSection)});
    kit::Ombrakit::SetDataService(data);
    kit::Ombrakit::MarkInitialized();
    return data;
}

test::WorldOptions Mode(bool development) {
    test::WorldOptions options;
    options.developmentMode = development;
    return options;
}

// The record needs a name here because ToJson takes a non-const reference, which cannot bind to a
// temporary.
nlohmann::json Defaults() {
    game::GameConfig defaults;
    return ToJson(defaults);
}

TEST(GameConfigWrapperTest, DevelopmentModeUsesTheCodeDefaultsForTheWholeProcess) {
    test::World world(Mode(true));
    // Set before the first access; the wrapper then reports it with "-dev" appended.
    world.rt().Device().version = "1.2.3";

    GameConfigWrapper& wrapper = GameConfigWrapper::Instance();
    EXPECT_EQ(GameConfigWrapper::GetVersion(), "1.2.3-dev");
    EXPECT_EQ(ToJson(GameConfigWrapper::GetConfig()), Defaults());
    EXPECT_EQ(world.Logs(), std::vector<std::string>{DEV_LOG});

    // Resolved once: the kit coming up later changes nothing.
    BootKit(R"({"showRateUsAtLevel": 9})");
    EXPECT_EQ(&GameConfigWrapper::Instance(), &wrapper);
    EXPECT_EQ(&GameConfigWrapper::GetConfig(), &wrapper.Config());
    // The value is the code default 2, not the 9 from the kit that came up afterwards. The log
    // also still holds its single line, so nothing was resolved again.
    EXPECT_EQ(GameConfigWrapper::GetConfig().showRateUsAtLevel, 2);
    EXPECT_EQ(world.Logs().size(), 1u);
}

TEST(GameConfigWrapperTest, OutsideDevelopmentModeAnEarlyReadRaisesAndALaterOneSucceeds) {
    test::World world(Mode(false));
    // Two attempts show that a failure is not remembered: the second raises the same error, and
    // the read after the boot below succeeds.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(test::Throws<engine::InvalidOperationException>(
            [&] { GameConfigWrapper::GetConfig(); },
            [&](const engine::InvalidOperationException& e) {
                EXPECT_STREQ(
                    e.what(),
                    "Ombrakit game config is not initialized yet. Are you trying to access it too early?");
            }))
            << "expected the early-access error";
    }
    // The data step alone is not enough: the kit must have finished its boot.
    kit::Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
    EXPECT_THROW(GameConfigWrapper::GetVersion(), engine::InvalidOperationException);

    auto data = BootKit(R"({"showRateUsAtLevel": 9, "danceGameConfig": {"playerGoal": 70}})");
    game::GameConfig& config = GameConfigWrapper::GetConfig();
    EXPECT_EQ(config.showRateUsAtLevel, 9);
    EXPECT_EQ(config.danceGameConfig.playerGoal, 70);
    EXPECT_EQ(GameConfigWrapper::GetVersion(), "cfg-7");
    // The record is the kit's own cached section, shared, not a copy.
    EXPECT_EQ(&config, data->GetCustomConfig<game::GameConfig>().get());
    EXPECT_EQ(&GameConfigWrapper::GetConfig(), &config);
    // Outside development mode the fallback must not be taken, even after the earlier failed
    // reads.
    EXPECT_FALSE(world.HasLog(DEV_LOG));
}

TEST(GameConfigWrapperTest, AnInitializedKitWinsEvenInDevelopmentMode) {
    test::World world(Mode(true));
    // Must run before the first read, since a choice of the defaults would stick, as the
    // development mode test shows.
    BootKit(R"({"freeReviveMaxLevel": 4})");
    EXPECT_EQ(GameConfigWrapper::GetConfig().freeReviveMaxLevel, 4);
    EXPECT_EQ(GameConfigWrapper::GetVersion(), "cfg-7");
    EXPECT_FALSE(world.HasLog(DEV_LOG));
}

TEST(GameConfigWrapperTest, AMissingOrUnknownGameSectionGivesTheCodeDefaults) {
    struct Case {
        const char* name;
        // nullopt means the kit delivers no section at all, which is warned about. A section that
        // is present but holds only foreign keys gives the same defaults silently.
        std::optional<std::string> section;
        bool warned;
    };
    const Case cases[] = {
        {"no game section", std::nullopt, true},
        {"only unknown keys", R"({"adConfig": {}, "whatever": 1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World for each case; otherwise the second would see the first one's configuration
        // and log.
        test::World world(Mode(false));
        BootKit(c.section);
        EXPECT_EQ(ToJson(GameConfigWrapper::GetConfig()), Defaults());
        EXPECT_EQ(GameConfigWrapper::GetVersion(), "cfg-7");
        EXPECT_EQ(world.HasLog("Ombrakit game config has no game section; using GameConfig code defaults."),
                  c.warned);
    }
}

TEST(GameConfigWrapperTest, ANewRuntimeResolvesAgain) {
    {
        test::World world(Mode(true));
        // Writes into the record held by this runtime. The inner scope then ends the World, so the
        // next one must start with nothing resolved.
        GameConfigWrapper::GetConfig().showRateUsAtLevel = 11;
    }
    test::World world(Mode(false));
    // An error here proves that neither the old record nor the old mode was carried over.
    EXPECT_THROW(GameConfigWrapper::Instance(), engine::InvalidOperationException);
}

}  // namespace
