/*
 * Checks 2D collider geometry and contact bookkeeping against a small test world. A shared helper
 * builds one object with a box, circle or triangle collider, and table-driven cases place it and
 * compare the answers to point and touch queries. Point queries are expected to follow the
 * transform at once, while a move changes contacts only after a simulation step, so the contact
 * tests set positions first, then simulate, then ask. Simulation mode and time scale are set
 * through static calls rather than on the world object, which is why fixtures set them up before
 * the cases run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/World.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using physics2d::Collider2D;

enum class Shape { Box, Circle, Polygon };

// Box 100 x 50, circle radius 50, triangle (-50,-50) (50,-50) (0,50), each at the given place.
Collider2D* Make(Shape shape, Vector3 pos, float rotation = 0, Vector3 scale = {1, 1, 1},
                 const std::string& name = "C") {
    // The returned collider belongs to a new object, and callers reach its transform and active
    // flag through the collider. Nothing here destroys the object, so colliders made in one test
    // stay side by side until the test ends.
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalRotationZ(rotation);
    go->transform()->SetLocalScale(scale);
    Collider2D* c = nullptr;
    switch (shape) {
        case Shape::Box: {
            auto* b = go->AddComponent<physics2d::BoxCollider2D>();
            b->SetSize({100, 50});
            c = b;
            break;
        }
        case Shape::Circle: {
            auto* b = go->AddComponent<physics2d::CircleCollider2D>();
            b->SetRadius(50);
            c = b;
            break;
        }
        case Shape::Polygon: {
            auto* b = go->AddComponent<physics2d::PolygonCollider2D>();
            b->SetPoints({{-50, -50}, {50, -50}, {0, 50}});
            c = b;
            break;
        }
    }
    // The switch covers all three enumerators, so c is set by now. A new Shape needs its own case,
    // or this line dereferences null.
    c->isTrigger = true;
    return c;
}

// One row of the table: a collider's placement, a world-space point and whether the point lies
// inside. The name becomes the test's suffix, so it must be unique and hold only characters that
// are valid in a test name.
struct PointCase {
    const char* name;
    Shape shape;
    Vector3 pos;
    float rotation;
    Vector3 scale;
    Vector2 point;
    bool inside;
};

class PointOverlap : public ::testing::TestWithParam<PointCase> {
protected:
    // Paused, as under a puzzle: the test needs no simulation step.
    void SetUp() override { engine::Time::SetTimeScale(0); }
    // The time scale is static and would otherwise stay 0 for tests that run later in the same
    // process.
    void TearDown() override { engine::Time::SetTimeScale(1); }
    test::World world;
};

TEST_P(PointOverlap, FollowsTheObjectsPlacement) {
    const PointCase& c = GetParam();
    Collider2D* col = Make(c.shape, c.pos, c.rotation, c.scale);
    EXPECT_EQ(col->OverlapPoint(c.point), c.inside);
    // The world-wide query must find this very collider. For an outside point the test only
    // demands that the result is something other than col.
    EXPECT_EQ(physics2d::Physics2D::OverlapPoint(c.point) == col, c.inside);
}

// The points lie close to the edges. The box at (200, 100) reaches 50 by 25 from its centre, so
// offset (45, 20) is in and (0, 30) is out. For the circle, offset (35, 35) is about 49.5 away and
// inside radius 50, while (40, 40) is about 56.6 away, though still within its bounding square.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PointOverlap,
    ::testing::Values(
        PointCase{"BoxInsideLongSide", Shape::Box, {200, 100, 0}, 0, {1, 1, 1}, {245, 120}, true},
        PointCase{"BoxOutsideShortSide", Shape::Box, {200, 100, 0}, 0, {1, 1, 1}, {200, 130}, false},
        // Rotated 90 degrees the long side stands upright.
        PointCase{"BoxRotatedInside", Shape::Box, {200, 100, 0}, 90, {1, 1, 1}, {200, 145}, true},
        PointCase{"BoxRotatedOutside", Shape::Box, {200, 100, 0}, 90, {1, 1, 1}, {245, 100}, false},
        PointCase{"BoxScaledInside", Shape::Box, {0, 0, 0}, 0, {2, 2, 1}, {95, 45}, true},
        PointCase{"CircleInside", Shape::Circle, {-300, 40, 0}, 0, {1, 1, 1}, {-300 + 35, 40 + 35}, true},
        PointCase{
            "CircleOutsideCorner", Shape::Circle, {-300, 40, 0}, 0, {1, 1, 1}, {-300 + 40, 40 + 40}, false},
        PointCase{"PolygonInside", Shape::Polygon, {10, 10, 0}, 0, {1, 1, 1}, {10, 50}, true},
        PointCase{"PolygonOutsideBesideApex", Shape::Polygon, {10, 10, 0}, 0, {1, 1, 1}, {45, 50}, false},
        // Upside down the apex points down, and a point near the old base corner falls out.
        PointCase{"PolygonRotatedApexDown", Shape::Polygon, {10, 10, 0}, 180, {1, 1, 1}, {10, -30}, true},
        PointCase{"PolygonUnrotatedNearBase", Shape::Polygon, {10, 10, 0}, 0, {1, 1, 1}, {45, -20}, true},
        PointCase{
            "PolygonRotatedNearOldBase", Shape::Polygon, {10, 10, 0}, 180, {1, 1, 1}, {45, -20}, false}),
    [](const ::testing::TestParamInfo<PointCase>& i) { return std::string(i.param.name); });

TEST(PointOverlapMoved, UsesThePlacementAtTheMomentOfTheTest) {
    test::World world;
    Collider2D* c = Make(Shape::Box, {0, 0, 0});
    EXPECT_TRUE(c->OverlapPoint({0, 0}));
    // No simulation step follows the move, so the next two queries show that the new position
    // counts at once. The point (540, 20) is (40, 20) from the new centre, within the half size of
    // 50 by 25.
    c->transform()->SetPosition({500, 0, 0});
    EXPECT_FALSE(c->OverlapPoint({0, 0}));
    EXPECT_TRUE(c->OverlapPoint({540, 20}));
    // The same point was a hit one line earlier, so only the inactive object can explain the miss.
    c->gameObject()->SetActive(false);
    EXPECT_FALSE(c->OverlapPoint({540, 20}));
}

// One row for a pair of colliders: a stays at the origin unrotated, b gets the given position and
// rotation.
struct TouchCase {
    const char* name;
    Shape a;
    Shape b;
    Vector3 bPos;
    float bRotation;
    bool touching;
};

class Touching : public ::testing::TestWithParam<TouchCase> {
protected:
    void SetUp() override {
        // In script mode a world step leaves contacts alone, so the test decides when they are
        // refreshed.
        physics2d::Physics2D::SetSimulationMode(physics2d::SimulationMode2D::Script);
        engine::Time::SetTimeScale(0);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    test::World world;
};

// A at the origin, B placed; then a zero-length step at time scale 0 judges the contact.
TEST_P(Touching, AZeroStepRefreshesContactsWhilePaused) {
    const TouchCase& c = GetParam();
    Collider2D* a = Make(c.a, {0, 0, 0}, 0, {1, 1, 1}, "A");
    // B starts far away so that the first simulation records a definite "not touching". The later
    // change can then come only from the second one.
    Collider2D* b = Make(c.b, {1000, 1000, 0}, 0, {1, 1, 1}, "B");
    world.Step();
    ASSERT_TRUE(physics2d::Physics2D::Simulate(0));
    EXPECT_FALSE(a->IsTouching(b));
    b->transform()->SetPosition(c.bPos);
    b->transform()->SetLocalRotationZ(c.bRotation);
    world.Step();
    EXPECT_FALSE(a->IsTouching(b)) << "no step yet: contacts are those of the last step";
    physics2d::Physics2D::Simulate(0);
    // Asked from both sides, as a contact must be symmetric.
    EXPECT_EQ(a->IsTouching(b), c.touching);
    EXPECT_EQ(b->IsTouching(a), c.touching);
    // Nothing moved the bodies: a step of 0 does not integrate.
    EXPECT_FLOAT_EQ(b->transform()->position().x, c.bPos.x);
}

// Boxes side by side touch below a distance of 50 + 50 = 100, and a box above or below a circle
// below 25 + 50 = 75. Circles at (75, 75) are about 106 apart, over the 100 of both radii; at (65,
// 65) about 92. The triangle at y -70 has its apex at -20, above the box's bottom edge at -25; at
// -80 the apex stops at -30. Beside the box at x 95, its base corner reaches x 45, but only at y
// -50, below the box.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Touching,
    ::testing::Values(TouchCase{"BoxesOverlap", Shape::Box, Shape::Box, {90, 0, 0}, 0, true},
                      TouchCase{"BoxesApart", Shape::Box, Shape::Box, {120, 0, 0}, 0, false},
                      // Turned upright, B's half width is 25: 100 apart leaves a gap.
                      TouchCase{"BoxRotatedApart", Shape::Box, Shape::Box, {80, 0, 0}, 90, false},
                      TouchCase{"BoxRotatedOverlap", Shape::Box, Shape::Box, {70, 0, 0}, 90, true},
                      TouchCase{"CircleBoxOverlap", Shape::Box, Shape::Circle, {0, 70, 0}, 0, true},
                      TouchCase{"CircleBoxApart", Shape::Box, Shape::Circle, {0, 80, 0}, 0, false},
                      TouchCase{"CirclesDiagonalApart", Shape::Circle, Shape::Circle, {75, 75, 0}, 0, false},
                      TouchCase{"CirclesDiagonalOverlap", Shape::Circle, Shape::Circle, {65, 65, 0}, 0, true},
                      TouchCase{"PolygonApexIntoBox", Shape::Box, Shape::Polygon, {0, -70, 0}, 0, true},
                      TouchCase{"PolygonApexShortOfBox", Shape::Box, Shape::Polygon, {0, -80, 0}, 0, false},
                      TouchCase{"PolygonBesideBox", Shape::Box, Shape::Polygon, {95, 0, 0}, 0, false},
                      // Turned a quarter, its apex points left into the box.
                      TouchCase{"PolygonTurnedIntoBox", Shape::Box, Shape::Polygon, {95, 0, 0}, 90, true}),
    [](const ::testing::TestParamInfo<TouchCase>& i) { return std::string(i.param.name); });

TEST(PhysicsWorld, ContactsEndWhenMovedApartOrDisabled) {
    test::World world;
    physics2d::Physics2D::SetSimulationMode(physics2d::SimulationMode2D::Script);
    Collider2D* a = Make(Shape::Box, {0, 0, 0});
    Collider2D* b = Make(Shape::Box, {50, 0, 0});
    physics2d::Physics2D::Simulate(0);
    ASSERT_TRUE(a->IsTouching(b));
    // The boxes are now 400 apart, far over the 100 at which they would meet.
    b->transform()->SetPosition({400, 0, 0});
    physics2d::Physics2D::Simulate(0);
    EXPECT_FALSE(a->IsTouching(b));
    b->transform()->SetPosition({50, 0, 0});
    physics2d::Physics2D::Simulate(0);
    ASSERT_TRUE(a->IsTouching(b));
    b->gameObject()->SetActive(false);
    // Unlike a move, deactivating ends the contact without another Simulate, and a's own list of
    // touching colliders is emptied too.
    EXPECT_FALSE(a->IsTouching(b));
    EXPECT_TRUE(a->TouchingColliders().empty());
    // A negative step is refused with false, whereas a step of 0 is valid.
    EXPECT_FALSE(physics2d::Physics2D::Simulate(-1));
}

TEST(PhysicsWorld, AutomaticModeStepsEveryFrameScriptModeDoesNot) {
    test::World world;
    Collider2D* a = Make(Shape::Box, {0, 0, 0});
    Collider2D* b = Make(Shape::Box, {50, 0, 0});
    // No mode is set before this, and the world step alone produces the contact.
    world.Step();
    EXPECT_TRUE(a->IsTouching(b));
    physics2d::Physics2D::SetSimulationMode(physics2d::SimulationMode2D::Script);
    b->transform()->SetPosition({400, 0, 0});
    world.Step();
    EXPECT_TRUE(a->IsTouching(b)) << "script mode: contacts wait for Simulate";
}

TEST(PhysicsWorld, CollidersLoadFromContent) {
    test::World world;
    auto c = world.rt().Types().CreateComponent("CircleCollider2D");
    ASSERT_NE(c, nullptr);
    // The offset is an array in x, y order, so the check on offset.y below expects the second
    // element, 2.
    nlohmann::json doc = {{"isTrigger", true}, {"radius", 12.5}, {"offset", {1, 2}}};
    engine::Fields f(engine::Fields::Mode::Read, doc, nullptr);
    c->Serialize(f);
    auto* circle = dynamic_cast<physics2d::CircleCollider2D*>(c.get());
    EXPECT_TRUE(circle->isTrigger);
    EXPECT_FLOAT_EQ(circle->radius, 12.5f);
    EXPECT_FLOAT_EQ(circle->offset.y, 2.f);
}

}  // namespace

namespace {

TEST(PhysicsWorld, CollidersScaledDownToNothingKeepWorking) {
    test::World world;
    physics2d::Physics2D::SetSimulationMode(physics2d::SimulationMode2D::Script);
    for (Shape s : {Shape::Box, Shape::Circle, Shape::Polygon}) {
        // At this scale the 100-wide box shrinks to 0.001, a nearly degenerate shape that the
        // simulation must still accept. The point (40, 0) lies within the full-size box and
        // circle, so a hit there would mean the scale was ignored.
        Collider2D* c = Make(s, {0, 0, 0}, 0, {1e-5f, 1e-5f, 1});
        EXPECT_TRUE(physics2d::Physics2D::Simulate(0));
        EXPECT_FALSE(c->OverlapPoint({40, 0}));
        c->transform()->SetLocalScale({0, 0, 1});
        EXPECT_TRUE(physics2d::Physics2D::Simulate(0));
        // At scale 0 even the collider's own centre is not inside.
        EXPECT_FALSE(c->OverlapPoint({0, 0}));
        c->transform()->SetLocalScale({1, 1, 1});
        // No Simulate runs after the scale is restored, so the query itself has to pick up the new
        // scale.
        EXPECT_TRUE(c->OverlapPoint({0, 0})) << "shapes come back with the scale";
    }
}

}  // namespace
