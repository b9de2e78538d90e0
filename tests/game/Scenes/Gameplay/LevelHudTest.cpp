/*
 * Checks two parts of the level's presentation, the progress bar and the music. The bar is made
 * from its shipped prefab, and its segments are read back as short strings of colours and sprite
 * names, so a whole bar is compared at once. The music tests start loops and jingles on a manager
 * with test clips, then read the clip, volume and loop flag of the audio source that is currently
 * playing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Scenes/Gameplay/GameplayMusicManager.h"
#include "game/Scenes/Gameplay/LevelProgressWidget.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "tests/game/Common/WidgetWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::LevelProgressWidget;
using State = game::LevelProgressWidget::StageState;
using ::testing::ElementsAreArray;

class LevelProgressWidgetTest : public gametest::WidgetWorld {
protected:
    LevelProgressWidgetTest() {
        canvas = MakeCanvas();
        auto* prefab = engine::Resources::Load<engine::Prefab>("UI/Gameplay/LevelProgressWidget");
        widget = engine::Instantiate(prefab->Root()->GetComponent<LevelProgressWidget>(), canvas);
    }
    // One letter per segment: d default, c current, f failed, p passed.
    std::string Colours() const {
        std::string out;
        for (auto& s : widget->Stages()) {
            // The colour is compared with the segment's own four configured colours, in the order
            // passed, current, fail, default. A colour that is none of them gives '?', which fails
            // the comparison with the expected string.
            const engine::Color c = s->_image->color;
            out += c == s->_passed    ? 'p'
                   : c == s->_current ? 'c'
                   : c == s->_fail    ? 'f'
                   : c == s->_default ? 'd'
                                      : '?';
        }
        return out;
    }
    std::vector<std::string> Shapes() const {
        std::vector<std::string> out;
        for (auto& s : widget->Stages()) out.push_back(s->_image->sprite->name());
        return out;
    }
    int Separators() const { return static_cast<int>(widget->_stageSeparatorParent->Children().size()); }

    ui::RectTransform* canvas = nullptr;
    LevelProgressWidget* widget = nullptr;
};

TEST_F(LevelProgressWidgetTest, InitBuildsLabelsSegmentsAndSeparators) {
    widget->Init(5, 3);
    EXPECT_EQ(widget->_levelLabel->text, "5");
    EXPECT_EQ(widget->_nextLevelLabel->text, "6");
    EXPECT_THAT(Shapes(), ElementsAreArray({"segment_left", "segment_middle", "segment_right"}));
    EXPECT_EQ(Separators(), 2);
    EXPECT_EQ(Colours(), "ddd");

    // Init runs again on the same widget, so the three segments and two separators of the first
    // call must be replaced, not added to.
    widget->Init(1, 1);  // a single segment has only its left end
    world.Step();
    EXPECT_THAT(Shapes(), ElementsAreArray({"segment_left"}));
    EXPECT_EQ(Separators(), 0);
}

TEST_F(LevelProgressWidgetTest, UpdateStateColoursBeforeAtAndAfterTheStage) {
    struct Case {
        int stage;
        State state;
        const char* colours;
    };
    // Stages before the index are passed, the stage itself takes the state's colour, and later
    // ones are default: {2, Failed} gives p, p, f, d. Clear leaves the stage itself at default. An
    // index past the end passes the whole bar, and -1 leaves it all at default. The cases share
    // one widget, so "pddd" after "pppp" also shows that later segments are reset.
    const Case cases[] = {
        {0, State::Current, "cddd"}, {2, State::Failed, "ppfd"},
        {2, State::Current, "ppcd"}, {3, State::Completed, "pppp"},
        {1, State::Clear, "pddd"},   {std::numeric_limits<int>::max(), State::Completed, "pppp"},
        {-1, State::Failed, "dddd"},
    };
    widget->Init(2, 4);
    for (const Case& c : cases) {
        widget->UpdateState(c.stage, c.state);
        EXPECT_EQ(Colours(), c.colours) << c.stage << " " << game::ToString(c.state);
    }
}

TEST_F(LevelProgressWidgetTest, AnUnknownStateRaisesAfterColouringTheEarlierStages) {
    widget->Init(2, 3);
    // 9 is no value of the enum, hence the cast. The error comes when stage 1 itself is coloured,
    // so stage 0 is already marked as passed.
    ASSERT_TRUE(test::Throws<engine::ArgumentOutOfRangeException>(
        [&] { widget->UpdateState(1, static_cast<State>(9)); },
        [&](const engine::ArgumentOutOfRangeException& e) { EXPECT_EQ(e.ParamName(), "stageState"); }))
        << "no error";
    EXPECT_EQ(Colours().substr(0, 1), "p");
}

class GameplayMusicManagerTest : public gametest::WidgetWorld {
protected:
    GameplayMusicManagerTest() {
        MakeAudio();
        music = engine::GameObject::Create("Music")->AddComponent<game::GameplayMusicManager>();
        // Differs from the 0.75 and 1 expected further down, so the tests can tell which volume
        // was used.
        music->musicLoopVolume = 0.9f;
        music->musicLoopMain = Clip("MusicA");
        music->musicLoopDanceFloor = Clip("MusicB");
        music->levelFailed = Clip("Jingle");
        music->levelCompleted = Clip("Jingle");
        world.Step();
    }
    audio::AudioSource* Current() { return game::AudioManager::instance()->Music()->CurrentMusic(); }
    game::GameplayMusicManager* music = nullptr;
};

TEST_F(GameplayMusicManagerTest, CommonLoopNeedsInitializeAndPlaysAtTheLoopVolume) {
    ASSERT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
        [&] { music->PlayCommonLoop(); },
        "Music common loop is not selected. Did you forget to call Initialize(chapterIndex)?"))
        << "no error";
    // Initialize picks the common loop by level theme; for Paris it is musicLoopMain.
    music->Initialize(game::LevelTheme::Paris);
    music->PlayCommonLoop();
    world.RunFor(1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->clip.Get(), music->musicLoopMain.Get());
    EXPECT_FLOAT_EQ(Current()->volume, 0.9f);
}

TEST_F(GameplayMusicManagerTest, JinglesPlayOnceAtFullVolumeAndLoopsFollowTheSfxSwitch) {
    // With level sounds off, a loop plays at 0.75 instead of the manager's 0.9, while the jingle
    // still plays at 1. The dance floor loop is started without Initialize, which the common loop
    // requires.
    game::GameConfigWrapper::GetConfig().enableLevelSfx = false;
    music->PlayDanceFloorLoop();
    world.Step();
    EXPECT_FLOAT_EQ(Current()->volume, 0.75f);
    music->PlayLevelFailed();
    world.Step();
    EXPECT_EQ(Current()->clip.Get(), music->levelFailed.Get());
    EXPECT_FALSE(Current()->loop);
    EXPECT_FLOAT_EQ(Current()->volume, 1.f);
}

}  // namespace
