/*
 * Drives the impression log from outside: a simulated world is started, the clock pinned, Init
 * called and impressions saved, then the events sent, the log in memory and the JSON file are
 * compared. Order matters, because Init stamps the first start and day numbers are measured from
 * it. An accepted, tracked impression yields revenue events if it earned anything, then newly
 * reached milestones, then the running total. Where one test runs several cases, a new World
 * separates them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "game/Services/Ads/ImpressionHelper.h"
#include "game/Services/Ads/ImpressionLogService.h"
#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "tests/game/Services/ServicesTestSupport.h"

namespace {

using game::Impression;
using game::ImpressionHelper;
using game::ImpressionLogService;
using Type = Impression::Type;

// An even number, which the rounding test relies on: T0 + 0.5 goes down to T0, while T0 + 1.5 goes
// up to T0 + 2. The expected file texts spell the value out and have to change with it.
constexpr int T0 = 1'700'000'000;
constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

class AdHost : public engine::Behaviour {};

// Development mode (the configuration's code defaults: 7 tracking days, "imp_d1_2" and
// "ltv_d1_15" among the milestones), a pinned clock and the platform client up, so every event
// the log sends is recorded as (name, context).
class ImpressionLogServiceTest : public ::testing::Test {
protected:
    // The world member is built before this body runs. The lambda reads `now` on each call, so a
    // test moves time just by assigning it.
    ImpressionLogServiceTest() {
        ImpressionHelper::SetClock([this] { return now; });
        kit::Plinquo::SetCurrentState(kit::Plinquo::State::Initialized);
    }

    // Init at T0, then the clock moves to `at`.
    void StartedAt(double at) {
        // Init must see T0, not `at`: without a file it stores the clock as the first start.
        // Setting `at` first would make the offset of the impressions 0 and put them on day 0.
        now = T0;
        ImpressionLogService::Init();
        now = at;
    }
    void Log(Type type, float cpm) {
        ImpressionLogService::SaveNewImpression(type, static_cast<int>(now), cpm);
    }

    // One text per event, in sending order, so a single comparison covers names, contexts and
    // order. Milestones have no context and end in a bare bar.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& e : kit::Plinquo::SentEvents()) sent.push_back(e.eventName + "|" + e.context);
        return sent;
    }
    static std::string FileText() { return servicestest::ReadFile(ImpressionLogService::GetDataFilePath()); }
    // The four events one paid impression sends, in order, all with the same amount. An amount of
    // zero sends none of them.
    static std::vector<std::string> Revenue(const std::string& context) {
        return {"ads_earnings|" + context, "ads_earnings_d1|" + context, "ads_earnings_d2|" + context,
                "ads_earnings_d3|" + context};
    }
    static std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    test::World world{servicestest::Mode()};
    double now = T0;
};

TEST_F(ImpressionLogServiceTest, TimestampsRoundHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {T0 + 0.4, T0}, {T0 + 0.5, T0}, {T0 + 1.5, T0 + 2}, {T0 + 0.6, T0 + 1}};
    for (auto [seconds, expected] : cases) {
        now = seconds;
        EXPECT_EQ(ImpressionHelper::CurrentTimestamp(), expected) << seconds;
    }
}

TEST_F(ImpressionLogServiceTest, FirstInitWritesTheFileAndALaterOneOnlyLoadsIt) {
    StartedAt(T0 + 5 * DAY);
    EXPECT_EQ(ImpressionLogService::GetDataFilePath(),
              engine::Application::persistentDataPath() + "/ad_impression_log.json");
    EXPECT_EQ(FileText(), R"({"firstStartTimestamp":1700000000,"impressions":[],"registeredEvents":[]})");

    ImpressionLogService::Init();  // five days later: the stored first start stands
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().firstStartTimestamp, T0);
    EXPECT_EQ(FileText(), R"({"firstStartTimestamp":1700000000,"impressions":[],"registeredEvents":[]})");
}

// A rewarded impression counts as two, which reaches "imp_d1_2" at once, while its 10 cents stay
// below "ltv_d1_15". The amount is written as 0.1, not as the widened double 0.100000001..., and
// reads back as the same float.
TEST_F(ImpressionLogServiceTest, TheFileKeepsEveryImpressionAndSentMilestone) {
    StartedAt(T0 + HOUR);
    Log(Type::Rewarded, 0.1f);
    EXPECT_EQ(FileText(),
              R"({"firstStartTimestamp":1700000000,"impressions":[{"type":1,"timestamp":1700003600,)"
              R"("cpm":0.1}],"registeredEvents":["imp_d1_2"]})");

    // Another process start reads the same log.
    test::World next([&] {
        test::WorldOptions o;
        // Evaluated before `next` is constructed, so this is still the first world's directory;
        // sharing it lets the second world find the file.
        o.dataDir = engine::Application::persistentDataPath();
        return o;
    }());
    ImpressionLogService::Init();
    const auto& log = ImpressionLogService::GetImpressionLog();
    ASSERT_EQ(log.impressions.size(), 1u);
    EXPECT_EQ(log.impressions[0].type, Type::Rewarded);
    EXPECT_EQ(log.impressions[0].cpm, 0.1f);
    EXPECT_EQ(log.registeredEvents, std::vector<std::string>{"imp_d1_2"});
}

TEST_F(ImpressionLogServiceTest, ExactCentSumsReachTheirMilestone) {
    // After the first call the count is 1 and the sum 10 cents, so no milestone is due. The second
    // makes them 2 and 10 + 5 = 15, and both milestones go out between the revenue events and the
    // new total.
    StartedAt(T0 + HOUR);
    Log(Type::Interstitial, 0.10f);
    Log(Type::Interstitial, 0.05f);
    const std::vector<std::string> expected =
        Concat(Concat(Concat(Revenue("0.10 USD"), {"ads_total_earnings|0.10 USD"}), Revenue("0.05 USD")),
               {"imp_d1_2|", "ltv_d1_15|", "ads_total_earnings|0.15 USD"});
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().registeredEvents,
              (std::vector<std::string>{"imp_d1_2", "ltv_d1_15"}));
}

TEST(ImpressionCentsTest, WholeCentsAddUpExactly) {
    // Each of these loses a cent when summed in float or in double and then truncated.
    const std::vector<std::vector<float>> cases = {
        {0.07f, 0.08f}, {0.29f}, {0.57f}, std::vector<float>(15, 0.01f), {0.10f, 0.05f}};
    // The whole-cent sum for each entry of `cases`. 0.29f is slightly below 0.29, so 100 times it
    // is 28.99..., which would truncate to 28 instead of 29.
    const int expected[] = {15, 29, 57, 15, 15};
    for (size_t k = 0; k < cases.size(); ++k) {
        test::World world;
        // The clock stays at T0 while impressions are stamped a minute later, so the "d1" in the
        // expected name comes from the impression's timestamp, not from the clock.
        ImpressionHelper::SetClock([] { return double(T0); });
        ImpressionLogService::Init();
        for (float cpm : cases[k]) ImpressionLogService::SaveNewImpression(Type::Interstitial, T0 + 60, cpm);
        EXPECT_EQ(ImpressionLogService::GetCurrentEvents().back(), "ltv_d1_" + std::to_string(expected[k]))
            << k;
    }
}

TEST_F(ImpressionLogServiceTest, MilestonesCountRewardedTwiceAndAreSentOnce) {
    StartedAt(T0 + HOUR);
    Log(Type::Rewarded, 0.004f);  // 0.4 cents: no "ltv" milestone
    // Names are listed for counts 1 and 2 alike; the events sent show that just the configured
    // "imp_d1_2" goes out.
    EXPECT_EQ(ImpressionLogService::GetCurrentEvents(), (std::vector<std::string>{"imp_d1_1", "imp_d1_2"}));
    EXPECT_EQ(Sent(), Concat(Revenue("0.00 USD"), {"imp_d1_2|", "ads_total_earnings|0.00 USD"}));

    Log(Type::Rewarded, 0.f);  // no revenue events, but it counts
    EXPECT_EQ(ImpressionLogService::GetCurrentEvents().size(), 4u);
    // Four revenue events, a milestone and a total from the first call, plus one. The count is now
    // 4, but the registered name keeps "imp_d1_2" from being sent again.
    EXPECT_EQ(Sent().size(), 6u + 1u);  // only the running total again
    EXPECT_EQ(Sent().back(), "ads_total_earnings|0.00 USD");
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().registeredEvents,
              std::vector<std::string>{"imp_d1_2"});
}

TEST_F(ImpressionLogServiceTest, TheDayCountsFromTheFirstStart) {
    struct Case {
        int offset;  // of the latest impression from the first start
        std::string name;
    };
    // The day is the offset rounded up to whole days: one second gives 1, a full day is still 1,
    // one second more gives 2, and 6 days and 5 seconds give 7.
    const Case cases[] = {{0, "imp_d0_1"},
                          {1, "imp_d1_1"},
                          {DAY, "imp_d1_1"},
                          {DAY + 1, "imp_d2_1"},
                          {6 * DAY + 5, "imp_d7_1"}};
    for (const Case& c : cases) {
        test::World fresh;
        double clock = T0;
        ImpressionHelper::SetClock([&clock] { return clock; });
        ImpressionLogService::Init();
        clock = T0 + c.offset;
        ImpressionLogService::SaveNewImpression(Type::Interstitial, T0 + c.offset, 0.f);
        EXPECT_EQ(ImpressionLogService::GetCurrentEvents(), std::vector<std::string>{c.name}) << c.offset;
    }
}

TEST_F(ImpressionLogServiceTest, AnImpressionPastTheTrackingDaysOnlySendsRevenue) {
    // Revenue events do not depend on the tracking window. Nothing is stored, so neither a
    // milestone nor a running total follows.
    StartedAt(T0 + 7 * DAY);  // day index 7: past the default 7 tracking days
    Log(Type::Interstitial, 0.35f);
    EXPECT_EQ(Sent(), Revenue("0.35 USD"));
    EXPECT_TRUE(ImpressionLogService::GetImpressionLog().impressions.empty());
    EXPECT_EQ(FileText(), R"({"firstStartTimestamp":1700000000,"impressions":[],"registeredEvents":[]})");
}

TEST_F(ImpressionLogServiceTest, FirebaseGetsTheRevenueValueAndCurrencyOnceReady) {
    kit::FirebaseEventBuilder::SetFirebaseReady(true);
    StartedAt(T0 + HOUR);
    Log(Type::Rewarded, 0.35f);
    using P = kit::FirebaseEventBuilder::Parameter;
    const auto sent = kit::FirebaseEventBuilder::Delivered();
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0].Name, "ads_earnings");
    // Compared with the double 0.35 exactly. Widening the float 0.35f directly would give
    // 0.34999999... and fail here.
    EXPECT_EQ(sent[0].Parameters, (std::vector<P>{{"value", 0.35}, {"currency", std::string("USD")}}));
    EXPECT_EQ(sent[4].Name, "imp_d1_2");
    EXPECT_TRUE(sent[4].Parameters.empty());
    EXPECT_EQ(sent[5].Name, "ltv_d1_15");  // 35 cents on day 1
    EXPECT_EQ(sent[6].Name, "ads_total_earnings");
    EXPECT_EQ(sent[6].Parameters, (std::vector<P>{{"value", 0.35}, {"currency", std::string("USD")}}));
}

TEST_F(ImpressionLogServiceTest, AFailedSaveKeepsTheImpressionForTheNextSave) {
    StartedAt(T0 + HOUR);
    const std::string path = ImpressionLogService::GetDataFilePath();
    std::filesystem::remove(path);
    // A directory under the file's name makes the write fail.
    std::filesystem::create_directory(path);  // the file cannot be written now
    world.ClearLogs();
    Log(Type::Rewarded, 0.02f);
    EXPECT_FALSE(world.Logs(engine::LogType::Error).empty());
    // The failed write undoes nothing in memory: the impression and the sent milestone both stay,
    // so a later save can still store them.
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().impressions.size(), 1u);
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().registeredEvents,
              std::vector<std::string>{"imp_d1_2"});

    // Works only while the directory is empty. The next save then writes the whole log, not just
    // the newest entry, so both impressions appear.
    std::filesystem::remove(path);
    Log(Type::Interstitial, 0.03f);
    EXPECT_EQ(FileText(),
              R"({"firstStartTimestamp":1700000000,"impressions":[{"type":1,"timestamp":1700003600,)"
              R"("cpm":0.02},{"type":0,"timestamp":1700003600,"cpm":0.03}],)"
              R"("registeredEvents":["imp_d1_2"]})");
}

TEST_F(ImpressionLogServiceTest, TheRoutineFormLogsOnTheMainThreadRunner) {
    world.rt().LoadSceneNow(0);
    auto* host = engine::GameObject::Create("AdHost")->AddComponent<AdHost>();
    StartedAt(T0 + HOUR);
    host->StartRoutine(ImpressionLogService::SaveNewImpressionAsync(Type::Rewarded, T0 + HOUR, 0.f));
    // One step is enough for the routine to store its impression.
    world.Step();
    ASSERT_EQ(ImpressionLogService::GetImpressionLog().impressions.size(), 1u);
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().impressions[0].timestamp, T0 + HOUR);
}

TEST_F(ImpressionLogServiceTest, AnUnreadableFileIsLoggedAndTheLogInMemoryStays) {
    struct Case {
        const char* text;
        bool logsError;
    };
    // Broken syntax and a number in place of the list are logged as errors. "null" and "{}" are
    // valid JSON without members, so they load quietly and leave a first start of 0 and an empty
    // list.
    const Case cases[] = {
        {"{not json", true}, {R"({"impressions": 5})", true}, {"null", false}, {"{}", false}};
    for (const Case& c : cases) {
        test::World fresh;
        std::ofstream(ImpressionLogService::GetDataFilePath()) << c.text;
        ImpressionLogService::Init();
        EXPECT_EQ(!fresh.Logs(engine::LogType::Error).empty(), c.logsError) << c.text;
        EXPECT_EQ(ImpressionLogService::GetImpressionLog().firstStartTimestamp, 0) << c.text;
        EXPECT_TRUE(ImpressionLogService::GetImpressionLog().impressions.empty()) << c.text;
    }
}

TEST_F(ImpressionLogServiceTest, RevenueBeyondTheCeilingIsRefusedWithNothingSent) {
    StartedAt(T0 + HOUR);
    // 1000.01f lies just above the ceiling. NaN compares false with any bound, so a check for "too
    // small or too large" would let it through; it has to be refused too.
    for (float cpm : {2136483.f, 3e38f, 1000.01f, -5000.f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(cpm);
        world.ClearLogs();
        Log(Type::Interstitial, cpm);
        const auto errors = world.Logs(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("out of range"), std::string::npos) << errors[0];
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(ImpressionLogService::GetImpressionLog().impressions.empty());

    // At the ceiling itself: logged, and its milestones are found (100000 cents' worth).
    Log(Type::Interstitial, Impression::MAX_REVENUE);
    // The ceiling holds for one impression, not for the sum. The first call passes 15 cents with a
    // count of 1 and the second brings the count to 2, hence "ltv" is registered before "imp"
    // here.
    Log(Type::Interstitial, Impression::MAX_REVENUE);
    EXPECT_EQ(ImpressionLogService::GetCurrentMilestones().cents, 200000);
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().registeredEvents,
              (std::vector<std::string>{"ltv_d1_15", "imp_d1_2"}));
    EXPECT_EQ(Sent().back(), "ads_total_earnings|2000.00 USD");
}

TEST_F(ImpressionLogServiceTest, MilestonesReachedTogetherAreSentImpressionsFirst) {
    StartedAt(T0 + HOUR);
    Log(Type::Rewarded, 0.2f);
    EXPECT_EQ(ImpressionLogService::GetImpressionLog().registeredEvents,
              (std::vector<std::string>{"imp_d1_2", "ltv_d1_15"}));
    const auto m = ImpressionLogService::GetCurrentMilestones();
    EXPECT_EQ(m.day, 1);
    EXPECT_EQ(m.count, 2);
    EXPECT_EQ(m.cents, 20);
}

TEST_F(ImpressionLogServiceTest, NumbersOutOfRangeInTheFileAreItsDamage) {
    const std::string good =
        R"({"firstStartTimestamp":1700000000,"impressions":[{"type":1,"timestamp":1700003600,"cpm":0.1}],)"
        R"("registeredEvents":[]})";
    struct Case {
        std::string from, to, member;
    };
    // 1e20 does not fit an int and 1e40 does not fit a float, while 2136483 fits a float but
    // exceeds the revenue ceiling, so loading applies that limit as saving does.
    const Case cases[] = {
        {"\"firstStartTimestamp\":1700000000", "\"firstStartTimestamp\":1e20", "firstStartTimestamp"},
        {"\"firstStartTimestamp\":1700000000", "\"firstStartTimestamp\":-1e40", "firstStartTimestamp"},
        {"\"type\":1", "\"type\":1e30", "type"},
        {"\"timestamp\":1700003600", "\"timestamp\":1e20", "timestamp"},
        {"\"timestamp\":1700003600", "\"timestamp\":null", "timestamp"},  // a NaN as the library writes it
        {"\"cpm\":0.1", "\"cpm\":1e40", "cpm"},
        {"\"cpm\":0.1", "\"cpm\":2136483", "cpm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        test::World fresh;
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::ofstream(ImpressionLogService::GetDataFilePath()) << text;
        ImpressionLogService::Init();
        const auto errors = fresh.Logs(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(ImpressionLogService::GetDataFilePath()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("\"" + c.member + "\""), std::string::npos) << errors[0];
        // One bad number discards the whole load: the first start is 0 even where the damage sits
        // in an impression.
        EXPECT_EQ(ImpressionLogService::GetImpressionLog().firstStartTimestamp, 0);
        EXPECT_TRUE(ImpressionLogService::GetImpressionLog().impressions.empty());
        // Init does not save over a file it could not load.
        EXPECT_EQ(FileText(), text);  // left as it was
    }
}

}  // namespace
