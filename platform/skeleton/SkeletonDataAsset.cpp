/*
 * Ties skeleton data, its mix settings and an optional atlas into one engine asset. Loading runs
 * in a fixed order: the atlas first, because attachments take their regions from it while the data
 * is read, then the data, then the mixes, which need the state data that the constructor builds.
 * Cloning goes through the same constructor, so the copy gets state data of its own.
 */
#include "platform/skeleton/SkeletonDataAsset.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonJson.h"

namespace skeleton {

SkeletonDataAsset::SkeletonDataAsset(std::shared_ptr<SkeletonData> data, engine::Ref<AtlasAsset> atlas)
    : data_(std::move(data)), atlas_(atlas) {
    if (!data_) throw engine::ArgumentNullException("data");
    stateData_ = std::make_shared<AnimationStateData>(data_);
    if (name_.empty()) SetName(data_->Name());
}

std::unique_ptr<SkeletonDataAsset> SkeletonDataAsset::FromJson(const nlohmann::json& doc,
                                                               const std::string& file) {
    AtlasAsset* atlas = nullptr;
    if (doc.is_object())
        if (auto it = doc.find("atlas"); it != doc.end() && !it->is_null()) {
            if (!it->is_object() || !it->contains("$asset") || !(*it)["$asset"].is_string())
                throw engine::ContentException(
                    fmt::format("{}: \"atlas\" must be {{\"$asset\": path}}", file));
            const std::string path = (*it)["$asset"].get<std::string>();
            atlas = dynamic_cast<AtlasAsset*>(engine::Resources::LoadAny(path));
            // A null from LoadAny stays null through the cast, and an asset of another kind
            // becomes null, so one test covers both.
            if (!atlas)
                throw engine::ContentException(
                    fmt::format("{}: atlas \"{}\" not found or not an atlas", file, path));
        }
    auto data = SkeletonJson::ReadSkeletonData(doc, file, atlas ? &atlas->GetAtlas() : nullptr);
    auto asset = std::make_unique<SkeletonDataAsset>(std::move(data), atlas);
    SkeletonJson::ReadMixes(doc, file, *asset->stateData_);
    return asset;
}

std::unique_ptr<SkeletonDataAsset> SkeletonDataAsset::CloneWithOwnData() const {
    auto copy = std::make_unique<SkeletonDataAsset>(data_->Clone(), atlas_);
    copy->SetName(name());
    copy->stateData_->CopyMixesFrom(*stateData_);
    return copy;
}

}  // namespace skeleton
