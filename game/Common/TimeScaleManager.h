#pragma once
// The time-scale arbiter of one scene. Every owner that slows, speeds up or pauses the game holds
// its own Handle and sets its own factor; the engine's time scale is the product of all live
// handles, applied in the late-frame step of a frame in which something changed, and put back to
// 1 when the arbiter is disabled (also when its scene unloads).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class TimeScaleManager : public engine::Behaviour {
public:
    // One owner's factor. A handle that outlives its arbiter is harmless: setting or freeing it
    // then does nothing to any arbiter.
    class Handle {
    public:
        Handle(const void* owner, std::string ownerText, TimeScaleManager* manager);

        const void* Owner() const { return owner_; }
        const std::string& OwnerText() const { return ownerText_; }

        float TimeScale() const { return timeScale_; }
        // Stored even on a freed handle, where it no longer counts.
        void SetTimeScale(float timeScale);

        bool IsFreed() const { return isFreed_; }
        void SetAsFreed() { isFreed_ = true; }

        void FreeHandle();
        // Frees unless freed before; false (and nothing done) then.
        bool TryFreeHandle();

    private:
        friend class TimeScaleManager;
        const void* owner_;
        std::string ownerText_;
        engine::Ref<TimeScaleManager> manager_;
        float timeScale_ = 1.f;
        bool isFreed_ = false;
    };

    // The current scene's arbiter, made on a new object "TimeScaleManager" when there is none.
    static TimeScaleManager& Instance();
    // The current scene's arbiter, or null.
    static TimeScaleManager* Current();

    // The owner's text form names it in error messages; engine objects give their own.
    std::shared_ptr<Handle> ObtainHandle(const engine::Object* owner);
    std::shared_ptr<Handle> ObtainHandle(const void* owner, std::string ownerText);
    // Raises when the handle is not registered here or was flagged freed.
    void FreeHandle(Handle& handle);
    // Every handle of that owner (by identity), from the last obtained to the first.
    void FreeAllHandles(const void* owner);
    void Invalidate() { isDirty_ = true; }

    int HandleCount() const { return static_cast<int>(handles_.size()); }
    // The product of the live factors, in the order they were obtained.
    float Product() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Handle>> handles_;
    bool isDirty_ = false;
    bool registered_ = false;
};

}  // namespace game
