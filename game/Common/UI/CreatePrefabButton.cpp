/*
 * Each click plays the interface sound if an audio manager exists, then puts a new copy of the
 * menu under its host.
 */
#include "game/Common/UI/CreatePrefabButton.h"

#include "game/Common/AudioManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

void CreatePrefabButton::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("menuPrefab", menuPrefab)("parent", parent);
}

void CreatePrefabButton::OnPointerClick(ui::PointerEventData&) {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
    engine::Transform* host = parent ? static_cast<engine::Transform*>(parent.Get()) : transform()->parent();
    // Clicking twice makes two menus, as no reference to the first is kept.
    engine::Instantiate(menuPrefab.Get(), host);
}

}  // namespace game
