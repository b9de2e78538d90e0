// The lobby, the end screen, the settings menu and the random fail recap of a completed level, on
// the real scene documents, pressed as a player presses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Common/AudioManager.h"
#include "game/Common/UI/Settings/AbstractToggleSettings.h"
#include "game/Common/UI/Settings/GlobalSettingMenu.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/SettingsData.h"
#include "game/Utils/BuildInfo.h"
#include "platform/engine/Device.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/haptics/HapticRecorder.h"
#include "tests/game/Scenes/FrontEnd/FrontEndWorld.h"
#include "tests/support/TempDir.h"

namespace {

using frontendtest::DANCE;
using frontendtest::FINAL;
using frontendtest::FIRST;
using frontendtest::SECOND;
using game::LobbyScene;
using game::TheEndScene;

// Adds scene lookups and recap steps to the shared front-end world. The settings tests further
// down derive from it too, so a change to these helpers reaches both groups.
class FrontEndScreensTest : public frontendtest::FrontEndWorld {
protected:
    // Searched afresh on each call, because a scene change replaces the scene object. Fetch it
    // again after every transition instead of keeping the pointer.
    LobbyScene* Lobby() { return engine::FindObjectOfType<LobbyScene>(); }
    TheEndScene* End() { return engine::FindObjectOfType<TheEndScene>(); }
    // Taps the roster's cell of that fail.
    bool PressCell(game::FailRecapRosterPopup* roster, int level, int stage) {
        // A missing roster and a missing cell both end in false, so callers can assert on the
        // result without checking the roster first.
        auto* item = roster ? roster->FindFailItem(level, stage) : nullptr;
        if (!item) return false;
        // Matches the cell by its button's game object, not by label, so the tap doesn't depend on
        // the wording of the cell.
        auto* t = Find([&](auto& x) { return x.target.Get() == item->btnGeneral->gameObject(); });
        if (!t) return false;
        world.Tap(t->point);
        return true;
    }
    // Watches the recap on screen to its end and leaves it.
    bool WatchRecap() {
        // Waits for the start prompt as well as the scene name, since the scene can be active
        // before its prompt is on screen.
        if (!RunUntil([&] { return ActiveScene() == "FailRecap" && ScreenHas("\"Watch the fail?\""); }, 5))
            return false;
        world.RunFor(0.3f);
        // The start button has one of two labels, depending on whether an ad comes first. The
        // short-circuit means the plain label is tried only when the ad one could not be pressed.
        if (!PressLabel("\"Watch (ad)\"") && !PressLabel("\"Watch\"")) return false;
        return WaitAndPress("\"Go on\"", 30);
    }
    // The final level completed: the fail-recap HUD is allowed.
    void BootAfterTheEnd() { BootLobby(FINAL); }
};

TEST_F(FrontEndScreensTest, PlayStartsTheHighestUnlockedLevelWithoutItsTapToPlay) {
    BootLobby(FIRST);
    // Completing levels raises the unlocked index to one past the last completed one but leaves
    // the current index alone. The two therefore differ here, and pressing play has to move the
    // current one.
    ASSERT_EQ(Data().GetMaxUnlockedLevelIndex(), SECOND);
    EXPECT_EQ(Data().GetCurrentLevelIndex(), FIRST);
    // A fresh lobby shows no roster; the fail-recap HUD is not allowed before the final level.
    EXPECT_FALSE(ScreenHas("\"Missed fails\""));
    EXPECT_FALSE(ScreenHas("Watch fails"));
    // Labels count levels from one, so index SECOND, which is 1, reads "Level 2".
    ASSERT_TRUE(WaitAndPress("\"Level 2\""));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Gameplay" && Scene(); }, 3));
    EXPECT_EQ(Data().GetCurrentLevelIndex(), SECOND);
    EXPECT_EQ(Scene()->LaunchParams().levelIndex, SECOND);
    EXPECT_TRUE(Scene()->LaunchParams().skipTapToPlay);
}

TEST_F(FrontEndScreensTest, TheLobbyShowsTheCharacterOfItsLevelAndHidesAZeroBalance) {
    struct Case {
        int completed;
        int balance;
    };
    // Each case boots again, so the completed levels decide which level the lobby targets.
    for (const Case c : {Case{FIRST, 0}, Case{DANCE, 0}, Case{SECOND, 25}}) {
        SCOPED_TRACE(c.completed);
        BootLobby(c.completed);
        if (c.balance > 0) Data().AddSoftCcy(c.balance);
        // The balance was added after the booted lobby had run its first frames, so the lobby is
        // loaded again to be built with it.
        Transitions().ScheduleSceneChange("Lobby");
        ASSERT_TRUE(RunUntil(
            [&] {
                // The old lobby already meets the first two conditions. Only the check for a
                // pending change keeps the wait from ending before the reload has happened.
                return Lobby() && Lobby()->TargetLevelIndex() >= 0 && !Transitions().IsPendingSceneChange();
            },
            3));
        Step(2);
        const int target = Data().GetMaxUnlockedLevelIndex();
        EXPECT_TRUE(ScreenHas("\"Level " + std::to_string(target + 1) + "\""));
        // The expected character comes from the level's own definition, so the test keeps working
        // when a level is given the other character. Exactly one of the two may be active.
        const auto type = Model().LevelRepoModel().GetLevel(target).levelRef->MainCharacter()->type;
        const bool zumbleroo = type == game::PlayableCharacterDef::Type::Zumbleroo;
        EXPECT_EQ(Lobby()->characterZumbleroo->gameObject()->activeSelf(), zumbleroo);
        EXPECT_EQ(Lobby()->characterGlimmerjay->gameObject()->activeSelf(), !zumbleroo);
        // Compares with the stored balance rather than the case's number, so the expectation
        // follows what the lobby actually had to show.
        EXPECT_EQ(Lobby()->softCcyIndicator->IsShown(), Data().GetSoftCcy() > 0);
    }
}

TEST_F(FrontEndScreensTest, ARosterCellReplaysItsFailAndReturnsToTheRosterOpenAtIt) {
    BootAfterTheEnd();
    // Read before anything is watched: it supplies the number on the button now and the baseline
    // for the count at the end.
    const int unwatched = Fails().GetUnwatchedFailAmount();
    ASSERT_GT(unwatched, 0);
    // The button's badge counts the unwatched fails.
    ASSERT_TRUE(WaitAndPress("\"Watch fails " + std::to_string(unwatched) + "\""));
    Step(2);
    auto* roster = Lobby()->failRecapRosterManager.ActivePopup();
    ASSERT_NE(roster, nullptr);
    // Each cell names its fail; the replay says which one it shows.
    const std::string name =
        "Level 2 stage 2: " +
        game::ModelController::Instance().LevelRepoModel().GetLevel(SECOND).levelRef->UniqueId();
    EXPECT_TRUE(ScreenHas("button \"" + name + " new fail\"")) << Screen();
    // Stage indices count from zero, so SECOND with stage 1 is the cell named "Level 2 stage 2".
    ASSERT_TRUE(PressCell(roster, SECOND, 1));
    ASSERT_TRUE(
        RunUntil([&] { return ActiveScene() == "FailRecap" && ScreenHas("\"Watch the fail?\""); }, 5));
    world.RunFor(0.3f);
    // The steps of WatchRecap are spelled out here because the captions have to be checked between
    // starting the replay and leaving it.
    ASSERT_TRUE(PressLabel("\"Watch (ad)\"") || PressLabel("\"Watch\""));
    // Each wait carries on from the moment the previous one ended, so the captions must be seen in
    // this order: intro, wrong choice, fail.
    for (const char* part : {" - the intro\"", " - the wrong choice\"", " - the fail\""})
        EXPECT_TRUE(RunUntil([&] { return ScreenHas("\"Replaying " + name + part); }, 30)) << part << "\n"
                                                                                           << Screen();
    ASSERT_TRUE(WaitAndPress("\"Go on\"", 30));
    EXPECT_EQ(ads->Count("ShowInterstitial ad_int_fail_recap_start"), 1);
    // A target level index of zero or more is part of the condition, so the checks below don't run
    // on a lobby that has no target yet.
    ASSERT_TRUE(
        RunUntil([&] { return ActiveScene() == "Lobby" && Lobby() && Lobby()->TargetLevelIndex() >= 0; }, 3));
    Step(2);
    EXPECT_TRUE(Lobby()->LaunchParams().isReturningFromFailRecap);
    // The earlier roster belonged to the lobby that was left for the recap, so the pointer has to
    // be fetched again from the new one.
    roster = Lobby()->failRecapRosterManager.ActivePopup();
    ASSERT_NE(roster, nullptr);
    auto* cell = roster->FindFailItem(SECOND, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Data().isFailWatched);
    // One replay uses up exactly one unwatched fail, so a count of 5 would become 4.
    EXPECT_EQ(Fails().GetUnwatchedFailAmount(), unwatched - 1);
    // Closing it leaves the lobby as it was.
    ASSERT_TRUE(WaitAndPress("\"Close\""));
    Step(2);
    EXPECT_FALSE(Lobby()->failRecapRosterManager.IsShown());
}

TEST_F(FrontEndScreensTest, TheFailRecapButtonIsHiddenWithoutTheHudAndItsBadgeWithoutUnwatchedFails) {
    BootAfterTheEnd();
    // Marks each fail returned for the levels up to the final one as watched, which leaves nothing
    // for the badge to count.
    for (const auto& record : Fails().PrepareFailData(0, FINAL + 1))
        for (const auto& stage : record.stages) Fails().SetFailWatched(record.levelIndex, stage.stageIndex);
    // The lobby on screen was built while fails were still unwatched, so it is loaded again before
    // the badge is checked.
    Transitions().ScheduleSceneChange("Lobby");
    ASSERT_TRUE(RunUntil([&] { return !Transitions().IsPendingSceneChange() && Lobby(); }, 3));
    Step(2);
    // Having no unwatched fails hides only the counter. The button itself stays, because the final
    // level is completed.
    ASSERT_TRUE(Lobby()->btnFailRecap->IsShown());
    EXPECT_FALSE(Lobby()->btnFailRecap->groupCounter->activeSelf());
}

TEST_F(FrontEndScreensTest, TheEndOffersTheMissedFailsWhenAllowedAndPlayingAgainOtherwise) {
    struct Case {
        int completed;
        bool hud;
    };
    // The flag is the expected outcome, not an input: completing SECOND is too early for the
    // fail-recap HUD, completing FINAL allows it.
    for (const Case c : {Case{SECOND, false}, Case{FINAL, true}}) {
        SCOPED_TRACE(c.hud);
        BootLobby(c.completed);
        TheEndScene::ShowScene(Transitions());
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "TheEnd"; }, 3));
        world.RunFor(0.5f);
        // The two offers exclude each other, so one flag decides both checks.
        EXPECT_EQ(ScreenHas("\"Watch missed fails\""), c.hud);
        EXPECT_EQ(ScreenHas("\"Play again\""), !c.hud);
        EXPECT_TRUE(ScreenHas("\"To lobby\""));
    }
    // Runs once after the loop, on the end screen left by the last case.
    ASSERT_TRUE(PressLabel("\"To lobby\""));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
}

