/*
 * Turns raw pointer events into handler calls on UI objects, keeping one record per held pointer
 * in pointers_. Process feeds a batch to ProcessEvent, which finds the record by id and passes it
 * to Press, Move or Release; those raycast and dispatch through ExecuteEvents. A handler can
 * switch the system off in the middle of this, so processing_ counts the nested calls and the
 * records are cleared only when the outermost one ends. Where more work follows a dispatch,
 * Interrupted decides whether to go on.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UiSystem.h"

namespace ui {

namespace {
constexpr auto kDown = [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); };
constexpr auto kUp = [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); };
constexpr auto kClick = [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); };
constexpr auto kPotential = [](IInitializePotentialDragHandler& h, PointerEventData& d) {
    h.OnInitializePotentialDrag(d);
};
constexpr auto kBeginDrag = [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); };
constexpr auto kDrag = [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); };
constexpr auto kEndDrag = [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); };
}  // namespace

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Find();
    return ui ? ui->CurrentEventSystem() : nullptr;
}

void EventSystem::Awake() {
    pointers_.reserve(10);
}

void EventSystem::OnEnable() {
    UiSystem::Get().AddEventSystem(this);
}

void EventSystem::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveEventSystem(this);
    // Press, Move and Release hold references into pointers_ while handlers run, so a switch-off
    // from a handler only marks the records for clearing.
    if (processing_ > 0)
        resetPending_ = true;
    else
        pointers_.clear();
}

void EventSystem::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("pixelDragThreshold", pixelDragThreshold);
}

int EventSystem::IndexOf(int pointerId) const {
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].pointerId == pointerId) return static_cast<int>(i);
    return -1;
}

engine::GameObject* EventSystem::RaycastAt(engine::Vector2 screenPoint) const {
    return UiSystem::Get().Raycast(screenPoint);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = PointerData(pointerId);
    return p && p->currentTarget;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const int i = IndexOf(pointerId);
    return i < 0 ? nullptr : &pointers_[static_cast<size_t>(i)];
}

void EventSystem::Process(const std::vector<engine::PointerEvent>& events) {
    // Counting the batch as a level of its own keeps ProcessEvent from finishing the reset between
    // events. Once a handler switches the system off, the rest of the batch is dropped, even if it
    // is switched on again at once.
    ++processing_;
    for (size_t i = 0; i < events.size() && !Interrupted(); ++i) ProcessEvent(events[i]);
    if (--processing_ == 0 && resetPending_) {
        resetPending_ = false;
        pointers_.clear();
    }
}

void EventSystem::ProcessEvent(const engine::PointerEvent& e) {
    if (Interrupted()) return;
    ++processing_;
    int i = IndexOf(e.pointerId);
    switch (e.phase) {
        case engine::PointerPhase::Down: {
            // A second down without an up: the old press is dropped.
            if (i < 0) {
                pointers_.emplace_back();
                i = static_cast<int>(pointers_.size()) - 1;
            }
            PointerEventData& p = pointers_[static_cast<size_t>(i)];
            // Resetting the whole record keeps flags such as dragging from carrying over from an
            // earlier press.
            p = PointerEventData{};
            p.pointerId = e.pointerId;
            p.position = p.pressPosition = e.position;
            Press(p);
            break;
        }
        case engine::PointerPhase::Drag:
            // A drag or up with no recorded down, such as one whose press came while the system
            // was off, is ignored.
            if (i >= 0) {
                PointerEventData& p = pointers_[static_cast<size_t>(i)];
                p.delta = e.position - p.position;
                p.position = e.position;
                Move(p);
            }
            break;
        case engine::PointerPhase::Up:
            if (i >= 0) {
                PointerEventData& p = pointers_[static_cast<size_t>(i)];
                p.delta = e.position - p.position;
                p.position = e.position;
                Release(p);
                if (!Interrupted()) pointers_.erase(pointers_.begin() + i);
            }
            break;
    }
    if (--processing_ == 0 && resetPending_) {
        resetPending_ = false;
        pointers_.clear();
    }
}

void EventSystem::Press(PointerEventData& p) {
    engine::GameObject* hit = UiSystem::Get().Raycast(p.position);
    p.currentTarget = hit;
    p.rawPointerPress = hit;
    p.eligibleForClick = true;
    engine::GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, p, kDown);
    if (Interrupted()) return;
    // No handler took the down, so the nearest click handler becomes the press and is the one to
    // get the up.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    p.pointerPress = press;
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // Sent before a drag can begin, so a handler can still change useDragThreshold in the record
    // that Move reads.
    if (p.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(p.pointerDrag.Get(), p, kPotential);
}

void EventSystem::Move(PointerEventData& p) {
    p.currentTarget = UiSystem::Get().Raycast(p.position);
    if (!p.pointerDrag) return;
    const bool moved = p.delta.x != 0 || p.delta.y != 0;
    if (!p.dragging) {
        const float threshold = p.useDragThreshold ? static_cast<float>(pixelDragThreshold) : 0.f;
        // Measured from the press point, not the last event, and squared to spare a root: with a
        // threshold of 10, travel of (6, 8) gives 100, which is just enough.
        const float travelled = (p.position - p.pressPosition).SqrMagnitude();
        if (!moved || travelled < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.Get(), p, kBeginDrag);
        if (Interrupted()) return;
        p.dragging = true;
        p.eligibleForClick = false;
        if (p.pointerPress && p.pointerPress != p.pointerDrag) {
            engine::GameObject* press = p.pointerPress.Get();
            // Cleared before the up is sent, so that Release finds no press and does not send a
            // second up.
            p.pointerPress = nullptr;
            ExecuteEvents::Execute<IPointerUpHandler>(press, p, kUp);
            if (Interrupted()) return;
        }
    }
    // The event that begins a drag also delivers its first drag call. The target is tested again
    // because handlers may have run since.
    if (moved && p.pointerDrag) ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.Get(), p, kDrag);
}

void EventSystem::Release(PointerEventData& p) {
    engine::GameObject* hit = UiSystem::Get().Raycast(p.position);
    p.currentTarget = hit;
    engine::GameObject* press = p.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, p, kUp);
    if (Interrupted()) return;
    // The record's press is read again because the up handler has run since. Comparing click
    // handlers, not hit objects, lets a release over a child of the pressed object still click.
    if (press && p.eligibleForClick && p.pointerPress &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == press)
        ExecuteEvents::Execute<IPointerClickHandler>(press, p, kClick);
    if (Interrupted()) return;
    // A press that never became a drag had no begin drag, so it gets no end drag.
    if (p.dragging && p.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(), p, kEndDrag);
}

}  // namespace ui
