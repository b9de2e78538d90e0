/*
 * Tells a TypeRegistry how to build the engine's own components and assets, pairing each name with
 * a type or a factory that turns a JSON document into an asset.
 */
#include "platform/engine/EngineTypes.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace engine {

void RegisterTypes(TypeRegistry& types) {
    types.RegisterComponent<Transform>("Transform");
    types.RegisterComponent<Camera>("Camera");
    types.RegisterComponent<SpriteRenderer>("SpriteRenderer");
    types.RegisterAsset("text", [](const nlohmann::json& doc, const AssetSource& src) {
        auto t = std::make_unique<TextAsset>();
        auto it = doc.find("text");
        // A missing "text" and one that is not a string are both refused; an empty string is
        // accepted.
        if (it == doc.end() || !it->is_string())
            throw ContentException(src.file + ": a text asset needs a \"text\" string");
        t->text = it->get<std::string>();
        return std::unique_ptr<Asset>(std::move(t));
    });
    types.RegisterAsset("prefab", [](const nlohmann::json& doc, const AssetSource& src) {
        return Prefab::FromDocument(doc, src.file);
    });
}

}  // namespace engine
