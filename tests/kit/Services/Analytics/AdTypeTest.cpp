/*
 * Checks the stat value and the display name of an ad type against a table of numbers.
 */
#include <gtest/gtest.h>

#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/Models/AdType.h"

namespace {

TEST(AdTypeTest, StatValuesAndNames) {
    struct Case {
        int value;
        const char* stat;
        const char* name;
    };
    const Case cases[] = {
        {1, "banner", "Banner"},
        {2, "interstitial", "Interstitial"},
        {3, "rewarded", "Rewarded"},
        {4, "mrec", "MRec"},
        {0, "", ""},
        {9, "", ""},
    };
    // Casting from int lets the table include 0 and 9, for which both lookups must return empty
    // text instead of throwing.
    for (const Case& c : cases) {
        auto type = static_cast<kit::AdType>(c.value);
        EXPECT_EQ(kit::AdTypeExtensions::AsStatValue(type), c.stat) << c.value;
        EXPECT_EQ(kit::AdTypeExtensions::Name(type), c.name) << c.value;
    }
}

}  // namespace
