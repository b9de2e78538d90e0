/*
 * Drives the loader from boot to its hand-over to the level or the lobby, then checks its popups
 * and its progress bar by themselves. A test builds a world from Options, registers the game's
 * types and boots; where there is a prompt to answer, it finds the button by its label in the
 * rendered text. Stored preferences link one start to the next: the consent flag decides whether
 * the prompt shows. The loader waits for the kit before the model exists, and holds its screen for
 * a minimum time counted from its own start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/Loader/ConsentPromptPopup.h"
#include "game/Scenes/Loader/IosTrackingWelcomePopup.h"
#include "game/Scenes/Loader/LoadBarWidget.h"
#include "game/Scenes/Loader/LoaderScene.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/haptics/HapticRecorder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/World.h"

namespace {

using game::LoaderScene;
using game::ModelController;

// Preferences go to files just when a folder is given. With the default empty `dataDir` a test
// starts without stored consent and leaves nothing for the next one.
test::WorldOptions Options(const std::string& dataDir = {}, bool developmentMode = false) {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("../../content");
    o.developmentMode = developmentMode;
    o.filePrefs = !dataDir.empty();
    o.dataDir = dataDir;
    return o;
}

// Must run before Boot, which creates scene objects from the registered types.
void Register(test::World& world) {
    game::RegisterTypes(world.rt().Types());
    game::RegisterStartup(world.rt());
}

// Presses the visible button with this label; false when none shows.
bool Press(ui::UiTextRenderer& screen, const std::string& label) {
    // Rendered first, so that the list of buttons read below matches the current screen.
    screen.Render();
    for (const auto& t : screen.Tappables())
        if (t.label == label && t.reachable) return screen.QueueTap(t.number);
    return false;
}

bool Shows(ui::UiTextRenderer& screen, const std::string& part) {
    return screen.Render().find(part) != std::string::npos;
}

// What one start leaves behind for the checks, as its world is gone by then. `handedOverAt` stays
// empty if the loader was never seen handing over.
struct Start {
    bool prompted = false;
    std::optional<float> handedOverAt;
    bool reachedGameplay = false;
};

// One start of the game on a data folder, agreeing to the prompt when it shows.
Start PlayOneStart(const std::string& dataDir) {
    // The world lives just as long as this call, so a second call is a fresh start that shares
    // nothing but the files in `dataDir`.
    test::World world(Options(dataDir));
    Register(world);
    world.rt().Boot();
    ui::UiTextRenderer screen;
    Start s;
    // A Ref rather than a bare pointer, because the loader can be destroyed by the scene change
    // while the lambda below still tests it.
    engine::Ref<LoaderScene> loader = engine::FindObjectOfType<LoaderScene>();
    s.reachedGameplay = world.RunUntil(
        [&] {
            // Copied out on each check while the loader exists, since it cannot be asked once its
            // scene is gone.
            if (loader && loader->HandedOverAt()) s.handedOverAt = loader->HandedOverAt();
            if (Shows(screen, "\"I agree\"")) {
                s.prompted = true;
                Press(screen, "\"I agree\"");
            }
            return world.rt().ActiveScene().name() == "Gameplay";
        },
        30.f);
    EXPECT_TRUE(kit::Ombrakit::Initialized());
    EXPECT_EQ(world.rt().Prefs().GetInt(LoaderScene::PREF_KEY_USER_CONSENT_GRANTED, 0), 1);
    EXPECT_EQ(world.rt().Device().targetFrameRate, 60);
    EXPECT_EQ(world.rt().Device().sleepTimeout, engine::SleepTimeout::NeverSleep);
    EXPECT_THAT(haptics::HapticRecorder::Current().Names(), testing::Contains("Vibrate"));
    auto exceptions = world.Logs(engine::LogType::Exception);
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    // Writes the preferences to the folder before this world ends, so that the next start can read
    // the consent.
    world.rt().Prefs().Save();
    return s;
}

// The game's real road on a fresh data folder: the kit boots, asks for the game's prompt (the
// device has no advertising id), the player agrees, and level 0 opens; on the next start the
// prompt does not show again.
TEST(LoaderSceneTest, TheFirstStartAsksForConsentOnceAndOpensLevelZero) {
    // Declared before both starts, so the folder outlives the two worlds that use it.
    const test::TempDir dataDir("zb_loader");
    const std::string dir = dataDir.String();
    const Start first = PlayOneStart(dir);
    EXPECT_TRUE(first.reachedGameplay);
    EXPECT_TRUE(first.prompted);
    ASSERT_TRUE(first.handedOverAt);
    // The slack of 0.02 s is a little more than one frame at 60 frames per second, about 0.017 s.
    EXPECT_GE(*first.handedOverAt, LoaderScene::LOADER_MIN_SHOW_TIME + LoaderScene::HIDE_WAIT - 0.02f);
    const Start second = PlayOneStart(dir);
    EXPECT_TRUE(second.reachedGameplay);
    EXPECT_FALSE(second.prompted);
}

TEST(LoaderSceneTest, DisagreeingQuitsAndStoresNothing) {
    test::World world(Options());
    Register(world);
    world.rt().Boot();
    ui::UiTextRenderer screen;
    ASSERT_TRUE(world.RunUntil([&] { return Shows(screen, "\"I disagree\""); }, 10.f));
    world.RunFor(0.3f);  // as long as a person takes to see it
    ASSERT_TRUE(Press(screen, "\"I disagree\""));
    world.RunFor(0.5f);
    // Quitting is a request that the test world records without stopping, so the state after the
    // refusal can still be read. The missing key means the next start would ask again, and the kit
    // was not initialized without consent.
    EXPECT_TRUE(world.rt().QuitRequested());
    EXPECT_FALSE(world.rt().Prefs().HasKey(LoaderScene::PREF_KEY_USER_CONSENT_GRANTED));
    EXPECT_FALSE(kit::Ombrakit::Initialized());
}

// A player past the first level goes to the lobby after the loader's hold, in development mode
// too: the loader runs its whole routine there as well.
TEST(LoaderSceneTest, APlayerPastTheFirstLevelGoesToTheLobby) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "development" : "release");
        test::World world(Options({}, dev));
        Register(world);
        // Consent stored beforehand keeps the prompt away, as nobody here would press it.
        world.rt().Prefs().SetInt(LoaderScene::PREF_KEY_USER_CONSENT_GRANTED, 1);
        world.rt().Boot();
        engine::Ref<LoaderScene> loader = engine::FindObjectOfType<LoaderScene>();
        std::optional<float> handedOverAt;
        world.Step();
        EXPECT_FALSE(ModelController::IsInitialized()) << "the model waits for the kit";
        bool set = false;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                // The level can be set once the model exists, and that has to happen during the
                // loader's hold, before it picks the next scene. `set` limits this to a single
                // write.
                if (!set && ModelController::IsInitialized()) {
                    ModelController::Instance().GameData().SetCurrentLevelIndex(3, false);
                    set = true;
                }
                if (loader && loader->HandedOverAt()) handedOverAt = loader->HandedOverAt();
                return world.rt().ActiveScene().name() == "Lobby";
            },
            30.f));
        ASSERT_TRUE(handedOverAt);
        EXPECT_GE(*handedOverAt, LoaderScene::LOADER_MIN_SHOW_TIME + LoaderScene::HIDE_WAIT - 0.02f);
    }
}

// The loader alone over a kit that becomes initialized when the test says: the hold and the
// hand-over times.
TEST(LoaderSceneTest, TheHoldCountsFromTheStartAndAddsNothingToALongBoot) {
    // `kitReadyAt` and both limits count from the moment the loader is created, not from the
    // world's boot.
    struct Case {
        float kitReadyAt;
        float earliest, latest;  // game time of the hand-over
    };
    // With the kit ready at 0.5 s the hold decides, and the hand-over comes at about 2.1 s. With
    // the kit ready at 5 s the hold is long over, and the hand-over follows at 5.1 to 5.35 s. A
    // hold counted from the kit's readiness would give about 2.6 s and 7.1 s, both out of range.
    for (Case c : {Case{0.5f, 2.1f, 2.15f}, Case{5.f, 5.1f, 5.35f}}) {
        SCOPED_TRACE(c.kitReadyAt);
        test::World world(Options());
        Register(world);
        world.rt().Boot("Lobby");  // any scene but the loader
        // In place before the kit is marked initialized, because the model is created after that
        // point.
        kit::Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
        auto* canvas = ui::RectTransform::CreateObject("Canvas");
        canvas->gameObject()->AddComponent<ui::Canvas>();
        engine::GameObject::Create("Loader")->AddComponent<LoaderScene>();
        // Time has already run during boot, so later readings are taken relative to this one.
        const float start = engine::Time::time();
        world.Step();
        EXPECT_FALSE(ModelController::IsInitialized()) << "the model waits for the kit";
        // With no transition manager the hand-over loads the level scene at the end of its frame.
        ASSERT_TRUE(world.RunUntil(
            [&] {
                // Marks the kit ready on the first frame at or after the wanted time; the check of
                // Initialized() keeps it from being marked twice.
                if (!kit::Ombrakit::Initialized() && engine::Time::time() - start >= c.kitReadyAt)
                    kit::Ombrakit::MarkInitialized();
                return world.rt().ActiveScene().name() == "Gameplay";
            },
            10.f));
        // Read after the new scene is active, so it includes the frame that loads it. The upper
        // limits leave room for that.
        const float at = engine::Time::time() - start;
        EXPECT_GE(at, c.earliest);
        EXPECT_LE(at, c.latest);
        EXPECT_EQ(world.rt().ActiveScene().name(), "Gameplay");
    }
}

// Shows the popup through its manager without a loader, so that the effect of each button can be
// counted apart from the boot.
TEST(LoaderSceneTest, ConsentPromptButtons) {
    test::World world(Options());
    Register(world);
    world.rt().Boot("Lobby");
    auto* canvas = ui::RectTransform::CreateObject("Canvas");
    canvas->gameObject()->AddComponent<ui::Canvas>();
    game::ConsentPromptPopup::PopupManager manager;
    manager.popupHost = canvas;
    manager.popupPrefab = engine::Resources::Load<engine::Prefab>("UI/Loader/ConsentPromptPopup")
                              ->Root()
                              ->GetComponent<game::ConsentPromptPopup>();
    int granted = 0;
    manager.Show([&] { ++granted; });
    // The odd amount makes a wrong call visible: if this callback ran, `granted` would end at 100
    // or more instead of 1.
    manager.Show([&] { granted += 100; });  // one prompt at a time
    world.RunFor(0.5f);
    ui::UiTextRenderer screen;
    const std::string shown = screen.Render();
    EXPECT_NE(shown.find("You must be 12 or older"), std::string::npos);
    EXPECT_EQ(shown.find("16 or older"), std::string::npos);
    ASSERT_TRUE(Press(screen, "\"Terms of Service\""));
    world.RunFor(0.2f);
    // A link may be pressed again and again, unlike the answer buttons below: two presses open the
    // page twice.
    ASSERT_TRUE(Press(screen, "\"Terms of Service\""));
    world.RunFor(0.2f);
    EXPECT_EQ(world.rt().Device().openedUrls,
              std::vector<std::string>(2, "https://www.velmora-games.example/terms-of-service"));
    ASSERT_TRUE(Press(screen, "\"I agree\""));
    world.RunFor(0.2f);
    ASSERT_TRUE(Press(screen, "\"I agree\""));
    world.RunFor(0.2f);
    ASSERT_TRUE(Press(screen, "\"I disagree\""));
    world.RunFor(0.2f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(world.rt().QuitRequested());
    manager.Hide();
    // The manager reports the popup as gone at once. The half second that follows gives it time to
    // leave the screen.
    EXPECT_FALSE(manager.IsPopupShown());
    world.RunFor(0.5f);
    EXPECT_EQ(screen.Render().find("I agree"), std::string::npos);
}

TEST(LoaderSceneTest, TheTrackingNoteIsSetUpButNeverShowsOnItsOwn) {
    test::World world(Options());
    Register(world);
    world.rt().Boot();
    auto* loader = engine::FindObjectOfType<LoaderScene>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->iosWelcomeTrackingPopup.popupPrefab);
    EXPECT_TRUE(loader->iosWelcomeTrackingPopup.popupHost);

    // This platform has no tracking permission: the loader's routine for the note ends at once.
    bool routineEnded = false;
    // The pointers come in as parameters because a coroutine copies its parameters into its own
    // frame, while captures stay in the lambda object.
    auto run = [](LoaderScene* l, bool* ended) -> engine::Routine {
        co_await l->TrackingWelcomeRoutine();
        *ended = true;
    };
    loader->StartRoutine(run(loader, &routineEnded));
    // One step is enough for the flag to be set, which shows that the awaited routine did not wait
    // for a player.
    world.Step();
    EXPECT_TRUE(routineEnded);
    ui::UiTextRenderer screen;
    // Waiting for the consent prompt makes the checks below meaningful: the loader has got that
    // far without showing the note.
    ASSERT_TRUE(world.RunUntil([&] { return Shows(screen, "\"I agree\""); }, 10.f));
    EXPECT_FALSE(Shows(screen, "\"Ads that fit you\""));
    EXPECT_FALSE(loader->iosWelcomeTrackingPopup.IsPopupShown());
    EXPECT_FALSE(world.rt().Prefs().HasKey(LoaderScene::PREF_KEY_TRACKING_WELCOME_SHOWN));
}

TEST(LoaderSceneTest, TrackingNoteGoesOnOnce) {
    test::World world(Options());
    Register(world);
    world.rt().Boot("Lobby");
    auto* canvas = ui::RectTransform::CreateObject("Canvas");
    canvas->gameObject()->AddComponent<ui::Canvas>();
    game::IosTrackingWelcomePopup::PopupManager note;
    note.popupHost = canvas;
    note.popupPrefab = engine::Resources::Load<engine::Prefab>("UI/Loader/IosTrackingWelcomePopup")
                           ->Root()
                           ->GetComponent<game::IosTrackingWelcomePopup>();
    int continued = 0;
    note.Show([&] { ++continued; });
    // Adding 100 would show up in the count if the second request replaced the first or queued
    // behind it.
    note.Show([&] { continued += 100; });  // one note at a time
    world.Step();
    ui::UiTextRenderer screen;
    EXPECT_TRUE(Shows(screen, "\"Ads that fit you\""));
    ASSERT_TRUE(Press(screen, "\"Continue\""));
    world.RunFor(0.2f);
    // The note is still up after the first press, so this one reaches the same button and must not
    // call back again.
    ASSERT_TRUE(Press(screen, "\"Continue\""));
    world.RunFor(0.2f);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(note.PopupInstance()->WasClicked());
    note.Hide();
    EXPECT_FALSE(note.IsPopupShown());
    world.Step();
    EXPECT_FALSE(Shows(screen, "\"Ads that fit you\""));
    note.Hide();  // nothing left to hide
}

// Steps the bar by hand at 60 frames per second and checks its speed and position after each step.
TEST(LoaderSceneTest, TheBarStartsSlowSpeedsUpAndNeverLeavesItsRange) {
    test::World world(Options());
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::LoadBarWidget>();
    struct Case {
        float from, to;
        int framesAtMost;
    };
    // The cases cover rises, a full fall from 1 to 0, and a step of 0.005 that must finish in one
    // frame. That last one needs an average speed of at least 0.3 per second, as 0.3 / 60 = 0.005.
    for (Case c : {Case{0, 0.25f, 30}, Case{0.25f, 0.75f, 30}, Case{0.75f, 1.f, 20}, Case{1.f, 0.f, 40},
                   Case{0.5f, 0.505f, 1}}) {
        bar->SetProgressInstantly(c.from);
        bar->SetProgress(c.to);
        // A new target puts the speed back to the minimum, so no speed carries over from the case
        // before.
        EXPECT_FLOAT_EQ(bar->CurrentSpeed(), game::LoadBarWidget::MIN_SPEED);
        int frames = 0;
        float lastSpeed = 0;
        // The exact float comparison relies on the bar landing on its target and not stepping past
        // it. The limit of 1000 frames ends the loop if it does not, and the frame check below
        // then fails.
        while (bar->CurrentProgress() != c.to && frames < 1000) {
            bar->Advance(1.f / 60.f);
            ++frames;
            EXPECT_GE(bar->CurrentProgress(), 0.f);
            EXPECT_LE(bar->CurrentProgress(), 1.f);
            EXPECT_LE(bar->CurrentSpeed(), game::LoadBarWidget::MAX_SPEED);
            // The arrival frame is left out because the speed drops back to the minimum there,
            // which would look like slowing down.
            if (bar->CurrentProgress() != c.to) {
                EXPECT_GE(bar->CurrentSpeed(), lastSpeed);
                lastSpeed = bar->CurrentSpeed();
            }
        }
        EXPECT_LE(frames, c.framesAtMost) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(bar->CurrentSpeed(), game::LoadBarWidget::MIN_SPEED);
    }
}

}  // namespace
