/*
 * Evaluates a Catmull-Rom curve and its derivative as a weighted sum of four neighbouring points.
 * Global splits t into a segment index and a local u, a weights function turns u into four
 * factors, and Segment applies them to the points. Position and derivative share this path and
 * differ only in the weights function.
 */
#include "game/Utils/CutmullRomSpline.h"

namespace game {

namespace {

using engine::Vector3;

struct Weights {
    float w0, w1, w2, w3;
};

// The weights sum to 1. They are 0, 1, 0, 0 at u = 0 and 0, 0, 1, 0 at u = 1, so the curve passes
// through its points.
Weights PositionWeights(float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return {-0.5f * u3 + u2 - 0.5f * u, 1.5f * u3 - 2.5f * u2 + 1.f, -1.5f * u3 + 2.f * u2 + 0.5f * u,
            0.5f * u3 - 0.5f * u2};
}

// Term-by-term derivatives of PositionWeights; they sum to 0, so moving all points together leaves
// the derivative unchanged.
Weights DerivativeWeights(float u) {
    const float u2 = u * u;
    return {-1.5f * u2 + 2.f * u - 0.5f, 4.5f * u2 - 5.f * u, -4.5f * u2 + 4.f * u + 0.5f, 1.5f * u2 - u};
}

// The neighbours that fall off an open curve's ends contribute nothing.
Vector3 Segment(int i, const Weights& w, const std::vector<Vector3>& points, bool closed) {
    const int n = static_cast<int>(points.size());
    // Wraps k into 0 to n - 1, negative k included. The list must not be empty, as n is the
    // divisor.
    auto at = [&](int k) { return points[static_cast<size_t>(((k % n) + n) % n)]; };
    Vector3 p = at(i) * w.w1;
    if (i > 0 || closed) p += at(n - 1 + i) * w.w0;
    if (i < n - 1 || closed) p += at(i + 1) * w.w2;
    if (i < n - 2 || closed) p += at(i + 2) * w.w3;
    return p;
}

template <typename WeightsOf>
Vector3 Global(float t, const std::vector<Vector3>& points, bool closed, WeightsOf weightsOf) {
    const int n = static_cast<int>(points.size());
    const int m = closed ? n : n - 3;
    // From t = 1 on, the last segment is kept, so t = 1 gives u = 1 there. With 6 open points and
    // t = 0.5, m is 3, i is 1 and u is 0.5, and Segment gets index 2 because an open curve starts
    // at points[1].
    const int i = t < 1.f ? static_cast<int>(static_cast<float>(m) * t) : m - 1;
    const float u = static_cast<float>(m) * t - static_cast<float>(i);
    return Segment(closed ? i : i + 1, weightsOf(u), points, closed);
}

}  // namespace

Vector3 CutmullRomSpline::Calculate(int i, float u, const std::vector<Vector3>& points, bool continuous) {
    return Segment(i, PositionWeights(u), points, continuous);
}

Vector3 CutmullRomSpline::Calculate(float t, const std::vector<Vector3>& points, bool continuous) {
    return Global(t, points, continuous, PositionWeights);
}

Vector3 CutmullRomSpline::Calculate(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                    bool continuous) {
    return Calculate(t, std::vector<Vector3>{p0, p1, p2, p3}, continuous);
}

Vector3 CutmullRomSpline::Derivative(int i, float u, const std::vector<Vector3>& points, bool continuous) {
    return Segment(i, DerivativeWeights(u), points, continuous);
}

Vector3 CutmullRomSpline::Derivative(float t, const std::vector<Vector3>& points, bool continuous) {
    return Global(t, points, continuous, DerivativeWeights);
}

Vector3 CutmullRomSpline::Derivative(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                     bool continuous) {
    return Derivative(t, std::vector<Vector3>{p0, p1, p2, p3}, continuous);
}

}  // namespace game
