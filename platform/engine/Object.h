#pragma once
// Base of everything the engine owns (game objects, components, assets), and Ref<T>, the weak
// reference that reads as null once its target is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectToken {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int64_t GetInstanceID() const { return id_; }
    // True from the destroy request on (the engine's "== null" turns true at the end of the frame,
    // when the object is actually gone; until then IsDestroying() tells).
    bool IsDestroying() const { return destroying_; }
    // The text form used in messages: the name, as the engine prints objects.
    virtual std::string ToString() const { return name_; }

    const std::shared_ptr<ObjectToken>& Token() const { return token_; }

protected:
    std::string name_;

private:
    friend class Runtime;
    friend class GameObject;
    std::shared_ptr<ObjectToken> token_;
    int64_t id_;
    bool destroying_ = false;
};

// Weak reference. Copyable, comparable; Get() is null once the target was destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                                // NOLINT
    Ref(T* p) : token_(p ? static_cast<const Object*>(p)->Token() : nullptr), ptr_(p) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}  // NOLINT

    T* Get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }
    // True when this was set to an object that has since been destroyed.
    bool WasDestroyed() const { return token_ && !token_->object; }

private:
    std::shared_ptr<ObjectToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
