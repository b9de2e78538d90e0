#pragma once
// A thought-bubble view on the interface layer. Both kinds share the placement over a world point
// and the appear and disappear animations of their content group.
#include <functional>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine
namespace ui {
class CanvasGroup;
}

namespace game {

class IThoughtBubble : public engine::Behaviour {
public:
    virtual engine::GameObject* GetRoot();
    virtual void SetWorldPosition(engine::Vector3 worldPos);
    virtual void AnimateAppear();
    virtual void AnimateDisappear(std::function<void()> completionAction);
    virtual void SetBodyFlipped(bool isFlipped) = 0;

    engine::Ref<ui::CanvasGroup> groupContent;

    void Serialize(engine::Fields& f) override;

protected:
    void OnDestroy() override;
    // Mirrors a part horizontally (scale x -1), keeping its y and z scale.
    static void SetFlippedX(engine::Transform* t, bool flipped);

    tween::Tween tweenAppearance;

private:
    // The main camera of this moment. Looking it up walks every object, so the last answer is
    // kept for as long as it still is an enabled main camera.
    engine::Camera* MainCamera();

    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
