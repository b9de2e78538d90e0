#pragma once
// Marks an object as a development aid: outside development mode it destroys itself as soon as it
// is created, so no debug screen can be reached in a normal run.
#include "platform/engine/Component.h"

namespace game {

class DebugOnlyObject : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DebugOnlyObject";

protected:
    void Awake() override;
};

}  // namespace game
