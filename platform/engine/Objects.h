#pragma once
// Creating and destroying objects, as the engine's static object functions.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace engine {

// A fresh copy of a live object or of a prefab's template, with references inside the copy
// pointing into the copy. Woken (Awake, OnEnable) before it is returned.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, Vector3 position, float rotationZ, Transform* parent = nullptr);
// The copy's component that corresponds to `original`.
template <typename T>
T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    static_assert(std::is_base_of_v<Component, T>);
    GameObject* copy = Instantiate(original->gameObject(), parent, worldPositionStays);
    return copy->GetComponent<T>();
}
template <typename T>
T* Instantiate(T* original, Vector3 position, float rotationZ, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original->gameObject(), position, rotationZ, parent);
    return copy->GetComponent<T>();
}

// Deferred to the end of the frame (or after `delay` seconds of game time).
void Destroy(Object* obj, float delay = 0);
void DestroyImmediate(Object* obj);
void DontDestroyOnLoad(GameObject* go);

// Every live component of a type in the loaded scenes, in creation order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Runtime::Current()->ForEachObject([&](GameObject* go) {
        if (!includeInactive && !go->activeInHierarchy()) return;
        for (auto& c : go->Components())
            if (auto* t = c->template As<T>(); t && !c->IsDestroying()) out.push_back(t);
    });
    return out;
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
// The first active object of that name in the loaded scenes, or null.
GameObject* FindGameObject(const std::string& name);

}  // namespace engine
