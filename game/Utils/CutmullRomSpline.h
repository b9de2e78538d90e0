#pragma once
// The uniform Catmull-Rom curve through an array of points, open or closed. The points are only
// read. An open curve needs at least 4 points and runs from points[1] (t = 0) to points[n - 2]
// (t = 1).
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class CutmullRomSpline {
public:
    // Segment i at local parameter u.
    static engine::Vector3 Calculate(int i, float u, const std::vector<engine::Vector3>& points,
                                     bool continuous);
    // The whole curve at t from 0 to 1.
    static engine::Vector3 Calculate(float t, const std::vector<engine::Vector3>& points, bool continuous);
    static engine::Vector3 Calculate(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                     engine::Vector3 p3, bool continuous);

    // The same three forms for the derivative with respect to the segment's local parameter.
    static engine::Vector3 Derivative(int i, float u, const std::vector<engine::Vector3>& points,
                                      bool continuous);
    static engine::Vector3 Derivative(float t, const std::vector<engine::Vector3>& points, bool continuous);
    static engine::Vector3 Derivative(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                      engine::Vector3 p3, bool continuous);
};

}  // namespace game
