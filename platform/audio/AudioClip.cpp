/*
 * Makes named clips in code by filling in the fields of a fresh asset.
 */
#include "platform/audio/AudioClip.h"

namespace audio {

std::unique_ptr<AudioClip> AudioClip::Create(const std::string& name, float length) {
    auto c = std::make_unique<AudioClip>();
    c->SetName(name);
    c->length = length;
    return c;
}

}  // namespace audio
