/*
 * Checks a list that is kept under one preference key as a JSON array. An instance loads its
 * elements in the constructor or on Refresh; each change to it rewrites the whole array, flushes
 * the store and then calls OnChange. The static GetList and SaveList work on a key without an
 * instance, and SaveList leaves flushing to the caller. The tests compare the stored text, the
 * elements in memory and the callbacks, and build a second list over the same key to see what a
 * reload gives.
 */
#include <gtest/gtest.h>

#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/Core/Prefs/PlayerPrefsList.h"
#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using engine::PlayerPrefs;

struct Impression {
    std::string placement;
    int count = 0;
    bool operator==(const Impression&) const = default;
    // Serves both directions, writing and reading back, so the fields are handed over by
    // reference. The names given here are the keys in the JSON.
    void Serialize(engine::Fields& f) {
        f("placement", placement);
        f("count", count);
    }
};

class PlayerPrefsListTest : public ::testing::Test {
protected:
    static std::string Stored(const std::string& key) { return PlayerPrefs::GetString(key, "<absent>"); }
    test::World world;
};

TEST_F(PlayerPrefsListTest, StoresTheBareArrayOfTheRecordSerializer) {
    game::PlayerPrefsList<int> ints("Ints");
    EXPECT_EQ(ints.Count(), 0);
    ints.Add(1);
    ints.Add(2);
    // Index 0 puts the new element in front, which is why the text starts with 0.
    ints.Insert(0, 0);
    EXPECT_EQ(Stored("Ints"), "[0,1,2]");
    EXPECT_FALSE(world.rt().Prefs().HasUnsavedChanges());

    game::PlayerPrefsList<std::string> names("Names");
    names.Add("a \"quoted\" name");
    EXPECT_EQ(Stored("Names"), R"(["a \"quoted\" name"])");

    game::PlayerPrefsList<Impression> log("Log");
    log.Add({"ad_int_stage_completed", 2});
    // In the text count comes before placement, although Serialize names them the other way round.
    EXPECT_EQ(Stored("Log"), R"([{"count":2,"placement":"ad_int_stage_completed"}])");

    game::PlayerPrefsList<Impression> reloaded("Log");
    ASSERT_EQ(reloaded.Count(), 1);
    EXPECT_EQ(reloaded[0], (Impression{"ad_int_stage_completed", 2}));
}

TEST_F(PlayerPrefsListTest, EveryChangeSavesAndRaisesOnChangeButLoadingDoesNot) {
    PlayerPrefs::SetString("Ints", "[5,6,7]");
    game::PlayerPrefsList<int> list("Ints");
    std::vector<std::vector<int>> seen;
    list.OnChange = [&](const std::vector<int>& l) { seen.push_back(l); };
    // Loads again with the callback attached, which must stay silent because nothing was changed
    // through the list.
    list.Refresh();
    EXPECT_TRUE(seen.empty());

    list.Set(0, 50);
    list.RemoveAt(1);
    // A value that is not in the list gives false and leaves no entry in seen.
    EXPECT_FALSE(list.Remove(99));
    EXPECT_TRUE(list.Remove(7));
    // One call is one change, so 8 and 9 arrive in a single callback.
    list.AddRange({8, 9});
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{50, 6, 7}, {50, 7}, {50}, {50, 8, 9}}));
    EXPECT_EQ(Stored("Ints"), "[50,8,9]");
    EXPECT_EQ(list.IndexOf(8), 1);
    EXPECT_TRUE(list.Contains(9));
    EXPECT_FALSE(list.IsReadOnly());
    std::vector<int> copy(5, 0);
    list.CopyTo(copy, 2);
    EXPECT_EQ(copy, (std::vector<int>{0, 0, 50, 8, 9}));
    // Three elements just fit a target of five from offset 2; from offset 3 they would need six
    // places.
    EXPECT_THROW(list.CopyTo(copy, 3), engine::ArgumentException);
    EXPECT_THROW((void)list[3], engine::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(4, 1), engine::ArgumentOutOfRangeException);

    list.Clear();
    EXPECT_EQ(Stored("Ints"), "[]");
    // Set, RemoveAt, Remove(7), AddRange and Clear make five. The missed Remove and the refused
    // Insert add none.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(PlayerPrefsListTest, ClearOfAnEmptyListNeitherWritesNorNotifies) {
    game::PlayerPrefsList<int> list("Ints");
    int changes = 0;
    list.OnChange = [&](const std::vector<int>&) { ++changes; };
    // Nothing changes here, so no "[]" is stored, unlike when a filled list is cleared.
    list.Clear();
    EXPECT_FALSE(PlayerPrefs::HasKey("Ints"));
    EXPECT_EQ(changes, 0);
}

