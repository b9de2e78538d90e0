/*
 * A caller gets the controller from Instance, fills in BubbleParams and calls one of the
 * CreateBubble overloads, which returns a shared node. That node is the handle to give back to
 * TryDestroyBubble. Awake and OnDestroy maintain what HasInstance and Instance report, and Update
 * drives the nodes held in bubbleNodes_.
 */
#pragma once
// The scene's thought bubbles: creates icon and picture bubbles under the bubble holder, keeps
// each one placed over its anchor every frame and removes them, with or without the disappear
// animation. One per scene.
#include <memory>
#include <string>

#include "game/ThoughtBubbles/IThoughtBubble.h"
#include "game/Utils/AnchoredViews.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace skeleton {
class SkeletonComponent;
}
namespace ui {
class RectTransform;
class Sprite;
}  // namespace ui

namespace game {

class IconThoughtBubble;
class PictureThoughtBubble;

class ThoughtBubbleController : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ThoughtBubbleController";

    // Clip data and the tester both serialize a value of this type, so the numbers are written out
    // and should not be reassigned.
    enum class BubbleType { Icon = 0, Picture = 1 };

    struct BubbleParams {
        BubbleType type = BubbleType::Icon;
        engine::Ref<ui::Sprite> image;
        bool flip = false;
    };

    using IBubblePositionController = IAnchoredPositionController<IThoughtBubble>;
    using StaticBubblePositionController = StaticAnchoredPositionController<IThoughtBubble>;
    using TransformBoundBubblePositionController = TransformBoundAnchoredPositionController<IThoughtBubble>;
    using SkelBoundBubblePositionController = SkelBoundAnchoredPositionController<IThoughtBubble>;
    using BubbleNode = AnchoredViewNode<IThoughtBubble>;
    using BubbleNodePtr = std::shared_ptr<BubbleNode>;

    static bool HasInstance();
    // Raises "SpeechBubbleController is not initialized yet." without one.
    static ThoughtBubbleController& Instance();

    // Needed only once a bubble of its kind is created; CreateBubble throws if that prefab is
    // unset.
    engine::Ref<IconThoughtBubble> iconPubblePrefab;
    engine::Ref<PictureThoughtBubble> pictureBubblePrefab;
    // The parent given to new bubbles. While it is unset, SetBubbleHolderDisabled does nothing.
    engine::Ref<ui::RectTransform> bubbleHolder;

    // Stays at a fixed position; the next two overloads follow a transform or a bone, with an
    // offset.
    BubbleNodePtr CreateBubble(const BubbleParams& bubbleParams, engine::Vector2 position);
    BubbleNodePtr CreateBubble(const BubbleParams& bubbleParams, engine::Transform* anchor,
                               engine::Vector2 offset);
    BubbleNodePtr CreateBubble(const BubbleParams& bubbleParams, skeleton::SkeletonComponent* skelAnim,
                               const std::string& boneName, engine::Vector2 offset);
    bool TryDestroyBubble(const BubbleNodePtr& bubbleNode, bool animate);
    void SetBubbleHolderDisabled(bool isDisabled);

    const std::vector<BubbleNodePtr>& BubbleNodes() const { return bubbleNodes_.Nodes(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    IThoughtBubble* CreateView(const BubbleParams& bubbleParams);
    BubbleNodePtr AddNode(IThoughtBubble* view, std::unique_ptr<IBubblePositionController> controller);

    AnchoredViewList<IThoughtBubble> bubbleNodes_;
    // Set once Awake has claimed the instance slot; it stays false in a duplicate that was
    // refused.
    bool registered_ = false;
};

const char* ToString(ThoughtBubbleController::BubbleType type);

}  // namespace game
