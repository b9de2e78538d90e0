#pragma once
// The shared machinery of interface views pinned to the world (thought bubbles, censor
// rectangles): placement rules that move a view every frame (a fixed point, a transform plus an
// offset, a skeleton bone plus an offset), the record of one live view, and the list of live views
// with their removal. TView is a component with SetWorldPosition(Vector3) and GetRoot().
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace game {

template <typename TView>
class IAnchoredPositionController {
public:
    virtual ~IAnchoredPositionController() = default;
    virtual void OnCreate(TView* view) = 0;
    virtual void OnDestroy() = 0;
    virtual void Update(float deltaTime) = 0;
};

// Placed once, when created; never moves.
template <typename TView>
class StaticAnchoredPositionController : public IAnchoredPositionController<TView> {
public:
    explicit StaticAnchoredPositionController(engine::Vector2 position) : worldPosition(position) {}
    void OnCreate(TView* v) override {
        view = v;
        if (v) v->SetWorldPosition({worldPosition.x, worldPosition.y, 0});
    }
    void OnDestroy() override { view.Reset(); }
    void Update(float) override {}

    engine::Vector2 worldPosition;
    engine::Ref<TView> view;
};

// Follows a transform's world position plus an offset, from the first update on.
template <typename TView>
class TransformBoundAnchoredPositionController : public IAnchoredPositionController<TView> {
public:
    TransformBoundAnchoredPositionController(engine::Transform* anchor, engine::Vector2 off)
        : target(anchor), offset(off) {}
    void OnCreate(TView* v) override { view = v; }
    void OnDestroy() override { view.Reset(); }
    void Update(float) override {
        if (!view || !target) return;
        view->SetWorldPosition(target->position() + engine::Vector3{offset.x, offset.y, 0});
    }

    engine::Ref<engine::Transform> target;
    engine::Vector2 offset;
    engine::Ref<TView> view;
};

// Follows a bone of a skeleton (through the skeleton's transform) plus an offset, from the first
// update on. A bone the skeleton lacks leaves the view where it was made.
template <typename TView>
class SkelBoundAnchoredPositionController : public IAnchoredPositionController<TView> {
public:
    SkelBoundAnchoredPositionController(skeleton::SkeletonComponent* skelAnim, std::string_view boneName,
                                        engine::Vector2 off)
        : targetTransform(skelAnim ? skelAnim->transform() : nullptr), skeleton_(skelAnim), offset(off) {
        if (skelAnim && skelAnim->GetSkeleton()) targetBone = skelAnim->GetSkeleton()->FindBone(boneName);
    }
    void OnCreate(TView* v) override { view = v; }
    void OnDestroy() override { view.Reset(); }
    void Update(float) override {
        // The bone lives inside the skeleton component; it is read only while that exists.
        if (!view || !targetTransform || !skeleton_ || !targetBone) return;
        const engine::Vector3 bone =
            targetTransform->TransformPoint({targetBone->WorldX(), targetBone->WorldY(), 0});
        view->SetWorldPosition(bone + engine::Vector3{offset.x, offset.y, 0});
    }

    engine::Ref<engine::Transform> targetTransform;
    skeleton::Bone* targetBone = nullptr;
    engine::Ref<TView> view;

private:
    engine::Ref<skeleton::SkeletonComponent> skeleton_;

public:
    engine::Vector2 offset;
};

// One live view and its placement rule.
template <typename TView>
class AnchoredViewNode {
public:
    AnchoredViewNode(TView* v, std::unique_ptr<IAnchoredPositionController<TView>> controller)
        : view(v), positionController(std::move(controller)) {}
    bool IsDestroying() const { return isDestroying; }

    engine::Ref<TView> view;
    std::unique_ptr<IAnchoredPositionController<TView>> positionController;
    bool isDestroying = false;
};

// The live views of one controller, in creation order.
template <typename TView>
class AnchoredViewList {
public:
    using Node = AnchoredViewNode<TView>;
    using NodePtr = std::shared_ptr<Node>;

    NodePtr Add(TView* view, std::unique_ptr<IAnchoredPositionController<TView>> controller) {
        auto node = std::make_shared<Node>(view, std::move(controller));
        nodes_.push_back(node);
        node->positionController->OnCreate(view);
        return node;
    }

    bool Contains(const NodePtr& node) const {
        return node && std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
    }

    // Marks the node and hands its removal to `disappear` (which calls the given completion at
    // once or later), or removes it at once. False when it is gone or already going.
    bool TryDestroy(const NodePtr& node, bool animate,
                    const std::function<void(TView*, std::function<void()>)>& disappear,
                    std::function<void()> removeLater) {
        if (!node || node->isDestroying || !Contains(node)) return false;
        node->isDestroying = true;
        TView* view = node->view.Get();
        if (animate && view)
            disappear(view, std::move(removeLater));
        else
            Remove(node);
        return true;
    }

    void Remove(const NodePtr& node) {
        auto it = std::find(nodes_.begin(), nodes_.end(), node);
        if (it == nodes_.end()) return;
        node->positionController->OnDestroy();
        if (TView* view = node->view.Get()) engine::Destroy(view->GetRoot());
        nodes_.erase(it);
    }

    void UpdateAll(float deltaTime) {
        for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->positionController->Update(deltaTime);
    }

    // The owner goes: every rule forgets its view and every view still there is destroyed.
    void Clear() {
        for (const NodePtr& node : nodes_) {
            node->positionController->OnDestroy();
            if (TView* view = node->view.Get()) engine::Destroy(view->GetRoot());
        }
        nodes_.clear();
    }

    const std::vector<NodePtr>& Nodes() const { return nodes_; }

private:
    std::vector<NodePtr> nodes_;
};

}  // namespace game
