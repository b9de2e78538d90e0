// Every story level template of the game's content builds its stage registry as its level record
// describes it and plays from its first intro to its last success without an out-of-order phase;
// together the templates use every kind of option the story scene offers, and their puzzle stages
// play every puzzle template of the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/Levels/LevelConfiguration.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Scenes/Gameplay/LevelPhaseController.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "game/Timeline/SimpleAudioTrack.h"
#include "game/Timeline/SkeletonSkinTrack.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Objects.h"
#include "platform/timeline/PlayableGraph.h"
#include "tests/game/CharacterSkins/CharacterSkinWorld.h"

namespace {

using game::StagePhaseDef;
using game::StagePhaseType;
using Success = game::StagePhaseInfo::SuccessOptionType;

// What the templates offer, over all levels.
struct Coverage {
    // Each flag is only ever OR-ed or set to true, so one level that shows the feature is enough,
    // and the order of levels does not matter. The flags are checked once, after the loop over the
    // levels.
    bool duplicate = false, regularPremium = false, fakePremium = false, wishedOrder = false,
         noFastForward = false, specialHandler = false, longIntro = false, puzzle = false, skinTrack = false,
         glimmerjayBack = false;
};

class StoryLevelTemplatesTest : public skin_test::CharacterSkinWorld {
protected:
    // In the story scene, whose controllers the templates' tracks use.
    StoryLevelTemplatesTest() : CharacterSkinWorld(1, "Gameplay") {}
    // Plays the level as the story scene does: each intro leads to the stage's main win, each win
    // to the next intro. Returns the stages succeeded.
    int PlayThrough(game::LevelPlaybackDirector& director, int stageCount) {
        // The controller is built on the director and subscribed to before Play, so that the
        // events of the first intro have a listener. Each handler moves the director on, and the
        // main loop only supplies time.
        game::LevelPhaseController controller(director);
        int succeeded = 0;
        bool done = false;
        // Names the one win that is played for a stage: the puzzle's for a drag item stage, the
        // primary one otherwise. Duplicate and premium wins are seen by the coverage flags but are
        // not played here.
        auto win = [&](int stage) {
            const auto& s = director.LevelStageRegistry().Stages()[static_cast<size_t>(stage)];
            return s.IsDragItemGameStage() ? Success::DragItemGame : Success::Primary;
        };
        // Declared after the controller and the locals that the handlers capture by reference, so
        // the subscriptions are destroyed before them.
        std::vector<engine::Subscription> subs;
        subs.push_back(controller.OnStageIntroFinished.Subscribe([&](const StagePhaseDef& d) {
            director.MoveTo(d.stageIndex, StagePhaseType::StageSuccess, win(d.stageIndex));
        }));
        // With three stages, the successes of stages 0 and 1 start intros 1 and 2, and the success
        // of stage 2 sets done, which ends the loop below.
        subs.push_back(controller.OnStageSucceeded.Subscribe([&](const StagePhaseDef& d) {
            ++succeeded;
            if (d.stageIndex + 1 == stageCount)
                done = true;
            else
                director.MoveTo(d.stageIndex + 1, StagePhaseType::StageIntro, Success::Primary);
        }));
        // A fail phase is reported but does not set done, so playback then runs on to the frame
        // limit.
        subs.push_back(controller.OnStageFailed.Subscribe(
            [&](const StagePhaseDef& d) { ADD_FAILURE() << d.ToString(); }));
        director.Play();
        // The limit is 7200 updates of 1/30 s, or 240 s of playback. A level that stalls leaves
        // the loop there with too low a count, instead of hanging the test.
        for (int frame = 0; frame < 60 * 120 && !done; ++frame) director.Update(1.f / 30.f);
        return succeeded;
    }
};

// Each level goes through the same steps: instantiate its prefab, compare it with its index
// record, collect what it offers, play it, destroy it. A failed ASSERT leaves the whole test, so
// later levels and the coverage checks are then not reached.
TEST_F(StoryLevelTemplatesTest, EveryStoryTemplateBuildsItsStagesAndPlaysToTheEnd) {
    Coverage seen;
    std::set<std::string> puzzles;
    int levels = 0;
    for (auto& levelRef : game::BuildLevelIndex::Instance().Levels()) {
        const game::LevelAssetRef& level = *levelRef;
        SCOPED_TRACE(level.uniqueId);
        engine::Prefab* prefab = level.LevelPrefab().TryLoadResourceObject();
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* root = engine::Instantiate(prefab->Root());
        auto* config = root->GetComponent<game::LevelConfiguration>();
        ASSERT_NE(config, nullptr);
        // The id is evaluated on the prefab's own component, while the checks that follow read the
        // instantiated copy.
        EXPECT_EQ(prefab->Root()->GetComponent<game::LevelConfiguration>()->EvalLevelUniqueId(),
                  level.uniqueId);
        EXPECT_EQ(config->PlayableCharacter(), level.MainCharacter());
        EXPECT_EQ(config->LevelTheme(), level.levelTheme);
        EXPECT_NE(config->LevelThumbnail(), nullptr);
        // Level sound effects are on: the stock sound track has its twin on the running clone.
        ASSERT_NE(config->Timeline(), nullptr);
        // The suffix shows that the level holds a runtime copy of its timeline, named after the
        // level's id.
        EXPECT_EQ(config->Timeline()->name(), level.uniqueId + "(RuntimeClone)");
        auto* twin = config->Timeline()->FindTrack("SimpleAudio_(Sfx)");
        ASSERT_NE(dynamic_cast<game::SimpleAudioTrack*>(twin), nullptr);
        // A track without a bound audio source would fail here, since the cast of a null binding
        // is null too.
        EXPECT_NE(dynamic_cast<audio::AudioSource*>(config->PlayableDirector()->GetGenericBinding(twin)),
                  nullptr);

        game::LevelPlaybackDirector director(*config);
        const auto& stages = director.LevelStageRegistry().Stages();
        // The sizes must match before the loop, because it indexes the record's stages with the
        // registry's index.
        ASSERT_EQ(stages.size(), level.stages.size());
        for (size_t i = 0; i < stages.size(); ++i) {
            SCOPED_TRACE(i);
            const game::LevelStageInfo& stage = stages[i];
            EXPECT_EQ(stage.failPhase != nullptr, level.stages[i].hasFailPhase);
            // A stage is a puzzle stage exactly when its record names a puzzle, so a record with
            // an empty id must not yield one.
            EXPECT_EQ(stage.IsDragItemGameStage(), !level.stages[i].digLevelId.empty());
            seen.noFastForward |= stage.introPhase->forbidIntroFastForward;
            seen.longIntro |= stage.introPhase->Duration() > 7.5;
            // A fail phase is optional, hence the test for null. An order index of 0 or more
            // counts as a wished position for the option button.
            if (stage.failPhase) seen.wishedOrder |= stage.failPhase->optionButtonOrderIndex >= 0;
            for (auto& phase : stage.winPhases) {
                seen.duplicate |= phase->successOptionType == Success::PrimaryDuplicate;
                seen.regularPremium |= phase->successOptionType == Success::RegularPremium;
                seen.fakePremium |= phase->successOptionType == Success::FakePremium;
                seen.wishedOrder |= phase->optionButtonOrderIndex >= 0;
                seen.specialHandler |= phase->specialHandler.Get() != nullptr;
                if (phase->successOptionType == Success::DragItemGame) {
                    seen.puzzle = true;
                    // Must stop the test on null, as the next line reads through the pointer.
                    ASSERT_NE(phase->digLevel.Get(), nullptr);
                    EXPECT_EQ(phase->digLevel->gameObject()->name(), level.stages[i].digLevelId);
                    // The set keeps a puzzle once even if several stages use it, which the
                    // comparison with the content folder needs.
                    puzzles.insert(level.stages[i].digLevelId);
                } else {
                    EXPECT_NE(phase->optionSprite.Get(), nullptr);
                }
            }
        }
        for (timeline::TrackAsset* track : config->PlayableDirector()->GetOutputTracks())
            seen.skinTrack |= dynamic_cast<game::SkeletonSkinTrack*>(track) != nullptr;

        // User skins are applied before the characters are looked at, so that CurrentSkin is read
        // after that step.
        game::CharacterSkinManager skins(*root->transform());
        skins.UseUserSkins();
        for (auto* skeleton : game::CharacterSkinManager::FindSkinnableCharacters(*root->transform())) {
            seen.glimmerjayBack |=
                skeleton->SkeletonType() == game::SkeletonAttachSet::SkeletonType::GlimmerjayBack;
            EXPECT_NE(skeleton->CurrentSkin(), nullptr) << skeleton->gameObject()->name();
        }
        // Played last, after the static checks on the same director. The count equals the number
        // of stages only if each one reached its success.
        EXPECT_EQ(PlayThrough(director, static_cast<int>(stages.size())), static_cast<int>(stages.size()));
        // Destroyed at once, since the test steps no frame between levels and the next one is
        // instantiated straight after.
        engine::DestroyImmediate(root);
        ++levels;
    }
    // Guards against an empty or shortened index, with which the loop would check little or
    // nothing.
    EXPECT_GE(levels, 9);
    // Every puzzle of the game is met in some story level.
    std::set<std::string> templates;
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(test::World::DataPath("../../content")) / "Resources/DragItemGame/Levels"))
        if (file.is_regular_file() && file.path().extension() == ".json")
            templates.insert(file.path().stem().string());
    // Equality works both ways: a puzzle file that no level plays fails, and so does a played
    // puzzle without a file. A file "a.json" is compared as "a".
    EXPECT_EQ(puzzles, templates);
    EXPECT_TRUE(seen.duplicate);
    EXPECT_TRUE(seen.regularPremium);
    EXPECT_TRUE(seen.fakePremium);
    EXPECT_TRUE(seen.wishedOrder);
    EXPECT_TRUE(seen.noFastForward);
    EXPECT_TRUE(seen.specialHandler);
    EXPECT_TRUE(seen.longIntro);
    EXPECT_TRUE(seen.puzzle);
    EXPECT_TRUE(seen.skinTrack);
    EXPECT_TRUE(seen.glimmerjayBack);
    EXPECT_TRUE(world.Logs(engine::LogType::Error).empty());
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
    EXPECT_TRUE(world.Logs(engine::LogType::Warning).empty());
}

}  // namespace
