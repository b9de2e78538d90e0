/*
 * Gives UI tests a common base: a runtime with a small screen, helpers that build canvases,
 * rectangles and images, and components that record the pointer events they receive. A test
 * derives from UiTest, builds its hierarchy with the Make helpers and attaches behaviour with Add.
 * The recorders all write through one global pointer, which the fixture aims at its own log while
 * it lives, so a single list shows the order of events across objects.
 */
#pragma once
// A world with a small screen, the UI types registered, an event system, and recording
// handlers that log "<object>:<event>" lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/World.h"

namespace uitest {

// Null while no fixture is alive, and Record then drops the event. Being inline, it is one pointer
// for every source file that includes this header.
inline std::vector<std::string>* gLog = nullptr;

// Pointer 0 gets no suffix: an object A logs "A:down" for pointer 0 and "A:down#1" for pointer 1.
inline void Record(const engine::Component* c, const char* what, const ui::PointerEventData& e) {
    if (gLog)
        gLog->push_back(c->gameObject()->name() + ":" + what +
                        (e.pointerId ? "#" + std::to_string(e.pointerId) : ""));
}

class DownRecorder : public engine::Behaviour, public ui::IPointerDownHandler {
public:
    // When true, the event is marked as used after it is recorded, so the log has the line either
    // way.
    bool use = false;
    void OnPointerDown(ui::PointerEventData& e) override {
        Record(this, "down", e);
        if (use) e.Use();
    }
};
class UpRecorder : public engine::Behaviour, public ui::IPointerUpHandler {
public:
    void OnPointerUp(ui::PointerEventData& e) override { Record(this, "up", e); }
};
class ClickRecorder : public engine::Behaviour, public ui::IPointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData& e) override { Record(this, "click", e); }
};
class DragRecorder : public engine::Behaviour,
                     public ui::IBeginDragHandler,
                     public ui::IDragHandler,
                     public ui::IEndDragHandler {
public:
    // One position for each OnDrag call, in order; the begin and end events add none.
    std::vector<engine::Vector2> positions;
    void OnBeginDrag(ui::PointerEventData& e) override { Record(this, "begin", e); }
    void OnDrag(ui::PointerEventData& e) override {
        Record(this, "drag", e);
        positions.push_back(e.position);
    }
    void OnEndDrag(ui::PointerEventData& e) override { Record(this, "end", e); }
};
// Down, up and click on one object (what a button does).
class PressRecorder : public engine::Behaviour,
                      public ui::IPointerDownHandler,
                      public ui::IPointerUpHandler,
                      public ui::IPointerClickHandler {
public:
    void OnPointerDown(ui::PointerEventData& e) override { Record(this, "down", e); }
    void OnPointerUp(ui::PointerEventData& e) override { Record(this, "up", e); }
    void OnPointerClick(ui::PointerEventData& e) override { Record(this, "click", e); }
};

class UiTest : public ::testing::Test {
protected:
    static constexpr int SCREEN_W = 200;
    static constexpr int SCREEN_H = 100;

    UiTest() {
        ui::RegisterTypes(world.rt().Types());
        world.rt().Device().width = SCREEN_W;
        world.rt().Device().height = SCREEN_H;
        // The safe area is the whole screen, so it takes nothing off the edges.
        world.rt().Device().safeArea = {0, 0, SCREEN_W, SCREEN_H};
        gLog = &log;
        events = engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    }
    // This body runs before the members are destroyed, and log is destroyed before world because
    // it is declared after it. Clearing the pointer first keeps a recorder that runs while the
    // world goes down from writing to a dead vector.
    ~UiTest() override { gLog = nullptr; }

    // A root overlay canvas.
    ui::RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
        return ui::RectTransform::Of(go);
    }
    // A rectangle whose corner sits at (x, y) of its parent's bottom-left, w by h.
    static ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Rect r) {
        ui::RectTransform* rt = ui::RectTransform::CreateObject(name, parent);
        // With both anchors and the pivot in the bottom-left corner, the size delta is the size
        // itself and the anchored position is the corner's offset. {10, 10, 50, 20} covers x 10 to
        // 60 and y 10 to 30 of the parent.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return rt;
    }
    // The same with an image that is a raycast target.
    static ui::RectTransform* MakeImage(const std::string& name, engine::Transform* parent, engine::Rect r) {
        ui::RectTransform* rt = MakeRect(name, parent, r);
        rt->gameObject()->AddComponent<ui::Image>();
        return rt;
    }
    template <typename T>
    static T* Add(ui::RectTransform* rt) {
        return rt->gameObject()->AddComponent<T>();
    }

    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("ui");
        return o;
    }

    // Declared before the other members, so it exists when the constructor body sets up the device
    // and creates the event system.
    test::World world{Options()};
    std::vector<std::string> log;
    ui::EventSystem* events = nullptr;
};

using Lines = std::vector<std::string>;

}  // namespace uitest
