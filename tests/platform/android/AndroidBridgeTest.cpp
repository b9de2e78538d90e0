#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"
#include "tests/support/Throws.h"
#include "tests/support/WaitUntilReal.h"
#include "tests/support/World.h"

namespace {

using android::AndroidBridge;
using android::AndroidJavaClass;

TEST(AndroidBridgeTest, KitClassesAnswerAndEveryCallIsRecorded) {
    test::World world;
    world.RunFor(1.5f, 0.5f);
    EXPECT_EQ(AndroidJavaClass(AndroidBridge::UTILS_CLASS)
                  .CallStatic<int64_t>("getMillisecondsSinceProcessStarted"),
              1500);
    EXPECT_EQ(AndroidJavaClass(AndroidBridge::PLINQUO_CLASS).CallStatic<std::string>("getInstallStore"),
              "com.android.vending");
    EXPECT_EQ(AndroidJavaClass(AndroidBridge::LOCALE_CLASS).CallStatic<std::string>("getDefault.getLanguage"),
              "en");
    AndroidJavaClass(AndroidBridge::PLINQUO_CLASS).CallStaticVoid("Init", "token", "game");

    auto calls = AndroidBridge::Current().Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].method, "Init");
    ASSERT_EQ(calls[3].args.size(), 2u);
    EXPECT_EQ(android::ToString(calls[3].args[0]), "token");  // a text stays a String
    EXPECT_EQ(android::ToString(calls[3].args[1]), "game");
}

TEST(AndroidBridgeTest, OverridesAndUnknownMethods) {
    test::World world;
    AndroidBridge& bridge = AndroidBridge::Current();
    AndroidJavaClass utils(AndroidBridge::UTILS_CLASS);

    bridge.SetAnswer(AndroidBridge::UTILS_CLASS, "getMillisecondsSinceProcessStarted",
                     [](const android::JavaArgs&) { return android::JavaValue(int64_t{42}); });
    EXPECT_EQ(utils.CallStatic<int64_t>("getMillisecondsSinceProcessStarted"), 42);

    bridge.SetFailure(AndroidBridge::UTILS_CLASS, "getMillisecondsSinceProcessStarted",
                      "java.lang.Error: boom");
    ASSERT_TRUE(test::ThrowsWithMessage<android::AndroidJavaException>(
        [&] { utils.CallStatic<int64_t>("getMillisecondsSinceProcessStarted"); }, "java.lang.Error: boom"));
    bridge.ClearOverride(AndroidBridge::UTILS_CLASS, "getMillisecondsSinceProcessStarted");
    EXPECT_EQ(utils.CallStatic<int64_t>("getMillisecondsSinceProcessStarted"), 0);

    EXPECT_THROW(utils.CallStatic<int64_t>("noSuchMethod"), android::AndroidJavaException);
    // An answer of the wrong Java type is a failure of the call, not a silent zero.
    EXPECT_THROW(AndroidJavaClass(AndroidBridge::PLINQUO_CLASS).CallStatic<bool>("getInstallStore"),
                 android::AndroidJavaException);
}

TEST(AndroidBridgeTest, SettingsFileSetsAnswersAndFailures) {
    test::World world;
    {
        std::ofstream out(world.rt().DataDir() / AndroidBridge::SETTINGS_FILE);
        out << R"({"installStore": "amazon", "advertisingId": "abc-id", "advertisingIdFrames": 3,
                   "language": "hi", "failures": {"ombrakit.AnrWatchdog.initialize": "UnsatisfiedLinkError"}})";
    }
    AndroidJavaClass plinquo(AndroidBridge::PLINQUO_CLASS);
    EXPECT_EQ(plinquo.CallStatic<std::string>("getInstallStore"), "amazon");
    EXPECT_EQ(AndroidJavaClass(AndroidBridge::LOCALE_CLASS).CallStatic<std::string>("getDefault.getLanguage"),
              "hi");
    EXPECT_THROW(AndroidJavaClass(AndroidBridge::WATCHDOG_CLASS).CallStatic<bool>("initialize", int32_t{100}),
                 android::AndroidJavaException);

    // The advertising id: under way at once, resolved after the set number of frames.
    plinquo.CallStaticVoid("determineAdvertisingInfo");
    int frames = 0;
    while (plinquo.GetStatic<bool>("CheckIdfa")) {
        world.Step();
        ASSERT_LT(++frames, 10);
    }
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(plinquo.GetStatic<std::string>("IDFA"), "abc-id");
}

