/*
 * Checks how a point in time becomes stored text and comes back. A set writes decimal Unix seconds
 * in UTC and drops the fraction from the text, while the cache keeps the exact value. The
 * constructor and RefreshValue turn text into a time, so malformed or out-of-range text raises
 * there. Most tests set a value and look at the raw text under one key, or plant text and then
 * build a value over it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/Core/Prefs/PlayerPrefsDatetimeValue.h"
#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/World.h"

namespace {

using engine::PlayerPrefs;
using game::DateTime;
using game::DateTimeKind;

constexpr int64_t TPS = DateTime::TICKS_PER_SECOND;

// The fraction of a second is added as ticks, so 9 * TPS / 10 means nine tenths of a second.
DateTime Utc(int y, int mo, int d, int h, int mi, int s, int64_t extraTicks = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc).AddTicks(extraTicks);
}

// Runs the test body in a fixed local time zone and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The text is copied because the pointer from getenv need not stay valid after the setenv
        // that follows.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which the destructor restores with unsetenv.
    std::optional<std::string> old_;
};

class PlayerPrefsDatetimeValueTest : public ::testing::Test {
protected:
    static std::string Stored(const std::string& key) { return PlayerPrefs::GetString(key, "<absent>"); }
    test::World world;
};

// Rounding goes to the earlier second, not toward zero: 1.9 s becomes 1, and half a second before
// the epoch becomes -1, where truncation would give 0. The last two cases are the ends of the
// DateTime range.
TEST_F(PlayerPrefsDatetimeValueTest, StoresWholeUnixSecondsRoundedDown) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {Utc(1970, 1, 1, 0, 0, 1, 9 * TPS / 10), "1"},
        {Utc(1969, 12, 31, 23, 59, 59, TPS / 2), "-1"},
        {Utc(2024, 3, 5, 12, 0, 0), "1709640000"},
        {DateTime(DateTime::MIN_TICKS, DateTimeKind::Utc), "-62135596800"},
        {DateTime(DateTime::MAX_TICKS, DateTimeKind::Utc), "253402300799"},
    };
    for (const auto& c : cases) {
        // The default differs from each case, so each set is a change and gets written.
        game::PlayerPrefsDatetimeValue value("LastSeen", Utc(2000, 1, 1, 0, 0, 0));
        value.SetValue(c.value);
        EXPECT_EQ(Stored("LastSeen"), c.text) << c.value.ToString();
        // The cache keeps what was set, fraction and all.
        EXPECT_EQ(value.GetValue().Ticks(), c.value.Ticks());
        // Otherwise the next pass would start from this text and not from the default.
        PlayerPrefs::DeleteKey("LastSeen");
    }
}

TEST_F(PlayerPrefsDatetimeValueTest, ReadsBackAsUtcWithWholeSeconds) {
    game::PlayerPrefsDatetimeValue written("LastSeen", Utc(2000, 1, 1, 0, 0, 0));
    written.SetValue(Utc(1970, 1, 1, 0, 0, 1, 9 * TPS / 10));

    // A second object has only the text "1" to go by, so the 0.9 s still in the first one's cache
    // is missing here.
    game::PlayerPrefsDatetimeValue read("LastSeen", Utc(2000, 1, 1, 0, 0, 0));
    EXPECT_EQ(read.GetValue(), Utc(1970, 1, 1, 0, 0, 1));
    EXPECT_EQ(read.GetValue().Kind(), DateTimeKind::Utc);
}

TEST_F(PlayerPrefsDatetimeValueTest, AnAbsentKeyReadsTheDefaultsWholeSeconds) {
    game::PlayerPrefsDatetimeValue value("LastSeen", Utc(2001, 2, 3, 4, 5, 6, TPS / 4));
    // The default passes through the same cut to whole seconds, so its quarter second is gone
    // although nothing is stored.
    EXPECT_EQ(value.GetValue(), Utc(2001, 2, 3, 4, 5, 6));
    EXPECT_FALSE(PlayerPrefs::HasKey("LastSeen"));
}

TEST_F(PlayerPrefsDatetimeValueTest, LocalAndUnspecifiedValuesAreReadAsLocalTime) {
    // The sign in a POSIX TZ string is reversed. 03:00:10 local is therefore 00:00:10 UTC, or 10,
    // and 04:00:00 is 01:00:00 UTC, or 3600.
    ScopedTimeZone zone("XYZ-3");  // three hours east of UTC
    game::PlayerPrefsDatetimeValue value("LastSeen", Utc(2000, 1, 1, 0, 0, 0));
    value.SetValue(DateTime(1970, 1, 1, 3, 0, 10, 0, DateTimeKind::Local));
    EXPECT_EQ(Stored("LastSeen"), "10");
    value.SetValue(DateTime(1970, 1, 1, 4, 0, 0, 0, DateTimeKind::Unspecified));
    EXPECT_EQ(Stored("LastSeen"), "3600");
}

TEST_F(PlayerPrefsDatetimeValueTest, EqualTicksOfAnotherKindAreTheSameValue) {
    game::PlayerPrefsDatetimeValue value("LastSeen", Utc(2000, 1, 1, 0, 0, 0));
    value.SetValue(Utc(2020, 1, 1, 0, 0, 0));
    PlayerPrefs::SetString("LastSeen", "untouched");
    // Ticks alone decide whether a set is a change. The marker text would have been overwritten if
    // the other kind had counted.
    value.SetValue(DateTime(Utc(2020, 1, 1, 0, 0, 0).Ticks(), DateTimeKind::Local));
    EXPECT_EQ(Stored("LastSeen"), "untouched");
}

TEST_F(PlayerPrefsDatetimeValueTest, StoredTextMustBeA64BitInteger) {
    struct Case {
        const char* stored;
        int64_t seconds;
    };
    for (const Case c : {Case{" -42 ", -42}, Case{"+7", 7}, Case{"\t0\n", 0}}) {
        PlayerPrefs::SetString("LastSeen", c.stored);
        game::PlayerPrefsDatetimeValue value("LastSeen", Utc(2000, 1, 1, 0, 0, 0));
        EXPECT_EQ(value.GetValue(), DateTime::FromUnixTimeSeconds(c.seconds)) << c.stored;
    }
    // A fraction, a gap after the sign, trailing letters and a number too large for 64 bits are
    // all format errors, although outer blanks and a plus sign passed above.
    for (const char* bad : {"abc", "1.5", "", "- 1", "12a", "99999999999999999999"}) {
        PlayerPrefs::SetString("LastSeen", bad);
        EXPECT_THROW(game::PlayerPrefsDatetimeValue("LastSeen", Utc(2000, 1, 1, 0, 0, 0)),
                     engine::FormatException)
            << bad;
    }
    // One second past 253402300799, the last one a DateTime can hold. The text is a proper
    // integer, so the error is one of range and not of format.
    PlayerPrefs::SetString("LastSeen", "253402300800");
    EXPECT_THROW(game::PlayerPrefsDatetimeValue("LastSeen", Utc(2000, 1, 1, 0, 0, 0)),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(PlayerPrefsDatetimeValueTest, RefreshRaisesOnTextChangedBehindItsBack) {
    game::PlayerPrefsDatetimeValue value("LastSeen", Utc(2000, 1, 1, 0, 0, 0));
    PlayerPrefs::SetString("LastSeen", "soon");
    EXPECT_THROW(value.RefreshValue(), engine::FormatException);
}

}  // namespace
