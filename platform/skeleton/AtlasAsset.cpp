/*
 * Wraps a parsed atlas as an engine asset; parse errors pass through unchanged.
 */
#include "platform/skeleton/AtlasAsset.h"

namespace skeleton {

std::unique_ptr<AtlasAsset> AtlasAsset::FromJson(const nlohmann::json& doc, const std::string& file) {
    return std::make_unique<AtlasAsset>(Atlas::FromJson(doc, file));
}

}  // namespace skeleton
