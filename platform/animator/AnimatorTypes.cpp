/*
 * Registers the Animator component and the loader that turns "animator" documents into
 * controllers.
 */
#include "platform/animator/AnimatorTypes.h"

#include "platform/animator/Animator.h"
#include "platform/animator/AnimatorController.h"
#include "platform/engine/TypeRegistry.h"

namespace animator {

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<Animator>("Animator");
    types.RegisterAsset(
        AnimatorController::KIND, [](const nlohmann::json& doc, const engine::AssetSource& src) {
            // Errors name the source's file, or its path when no file is given.
            auto c = AnimatorController::FromJson(doc, src.file.empty() ? src.path : src.file);
            if (c->name().empty()) {
                // An unnamed controller takes the last part of its path: "ui/Popup" gives "Popup".
                const auto slash = src.path.find_last_of('/');
                c->SetName(slash == std::string::npos ? src.path : src.path.substr(slash + 1));
            }
            return std::unique_ptr<engine::Asset>(std::move(c));
        });
}

}  // namespace animator
