/*
 * Converts between RGB and hue, saturation and value, with hue as a fraction of a full turn cut
 * into six sectors. Alpha is left out: one direction returns 1, the other ignores it.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
    // Hue is a circle: values past either end wrap around.
    h -= std::floor(h);
    s = Mathf::Clamp01(s);
    v = Mathf::Clamp01(v);
    if (s == 0.f) return {v, v, v, 1.f};

    float sector = h * 6.f;
    // Hue 0.5 gives sector 3 and f = 0; at full saturation and value that is (0, 1, 1), cyan.
    int i = static_cast<int>(sector);
    float f = sector - static_cast<float>(i);
    float p = v * (1.f - s);
    float q = v * (1.f - s * f);
    float t = v * (1.f - s * (1.f - f));
    // A tiny negative hue can round to exactly 1 when wrapped, which makes i 6; the modulo brings
    // it back to red.
    switch (i % 6) {
        case 0:
            return {v, t, p, 1.f};
        case 1:
            return {q, v, p, 1.f};
        case 2:
            return {p, v, t, 1.f};
        case 3:
            return {p, q, v, 1.f};
        case 4:
            return {t, p, v, 1.f};
        default:
            return {v, p, q, 1.f};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    v = max;
    s = max > 0.f ? delta / max : 0.f;
    // Greys have no hue, and the divisions below need a delta above zero.
    if (delta <= 0.f) {
        h = 0.f;
        return;
    }
    float sector;
    if (max == c.r) {
        sector = (c.g - c.b) / delta;
        if (sector < 0.f) sector += 6.f;
    } else if (max == c.g) {
        sector = 2.f + (c.b - c.r) / delta;
    } else {
        sector = 4.f + (c.r - c.g) / delta;
    }
    h = sector / 6.f;
    if (h >= 1.f) h -= 1.f;
}

}  // namespace engine
