/*
 * Builds the tweens that move, scale and rotate a transform. Position and scale go through the
 * shared shortcut helper with a small getter and setter pair, while rotation builds its own
 * tweener because it needs an angle setting. Either way the transform is held by weak reference
 * and set as the tween's target.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/Shortcut.h"
#include "platform/tween/Tweens.h"

namespace tween {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Fixes the object type to Transform, so that the callers below pass only their accessors and T
// follows from the end value.
template <typename T, typename Get, typename Set>
Tween Shortcut(Transform* t, Get get, Set set, T end, float duration) {
    return detail::Shortcut(t, std::move(get), std::move(set), end, duration);
}

// Common to the local and world forms. The tweener is built here, not through To, because SetAngle
// is a call on the tweener that a Tween handle does not offer.
Tween Rotation(Transform* t, float endZ, float duration, RotateMode mode, bool local) {
    if (!t) return {};
    Ref<Transform> ref(t);
    // Captures the weak reference, not `t`, since the tween can outlive the transform; a lost
    // transform reads as 0.
    auto get = [ref, local] {
        Transform* x = ref.Get();
        return x ? (local ? x->localRotationZ() : x->rotationZ()) : 0.f;
    };
    auto set = [ref, local](float z) {
        if (Transform* x = ref.Get()) local ? x->SetLocalRotationZ(z) : x->SetRotationZ(z);
    };
    auto core =
        std::make_shared<detail::Tweener<float, decltype(get), decltype(set)>>(get, set, endZ, duration);
    // Only RotateMode::Fast turns the angle setting on.
    core->SetAngle(mode == RotateMode::Fast);
    return detail::Launch(core).SetTarget(t);
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float duration) {
    return Shortcut(
        t, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end,
        duration);
}

// The single-axis forms animate one float and leave the other axes to whatever else moves them.
Tween DOMoveX(Transform* t, float end, float duration) {
    return Shortcut(
        t, [](Transform& x) { return x.position().x; },
        [](Transform& x, float v) {
            // Read again at each write: a position kept from the start would undo changes made to
            // y or z in the meantime, for example by a DOMoveY running alongside.
            Vector3 p = x.position();
            p.x = v;
            x.SetPosition(p);
        },
        end, duration);
}

Tween DOMoveY(Transform* t, float end, float duration) {
    return Shortcut(
        t, [](Transform& x) { return x.position().y; },
        [](Transform& x, float v) {
            Vector3 p = x.position();
            p.y = v;
            x.SetPosition(p);
        },
        end, duration);
}

Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
    return Shortcut(
        t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end, duration);
}

Tween DOLocalMoveX(Transform* t, float end, float duration) {
    return Shortcut(
        t, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            // Local position is read and written as a pair; mixing it with the world position
            // would make a child jump by its parent's offset.
            Vector3 p = x.localPosition();
            p.x = v;
            x.SetLocalPosition(p);
        },
        end, duration);
}

Tween DOLocalMoveY(Transform* t, float end, float duration) {
    return Shortcut(
        t, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.y = v;
            x.SetLocalPosition(p);
        },
        end, duration);
}

Tween DOScale(Transform* t, Vector3 end, float duration) {
    return Shortcut(
        t, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); },
        end, duration);
}

Tween DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3(end, end, end), duration);
}

Tween DOLocalRotate(Transform* t, float endZ, float duration, RotateMode mode) {
    return Rotation(t, endZ, duration, mode, true);
}

Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    // The x and y angles are dropped: an end of (10, 20, 90) turns to 90 about z.
    return Rotation(t, endEuler.z, duration, mode, true);
}

Tween DORotate(Transform* t, float endZ, float duration, RotateMode mode) {
    return Rotation(t, endZ, duration, mode, false);
}

Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotation(t, endEuler.z, duration, mode, false);
}

}  // namespace tween
