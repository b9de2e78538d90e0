#pragma once
// Held by a level scene's UI: the mystery-box popup template, where its copy goes, and the one
// popup it made. The level-completed dialog alone shows it.
#include <functional>
#include <string>

#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenPopup.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Fields;
}

namespace game {

class MysteryBoxOpenManager {
public:
    engine::Ref<MysteryBoxOpenPopup> popupPrefab;
    engine::Ref<ui::RectTransform> popupHost;

    // Nothing while a popup is held, even for another box.
    void Show(const std::string& mysteryBoxId, std::function<void()> onCloseAction,
              std::function<void()> displayNoConnection);
    void Hide();
    bool IsShown() const { return static_cast<bool>(popupInstance_); }
    MysteryBoxOpenPopup* ActivePopup() const { return popupInstance_.Get(); }

    void Serialize(engine::Fields& f);

private:
    engine::Ref<MysteryBoxOpenPopup> popupInstance_;
};

}  // namespace game
