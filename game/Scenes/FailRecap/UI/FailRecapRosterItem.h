#pragma once
// One cell of the fail roster: a level's thumbnail with a watched or unwatched look and the name of
// its fail ("Level 3 stage 2: ny_rooftop_date"). The whole cell is a button; a click plays the
// click sound and raises OnClick.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class FailRecapRosterItem : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapRosterItem";
    static constexpr float BOUNCE_SCALE = 1.1f;
    static constexpr float BOUNCE_DURATION = 0.25f;

    struct ItemData {
        int levelIndex = 0;
        int stageIndex = 0;
        bool isFailWatched = false;
        bool operator==(const ItemData&) const = default;
    };

    engine::Ref<ui::RectTransform> layoutRoot;
    engine::Ref<ui::Button> btnGeneral;
    engine::Ref<ui::Image> imgThumbnail;
    engine::Ref<ui::Text> lblName;
    engine::Ref<ui::Image> imgFrameRegular;
    engine::Ref<ui::Image> imgFrameWatched;
    engine::Ref<ui::Image> imgWatchedDim;
    engine::Ref<ui::Image> imgWatchedIcon;
    engine::Ref<ui::Image> imgPlayIndicator;

    engine::Event<> OnClick;

    // "Level 3 stage 2: ny_rooftop_date": the fail of that stage, as the screen names it.
    static std::string FailName(int levelIndex, int stageIndex);

    void Initialize(const ItemData& itemData);
    void SetItemData(const ItemData& itemData);
    const ItemData& Data() const { return itemData_; }
    ui::RectTransform* LayoutRoot() const { return layoutRoot.Get(); }
    void SetVisible(bool visible);
    void AnimateBounce();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshView();

    ItemData itemData_;
    tween::Tween tweenBounceAnimation_;
    engine::Subscription click_;
};

}  // namespace game
