#pragma once
// An output group of the mixer, by name only; sources name it as their output and the play
// history reports it. Content: {"type": "audiomixergroup", "name": "Sfx"}.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace audio {

class AudioMixerGroup : public engine::Asset {
public:
    static constexpr const char* KIND = "audiomixergroup";
    static std::unique_ptr<AudioMixerGroup> Create(const std::string& name);
};

}  // namespace audio
