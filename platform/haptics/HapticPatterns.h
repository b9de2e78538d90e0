#pragma once
// The haptics library's preset impulses. Nothing vibrates here: every request is recorded by the
// running runtime's HapticRecorder, where tests and the terminal front end read it.
#include <string>

namespace haptics {

enum class PresetType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};
const char* ToString(PresetType p);
// True for the nine named presets; a value cast from another number is not one.
bool IsValid(PresetType p);

class HapticPatterns {
public:
    // Records the preset; a value outside the enumeration raises ArgumentOutOfRangeException.
    static void PlayPreset(PresetType preset);
    // The device has a haptic engine (always, here).
    static bool IsSupported();
};

}  // namespace haptics
