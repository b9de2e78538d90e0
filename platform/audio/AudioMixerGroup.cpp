/*
 * Makes named output groups in code; a group carries nothing beyond its name.
 */
#include "platform/audio/AudioMixerGroup.h"

namespace audio {

std::unique_ptr<AudioMixerGroup> AudioMixerGroup::Create(const std::string& name) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->SetName(name);
    return g;
}

}  // namespace audio
