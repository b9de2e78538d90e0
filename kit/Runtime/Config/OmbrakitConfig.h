#pragma once
// Base of the typed sections read from the game section of the remote configuration. A section
// names its fields in Serialize; the JSON keys are the field names, absent keys keep the code
// defaults and unknown keys are ignored.
namespace engine {
class Fields;
}

namespace kit {

class OmbrakitConfig {
public:
    virtual ~OmbrakitConfig() = default;
    virtual void Serialize(engine::Fields&) {}
};

}  // namespace kit
