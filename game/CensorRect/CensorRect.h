#pragma once
// One censor bar on the interface layer, sized so that it covers a fixed area of the world under
// the camera's current zoom. It appears and disappears at once.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class Fields;
class GameObject;
}  // namespace engine
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui

namespace game {

class CensorRect : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "CensorRect";

    engine::Ref<ui::CanvasGroup> groupContent;
    engine::Ref<ui::Image> imgRect;
    engine::Ref<engine::Camera> camWorld;
    engine::Vector2 sizeWorld{1, 1};

    void Init(engine::Camera* cam, float widthWorld, float heightWorld);
    void SetWorldPosition(engine::Vector3 worldPos);
    void AnimateAppear() {}
    void AnimateDisappear(const std::function<void()>& completionAction);
    engine::GameObject* GetRoot() { return gameObject(); }
    engine::Transform* GetRootTransform() { return transform(); }
    // Sets the image's size to the world size as seen through the camera now.
    void RefreshSize();

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override { RefreshSize(); }
    void Update() override { RefreshSize(); }
};

}  // namespace game
