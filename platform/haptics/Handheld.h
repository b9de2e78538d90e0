#pragma once
// The platform's plain vibration, as the engine offers it beside the haptics library.

namespace haptics {

class Handheld {
public:
    // One default-length vibration, recorded like a preset.
    static void Vibrate();
};

}  // namespace haptics
