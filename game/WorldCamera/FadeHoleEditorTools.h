#pragma once
// An editor aid for the iris overlay beside it: the fade-in and fade-out curves a designer
// previews it with. It has no place in the game and removes itself there.
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}

namespace game {

class FadeHole;

class FadeHoleEditorTools : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FadeHoleEditorTools";

    engine::AnimationCurve fadeIn;
    engine::AnimationCurve fadeOut;

    // The overlay on this object, found on first use.
    FadeHole* Target();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<FadeHole> fadeHole_;
};

}  // namespace game
