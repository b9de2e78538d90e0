/*
 * Connects the buttons of a debug panel to whichever game manager it was given, through an
 * adapter. Init takes over the adapter, wires the buttons once and closes the panel. Show and Hide
 * then switch the layout and the adapter together, so the story scene's adapter takes a time-scale
 * handle on Show and gives it up on Hide. Stage buttons call straight into the adapter, while a
 * fast-forward press runs a tween that feeds it rising time scales.
 */
#include "game/Common/UI/Debug/PlaybackDebugPanel.h"

#include "game/Scenes/Gameplay/GameplayScene.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace game {

// ---- the story scene's adapter ----

PlaybackDebugPanel::RegularGameManagerAdapter::RegularGameManagerAdapter(GameplayScene& scene)
    : scene_(&scene) {}

void PlaybackDebugPanel::RegularGameManagerAdapter::OnEnable() {
    // A handle left from an earlier call is freed first, so enabling twice does not leave two of
    // them with the manager.
    if (handle_) handle_->TryFreeHandle();
    handle_ = TimeScaleManager::Instance().ObtainHandle(this, "PlaybackDebugPanel");
}

void PlaybackDebugPanel::RegularGameManagerAdapter::OnDisable() {
    if (handle_) handle_->TryFreeHandle();
    handle_.reset();
}

void PlaybackDebugPanel::RegularGameManagerAdapter::GoPrevStage() {
    if (GameplayScene* s = scene_.Get()) s->GoPrevStageDebug();
}

void PlaybackDebugPanel::RegularGameManagerAdapter::GoNextStage() {
    if (GameplayScene* s = scene_.Get()) s->GoNextStageDebug();
}

void PlaybackDebugPanel::RegularGameManagerAdapter::Revive() {
    if (GameplayScene* s = scene_.Get()) s->RestartStageDebug();
}

void PlaybackDebugPanel::RegularGameManagerAdapter::SetTimeScale(float timeScale) {
    // With no handle, as after OnDisable, the request is dropped.
    if (handle_) handle_->SetTimeScale(timeScale);
}

// ---- panel ----

void PlaybackDebugPanel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("layoutRoot", layoutRoot)("btnPrevStage", btnPrevStage)("btnNextStage", btnNextStage)("btnRevive",
                                                                                            btnRevive);
}

void PlaybackDebugPanel::FastForwardButton::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("panel", panel);
}

void PlaybackDebugPanel::Awake() {
    isShown_ = layoutRoot && layoutRoot->activeSelf();
}

void PlaybackDebugPanel::Init(GameplayScene& gameManager) {
    Init(std::make_unique<RegularGameManagerAdapter>(gameManager));
}

void PlaybackDebugPanel::Init(std::unique_ptr<IGameManagerAdapter> adapter) {
    if (gameManager_) gameManager_->Dispose();
    gameManager_ = std::move(adapter);
    // The listeners look up gameManager_ when clicked instead of capturing an adapter, so one
    // wiring serves later adapters too. Without the flag a second Init would make one click act
    // twice.
    if (!wired_) {
        wired_ = true;
        engine::Ref<PlaybackDebugPanel> self(this);
        auto call = [self](void (IGameManagerAdapter::*op)()) {
            return [self, op] {
                if (PlaybackDebugPanel* p = self.Get())
                    if (p->gameManager_) (p->gameManager_.get()->*op)();
            };
        };
        if (ui::Button* b = btnPrevStage.Get())
            b->onClick.AddListener(call(&IGameManagerAdapter::GoPrevStage));
        if (ui::Button* b = btnNextStage.Get())
            b->onClick.AddListener(call(&IGameManagerAdapter::GoNextStage));
        if (ui::Button* b = btnRevive.Get()) b->onClick.AddListener(call(&IGameManagerAdapter::Revive));
    }
    // A layout already active at Awake counts as shown although Show never ran. Enabling the
    // adapter here gives the OnDisable inside Hide its matching call.
    if (isShown_ && gameManager_) gameManager_->OnEnable();
    Hide();
}

void PlaybackDebugPanel::Show() {
    if (isShown_) return;
    isShown_ = true;
    if (engine::GameObject* root = layoutRoot.Get()) root->SetActive(true);
    if (gameManager_) gameManager_->OnEnable();
}

void PlaybackDebugPanel::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    tweenTimeScaleRamp_.Kill();
    if (gameManager_) gameManager_->OnDisable();
    if (engine::GameObject* root = layoutRoot.Get()) root->SetActive(false);
}

void PlaybackDebugPanel::OnDestroy() {
    tweenTimeScaleRamp_.Kill();
    if (gameManager_) gameManager_->Dispose();
    gameManager_.reset();
}

void PlaybackDebugPanel::OnFastForwardButtonDown() {
    tweenTimeScaleRamp_.Kill();
    engine::Ref<PlaybackDebugPanel> self(this);
    // Runs on unscaled time, otherwise the ramp would speed itself up through the time scale it
    // sets.
    tweenTimeScaleRamp_ = tween::Value(1.f, 4.f, 1.f,
                                       [self](float v) {
                                           if (PlaybackDebugPanel* p = self.Get())
                                               if (p->gameManager_) p->gameManager_->SetTimeScale(v);
                                       })
                              .SetUpdate(true)
                              .SetLink(gameObject());
}

void PlaybackDebugPanel::OnFastForwardButtonUp() {
    // The ramp has to stop first, since a later tick would overwrite the 1 set below.
    tweenTimeScaleRamp_.Kill();
    if (gameManager_) gameManager_->SetTimeScale(1);
}

}  // namespace game
