#pragma once
// Pointer and key input. Events queued by the front end or a test are delivered at the start of
// the next frame; during that frame the static Input class reports them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class PointerPhase { Down, Drag, Up };
const char* ToString(PointerPhase p);

struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;  // screen pixels, origin bottom-left
};

enum class KeyCode {
    None,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9
};

class InputState {
public:
    void QueuePointer(PointerEvent e) { queued_.push_back(e); }
    void QueueKey(KeyCode k, bool down) { queuedKeys_.push_back({k, down}); }
    // Start of frame: the queued events become this frame's.
    void BeginFrame();
    const std::vector<PointerEvent>& FrameEvents() const { return frame_; }
    bool PointerHeld(int id) const { return std::find(held_.begin(), held_.end(), id) != held_.end(); }
    Vector2 LastPosition() const { return last_; }
    bool KeyDown(KeyCode k) const;
    bool KeyUp(KeyCode k) const;
    bool Key(KeyCode k) const { return keysHeld_.count(k) != 0; }
    int HeldCount() const { return static_cast<int>(held_.size()); }

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    std::vector<PointerEvent> queued_, frame_;
    std::vector<KeyEvent> queuedKeys_, frameKeys_;
    std::vector<int> held_;  // few pointers: a vector keeps presses free of allocations
    std::set<KeyCode> keysHeld_;
    Vector2 last_;
};

class Input {
public:
    // Pointer 0 stands for the mouse.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static const std::vector<PointerEvent>& FrameEvents();
    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    // Queue for the next frame.
    static void QueuePointer(PointerEvent e);
    static void QueueKey(KeyCode k, bool down);
};

}  // namespace engine