TEST_F(FrontEndScreensTest, PlayAgainResetsOnlyTheCurrentLevelAndLoadsTheStorySceneAtOnce) {
    BootLobby(SECOND);
    // Moves the current level away from FIRST, so that the reset checked below can be told apart
    // from a value that never changed.
    Data().SetCurrentLevelIndex(DANCE, false);
    TheEndScene::ShowScene(Transitions());
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "TheEnd"; }, 3));
    ASSERT_TRUE(WaitAndPress("\"Play again\""));
    // Just two steps and no RunUntil: the story scene has to be active almost immediately, and a
    // longer wait would hide a delay.
    Step(2);
    EXPECT_EQ(ActiveScene(), "Gameplay");
    EXPECT_EQ(Data().GetCurrentLevelIndex(), FIRST);
    // Progress survives playing again. With SECOND completed, the unlocked index is still one
    // further, at DANCE.
    EXPECT_EQ(Data().GetMaxUnlockedLevelIndex(), DANCE);
    EXPECT_EQ(Data().GetMaxCompletedLevelIndex(), SECOND);
    ASSERT_NE(Scene(), nullptr);
    // Unlike play in the lobby, playing again does show the tap-to-play prompt.
    EXPECT_FALSE(Scene()->LaunchParams().skipTapToPlay);
    EXPECT_TRUE(TapToPlay());
}

