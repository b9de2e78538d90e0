/*
 * Formats ad and error records as single lines of text, for logs.
 */
#include "platform/mediation/AdInfo.h"

#include <fmt/format.h>

namespace mediation {

std::string ToString(const AdInfo& info) {
    return fmt::format(
        "[AdInfo: adUnitId={}, format={}, network={}, networkPlacement={}, "
        "placement={}, creativeId={}, revenue={}]",
        info.adUnitIdentifier, info.adFormat, info.networkName, info.networkPlacement, info.placement,
        info.creativeIdentifier, info.revenue);
}

std::string ToString(const ErrorInfo& error) {
    // An error without a waterfall prints an empty name, so the line ends in "waterfall=]". The
    // rest of the waterfall, such as its network responses, is left out.
    return fmt::format("[ErrorInfo: code={}, message={}, waterfall={}]", error.code, error.message,
                       error.waterfallInfo ? error.waterfallInfo->name : std::string());
}

}  // namespace mediation
