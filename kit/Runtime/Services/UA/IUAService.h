/*
 * Lets callers ask for the campaign type without knowing where it comes from.
 */
#pragma once
#include "kit/Runtime/Services/UA/CampaignType.h"

namespace kit {

class IUAService {
public:
    virtual ~IUAService() = default;
    virtual CampaignType GetCampaignType() = 0;
};

}  // namespace kit
