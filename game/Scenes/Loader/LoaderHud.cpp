/*
 * Plays the loader character's animations on a single track and passes progress to the bar.
 * OnEnable resets both, Show starts the entrance, and Hide starts the exit and fills the bar. A
 * missing bar or skeleton is skipped, and the other still works.
 */
#include "game/Scenes/Loader/LoaderHud.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

namespace game {

void LoaderHud::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("zumblerooSkel", zumblerooSkel)("loadBar", loadBar)("rootLayout", rootLayout);
}

void LoaderHud::OnEnable() {
    if (loadBar) loadBar->SetProgressInstantly(0);
    if (!zumblerooSkel) return;
    // Comes before GetAnimationState, since the mixes and the first animation are set on that
    // state.
    zumblerooSkel->Initialize();
    skeleton::AnimationState* state = zumblerooSkel->GetAnimationState();
    if (!state) return;
    state->Data().SetMix(ZUMBLEROO_ANIM_INIT, ZUMBLEROO_ANIM_APPEAR, 0);
    state->Data().SetMix(ZUMBLEROO_ANIM_APPEAR, ZUMBLEROO_ANIM_IDLE, 0);
    // Idle can be cut off at any point of its loop, so its exit blends over 0.1; the other two
    // changes switch without a blend.
    state->Data().SetMix(ZUMBLEROO_ANIM_IDLE, ZUMBLEROO_ANIM_DISAPPEAR, 0.1f);
    state->SetAnimation(0, ZUMBLEROO_ANIM_INIT, false);
}

// The skeleton is set to update by hand, so it follows the smoothed frame time.
void LoaderHud::Update() {
    if (zumblerooSkel && zumblerooSkel->IsValid()) zumblerooSkel->Update(engine::Time::smoothDeltaTime());
}

void LoaderHud::Show() {
    skeleton::AnimationState* state = zumblerooSkel ? zumblerooSkel->GetAnimationState() : nullptr;
    if (!state) return;
    state->SetAnimation(0, ZUMBLEROO_ANIM_APPEAR, false);
    // Queued behind the entrance on the same track and looped, so it runs until Hide replaces it.
    state->AddAnimation(0, ZUMBLEROO_ANIM_IDLE, true, 0);
}

void LoaderHud::UpdateLoadProgress(float progress) {
    if (loadBar) loadBar->SetProgress(progress);
}

void LoaderHud::Hide() {
    if (loadBar) loadBar->SetProgress(1);
    skeleton::AnimationState* state = zumblerooSkel ? zumblerooSkel->GetAnimationState() : nullptr;
    if (state) state->SetAnimation(0, ZUMBLEROO_ANIM_DISAPPEAR, false);
}

}  // namespace game
