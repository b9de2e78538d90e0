#pragma once
// A picture an Image shows. Only its name and size matter here: nothing is rasterised.
// Asset kind "sprite": {"type": "sprite", "name": "icon_play", "width": 128, "height": 96,
// "pixelsPerUnit": 100}; the name defaults to the last part of the resource path.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"

namespace ui {

class Sprite : public engine::DataAsset {
public:
    float width = 0;   // pixels
    float height = 0;  // pixels
    float pixelsPerUnit = 100;

    engine::Vector2 size() const { return {width, height}; }
    void Serialize(engine::Fields& f) override;

    // A sprite made in code (tests, generated content); register it with Resources::Add to load it by path.
    static std::unique_ptr<Sprite> Create(const std::string& name, float width, float height,
                                          float pixelsPerUnit = 100);
};

}  // namespace ui
