#pragma once
// Finds a character of the running scene by name, as the development testers pick the skeleton
// they work on.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

// The first active world skeleton, in hierarchy order under the active scene's roots, whose
// object's name contains `namePart`; null when none does.
inline skeleton::SkeletonAnimation* FindSceneSkeleton(const std::string& namePart) {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (skeleton::SkeletonAnimation* s : root->GetComponentsInChildren<skeleton::SkeletonAnimation>())
            if (s->gameObject()->name().find(namePart) != std::string::npos) return s;
    return nullptr;
}

}  // namespace game
