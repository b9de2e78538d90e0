#pragma once
// Reads skeleton data from its JSON document:
//
//   {"bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}],   parents first
//    "slots": [{"name", "bone", "attachment"}],
//    "skins": [{"name", "attachments": {slot: {name: {"type": "region"|"mesh"|"point", "path",
//              "width", "height", "scale", "x", "y", "rotation", "vertexCount", "parent", "skin"}}}}],
//    "events": [{"name", "int", "float", "string"}],
//    "animations": {name: {"duration", "events": [{"time", "name", "int", "float", "string"}],
//                   "bones": {bone: {"rotate": [{"time", "angle", "curve"}], "translate": [{"time", "x",
//                   "y"}],
//                                    "scale": [{"time", "x", "y"}]}},
//                   "slots": {slot: {"attachment": [{"time", "name"}]}}}},
//    "defaultMix": seconds, "mixes": [{"from", "to", "duration"}]}
//
// A region or mesh "path" defaults to the attachment name; a mesh "parent" links it to a mesh of
// the same slot (in "skin", default the same skin). "curve": "stepped" holds a key's value. An
// animation without "duration" lasts until its last key or event. Anything malformed raises
// engine::ContentException naming the file.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class AnimationStateData;

class SkeletonJson {
public:
    // With an atlas, every region and mesh attachment takes the atlas region named by its path; a
    // path the atlas lacks is a content error.
    static std::shared_ptr<SkeletonData> ReadSkeletonData(const nlohmann::json& doc, const std::string& file,
                                                          const Atlas* atlas = nullptr);
    static std::shared_ptr<SkeletonData> ReadFile(const std::filesystem::path& file,
                                                  const Atlas* atlas = nullptr);
    // "defaultMix" and "mixes" of the same document into state data over that skeleton data.
    static void ReadMixes(const nlohmann::json& doc, const std::string& file, AnimationStateData& into);
};

}  // namespace skeleton
