#pragma once
// An asset named by its resources path and loaded only when asked, so that the asset holding the
// link does not load what it names. Nothing is cached: every load asks the resources again.
#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace game {

template <typename T>
class ResourceWeakLink {
public:
    std::string resourcePath;
    std::string assetGuid;
    // The authoring tool's direct reference; never read or written at run time, and not part of
    // the document, so that reading the link never loads its asset.
    engine::Ref<T> resourceObject;

    ResourceWeakLink() = default;
    explicit ResourceWeakLink(std::string path, std::string guid = {})
        : resourcePath(std::move(path)), assetGuid(std::move(guid)) {}

    const std::string& ResourcePath() const { return resourcePath; }
    const std::string& AssetGuid() const { return assetGuid; }
    std::string ToString() const { return resourcePath; }

    // The asset, or null: silently for an empty path, with a warning when nothing of type T is
    // found there.
    T* TryLoadResourceObject() const {
        if (resourcePath.empty()) return nullptr;
        T* asset = engine::Resources::Load<T>(resourcePath);
        if (!asset)
            engine::Debug::LogWarning("Cannot load weak link resource at path \"" + resourcePath + "\"");
        return asset;
    }

    template <typename U>
    ResourceWeakLink<U> Cast() const {
        return ResourceWeakLink<U>(resourcePath, assetGuid);
    }

    void Serialize(engine::Fields& f) {
        f("resourcePath", resourcePath);
        f("assetGuid", assetGuid);
    }
};

}  // namespace game
