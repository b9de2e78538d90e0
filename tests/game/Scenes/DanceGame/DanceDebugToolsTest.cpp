// The dance scene's developer tools: stage jumps, the playback panel's fast-forward, and the
// tuning menu that edits the live duel configuration and pauses the game while open.
#include <gtest/gtest.h>

#include "game/Common/TimeScaleManager.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Scenes/DanceGame/DanceState/LevelOutroDanceState.h"
#include "game/Scenes/DanceGame/DanceState/StageIntroDanceState.h"
#include "game/Scenes/DanceGame/Debug/DancePlaybackDebugPanel.h"
#include "game/Scenes/DanceGame/Debug/DebugDanceMenu.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Time.h"
#include "tests/game/Scenes/DanceGame/DanceSceneWorld.h"

namespace {

using game::StageIntroDanceState;

// Both helpers look up the current state afresh on each call, so they follow a transition as soon
// as the scene has applied it.
class DanceDebugToolsTest : public gametest::DanceSceneWorld {
protected:
    // Gives -1 when the current state is no stage intro, so a comparison with a stage index fails
    // cleanly instead of reading through null.
    int IntroStage() {
        auto* i = StateAs<StageIntroDanceState>();
        return i ? i->StageIndex() : -1;
    }
    bool InOutro() { return StateAs<game::LevelOutroDanceState>() != nullptr; }
};

// The walk starts in the intro of stage 0. Prev stays at 0, next gives 1, next gives the outro, a
// further next stays there, and prev returns to the intro of stage 1.
TEST_F(DanceDebugToolsTest, StageJumpsStayInsideTheLevel) {
    Enter(DanceLevels()[0]);  // two stages
    world.RunFor(0.1f);
    struct Step {
        bool next;
        int introStage;  // -1: the outro
    } steps[] = {{false, 0}, {true, 1}, {true, -1}, {true, -1}, {false, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.next ? "next" : "prev");
        if (s.next)
            Scene()->GoNextStageDebug();
        else
            Scene()->GoPrevStageDebug();
        // A jump takes effect at the state manager's next update, so a frame must run before the
        // state is read.
        world.Step();
        if (s.introStage < 0)
            EXPECT_TRUE(InOutro());
        else
            EXPECT_EQ(IntroStage(), s.introStage);
    }
    ExpectNoErrors();
}

TEST_F(DanceDebugToolsTest, FastForwardRampsToFourAndHidingResetsIt) {
    Enter(DanceLevels()[0]);
    auto* panelGo = engine::GameObject::Create("Panel");
    auto* root = engine::GameObject::Create("Layout");
    auto* panel = panelGo->AddComponent<game::DancePlaybackDebugPanel>();
    panel->layoutRoot = root;
    panel->Init(*Scene());
    panel->Show();
    panel->OnFastForwardButtonDown();
    // Half a second in, the scale must lie strictly between 1 and 4, which rules out a jump
    // straight to full speed. After 1.5 s in all it must stand at exactly 4.
    world.RunFor(0.5f);
    EXPECT_GT(panel->TimeScale(), 1.f);
    EXPECT_LT(panel->TimeScale(), 4.f);
    world.RunFor(1.f);
    EXPECT_FLOAT_EQ(panel->TimeScale(), 4.f);
    // The button is still held here: hiding alone must bring the scale back to 1.
    panel->Hide();
    EXPECT_FLOAT_EQ(panel->TimeScale(), 1.f);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(DanceDebugToolsTest, MenuRoundsSliderValuesHalvesToEvenPausesAndSwitchesAds) {
    // Only exact halves tell this rounding from the usual one: 60.5 goes down to 60 and 61.5 up to
    // 62, both even, while 60.4 is simply nearer to 60.
    struct Case {
        float value;
        int stored;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {60.4f, 60}, {60.5f, 60}, {61.5f, 62}};
    for (const auto& c : cases)
        EXPECT_EQ(game::DebugDanceMenu::RoundSliderValue(c.value), c.stored) << c.value;

    Enter(DanceLevels()[0]);
    auto* menu =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("UI/Dance/DebugDanceMenu")->Root(),
                            Scene()->GetDanceGameUi()->popupHost.Get());
    menu->SetActive(true);
    world.Step();
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    auto* m = menu->GetComponent<game::DebugDanceMenu>();
    // 41.5 is a half between 41 and 42 and goes to the even 42. The live configuration and the
    // label must both hold the rounded value.
    m->sliderPg->SetValue(41.5f);
    EXPECT_EQ(game::GameConfigWrapper::GetConfig().danceGameConfig.playerGoal, 42);
    EXPECT_EQ(m->lblPgValue->text, "42");
    // The label joins two thresholds. Only the second is set here, 400.4 rounding to 400; the 290
    // was there before.
    m->sliderIntensityThr1->SetValue(400.4f);
    EXPECT_EQ(m->lblIntensityThr->text, "290 / 400");
    EXPECT_TRUE(m->IsAdsEnabled());
    m->chbAdsEnabled->SetIsOn(false);
    EXPECT_FALSE(m->IsAdsEnabled());
    bool shown = false;
    // No frame runs between this call and the check, so with ads off the callback must report
    // success before the call returns.
    game::GameAds::Instance().ShowRewardedAd("any", [&](bool ok) { shown = ok; });
    EXPECT_TRUE(shown);
    m->chbAdsEnabled->SetIsOn(true);
    EXPECT_TRUE(m->IsAdsEnabled());
    engine::Destroy(menu);
    // The pause is released as the menu goes away, so frames must run before the time scale is
    // read.
    world.RunFor(0.1f);
    EXPECT_NE(engine::Time::timeScale(), 0.f);
}

}  // namespace