TEST_F(FrontEndScreensTest, AFailReplayedFromTheEndScreenReturnsToTheLobbyWithoutTheRoster) {
    BootAfterTheEnd();
    TheEndScene::ShowScene(Transitions());
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "TheEnd"; }, 3));
    ASSERT_TRUE(WaitAndPress("\"Watch missed fails\""));
    Step(2);
    // The end scene holds a roster of its own, separate from the lobby's.
    auto* roster = End()->failRecapRoster.ActivePopup();
    ASSERT_NE(roster, nullptr);
    ASSERT_TRUE(PressCell(roster, FIRST, 0));
    ASSERT_TRUE(WatchRecap());
    ASSERT_TRUE(
        RunUntil([&] { return ActiveScene() == "Lobby" && Lobby() && Lobby()->TargetLevelIndex() >= 0; }, 3));
    Step(2);
    // The roster reopens only for a replay that was started from the lobby's roster; this one
    // began on the end screen.
    EXPECT_FALSE(Lobby()->failRecapRosterManager.IsShown());
    EXPECT_TRUE(Fails().IsFailWatched(FIRST, 0));
}

// What the level-completed dialog's fail-recap buttons ask of the story scene: a random unwatched
// fail, with or without the ad, then on to the next level.
TEST_F(FrontEndScreensTest, ARandomRecapOfACompletedLevelGoesOnToTheNextLevel) {
    for (const bool requireAd : {false, true}) {
        SCOPED_TRACE(requireAd);
        BootLobby(FIRST);
        // Empties the recorded calls so that the count below covers this pass alone.
        ads->calls.clear();
        Data().SetCurrentLevelIndex(FIRST, false);
        game::GameplayScene::ShowRandomFailRecap(Transitions(), FIRST, requireAd);
        ASSERT_TRUE(
            RunUntil([&] { return ActiveScene() == "FailRecap" && ScreenHas("\"Watch the fail?\""); }, 5));
        // The label of the start button must already tell the player whether an ad will come.
        EXPECT_EQ(ScreenHas("\"Watch (ad)\""), requireAd) << Screen();
        ASSERT_TRUE(WatchRecap());
        // The same recap runs in both passes; only the ad differs, with one call when it is
        // required and none otherwise.
        EXPECT_EQ(ads->Count("ShowInterstitial ad_int_fail_recap_start"), requireAd ? 1 : 0);
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Gameplay" && Scene(); }, 3));
        EXPECT_EQ(Data().GetCurrentLevelIndex(), SECOND);
    }
}

