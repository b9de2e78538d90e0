/*
 * Runs the consent flow in a simulated world: tests hand settings to the current ConsentService,
 * start an update through ConsentInformation, step the world so that the callbacks arrive, then
 * check status, choice and forms shown. RunRoad chains update and form for the tests that need the
 * whole flow. The persistence tests open several worlds in turn on one DataFolder, so a later
 * world starts from the files an earlier one left there. The last test needs no world and feeds
 * JSON straight to the settings parser.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/consent/ConsentService.h"
#include "platform/engine/Errors.h"
#include "tests/support/TempDir.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

using namespace consent;
using ::testing::ElementsAre;

namespace {

// A data folder that outlives one runtime, for what is kept across starts.
struct DataFolder {
    test::TempDir dir{"zb-consent"};
    // Bound to what dir.Path() returns, so dir has to stay declared above it: members are
    // initialised in declaration order.
    const std::filesystem::path& path = dir.Path();
    test::World MakeWorld() const {
        test::WorldOptions o;
        o.dataDir = path.string();
        // Returned as a prvalue, so under C++17 the World is built directly in the caller's
        // variable and is not moved.
        return test::World(o);
    }
};

// What one pass of the consent road saw: update, then load-and-show when the update succeeded.
struct Road {
    // Needed beside updateError, because a successful update and one that never answered both
    // leave the error empty.
    bool updateAnswered = false;
    std::optional<FormError> updateError;
    // Unknown is also a real outcome, so this means something only when updateAnswered is true.
    ConsentStatus statusAfterUpdate = ConsentStatus::Unknown;
    bool dismissed = false;
    std::optional<FormError> formError;
};

// The callbacks write to the local road by reference, so they have to arrive during the RunFor
// below. Settings with latencies that add up to more than those five seconds do not fit this
// helper.
Road RunRoad(test::World& world) {
    Road road;
    ConsentInformation::Update({}, [&](std::optional<FormError> e) {
        road.updateAnswered = true;
        road.updateError = e;
        // Read before the form can change it: a granted road sees Required here and ends as
        // Obtained.
        road.statusAfterUpdate = ConsentInformation::GetConsentStatus();
        // This call is made whether or not the update failed. In the "update fails" row it still
        // calls back, with no error and no form shown.
        ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> fe) {
            road.dismissed = true;
            road.formError = fe;
        });
    });
    world.RunFor(5);
    return road;
}

TEST(ConsentTest, RoadsFromUpdateThroughTheForm) {
    const FormError offline{2, "offline"};
    const FormError broken{7, "form broke"};
    struct Case {
        std::string name;
        ConsentSettings settings;
        std::optional<FormError> updateError;
        ConsentStatus statusAfterUpdate;
        std::optional<FormError> formError;
        int formsShown;
        ConsentChoice choice;
        ConsentStatus finalStatus;
        // In these rows it follows the status and not the choice: true for Obtained and
        // NotRequired, false for Unknown and Required. A player who denied has still answered, so
        // that row expects true.
        bool canRequestAds;
    };
    // Starts from default settings and applies one change, so a row names just what differs from
    // the defaults.
    auto with = [](auto change) {
        ConsentSettings s;
        change(s);
        return s;
    };
    // Values follow the member order of Case. An empty pair of braces means default settings in
    // the second place and no error in the third and fifth. The "granted" row therefore also pins
    // the defaults: status Required and a form that answers Granted. A form that fails on screen
    // counts as shown, one that fails to load does not.
    const Case cases[] = {
        {"granted",
         {},
         {},
         ConsentStatus::Required,
         {},
         1,
         ConsentChoice::Granted,
         ConsentStatus::Obtained,
         true},
        {"denied",
         with([](ConsentSettings& s) { s.choice = ConsentChoice::Denied; }),
         {},
         ConsentStatus::Required,
         {},
         1,
         ConsentChoice::Denied,
         ConsentStatus::Obtained,
         true},
        {"not required",
         with([](ConsentSettings& s) { s.status = ConsentStatus::NotRequired; }),
         {},
         ConsentStatus::NotRequired,
         {},
         0,
         ConsentChoice::None,
         ConsentStatus::NotRequired,
         true},
        {"unknown",
         with([](ConsentSettings& s) { s.status = ConsentStatus::Unknown; }),
         {},
         ConsentStatus::Unknown,
         {},
         0,
         ConsentChoice::None,
         ConsentStatus::Unknown,
         false},
        {"update fails",
         with([&](ConsentSettings& s) { s.updateError = offline; }),
         offline,
         ConsentStatus::Unknown,
         {},
         0,
         ConsentChoice::None,
         ConsentStatus::Unknown,
         false},
        {"form fails on screen",
         with([&](ConsentSettings& s) { s.formShowError = broken; }),
         {},
         ConsentStatus::Required,
         broken,
         1,
         ConsentChoice::None,
         ConsentStatus::Required,
         false},
        {"form does not load",
         with([&](ConsentSettings& s) { s.formLoadError = broken; }),
         {},
         ConsentStatus::Required,
         broken,
         0,
         ConsentChoice::None,
         ConsentStatus::Required,
         false},
        {"no form",
         with([](ConsentSettings& s) { s.formAvailable = false; }),
         {},
         ConsentStatus::Required,
         FormError{FormError::NO_FORM_AVAILABLE, "No consent form is available."},
         0,
         ConsentChoice::None,
         ConsentStatus::Required,
         false},
    };
    // Each row gets a new World, and formsShown is expected as 0 or 1 for that row alone, not as a
    // running total.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::World world;
        auto& service = ConsentService::Current();
        service.SetSettings(c.settings);
        const Road road = RunRoad(world);
        EXPECT_TRUE(road.updateAnswered);
        EXPECT_EQ(road.updateError, c.updateError);
        EXPECT_EQ(road.statusAfterUpdate, c.statusAfterUpdate);
        // Expected in every row, even with no form shown or a failed update, so a caller can wait
        // for this callback to go on.
        EXPECT_TRUE(road.dismissed);
        EXPECT_EQ(road.formError, c.formError);
        EXPECT_EQ(service.FormsShown(), c.formsShown);
        EXPECT_EQ(ConsentInformation::GetConsentChoice(), c.choice);
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), c.finalStatus);
        EXPECT_EQ(ConsentInformation::CanRequestAds(), c.canRequestAds);
        EXPECT_FALSE(service.IsFormShowing());
    }
}

TEST(ConsentTest, CallbacksComeInALaterFrameAfterTheLatency) {
    test::World world;
    ConsentSettings s;
    s.updateLatency = 0.5f;
    ConsentService::Current().SetSettings(s);
    // Negative, so it cannot be mistaken for a clock time while no answer has come.
    double answeredAt = -1;
    ConsentInformation::Update(
        {}, [&](std::optional<FormError>) { answeredAt = world.rt().GetClock().unscaledTime; });
    EXPECT_LT(answeredAt, 0);  // never inside the call
    world.RunFor(0.45f, 0.05f);
    EXPECT_LT(answeredAt, 0);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    world.RunFor(0.1f, 0.05f);
    // The clock has gone on to about 0.55 s, but the time noted in the callback is 0.5 s, the
    // frame in which the latency ran out.
    EXPECT_NEAR(answeredAt, 0.5, 1e-6);

    // A silent update never answers.
    s.updateSilent = true;
    ConsentService::Current().SetSettings(s);
    bool answered = false;
    ConsentInformation::Update({}, [&](std::optional<FormError>) { answered = true; });
    // Thirty seconds is sixty times the latency set above, so a merely late answer would have
    // shown up.
    world.RunFor(30, 0.5f);
    EXPECT_FALSE(answered);
}

TEST(ConsentTest, AFormSetToAskWaitsForThePlayersAnswer) {
    test::World world;
    auto& service = ConsentService::Current();
    ConsentSettings s;
    s.choice = ConsentChoice::Ask;
    service.SetSettings(s);
    int shownEvents = 0;
    auto sub = service.formShown.Subscribe([&] { ++shownEvents; });
    EXPECT_FALSE(service.AnswerForm(ConsentChoice::Granted));  // nothing on screen

    // Kept in order of arrival: first the error of the second Show, then the empty result of the
    // form that was answered.
    std::vector<std::optional<FormError>> dismissals;
    ConsentInformation::Update({}, [&](std::optional<FormError>) {
        ConsentForm::Load([&](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
            // A failing ASSERT returns from this lambda only; the test body goes on and fails at
            // its later checks.
            ASSERT_TRUE(form);
            EXPECT_FALSE(error);
            form->Show([&](std::optional<FormError> e) { dismissals.push_back(e); });
            // A second show while one is on screen fails at once.
            form->Show([&](std::optional<FormError> e) { dismissals.push_back(e); });
        });
    });
    // A minute without an answer shows that the form does not close by itself.
    world.RunFor(60, 0.5f);
    EXPECT_TRUE(service.IsFormShowing());
    EXPECT_EQ(shownEvents, 1);
    ASSERT_EQ(dismissals.size(), 1u);
    EXPECT_EQ(dismissals[0]->errorCode, FormError::FORM_ALREADY_SHOWING);

    // Ask is a setting and not an answer, so it is refused and the form stays up for the next
    // call.
    EXPECT_FALSE(service.AnswerForm(ConsentChoice::Ask));
    EXPECT_TRUE(service.AnswerForm(ConsentChoice::Denied));
    EXPECT_EQ(dismissals.size(), 1u);  // the dismissal comes in the next frame
    world.Step();
    ASSERT_EQ(dismissals.size(), 2u);
    EXPECT_FALSE(dismissals[1]);
    EXPECT_EQ(ConsentInformation::GetConsentChoice(), ConsentChoice::Denied);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    // The refused ShowForm is listed, but the two refused AnswerForm calls, Granted before the
    // form and Ask during it, are not.
    EXPECT_THAT(service.Calls(), ElementsAre("Update(tagForUnderAgeOfConsent=false)", "LoadForm", "ShowForm",
                                             "ShowForm", "AnswerForm(Denied)"));
}

TEST(ConsentTest, TheAnswerIsKeptAcrossStartsUntilReset) {
    DataFolder folder;
    {
        // The braces end this World before the next one opens on the same folder, as a restart
        // would.
        test::World world = folder.MakeWorld();
        ConsentInformation::SetCallbacksOnMainThread(true);
        EXPECT_TRUE(ConsentService::Current().CallbacksOnMainThread());
        RunRoad(world);
        EXPECT_EQ(ConsentInformation::GetConsentChoice(), ConsentChoice::Granted);
    }
    {
        test::World world = folder.MakeWorld();
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
        const Road road = RunRoad(world);
        // The update keeps the stored answer instead of going back to Required, which is why no
        // form is shown below.
        EXPECT_EQ(road.statusAfterUpdate, ConsentStatus::Obtained);
        EXPECT_TRUE(road.dismissed);
        EXPECT_EQ(ConsentService::Current().FormsShown(), 0);
        ConsentInformation::Reset();
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
        EXPECT_EQ(ConsentInformation::GetConsentChoice(), ConsentChoice::None);
        EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    }
    {
        // A further start shows that Reset cleared the stored state too, not just the values in
        // memory.
        test::World world = folder.MakeWorld();
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
        EXPECT_EQ(RunRoad(world).statusAfterUpdate, ConsentStatus::Required);
        EXPECT_EQ(ConsentService::Current().FormsShown(), 1);
    }
    // A kept state that cannot be read asks the player again.
    std::ofstream(folder.path / ConsentService::STATE_FILE_NAME) << "{\"status\": 3";
    // The text lacks its closing brace and does not parse. The stream was a temporary, closed at
    // the end of its statement, so the file is complete before this start reads it.
    test::World world = folder.MakeWorld();
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_TRUE(world.HasLogContaining("cannot be read; the player will be asked again"));
}

TEST(ConsentTest, SettingsFileInTheDataFolder) {
    DataFolder folder;
    std::ofstream(folder.path / ConsentSettings::FILE_NAME)
        << R"({"status": "NotRequired", "updateLatency": 1.5,
        "updateError": {"code": 3, "message": "no network"}, "choice": "Denied", "formAvailable": false})";
    {
        test::World world = folder.MakeWorld();
        const ConsentSettings& s = ConsentService::Current().Settings();
        EXPECT_EQ(s.status, ConsentStatus::NotRequired);
        EXPECT_FLOAT_EQ(s.updateLatency, 1.5f);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(s.updateError, (FormError{3, "no network"}));
        EXPECT_EQ(s.choice, ConsentChoice::Denied);
        EXPECT_FALSE(s.formAvailable);
        EXPECT_FALSE(s.formShowError);
        // A member missing from the file keeps its default.
        EXPECT_FLOAT_EQ(s.formLatency, ConsentSettings{}.formLatency);
    }
    std::ofstream(folder.path / ConsentSettings::FILE_NAME) << R"({"status": "Maybe"})";
    test::World world = folder.MakeWorld();
    // An unknown value does not stop the start: the status is the default Required, and the log
    // names the file, the member and the value.
    EXPECT_EQ(ConsentService::Current().Settings().status, ConsentStatus::Required);
    EXPECT_TRUE(world.HasLogContaining(
        "Consent settings ignored: consent_settings.json: status has no value \"Maybe\""));
}

TEST(ConsentTest, BadSettingsNameTheMember) {
    const std::pair<const char*, const char*> bad[] = {
        {R"({"updateLatency": "soon"})", "updateLatency has the wrong type"},
        {R"({"choice": "Perhaps"})", "choice has no value \"Perhaps\""},
        {R"({"formShowError": 5})", "formShowError must be an object"},
        {R"({"formLoadError": {"code": "x"}})", "code has the wrong type"},
        {R"([1])", "must hold an object"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        // The texts are valid JSON, so the exception comes from FromJson and not from parse. The
        // init capture is there because C++17 lambdas cannot capture a structured binding by name.
        EXPECT_TRUE(test::ThrowsWithMessage<engine::FormatException>(
            [text = text] { ConsentSettings::FromJson(nlohmann::json::parse(text)); },
            testing::HasSubstr(message)))
            << "accepted";
    }
}

}  // namespace
