#pragma once
// The "Gameplay" scene of the game over the story test content (tests/data/game/gameplay): four
// levels (story_first, story_second, dance_one, story_final), the real scene document, recorded
// ads through an override service, and helpers that press what a player sees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Common/TimeScaleManager.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/game/Services/ServicesTestSupport.h"
#include "tests/support/World.h"

namespace gameplaytest {

constexpr int FIRST = 0, SECOND = 1, DANCE = 2, FINAL = 3;

// Answers every full-screen ad at once (shown) unless told to hold them; records every call.
class RecordingAds : public servicestest::HeldAdsService {
public:
    bool holdInterstitials = false;
    bool holdRewarded = true;
    bool interstitialShown = true;
    void ShowInterstitial(const std::string& id, ShowCallback cb) override {
        calls.push_back("ShowInterstitial " + id);
        if (holdInterstitials) {
            open.push_back(std::move(cb));
        } else if (cb) {
            cb(interstitialShown);
        }
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
};

inline test::WorldOptions GameplayContent() {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("game/gameplay/content");
    return o;
}

class GameplayWorld : public ::testing::Test {
protected:
    static constexpr float SETTLE_SECONDS = 0.4f;

    GameplayWorld() : world(GameplayContent()) {
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
    }
    ~GameplayWorld() override { engine::Time::SetTimeScale(1); }

    // Before the scene loads: the model, the ads service and the launch record.
    void Prepare() {
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        if (!ads) {
            ads = std::make_shared<RecordingAds>();
            game::GameAds::Instance().SetOverrideService(ads);
        }
    }
    // Boots into the lobby with the game state built; Enter then opens the story scene.
    void Boot() {
        // Interstitials from the first stage on, so that every placement reaches the ads service.
        game::GameConfigWrapper::GetConfig().adsShowInterstitialFromGlobalStage = 0;
        world.rt().Boot("Lobby");
        Prepare();
    }
    void Enter(game::GameplayScene::SceneParams params) {
        game::GameplayScene::ShowScene(std::move(params));
        Step();
    }
    void Open(game::GameplayScene::SceneParams params) {
        Boot();
        Enter(std::move(params));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    bool RunUntil(const std::function<bool()>& pred, float seconds = 60) {
        return world.RunUntil(pred, seconds);
    }

    game::GameplayScene* Scene() { return engine::FindObjectOfType<game::GameplayScene>(); }
    std::string ActiveScene() { return world.rt().ActiveScene().name(); }
    game::GameData& Data() { return game::ModelController::Instance().GameData(); }

    // The screen as the text front end shows it, and pressing what it numbers.
    std::string Screen() { return renderer.Render(); }
    const ui::UiTextRenderer::Tappable* Find(
        const std::function<bool(const ui::UiTextRenderer::Tappable&)>& pred) {
        Screen();
        for (auto& t : renderer.Tappables())
            if (pred(t) && t.interactable && t.reachable) return &t;
        return nullptr;
    }
    bool PressLabel(const std::string& label) {
        auto* t = Find([&](auto& x) { return x.label == label; });
        if (!t) return false;
        world.Tap(t->point);
        return true;
    }
    // Presses once the button has shown and held still for a moment, as a person would.
    bool WaitAndPress(const std::string& label, float seconds = 30) {
        auto shown = [&] { return Find([&](auto& x) { return x.label == label; }) != nullptr; };
        for (float waited = 0; waited < seconds; waited += SETTLE_SECONDS) {
            if (!RunUntil(shown, seconds)) return false;
            world.RunFor(SETTLE_SECONDS);
            if (shown()) return PressLabel(label);
        }
        return false;
    }
    bool WaitForScreen(const std::string& part, float seconds = 30) {
        return RunUntil([&] { return Screen().find(part) != std::string::npos; }, seconds);
    }
    // The picture buttons of the choice on screen, in display order.
    // A premium option's button is named by its ad badge until the ad is watched.
    static constexpr const char* PREMIUM_OFFER = "\"Watch a video\"";
    std::vector<std::string> Options() {
        std::vector<std::string> out;
        Screen();
        for (auto& t : renderer.Tappables())
            if (t.kind == "button" &&
                ((t.label.size() > 2 && t.label.front() == '<') || t.label == PREMIUM_OFFER))
                out.push_back(t.label);
        return out;
    }
    bool WaitForOptions(float seconds = 40) {
        return RunUntil(
            [&] { return !Options().empty() && Find([](auto& t) { return t.label.front() == '<'; }); },
            seconds);
    }
    // The level loads a frame after the scene starts; a tap before that finds nothing listening.
    bool TapToPlay() {
        Step(3);
        return WaitAndPress("TapToPlayScreen", 5);
    }
    // Picks the option with that picture once the choice shows.
    bool Choose(const std::string& picture) {
        return WaitForOptions() && WaitAndPress("<" + picture + ">", 5);
    }

    test::World world;
    std::shared_ptr<RecordingAds> ads;
    ui::UiTextRenderer renderer;
};

}  // namespace gameplaytest
