#pragma once
// The data of one camera-follow clip: none; the clip's span is what counts.
#include "platform/timeline/PlayableBehaviour.h"

namespace engine {
class Fields;
}

namespace game {

class CameraFollowBehaviour : public timeline::PlayableBehaviour {
public:
    void Serialize(engine::Fields&) {}
};

}  // namespace game
