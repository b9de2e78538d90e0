#pragma once
// The 2D physics world of the runtime, on Box2D. In the automatic modes the world steps once a
// frame by the frame's game-time delta; in Script mode only Simulate steps it. Every step first
// places each collider's body from its object's transform; a step of 0 moves nothing and only
// refreshes the contacts (also while the time scale is 0).
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

class b2World;

namespace physics2d {

class Collider2D;

enum class SimulationMode2D { FixedUpdate = 0, Update = 1, Script = 2 };
const char* ToString(SimulationMode2D m);

class PhysicsWorld2D {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D();

    static PhysicsWorld2D& Current();
    static PhysicsWorld2D* Find();

    b2World& World() { return *world_; }
    SimulationMode2D simulationMode() const { return mode_; }
    void SetSimulationMode(SimulationMode2D mode);
    // Places every collider, then steps. False (and nothing done) for a negative step.
    bool Simulate(float step);
    void SyncTransforms();
    int StepCount() const { return steps_; }

    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }

private:
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
    SimulationMode2D mode_ = SimulationMode2D::FixedUpdate;
    engine::Subscription frameHook_;
    int steps_ = 0;
};

// The engine-style static door.
class Physics2D {
public:
    static SimulationMode2D simulationMode() { return PhysicsWorld2D::Current().simulationMode(); }
    static void SetSimulationMode(SimulationMode2D m) { PhysicsWorld2D::Current().SetSimulationMode(m); }
    static bool Simulate(float step) { return PhysicsWorld2D::Current().Simulate(step); }
    static void SyncTransforms() { PhysicsWorld2D::Current().SyncTransforms(); }
    // The first enabled collider (in enable order) that holds the point, or null.
    static Collider2D* OverlapPoint(engine::Vector2 point);
};

}  // namespace physics2d
