/*
 * Works out how strongly a clip counts at a given time, and maps its fields to content keys for
 * both reading and writing. Ease-in and ease-out are computed separately and multiplied.
 */
#include "platform/timeline/TimelineClip.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace timeline {

namespace {
float SmoothStep(float p) {
    return p * p * (3.f - 2.f * p);
}
}  // namespace

// Where the eases overlap both apply: a clip of duration 1 with both eases 1 long and no curves
// weighs 0.5 * 0.5 = 0.25 at its middle.
float TimelineClip::EvaluateWeight(double time) const {
    if (!Contains(time)) return 0.f;
    float weight = 1.f;
    if (easeInDuration > 0 && time < start + easeInDuration) {
        const float p = engine::Mathf::Clamp01(static_cast<float>((time - start) / easeInDuration));
        // A custom curve is clamped, so its overshoot cannot push the weight outside 0 to 1.
        weight *= mixInCurve.length() > 0 ? engine::Mathf::Clamp01(mixInCurve.Evaluate(p)) : SmoothStep(p);
    }
    const double outStart = end() - easeOutDuration;
    if (easeOutDuration > 0 && time > outStart) {
        const float p = engine::Mathf::Clamp01(static_cast<float>((time - outStart) / easeOutDuration));
        weight *=
            mixOutCurve.length() > 0 ? engine::Mathf::Clamp01(mixOutCurve.Evaluate(p)) : 1.f - SmoothStep(p);
    }
    return weight;
}

void TimelineClip::Serialize(engine::Fields& f) {
    f("start", start);
    f("duration", duration);
    f("clipIn", clipIn);
    f("easeInDuration", easeInDuration);
    f("easeOutDuration", easeOutDuration);
    f("displayName", displayName);
    f("mixInCurve", mixInCurve);
    f("mixOutCurve", mixOutCurve);
    f("asset", asset);
}

}  // namespace timeline
