/*
 * Builds the fail cells, passes on clicks from them and from the close button as events, and works
 * out the scroll position for a given cell. FindFailItem has nothing to return until Initialize
 * has run; its result can go straight to ScrollInstantlyTo, which accepts null. The close button
 * does not call Hide: whoever listens to OnCloseButtonClick has to. Hide has an effect only after
 * Show.
 */
#include "game/Scenes/FailRecap/UI/FailRecapRosterPopup.h"

#include <algorithm>

#include "game/Common/AudioManager.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/ui/Canvas.h"

namespace game {

void FailRecapRosterPopup::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("canvasGroup", canvasGroup)("scrollRect", scrollRect)("failItemGroup", failItemGroup);
    f("btnClose", btnClose)("failItemPrefab", failItemPrefab);
}

void FailRecapRosterPopup::Awake() {
    if (!btnClose) return;
    engine::Ref<FailRecapRosterPopup> self = this;
    closeClick_ = btnClose->onClick.Subscribe([self] {
        if (!self) return;
        if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
        self->OnCloseButtonClick.Invoke();
    });
}

void FailRecapRosterPopup::Initialize() {
    GenerateItems();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void FailRecapRosterPopup::GenerateItems() {
    // Old cells go first, so a second Initialize replaces the grid and does not append to it.
    for (auto& item : failItems_)
        if (item) engine::Destroy(item->gameObject());
    failItems_.clear();

    auto& model = ModelController::Instance();
    const int maxCompleted = model.GameData().GetMaxCompletedLevelIndex();
    const auto records = model.FailRecapModel().PrepareFailData(0, maxCompleted + 1);
    std::vector<FailRecapRosterItem::ItemData> data;
    for (const auto& record : records)
        for (const auto& stage : record.stages)
            data.push_back({record.levelIndex, stage.stageIndex, stage.isFailWatched});

    // Without a prefab the list stays empty, so FindFailItem returns null for every stage.
    if (!failItemPrefab) return;
    engine::Transform* parent = failItemGroup ? failItemGroup->transform() : transform();
    failItems_.reserve(data.size());
    engine::Ref<FailRecapRosterPopup> self = this;
    for (const auto& itemData : data) {
        FailRecapRosterItem* item = engine::Instantiate(failItemPrefab.Get(), parent);
        item->Initialize(itemData);
        engine::Ref<FailRecapRosterItem> cell = item;
        // Both references are tested at the click, so nothing is raised once the popup or the cell
        // is gone.
        item->OnClick.AddListener([self, cell] {
            if (self && cell) self->OnFailItemClick.Invoke(cell->Data());
        });
        failItems_.push_back(cell);
    }
}

void FailRecapRosterPopup::Show() {
    if (isDestroying_) return;
    isShown_ = true;
}

void FailRecapRosterPopup::Hide() {
    if (!isShown_ || isDestroying_) return;
    // Set before the destruction is requested, so further Show and Hide calls return at once.
    // isShown_ stays true.
    isDestroying_ = true;
    if (canvasGroup) canvasGroup->interactable = false;
    engine::Destroy(gameObject());
}

FailRecapRosterItem* FailRecapRosterPopup::FindFailItem(int levelIndex, int stageIndex) const {
    for (const auto& item : failItems_)
        if (item && item->Data().levelIndex == levelIndex && item->Data().stageIndex == stageIndex)
            return item.Get();
    return nullptr;
}

float FailRecapRosterPopup::EvalScrollPosition(float y, float contentHeight, float viewportHeight) {
    // An empty content has nothing to scroll to (and must not divide by zero).
    if (!(contentHeight > 0)) return 1;
    // f is the height of y above the content's bottom edge, as a share of the content. The next
    // line pushes it away from the middle by the viewport's share: with content 1000 and viewport
    // 400, y = 300 gives f = 0.8 and then 0.8 + 0.3 * 0.4 = 0.92, while y = 0 stays at 0.5.
    const float f = std::clamp((y + 0.5f * contentHeight) / contentHeight, 0.f, 1.f);
    return std::clamp(f + (f - 0.5f) * viewportHeight / contentHeight, 0.f, 1.f);
}

void FailRecapRosterPopup::ScrollInstantlyTo(FailRecapRosterItem* item) {
    if (!item || !scrollRect) return;
    // Layout has to be up to date before the sizes and the cell's place are read, as the cells may
    // have just been made.
    ui::Canvas::ForceUpdateCanvases();
    ui::RectTransform* content = scrollRect->content.Get();
    ui::RectTransform* view = scrollRect->viewRect();
    if (!content || !view) return;
    const float h = content->rect().height;
    const float v = view->rect().height;
    const float y = item->transform()->localPosition().y;
    scrollRect->SetVerticalNormalizedPosition(EvalScrollPosition(y, h, v));
}

void FailRecapRosterPopup::SetCloseButtonVisible(bool visible) {
    if (btnClose) btnClose->gameObject()->SetActive(visible);
}

}  // namespace game
