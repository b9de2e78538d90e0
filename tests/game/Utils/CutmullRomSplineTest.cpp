/*
 * Checks the spline's position and derivative functions on small point sets whose results can be
 * worked out by hand, and the axis masks of VectorUtils. An open curve uses its outer points only
 * to shape the ends, while a closed one treats the list as a ring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Utils/CutmullRomSpline.h"
#include "game/Utils/VectorUtils.h"

namespace {

using engine::Vector3;
using game::CutmullRomSpline;

// Compares each component with a tolerance of 1e-5, since evaluating the curve in floats may leave
// rounding errors.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(CutmullRomSplineTest, AnOpenCurveRunsBetweenItsInnerPoints) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {4, 0, 2}};
    const auto copy = points;
    ExpectNear(CutmullRomSpline::Calculate(0.f, points, false), points[1]);
    ExpectNear(CutmullRomSpline::Calculate(1.f, points, false), points[2]);
    ExpectNear(CutmullRomSpline::Calculate(0.f, points[0], points[1], points[2], points[3], false),
               points[1]);
    // The midpoint of the uniform curve: (-p0 + 9 p1 + 9 p2 - p3) / 16.
    ExpectNear(CutmullRomSpline::Calculate(0.5f, points, false), {2.f, 2.8125f, 0.4375f});
    // Evaluating again gives the same point; the points are only read.
    ExpectNear(CutmullRomSpline::Calculate(0.5f, points, false), {2.f, 2.8125f, 0.4375f});
    EXPECT_EQ(points, copy);
    // The tangent at a point is half the chord between its neighbours.
    ExpectNear(CutmullRomSpline::Derivative(0.f, points, false), (points[2] - points[0]) * 0.5f);
}

TEST(CutmullRomSplineTest, AClosedCurvePassesThroughEveryPointAndWraps) {
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Four points make four segments when closed, so t = i / 4 falls on the start of segment i.
    for (int i = 0; i < 4; ++i)
        ExpectNear(CutmullRomSpline::Calculate(i / 4.f, square, true), square[static_cast<size_t>(i)]);
    // The end of the last segment is the first point again.
    ExpectNear(CutmullRomSpline::Calculate(1.f, square, true), square[0]);
    // This overload takes a segment index and a position within it. The neighbours of point 0 are
    // points 1 and 3, giving (0.5, -0.5, 0).
    ExpectNear(CutmullRomSpline::Derivative(0, 0.f, square, true), (square[1] - square[3]) * 0.5f);
}

TEST(VectorUtilsTest, MasksComponents) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(game::VectorUtils::GetXZ(v), (Vector3{1, 0, 3}));
    EXPECT_EQ(game::VectorUtils::GetXY(v), (Vector3{1, 2, 0}));
    EXPECT_EQ(game::VectorUtils::GetYZ(v), (Vector3{0, 2, 3}));
}

}  // namespace
