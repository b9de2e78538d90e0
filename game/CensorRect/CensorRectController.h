/*
 * Callers get the controller from Instance, create a bar with one of three CreateRect overloads
 * and keep the returned node as the handle for TryDestroyRect. The overloads differ in what the
 * bar follows: a fixed point, a transform with an offset, or a skeleton bone with an offset. The
 * list shares ownership of the nodes with the callers.
 */
#pragma once
// The scene's censor rectangles: creates them under the rectangle host, keeps each one placed over
// its anchor every frame and removes them. One per scene.
#include <memory>
#include <string>

#include "game/CensorRect/CensorRect.h"
#include "game/Utils/AnchoredViews.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace skeleton {
class SkeletonComponent;
}
namespace ui {
class RectTransform;
}

namespace game {

class CensorRectController : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "CensorRectController";

    // Size in world units; CensorRect converts it to interface units as the camera's zoom changes.
    struct RectParams {
        float width = 1;
        float height = 1;
    };

    using IRectPositionController = IAnchoredPositionController<CensorRect>;
    using StaticRectPositionController = StaticAnchoredPositionController<CensorRect>;
    using TransformBoundRectPositionController = TransformBoundAnchoredPositionController<CensorRect>;
    using SkelBoundRectPositionController = SkelBoundAnchoredPositionController<CensorRect>;
    using CensorRectNode = AnchoredViewNode<CensorRect>;
    using CensorRectNodePtr = std::shared_ptr<CensorRectNode>;

    // Lets callers that may outlive the scene test first, since Instance throws when there is no
    // controller.
    static bool HasInstance();
    // Raises "CensorRectController is not initialized yet." without one.
    static CensorRectController& Instance();

    // Must be set before CreateRect is called, which throws without it.
    engine::Ref<CensorRect> censorRectPrefab;
    engine::Ref<ui::RectTransform> rectHost;

    CensorRectNodePtr CreateRect(const RectParams& rectParams, engine::Vector2 position);
    CensorRectNodePtr CreateRect(const RectParams& rectParams, engine::Transform* anchor,
                                 engine::Vector2 offset);
    CensorRectNodePtr CreateRect(const RectParams& rectParams, skeleton::SkeletonComponent* skelAnim,
                                 const std::string& boneName, engine::Vector2 offset);
    bool TryDestroyRect(const CensorRectNodePtr& censorRectNode, bool animate);
    void SetRectHolderDisabled(bool isDisabled);

    // The live list: do not keep iterators into it across CreateRect or TryDestroyRect.
    const std::vector<CensorRectNodePtr>& RectNodes() const { return rectNodes_.Nodes(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    CensorRect* CreateView(const RectParams& rectParams);

    AnchoredViewList<CensorRect> rectNodes_;
    // True once Awake has claimed the instance slot; OnDestroy releases the slot only then.
    bool registered_ = false;
};

}  // namespace game
