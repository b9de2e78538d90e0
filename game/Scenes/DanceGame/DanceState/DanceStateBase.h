#pragma once
// What every dance state holds: its scene, and its manager while it is current.
#include <memory>

#include "game/Scenes/DanceGame/DanceState/DanceStateManager.h"
#include "game/Scenes/DanceGame/DanceState/IDanceState.h"
#include "platform/engine/Object.h"

namespace game {

class DanceGameScene;

class DanceStateBase : public IDanceState {
public:
    explicit DanceStateBase(DanceGameScene& scene) : scene_(&scene) {}

    void Update(float) override {}
    bool IsCurrent() const { return manager_ != nullptr; }

protected:
    // Writes the successor into the manager's pending slot; nothing once this state has ended.
    void RequestState(std::shared_ptr<IDanceState> next) {
        if (manager_) manager_->SetState(std::move(next));
    }
    // A weak handle for callbacks that may outlive this state.
    template <typename T>
    std::weak_ptr<T> WeakSelf(T*) {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    engine::Ref<DanceGameScene> scene_;
    DanceStateManager* manager_ = nullptr;
};

}  // namespace game
