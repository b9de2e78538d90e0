/*
 * Checks how mystery boxes are scheduled, validated, stored and paid out. The fixture builds the
 * level, game data and skin models once, over twelve made levels. A test then calls Configure, may
 * put records into the prefs, and finally calls Model, which builds the box model from both.
 * Configuration levels count from 1 while the model's indices count from 0, so most expected
 * numbers are one lower than those configured. The box model changes the shared game data and
 * skins, which is where the reward tests look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/Config/MysteryBoxModelConfig.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/MysteryBoxModel.h"
#include "platform/engine/Errors.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/game/Model/SkinMessageLog.h"
#include "tests/support/Throws.h"

namespace {

using Box = game::MysteryBoxModelConfig::MysteryBox;
using Entry = game::MysteryBoxModel::BoxEntry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Leaves the skin id unset, which makes the amount the reward.
Box SoftBox(std::string id, int receiveAtLevel, int amount) {
    Box b;
    b.id = std::move(id);
    b.receiveAtLevel = receiveAtLevel;
    b.rewardSoftCcy = amount;
    return b;
}
// Sets no amount; tests that want both kinds of reward on one box add it afterwards.
Box SkinBox(std::string id, int receiveAtLevel, std::string skinId) {
    Box b;
    b.id = std::move(id);
    b.receiveAtLevel = receiveAtLevel;
    b.rewardSkinId = std::move(skinId);
    return b;
}

class MysteryBoxModelTest : public test::ModelTestBase {
protected:
    // The models are built in the order they depend on each other: game data needs the level repo,
    // and the box model later needs game data and skins. The message log is emptied last, so a
    // test sees only the skin messages it causes.
    MysteryBoxModelTest() {
        // Twelve levels give the indices 0 to 11, so 11 in the tests is the last level.
        for (int i = 0; i < 12; ++i) levels.push_back(MakeLevel("l" + std::to_string(i), {true}));
        repo = std::make_unique<game::LevelRepoModel>(MakeStoryIndex(levels), MakeDanceIndex({}),
                                                      MakeSequence(levels), config);
        gameData = std::make_unique<game::GameData>(*repo, config);
        skins = std::make_unique<game::CharacterSkinModel>(game::CharacterSkinRegistry::Instance(), config);
        messages.seen.clear();
    }
    // Replaces the whole box configuration, leaving nothing from an earlier call. It has no
    // bearing on the expectations until Model() is called again.
    void Configure(int showBoxFromLevel, std::vector<Box> boxes) {
        game::MysteryBoxModelConfig c;
        c.showBoxFromLevel = showBoxFromLevel;
        c.mysteryBoxes = std::move(boxes);
        config.mysteryBoxConfig = c;
    }
    // Builds a new model on each call, reading configuration and stored records afresh. The
    // previous model is destroyed, so references to its boxes must not be used afterwards. If the
    // constructor throws, the assignment never happens and the old model stays.
    game::MysteryBoxModel& Model() {
        model = std::make_unique<game::MysteryBoxModel>(*gameData, *skins, config);
        return *model;
    }
    // Turns the null result for "no box" into a word, so expectations read as plain ids.
    std::string ShownAt(int level) {
        auto* box = model->EvalBoxToShowAtLevel(level);
        return box ? box->id : "none";
    }

    // Members are destroyed in reverse order, so the box model goes before the skins and game data
    // it was built from. Keep that order when adding fields.
    std::vector<game::LevelAssetRef*> levels;
    game::GameConfig config;
    std::unique_ptr<game::LevelRepoModel> repo;
    std::unique_ptr<game::GameData> gameData;
    test::SkinMessageLog messages;
    std::unique_ptr<game::CharacterSkinModel> skins;
    std::unique_ptr<game::MysteryBoxModel> model;
};

TEST_F(MysteryBoxModelTest, BoxesComeOneAtATimeInScheduleOrder) {
    // The first box shows from level 3, index 2, and is due at level 5, index 4. The second starts
    // right after it, at index 4 + 1 = 5, and is due at level 9, index 8.
    Configure(3, {SoftBox("b1", 5, 100), SkinBox("b2", 9, "GjZebraStripes")});
    auto& m = Model();
    ASSERT_EQ(m.Boxes().size(), 2u);
    EXPECT_EQ(m.Boxes()[0].showFromLevelIndex, 2);
    EXPECT_EQ(m.Boxes()[0].receiveAtLevelIndex, 4);
    EXPECT_EQ(m.Boxes()[1].showFromLevelIndex, 5);
    EXPECT_EQ(m.Boxes()[1].receiveAtLevelIndex, 8);

    EXPECT_EQ(ShownAt(1), "none");
    for (int level : {2, 3, 4, 7}) EXPECT_EQ(ShownAt(level), "b1") << level;  // stays current until received
    // Receiving the first box clears the way for the second, but not before its own start: index 4
    // shows nothing, index 5 shows "b2". An overdue box also stays on show, as index 11 is well
    // past 8.
    m.SetBoxReceived(m.FindBoxOrThrow("b1"));
    EXPECT_EQ(ShownAt(4), "none");
    EXPECT_EQ(ShownAt(5), "b2");
    EXPECT_EQ(ShownAt(11), "b2");
    // The addresses are compared, so the result has to be the model's own entry and not a copy.
    EXPECT_EQ(m.TryGetNextSkinReward(), &m.FindBoxOrThrow("b2"));
    m.SetBoxReceived(m.FindBoxOrThrow("b2"));
    EXPECT_EQ(ShownAt(11), "none");
    EXPECT_EQ(m.TryGetNextSkinReward(), nullptr);
}

TEST_F(MysteryBoxModelTest, EntriesTakeTheirRewardAndDisplayFromTheConfiguration) {
    // Carries a skin and an amount at once, to show which of the two decides the reward type.
    Box both = SkinBox("both", 2, "ZbHoodie");
    both.rewardSoftCcy = 50;
    both.displaySkinPercent = 100;
    both.displaySkinNameOverride = "Hoodie!";
    Box blank = SkinBox("blank", 4, "GjZebraStripes");
    // A name made only of spaces counts as no name, so the default "Epic Skin" is expected. This
    // box sets no percentage either and gets the default 75.
    blank.displaySkinNameOverride = "   ";
    Configure(0, {both, blank});
    auto& m = Model();
    auto& b = m.FindBoxOrThrow("both");
    EXPECT_EQ(b.rewardType, Entry::RewardType::CharacterSkin);  // a skin id wins over an amount
    EXPECT_EQ(b.rewardCharSkin.skinId, "ZbHoodie");
    // A configured 0 stays at index 0 and does not become -1 through the usual step from level to
    // index.
    EXPECT_EQ(b.showFromLevelIndex, 0);
    EXPECT_EQ(b.displaySkinRewardPercent, 100);
    EXPECT_EQ(b.displaySkinRewardName, "Hoodie!");
    EXPECT_EQ(m.FindBoxOrThrow("blank").displaySkinRewardName, "Epic Skin");
    EXPECT_EQ(m.FindBoxOrThrow("blank").displaySkinRewardPercent, 75);
    // Ids are matched with their case. The Try form answers null for an unknown id, where the
    // OrThrow form raises an ArgumentException naming it.
    EXPECT_EQ(m.TryFindBox("BOTH"), nullptr);
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>([&] { m.FindBoxOrThrow("nope"); },
                                                                   "Cannot find a mystery box with ID: nope"))
        << "expected a throw";
}

TEST_F(MysteryBoxModelTest, NoConfigurationMeansNoBoxes) {
    // Two ways to have no boxes: first no configuration was ever set, then one is set with an
    // empty list.
    EXPECT_THAT(Model().Boxes(), IsEmpty());
    Configure(3, {});
    EXPECT_THAT(Model().Boxes(), IsEmpty());
    EXPECT_EQ(ShownAt(5), "none");
    // Uses the model built just above, without a rebuild.
    EXPECT_EQ(model->TryGetNextSkinReward(), nullptr);
}

TEST_F(MysteryBoxModelTest, BadConfigurationsStopTheModelWithTheirMessage) {
    Box noId = SoftBox("", 3, 10);
    Box percent0 = SkinBox("p", 3, "ZbHoodie");
    percent0.displaySkinPercent = 0;
    // Copied after the percentage was set, then changed; 0 and 101 lie just outside the accepted
    // range on either side.
    Box percent101 = percent0;
    percent101.displaySkinPercent = 101;
    struct Case {
        int showFrom;
        std::vector<Box> boxes;
        const char* message;
    };
    // One fault per row, with its exact message. The first row opens with a valid box to show that
    // later boxes are checked too. For "early", showing starts at level 5 but the box is due at
    // level 3. For "b", showing starts at index 5, after "a" is due at 4, yet it is due at index 4
    // itself.
    const Case cases[] = {
        {0, {SoftBox("ok", 2, 5), noId}, "Mystery box ID is not defined."},
        {0, {SoftBox("x", 3, 0)}, "Mystery has a wrong reward configuration. Box ID: x"},
        {0, {SoftBox("x", 0, 5)}, "Mystery has a wrong receiveAtLevel value: 0. Box ID: x"},
        {0, {percent0}, "Mystery has a wrong displaySkinPercent value: 0. Box ID: p"},
        {0, {percent101}, "Mystery has a wrong displaySkinPercent value: 101. Box ID: p"},
        {0, {SoftBox("x", 2, 5), SoftBox("x", 4, 5)}, "Mystery box ID is not unique: x"},
        {5,
         {SoftBox("early", 3, 5)},
         "Mystery box has wrong start show and reception level configuration. Box ID: early"},
        // The second box must be due after the first.
        {0,
         {SoftBox("a", 5, 5), SoftBox("b", 5, 5)},
         "Mystery box has wrong start show and reception level configuration. Box ID: b"},
        {0, {SkinBox("s", 3, "ZbNope")}, "Cannot find character skin with ID: ZbNope. In box ID: s"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each round overwrites the configuration, so a fault cannot carry over from the row
        // before. The throw comes from the model's constructor, not from here.
        Configure(c.showFrom, c.boxes);
        EXPECT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>([&] { Model(); }, c.message))
            << "expected a throw";
    }
    Box percent100 = percent0;
    // The upper end of the range passes, so the refusal of 101 is a true limit and not one percent
    // too strict.
    percent100.displaySkinPercent = 100;
    Configure(0, {percent100});
    EXPECT_NO_THROW(Model());
}

TEST_F(MysteryBoxModelTest, BoxRecordsAreStoredAsCompactJson) {
    Configure(0, {SoftBox("b1", 2, 30)});
    auto& m = Model();
    auto& box = m.FindBoxOrThrow("b1");
    m.SetBoxReceived(box);
    // Compared as raw text, which pins the field names, their order and the lack of spaces. Both
    // flags are written, including the false one.
    EXPECT_EQ(StoredText("MysteryBoxModel.Box.b1"), "{\"isBoxReceived\":true,\"isRewardConsumed\":false}");
    // Received already: nothing is written again.
    Prefs().SetString("MysteryBoxModel.Box.b1", "marker");
    // The marker would be overwritten by any write, so its survival shows that the second call
    // returns without storing.
    m.SetBoxReceived(box);
    EXPECT_EQ(StoredText("MysteryBoxModel.Box.b1"), "marker");

    // Consuming rewrites the whole record from the entry's state, replacing the marker and keeping
    // the received flag. The check for unsaved changes shows that the write was also saved.
    m.ConsumeBoxReward(box);
    EXPECT_EQ(StoredText("MysteryBoxModel.Box.b1"), "{\"isBoxReceived\":true,\"isRewardConsumed\":true}");
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_EQ(game::MysteryBoxModel::DataPersistenceHelper::ToJson({false, false}),
              "{\"isBoxReceived\":false,\"isRewardConsumed\":false}");
}

TEST_F(MysteryBoxModelTest, StoredRecordsAreAppliedAtStart) {
    Configure(0, {SoftBox("b1", 2, 30), SoftBox("b2", 4, 30)});
    // The records have to be in the prefs before Model() runs, since the constructor is what
    // applies them.
    Prefs().SetString("MysteryBoxModel.Box.b1", "{\"isBoxReceived\":true,\"isRewardConsumed\":true}");
    // A record without the second field is still valid: the flag reads as false and no error is
    // logged.
    Prefs().SetString("MysteryBoxModel.Box.b2", "{\"isBoxReceived\":true}");
    auto& m = Model();
    EXPECT_TRUE(m.FindBoxOrThrow("b1").isRewardConsumed);
    EXPECT_TRUE(m.FindBoxOrThrow("b2").isBoxReceived);
    EXPECT_FALSE(m.FindBoxOrThrow("b2").isRewardConsumed);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(MysteryBoxModelTest, UnreadableRecordIsLoggedReadsAsANewBoxAndIsReplacedByTheNextWrite) {
    Configure(0, {SoftBox("b1", 2, 30)});
    // Broken text, an array, a number in place of a boolean, a JSON null and a bare boolean: only
    // an object with boolean fields is accepted.
    for (const char* text : {"{", "[true]", "{\"isBoxReceived\":1}", "null", "true"}) {
        SCOPED_TRACE(text);
        // Without this the errors of earlier rounds would add up, and the check for exactly one
        // message would fail from the second round on.
        world.ClearLogs();
        Prefs().SetString("MysteryBoxModel.Box.b1", text);
        auto& m = Model();
        EXPECT_THAT(Errors(), ElementsAre("Failed to deserialized \"b1\" mystery box."));
        auto& box = m.FindBoxOrThrow("b1");
        EXPECT_FALSE(box.isBoxReceived);
        EXPECT_FALSE(box.isRewardConsumed);
        // Since the bad record was read as "not received", this call has something to change and
        // so writes a good record over it.
        m.SetBoxReceived(box);
        EXPECT_EQ(StoredText("MysteryBoxModel.Box.b1"),
                  "{\"isBoxReceived\":true,\"isRewardConsumed\":false}");
    }
}

TEST_F(MysteryBoxModelTest, RewardsAreGrantedOnce) {
    Configure(0, {SoftBox("cash", 2, 30), SkinBox("skin", 4, "GjZebraStripes")});
    auto& m = Model();
    // The box was never marked as received; consuming does not demand it. The second call adds
    // nothing, so the total is 30 and not 60.
    m.ConsumeBoxReward(m.FindBoxOrThrow("cash"));
    m.ConsumeBoxReward(m.FindBoxOrThrow("cash"));
    EXPECT_EQ(gameData->GetSoftCcy(), 30);

    // The skin reward has several effects, checked below: the skin is marked as received, becomes
    // its character's current skin, and is stored. One message for two calls shows that the repeat
    // does nothing.
    m.ConsumeBoxReward(m.FindBoxOrThrow("skin"));
    m.ConsumeBoxReward(m.FindBoxOrThrow("skin"));
    auto& zebra = skins->FindSkinOrThrow("GjZebraStripes");
    EXPECT_TRUE(zebra.IsUserReceived());
    EXPECT_EQ(skins->GetCurrentSkin(game::PlayableCharacterDef::Type::Glimmerjay), &zebra);
    EXPECT_THAT(messages.seen, ElementsAre("GjZebraStripes"));
    EXPECT_EQ(Prefs().GetInt("CharacterSkinModel.Skin.GjZebraStripes.Received"), 1);
}

}  // namespace
