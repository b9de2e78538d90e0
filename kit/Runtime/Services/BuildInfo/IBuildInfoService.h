#pragma once
#include "kit/Runtime/Services/BuildInfo/BuildInfo.h"

namespace kit {

class IBuildInfoService {
public:
    virtual ~IBuildInfoService() = default;
    virtual bool IsAvailable() const = 0;
    // Null when not available.
    virtual const Services::BuildInfo::BuildInfo* BuildInfo() const = 0;
};

}  // namespace kit
