/*
 * Forwards to the current HapticRecorder, whose lookup throws when no runtime runs.
 */
#include "platform/haptics/Handheld.h"

#include "platform/haptics/HapticRecorder.h"

namespace haptics {

void Handheld::Vibrate() {
    HapticRecorder::Current().RecordVibrate();
}

}  // namespace haptics
