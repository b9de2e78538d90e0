#pragma once
// Runtime service that keeps every haptic the game played, in order, with the frame and times it
// was played at. A new runtime starts with an empty record.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/haptics/HapticPatterns.h"

namespace haptics {

enum class HapticKind { Preset, Vibrate };
const char* ToString(HapticKind k);

struct HapticRecord {
    HapticKind kind = HapticKind::Preset;
    PresetType preset = PresetType::Selection;  // meaningful for presets only
    int64_t frame = 0;
    double time = 0;          // game time
    double unscaledTime = 0;  // real time
    // "LightImpact", or "Vibrate" for the default vibration.
    std::string Name() const;
};

class HapticRecorder {
public:
    // The running runtime's recorder. Needs a runtime.
    static HapticRecorder& Current();

    void RecordPreset(PresetType preset);
    void RecordVibrate();

    const std::vector<HapticRecord>& Records() const { return records_; }
    // Names in order ("LightImpact", "Vibrate"...), the handiest form for assertions.
    std::vector<std::string> Names() const;
    int Count(PresetType preset) const;
    void Clear() { records_.clear(); }

    // Raised after each record is added (the terminal front end shows it).
    engine::Event<const HapticRecord&> played;

private:
    void Add(HapticRecord r);
    std::vector<HapticRecord> records_;
};

}  // namespace haptics
