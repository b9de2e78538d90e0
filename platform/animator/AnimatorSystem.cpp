/*
 * Steps the registered animators from a frame hook that the constructor installs. Add appends to
 * the list, and Tick first drops references whose animator is gone, then runs the rest in order.
 */
#include "platform/animator/AnimatorSystem.h"

#include <algorithm>

#include "platform/animator/Animator.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace animator {

AnimatorSystem::AnimatorSystem() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Animators need a running runtime.");
    // The hook captures this object's address, so the system must stay where it was built.
    frameHook_ = rt->AddFrameHook(engine::FramePhase::AfterRoutines, [this] { Tick(); });
}

AnimatorSystem::~AnimatorSystem() = default;

// Duplicates are not filtered: an animator added twice would step twice a frame.
void AnimatorSystem::Add(Animator* a) {
    animators_.push_back(a);
}

size_t AnimatorSystem::Count() const {
    // Dead references stay listed until the next Tick, so they are skipped here.
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(),
                                             [](const auto& r) { return r.Get() != nullptr; }));
}

void AnimatorSystem::Tick() {
    std::erase_if(animators_, [](const engine::Ref<Animator>& r) { return !r.Get(); });
    const engine::Clock& clock = engine::Runtime::Current()->GetClock();
    // By index: an animator woken by another's state handler joins at the end and runs this frame.
    for (size_t i = 0; i < animators_.size(); ++i) {
        // Looked up at its turn, because an earlier animator's step may have destroyed this one.
        Animator* a = animators_[i].Get();
        if (a && !a->IsDestroying()) a->FrameStep(clock.deltaTime, clock.unscaledDeltaTime);
    }
}

}  // namespace animator
