#pragma once
// The component a track is bound to: the bound object itself when it is one, else the one on the
// bound object (a designer may bind either).
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

template <typename T>
T* BoundComponent(engine::Object* playerData) {
    if (auto* direct = dynamic_cast<T*>(playerData)) return direct;
    engine::GameObject* go = timeline::GameObjectOf(playerData);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace game
