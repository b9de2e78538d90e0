#pragma once
// A runtime over the game's own content with a canvas and an event system, the puzzle screen
// template, the sample puzzle, an ads service whose ads stay open until the test answers them,
// and the screen read the way a player reads it: through the text renderer.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/Common/DragItemGame/DragInteractionHandler.h"
#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DragItemGameUi.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/GameTypes.h"
#include "game/Model/ModelController.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/game/Services/ServicesTestSupport.h"
#include "tests/support/World.h"

namespace puzzletest {

inline test::WorldOptions GameContent() {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("../../content");
    o.developmentMode = true;
    return o;
}

class PuzzleWorld : public ::testing::Test {
protected:
    static constexpr const char* SCREEN = "DragItemGame/DragItemGameScreen";
    static constexpr const char* SAMPLE = "DragItemGame/Levels/SamplePuzzle";

    PuzzleWorld() : world(GameContent()) {
        game::RegisterTypes(world.rt().Types());
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        canvas = ui::RectTransform::CreateObject("Canvas");
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->gameObject()->AddComponent<ui::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        ads = std::make_shared<servicestest::HeldAdsService>();
        game::GameAds::Instance().SetOverrideService(ads);
        world.Step();
    }
    ~PuzzleWorld() override { engine::Time::SetTimeScale(1); }

    template <typename T>
    static T* Template(const std::string& path) {
        auto* prefab = engine::Resources::Load<engine::Prefab>(path);
        return prefab ? prefab->Root()->GetComponent<T>() : nullptr;
    }
    // A puzzle screen under the canvas running the given level (the sample by default).
    game::DragItemGameController* StartPuzzle(game::DragItemBaseLevel* level = nullptr) {
        auto* screen = Template<game::DragItemGameController>(SCREEN);
        controller = engine::Instantiate(screen, canvas, false);
        controller->InitLevel(
            level ? level : Template<game::DragItemBaseLevel>(SAMPLE), [this] { ++continued; },
            [this] { ++noConnection; });
        world.Step();
        return controller;
    }
    // Marks the first-puzzle free hint as given, as on every puzzle after the first.
    void NotFirstPuzzle() { world.rt().Prefs().SetInt("Tutorial.DragItemGame.FirstInteraction", 1); }

    // A level template made in code: a full-screen rectangle under an inactive holder, so nothing
    // in it wakes before the controller copies it.
    ui::RectTransform* NewLevel(const std::string& name = "CodeLevel") {
        if (!templates_) {
            templates_ = engine::GameObject::Create("Templates");
            templates_->SetActive(false);
        }
        auto* level = ui::RectTransform::CreateObject(name, templates_->transform());
        level->SetAnchors({0, 0}, {1, 1});
        level->SetSizeDelta({0, 0});
        level->gameObject()->AddComponent<game::DragItemBaseLevel>();
        return level;
    }
    // A child at a screen point (the level covers the screen) with a box collider of its size.
    static engine::GameObject* AddBox(ui::RectTransform* parent, const std::string& name,
                                      engine::Vector2 screen, engine::Vector2 size, bool trigger = true) {
        auto* r = ui::RectTransform::CreateObject(name, parent);
        r->SetAnchors({0, 0}, {0, 0});
        r->SetAnchoredPosition(screen);
        r->SetSizeDelta(size);
        auto* c = r->gameObject()->AddComponent<physics2d::BoxCollider2D>();
        c->SetSize(size);
        c->isTrigger = trigger;
        return r->gameObject();
    }
    static void AddItem(ui::RectTransform* level, const std::string& name, engine::Vector2 at,
                        engine::Vector2 size = {100, 100}) {
        AddBox(level, name, at, size)->AddComponent<game::DraggableItem>();
    }
    static void AddTarget(ui::RectTransform* level, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size = {200, 200}) {
        AddBox(level, name, at, size)->AddComponent<game::DragTarget>();
    }
    // Lock (300, 600) and Jar (800, 600) with Key (300, 1200) and Coin (800, 1200) above them.
    game::DragItemGameController* StartKeyCoinLockJar() {
        auto* level = NewLevel();
        AddTarget(level, "Lock", {300, 600});
        AddTarget(level, "Jar", {800, 600});
        AddItem(level, "Key", {300, 1200});
        AddItem(level, "Coin", {800, 1200});
        return StartCodeLevel(level);
    }
    game::DragItemGameController* StartCodeLevel(ui::RectTransform* level) {
        return StartPuzzle(level->GetComponent<game::DragItemBaseLevel>());
    }
    // The running level's item or target by name.
    template <typename T>
    T* Get(const std::string& name) {
        engine::Transform* t = controller->LevelInstance()->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    game::DraggableItem* Item(const std::string& name) { return Get<game::DraggableItem>(name); }
    game::DragTarget* Target(const std::string& name) { return Get<game::DragTarget>(name); }
    game::DragInteractionHandler& Surface() { return *controller->dragInteractionHandler; }

    std::string Screen() { return renderer.Render(); }
    // Where the player sees "<kind> <name> (x, y)" on screen; a target also when it is closed.
    std::optional<engine::Vector2> Seen(const std::string& kindAndName) {
        std::istringstream lines(Screen());
        const size_t space = kindAndName.find(' ');
        const std::string kind = kindAndName.substr(0, space), name = kindAndName.substr(space + 1);
        const std::string state = kind == "target" ? "(?: \\(closed\\))?" : "";
        const std::regex re("^\\s*" + kind + state + " " + name + " \\((-?\\d+), (-?\\d+)\\)$");
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_match(line, m, re)) return engine::Vector2{std::stof(m[1]), std::stof(m[2])};
        }
        return std::nullopt;
    }
    // Drags an item onto what the player sees of a target (the finger on the target).
    void DragOnto(const std::string& item, const std::string& target) {
        auto from = Seen("item " + item), to = Seen("target " + target);
        ASSERT_TRUE(from && to) << Screen();
        world.Drag(*from, *to);
        world.Step();
    }
    bool PressButton(const std::string& label) {
        Screen();
        for (const auto& t : renderer.Tappables())
            if (t.label == "\"" + label + "\"" && t.reachable) {
                world.Tap(t.point);
                world.Step();
                return true;
            }
        return false;
    }
    bool HintButtonVisible() { return Screen().find("button \"Hint") != std::string::npos; }
    int Events(const std::string& part) {
        int n = 0;
        for (const auto& l : world.Logs())
            if (l.find("TrackEvent (eventName: dig_level_complete") != std::string::npos &&
                l.find(part) != std::string::npos)
                ++n;
        return n;
    }

    test::World world;
    ui::RectTransform* canvas = nullptr;
    std::shared_ptr<servicestest::HeldAdsService> ads;
    ui::UiTextRenderer renderer;
    game::DragItemGameController* controller = nullptr;
    engine::GameObject* templates_ = nullptr;
    int continued = 0;
    int noConnection = 0;
};

}  // namespace puzzletest
