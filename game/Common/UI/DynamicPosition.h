#pragma once
// An empty marker that layouts place objects by.
#include "platform/engine/Component.h"

namespace game {

class DynamicPosition : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DynamicPosition";
};

}  // namespace game
