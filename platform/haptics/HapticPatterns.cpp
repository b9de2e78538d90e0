/*
 * Screens preset requests before handing them to the current HapticRecorder, so none sent through
 * here lacks a name.
 */
#include "platform/haptics/HapticPatterns.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/haptics/HapticRecorder.h"

namespace haptics {

const char* ToString(PresetType p) {
    switch (p) {
        case PresetType::Selection:
            return "Selection";
        case PresetType::Success:
            return "Success";
        case PresetType::Warning:
            return "Warning";
        case PresetType::Failure:
            return "Failure";
        case PresetType::LightImpact:
            return "LightImpact";
        case PresetType::MediumImpact:
            return "MediumImpact";
        case PresetType::HeavyImpact:
            return "HeavyImpact";
        case PresetType::RigidImpact:
            return "RigidImpact";
        case PresetType::SoftImpact:
            return "SoftImpact";
    }
    // Reached just by a value cast from an unlisted number.
    return "Unknown";
}

// Relies on the enumerators running without gaps from Selection (0) to SoftImpact (8): 8 passes,
// while 9 and -1 fail. A preset added after SoftImpact is refused until the upper bound moves.
bool IsValid(PresetType p) {
    const int v = static_cast<int>(p);
    return v >= static_cast<int>(PresetType::Selection) && v <= static_cast<int>(PresetType::SoftImpact);
}

// The range check comes first, so a bad value raises ArgumentOutOfRangeException even when no
// runtime runs.
void HapticPatterns::PlayPreset(PresetType preset) {
    if (!IsValid(preset)) throw engine::ArgumentOutOfRangeException("preset");
    HapticRecorder::Current().RecordPreset(preset);
}

bool HapticPatterns::IsSupported() {
    return true;
}

}  // namespace haptics
