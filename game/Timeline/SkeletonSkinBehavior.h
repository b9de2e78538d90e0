#pragma once
// The data of one skin clip: the name of a skin of the bound skeleton's data.
#include <string>

#include "platform/timeline/PlayableBehaviour.h"

namespace engine {
class Fields;
}

namespace game {

class SkeletonSkinBehavior : public timeline::PlayableBehaviour {
public:
    static constexpr const char* DEFAULT_SKIN_NAME = "Default";

    std::string skinName = DEFAULT_SKIN_NAME;  // blank: no skin

    void Serialize(engine::Fields& f);
};

}  // namespace game
