/*
 * Derives a campaign type from the attributed campaign's name by searching for fixed markers.
 * GetCampaignType fetches the attribution and passes the name, or an empty string, to Classify,
 * which does the matching and keeps no state.
 */
#include "kit/Runtime/Services/UA/UAService.h"

#include <cctype>
#include <string_view>

#include "platform/attribution/Adjust.h"

namespace kit {

namespace {
// The text must be upper case, since it is compared with an upper-cased name.
struct Marker {
    std::string_view text;
    CampaignType type;
};
// In the order they are tried.
constexpr Marker MARKERS[] = {
    {"_CPI_", CampaignType::CPI_CPM},      {"_CPM_", CampaignType::CPI_CPM},
    {"_AD_ROAS_", CampaignType::AD_ROAS},  {"_IAP_", CampaignType::IAP},
    {"_BLD_ROAS_", CampaignType::BLENDED}, {"_CPA_", CampaignType::CPA_CPE},
    {"_CPE_", CampaignType::CPA_CPE},
};
}  // namespace

const char* ToString(CampaignType type) {
    switch (type) {
        case CampaignType::CPI_CPM:
            return "CPI_CPM";
        case CampaignType::AD_ROAS:
            return "AD_ROAS";
        case CampaignType::IAP:
            return "IAP";
        case CampaignType::BLENDED:
            return "BLENDED";
        case CampaignType::CPA_CPE:
            return "CPA_CPE";
        case CampaignType::Unknown:
            return "Unknown";
        case CampaignType::Organic:
            return "Organic";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

// The order of MARKERS decides, not the position in the name: "x_ad_roas_cpi_y" holds both
// "_AD_ROAS_" and "_CPI_" and gives CPI_CPM. Both underscores count, so "cpi_us" matches nothing
// and is Unknown.
CampaignType UAService::Classify(const std::string& campaignName) {
    if (campaignName.empty()) return CampaignType::Organic;
    std::string upper = campaignName;
    // std::toupper is undefined for negative values, which a plain char may hold for non-ASCII
    // bytes; hence the cast.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Marker& m : MARKERS)
        if (upper.find(m.text) != std::string::npos) return m.type;
    return CampaignType::Unknown;
}

CampaignType UAService::GetCampaignType() {
    const auto attribution = attribution::Adjust::GetAttribution();
    return Classify(attribution ? attribution->campaign : std::string());
}

}  // namespace kit
