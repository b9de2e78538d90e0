/*
 * Creates bubble views and pairs each with a position controller in a node of bubbleNodes_. The
 * three CreateBubble overloads differ only in that controller: a fixed point, a transform or a
 * skeleton bone. Update then passes the frame time to the list, and TryDestroyBubble takes a node
 * out again. Other code reaches the controller through Instance, which works only after Awake has
 * registered it and until OnDestroy.
 */
#include "game/ThoughtBubbles/ThoughtBubbleController.h"

#include "game/ThoughtBubbles/IconThoughtBubble.h"
#include "game/ThoughtBubbles/PictureThoughtBubble.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
// The instance is held by a service of the current Runtime and not by a static variable, so it
// belongs to that runtime.
struct InstanceSlot {
    engine::Ref<ThoughtBubbleController> instance;
};
InstanceSlot& Slot() {
    return engine::Runtime::Current()->GetService<InstanceSlot>();
}
}  // namespace

const char* ToString(ThoughtBubbleController::BubbleType type) {
    switch (type) {
        case ThoughtBubbleController::BubbleType::Icon:
            return "Icon";
        case ThoughtBubbleController::BubbleType::Picture:
            return "Picture";
    }
    // Reached only by a value outside the two enumerators, for example one made by a cast.
    return "?";
}

bool ThoughtBubbleController::HasInstance() {
    return Slot().instance.Get() != nullptr;
}

ThoughtBubbleController& ThoughtBubbleController::Instance() {
    ThoughtBubbleController* c = Slot().instance.Get();
    if (!c) throw engine::InvalidOperationException("SpeechBubbleController is not initialized yet.");
    return *c;
}

void ThoughtBubbleController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("iconPubblePrefab", iconPubblePrefab)("pictureBubblePrefab", pictureBubblePrefab)("bubbleHolder",
                                                                                        bubbleHolder);
}

void ThoughtBubbleController::Awake() {
    auto& slot = Slot();
    // Waking again as the registered instance is allowed. A second controller throws before
    // registered_ is set, so its own OnDestroy leaves the slot alone.
    if (slot.instance && slot.instance.Get() != this)
        throw engine::InvalidOperationException("Only one SpeechBubbleController is allowed per scene.");
    slot.instance = this;
    registered_ = true;
}

void ThoughtBubbleController::OnDestroy() {
    // Comes before the early return, so the list is emptied even in a controller that never
    // registered.
    bubbleNodes_.Clear();
    if (!registered_) return;
    auto& slot = Slot();
    // The slot is emptied only while it still points here, so another controller's entry is not
    // wiped.
    if (slot.instance.Get() == this) slot.instance.Reset();
}

void ThoughtBubbleController::Update() {
    bubbleNodes_.UpdateAll(engine::Time::deltaTime());
}

// Each prefab is checked before it is instantiated. The CreateBubble overloads call this first, so
// when it throws, no node has been added to the list.
IThoughtBubble* ThoughtBubbleController::CreateView(const BubbleParams& bubbleParams) {
    engine::Transform* holder = bubbleHolder.Get();
    IThoughtBubble* view = nullptr;
    switch (bubbleParams.type) {
        case BubbleType::Picture: {
            if (!pictureBubblePrefab) throw engine::ArgumentNullException("pictureBubblePrefab");
            view = engine::Instantiate(pictureBubblePrefab.Get(), holder)->Init(bubbleParams.image.Get());
            break;
        }
        case BubbleType::Icon: {
            if (!iconPubblePrefab) throw engine::ArgumentNullException("iconPubblePrefab");
            // The argument is a sprite pointer, which picks the sprite overload of Init; the text
            // overload is not used by this controller.
            view = engine::Instantiate(iconPubblePrefab.Get(), holder)->Init(bubbleParams.image.Get());
            break;
        }
        default:
            throw engine::ArgumentOutOfRangeException("type");
    }
    // The flip is set before the entrance starts, so the bubble appears already facing the right
    // way.
    view->SetBodyFlipped(bubbleParams.flip);
    view->AnimateAppear();
    return view;
}

ThoughtBubbleController::BubbleNodePtr ThoughtBubbleController::AddNode(
    IThoughtBubble* view, std::unique_ptr<IBubblePositionController> controller) {
    return bubbleNodes_.Add(view, std::move(controller));
}

ThoughtBubbleController::BubbleNodePtr ThoughtBubbleController::CreateBubble(const BubbleParams& bubbleParams,
                                                                             engine::Vector2 position) {
    IThoughtBubble* view = CreateView(bubbleParams);
    return AddNode(view, std::make_unique<StaticBubblePositionController>(position));
}

ThoughtBubbleController::BubbleNodePtr ThoughtBubbleController::CreateBubble(const BubbleParams& bubbleParams,
                                                                             engine::Transform* anchor,
                                                                             engine::Vector2 offset) {
    IThoughtBubble* view = CreateView(bubbleParams);
    return AddNode(view, std::make_unique<TransformBoundBubblePositionController>(anchor, offset));
}

ThoughtBubbleController::BubbleNodePtr ThoughtBubbleController::CreateBubble(
    const BubbleParams& bubbleParams, skeleton::SkeletonComponent* skelAnim, const std::string& boneName,
    engine::Vector2 offset) {
    IThoughtBubble* view = CreateView(bubbleParams);
    return AddNode(view, std::make_unique<SkelBoundBubblePositionController>(skelAnim, boneName, offset));
}

bool ThoughtBubbleController::TryDestroyBubble(const BubbleNodePtr& bubbleNode, bool animate) {
    // The exit animation may end after this controller is gone, so the removal callback holds a
    // Ref and looks the controller up again instead of capturing a raw pointer. It captures the
    // node by value, which keeps the shared node alive as long as the callback exists.
    engine::Ref<ThoughtBubbleController> self(this);
    return bubbleNodes_.TryDestroy(
        bubbleNode, animate,
        [](IThoughtBubble* view, std::function<void()> done) { view->AnimateDisappear(std::move(done)); },
        [self, bubbleNode] {
            if (ThoughtBubbleController* c = self.Get()) c->bubbleNodes_.Remove(bubbleNode);
        });
}

void ThoughtBubbleController::SetBubbleHolderDisabled(bool isDisabled) {
    // Hides or shows everything under the holder at once. The nodes stay in the list, so no bubble
    // has to be created again afterwards.
    if (ui::RectTransform* holder = bubbleHolder.Get()) holder->gameObject()->SetActive(!isDisabled);
}

}  // namespace game
