#pragma once
// The atlas as an engine asset: content/Resources/<path>.json with "type": "atlas".
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/skeleton/Atlas.h"

namespace skeleton {

class AtlasAsset : public engine::Asset {
public:
    static constexpr const char* KIND = "atlas";

    explicit AtlasAsset(Atlas atlas = {}) : atlas_(std::move(atlas)) {}
    // A malformed document raises engine::ContentException naming `file`.
    static std::unique_ptr<AtlasAsset> FromJson(const nlohmann::json& doc, const std::string& file);

    const Atlas& GetAtlas() const { return atlas_; }
    Atlas& GetAtlas() { return atlas_; }
    // Null when the atlas has no region of that name.
    std::shared_ptr<const AtlasRegion> FindRegion(std::string_view name) const {
        return atlas_.FindRegion(name);
    }

private:
    Atlas atlas_;
};

}  // namespace skeleton
