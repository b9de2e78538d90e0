#pragma once
// What items, proxies and targets share: the trigger-collider check at creation, the scale pulse
// and the line the text front end shows for them.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/Tween.h"

namespace game {

class DragItemGameUtils {
public:
    // The object's own 2D collider; none, or one that is not a trigger, raises
    // "<Class> with name \"<object>\" has a non-trigger collider.".
    static physics2d::Collider2D* RequireTriggerCollider(engine::Component& owner, const char* className);
    // Local scale set to scale x factor at once, then eased back over the duration (quartic
    // ease-out, real time, dies with the object).
    static tween::Tween AnimatePulse(engine::Transform* t, engine::Vector3 scale, float factor, float duration);
    // "<kind> <name> (x, y)": the object's name and the centre of its rectangle on screen.
    static std::string ScreenLine(const char* kind, const engine::Component& c);
};

}  // namespace game
