#pragma once
// A texture atlas: named regions on texture pages. Regions are shared with the attachments that
// draw from them, so an attachment keeps its region alive on its own.
//
// Document: {"type": "atlas", "regions": [{"name", "page", "x", "y", "width", "height"}]}
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/AtlasRegion.h"

namespace skeleton {

class Atlas {
public:
    Atlas() = default;

    // A malformed document raises engine::ContentException naming `file`.
    static Atlas FromJson(const nlohmann::json& doc, const std::string& file);
    static Atlas LoadFile(const std::filesystem::path& file);

    // Adds a region; a second region of the same name replaces the first in look-ups.
    std::shared_ptr<const AtlasRegion> AddRegion(AtlasRegion region);
    // Null when the atlas has no region of that name (exact, case-sensitive).
    std::shared_ptr<const AtlasRegion> FindRegion(std::string_view name) const;
    const std::vector<std::shared_ptr<const AtlasRegion>>& Regions() const { return regions_; }
    // Distinct page names in first-use order.
    std::vector<std::string> Pages() const;

private:
    std::vector<std::shared_ptr<const AtlasRegion>> regions_;
};

}  // namespace skeleton
