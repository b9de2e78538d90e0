/*
 * Turns queued pointer and key events into per-frame state. BeginFrame must run once per frame: it
 * publishes the queue as the frame's events and replays them in order to update what is held. The
 * static Input functions then read that state through the current runtime, so they need one to
 * exist.
 */
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Runtime.h"

namespace engine {

const char* ToString(PointerPhase p) {
    switch (p) {
        case PointerPhase::Down:
            return "Down";
        case PointerPhase::Drag:
            return "Drag";
        case PointerPhase::Up:
            return "Up";
    }
    return "";
}

void InputState::BeginFrame() {
    frame_.clear();
    // The swap leaves the queue with the cleared vector, so last frame's events are gone and its
    // storage is reused.
    std::swap(frame_, queued_);
    frameKeys_.clear();
    std::swap(frameKeys_, queuedKeys_);
    for (auto& e : frame_) {
        last_ = e.position;
        auto it = std::find(held_.begin(), held_.end(), e.pointerId);
        // A repeated Down does not add the pointer twice, and an Up for a pointer that is not held
        // is ignored.
        if (e.phase == PointerPhase::Down && it == held_.end())
            held_.push_back(e.pointerId);
        else if (e.phase == PointerPhase::Up && it != held_.end())
            held_.erase(it);
    }
    for (auto& k : frameKeys_) {
        if (k.down)
            keysHeld_.insert(k.key);
        else
            keysHeld_.erase(k.key);
    }
}

bool InputState::KeyDown(KeyCode k) const {
    return std::any_of(frameKeys_.begin(), frameKeys_.end(), [k](auto& e) { return e.key == k && e.down; });
}
bool InputState::KeyUp(KeyCode k) const {
    return std::any_of(frameKeys_.begin(), frameKeys_.end(), [k](auto& e) { return e.key == k && !e.down; });
}

static InputState& I() {
    return Runtime::Current()->GetInput();
}

static bool HasPhase(int id, PointerPhase ph) {
    auto& ev = I().FrameEvents();
    return std::any_of(ev.begin(), ev.end(), [&](auto& e) { return e.pointerId == id && e.phase == ph; });
}

bool Input::GetMouseButtonDown(int button) {
    return HasPhase(button, PointerPhase::Down);
}
bool Input::GetMouseButton(int button) {
    // BeginFrame has already dropped a released pointer, so the Up test keeps this true through
    // the release frame. A Down and Up in one frame therefore still read as pressed.
    return I().PointerHeld(button) || HasPhase(button, PointerPhase::Up);
}
bool Input::GetMouseButtonUp(int button) {
    return HasPhase(button, PointerPhase::Up);
}
// Position of the latest event from any pointer, not just pointer 0.
Vector2 Input::mousePosition() {
    return I().LastPosition();
}
int Input::touchCount() {
    return I().HeldCount();
}
const std::vector<PointerEvent>& Input::FrameEvents() {
    return I().FrameEvents();
}
bool Input::GetKeyDown(KeyCode k) {
    return I().KeyDown(k);
}
// A key pressed and released within one frame reads false here, though GetKeyDown and GetKeyUp are
// both true.
bool Input::GetKey(KeyCode k) {
    return I().Key(k);
}
bool Input::GetKeyUp(KeyCode k) {
    return I().KeyUp(k);
}
void Input::QueuePointer(PointerEvent e) {
    I().QueuePointer(e);
}
void Input::QueueKey(KeyCode k, bool down) {
    I().QueueKey(k, down);
}

}  // namespace engine
