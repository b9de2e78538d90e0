#pragma once
// Tween shortcuts for an engine transform. Each reads the transform when the tween starts, has
// the transform as its target (tween::Kill(transform) kills it, and it dies silently with the
// transform), and gives an empty handle for a null transform.
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEnums.h"

namespace tween {

// World position.
Tween DOMove(engine::Transform* t, engine::Vector3 end, float duration);
Tween DOMoveX(engine::Transform* t, float end, float duration);
Tween DOMoveY(engine::Transform* t, float end, float duration);
Tween DOLocalMove(engine::Transform* t, engine::Vector3 end, float duration);
Tween DOLocalMoveX(engine::Transform* t, float end, float duration);
Tween DOLocalMoveY(engine::Transform* t, float end, float duration);
// Local scale; the float form scales all three axes alike.
Tween DOScale(engine::Transform* t, engine::Vector3 end, float duration);
Tween DOScale(engine::Transform* t, float end, float duration);
// Rotation about z in degrees (only the z of an Euler vector counts: the engine is 2D).
Tween DOLocalRotate(engine::Transform* t, float endZ, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(engine::Transform* t, engine::Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotate(engine::Transform* t, float endZ, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotate(engine::Transform* t, engine::Vector3 endEuler, float duration,
               RotateMode mode = RotateMode::Fast);

}  // namespace tween
