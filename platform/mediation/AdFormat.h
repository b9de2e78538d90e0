#pragma once
#include <string>

namespace mediation {

// Tables indexed by format keep this order.
enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, MRec = 3 };
// The SDK's own label of a format, as ad records carry it: "INTER", "REWARDED", "BANNER", "MREC".
const char* ToString(AdFormat f);

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
const char* ToString(BannerPosition p);

}  // namespace mediation
