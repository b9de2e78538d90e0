#pragma once
// A sound: its name and length. No samples are held; playback is simulated by the AudioSystem.
// Content: {"type": "audioclip", "name": "UiClick", "length": 0.25}.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace audio {

class AudioClip : public engine::Asset {
public:
    static constexpr const char* KIND = "audioclip";
    // A clip made in code (tests, generated content).
    static std::unique_ptr<AudioClip> Create(const std::string& name, float length);

    float length = 0;  // seconds
};

}  // namespace audio
