#pragma once
// The mixer pattern of tracks whose clips each show one interface view over the bound skeleton
// (thought bubbles, censor rectangles): a clip's view is made on the first frame its input weight
// is above 0 and removed when the weight falls to 0 or, at the latest, at the clip's end in game
// time (a lifetime cap on the skeleton's object), so a stop or a jump inside a clip still removes
// it. A cap that fires while the playhead is still inside the clip leaves the slot spent until the
// weight drops, so one pass through a clip never shows two views.
//
// TDerived provides:
//   std::shared_ptr<TNode> CreateView(skeleton::SkeletonComponent&, const TBehaviour&);
//   void DestroyView(const std::shared_ptr<TNode>&, bool animate);   // does nothing without a controller
//   bool HasController();
//   static constexpr const char* DESTROYED_ERROR;
// TBehaviour has hideInstant and timeEnd.
#include <memory>
#include <vector>

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/PlayableBehaviour.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

template <typename TDerived, typename TBehaviour, typename TNode>
class ClipSpawnMixer : public timeline::PlayableBehaviour {
public:
    struct MixingNode {
        std::shared_ptr<TNode> node;
        engine::RoutineHandle lifetimeCapRoutine;
        bool hideInstant = false;
        bool spent = false;  // the cap removed this clip's view while the clip still had weight
    };

    ClipSpawnMixer() = default;
    ClipSpawnMixer(const ClipSpawnMixer&) = delete;
    ClipSpawnMixer& operator=(const ClipSpawnMixer&) = delete;
    ~ClipSpawnMixer() override { *alive_ = false; }

    void OnPlayableCreate(timeline::Playable& playable) override {
        activeNodes_.assign(static_cast<size_t>(playable.GetInputCount()), MixingNode{});
    }

    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                      engine::Object* playerData) override {
        if (!info.isPlayMode) return;
        if (!skeletonLookedUp_) {
            skeletonLookedUp_ = true;
            auto* skel = dynamic_cast<skeleton::SkeletonComponent*>(playerData);
            if (!skel)
                if (engine::GameObject* go = timeline::GameObjectOf(playerData))
                    skel = go->GetComponent<skeleton::SkeletonComponent>();
            attachedSkelAnim_ = skel;
        }
        const int count = playable.GetInputCount();
        if (activeNodes_.size() < static_cast<size_t>(count)) activeNodes_.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            MixingNode& slot = activeNodes_[static_cast<size_t>(i)];
            if (playable.GetInputWeight(i) > 0) {
                if (slot.node || slot.spent) continue;
                skeleton::SkeletonComponent* skel = attachedSkelAnim_.Get();
                const auto* data = playable.GetInput(i).template GetBehaviour<TBehaviour>();
                // A track without a skeleton shows nothing.
                if (!skel || !data) continue;
                slot.node = Derived().CreateView(*skel, *data);
                slot.hideInstant = data->hideInstant;
                const float delay = static_cast<float>(data->timeEnd - playable.GetTime());
                slot.lifetimeCapRoutine =
                    CoroutineUtils::InvokeDelayed(skel, delay, [this, alive = alive_, i] {
                        if (!*alive) {
                            engine::Debug::LogError(TDerived::DESTROYED_ERROR);
                            return;
                        }
                        OnLifetimeCap(i);
                    });
            } else {
                slot.spent = false;
                if (!slot.node) continue;
                RemoveSlot(slot, !slot.hideInstant);
            }
        }
    }

    void OnPlayableDestroy(timeline::Playable&) override {
        *alive_ = false;
        if (Derived().HasController()) {
            for (MixingNode& slot : activeNodes_)
                if (slot.node) RemoveSlot(slot, false);
        }
        activeNodes_.clear();
        attachedSkelAnim_.Reset();
    }

    const std::vector<MixingNode>& ActiveNodes() const { return activeNodes_; }
    skeleton::SkeletonComponent* AttachedSkelAnim() const { return attachedSkelAnim_.Get(); }

private:
    TDerived& Derived() { return static_cast<TDerived&>(*this); }

    void OnLifetimeCap(int index) {
        if (index < 0 || static_cast<size_t>(index) >= activeNodes_.size()) return;
        MixingNode& slot = activeNodes_[static_cast<size_t>(index)];
        slot.lifetimeCapRoutine = {};
        slot.spent = true;
        if (!slot.node) return;
        std::shared_ptr<TNode> node = std::move(slot.node);
        slot.node.reset();
        Derived().DestroyView(node, !slot.hideInstant);
    }

    void RemoveSlot(MixingNode& slot, bool animate) {
        std::shared_ptr<TNode> node = std::move(slot.node);
        slot.node.reset();
        if (skeleton::SkeletonComponent* skel = attachedSkelAnim_.Get())
            CoroutineUtils::StopCoroutineSafe(skel, slot.lifetimeCapRoutine);
        slot.lifetimeCapRoutine = {};
        Derived().DestroyView(node, animate);
    }

    std::vector<MixingNode> activeNodes_;
    engine::Ref<skeleton::SkeletonComponent> attachedSkelAnim_;
    bool skeletonLookedUp_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