// A damaged settings file never stops the bridge: what cannot be read is named and its defaults
// stand; a member of the wrong type keeps its default and the rest of the file stands.
TEST(AndroidBridgeTest, DamagedSettingsFileIsNamedAndItsDefaultsStand) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
        const char* warning;       // after the path
        const char* installStore;  // from the file when it stands
    };
    const auto text = [](std::string t) {
        return [t](const std::filesystem::path& p) { std::ofstream(p) << t; };
    };
    const AndroidBridge::Settings defaults;
    const std::vector<Case> cases = {
        {"empty", text(""), " is not valid JSON (malformed JSON at byte", nullptr},
        {"a directory", [](const auto& p) { std::filesystem::create_directory(p); }, " is a directory",
         nullptr},
        {"an array", text("[1]"), " is not a JSON object", nullptr},
        {"too deep", text("{\"a\":" + std::string(5000, '[')), " is not valid JSON (nested deeper", nullptr},
        {"a text for a number",
         text(R"({"advertisingIdFrames": "soon", "installStore": "com.amazon.venezia"})"),
         ": \"advertisingIdFrames\" expected a number; its default is kept", "com.amazon.venezia"},
        {"a number out of range",
         text(R"({"advertisingIdFrames": 1e300, "installStore": "com.amazon.venezia"})"),
         ": \"advertisingIdFrames\" number out of range (1e+300); its default is kept", "com.amazon.venezia"},
        {"a map of the wrong kind", text(R"({"failures": {"a.b": 3}, "installStore": "com.amazon.venezia"})"),
         ": \"failures\" expected a string; its default is kept", "com.amazon.venezia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::World world;
        const auto path = world.rt().DataDir() / "broken.json";
        c.write(path);
        const AndroidBridge::Settings s = AndroidBridge::LoadSettings(path.string());
        EXPECT_TRUE(world.HasLogContaining(path.string() + c.warning))
            << testing::PrintToString(world.Logs());
        EXPECT_EQ(s.installStore, c.installStore ? c.installStore : defaults.installStore);
        EXPECT_EQ(s.advertisingIdFrames, defaults.advertisingIdFrames);
        EXPECT_TRUE(s.failures.empty());
    }
}

TEST(AndroidBridgeTest, WatchdogCountsAStalledMainLoopOnce) {
    test::World world;
    AndroidJavaClass watchdogClass(AndroidBridge::WATCHDOG_CLASS);
    android::AnrWatchdog& watchdog = AndroidBridge::Current().Watchdog();
    EXPECT_FALSE(watchdogClass.CallStatic<bool>("initialize", int32_t{30}));
    EXPECT_TRUE(watchdog.Running());

    // The main loop stalls: one detection, however long the stall.
    ASSERT_TRUE(watchdog.WaitForDetections(1, std::chrono::seconds(5)));
    const uint64_t looked = watchdog.Looks();
    ASSERT_TRUE(test::WaitUntilReal([&] { return watchdog.Looks() >= looked + 15; }));
    EXPECT_EQ(watchdog.Detections(), 1);
    // A second call leaves the watch running and reports the detection.
    EXPECT_TRUE(watchdogClass.CallStatic<bool>("initialize", int32_t{30}));

    // Frames beat again; a new stall counts again.
    world.Step();
    ASSERT_TRUE(watchdog.WaitForDetections(2, std::chrono::seconds(5)));
}

TEST(AndroidBridgeTest, WatchdogStaysQuietWhileFramesBeat) {
    test::World world;
    android::AnrWatchdog& watchdog = AndroidBridge::Current().Watchdog();
    watchdog.Initialize(200);
    // A beat before every other look, for twice the timeout (a look each 50 ms): the look after
    // the one that may have been under way at the beat sees it, however late either comes.
    for (int i = 0; i < 4; ++i) {
        world.Step();
        const uint64_t looked = watchdog.Looks();
        ASSERT_TRUE(test::WaitUntilReal([&] { return watchdog.Looks() >= looked + 2; }));
    }
    EXPECT_EQ(watchdog.Detections(), 0);
    watchdog.Stop();
    EXPECT_FALSE(watchdog.Running());
}

}  // namespace
