/*
 * Builds a list of named regions from a parsed JSON document and answers look-ups on it. LoadFile
 * parses the file and hands over to FromJson, which checks each node through JsonReader and adds
 * it with AddRegion. The first bad node throws, so no partly filled atlas is returned.
 */
#include "platform/skeleton/Atlas.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/skeleton/JsonReader.h"

namespace skeleton {

Atlas Atlas::FromJson(const nlohmann::json& doc, const std::string& file) {
    JsonReader r(file);
    r.Object(doc, "the atlas");
    Atlas atlas;
    const nlohmann::json* regions = r.OptionalArray(doc, "regions", "the atlas");
    // A missing or null "regions" fails here, while an empty array passes and gives an empty
    // atlas.
    if (!regions) r.Fail("the atlas has no \"regions\"");
    for (size_t i = 0; i < regions->size(); ++i) {
        const nlohmann::json& node = r.Object((*regions)[i], fmt::format("region #{}", i));
        AtlasRegion region;
        region.name = r.RequiredString(node, "name", fmt::format("region #{}", i));
        // The name is known from here on, so later errors cite it instead of the index.
        const std::string where = fmt::format("region '{}'", region.name);
        region.page = r.RequiredString(node, "page", where);
        region.x = r.Int(node, "x", 0, where);
        region.y = r.Int(node, "y", 0, where);
        region.width = r.Int(node, "width", 0, where);
        region.height = r.Int(node, "height", 0, where);
        if (region.width < 0 || region.height < 0) r.Fail(fmt::format("{} has a negative size", where));
        atlas.AddRegion(std::move(region));
    }
    return atlas;
}

Atlas Atlas::LoadFile(const std::filesystem::path& file) {
    JsonReader r(file.string());
    return FromJson(r.ParseFile(), file.string());
}

std::shared_ptr<const AtlasRegion> Atlas::AddRegion(AtlasRegion region) {
    // The atlas and the caller share one const object, so a later region of the same name leaves
    // it unchanged.
    auto shared = std::make_shared<const AtlasRegion>(std::move(region));
    regions_.push_back(shared);
    return shared;
}

std::shared_ptr<const AtlasRegion> Atlas::FindRegion(std::string_view name) const {
    // Latest first, so a replacement wins.
    for (auto it = regions_.rbegin(); it != regions_.rend(); ++it)
        if ((*it)->name == name) return *it;
    return nullptr;
}

std::vector<std::string> Atlas::Pages() const {
    std::vector<std::string> pages;
    // Regions on pages a, b, a give a, b.
    for (const auto& r : regions_)
        if (std::find(pages.begin(), pages.end(), r->page) == pages.end()) pages.push_back(r->page);
    return pages;
}

}  // namespace skeleton
