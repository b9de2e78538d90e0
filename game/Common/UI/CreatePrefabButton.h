#pragma once
// A control that opens a menu from a template when clicked (the settings and developer menus).
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/RectTransform.h"

namespace game {

class CreatePrefabButton : public engine::Behaviour, public ui::IPointerClickHandler {
public:
    static constexpr const char* TYPE_NAME = "CreatePrefabButton";

    engine::Ref<engine::GameObject> menuPrefab;
    // Where the menu goes; the button's own parent when not set.
    engine::Ref<ui::RectTransform> parent;

    void OnPointerClick(ui::PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;
};

}  // namespace game
