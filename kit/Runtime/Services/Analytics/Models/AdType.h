#pragma once
// The kinds of ad the kit reports, with their analytics values.
#include <string>

namespace kit {

enum class AdType { Banner = 1, Interstitial = 2, Rewarded = 3, MRec = 4 };

struct AdTypeExtensions {
    // "banner", "interstitial", "rewarded", "mrec"; an empty text for any other value.
    static std::string AsStatValue(AdType type) {
        switch (type) {
            case AdType::Banner:
                return "banner";
            case AdType::Interstitial:
                return "interstitial";
            case AdType::Rewarded:
                return "rewarded";
            case AdType::MRec:
                return "mrec";
        }
        return {};
    }
    // The enumeration's own name, as debug lines print it; an empty text for any other value.
    static std::string Name(AdType type) {
        switch (type) {
            case AdType::Banner:
                return "Banner";
            case AdType::Interstitial:
                return "Interstitial";
            case AdType::Rewarded:
                return "Rewarded";
            case AdType::MRec:
                return "MRec";
        }
        return {};
    }
};

}  // namespace kit