// The permanent fail-recap button of the level-completed dialog, once the final level is done:
// a random unwatched fail after the ad, then the next level.
TEST_F(FrontEndScreensTest, TheLevelCompletedDialogsFailRecapButtonReplaysAFailThenGoesOn) {
    BootAfterTheEnd();
    Data().SetCurrentLevelIndex(FIRST, false);
    // Needed twice: the dialog's button carries this number, and the count must be one lower after
    // the recap.
    const int unwatched = Fails().GetUnwatchedFailAmount();
    Enter(game::GameplayScene::SceneParams::ForLevel(FIRST).SkipTapToPlay(true));
    // The playback director must exist before the level is reported as completed, so wait for it
    // and not just for the scene.
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->PlaybackDirector(); }, 3));
    // Reports the completion directly instead of playing the level through, which brings up the
    // dialog straight away.
    Scene()->OnLevelCompleted();
    ASSERT_TRUE(WaitForScreen("\"Level complete!\""));
    ASSERT_TRUE(WaitAndPress("\"Watch fails " + std::to_string(unwatched) + "\"", 20)) << Screen();
    ASSERT_TRUE(WatchRecap());
    EXPECT_EQ(ads->Count("ShowInterstitial ad_int_fail_recap_start"), 1);
    ASSERT_TRUE(
        RunUntil([&] { return ActiveScene() == "Gameplay" && Scene() && Scene()->PlaybackDirector(); }, 5));
    EXPECT_EQ(Scene()->LiveData()->LevelIndex(), SECOND);
    EXPECT_EQ(Fails().GetUnwatchedFailAmount(), unwatched - 1);
}

