/*
 * Pins how the game's configuration record maps to JSON, in both directions. The record is written
 * out with ToJson and compared as a whole, so a field that is added, renamed or given another
 * default shows up as a difference. Reading goes through the in-memory data service, which is
 * handed the text of a game section and returns the typed record.
 */
#include <gtest/gtest.h>

#include "game/Config/GameConfig.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "tests/game/Config/GameConfigTestSupport.h"
#include "tests/support/World.h"

namespace {

using gametest::ToJson;
using nlohmann::json;

// The literal must list each field the record writes, including nested ones. Optional records that
// are not set appear as null and empty lists as [], so neither may be left out.
TEST(GameConfigTest, CodeDefaultsUnderTheirFieldNames) {
    game::GameConfig config;
    const json expected = json::parse(R"({
        "adsShowInterstitialFromGlobalStage": 4,
        "adsShowBannerFromGlobalStage": 0,
        "adsDisabledInterstitialIds": [],
        "disabledLevels": [],
        "disabledGlobalStages": [],
        "levelSequenceOverride": [],
        "showRateUsAtLevel": 2,
        "freeReviveMaxLevel": 2,
        "levelCompRewardSoftCcy": 0,
        "mysteryBoxConfig": null,
        "enableLevelSfx": true,
        "failRecapShowFromLevel": 0,
        "speedUpLongIntros": true,
        "localNotifications": [],
        "localNotifReqPermAtLevel": 0,
        "enablePremiumFakeOptions": true,
        "reviveMaxIntroDuration": 1.5,
        "skinDefaultZb": null,
        "skinDefaultGj": null,
        "use12YearConsent": true,
        "useAfterChoiceInterPlacements": false,
        "danceGameConfig": {"allowDragInput": true, "limitMultitouch": false, "playerGoal": 60,
                            "enemyTimer": 25, "enemyTimerFactorAfterRevive": 2.0,
                            "tpmIntensityThreshold0": 290.0, "tpmIntensityThreshold1": 370.0},
        "impressionMaxTrackingDays": 7,
        "impressionEvents": ["imp_d1_2", "imp_d1_5", "imp_d1_10", "imp_d1_20", "imp_d1_30", "imp_d2_10",
                             "imp_d3_10", "imp_d2_20", "imp_d3_20", "imp_d5_50", "imp_d7_50", "ltv_d1_15"]
    })");
    EXPECT_EQ(ToJson(config), expected);
}

TEST(GameConfigTest, EveryRemoteValueIsMappedByFieldName) {
    // Created before the read so that its log can show, at the end, that the unknown keys caused
    // no message.
    test::World world;
    const std::string text = gametest::ReadFixture("kit/game_section.json");
    // A fixture that cannot be opened reads as empty text; stopping here gives a clearer failure
    // than a parse error.
    ASSERT_FALSE(text.empty());
    kit::InMemoryDataService data;
    data.SetGameSectionJson(text);

    auto config = data.GetCustomConfig<game::GameConfig>();
    ASSERT_NE(config, nullptr);
    // The kit's members and unknown keys are not the record's.
    json expected = json::parse(text);
    // What remains must equal the record exactly, so the fixture has to carry a value for each
    // field. A field missing there would still be written with its default and break the
    // comparison.
    for (const char* other : {"adConfig", "cpaEvents", "somethingNew"}) expected.erase(other);
    EXPECT_EQ(ToJson(*config), expected);
    EXPECT_TRUE(world.Logs().empty());
}

TEST(GameConfigTest, AbsentKeysKeepTheirDefaultsDownToNestedRecords) {
    test::World world;
    kit::InMemoryDataService data;
    data.SetGameSectionJson(R"({
        "showRateUsAtLevel": 5,
        "danceGameConfig": {"playerGoal": 90},
        "mysteryBoxConfig": {"mysteryBoxes": [{"id": "b", "rewardSoftCcy": 10}]},
        "skinDefaultGj": null
    })");
    auto config = data.GetCustomConfig<game::GameConfig>();
    ASSERT_NE(config, nullptr);

    // Starts from the code defaults and changes just the values named in the JSON. For example,
    // playerGoal becomes 90 while enemyTimer has to stay at 25.
    game::GameConfig expectedConfig;
    expectedConfig.showRateUsAtLevel = 5;
    expectedConfig.danceGameConfig.playerGoal = 90;
    expectedConfig.mysteryBoxConfig.emplace();
    expectedConfig.mysteryBoxConfig->mysteryBoxes.resize(1);
    expectedConfig.mysteryBoxConfig->mysteryBoxes[0].id = "b";
    expectedConfig.mysteryBoxConfig->mysteryBoxes[0].rewardSoftCcy = 10;
    EXPECT_EQ(ToJson(*config), ToJson(expectedConfig));
    // The box in the JSON gives only an id and a reward, so 75 must come from the default of a
    // list element.
    EXPECT_EQ(config->mysteryBoxConfig->mysteryBoxes[0].displaySkinPercent, 75);
}

}  // namespace
