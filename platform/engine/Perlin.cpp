#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

namespace {

// A fixed shuffle of 0..255 (Fisher-Yates driven by a 32-bit LCG from a fixed seed), repeated
// twice so that corner hashes never need a wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = static_cast<int>((state >> 16) % static_cast<uint32_t>(i + 1));
        uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<uint8_t, 512> twice{};
    for (int i = 0; i < 512; ++i) twice[i] = p[i & 255];
    return twice;
}

constexpr std::array<uint8_t, 512> PERM = MakePermutation();

// Quintic fade: zero first and second derivative at the lattice, so the noise has no creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

// Dot product of the corner's gradient (one of eight directions) with the offset to the point.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// The lattice cell of a floored coordinate, wrapped to the table (any float, any sign).
int Cell(float floored) {
    float m = std::fmod(floored, 256.f);
    if (std::isnan(m)) return 0;
    if (m < 0.f) m += 256.f;
    return static_cast<int>(m) & 255;
}

// With these gradients the raw noise stays within [-1, 1]; the bound is met at a cell centre whose
// four gradients all point at it.
constexpr float RAW_RANGE = 1.f;

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    float fx = std::floor(x), fy = std::floor(y);
    int xi = Cell(fx), yi = Cell(fy);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);

    int aa = PERM[PERM[xi] + yi], ab = PERM[PERM[xi] + yi + 1];
    int ba = PERM[PERM[xi + 1] + yi], bb = PERM[PERM[xi + 1] + yi + 1];
    float bottom = LerpUnclamped(Gradient(aa, dx, dy), Gradient(ba, dx - 1.f, dy), u);
    float top = LerpUnclamped(Gradient(ab, dx, dy - 1.f), Gradient(bb, dx - 1.f, dy - 1.f), u);
    float n = LerpUnclamped(bottom, top, v);
    return Clamp01(0.5f + 0.5f * n / RAW_RANGE);
}

}  // namespace engine
