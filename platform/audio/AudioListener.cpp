/*
 * Forwards the static listener calls to the running runtime's AudioSystem, which holds the state,
 * so each call throws when no runtime is running.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Math.h"

namespace audio {

bool AudioListener::pause() {
    return AudioSystem::Current().ListenerPaused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetListenerPaused(paused);
}
float AudioListener::volume() {
    return AudioSystem::Current().ListenerVolume();
}
void AudioListener::SetVolume(float v) {
    // Clamped here because the system's own setter stores whatever it is given.
    AudioSystem::Current().SetListenerVolume(engine::Mathf::Clamp01(v));
}

}  // namespace audio
