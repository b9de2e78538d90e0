#pragma once
// The real "DanceGame" scene over the game's own content, entered for one dance level as level
// routing enters it, with the game state built and an audio service; helpers read the screen as
// the text front end shows it and tap the dance floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/AudioManager.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceState/StageDuelDanceState.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/World.h"

namespace gametest {

using game::StageDuelDanceState;

class DanceSceneWorld : public ::testing::Test {
protected:
    DanceSceneWorld() : DanceSceneWorld(Options()) {}
    explicit DanceSceneWorld(test::WorldOptions options) : world(options) {
        game::RegisterTypes(world.rt().Types());
        world.rt().Boot("Lobby");
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        world.Step();
    }
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        return o;
    }

    static game::ModelController& Model() { return game::ModelController::Instance(); }
    // Global level indices of the dance levels, in level order.
    static std::vector<int> DanceLevels() {
        std::vector<int> out;
        for (const auto& l : Model().LevelRepoModel().Levels())
            if (l.levelRef->LevelGameplayType() == game::LevelAssetRef::GameplayType::DanceBattle)
                out.push_back(l.globalLevelIndex);
        return out;
    }
    // Enters the scene for the level and lets its first frame run.
    game::DanceGameScene* Enter(int level, bool skipTapToPlay = true) {
        Model().GameData().SetCurrentLevelIndex(level, false);
        game::DanceGameScene::ShowScene(
            game::DanceGameScene::SceneParams::ForLevel(level).SkipTapToPlay(skipTapToPlay));
        world.Step();
        world.Step();
        return Scene();
    }
    static game::DanceGameScene* Scene() { return engine::FindObjectOfType<game::DanceGameScene>(); }
    static game::IDanceState* State() {
        return Scene() ? Scene()->GetDanceStateManager().GetCurrentState() : nullptr;
    }
    template <typename T>
    static T* StateAs() {
        return dynamic_cast<T*>(State());
    }
    std::string Screen() {
        ui::UiTextRenderer r;
        return r.Render();
    }
    // Taps the dance floor's centre once (down, then up a frame later).
    void TapFloor(int id = 0) {
        const engine::Rect w =
            ui::RectTransform::Of(Scene()->GetDanceGameUi()->tapArea->gameObject())->WorldRect();
        world.Tap(w.center(), id);
    }
    // Runs until the duel of the stage is current and its tutor overlay is up.
    StageDuelDanceState* ReachDuel(int stage, float limit = 30) {
        world.RunUntil(
            [&] {
                auto* d = StateAs<StageDuelDanceState>();
                return d && d->StageIndex() == stage;
            },
            limit);
        return StateAs<StageDuelDanceState>();
    }
    // Taps the floor until the duel is decided or `taps` taps were made.
    void TapDuel(int taps) {
        for (int i = 0; i < taps; ++i) {
            auto* d = StateAs<StageDuelDanceState>();
            if (!d || d->IsStateCompleted()) return;
            TapFloor();
            world.Step();
        }
    }
    int CountLogs(const std::string& part) const {
        int n = 0;
        for (const auto& l : world.Logs())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
    bool RunUntilState(const std::function<bool()>& pred, float limit) { return world.RunUntil(pred, limit); }
    void ExpectNoErrors() {
        EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty())
            << Joined(world.Logs(engine::LogType::Exception));
        EXPECT_TRUE(world.Logs(engine::LogType::Error).empty()) << Joined(world.Logs(engine::LogType::Error));
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }

    test::World world;
};

}  // namespace gametest
