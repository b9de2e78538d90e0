/*
 * Checks preference values that keep a cached copy of one stored key, looking after each step at
 * the cache, the key in PlayerPrefs and the OnChange callback. Several tests write straight
 * through PlayerPrefs while a value object is alive, so that a difference between cache and store
 * shows which of the two a call used. The value objects and the static PlayerPrefs calls meet in
 * the store of the current World, so a World has to exist before a value is built. The test on
 * disk runs two worlds in turn over one directory, and the array tests apply the same checks to
 * several numbered keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "game/Core/Prefs/PlayerPrefsBoolArray.h"
#include "game/Core/Prefs/PlayerPrefsBoolValue.h"
#include "game/Core/Prefs/PlayerPrefsFloatValue.h"
#include "game/Core/Prefs/PlayerPrefsIntValue.h"
#include "game/Core/Prefs/PlayerPrefsNonNegativeFloatValue.h"
#include "game/Core/Prefs/PlayerPrefsNonNegativeIntValue.h"
#include "game/Core/Prefs/PlayerPrefsStringValue.h"
#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/TempDir.h"
#include "tests/support/World.h"

namespace {

using engine::PlayerPrefs;

// GoogleTest builds a new fixture for each test, so each body starts with its own World. Tests
// reuse keys such as "Coins" and count on finding them absent at the start.
class PersistentValueTest : public ::testing::Test {
protected:
    // HasUnsavedChanges on this store tells a write that was merely made from one that was also
    // flushed.
    engine::PrefsStore& Store() { return world.rt().Prefs(); }
    std::vector<std::string> Errors() const { return world.Logs(engine::LogType::Error); }
    test::World world;
};

TEST_F(PersistentValueTest, AbsentKeyCachesTheDefaultAndWritesNothingUntilAChange) {
    game::PlayerPrefsIntValue value("GameData.MaxCompletedLevelIndex", -1);
    EXPECT_EQ(value.GetValue(), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("GameData.MaxCompletedLevelIndex"));

    // A true result means that the value was accepted, not that something was written: -1 equals
    // the cached default, so the key stays absent.
    EXPECT_TRUE(value.SetValue(-1));
    EXPECT_FALSE(PlayerPrefs::HasKey("GameData.MaxCompletedLevelIndex"));

    EXPECT_TRUE(value.SetValue(4));
    EXPECT_EQ(PlayerPrefs::GetInt("GameData.MaxCompletedLevelIndex", 0), 4);
    // The set has flushed by itself; a plain PlayerPrefs write would leave unsaved changes behind.
    EXPECT_FALSE(Store().HasUnsavedChanges());
}

TEST_F(PersistentValueTest, ReadsComeFromTheCacheUntilRefreshed) {
    // Has to come before the constructor, which reads the key into the cache.
    PlayerPrefs::SetString("Name", "stored");
    game::PlayerPrefsStringValue value("Name", "none");
    EXPECT_EQ(value.GetValue(), "stored");

    PlayerPrefs::SetString("Name", "behind its back");
    EXPECT_EQ(value.GetValue(), "stored");
    // The refresh returns the text it has just read and also replaces the cache, as the plain
    // GetValue after it confirms.
    EXPECT_EQ(value.RefreshValue(), "behind its back");
    EXPECT_EQ(value.GetValue(), "behind its back");
}

TEST_F(PersistentValueTest, AChangeWritesAndFlushesBeforeTheCacheAndOnChange) {
    game::PlayerPrefsIntValue value("Coins", 0);
    std::vector<int> seen;
    value.OnChange = [&](const int& v) {
        // By the time listeners hear of it, the store holds the value and has been saved.
        EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), v);
        EXPECT_FALSE(Store().HasUnsavedChanges());
        // The cache is already new when the callback runs, so a listener may call GetValue instead
        // of using its argument.
        EXPECT_EQ(value.GetValue(), v);
        seen.push_back(v);
    };
    value.SetValue(5);
    value.SetValue(5);
    value.SetValue(7);
    // Three sets give two notifications, because the second 5 equals the cached 5 and is dropped.
    EXPECT_EQ(seen, (std::vector<int>{5, 7}));
}

TEST_F(PersistentValueTest, SettingTheCachedValueTouchesNothing) {
    game::PlayerPrefsIntValue value("Coins", 0);
    value.SetValue(3);
    // A write made behind the value's back shows whether the equal set wrote again.
    PlayerPrefs::SetInt("Coins", 99);
    int changes = 0;
    value.OnChange = [&](const int&) { ++changes; };

    EXPECT_TRUE(value.SetValue(3));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 99);
    // The unsaved change is the direct write of 99. It would be gone if the equal set had flushed
    // the store.
    EXPECT_TRUE(Store().HasUnsavedChanges());
    EXPECT_EQ(changes, 0);
}

// Equality with the cache decides whether a set is a change. Under plain == a NaN differs from
// itself, so the second NaN would count as another change and save again; here two NaN sets give
// one. Setting -0 over the cached 0 is no change, so the key is not created.
TEST_F(PersistentValueTest, FloatsCompareWithNanEqualToNanAndZeroEqualToMinusZero) {
    game::PlayerPrefsFloatValue value("Volume", 0.f);
    int changes = 0;
    value.OnChange = [&](const float&) { ++changes; };
    value.SetValue(-0.f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
    value.SetValue(std::numeric_limits<float>::quiet_NaN());
    value.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Volume", 0.f)));
}

TEST_F(PersistentValueTest, BoolsAreStoredAsOneAndZeroAndAnyOtherIntReadsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    // Each pass stores the raw int first and then builds a new value, since the constructor does
    // the reading.
    for (const Case c : {Case{5, true}, Case{-1, true}, Case{1, true}, Case{0, false}}) {
        PlayerPrefs::SetInt("SettingsData.SoundOn", c.stored);
        game::PlayerPrefsBoolValue value("SettingsData.SoundOn", false);
        EXPECT_EQ(value.GetValue(), c.expected) << "stored " << c.stored;
    }
    // With the key gone the default true is cached, which makes the set to false a real change
    // that writes 0. The fallback of -1 in the reads below tells a missing key from a stored 0.
    PlayerPrefs::DeleteKey("SettingsData.SoundOn");
    game::PlayerPrefsBoolValue sound("SettingsData.SoundOn", true);
    EXPECT_TRUE(sound.GetValue());
    sound.SetValue(false);
    EXPECT_EQ(PlayerPrefs::GetInt("SettingsData.SoundOn", -1), 0);
    sound.SetValue(true);
    EXPECT_EQ(PlayerPrefs::GetInt("SettingsData.SoundOn", -1), 1);
}

TEST_F(PersistentValueTest, NonNegativeIntRefusesNegativesWithTheErrorLog) {
    game::PlayerPrefsNonNegativeIntValue coins("GameData.SoftCcyAmount", 0);
    int changes = 0;
    coins.OnChange = [&](const int&) { ++changes; };
    ASSERT_TRUE(coins.SetValue(3));

    EXPECT_FALSE(coins.SetValue(-1));
    // AddValue checks the sum, so the log names 3 - 5 = -2 and not the -5 passed in.
    EXPECT_FALSE(coins.AddValue(-5));
    EXPECT_EQ(coins.GetValue(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("GameData.SoftCcyAmount", 0), 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Attempt to set negative value | Key: GameData.SoftCcyAmount | Value: -1",
                            "Attempt to set negative value | Key: GameData.SoftCcyAmount | Value: -2"}));

    // 3 - 3 = 0 is accepted, as only results below zero are refused.
    EXPECT_TRUE(coins.AddValue(-3));
    EXPECT_EQ(PlayerPrefs::GetInt("GameData.SoftCcyAmount", -1), 0);
    // The base's own set is not checked.
    game::PersistentValue<int>& base = coins;
    // The reference's static type picks SetValue here, not the object behind it. It is still the
    // same object, so coins reports -4.
    EXPECT_TRUE(base.SetValue(-4));
    EXPECT_EQ(coins.GetValue(), -4);
}

TEST_F(PersistentValueTest, NonNegativeFloatRefusesNegativesButAcceptsNan) {
    game::PlayerPrefsNonNegativeFloatValue speed("Speed", 1.f);
    EXPECT_FALSE(speed.SetValue(-1.5f));
    EXPECT_TRUE(world.HasLog("Attempt to set negative value | Key: Speed | Value: -1.5"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Speed"));
    // Comparisons with NaN are false, so a test for "below zero" lets it pass. The cached NaN does
    // not block the later set to 0 either.
    EXPECT_TRUE(speed.SetValue(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(speed.GetValue()));
    EXPECT_TRUE(speed.SetValue(0.f));
}

// Delete removes the key and puts the cache back to the default 0. The 6 held before must not
// linger in the comparison, or setting 6 again would be taken for no change and the key would stay
// missing.
TEST_F(PersistentValueTest, DeleteThenSetOfTheFormerlyCachedValueWritesIt) {
    game::PlayerPrefsIntValue level("GameData.CurrentLevelIndex", 0);
    level.SetValue(6);
    level.Delete();
    EXPECT_FALSE(PlayerPrefs::HasKey("GameData.CurrentLevelIndex"));
    EXPECT_EQ(level.GetValue(), 0);

    int changes = 0;
    level.OnChange = [&](const int&) { ++changes; };
    EXPECT_TRUE(level.SetValue(6));
    EXPECT_EQ(PlayerPrefs::GetInt("GameData.CurrentLevelIndex", -1), 6);
    EXPECT_EQ(changes, 1);
}

TEST_F(PersistentValueTest, DeleteThenSetOfTheDefaultStillWritesTheKey) {
    game::PlayerPrefsBoolValue flag("RateUs.WasShown", false);
    flag.SetValue(true);
    flag.Delete();
    // The cache already holds false after Delete, yet the set must write, so equality with the
    // cache does not decide alone at this point.
    flag.SetValue(false);
    EXPECT_EQ(PlayerPrefs::GetInt("RateUs.WasShown", -1), 0);
    // Once written, equal sets are filtered again.
    PlayerPrefs::SetInt("RateUs.WasShown", 7);
    // Had this set written, the 7 stored directly would have become 0.
    flag.SetValue(false);
    EXPECT_EQ(PlayerPrefs::GetInt("RateUs.WasShown", -1), 7);
}

// Two worlds over one directory stand for two runs of the program. The inner blocks end the first
// world before the second opens the same files, and dir is declared outside them so that it
// outlives both.
TEST(PersistentValueFileTest, AChangedValueIsOnDiskForTheNextProcess) {
    const test::TempDir dir("zb-prefs");
    test::WorldOptions options;
    options.filePrefs = true;
    options.dataDir = dir.String();
    {
        test::World first(options);
        game::PlayerPrefsNonNegativeIntValue coins("GameData.SoftCcyAmount", 0);
        coins.AddValue(25);
    }
    {
        test::World second(options);
        game::PlayerPrefsNonNegativeIntValue coins("GameData.SoftCcyAmount", 0);
        EXPECT_EQ(coins.GetValue(), 25);
    }
}

class PlayerPrefsBoolArrayTest : public PersistentValueTest {};

TEST_F(PlayerPrefsBoolArrayTest, EachElementHasItsOwnKey) {
    PlayerPrefs::SetInt("Flag1", 1);
    // An element's key is the prefix followed by its index, Flag0 to Flag2, so the 1 stored above
    // reaches element 1 while the others take the default.
    game::PlayerPrefsBoolArray flags("Flag", 3, false);
    EXPECT_EQ(flags.GetSize(), 3);
    EXPECT_FALSE(flags.GetValueAt(0));
    EXPECT_TRUE(flags.GetValueAt(1));
    EXPECT_FALSE(flags.GetValueAt(2));

    std::vector<std::pair<int, bool>> changes;
    flags.OnChange = [&](int i, const bool& v) { changes.emplace_back(i, v); };
    flags.SetValueAt(2, true);
    flags.SetValueAt(2, true);
    EXPECT_EQ(PlayerPrefs::GetInt("Flag2", -1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Flag0"));

    // Works through the elements in index order, setting each to the default. Element 0 is false
    // already, so it gets neither a key nor a callback; 1 and 2 turn from true to false and are
    // reported in that order. Their keys stay and hold 0.
    flags.ResetValues();
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{2, true}, {1, false}, {2, false}}));
    EXPECT_FALSE(PlayerPrefs::HasKey("Flag0"));
    EXPECT_EQ(PlayerPrefs::GetInt("Flag1", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Flag2", -1), 0);
}

TEST_F(PlayerPrefsBoolArrayTest, IndicesOutsideTheSizeRaise) {
    game::PlayerPrefsBoolArray flags("Flag", 3, false);
    // Three elements have the indices 0 to 2, so 3 is the first one too high. It must raise before
    // a key named Flag3 is written.
    EXPECT_THROW(flags.SetValueAt(3, true), engine::IndexOutOfRangeException);
    EXPECT_THROW(flags.GetValueAt(-1), engine::IndexOutOfRangeException);
    EXPECT_THROW(flags.GetValueAt(3), engine::IndexOutOfRangeException);
    EXPECT_FALSE(PlayerPrefs::HasKey("Flag3"));
}

}  // namespace
