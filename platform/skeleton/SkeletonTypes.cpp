/*
 * Registers this module's component types and asset kinds with the engine's registry under the
 * names the classes carry. Skeletons and atlases get a loader that builds the asset from its JSON
 * document, while animation references are registered without one.
 */
#include "platform/skeleton/SkeletonTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/skeleton/AnimationReferenceAsset.h"
#include "platform/skeleton/AtlasAsset.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace skeleton {

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<SkeletonAnimation>(SkeletonAnimation::TYPE_NAME);
    types.RegisterComponent<SkeletonGraphic>(SkeletonGraphic::TYPE_NAME);
    types.RegisterAsset(SkeletonDataAsset::KIND,
                        [](const nlohmann::json& doc, const engine::AssetSource& src) {
                            // FromJson gets the path when the source has no file name, so its
                            // errors still name a source.
                            return std::unique_ptr<engine::Asset>(
                                SkeletonDataAsset::FromJson(doc, src.file.empty() ? src.path : src.file));
                        });
    types.RegisterAsset(AtlasAsset::KIND, [](const nlohmann::json& doc, const engine::AssetSource& src) {
        return std::unique_ptr<engine::Asset>(
            AtlasAsset::FromJson(doc, src.file.empty() ? src.path : src.file));
    });
    types.RegisterDataAsset<AnimationReferenceAsset>(AnimationReferenceAsset::KIND);
}

}  // namespace skeleton
