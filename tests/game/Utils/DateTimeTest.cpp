/*
 * Checks the calendar type, the day-month-year text conversion built on it, and a sample of the
 * colour constants. The date tests pin both the accepted limits and the exceptions just past them,
 * and the text tests require strict input.
 */
#include <gtest/gtest.h>

#include "game/Utils/Colors.h"
#include "game/Utils/DataUtils.h"
#include "game/Utils/DateTime.h"
#include "platform/engine/Errors.h"
#include "tests/support/Throws.h"

namespace {

using game::DataUtils;
using game::DateTime;
using game::DateTimeKind;

TEST(DateTimeTest, CalendarPartsAndUnixSeconds) {
    const DateTime d(2024, 2, 29, 23, 59, 58, 250, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.ToUnixTimeSeconds(), 1709251198);
    // Unix seconds drop the 250 milliseconds, so the way back gives the whole second and the
    // fraction has to be taken off before comparing.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1709251198), d.AddTicks(-250 * DateTime::TICKS_PER_MILLISECOND));
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(d.ToString(), "2024-02-29T23:59:58.2500000Z");
}

TEST(DateTimeTest, UnrepresentableValuesRaise) {
    // 2023 is not a leap year, so its February has no 29th. The cases after it step just outside a
    // limit: year 0, hour 24, and one tick past the maximum, both built directly and reached by
    // adding.
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2020, 1, 1, 24), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS + 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS).AddTicks(1), engine::ArgumentOutOfRangeException);
    // These two lines fix the lower limit to the second: -62135596800 is accepted and one second
    // earlier raises.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), engine::ArgumentOutOfRangeException);
    EXPECT_NO_THROW(DateTime::FromUnixTimeSeconds(-62135596800));
}

TEST(DataUtilsTest, DatesAsDayMonthYearText) {
    EXPECT_STREQ(DataUtils::DATE_FORMAT, "dd.MM.yyyy");
    EXPECT_EQ(DataUtils::DateToString(DateTime(2024, 3, 5)), "05.03.2024");
    const DateTime parsed = DataUtils::StringToDate("05.03.2024");
    EXPECT_EQ(parsed, DateTime(2024, 3, 5));
    EXPECT_EQ(DataUtils::CurrentDateString().size(), 10u);
    // One fault each: missing leading zeros, wrong separators, reversed order, an impossible day,
    // a two-digit year, a leading space and letters. The message must quote the input unchanged.
    for (const char* bad :
         {"5.3.2024", "05-03-2024", "2024.03.05", "31.02.2024", "05.03.24", " 05.03.2024", "aa.bb.cccc"}) {
        ASSERT_TRUE(test::Throws<engine::FormatException>(
            [&] { DataUtils::StringToDate(bad); },
            [&](const engine::FormatException& e) {
                EXPECT_EQ(std::string(e.what()),
                          std::string("String '") + bad + "' was not recognized as a valid DateTime.");
            }))
            << bad;
    }
}

TEST(ColorsTest, KeywordsByteValuesOverTwoFiftyFive) {
    // Adding 0.5 before the cast rounds to the nearest byte, as plain truncation could turn a 240
    // stored as a fraction into 239. Alpha is not scaled, so an opaque colour gives 1 and not 255.
    auto bytes = [](engine::Color c) {
        return std::vector<int>{static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f),
                                static_cast<int>(c.b * 255.f + 0.5f), static_cast<int>(c.a)};
    };
    EXPECT_EQ(bytes(game::Colors::AliceBlue), (std::vector<int>{240, 248, 255, 1}));
    EXPECT_EQ(bytes(game::Colors::DarkSlateGray), (std::vector<int>{47, 79, 79, 1}));
    EXPECT_EQ(bytes(game::Colors::LightGoldenodYellow), (std::vector<int>{250, 250, 210, 1}));
    EXPECT_EQ(bytes(game::Colors::PaleVioletred), (std::vector<int>{219, 112, 147, 1}));
    EXPECT_EQ(bytes(game::Colors::YellowGreen), (std::vector<int>{154, 205, 50, 1}));
}

}  // namespace
