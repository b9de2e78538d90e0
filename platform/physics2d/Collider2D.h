#pragma once
// 2D colliders on objects: box, circle and convex polygon, placed from their object's world
// transform (position, rotation about z, scale). Each collider is a sensor fixture on its own
// dynamic, never-sleeping body with gravity scale 0, so every pair of colliders gets contacts.
//
// Content: {"type": "BoxCollider2D", "isTrigger": true, "offset": [x, y], "size": [w, h]},
// {"type": "CircleCollider2D", ..., "radius": r},
// {"type": "PolygonCollider2D", ..., "points": [[x, y], ...]} (convex, 3 to 8 points).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class b2Body;

namespace physics2d {

class Collider2D : public engine::Behaviour {
public:
    bool isTrigger = false;
    engine::Vector2 offset{};

    ~Collider2D() override;

    // Whether the world point lies inside the collider as its object is placed now.
    bool OverlapPoint(engine::Vector2 point);
    // Whether the two colliders touched at the last simulation step.
    bool IsTouching(const Collider2D* other) const;
    // Colliders touching this one at the last step.
    std::vector<Collider2D*> TouchingColliders() const;

    void Serialize(engine::Fields& f) override;

    // The physics world's side: body made on enable, placed before each step.
    b2Body* Body() const { return body_; }
    void SyncToTransform();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Adds this collider's fixtures to the body, in body space with the given world scale.
    virtual void BuildShapes(b2Body& body, engine::Vector2 scale) = 0;
    // Shape data changed: rebuild on the next placement.
    void MarkDirty() { dirty_ = true; }

private:
    void CreateBody();
    void DestroyBody();

    b2Body* body_ = nullptr;
    engine::Vector2 builtScale_{};
    bool dirty_ = true;
};

class BoxCollider2D : public Collider2D {
public:
    engine::Vector2 size{1, 1};
    void SetSize(engine::Vector2 s) {
        size = s;
        MarkDirty();
    }
    void Serialize(engine::Fields& f) override;

protected:
    void BuildShapes(b2Body& body, engine::Vector2 scale) override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    void SetRadius(float r) {
        radius = r;
        MarkDirty();
    }
    void Serialize(engine::Fields& f) override;

protected:
    // A non-uniform scale uses the larger axis, as engines do for circles.
    void BuildShapes(b2Body& body, engine::Vector2 scale) override;
};

class PolygonCollider2D : public Collider2D {
public:
    std::vector<engine::Vector2> points;
    void SetPoints(std::vector<engine::Vector2> p) {
        points = std::move(p);
        MarkDirty();
    }
    void Serialize(engine::Fields& f) override;

protected:
    void BuildShapes(b2Body& body, engine::Vector2 scale) override;
};

}  // namespace physics2d
