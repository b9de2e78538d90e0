/*
 * Runs component lifecycle hooks and keeps an object's component list and transform links in step.
 * Attach, SetActive and PropagateActive call Awake, OnEnable and OnDisable directly on the
 * caller's stack, so a hook can change the object while it is being walked. The awoken_ and
 * enabledCalled_ flags on components record what has already run. A std::exception from a hook is
 * reported to the runtime and the work carries on. Active state is computed by walking up the
 * parents, not cached.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace engine {

GameObject::GameObject() {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->TypeRecord();
    // Counts as awoken from the start, so PropagateActive does not call Awake on this transform.
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Runtime* rt = Runtime::Current();
    if (!rt) throw InvalidOperationException("No runtime is running.");
    return rt->CreateObject(name, parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

bool GameObject::IsGone(const Component* c) {
    return c->IsDestroying();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Hooks depend on the effective state, not on this flag alone. Under an inactive parent both
    // was and now are false, so the flag changes and no hook runs.
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    const bool now = activeInHierarchy();
    if (was != now && !dormant_ && !IsDestroying()) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
    Runtime* rt = Runtime::Current();
    if (nowActive) {
        // Awake and OnEnable component by component, then the children (pre-order).
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->IsDestroying()) continue;
            if (!c->awoken_) {
                // Set before the call, so a nested activation from inside Awake cannot run it
                // again.
                c->awoken_ = true;
                try {
                    c->Awake();
                } catch (const std::exception& e) {
                    rt->ReportException(e, "Awake");
                }
                // Awake may have deactivated us again.
                if (!activeInHierarchy() || IsDestroying()) return;
            }
            if (auto* b = c->As<Behaviour>(); b && b->enabled_ && !b->enabledCalled_) {
                b->enabledCalled_ = true;
                rt->OnBehaviourActiveChanged(b, true);
                try {
                    b->OnEnable();
                } catch (const std::exception& e) {
                    rt->ReportException(e, "OnEnable");
                }
                if (!activeInHierarchy() || IsDestroying()) return;
            }
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* b = components_[i]->As<Behaviour>();
            if (!b) continue;
            // Routines stop for disabled behaviours as well, while OnDisable below goes only to
            // those whose OnEnable was called.
            rt->StopRoutinesOf(b);
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                rt->OnBehaviourActiveChanged(b, false);
                try {
                    b->OnDisable();
                } catch (const std::exception& e) {
                    rt->ReportException(e, "OnDisable");
                }
            }
        }
    }
    // Children whose own flag is on follow; copy, since hooks may reparent.
    std::vector<Transform*> kids = transform_->Children();
    for (Transform* k : kids) {
        GameObject* child = k->gameObject();
        // Checked at the time of the visit, since an earlier hook may have switched this child
        // off, destroyed it or moved it to another parent.
        if (child->activeSelf_ && !child->IsDestroying() && child->transform_->parent() == transform_)
            child->PropagateActive(nowActive);
    }
}

// Changes flags only. Clearing dormancy runs no hooks by itself.
void GameObject::SetDormant(bool dormant) {
    dormant_ = dormant;
    for (Transform* k : transform_->Children()) k->gameObject()->SetDormant(dormant);
}

// The component joins the list before its hooks run, so Awake can already find it through
// GetComponent. On a dormant or inactive object awoken_ stays false, and Awake waits for a later
// PropagateActive(true).
Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->TypeRecord();
    components_.push_back(std::move(c));
    if (!dormant_ && activeInHierarchy() && !IsDestroying()) {
        Runtime* rt = Runtime::Current();
        raw->awoken_ = true;
        try {
            raw->Awake();
        } catch (const std::exception& e) {
            rt->ReportException(e, "Awake");
        }
        // Active state is tested again because Awake may have switched the object off. If Awake
        // switched it off and on, PropagateActive has already called OnEnable and enabledCalled_
        // prevents a second call.
        if (auto* b = raw->As<Behaviour>(); b && b->enabled_ && !b->enabledCalled_ && activeInHierarchy()) {
            b->enabledCalled_ = true;
            rt->OnBehaviourActiveChanged(b, true);
            try {
                b->OnEnable();
            } catch (const std::exception& e) {
                rt->ReportException(e, "OnEnable");
            }
        }
    }
    return raw;
}

// Placement, parent and children are taken from the old transform before the last assignment
// destroys it. The parent's slot is overwritten in place, which keeps the sibling order.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->TypeRecord();
    t->awoken_ = true;
    t->CopyPlacementFrom(*old);
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* k : t->children_) k->parent_ = t.get();
    if (old->parent_)
        for (auto& slot : old->parent_->children_)
            if (slot == old) slot = t.get();
    transform_ = t.get();
    components_[0] = std::move(t);  // frees the old transform; Refs to it read null
}

}  // namespace engine
