/*
 * Draws one roster cell from its ItemData and passes clicks on to the roster. Each new ItemData is
 * stored and followed by a full redraw, so the look depends on the latest data alone, apart from a
 * thumbnail that could not be loaded. The bounce is separate and touches only the scale of the
 * layout root.
 */
#include "game/Scenes/FailRecap/UI/FailRecapRosterItem.h"

#include <fmt/format.h>

#include "game/Common/AudioManager.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace game {

void FailRecapRosterItem::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("layoutRoot", layoutRoot)("btnGeneral", btnGeneral)("imgThumbnail", imgThumbnail)("lblName", lblName);
    f("imgFrameRegular", imgFrameRegular)("imgFrameWatched", imgFrameWatched);
    f("imgWatchedDim", imgWatchedDim)("imgWatchedIcon", imgWatchedIcon)("imgPlayIndicator", imgPlayIndicator);
}

void FailRecapRosterItem::Awake() {
    // Wired at once: the roster subscribes right after making the cell, before its first frame.
    if (!btnGeneral) return;
    engine::Ref<FailRecapRosterItem> self = this;
    click_ = btnGeneral->onClick.Subscribe([self] {
        if (!self) return;
        if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
        self->OnClick.Invoke();
    });
}

// Stops a bounce still in progress, so it does not go on scaling a cell that is being destroyed.
void FailRecapRosterItem::OnDestroy() {
    if (tweenBounceAnimation_.IsActive()) tweenBounceAnimation_.Kill();
}

void FailRecapRosterItem::Initialize(const ItemData& itemData) {
    SetItemData(itemData);
}

void FailRecapRosterItem::SetItemData(const ItemData& itemData) {
    itemData_ = itemData;
    RefreshView();
}

// Indices count from zero and are shown from one, so (2, 1) gives "Level 3 stage 2". A level
// without an asset reference gets "?" in place of its id. The recap scene uses this too, so both
// screens name a fail alike.
std::string FailRecapRosterItem::FailName(int levelIndex, int stageIndex) {
    const auto level = ModelController::Instance().LevelRepoModel().GetLevel(levelIndex);
    const LevelAssetRef* ref = level.levelRef.Get();
    return fmt::format("Level {} stage {}: {}", levelIndex + 1, stageIndex + 1,
                       ref ? ref->UniqueId() : std::string("?"));
}

void FailRecapRosterItem::RefreshView() {
    if (imgThumbnail) {
        const auto level = ModelController::Instance().LevelRepoModel().GetLevel(itemData_.levelIndex);
        // If the level or its thumbnail cannot be found, the image keeps the sprite it already
        // had.
        if (const LevelAssetRef* ref = level.levelRef.Get())
            if (ui::Sprite* thumbnail = ref->Thumbnail().TryLoadResourceObject())
                imgThumbnail->sprite = thumbnail;
    }
    if (lblName) lblName->text = FailName(itemData_.levelIndex, itemData_.stageIndex);
    const bool watched = itemData_.isFailWatched;
    auto show = [](const engine::Ref<ui::Image>& img, bool active) {
        if (img) img->gameObject()->SetActive(active);
    };
    show(imgFrameRegular, !watched);
    show(imgPlayIndicator, !watched);
    show(imgFrameWatched, watched);
    show(imgWatchedDim, watched);
    show(imgWatchedIcon, watched);
}

void FailRecapRosterItem::SetVisible(bool visible) {
    if (layoutRoot) layoutRoot->gameObject()->SetActive(visible);
}

void FailRecapRosterItem::AnimateBounce() {
    if (!layoutRoot) return;
    // A bounce still running is ended first, so two tweens never drive the same scale.
    if (tweenBounceAnimation_.IsActive()) tweenBounceAnimation_.Kill();
    // Jumps to 1.1 at once and eases back to 1 over 0.25 s. OutQuad is fastest at the start: at
    // 0.125 s it has covered 75 percent of the way, a scale of 1.025.
    layoutRoot->SetLocalScale({BOUNCE_SCALE, BOUNCE_SCALE, 1});
    tweenBounceAnimation_ = tween::DOScale(layoutRoot.Get(), 1.f, BOUNCE_DURATION)
                                .SetEase(tween::Ease::OutQuad)
                                .SetUpdate(true)
                                .SetLink(gameObject());
}

}  // namespace game
