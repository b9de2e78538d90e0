/*
 * Does the matrix work and the hierarchy changes behind object placement. Only local position,
 * rotation and scale are stored; world values are computed by walking up the parents, and world
 * setters convert back through the parent's inverse. SetParent is the central step: it keeps the
 * parent link, the child lists, the scene's root list and the active state in agreement, then
 * calls the change hooks.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine {

// Applies o first and this matrix second, so a parent goes on the left of its child. The z offset
// of o is scaled by this matrix's sz before tz is added.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    Affine2D r;
    const float det = a * d - b * c;
    // A flattened matrix, such as one with x scale 0, has no inverse. The all-zero result sends
    // every point to the origin instead of producing infinities.
    if (std::fabs(det) < 1e-20f) return Affine2D{0, 0, 0, 0, 0, 0, 0, 0};
    const float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The inverse must undo the translation after the linear part, so the offset is the negated
    // translation passed through the inverted a to d.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.sz = sz != 0 ? 1.f / sz : 0.f;
    r.tz = -tz * r.sz;
    return r;
}

// Scales, then rotates, then translates. With 90 degrees and scale (2, 1), the point (1, 0) lands
// at (0, 2) plus t.
Affine2D Affine2D::TRS(Vector3 t, float rotDeg, Vector3 s) {
    const float rad = rotDeg * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine2D m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.tz = t.z;
    m.sz = s.z;
    return m;
}

Affine2D Transform::localToWorldMatrix() const {
    Affine2D m = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

// The local position is already in the parent's space, so the object's own rotation and scale play
// no part.
Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().Point(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().Point(world) : world);
}

// Adds the angles up the hierarchy without wrapping: 270 under a parent at 180 gives 450.
float Transform::rotationZ() const {
    float r = localRotationZ_;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotationZ_;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    SetLocalRotationZ(degrees - (parent_ ? parent_->rotationZ() : 0.f));
}

// Multiplies scales axis by axis and ignores rotation, so under a rotated, unevenly scaled parent
// it only approximates the world scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformDirection(Vector3 v) const {
    const float rad = rotationZ() * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y, v.z};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw IndexOutOfRangeException("Transform child out of bounds");
    return children_[static_cast<size_t>(index)];
}

// Empty parts are skipped, so "" returns this transform and "A//B" equals "A/B". Each part takes
// the first matching child in sibling order with no backtracking: if only the second of two
// children named A holds B, "A/B" gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* c : cur->children_)
                if (c->gameObject()->name() == part && !c->gameObject()->IsDestroying()) {
                    next = c;
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here; SetParent relies on that to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// An object with neither parent nor scene reports 0.
int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& v = parent_->children_;
        return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
    }
    if (Scene* s = gameObject()->scene_) {
        auto& v = s->roots_;
        return static_cast<int>(std::find(v.begin(), v.end(), gameObject()) - v.begin());
    }
    return 0;
}

// The index is the final position, applied after removal: moving A to 1 in [A, B, C] gives [B, A,
// C]. Indices out of range are clamped to the ends, and an absent element changes nothing.
template <typename V, typename E>
static void MoveWithin(V& v, E e, int index) {
    auto it = std::find(v.begin(), v.end(), e);
    if (it == v.end()) return;
    v.erase(it);
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, e);
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveWithin(parent_->children_, this, index);
        parent_->OnPlacementChanged();
    } else if (Scene* s = gameObject()->scene_) {
        MoveWithin(s->roots_, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // Any index past the end would do, as MoveWithin clamps it.
    SetSiblingIndex(1 << 30);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again keeps the sibling order.
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make \"" + gameObject()->name() + "\" a child of its own descendant.");
        return;
    }
    GameObject* go = gameObject();
    // Active state, world matrix and scene are read before any link changes, because the old
    // placement can't be worked out afterwards.
    const bool wasActive = go->activeInHierarchy();
    const Affine2D world = localToWorldMatrix();
    Scene* scene = go->scene();

    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        parent_->OnPlacementChanged();
    } else if (go->scene_) {
        auto& v = go->scene_->roots_;
        v.erase(std::remove(v.begin(), v.end(), go), v.end());
        // Only roots carry scene_; a child must not stay listed as a root.
        go->scene_ = nullptr;
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        // A template's parts stay templates; a live object moved under a template would be lost.
        if (parent->gameObject()->dormant_ != go->dormant_ && !parent->gameObject()->prefabAsset_)
            go->SetDormant(parent->gameObject()->dormant_);
    } else {
        // A detached object returns to the scene it was in, or to the active one if it had none.
        if (!scene && Runtime::Current()) scene = &Runtime::Current()->ActiveScene();
        go->scene_ = scene;
        if (scene) scene->roots_.push_back(go);
    }
    if (worldPositionStays) {
        const Affine2D local = parent ? parent->worldToLocalMatrix() * world : world;
        localPosition_ = {local.tx, local.ty, local.tz};
        // The x scale is a column length, so it is never negative, and any mirroring moves to y:
        // scale (-1, 1) comes back as (1, -1) with a half turn. Shear has no field to hold it and
        // is lost.
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        float sy = sx != 0 ? (local.a * local.d - local.b * local.c) / sx : 0;
        localRotationZ_ = std::atan2(local.b, local.a) * Mathf::Rad2Deg;
        if (std::fabs(localRotationZ_) < 1e-4f) localRotationZ_ = 0;
        localScale_ = {sx, sy, local.sz};
    }
    // The hooks run once links and local values are final, so overrides see the finished
    // placement.
    OnParentChanged();
    OnPlacementChanged();
    if (parent) parent->OnPlacementChanged();
    const bool nowActive = go->activeInHierarchy();
    // Activity is passed on last, when the tree is consistent, and only if the move changed it.
    if (wasActive != nowActive && !go->dormant_) go->PropagateActive(nowActive);
}

// Writes the fields directly, so OnPlacementChanged isn't called and the links stay untouched.
void Transform::CopyPlacementFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotationZ_ = o.localRotationZ_;
    localScale_ = o.localScale_;
}

// The same calls serve reading and writing through copies; the hook runs once, after all three
// values are set. Parent and children are not part of the data.
void Transform::Serialize(Fields& f) {
    Vector3 p = localPosition_, s = localScale_;
    float r = localRotationZ_;
    f("position", p);
    f("rotation", r);
    f("scale", s);
    if (f.IsReading()) {
        localPosition_ = p;
        localRotationZ_ = r;
        localScale_ = s;
        OnPlacementChanged();
    }
}

}  // namespace engine
