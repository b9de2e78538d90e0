#pragma once
// A runtime over the widgets' fixture content (its Resources/UI is the game's own UI folder) with the game's
// types, the model root, a sound service whose clips come from the fixture, and an overlay canvas with an
// event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/AudioManager.h"
#include "game/GameTypes.h"
#include "game/Model/ModelController.h"
#include "game/Model/SettingsData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/haptics/HapticRecorder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/World.h"

namespace gametest {

inline test::WorldOptions WidgetContent() {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("game/widgets/content");
    return o;
}

class WidgetWorld : public ::testing::Test {
protected:
    // Without buildModel the test sets the configuration first and then calls BuildModel.
    explicit WidgetWorld(test::WorldOptions options = WidgetContent(), bool buildModel = true)
        : world(options) {
        game::RegisterTypes(world.rt().Types());
        world.rt().LoadSceneNow(0);
        if (buildModel) BuildModel();
    }
    static void BuildModel() {
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
    }
    ~WidgetWorld() override { engine::Time::SetTimeScale(1); }

    // The fixture's clip, or one made on the spot (the shipped content has none of these).
    audio::AudioClip* Clip(const std::string& name) {
        if (auto* c = engine::Resources::Load<audio::AudioClip>("Audio/" + name)) return c;
        auto made = audio::AudioClip::Create(name, 0.5f);
        auto* raw = made.get();
        world.rt().Assets().Add("Made/Audio/" + name, std::move(made));
        return raw;
    }

    // The sound service, woken and started (its first frame read the settings).
    game::AudioManager* MakeAudio() {
        auto* go = engine::GameObject::Create("AudioManager");
        go->SetActive(false);
        auto* am = go->AddComponent<game::AudioManager>();
        am->uiClick = Clip("Click");
        am->uiToggle = Clip("Toggle");
        am->uiWrongSubtle = Clip("Wrong");
        am->popupAppear = Clip("Popup");
        am->moneyFlow = Clip("Money");
        go->SetActive(true);
        world.Step(0.01f);
        return am;
    }

    // An overlay canvas of 540 x 960 units on the 1080 x 1920 screen, and an event system.
    ui::RectTransform* MakeCanvas(float scale = 2) {
        auto* rt = ui::RectTransform::CreateObject("Canvas");
        auto* scaler = rt->gameObject()->AddComponent<ui::CanvasScaler>();
        scaler->scaleFactor = scale;
        rt->gameObject()->AddComponent<ui::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        ui::Canvas::ForceUpdateCanvases();
        return rt;
    }

    game::SettingsData& Settings() { return game::ModelController::Instance().SettingsData(); }
    static std::vector<std::string> Haptics() { return haptics::HapticRecorder::Current().Names(); }
    static std::vector<std::string> ClipsPlayed() { return audio::AudioSystem::Current().ClipsPlayed(); }

    test::World world;
};

}  // namespace gametest
