#pragma once
namespace engine {
class TypeRegistry;
}

namespace audio {

// "AudioSource" component; "audioclip" and "audiomixergroup" asset kinds.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace audio
