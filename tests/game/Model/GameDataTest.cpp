/*
 * Checks how saved progress, soft currency and settings are read from and written back to the
 * preference store. Tests that need saved values put them in Prefs() first, then construct
 * GameData or SettingsData, because the starting state comes from the store. GameData also depends
 * on the level repository, whose disabled levels decide where indices are skipped or lowered. Most
 * tests therefore compare the getter with the stored key, so that memory and store cannot drift
 * apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/SettingsData.h"
#include "tests/game/Model/ModelTestBase.h"

namespace {

using ::testing::ElementsAre;

// Eight levels; the configuration may disable some.
class GameDataTest : public test::ModelTestBase {
protected:
    GameDataTest() {
        // The id repeats the index, so disabling "l5" disables index 5. The stages matter: a level
        // without any would count as disabled.
        for (int i = 0; i < 8; ++i) levels.push_back(MakeLevel("l" + std::to_string(i), {true, true}));
    }
    // The disabled list goes into config first because the repository is built from it. A second
    // call destroys the earlier repository, so references returned before it dangle.
    game::LevelRepoModel& Repo(std::vector<std::string> disabled = {}) {
        config.disabledLevels = std::move(disabled);
        repo = std::make_unique<game::LevelRepoModel>(MakeStoryIndex(levels), MakeDanceIndex({}),
                                                      MakeSequence(levels), config);
        return *repo;
    }
    // Uses the repository already built, or builds one with nothing disabled. A test that wants
    // disabled levels must call Repo() first, and config fields must be set before this call.
    game::GameData Data() { return game::GameData(repo ? *repo : Repo(), config); }

    std::vector<game::LevelAssetRef*> levels;
    game::GameConfig config;
    std::unique_ptr<game::LevelRepoModel> repo;
};

TEST_F(GameDataTest, FreshStoreStartsAtTheFirstLevelAndWritesNothing) {
    game::GameData data = Data();
    EXPECT_EQ(data.GetCurrentLevelIndex(), 0);
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 0);
    // -1 means nothing is completed, since 0 is already a valid level index.
    EXPECT_EQ(data.GetMaxCompletedLevelIndex(), -1);
    EXPECT_EQ(data.GetSoftCcy(), 0);
    EXPECT_EQ(data.GetLevelRunsPerSession(), 0);
    // Counted after the getters have run: reading a default must not create its key.
    EXPECT_EQ(Prefs().Count(), 0u);

    game::SettingsData settings;
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_TRUE(settings.IsMusicOn());
    EXPECT_TRUE(settings.IsVibratorOn());
    EXPECT_EQ(Prefs().Count(), 0u);
}

TEST_F(GameDataTest, StoredProgressBeyondTheLastPlayableLevelIsLowered) {
    Prefs().SetInt("GameData.CurrentLevelIndex", 7);
    Prefs().SetInt("GameData.MaxUnlockedLevelIndex", 7);
    Prefs().SetInt("GameData.MaxCompletedLevelIndex", 6);
    Prefs().SetInt("GameData.SoftCcyAmount", 40);
    // With the last three levels disabled, 4 is the final playable index, so the saved 7, 7 and 6
    // all come down to it.
    Repo({"l5", "l6", "l7"});
    game::GameData data = Data();
    EXPECT_EQ(data.GetCurrentLevelIndex(), 4);
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 4);
    EXPECT_EQ(data.GetMaxCompletedLevelIndex(), 4);
    // The lowered values are also written back, not just held in memory.
    EXPECT_EQ(Prefs().GetInt("GameData.CurrentLevelIndex"), 4);
    EXPECT_EQ(Prefs().GetInt("GameData.MaxCompletedLevelIndex"), 4);
    EXPECT_EQ(data.GetSoftCcy(), 40);
}

TEST_F(GameDataTest, SettingTheCurrentLevelSkipsDisabledLevelsAndUnlocksIt) {
    Repo({"l2", "l5", "l6", "l7"});
    game::GameData data = Data();

    // Index 2 is disabled, so skipping moves on to 3, and the unlocked maximum rises from 0 along
    // with it.
    data.SetCurrentLevelIndex(2, true);
    EXPECT_EQ(data.GetCurrentLevelIndex(), 3);
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 3);

    // Only disabled levels follow 5: the final playable level.
    data.SetCurrentLevelIndex(5, true);
    EXPECT_EQ(data.GetCurrentLevelIndex(), 4);
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 4);

    // Without skipping, a disabled level is taken as it is, and clamped into the list.
    data.SetCurrentLevelIndex(99, false);
    // 99 is cut to 7, the last of eight levels, although "l7" is disabled.
    EXPECT_EQ(data.GetCurrentLevelIndex(), 7);
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 7);
    data.SetCurrentLevelIndex(-4, false);
    EXPECT_EQ(data.GetCurrentLevelIndex(), 0);
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 7);  // never lowered by the current index

    data.SetMaxUnlockedLevelIndex(1, false);
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 1);  // the unlock setter may lower it
    // Steps from 1 to 2, which is disabled, and so lands on 3. The current index below moves the
    // same way.
    data.IncrementMaxUnlockedLevelIndex();
    EXPECT_EQ(data.GetMaxUnlockedLevelIndex(), 3);  // 2 is disabled
    data.SetCurrentLevelIndex(1, false);
    data.IncrementCurrentLevelIndex();
    EXPECT_EQ(data.GetCurrentLevelIndex(), 3);
    EXPECT_EQ(Prefs().GetInt("GameData.CurrentLevelIndex"), 3);
}

TEST_F(GameDataTest, MaxCompletedOnlyRises) {
    game::GameData data = Data();
    EXPECT_TRUE(data.TryUpdateMaxCompletedLevelIndex(3));
    // An equal index is no rise: the call returns false and the stored 3 stays.
    EXPECT_FALSE(data.TryUpdateMaxCompletedLevelIndex(3));
    EXPECT_FALSE(data.TryUpdateMaxCompletedLevelIndex(1));
    EXPECT_EQ(data.GetMaxCompletedLevelIndex(), 3);
    EXPECT_EQ(Prefs().GetInt("GameData.MaxCompletedLevelIndex"), 3);
}

// Sums are held within the int range instead of wrapping: INT_MAX - 2 plus 10 gives INT_MAX.
// Deduction also stops at zero, so 10 - 25 gives 0, while adding a negative amount may end below
// zero. Deducting a negative amount adds: 0 - (-7) is 7, and 10 - INT_MIN saturates at INT_MAX.
TEST_F(GameDataTest, SoftCurrencySaturatesAndNeverGoesBelowZero) {
    struct Case {
        int stored;
        bool add;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {10, true, 5, 15},
        {INT_MAX - 2, true, 10, INT_MAX},
        {INT_MAX, true, INT_MAX, INT_MAX},
        {-5, true, INT_MIN, INT_MIN},
        {10, false, 4, 6},
        {10, false, 25, 0},
        {10, false, INT_MIN, INT_MAX},
        {0, false, -7, 7},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stored << (c.add ? " + " : " - ") << c.amount);
        // Stored before Data() so that the new object starts from this row's amount; the
        // repository is shared by all rows.
        Prefs().SetInt("GameData.SoftCcyAmount", c.stored);
        game::GameData data = Data();
        std::vector<int> seen;
        // Attached after construction, so only the add or deduct below is recorded.
        data.SoftCcyAmountValue().OnChange = [&](const int& v) { seen.push_back(v); };
        if (c.add)
            data.AddSoftCcy(c.amount);
        else
            data.DeductSoftCcy(c.amount);
        EXPECT_EQ(data.GetSoftCcy(), c.expected);
        EXPECT_EQ(Prefs().GetInt("GameData.SoftCcyAmount"), c.expected);
        // The change callback fires only when the amount changes.
        if (c.expected == c.stored)
            EXPECT_THAT(seen, ::testing::IsEmpty());
        else
            EXPECT_THAT(seen, ElementsAre(c.expected));
    }
}

TEST_F(GameDataTest, LevelRewardIsPaidFromTheHighestCompletedLevelOn) {
    config.levelCompRewardSoftCcy = 25;
    game::GameData data = Data();
    // Completion is recorded before the reward is evaluated, and level 4 still pays 25. Only
    // levels below the highest completed one, such as 3, pay nothing.
    data.TryUpdateMaxCompletedLevelIndex(4);
    EXPECT_EQ(data.EvalSoftCcyRewardAtLevel(3), 0);
    EXPECT_EQ(data.EvalSoftCcyRewardAtLevel(4), 25);
    EXPECT_EQ(data.EvalSoftCcyRewardAtLevel(5), 25);
}

TEST_F(GameDataTest, NotificationPermissionIsAskedOnceFromTheConfiguredLevel) {
    config.localNotifReqPermAtLevel = 3;
    game::GameData data = Data();
    EXPECT_FALSE(data.ShouldRequestLocalNotifPermAtLevel(1));
    // The configured level counts from one and the argument from zero: index 2 is level 3, the
    // first that qualifies.
    EXPECT_TRUE(data.ShouldRequestLocalNotifPermAtLevel(2));
    EXPECT_TRUE(data.ShouldRequestLocalNotifPermAtLevel(6));
    data.SetRequestLocalNotifPermRequested();
    EXPECT_FALSE(data.ShouldRequestLocalNotifPermAtLevel(6));
    EXPECT_EQ(Prefs().GetInt("GameData.WasLocalNotifPermRequested"), 1);

    // Zero turns the request off at every level tried here, even 100. The stored flag is deleted
    // first so that it cannot be the reason for the false result.
    config.localNotifReqPermAtLevel = 0;
    Prefs().DeleteKey("GameData.WasLocalNotifPermRequested");
    EXPECT_FALSE(Data().ShouldRequestLocalNotifPermAtLevel(100));
}

TEST_F(GameDataTest, SettingsTogglesStoreOneOrZeroAndRaiseTheirEvents) {
    Prefs().SetInt("SettingsData.MusicOn", 0);
    game::SettingsData settings;
    EXPECT_FALSE(settings.IsMusicOn());
    std::vector<std::string> seen;
    settings.OnSoundChanged() = [&](const bool& on) { seen.push_back(on ? "sound on" : "sound off"); };
    // A second subscriber combines its callback with the current one.
    auto previous = settings.OnSoundChanged();
    // There is one callback slot, and assigning replaces its content. The old callback is captured
    // as a copy; a reference to the slot would make the new callback call itself without end.
    settings.OnSoundChanged() = [&, previous](const bool& on) {
        previous(on);
        seen.push_back("second");
    };
    settings.OnMusicChanged() = [&](const bool& on) { seen.push_back(on ? "music on" : "music off"); };

    settings.ToggleSound();
    settings.ToggleMusic();
    settings.ToggleVibrator();
    // The earlier callback runs first, hence "second" after "sound off". The vibrator has no
    // subscriber here and adds no entry.
    EXPECT_THAT(seen, ElementsAre("sound off", "second", "music on"));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs().GetInt("SettingsData.SoundOn", -1), 0);
    EXPECT_EQ(Prefs().GetInt("SettingsData.MusicOn", -1), 1);
    EXPECT_EQ(Prefs().GetInt("SettingsData.VibratorOn", -1), 0);
    // A toggle must also save the store, not just set the value.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

}  // namespace
