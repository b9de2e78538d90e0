/*
 * Reads a scene transform into a camera pose, mixing world position with local rotation and scale.
 */
#include "game/WorldCamera/CamTransform.h"

namespace game {

CamTransform CamTransform::FromTransform(const engine::Transform& transform) {
    const engine::Vector3 p = transform.position();
    return {p.x, p.y, transform.localRotationZ(), transform.localScale().x};
}

}  // namespace game