// ---- settings ----

struct SwitchCase {
    // The switch's name on screen, without the " on" or " off" that follows it there.
    const char* label;
    const char* key;
};

// Inherits the lobby boot and the press helpers; the menu is opened from the lobby's settings
// button.
class SettingsMenuTest : public FrontEndScreensTest {
protected:
    game::SettingsData& Settings() { return Model().SettingsData(); }
    // Succeeds only if the menu object exists two steps after the press, so a press that opens
    // nothing counts as a failure.
    bool OpenMenu() {
        if (!WaitAndPress("BtnSettings")) return false;
        Step(2);
        return engine::FindObjectOfType<game::GlobalSettingMenu>() != nullptr;
    }
};

TEST_F(SettingsMenuTest, TheMenuPausesTheGameWhileOpen) {
    BootLobby(FIRST);
    // Remembered so that closing is checked against the scale the game had before, not against an
    // assumed value.
    const float before = engine::Time::timeScale();
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(ScreenHas("\"Settings\""));
    ASSERT_TRUE(PressLabel("\"Close\""));
    Step(2);
    EXPECT_EQ(engine::FindObjectOfType<game::GlobalSettingMenu>(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), before);
}

TEST_F(SettingsMenuTest, EachSwitchFlipsItsStoredSettingWhichTheAudioAndHapticsFollow) {
    // Vibration has to stay last. Once it is off the toggles give no impulse, and the count
    // expected for the other switches would be wrong.
    const SwitchCase cases[] = {{"Music", "SettingsData.MusicOn"},
                                {"Sound", "SettingsData.SoundOn"},
                                {"Vibration", "SettingsData.VibratorOn"}};
    BootLobby(FIRST);
    ASSERT_TRUE(OpenMenu());
    auto* audio = game::AudioManager::instance();
    ASSERT_NE(audio, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The default of 1 makes a setting that was never stored read as on.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, 1), 1);
        // Taken anew for each switch, so the check after the press looks at that single toggle's
        // impulse.
        const size_t haptics = haptics::HapticRecorder::Current().Records().size();
        // Holds the opening quote but no closing one, so that " on" or " off" and the final quote
        // can be added, giving for example "Music on" in quotes.
        const std::string label = std::string("\"") + c.label;
        EXPECT_TRUE(ScreenHas("button " + label + " on\"")) << Screen();
        ASSERT_TRUE(PressLabel(label + " on\""));
        Step(2);
        // Because the default is 1, reading 0 proves that the press really stored a value.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, 1), 0);
        EXPECT_TRUE(ScreenHas("button " + label + " off\"")) << Screen();
        // The toggle sound plays either way; its impulse follows the vibration setting after the flip.
        const bool vibrationOff = std::string(c.key) == "SettingsData.VibratorOn";
        EXPECT_EQ(haptics::HapticRecorder::Current().Records().size(), haptics + (vibrationOff ? 0 : 1));
    }
    EXPECT_FALSE(Settings().IsMusicOn());
    EXPECT_FALSE(Settings().IsSoundOn());
    EXPECT_FALSE(Settings().IsVibratorOn());
    // The two audio settings act differently: music is muted, while the general effects source has
    // its volume set to zero.
    EXPECT_TRUE(audio->Music()->IsMuted());
    EXPECT_EQ(audio->GeneralSfxSource()->volume, 0.f);
    // The knob moved to its off place.
    auto* music = engine::FindObjectOfType<game::MusicToggle>();
    // Gives the knob time to finish moving, since its position is compared exactly with the off
    // place.
    world.RunFor(0.5f);
    EXPECT_EQ(music->stateImage->transform()->localPosition(), music->inActivePos->localPosition());
    EXPECT_EQ(music->stateImage->sprite.Get(), music->inActiveState.Get());
}

