/*
 * Runs the ads start-up against simulated consent and mediation SDKs and checks what it logs,
 * tracks and tells those SDKs. Most tests follow one pattern: build an AdsWorld, set the device,
 * remote and SDK answers, call StartAndFinish, then compare filtered log lines, tracked events and
 * recorded SDK calls. The settings must be in place before the start, because the start-up asks
 * for consent, starts the mediation SDK and sets up the ad slots in that one run. A successful run
 * ends with the front switched to the real chain; a failed mediation start leaves the front
 * answering false. The revenue test skips the start and calls the callback listener directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "kit/Runtime/Services/Ads/ApplovinMaxCallbackListener.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/Events/ConsentEvents.h"
#include "kit/Runtime/Services/Analytics/Events/SubsystemLoadEvent.h"
#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"
#include "tests/kit/Services/Ads/AdsTestWorld.h"
#include "tests/support/TempDir.h"

namespace {

using adstest::AdsWorld;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// The same id that AdsWorld puts on the device by default. The consent test also compares against
// it to work out whether the SDK should have been asked.
constexpr const char* USABLE_IDFA = "38400000-8cf0-11bd-b23e-10b96e40000d";
constexpr const char* ZERO_IDFA = "00000000-0000-0000-0000-000000000000";

// Used only as a filter. The recorded events keep the order in which they were tracked, whatever
// the order here.
const Strings CONSENT_EVENTS = {"ConsentInitEvent", "ConsentStatusEvent", "ConsentErrorEvent",
                                "ConsentGrantedEvent"};

// Every road of consent: what the configuration, the device and the consent SDK answer, and
// what the start-up logs, reports and tells the mediation SDK.
TEST(AdsServiceInitializerTest, ConsentRoads) {
    struct Case {
        const char* name;
        bool cmpEnabled;
        bool forEmptyIdfa;
        const char* idfa;
        // The failure of the first information request, which leads to the default dialog.
        // formError below is the failure of the form itself, which does not.
        std::optional<consent::FormError> updateError;
        consent::ConsentStatus status;
        consent::ConsentChoice choice;
        std::optional<consent::FormError> formError;
        // Whether the game supplies a prompt object. Without one there is no default dialog to
        // show and consent stays false.
        bool withExtension;
        Strings lines;
        Strings events;
        // The value the mediation SDK must have been told, and the one the initializer must
        // report.
        bool userConsent;
        // How many times the game's own default dialog was opened, not the consent SDK's form.
        int prompts;
    };
    const consent::FormError netError{2, "network"};
    const consent::FormError formError{1, "form broke"};
    using S = consent::ConsentStatus;
    using C = consent::ConsentChoice;
    // ConsentInitEvent is expected once when the consent SDK is asked and once when the default
    // dialog is shown. A road that asks the SDK and then falls back, such as "not required",
    // therefore has it twice, while "form granted" has it once. The default dialog ends with
    // consent true but without a ConsentGrantedEvent, which belongs to the form. A denied or
    // failed form leaves consent false and opens no default dialog.
    const Case cases[] = {
        {"switched off",
         false,
         false,
         USABLE_IDFA,
         {},
         S::Required,
         C::Granted,
         {},
         true,
         {"[AdsService] CMP disabled", "[AdsService] CMP show default dialog : configuration"},
         {"ConsentInitEvent"},
         true,
         1},
        {"switched off, no prompt to show",
         false,
         false,
         USABLE_IDFA,
         {},
         S::Required,
         C::Granted,
         {},
         false,
         {"[AdsService] CMP disabled"},
         {},
         false,
         0},
        {"empty advertising id",
         true,
         false,
         ZERO_IDFA,
         {},
         S::Required,
         C::Granted,
         {},
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP disabled for an empty IDFA",
          "[AdsService] CMP show default dialog : empty IDFA"},
         {"ConsentInitEvent"},
         true,
         1},
        {"empty advertising id, consent SDK asked anyway",
         true,
         true,
         "",
         {},
         S::Required,
         C::Granted,
         {},
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP consent status : Required",
          "[AdsService] CMP consent granted"},
         {"ConsentInitEvent", "ConsentStatusEvent", "ConsentGrantedEvent"},
         true,
         0},
        {"information request failed",
         true,
         false,
         USABLE_IDFA,
         netError,
         S::Required,
         C::Granted,
         {},
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP error [2/network]",
          "[AdsService] CMP show default dialog : form error"},
         {"ConsentInitEvent", "ConsentErrorEvent", "ConsentInitEvent"},
         true,
         1},
        {"not required",
         true,
         false,
         USABLE_IDFA,
         {},
         S::NotRequired,
         C::Granted,
         {},
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP consent status : NotRequired",
          "[AdsService] CMP show default dialog : form status"},
         {"ConsentInitEvent", "ConsentStatusEvent", "ConsentInitEvent"},
         true,
         1},
        {"unknown",
         true,
         false,
         USABLE_IDFA,
         {},
         S::Unknown,
         C::Granted,
         {},
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP consent status : Unknown",
          "[AdsService] CMP show default dialog : form status"},
         {"ConsentInitEvent", "ConsentStatusEvent", "ConsentInitEvent"},
         true,
         1},
        {"form granted",
         true,
         false,
         USABLE_IDFA,
         {},
         S::Required,
         C::Granted,
         {},
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP consent status : Required",
          "[AdsService] CMP consent granted"},
         {"ConsentInitEvent", "ConsentStatusEvent", "ConsentGrantedEvent"},
         true,
         0},
        {"form denied",
         true,
         false,
         USABLE_IDFA,
         {},
         S::Required,
         C::Denied,
         {},
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP consent status : Required",
          "[AdsService] CMP consent not granted : Denied"},
         {"ConsentInitEvent", "ConsentStatusEvent"},
         false,
         0},
        {"form failed",
         true,
         false,
         USABLE_IDFA,
         {},
         S::Required,
         C::Granted,
         formError,
         true,
         {"[AdsService] CMP enabled", "[AdsService] CMP consent status : Required",
          "[AdsService] CMP form error [1/form broke]"},
         {"ConsentInitEvent", "ConsentStatusEvent", "ConsentErrorEvent"},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w(c.withExtension);
        w.SetCmp(c.cmpEnabled, c.forEmptyIdfa);
        // Must follow the construction of the world, whose constructor sets the default id on the
        // same client.
        kit::Plinquo::Client().deviceIDFA = c.idfa;
        consent::ConsentSettings cs;
        cs.updateError = c.updateError;
        cs.status = c.status;
        cs.choice = c.choice;
        cs.formShowError = c.formError;
        // The simulated service has to know its answers before the start-up asks for them.
        w.Consent().SetSettings(cs);
        ASSERT_TRUE(w.StartAndFinish());

        // The start-up logs about slots and the SDK too, so only the consent lines are kept. Their
        // order is part of the check.
        Strings cmp;
        for (const auto& l : w.LinesOf())
            if (l.find("] CMP") != std::string::npos) cmp.push_back(l);
        EXPECT_THAT(cmp, ElementsAreArray(c.lines));
        EXPECT_THAT(w.analytics.Only(CONSENT_EVENTS), ElementsAreArray(c.events));
        EXPECT_EQ(w.Sdk().HasUserConsent(), c.userConsent);
        // The extension pointer is null in the case without a prompt, which counts as no prompts.
        EXPECT_EQ(w.extension ? w.extension->prompts : 0, c.prompts);
        EXPECT_EQ(w.initializer->UserConsent(), c.userConsent);
        // Every road ends in one chain and the front's switch.
        EXPECT_TRUE(w.front.IsInitialized());
        EXPECT_FALSE(w.world.HasLogContaining("AdsService already initialized"));
        // The consent SDK may be asked only when consent handling is on and the device has a
        // usable id, or the setting asks for it despite an empty one.
        const bool askedSdk = c.cmpEnabled && (std::string(c.idfa) == USABLE_IDFA || c.forEmptyIdfa);
        bool updated = false;
        // Recorded calls carry their arguments, so the call is recognised by its start.
        for (const auto& call : w.Consent().Calls()) updated = updated || call.rfind("Update(", 0) == 0;
        EXPECT_EQ(updated, askedSdk);
    }
}

// The player answered the form in an earlier run: the status is Obtained, no form shows, and the
// mediation SDK is told the answer they gave then.
TEST(AdsServiceInitializerTest, AnAnswerFromAnEarlierRunIsObtainedWithItsChoice) {
    for (consent::ConsentChoice choice : {consent::ConsentChoice::Granted, consent::ConsentChoice::Denied}) {
        SCOPED_TRACE(consent::ToString(choice));
        // Declared outside both worlds so that the directory outlives them; it is what carries the
        // answer from one run to the next.
        const test::TempDir dir("zb_consent");
        test::WorldOptions options;
        options.dataDir = dir.String();
        {
            // The inner scope destroys the first world before the second is built, as the end of
            // one run and the start of another. The SDKs are reached through Current(), so two
            // live worlds would get in each other's way.
            AdsWorld first(true, options);
            consent::ConsentSettings cs;
            cs.choice = choice;
            first.Consent().SetSettings(cs);
            ASSERT_TRUE(first.StartAndFinish());
            // Makes sure the first run really asked the player; otherwise there would be no stored
            // answer to test.
            ASSERT_EQ(first.Consent().FormsShown(), 1);
        }
        // No consent settings are given this time, so the choice checked below can only come from
        // the first run.
        AdsWorld second(true, options);
        ASSERT_TRUE(second.StartAndFinish());
        EXPECT_TRUE(second.world.HasLog("[AdsService] CMP consent status : Obtained"));
        EXPECT_EQ(second.Consent().FormsShown(), 0);
        EXPECT_EQ(second.extension->prompts, 0);
        // The event marks an answer given in the form, so a stored one does not track it again,
        // even when it was Granted.
        EXPECT_TRUE(second.analytics.Of<kit::ConsentGrantedEvent>().empty());
        EXPECT_EQ(second.Sdk().HasUserConsent(), choice == consent::ConsentChoice::Granted);
        EXPECT_TRUE(second.front.IsInitialized());
    }
}

TEST(AdsServiceInitializerTest, TheFirstConsentStatusIsKeptAndTheStatusEventCarriesIt) {
    AdsWorld w;
    consent::ConsentSettings cs;
    cs.status = consent::ConsentStatus::NotRequired;
    w.Consent().SetSettings(cs);
    ASSERT_TRUE(w.StartAndFinish());
    ASSERT_EQ(w.analytics.Of<kit::ConsentStatusEvent>().size(), 1u);
    EXPECT_EQ(w.analytics.Of<kit::ConsentStatusEvent>()[0]->Status, consent::ConsentStatus::NotRequired);
    EXPECT_EQ(kit::SystemLoadTracking::Current().ConsentStatus, consent::ConsentStatus::NotRequired);
    // A later, different status must not replace the first one. The tracking keeps NotRequired
    // although Obtained is reported here.
    kit::SystemLoadTracking::HandleConsentStatusUpdate(consent::ConsentStatus::Obtained);
    EXPECT_EQ(kit::SystemLoadTracking::Current().ConsentStatus, consent::ConsentStatus::NotRequired);
}

// A mediation start that fails or never answers ends the step; the game runs without ads.
TEST(AdsServiceInitializerTest, AFailedOrSilentMediationStartEndsTheStepWithoutAds) {
    struct Case {
        mediation::InitOutcome outcome;
        const char* error;
        // Bounds in simulated seconds for the whole start-up. A failure has to end it quickly,
        // within 3 s; silence has to last the full 10 s of the timeout named in the message, with
        // 2 s to spare for the other steps.
        float lastsAtLeast;
        float lastsAtMost;
    };
    const Case cases[] = {
        {mediation::InitOutcome::Failure, "[AdsService] MaxSdk initialization failure", 0.f, 3.f},
        {mediation::InitOutcome::Silent,
         "[AdsService] MaxSdk initialization timed out after 10s, ads stay off", 10.f, 12.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        AdsWorld w;
        auto ms = w.Mediation();
        ms.initOutcome = c.outcome;
        w.SetMediation(ms);
        // Given more than the usual 20 s, so that a start-up that overruns its timeout shows up in
        // the time bounds below.
        ASSERT_TRUE(w.StartAndFinish(30.f));
        // The clock of a fresh world starts at zero, so its reading is the duration of the
        // start-up.
        const float took = engine::Time::realtimeSinceStartup();
        EXPECT_GE(took, c.lastsAtLeast);
        EXPECT_LE(took, c.lastsAtMost);
        // Exactly one error is allowed, so a timeout that also reported a failure would not pass.
        EXPECT_THAT(w.world.Logs(engine::LogType::Error), ElementsAre(c.error));
        EXPECT_FALSE(w.front.IsInitialized());
        std::vector<bool> answers;
        w.front.ShowInterstitialForced("ad_int_level_start", [&](bool shown) { answers.push_back(shown); });
        w.front.ShowRewardedAd("ad_rwd_stage_revive", [&](bool rewarded) { answers.push_back(rewarded); });
        // The front must still answer both requests, at once and with false, as no time passes
        // between the calls and this check.
        EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    }
}

TEST(AdsServiceInitializerTest, SlotSetUpFollowsTheSwitchesAndTheFrontReplaysTheBanner) {
    struct Case {
        // The order here differs from that of adSlots, so the values are rearranged where the
        // settings are filled in.
        bool banner, mrec, inter, reward;
        Strings warnings;
        Strings sdkCalls;  // the slot set-up calls the SDK saw, in order
    };
    // In the first case the ShowBanner call comes last: the request made before the start is held
    // back and replayed after the slots are set up. With the banner slot off, the same early
    // request must not reach the SDK.
    const Case cases[] = {
        {true,
         true,
         true,
         true,
         {},
         {"CreateBanner(banner-unit, BottomCenter)", "CreateMRec(mrec-unit, Centered)",
          "LoadInterstitial(inter-unit)", "LoadRewardedAd(rewarded-unit)", "ShowBanner(banner-unit)"}},
        {false,
         false,
         false,
         false,
         {"[AdsService] AD Banner slot disabled", "[AdsService] AD MREC slot disabled",
          "[AdsService] AD Interstitial slot disabled", "[AdsService] AD Rewarded slot disabled"},
         {}},
        {false,
         true,
         false,
         true,
         {"[AdsService] AD Banner slot disabled", "[AdsService] AD Interstitial slot disabled"},
         {"CreateMRec(mrec-unit, Centered)", "LoadRewardedAd(rewarded-unit)"}},
    };
    for (const Case& c : cases) {
        AdsWorld w;
        kit::AdConfig ads = w.Ads();
        // Positional, in the order banner, interstitial, rewarded, MREC. Swapping two of them
        // would still compile and would test the wrong slots. The last value stays false in all
        // cases.
        ads.adSlots = {c.banner, c.inter, c.reward, c.mrec, false};
        w.ApplyAds(ads);
        w.front.ShowBanner();  // asked for before the switch
        ASSERT_TRUE(w.StartAndFinish());
        EXPECT_TRUE(w.front.IsInitialized());
        Strings warnings;
        for (const auto& l : w.world.Logs(engine::LogType::Warning))
            if (l.find("slot disabled") != std::string::npos) warnings.push_back(l);
        EXPECT_THAT(warnings, ElementsAreArray(c.warnings));
        Strings calls;
        // Keeps only slot calls; the SDK also records calls that do not matter here.
        for (const auto& call : w.Sdk().Calls())
            if (call.rfind("Create", 0) == 0 || call.rfind("Load", 0) == 0 ||
                call.rfind("ShowBanner", 0) == 0)
                calls.push_back(call);
        EXPECT_THAT(calls, ElementsAreArray(c.sdkCalls));
        EXPECT_TRUE(w.world.HasLogContaining("[Ombrakit] AppLovin MAX initialized @ "));
        // Switching off all slots does not skip the SDK's own start, which is still logged and
        // tracked once.
        EXPECT_EQ(w.analytics.Of<kit::ApplovinMaxInitStatusEvent>().size(), 1u);
        if (!c.inter) {
            std::vector<bool> answers;
            w.front.ShowInterstitialForced("ad_int_level_start",
                                           [&](bool shown) { answers.push_back(shown); });
            EXPECT_EQ(answers, std::vector<bool>{false});
        }
    }
}

TEST(AdsServiceInitializerTest, TheMediationDebuggerOpensOnlyOnADebugDeviceThatAsksForIt) {
    struct Case {
        bool debugDevice, remoteFlag, platformFlag;
        int shows;
    };
    // The debugger opens when the device is a debug device and at least one of the two flags is
    // set. The first case has both flags but no debug device, so it must stay closed.
    for (Case c : {Case{false, true, true, 0}, Case{true, false, false, 0}, Case{true, true, false, 1},
                   Case{true, false, true, 1}}) {
        AdsWorld w;
        kit::Plinquo::Client().debugDevice = c.debugDevice;
        kit::Plinquo::Client().mediationDebugger = c.platformFlag;
        kit::AdConfig ads = w.Ads();
        ads.maxSdkShowMediationDebugger = c.remoteFlag;
        w.ApplyAds(ads);
        ASSERT_TRUE(w.StartAndFinish());
        // On failure the three flags are printed as digits, for example 101 for a debug device
        // with only the platform flag.
        EXPECT_EQ(w.Sdk().MediationDebuggerShows(), c.shows)
            << c.debugDevice << c.remoteFlag << c.platformFlag;
    }
}

TEST(AdsServiceInitializerTest, AdQualityStartsWhenSwitchedOnAndItsFailuresChangeNothingElse) {
    struct Case {
        const char* name;
        bool enabled;
        std::optional<std::string> apiKey;
        std::optional<std::string> sdkError;
        Strings errors;
        // Also decides whether the "initialized" log line is expected, since the event and the
        // line go together.
        bool subsystemEvent;
    };
    const Case cases[] = {
        {"off", false, "key", {}, {}, false},
        {"started", true, "key", {}, {}, true},
        {"no key", true, std::nullopt, {}, {"[AdsService] AppHarbr initialization failed"}, false},
        {"empty key", true, "", {}, {"[AdsService] AppHarbr initialization failed"}, false},
        {"start failed", true, "key", "boom", {"[AdsService] AppHarbr initialization failed: [boom]"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        kit::AdConfig ads = w.Ads();
        ads.appHarbr.enabled = c.enabled;
        ads.appHarbr.apiKey = c.apiKey;
        w.ApplyAds(ads);
        auto ms = w.Mediation();
        ms.adQuality.initError = c.sdkError;
        w.SetMediation(ms);
        ASSERT_TRUE(w.StartAndFinish());
        // Gives the ad quality start time to finish, as its outcome may come after the start-up
        // has ended.
        w.world.RunFor(1.f);
        Strings errors;
        for (const auto& l : w.world.Logs(engine::LogType::Error))
            if (l.find("AppHarbr") != std::string::npos) errors.push_back(l.substr(0, l.find('\n')));
        // Only the first line of an error was kept, so text after a line break does not count. An
        // error without one is kept whole, because substr accepts npos as a length.
        EXPECT_THAT(errors, ElementsAreArray(c.errors));
        bool appHarbrLoaded = false;
        for (const auto* e : w.analytics.Of<kit::SubsystemLoadEvent>())
            if (e->SubsystemName == "AppHarbr") appHarbrLoaded = true;
        EXPECT_EQ(appHarbrLoaded, c.subsystemEvent);
        EXPECT_EQ(w.world.HasLogContaining("[Ombrakit] AppHarbr initialized @ "), c.subsystemEvent);
        // Holds in all five cases: a missing key or a failed ad quality start must not keep the
        // ads from running.
        EXPECT_TRUE(w.front.IsInitialized());
    }
}

TEST(AdsServiceInitializerTest, RevenueOfZeroOrLessIsDroppedWithAWarning) {
    struct Case {
        double revenue;
        // Null marks a revenue that is accepted, which must track one event and log no warning.
        const char* warning;
    };
    for (Case c : {Case{0, "[AdsService] Illegal revenue [0]"},
                   Case{-0.5, "[AdsService] Illegal revenue [-0.5]"}, Case{0.01, nullptr}}) {
        AdsWorld w;
        mediation::AdInfo info;
        info.revenue = c.revenue;
        // Called directly, without a start-up, so the log holds no warnings but the listener's
        // own.
        kit::ApplovinMaxCallbackListener::OnAdRevenuePaidEvent(w.Services(), kit::AdType::Interstitial,
                                                               "inter-unit", info);
        EXPECT_EQ(w.analytics.Of<kit::AdRevenuePaidEvent>().size(), c.warning ? 0u : 1u);
        if (c.warning)
            EXPECT_THAT(w.world.Logs(engine::LogType::Warning), ElementsAre(c.warning));
        else
            EXPECT_TRUE(w.world.Logs(engine::LogType::Warning).empty());
    }
}

// For one SDK callback the analytics event goes out before the loaders react.
TEST(AdsServiceInitializerTest, MediationCallbacksReachAnalyticsPerFormat) {
    AdsWorld w;
    ASSERT_TRUE(w.StartAndFinish());
    // The banner is the only ad shown in this test; the other formats are merely loaded.
    w.front.ShowBanner();
    w.world.RunFor(2.f);
    const auto loaded = w.analytics.Of<kit::AdLoadedEvent>();
    // A set, so a format that loads more than once in the two seconds still counts once.
    std::set<kit::AdType> types;
    for (const auto* e : loaded) types.insert(e->AdvertisementType);
    EXPECT_EQ(types, (std::set<kit::AdType>{kit::AdType::Banner, kit::AdType::MRec, kit::AdType::Interstitial,
                                            kit::AdType::Rewarded}));
    // Loading alone earns nothing, so the one revenue event must come from the banner on screen.
    ASSERT_EQ(w.analytics.Of<kit::AdRevenuePaidEvent>().size(), 1u);
    EXPECT_EQ(w.analytics.Of<kit::AdRevenuePaidEvent>()[0]->AdvertisementType, kit::AdType::Banner);
}

}  // namespace
