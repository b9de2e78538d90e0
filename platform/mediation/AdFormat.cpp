/*
 * Gives the text names of ad formats and banner positions, with a fixed fallback for values
 * outside the enums.
 */
#include "platform/mediation/AdFormat.h"

namespace mediation {

const char* ToString(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "INTER";
}

const char* ToString(BannerPosition p) {
    static const char* const names[] = {"TopLeft",    "TopCenter",    "TopRight",
                                        "Centered",   "CenterLeft",   "CenterRight",
                                        "BottomLeft", "BottomCenter", "BottomRight"};
    // The names follow the enum's order, so 7 gives "BottomCenter". As unsigned, a negative value
    // becomes a huge one and fails the same bound check.
    const auto i = static_cast<unsigned>(p);
    return i < std::size(names) ? names[i] : "BottomCenter";
}

}  // namespace mediation
