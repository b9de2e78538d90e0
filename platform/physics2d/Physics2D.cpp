/*
 * Owns the Box2D world of a runtime and steps it from a frame hook or on request. Enabled
 * colliders register here, and their bodies are placed from the transforms before each step. The
 * static Physics2D calls go to the world of the current runtime.
 */
#include "platform/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"

namespace physics2d {

const char* ToString(SimulationMode2D m) {
    switch (m) {
        case SimulationMode2D::FixedUpdate:
            return "FixedUpdate";
        case SimulationMode2D::Update:
            return "Update";
        case SimulationMode2D::Script:
            return "Script";
    }
    return "?";
}

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world_->SetAllowSleeping(false);
    if (engine::Runtime* rt = engine::Runtime::Current())
        frameHook_ = rt->AddFrameHook(engine::FramePhase::AfterRoutines, [this] {
            // FixedUpdate and Update act alike: one step per frame. Without colliders the step is
            // skipped and the step count stands still.
            if (mode_ != SimulationMode2D::Script && !colliders_.empty()) Simulate(engine::Time::deltaTime());
        });
}

// Defined here because unique_ptr needs the complete b2World, which the header only declares.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D& PhysicsWorld2D::Current() {
    // Needs a current runtime; code that may run during shutdown uses Find.
    return engine::Runtime::Current()->GetService<PhysicsWorld2D>();
}

PhysicsWorld2D* PhysicsWorld2D::Find() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->FindService<PhysicsWorld2D>() : nullptr;
}

void PhysicsWorld2D::SetSimulationMode(SimulationMode2D mode) {
    mode_ = mode;
}

void PhysicsWorld2D::SyncTransforms() {
    for (Collider2D* c : colliders_) c->SyncToTransform();
}

bool PhysicsWorld2D::Simulate(float step) {
    if (step < 0) return false;
    SyncTransforms();
    world_->Step(step, 8, 3);
    ++steps_;
    return true;
}

void PhysicsWorld2D::Register(Collider2D* c) {
    // Appending keeps the enable order that OverlapPoint searches in, and a second registration
    // changes nothing.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

Collider2D* Physics2D::OverlapPoint(engine::Vector2 point) {
    for (Collider2D* c : PhysicsWorld2D::Current().Colliders())
        if (c->OverlapPoint(point)) return c;
    return nullptr;
}

}  // namespace physics2d
