#pragma once
// The install's campaign type, from the attribution SDK's current attribution on every call: no
// attribution or no campaign name is organic; otherwise the upper-cased name is tested for the
// campaign markers in a fixed order and the first one found wins.
#include <string>

#include "kit/Runtime/Services/UA/IUAService.h"

namespace kit {

class UAService : public IUAService {
public:
    CampaignType GetCampaignType() override;
    // The type of one campaign name (empty: organic).
    static CampaignType Classify(const std::string& campaignName);
};

}  // namespace kit
