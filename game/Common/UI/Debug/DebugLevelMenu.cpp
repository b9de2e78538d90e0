/*
 * Builds one button per level and, on a click, updates the progress in the model before opening
 * that level. Start uses the prototype itself as the first entry and clones it for the rest; each
 * listener carries its level's global index to ChooseLevel. Scrolling comes last, once the entries
 * exist.
 */
#include "game/Common/UI/Debug/DebugLevelMenu.h"

#include "game/Common/LevelSceneResolver.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

void DebugLevelMenu::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("scrollRect", scrollRect)("parent", parent)("protoItem", protoItem)("btnClose", btnClose);
}

void DebugLevelMenu::Awake() {
    if (ui::Button* close = btnClose.Get()) {
        engine::Ref<engine::GameObject> self(gameObject());
        close->onClick.AddListener([self] {
            if (engine::GameObject* go = self.Get()) engine::Destroy(go);
        });
    }
}

float DebugLevelMenu::ScrollPositionFor(int current, int count) {
    // A single entry would divide by zero below.
    if (count <= 1) return 0.f;
    // With 5 levels, index 0 gives 1, index 2 gives 0.5 and index 4 gives 0.
    return 1.f - static_cast<float>(current) / static_cast<float>(count - 1);
}

void DebugLevelMenu::ChooseLevel(int globalLevelIndex) {
    ModelController& model = ModelController::Instance();
    // The model is brought up to date before ShowScene, so the level opens on the new progress.
    model.GameData().SetCurrentLevelIndex(globalLevelIndex, false);
    // Choosing index 7 passes 6 as the last completed level; choosing 0 passes -1, meaning none.
    model.GameData().TryUpdateMaxCompletedLevelIndex(globalLevelIndex - 1);
    model.FailRecapModel().InvalidateUnwatchedFailCount();
    LevelSceneResolver::ShowScene(nullptr, LevelSceneResolver::SceneParams::ForLevel(globalLevelIndex));
}

void DebugLevelMenu::Start() {
    const ModelController& model = ModelController::Instance();
    const int current = model.GameData().GetCurrentLevelIndex();
    const auto& levels = model.LevelRepoModel().Levels();
    ui::Button* proto = protoItem.Get();
    if (levels.empty() || !proto) return;
    bool currentListed = false;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelRepoModel::LevelInfo& info = levels[i];
        ui::Button* item =
            i == 0 ? proto
                   : engine::Instantiate(proto, parent ? parent->transform() : proto->transform()->parent());
        // The prototype already shows the first level's id when it is cloned, so a level without a
        // reference gets an empty label rather than keeping that text.
        if (ui::Text* label = item->GetComponentInChildren<ui::Text>(true))
            label->text = info.levelRef ? info.levelRef->UniqueId() : std::string();
        // Copied by value, so the listener does not depend on the level list after the loop.
        const int g = info.globalLevelIndex;
        item->onClick.AddListener([g] { ChooseLevel(g); });
        if (g == current) currentListed = true;
    }
    // A current index missing from the list could fall outside the scroll range: index 7 of 5
    // levels gives 1 - 7/4 = -0.75. The list then keeps its position.
    if (currentListed)
        if (ui::ScrollRect* scroll = scrollRect.Get())
            scroll->SetVerticalNormalizedPosition(
                ScrollPositionFor(current, static_cast<int>(levels.size())));
}

}  // namespace game
