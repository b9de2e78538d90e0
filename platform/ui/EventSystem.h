#pragma once
// Routes pointer input to the UI. A scene component: put one in each scene that takes UI
// input (scene transitions switch it off with SetEnabled(false) to block input). The UI system
// hands it the frame's engine pointer events in the Input phase, before Update; with no enabled
// event system nothing is delivered.
//
// Per pointer id: down goes to the nearest handler up from the topmost raycast target under the
// point (that object, or else the nearest click handler, takes the press); up goes to the
// object that took the press, wherever the pointer is; click follows the up when the pointer is
// over that same object and no drag began. Past pixelDragThreshold, begin drag, drag and end
// drag go to the nearest drag handler up from the press's target; a drag begun on another
// object ends the press (up, no click). Order: down, (potential drag), begin drag, drag...,
// up, click, end drag. Switching the system off forgets the pointers it tracks without sending
// them anything more.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

class EventSystem : public engine::Behaviour {
public:
    int pixelDragThreshold = 10;

    // The event system input goes through, or null.
    static EventSystem* current();

    void Process(const std::vector<engine::PointerEvent>& events);
    void ProcessEvent(const engine::PointerEvent& e);

    // The topmost raycast target under a screen point, or null.
    engine::GameObject* RaycastAt(engine::Vector2 screenPoint) const;
    // Whether a held pointer is over a raycast target.
    bool IsPointerOverGameObject(int pointerId) const;
    // The record of a held pointer, or null.
    const PointerEventData* PointerData(int pointerId) const;
    int HeldPointerCount() const { return static_cast<int>(pointers_.size()); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int IndexOf(int pointerId) const;
    // A handler switched the system off: stop touching the pointer records.
    bool Interrupted() const { return resetPending_ || !isActiveAndEnabled(); }
    void Press(PointerEventData& p);
    void Move(PointerEventData& p);
    void Release(PointerEventData& p);

    std::vector<PointerEventData> pointers_;
    int processing_ = 0;
    bool resetPending_ = false;
};

}  // namespace ui
