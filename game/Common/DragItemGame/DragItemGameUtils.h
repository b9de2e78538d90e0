#pragma once
// What items, proxies and targets share: the trigger-collider check at creation, the scale pulse
// and the line the text front end shows for them.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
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
    static tween::Tween AnimatePulse(engine::Transform* t, engine::Vector3 scale, float factor,
                                     float duration);

    // The pulses of an item or proxy: back to the scale recorded at creation, one at a time.
    class ScalePulse {
    public:
        void Record(engine::Transform* t) { origLocalScale_ = t->localScale(); }
        engine::Vector3 OrigLocalScale() const { return origLocalScale_; }
        void Medium(engine::Transform* t) { Play(t, 1.4f, 0.3f); }
        void Light(engine::Transform* t) { Play(t, 1.2f, 0.2f); }
        void Kill();

    private:
        void Play(engine::Transform* t, float factor, float duration);
        engine::Vector3 origLocalScale_{1, 1, 1};
        tween::Tween tween_;
    };
    // "<kind> <name> (x, y)": the object's name and the centre of its rectangle on screen.
    static std::string ScreenLine(const char* kind, const engine::Component& c);
    // That centre (the object's position when it has no rectangle).
    static engine::Vector2 ScreenPoint(const engine::Component& c);
    // "(x, y)" rounded to whole screen pixels.
    static std::string PointText(engine::Vector2 p);
};

}  // namespace game
