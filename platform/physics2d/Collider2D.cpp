/*
 * Mirrors engine objects as Box2D bodies. Enabling a collider creates its body and registers it
 * with the physics world; disabling or destroying it undoes both. Shape changes only set a flag,
 * and SyncToTransform later rebuilds the fixtures through the subclass's BuildShapes and copies
 * position and rotation into the body. Offsets and sizes are scaled there because a Box2D body has
 * no scale. Contact queries read what the last world step left, while OverlapPoint places the body
 * first.
 */
#include "platform/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"

namespace physics2d {

namespace {

constexpr float DEG2RAD = 3.14159265358979f / 180.f;

Collider2D* Of(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

void AddFixture(b2Body& body, const b2Shape& shape, Collider2D* owner) {
    b2FixtureDef def;
    def.shape = &shape;
    // Sensors report overlaps without a collision response, so overlapping colliders do not push
    // each other apart.
    def.isSensor = true;
    // No mass from shapes: Box2D would assert on the area of a shape scaled down to nothing.
    def.density = 0;
    // A plain pointer that Of reads back, so the body must not outlive its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    body.CreateFixture(&def);
}

// The object's world scale with its sign, as the affine matrix carries it.
engine::Vector2 WorldScale(const engine::Transform& t) {
    const engine::Affine2D m = t.localToWorldMatrix();
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    // The determinant is the product of both scales, so a mirror always shows up in sy. With a =
    // -2, d = 3 and b = c = 0, sx is 2, det is -6 and sy is -3.
    const float det = m.a * m.d - m.b * m.c;
    const float sy = sx > 0 ? det / sx : std::sqrt(m.c * m.c + m.d * m.d);
    return {sx, sy};
}

}  // namespace

Collider2D::~Collider2D() {
    DestroyBody();
}

void Collider2D::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("isTrigger", isTrigger);
    f("offset", offset);
    // Reading writes the fields without the setters, so the rebuild is requested here. Subclasses
    // may read their own fields afterwards, as the flag is only acted on at the next placement.
    if (f.IsReading()) MarkDirty();
}

void Collider2D::OnEnable() {
    CreateBody();
    PhysicsWorld2D::Current().Register(this);
}

void Collider2D::OnDisable() {
    // Find, unlike Current, copes with a runtime that is already gone.
    if (auto* w = PhysicsWorld2D::Find()) w->Unregister(this);
    DestroyBody();
}

void Collider2D::OnDestroy() {
    if (auto* w = PhysicsWorld2D::Find()) w->Unregister(this);
    DestroyBody();
}

void Collider2D::CreateBody() {
    if (body_) return;
    b2BodyDef def;
    // Box2D makes no contacts between two bodies that are both non-dynamic.
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.allowSleep = false;
    def.awake = true;
    def.fixedRotation = true;
    body_ = PhysicsWorld2D::Current().World().CreateBody(&def);
    // A new body has no fixtures, so the build must run even when builtScale_ still matches from
    // an earlier body.
    dirty_ = true;
    SyncToTransform();
}

void Collider2D::DestroyBody() {
    if (!body_) return;
    // The b2World owns its bodies; once it is gone there is only the pointer to drop.
    if (auto* w = PhysicsWorld2D::Find()) w->World().DestroyBody(body_);
    body_ = nullptr;
}

void Collider2D::SyncToTransform() {
    if (!body_) return;
    engine::Transform* t = transform();
    const engine::Vector2 scale = WorldScale(*t);
    // Rebuilding destroys the fixtures' contacts, so touch queries find nothing until the next
    // step. Fixtures are therefore kept while shape and scale stay the same.
    if (dirty_ || scale.x != builtScale_.x || scale.y != builtScale_.y) {
        while (b2Fixture* f = body_->GetFixtureList()) body_->DestroyFixture(f);
        BuildShapes(*body_, scale);
        builtScale_ = scale;
        dirty_ = false;
    }
    const engine::Vector3 p = t->position();
    body_->SetTransform(b2Vec2(p.x, p.y), t->rotationZ() * DEG2RAD);
    // With no velocity left, the step cannot carry the body away from its object's transform.
    body_->SetLinearVelocity(b2Vec2(0, 0));
}

bool Collider2D::OverlapPoint(engine::Vector2 point) {
    if (!body_) return false;
    SyncToTransform();
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!body_ || !other || !other->body_) return false;
    // A contact already exists when the bounding boxes overlap; IsTouching tells whether the
    // shapes do.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next)
        if (e->other == other->body_ && e->contact->IsTouching()) return true;
    return false;
}

std::vector<Collider2D*> Collider2D::TouchingColliders() const {
    std::vector<Collider2D*> out;
    if (!body_) return out;
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        if (!e->contact->IsTouching()) continue;
        // This collider may be on either side of the contact, so take the fixture of the other
        // body.
        b2Fixture* f = e->contact->GetFixtureA()->GetBody() == body_ ? e->contact->GetFixtureB()
                                                                     : e->contact->GetFixtureA();
        if (Collider2D* c = Of(f); c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

void BoxCollider2D::Serialize(engine::Fields& f) {
    Collider2D::Serialize(f);
    f("size", size);
}

void BoxCollider2D::BuildShapes(b2Body& body, engine::Vector2 scale) {
    // SetAsBox takes half extents: size 3 at scale -2 gives 3. The offset keeps the sign of the
    // scale, so a mirrored box moves to the other side.
    const float hx = std::abs(size.x * scale.x) / 2, hy = std::abs(size.y * scale.y) / 2;
    if (hx <= 0 || hy <= 0) return;
    b2PolygonShape s;
    s.SetAsBox(hx, hy, b2Vec2(offset.x * scale.x, offset.y * scale.y), 0);
    AddFixture(body, s, this);
}

void CircleCollider2D::Serialize(engine::Fields& f) {
    Collider2D::Serialize(f);
    f("radius", radius);
}

void CircleCollider2D::BuildShapes(b2Body& body, engine::Vector2 scale) {
    // Radius 0.5 at scale (2, -3) gives 1.5.
    const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    if (r <= 0) return;
    b2CircleShape s;
    s.m_radius = r;
    s.m_p = b2Vec2(offset.x * scale.x, offset.y * scale.y);
    AddFixture(body, s, this);
}

void PolygonCollider2D::Serialize(engine::Fields& f) {
    Collider2D::Serialize(f);
    f("points", points);
}

void PolygonCollider2D::BuildShapes(b2Body& body, engine::Vector2 scale) {
    // Keeps the loop below within the fixed array; any other count leaves the body without a
    // fixture.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i)
        v[i] = b2Vec2((points[i].x + offset.x) * scale.x, (points[i].y + offset.y) * scale.y);
    // Box2D computes the hull but cannot take a degenerate point set: some three points must
    // span a real triangle.
    float best = 0;
    const size_t n = points.size();
    // Each cross product is twice the area of one triangle, and the largest decides. Eight points
    // give 56 triples.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k)
                best = std::max(best, std::abs(b2Cross(v[j] - v[i], v[k] - v[i])));
    if (best <= b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape s;
    // Set builds the convex hull, so the winding of the points, which a mirrored scale reverses,
    // does not matter.
    s.Set(v, static_cast<int32>(n));
    AddFixture(body, s, this);
}

}  // namespace physics2d
