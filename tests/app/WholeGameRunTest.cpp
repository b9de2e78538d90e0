// The whole shipped game as `zbgame --autoplay` plays it from a first start, with no --seconds
// and no --levels: through every level to the end screen, and no further.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "app/AppOptions.h"
#include "app/GameLoop.h"
#include "platform/engine/PrefsStore.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

int CountLines(const std::string& log, const std::string& part) {
    std::istringstream in(log);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

TEST(WholeGameRunTest, PlaysFromTheFirstStartToTheEndOpeningMysteryBoxes) {
    std::string tmpl = (fs::temp_directory_path() / "zbgame-whole-XXXXXX").string();
    const fs::path dataDir = ::mkdtemp(tmpl.data());
    app::AppOptions options;
    options.contentDir = test::World::DataPath("../../content");
    options.dataDir = dataDir.string();
    options.autoplay = true;
    options.seed = 2;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(app::RunGame(options, false), 0);
    const std::string log = ::testing::internal::GetCapturedStderr();

    // It ends by itself, once, at the end of the content, and not by replaying the last level.
    EXPECT_EQ(CountLines(log, "[autoplay] finished"), 1)
        << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(log.substr(log.rfind("[autoplay]")).rfind("[autoplay] finished", 0), 0u);
    EXPECT_EQ(CountLines(log, "Level 12 completed"), 1);
    // The first-start configuration hands out boxes; the player opens them and is shown the skins.
    EXPECT_GE(CountLines(log, "[autoplay] open the mystery box"), 1);
    EXPECT_THAT(log, HasSubstr("[autoplay] got a new skin: \"Denim Jacket\""));
    EXPECT_THAT(log, HasSubstr("[autoplay] got a new skin: \"Zebra Stripes\""));

    // What it was given is kept: the boxes opened, the skins owned, a new one worn by each character.
    auto prefs = engine::PrefsStore::OpenFile(dataDir / "prefs.sqlite");
    EXPECT_EQ(prefs->GetString("MysteryBoxModel.Box.box_zb_denim"),
              R"({"isBoxReceived":true,"isRewardConsumed":true})");
    EXPECT_EQ(prefs->GetInt("CharacterSkinModel.Skin.ZbDenimJacket.Received"), 1);
    EXPECT_EQ(prefs->GetInt("CharacterSkinModel.Skin.GjZebraStripes.Received"), 1);
    EXPECT_NE(prefs->GetString("CharacterSkinModel.Character.Zumbleroo.Skin"), "ZbNakedUnderwear");
    EXPECT_NE(prefs->GetString("CharacterSkinModel.Character.Glimmerjay.Skin"), "GjYellowTracksuit");
    prefs.reset();
    fs::remove_all(dataDir);
}

}  // namespace
