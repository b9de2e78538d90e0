/*
 * Gives each object a place in a tree and converts between local and world space. Local setters
 * store a value and call OnPlacementChanged; world getters multiply up the parents on every call,
 * so their cost grows with depth. The GameObject searches at the end are templates that walk this
 * same tree, and they sit here because they need the full Transform type.
 */
#pragma once
// Placement of an object: local position, rotation about z in degrees and scale, relative to the
// parent; the world placement is the 2D affine product up the hierarchy (z is carried along).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// 2D affine matrix [a c tx; b d ty] with a separate z offset and z scale.
struct Affine2D {
    // The defaults form the identity. (a, b) is where the x axis goes and (c, d) where the y axis
    // goes.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
    Vector3 Point(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    // Leaves out the translation, as suits offsets and directions rather than positions.
    Vector3 Vector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D TRS(Vector3 t, float rotDeg, Vector3 s);
};

// parent_ and children_ are plain pointers that own nothing. They are two halves of one relation,
// so change them together through SetParent.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world placement (the engine's default), else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // This is the live list, not a copy: reparenting or reordering a child while looping over it
    // invalidates the loop, so copy it first.
    const std::vector<Transform*>& Children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;  // "A/B" below this transform
    Transform* root() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        OnPlacementChanged();
    }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) {
        localRotationZ_ = degrees;
        OnPlacementChanged();
    }
    Vector3 localEulerAngles() const { return {0, 0, localRotationZ_}; }
    // Only z is used; x and y are dropped.
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotationZ(e.z); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        OnPlacementChanged();
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;  // world rotation about z, degrees
    void SetRotationZ(float degrees);
    Vector3 eulerAngles() const { return {0, 0, rotationZ()}; }
    Vector3 lossyScale() const;
    // Both values are in world space and are converted through the parent alone, so neither call
    // disturbs the other. OnPlacementChanged runs twice.
    void SetPositionAndRotation(Vector3 p, float rotZ) {
        SetPosition(p);
        SetRotationZ(rotZ);
    }
    // The delta is in world units and isn't turned by the object's own rotation.
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Affine2D localToWorldMatrix() const;
    // Rebuilt and inverted on each call; keep the result when converting many points.
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().Point(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().Point(p); }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().Vector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().Vector(v); }
    Vector3 TransformDirection(Vector3 v) const;  // rotation only

    void Serialize(Fields& f) override;

protected:
    // Derived transforms (rect transforms) recompute their own state here.
    virtual void OnPlacementChanged() {}
    // SetParent calls this after the new links and local values are in place, just before
    // OnPlacementChanged.
    virtual void OnParentChanged() {}
    Affine2D LocalMatrix() const { return Affine2D::TRS(localPosition_, localRotationZ_, localScale_); }

private:
    friend class GameObject;
    friend class Runtime;
    void CopyPlacementFrom(const Transform& o);

    Vector3 localPosition_{};
    float localRotationZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    // In sibling order; SetParent appends at the end.
    std::vector<Transform*> children_;
};

}  // namespace engine

namespace engine {

// Visits an object before its children, depth first. When f returns false, that object's subtree
// is skipped, but its siblings are still visited. Without includeInactive, an inactive start ends
// the walk at once, and an inactive child is skipped with everything below it.
template <typename F>
void GameObject::Walk(F&& f, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!f(this)) return;
    for (Transform* child : transform_->Children()) {
        GameObject* go = child->gameObject();
        if (!includeInactive && !go->activeSelf()) continue;
        go->Walk(f, includeInactive);
    }
}

// The search includes this object. Returning false can't stop the siblings' visits, so the check
// on found keeps a later match from replacing the first.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Walk(
        [&](const GameObject* go) {
            if (found) return false;
            found = go->GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

// Results come in walk order, starting with this object, and one object can add several.
// Components that IsGone reports are left out.
template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Walk(
        [&](const GameObject* go) {
            for (auto& c : go->components_)
                if (auto* t = As<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// Starts at this object, so its own component wins over an ancestor's. Active state isn't checked
// on the way up.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