TEST(SettingsAcrossRestartsTest, SwitchesShowWhatWasStoredBeforeTheRestart) {
    // Declared outside the loop so that the directory outlives the first world and the second one
    // finds its stored preferences.
    const test::TempDir dataDir("zb_settings");
    // Run 0 finds the defaults and switches vibration off; run 1 is the restart that must show it
    // off.
    for (int run = 0; run < 2; ++run) {
        test::WorldOptions o = gameplaytest::GameplayContent();
        // Keeps the preferences in files under the shared directory, which is what carries them
        // from one world to the next.
        o.filePrefs = true;
        o.dataDir = dataDir.String();
        test::World world(o);
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot("Lobby");
        // Initializes the model only if booting the lobby has not already done so.
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        for (int i = 0; i < 3; ++i) world.Step();
        ui::UiTextRenderer renderer;
        auto press = [&](const std::string& label) {
            // Renders first, so the tap points belong to the current screen and not to one drawn
            // before the last press.
            renderer.Render();
            for (auto& t : renderer.Tappables())
                if (t.label == label) {
                    // Returns right after the tap, so the list is not walked any further once the
                    // tap may have changed the screen.
                    world.Tap(t.point);
                    world.RunFor(0.2f);
                    return true;
                }
            return false;
        };
        ASSERT_TRUE(press("BtnSettings"));
        auto* vibro = engine::FindObjectOfType<game::VibroToggle>();
        ASSERT_NE(vibro, nullptr);
        EXPECT_EQ(vibro->IsOn(), run == 0);
        EXPECT_EQ(vibro->stateImage->sprite.Get(),
                  run == 0 ? vibro->activState.Get() : vibro->inActiveState.Get());
        // The screen says so too, the other switches keep their default.
        const std::string screen = renderer.Render();
        EXPECT_NE(screen.find(run == 0 ? "button \"Vibration on\"" : "button \"Vibration off\""),
                  std::string::npos)
            << screen;
        // Holds in both runs: switching vibration off must not store anything for music.
        EXPECT_NE(screen.find("button \"Music on\""), std::string::npos) << screen;
        if (run == 0) {
            // Pressed in the first run only; a second press would switch vibration on again.
            ASSERT_TRUE(press("\"Vibration on\""));
        }
        // Saves while this world still exists, since it is destroyed at the end of the pass.
        engine::PlayerPrefs::Save();
    }
}

// One input pair and the exact label it must give.
struct VersionCase {
    const char* version;
    const char* hash;
    const char* label;
};

TEST(GlobalSettingMenuTest, VersionLabelReadsVersionAndShortHash) {
    // The hash is cut to seven characters, so "abcdefgh" becomes "abcdefg", while a shorter one
    // such as "abc" stays whole. An empty or blank part is replaced by "...", each independently
    // of the other.
    const VersionCase cases[] = {
        {"1.4", "0123456789ab", "v1.4 #0123456"},
        {"1.4", "abcdefgh", "v1.4 #abcdefg"},
        {"1.4", "abcdefg", "v1.4 #abcdefg"},
        {"1.4", "abc", "v1.4 #abc"},
        {"", "0123456789ab", "v... #0123456"},
        {"2.0-dev", "", "v2.0-dev #..."},
        {"  ", " ", "v... #..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::GlobalSettingMenu::FormatDebugInfo(c.version, c.hash), c.label) << c.hash;
}

TEST_F(SettingsMenuTest, TheMenuShowsTheConfiguredVersionAndTheBuildHash) {
    BootLobby(FIRST);
    ASSERT_TRUE(OpenMenu());
    auto* menu = engine::FindObjectOfType<game::GlobalSettingMenu>();
    // This content has no build info: the hash shows blank.
    EXPECT_EQ(menu->lblDebugInfo->text,
              game::GlobalSettingMenu::FormatDebugInfo(game::GameConfigWrapper::GetVersion(), ""));
    // An empty version would give "v..." on both sides of the comparison above and let it pass, so
    // it is ruled out separately.
    EXPECT_NE(game::GameConfigWrapper::GetVersion(), "");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(menu->lblDebugInfo->text.rfind("v", 0), 0u);
}

}  // namespace
