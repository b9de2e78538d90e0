/*
 * Builds a record for each preset or vibration, stamps it with the runtime's clock, stores it and
 * then tells the listeners. Both Record methods go through Add, so stamping and notification stay
 * the same for either kind. The name list and the count are worked out from the stored records on
 * request.
 */
#include "platform/haptics/HapticRecorder.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace haptics {

const char* ToString(HapticKind k) {
    switch (k) {
        case HapticKind::Preset:
            return "Preset";
        case HapticKind::Vibrate:
            return "Vibrate";
    }
    return "Preset";
}

std::string HapticRecord::Name() const {
    return kind == HapticKind::Vibrate ? "Vibrate" : ToString(preset);
}

HapticRecorder& HapticRecorder::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Haptics need a running runtime.");
    return rt->GetService<HapticRecorder>();
}

void HapticRecorder::RecordPreset(PresetType preset) {
    HapticRecord r;
    r.kind = HapticKind::Preset;
    r.preset = preset;
    Add(r);
}

void HapticRecorder::RecordVibrate() {
    HapticRecord r;
    r.kind = HapticKind::Vibrate;
    Add(r);
}

// Takes the record by value so it can be stamped here. Without a runtime the frame and times stay
// 0. Storing comes before the event, so a handler already finds the record in Records().
void HapticRecorder::Add(HapticRecord r) {
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        const engine::Clock& c = rt->GetClock();
        r.frame = c.frameCount;
        r.time = c.time;
        r.unscaledTime = c.unscaledTime;
    }
    records_.push_back(r);
    played(r);  // a copy: a handler may record again and move the vector
}

std::vector<std::string> HapticRecorder::Names() const {
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_) out.push_back(r.Name());
    return out;
}

int HapticRecorder::Count(PresetType preset) const {
    // The kind must be tested too: a vibration keeps the default preset, Selection, and would
    // otherwise add to Count(Selection).
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const HapticRecord& r) {
        return r.kind == HapticKind::Preset && r.preset == preset;
    }));
}

}  // namespace haptics
