#pragma once
// The scrollable grid of every fail of the completed levels, one cell per stage with a fail
// outcome, in level then stage order. The data is read once, when the cells are made.
#include <vector>

#include "game/Scenes/FailRecap/UI/FailRecapRosterItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace game {

class FailRecapRosterPopup : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapRosterPopup";

    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::ScrollRect> scrollRect;
    engine::Ref<ui::GridLayoutGroup> failItemGroup;
    engine::Ref<ui::Button> btnClose;
    engine::Ref<FailRecapRosterItem> failItemPrefab;

    engine::Event<> OnCloseButtonClick;
    engine::Event<const FailRecapRosterItem::ItemData&> OnFailItemClick;

    // Makes the cells and scrolls to the top.
    void Initialize();
    void Show();
    // Once; the popup then destroys itself and never shows again.
    void Hide();
    bool IsShown() const { return isShown_; }
    bool IsDestroying() const { return isDestroying_; }

    const std::vector<engine::Ref<FailRecapRosterItem>>& FailItems() const { return failItems_; }
    FailRecapRosterItem* FindFailItem(int levelIndex, int stageIndex) const;
    void ScrollInstantlyTo(FailRecapRosterItem* item);
    // The vertical scroll position that brings a cell into view: y is the cell's vertical place
    // in a content `contentHeight` high around its centre, seen through `viewportHeight`.
    static float EvalScrollPosition(float y, float contentHeight, float viewportHeight);
    void SetCloseButtonVisible(bool visible);

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    void GenerateItems();

    std::vector<engine::Ref<FailRecapRosterItem>> failItems_;
    bool isShown_ = false;
    bool isDestroying_ = false;
    engine::Subscription closeClick_;
};

}  // namespace game