// An absent key, empty text and a JSON null count as nothing stored. A stored "[]" is a real,
// empty list and wins over the default.
TEST_F(PlayerPrefsListTest, GetListAnswersTheDefaultForNothingStored) {
    const std::vector<int> fallback{4};
    // The cast gives the list its element type; the null pointer stands for an absent key.
    for (const char* stored : {static_cast<const char*>(nullptr), "", "null"}) {
        PlayerPrefs::DeleteKey("Ints");
        if (stored) PlayerPrefs::SetString("Ints", stored);
        EXPECT_EQ(game::PlayerPrefsList<int>::GetList("Ints", fallback), fallback)
            << (stored ? stored : "absent");
    }
    PlayerPrefs::SetString("Ints", "[]");
    EXPECT_EQ(game::PlayerPrefsList<int>::GetList("Ints", fallback), std::vector<int>{});
}

TEST_F(PlayerPrefsListTest, UnparsableTextRaisesAFormatErrorNamingKeyAndText) {
    // Broken syntax, an element of the wrong type and an object in place of the array all end in
    // the same error.
    for (const char* stored : {"[1,", "[\"x\"]", "{}"}) {
        PlayerPrefs::SetString("Ints", stored);
        ASSERT_TRUE(test::Throws<engine::FormatException>(
            [&] { game::PlayerPrefsList<int> list("Ints"); },
            [&](const engine::FormatException& e) {
                EXPECT_EQ(
                    std::string(e.what()),
                    std::string("Cannot parse \"Ints\" prefs list value from json: \"") + stored + "\"");
                // The thrown object also derives from std::nested_exception, so a handler can
                // still reach the error that caused it.
                const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
                ASSERT_NE(nested, nullptr);
                EXPECT_NE(nested->nested_ptr(), nullptr);
            }))
            << "no error for " << stored;
    }
}

// The last argument of SaveList says whether an existing key may be overwritten. With false, 1
// goes in because the key is absent, and the later 2 is dropped because it is not.
TEST_F(PlayerPrefsListTest, StaticSaveNeverFlushesAndCanKeepADefinedValue) {
    using List = game::PlayerPrefsList<int>;
    EXPECT_EQ(List::JsonListWrapper<int>::ToJson(nullptr), "[]");
    // A null list is refused here, although ToJson above turns null into "[]".
    EXPECT_THROW(List::SaveList("Ints", nullptr, true), engine::ArgumentNullException);

    List::SaveList("Ints", std::vector<int>{1}, false);
    EXPECT_EQ(Stored("Ints"), "[1]");
    EXPECT_TRUE(world.rt().Prefs().HasUnsavedChanges());
    List::SaveList("Ints", std::vector<int>{2}, false);
    EXPECT_EQ(Stored("Ints"), "[1]");
    List::SaveList("Ints", std::vector<int>{}, true);
    EXPECT_EQ(Stored("Ints"), "[]");
}

// std::vector<bool> hands out proxy objects in place of bool&, so element code that works for
// other types can fail for this one.
TEST_F(PlayerPrefsListTest, BoolListsRoundTrip) {
    game::PlayerPrefsList<bool> flags("Flags");
    flags.Add(true);
    flags.Add(false);
    EXPECT_EQ(Stored("Flags"), "[true,false]");
    game::PlayerPrefsList<bool> reloaded("Flags");
    EXPECT_EQ(reloaded.List(), (std::vector<bool>{true, false}));
}

// JSON has no notation for NaN or infinity, so such a list could not be stored. The refusal has to
// come before the list, the text or the listeners are touched, or memory and store would no longer
// agree.
TEST_F(PlayerPrefsListTest, NonFiniteFloatsAreRefusedBeforeAnythingChanges) {
    game::PlayerPrefsList<float> list("Floats");
    list.Add(0.5f);
    int changes = 0;
    list.OnChange = [&](const std::vector<float>&) { ++changes; };
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(list.Add(bad), engine::ArgumentException);
        EXPECT_THROW(list.Set(0, bad), engine::ArgumentException);
        EXPECT_THROW(list.Insert(0, bad), engine::ArgumentException);
        // The valid 1 in front must not get in either; a range is taken whole or not at all.
        EXPECT_THROW(list.AddRange({1.f, bad}), engine::ArgumentException);
        EXPECT_THROW(game::PlayerPrefsList<float>::SaveList("Other", std::vector<float>{bad}, true),
                     engine::ArgumentException);
    }
    // After fifteen refused calls, five for each of three values, the state is still what
    // Add(0.5f) left.
    EXPECT_EQ(list.List(), std::vector<float>{0.5f});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Stored("Floats"), "[0.5]");
    EXPECT_EQ(Stored("Other"), "<absent>");
    EXPECT_EQ(game::PlayerPrefsList<float>("Floats").List(), std::vector<float>{0.5f});
}

}  // namespace
