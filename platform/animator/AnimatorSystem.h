#pragma once
// Runtime service that steps every awake Animator once a frame, after routines and before
// LateUpdate (the AfterRoutines phase), in the order the animators woke.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace animator {

class Animator;

class AnimatorSystem {
public:
    AnimatorSystem();
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator* a);
    size_t Count() const;
    // The frame's step; the hook calls it.
    void Tick();

private:
    std::vector<engine::Ref<Animator>> animators_;
    engine::Subscription frameHook_;
};

}  // namespace animator
