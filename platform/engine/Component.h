#pragma once
// Components live on game objects; Behaviour adds the enabled flag, the lifecycle hooks and
// routines. The runtime calls the hooks in the frame order of the engine.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/ComponentType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Fields;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    std::string ToString() const override;
    // The registered type name ("Image", "Button"...), or the C++ type name when unregistered.
    std::string TypeName() const;

    // This component as a T (its class, a base or an interface of it), or null: what a
    // dynamic_cast would give, found by the class's learnt answers.
    template <typename T>
    T* As() {
        static_assert(std::is_class_v<T>);
        using U = std::remove_cv_t<T>;
        const ComponentType& type = TypeRecord();
        std::ptrdiff_t offset;
        if (!type.Find(TypeIdOf<U>(), offset))
            offset = type.Learn(TypeIdOf<U>(), this, dynamic_cast<U*>(this));
        return offset == ComponentType::NONE ? nullptr
                                             : reinterpret_cast<U*>(reinterpret_cast<char*>(this) + offset);
    }
    template <typename T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }
    // The record of this component's class.
    const ComponentType& TypeRecord() const { return type_ ? *type_ : BindType(); }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Designer-set fields, read from and written to content documents. Call the base first.
    virtual void Serialize(Fields&) {}

protected:
    friend class GameObject;
    friend class Runtime;
    // Engine hooks. Awake runs once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    virtual void OnDestroy() {}
    // Behaviours override these; a plain component ignores them.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    const ComponentType& BindType() const;

    GameObject* gameObject_ = nullptr;
    mutable const ComponentType* type_ = nullptr;  // bound once the object is whole
    bool awoken_ = false;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines: the first step runs inside StartRoutine. Refused (null handle, error logged) when
    // the object is inactive. Routines end when the host object is deactivated or destroyed;
    // disabling only the component does not end them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    friend class Runtime;
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class ObjectBuilder;
    bool enabled_ = true;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    int updateSlot_ = -1;  // index in the runtime's update list, -1 when not in it
};

}  // namespace engine

#include "platform/engine/GameObject.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace engine
