/*
 * Checks which option buttons a stage offers and in what order, then how they behave in a played
 * level. The table tests build a stage from a few phases, put the player's progress and run state
 * into the live data, and let the helper show the panel directly, with no scene open. The buttons
 * are read back as picture names and compared with the expected list. The last test goes through
 * the real scene instead, from the tutorial hand to the mark shown after a wrong choice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/Scenes/Gameplay/OptionButtonPanel.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace {

using game::IOptionButtonWidget;
using game::StagePhaseInfo;
using Type = StagePhaseInfo::SuccessOptionType;

// One phase of the stage: a success of that type, or the fail (type ignored) when `fail`.
struct Phase {
    const char* picture;
    Type type = Type::Primary;
    // The place the button is pinned to, counted from 0; -1 leaves the place to the panel. A place
    // past the end, such as 7 with two buttons, puts it last.
    int order = -1;
    bool fail = false;
};

struct PanelCase {
    const char* name;
    int levelIndex;
    int stageIndex;
    std::vector<Phase> phases;
    // Run state: the highest stage whose choice was seen, whether a fake premium was chosen
    // before, the highest level completed.
    int maxSeen = -1;
    bool fakeChosen = false;
    int maxCompleted = -1;
    // Buttons in display order: picture, with "$" for a premium one.
    std::vector<std::string> buttons;
    // Set when three buttons are expected: spacing then drops from 40 to 15 and the scale from 1
    // to 0.75.
    bool crowded = false;
};

class OptionPanelTest : public gameplaytest::GameplayWorld, public ::testing::WithParamInterface<PanelCase> {
protected:
    OptionPanelTest() {
        // The world is booted before the prefab is loaded and the canvas is made, since the tests
        // go straight to the helper and open no scene that would do it.
        Boot();
        auto* canvas = ui::RectTransform::CreateObject("Canvas");
        canvas->gameObject()->AddComponent<ui::Canvas>();
        helper.panelPrefab = engine::Resources::Load<engine::Prefab>("UI/Gameplay/OptionButtonPanel")
                                 ->Root()
                                 ->GetComponent<game::OptionButtonPanel>();
        helper.panelHost = canvas;
    }

    // The sprite is named after the picture, and that name is what Describe reads back from the
    // button.
    ui::Sprite* Picture(const std::string& name) {
        return static_cast<ui::Sprite*>(
            world.rt().Assets().Add("Test/" + name, ui::Sprite::Create(name, 64, 64)));
    }
    game::LevelStageInfo Stage(const PanelCase& c) {
        game::LevelStageInfo stage;
        stage.stageIndex = c.stageIndex;
        // The times are the same in every case, intro from 0 to 1 and options from 1 to 2, so only
        // the list of options tells one stage from another.
        stage.introPhase = StagePhaseInfo::CreateIntro(0, 1, false);
        for (const Phase& p : c.phases) {
            if (p.fail)
                stage.failPhase = StagePhaseInfo::CreateFail(1, 2, Picture(p.picture), p.order);
            else
                stage.winPhases.push_back(
                    StagePhaseInfo::CreateSuccess(1, 2, Picture(p.picture), p.order, p.type, nullptr));
        }
        return stage;
    }
    static std::string Describe(IOptionButtonWidget* w) {
        if (auto* r = dynamic_cast<game::OptionButtonWidget*>(w)) return r->imgIcon->sprite->name();
        auto* p = dynamic_cast<game::PremiumOptionButtonWidget*>(w);
        return "$" + p->imgIcon->sprite->name();
    }

    game::GameplayScene::OptionButtonHelper helper;
};

TEST_P(OptionPanelTest, ButtonsFollowSeedFixedPlacesAndPremiumRules) {
    const PanelCase& c = GetParam();
    // -1 stands for no completed level, and the player's data is then left as it is.
    if (c.maxCompleted >= 0) Data().TryUpdateMaxCompletedLevelIndex(c.maxCompleted);
    auto info = game::ModelController::Instance().LevelRepoModel().GetLevel(c.levelIndex);
    auto live = std::make_shared<game::GameplayLiveData>(c.levelIndex, info);
    live->SetCurrentStageIndex(c.stageIndex);
    live->SetMaxSeenChoiceIndex(c.maxSeen);
    if (c.fakeChosen) live->SetFakePremiumChoiceSelected();
    const game::LevelStageInfo stage = Stage(c);
    helper.ShowButtons(live, stage);
    ASSERT_TRUE(helper.HasActivePanel());
    std::vector<std::string> shown;
    for (IOptionButtonWidget* w : helper.ActivePanel()->Buttons()) shown.push_back(Describe(w));
    EXPECT_EQ(shown, c.buttons);
    EXPECT_FLOAT_EQ(helper.ActivePanel()->buttonGroup->spacing, c.crowded ? 15.f : 40.f);
    // The cast relies on the first button being an ordinary one, which holds in every case of the
    // table: a premium button is listed last.
    auto* first = dynamic_cast<game::OptionButtonWidget*>(helper.ActivePanel()->Buttons()[0]);
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, c.crowded ? 0.75f : 1.f);
}

const Phase WIN{"win"}, FAIL{"fail", Type::Primary, -1, true};
const Phase DUP{"dup", Type::PrimaryDuplicate}, FAKE{"fake", Type::FakePremium},
    REGULAR{"gold", Type::RegularPremium};

// A fake premium gets its own button only if this stage's choice was not seen before, the level is
// not completed and no fake was chosen earlier. With maxSeen 2 on stage 2 the choice counts as
// seen, so only "win" and "fail" remain. A chosen fake gives its picture to the correct button
// instead. The last case has both kinds of premium: the fake is dropped as already seen, yet its
// presence still keeps the regular one away.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionPanelTest,
    ::testing::Values(
        PanelCase{"TwoButtonsSeedZero", 0, 0, {WIN, FAIL}, -1, false, -1, {"win", "fail"}},
        PanelCase{"SeedTwentyThree", 2, 3, {WIN, DUP, FAIL}, -1, false, -1, {"win", "dup", "fail"}, true},
        PanelCase{"WrongPinnedFirst",
                  0,
                  1,
                  {WIN, {"fail", Type::Primary, 0, true}},
                  -1,
                  false,
                  -1,
                  {"fail", "win"}},
        PanelCase{"OrderPastTheEndGoesLast",
                  0,
                  0,
                  {{"win", Type::Primary, 7}, FAIL},
                  -1,
                  false,
                  -1,
                  {"fail", "win"}},
        PanelCase{"FakePremiumOnFirstShowing",
                  0,
                  2,
                  {WIN, FAKE, FAIL},
                  -1,
                  false,
                  -1,
                  {"win", "fail", "$fake"},
                  true},
        PanelCase{"NoFakeOnASecondShowing", 0, 2, {WIN, FAKE, FAIL}, 2, false, -1, {"win", "fail"}},
        PanelCase{"NoFakeOnACompletedLevel", 0, 2, {WIN, FAKE, FAIL}, -1, false, 0, {"win", "fail"}},
        PanelCase{"FakeChosenShowsItsPictureOnTheCorrectButton",
                  0,
                  2,
                  {WIN, FAKE, FAIL},
                  -1,
                  true,
                  -1,
                  {"fake", "fail"}},
        PanelCase{"RegularPremiumWithoutFake",
                  0,
                  1,
                  {WIN, REGULAR, FAIL},
                  -1,
                  false,
                  -1,
                  {"fail", "win", "$gold"},
                  true},
        PanelCase{
            "FakeHidesTheRegularPremium", 0, 2, {WIN, REGULAR, FAKE, FAIL}, 2, false, -1, {"win", "fail"}}),
    [](const auto& info) { return std::string(info.param.name); });

class OptionPanelFlowTest : public gameplaytest::GameplayWorld {};

TEST_F(OptionPanelFlowTest, MarksAfterRevealAndTheFirstPressTutorialOnce) {
    Open(game::GameplayScene::SceneParams::ForLevel(gameplaytest::FIRST).SkipTapToPlay(true));
    ASSERT_TRUE(WaitForOptions());
    // The hand is looked for 1.1 s after the options appear. By then the preference is already
    // stored, before any button has been pressed.
    world.RunFor(1.1f);
    EXPECT_NE(Screen().find("TutorialHandOptionButton"), std::string::npos) << Screen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Tutorial.FirstButtonPress", 0), 1);
    // This is the wrong option of the first stage, so the "wrong" mark must appear and the
    // "correct" one must not.
    ASSERT_TRUE(PressLabel("<first_slip>"));
    ASSERT_TRUE(WaitForScreen("image wrong")) << Screen();
    EXPECT_EQ(Screen().find("image correct"), std::string::npos);
}

}  // namespace
