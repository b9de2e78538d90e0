/*
 * Checks the lists that keep their items as JSON text under a single preference key. The
 * constructor loads and validates the text, and from then on the list works from memory and writes
 * the whole array back on changes. Tests therefore alter the stored text behind a list's back to
 * find out whether an operation writes. Reading past the end gives a default, while a negative
 * index raises an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/Prefs/PlayerPrefsBoolList.h"
#include "game/Core/Prefs/PlayerPrefsIntArrayList.h"
#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using engine::PlayerPrefs;

class PersistentArrayListTest : public ::testing::Test {
protected:
    // The marker text separates a missing key from one that holds an empty string.
    static std::string Stored(const std::string& key) { return PlayerPrefs::GetString(key, "<absent>"); }
    test::World world;
};

TEST_F(PersistentArrayListTest, BoolListLoadsStoredTexts) {
    struct Case {
        const char* stored;  // null: absent
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"[]", {}},
        {"[true,null,false]", {true, false, false}},
        {" [ false , true ] ", {false, true}},
    };
    for (const auto& c : cases) {
        // Removes the text left by the previous case, so that a null entry really means an absent
        // key.
        PlayerPrefs::DeleteKey("FailRecapModel.WasTeased");
        if (c.stored) PlayerPrefs::SetString("FailRecapModel.WasTeased", c.stored);
        game::PlayerPrefsBoolList list("FailRecapModel.WasTeased");
        EXPECT_EQ(list.ArrayList(), c.expected) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(list.PrefKey(), "FailRecapModel.WasTeased");
    }
}

TEST_F(PersistentArrayListTest, BoolListRefusesTextItNeverWrites) {
    // Loading is strict: numbers and quoted words are not converted to bool, and truncated text
    // such as "[true," is refused as a whole. The error comes from the constructor.
    for (const char* stored : {"true", "{}", "[1]", "[\"true\"]", "[[true]]", "[true,", "nonsense"}) {
        PlayerPrefs::SetString("Key", stored);
        EXPECT_THROW(game::PlayerPrefsBoolList list("Key"), engine::FormatException) << stored;
    }
}

TEST_F(PersistentArrayListTest, BoolListWritesTheWholeArrayOnEverySet) {
    game::PlayerPrefsBoolList list("FailRecapModel.FallCompletedChapters");
    EXPECT_EQ(list.Length(), 0);
    EXPECT_FALSE(list[7]);

    // Setting past the end fills the gap with false, so index 3 on an empty list gives four items.
    // The earlier read of index 7 did not make the list grow.
    list.Set(3, true);
    EXPECT_EQ(Stored("FailRecapModel.FallCompletedChapters"), "[false,false,false,true]");
    EXPECT_EQ(list.Length(), 4);
    // Set also saves the preferences, so nothing is left pending.
    EXPECT_FALSE(world.rt().Prefs().HasUnsavedChanges());

    // A false replaced by false still writes: there is no equality filter.
    PlayerPrefs::SetString("FailRecapModel.FallCompletedChapters", "overwritten");
    list.Set(1, false);
    EXPECT_EQ(Stored("FailRecapModel.FallCompletedChapters"), "[false,false,false,true]");

    // Resets the item to false but keeps its slot; the length stays at 4.
    list.ClearItem(3);
    EXPECT_EQ(Stored("FailRecapModel.FallCompletedChapters"), "[false,false,false,false]");

    list.Clear();
    EXPECT_EQ(list.Length(), 0);
    // Clear removes the key itself instead of storing "[]".
    EXPECT_FALSE(PlayerPrefs::HasKey("FailRecapModel.FallCompletedChapters"));
    EXPECT_FALSE(world.rt().Prefs().HasUnsavedChanges());

    list.Set(0, true);
    game::PlayerPrefsBoolList reloaded("FailRecapModel.FallCompletedChapters");
    EXPECT_EQ(reloaded.ArrayList(), std::vector<bool>{true});
}

TEST_F(PersistentArrayListTest, NegativeIndicesRaiseAndIndicesBeyondTheEndReadTheDefault) {
    PlayerPrefs::SetString("Key", "[true,true,true]");
    game::PlayerPrefsBoolList list("Key");

    ASSERT_TRUE(test::Throws<engine::ArgumentOutOfRangeException>(
        [&] { (void)list[-1]; },
        [&](const engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "index");
            EXPECT_EQ(e.ActualValue(), "-1");
            EXPECT_STREQ(e.what(), "Index is out of range. (Parameter 'index')\nActual value was -1.");
        }))
        << "no error";
    EXPECT_THROW(list.Set(-1, true), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(list.TryGet(-1, true), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(list.ClearItem(-1), engine::ArgumentOutOfRangeException);

    EXPECT_FALSE(list[10]);
    EXPECT_TRUE(list.TryGet(10, true));
    // Not valid list text, which does no harm because the list does not read it again. If it
    // survives, ClearItem past the end wrote nothing.
    PlayerPrefs::SetString("Key", "untouched");
    list.ClearItem(10);
    EXPECT_EQ(list.Length(), 3);
    EXPECT_EQ(Stored("Key"), "untouched");
}

TEST_F(PersistentArrayListTest, IntArrayListRoundTripsItsText) {
    PlayerPrefs::SetString("Key", "[[1,2],5,[],null,\"x\",{}]");
    game::PlayerPrefsIntArrayList list("Key");
    // Outer items that are not arrays, such as 5, null, "x" and {}, become empty lists, so the
    // count stays at six.
    EXPECT_EQ(list.ArrayList(), (std::vector<std::vector<int>>{{1, 2}, {}, {}, {}, {}, {}}));

    game::PlayerPrefsIntArrayList fresh("Other");
    fresh.Set(0, {1, 2});
    fresh.Set(2, {7});
    EXPECT_EQ(Stored("Other"), "[[1,2],[],[7]]");
    EXPECT_TRUE(fresh[1].empty());
    EXPECT_TRUE(fresh[5].empty());
}

TEST_F(PersistentArrayListTest, IntArrayListKeepsTheLow32BitsOfEachNumber) {
    PlayerPrefs::SetString("Key", "[[4294967297,-1,2147483648,-9223372036854775808]]");
    game::PlayerPrefsIntArrayList list("Key");
    // 4294967297 is 2^32 + 1 and leaves 1; 2147483648 is 2^31 and becomes the smallest int; -2^63
    // has only zeros in its low half. The smallest int is written as a subtraction because
    // 2147483648 does not fit in an int.
    EXPECT_EQ(list[0], (std::vector<int>{1, -1, -2147483647 - 1, 0}));
}

TEST_F(PersistentArrayListTest, IntArrayListRefusesInnerItemsThatAreNotIntegers) {
    // Inside an inner array nothing is replaced by a default: a null there is an error, though a
    // null in the outer array loads as an empty list. A top-level object and unclosed text are
    // refused too.
    for (const char* stored : {"[[1.5]]", "[[\"1\"]]", "[[null]]", "[[[1]]]", "{\"a\":1}", "[[1]"}) {
        PlayerPrefs::SetString("Key", stored);
        EXPECT_THROW(game::PlayerPrefsIntArrayList list("Key"), engine::FormatException) << stored;
    }
}

}  // namespace
