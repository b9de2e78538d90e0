#pragma once
// A game object: a name, an active flag, a transform and components. Objects are owned by the
// runtime; the hierarchy (parent and children) lives on the transform.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Component;
class Behaviour;
class Scene;
class Transform;

class GameObject : public Object {
public:
    // Creates an active object at the origin, as a root of the active scene or a child of parent
    // (local placement zero). Needs a running runtime.
    static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    Scene* scene() const;
    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component; on an object active in the hierarchy Awake and OnEnable run at once.
    template <typename T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // The transform first, then the others in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Replaces the transform with a derived kind (the UI's rect transform), keeping placement
    // and hierarchy.
    void ReplaceTransform(std::unique_ptr<Transform> t);

    std::string ToString() const override { return name_; }
    // Part of a prefab asset's template (never woken, never updated).
    bool IsPrefabAsset() const { return prefabAsset_; }
    // On a prefab template's root: its asset.
    class Prefab* SourcePrefab() const {
        return prefab_;
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend class Behaviour;
    friend class ObjectBuilder;
    friend class Resources;
    friend class Prefab;
    GameObject();
    Component* Attach(std::unique_ptr<Component> c);
    static bool IsGone(const Component* c);
    // Component::As, for templates read before Component is complete.
    template <typename T, typename C>
    static T* As(C* c) {
        return c->template As<T>();
    }
    // Runs Awake/OnEnable (active) or OnDisable (inactive) down the subtree after a change.
    void PropagateActive(bool nowActive);
    void SetDormant(bool dormant);  // whole subtree
    // Walks this object and its descendants in hierarchy order.
    template <typename F>
    void Walk(F&& f, bool includeInactive) const;

    Transform* transform_ = nullptr;  // always components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // roots only; children ask their root
    bool activeSelf_ = true;
    bool prefabAsset_ = false;        // template of a prefab asset
    class Prefab* prefab_ = nullptr;  // on a template's root: its asset
    bool dormant_ = false;            // prefab template or tree under construction: no hooks, no updates
    size_t storeIndex_ = 0;           // position in the runtime's object store
};

}  // namespace engine

// Templates that walk the hierarchy are defined at the end of Transform.h.
#include "platform/engine/Transform.h"
