/*
 * Gives clips whose asset doesn't override this a behaviour that does nothing.
 */
#include "platform/timeline/PlayableAsset.h"

namespace timeline {

std::unique_ptr<PlayableBehaviour> PlayableAsset::CreatePlayable(PlayableGraph&, engine::GameObject*) {
    return std::make_unique<PlayableBehaviour>();
}

}  // namespace timeline
