/*
 * Checks two helpers that call Java classes through the fake Android bridge, first with its normal
 * answers and then with a failure set for one method. In both cases the Java exception stays
 * inside the helper and shows up as a log line, with zero as the process time.
 */
#include <gtest/gtest.h>

#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Utils/AnrWatchdog.h"
#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/android/AndroidBridge.h"
#include "tests/support/World.h"

namespace {

using android::AndroidBridge;

TEST(AndroidHelpersTest, ProcessTimeComesFromTheHelperClassOrIsZero) {
    test::World world;
    // Five frames of 0.5 s; the Java side answers in milliseconds, so 2500 must come back as 2.5.
    world.RunFor(2.5f, 0.5f);
    EXPECT_FLOAT_EQ(kit::TimeUtils::GetSecondsSinceProcessStarted(), 2.5f);
    AndroidBridge::Current().SetFailure(AndroidBridge::UTILS_CLASS, "getMillisecondsSinceProcessStarted",
                                        "java.lang.SecurityException: denied");
    EXPECT_EQ(kit::TimeUtils::GetSecondsSinceProcessStarted(), 0.f);
    EXPECT_TRUE(world.HasLog("[TimeUtils] GetProcessStartTime java.lang.SecurityException: denied"));
}

TEST(AndroidHelpersTest, WatchdogStartLinesAndItsFailure) {
    test::World world;
    kit::Plinquo::SetDebugDevice(true);
    // Brings the clock to the 1.00s that the second log line prints.
    world.RunFor(1.f, 0.25f);
    kit::AnrWatchdog::Initialize(30000);
    EXPECT_EQ(world.Logs(), (std::vector<std::string>{"[Watchdog] ANR Watchdog timeout [30000]",
                                                      "[Ombrakit] ANR Watchdog initialized @ 1.00s"}));
    EXPECT_TRUE(AndroidBridge::Current().Watchdog().Running());

    // Emptied so that the exact comparison below sees the lines of the failing call alone.
    world.ClearLogs();
    AndroidBridge::Current().SetFailure(AndroidBridge::WATCHDOG_CLASS, "initialize",
                                        "java.lang.UnsatisfiedLinkError");
    kit::AnrWatchdog::Initialize(30000);
    EXPECT_EQ(world.Logs(), std::vector<std::string>{"[Watchdog] ANR Watchdog initialization failure"});
    // The console line is the message alone; the Java error goes to the crash reporter.
    EXPECT_EQ(world.rt().Log().Captured()[0].stackTrace.find("UnsatisfiedLinkError"), std::string::npos);
}

}  // namespace
