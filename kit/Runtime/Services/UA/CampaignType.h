#pragma once

namespace kit {

enum class CampaignType {
    CPI_CPM = 0,
    AD_ROAS = 1,
    IAP = 2,
    BLENDED = 3,
    CPA_CPE = 4,
    Unknown = 5,
    Organic = 6
};
// The value's name, as analytics reports it ("CPI_CPM").
const char* ToString(CampaignType type);

}  // namespace kit
