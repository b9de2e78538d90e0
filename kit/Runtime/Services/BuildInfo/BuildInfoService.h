#pragma once
// Reads "OmbrakitBuildInfo" once, when built: available when the asset exists and its text is a
// JSON object (members "Id" and "GitRef"; absent ones are empty).
#include <optional>

#include "kit/Runtime/Services/BuildInfo/IBuildInfoService.h"

namespace kit {

class BuildInfoService : public IBuildInfoService {
public:
    static constexpr const char* BuildInfoFileName = "OmbrakitBuildInfo";

    BuildInfoService();
    bool IsAvailable() const override { return info_.has_value(); }
    const Services::BuildInfo::BuildInfo* BuildInfo() const override { return info_ ? &*info_ : nullptr; }

private:
    std::optional<Services::BuildInfo::BuildInfo> info_;
};

}  // namespace kit
