#pragma once
// Held by a level scene's UI: the level-completed templates, one per style, where the copy goes,
// and the one live dialog.
#include <functional>
#include <string>

#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Fields;
}

namespace game {

class LevelCompletedDialogManager {
public:
    // Named after the playable characters the template shows.
    enum class Style { Zb = 0, Gj = 1, ZbGj = 2, GjZb = 3 };

    engine::Ref<LevelCompletedDialog> dialogPrefabZb;
    engine::Ref<LevelCompletedDialog> dialogPrefabGj;
    engine::Ref<LevelCompletedDialog> dialogPrefabZbGj;
    engine::Ref<LevelCompletedDialog> dialogPrefabGjZb;
    engine::Ref<ui::RectTransform> popupHost;

    // Nothing while a dialog lives (its callbacks are dropped). The forwarders run every time the
    // dialog raises its events; the manager keeps the dialog.
    void Show(Style style, MysteryBoxOpenManager* mysteryBoxPopup,
              NoConnectionPopup::Manager* noConnectionPopup, int levelIndex,
              std::function<void(bool)> onShowRandomFailRecap, std::function<void()> onCompletionAction);
    void Hide();
    // A dialog destroyed by other means counts as not shown.
    bool IsPopupShown() const { return static_cast<bool>(dialogInstance_); }
    LevelCompletedDialog* DialogInstance() const { return dialogInstance_.Get(); }

    void Serialize(engine::Fields& f);

private:
    LevelCompletedDialog* TemplateOf(Style style) const;

    engine::Ref<LevelCompletedDialog> dialogInstance_;
};

std::string ToString(LevelCompletedDialogManager::Style style);

}  // namespace game
