/*
 * Builds a puzzle's script out of shared action objects and feeds the running sequence with frame
 * time. The step helpers merely create objects: waiting, showing or consuming happens when the
 * action system reaches the step, so effects belong inside a run and not directly in
 * PrepareSequence. Await steps receive the controller pointer while they are being built, so Init
 * has to come before Start. The animation and sound helpers look up their service at each call and
 * do nothing when it is absent.
 */
#include "game/Common/DragItemGame/DragItemActionLevel.h"

#include "game/Common/Actions/DelayAction.h"
#include "game/Common/Actions/RunnableAction.h"
#include "game/Common/AudioManager.h"
#include "game/Common/DragItemGame/Actions/AwaitItemPlacementAction.h"
#include "game/Common/DragItemGame/Actions/SetItemInteractiveAction.h"
#include "game/Common/DragItemGame/Actions/ShowItemAction.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/AnimationState.h"

namespace game {

void DragItemActionLevel::Serialize(engine::Fields& f) {
    DragItemBaseLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
}

// Gives null for a level without a skeleton, so scripts that call it directly need the same null
// check the helpers here make.
skeleton::AnimationState* DragItemActionLevel::AnimState() const {
    return skelGraphic ? skelGraphic->GetAnimationState() : nullptr;
}

void DragItemActionLevel::Start() {
    // With a default mix of 0 one animation replaces another at once, without a crossfade. It is
    // set before PrepareLevel so that the starting pose already follows it.
    if (auto* state = AnimState()) state->Data().SetDefaultMix(0);
    PrepareLevel();
    actionSystem_.SetAction(PrepareSequence());
}

void DragItemActionLevel::Update() {
    actionSystem_.Update(engine::Time::unscaledDeltaTime());
}

ActionPtr DragItemActionLevel::Await(DraggableItem* item, DragTarget* target, bool consume) {
    auto step = std::make_shared<AwaitItemPlacementAction>(gameController_.Get());
    step->Items(item).Targets(target).ConsumeItem(consume);
    return step;
}

// All targets go into one step, so a single accepted drop finishes it; a separate step per target
// would ask for several drops.
ActionPtr DragItemActionLevel::AwaitAny(DraggableItem* item, std::initializer_list<DragTarget*> targets,
                                        bool consume) {
    auto step = std::make_shared<AwaitItemPlacementAction>(gameController_.Get());
    step->Items(item).ConsumeItem(consume);
    for (DragTarget* t : targets) step->Targets(t);
    return step;
}

ActionPtr DragItemActionLevel::AwaitAnyItem(std::initializer_list<DraggableItem*> items, DragTarget* target) {
    auto step = std::make_shared<AwaitItemPlacementAction>(gameController_.Get());
    // The consume flag is not set here, so the step's own default decides whether the item is used
    // up.
    for (DraggableItem* i : items) step->Items(i);
    step->Targets(target);
    return step;
}

ActionPtr DragItemActionLevel::AwaitThen(DraggableItem* item, DragTarget* target,
                                         std::function<void()> effects) {
    return SequenceAction::Of(Await(item, target), Run(std::move(effects)));
}

ActionPtr DragItemActionLevel::AwaitKeptThen(DraggableItem* item, DragTarget* target,
                                             std::function<void()> effects) {
    // Passing false leaves the item unconsumed, so a later step can ask for the same item again.
    return SequenceAction::Of(Await(item, target, false), Run(std::move(effects)));
}

ActionPtr DragItemActionLevel::AwaitDiscardThen(DraggableItem* item, std::function<void()> effects) {
    return SequenceAction::Of(ActionPtr(AwaitItemDiscard(item)), Run(std::move(effects)));
}

ActionPtr DragItemActionLevel::Run(std::function<void()> effects) {
    return std::make_shared<RunnableAction>(std::move(effects));
}

ActionPtr DragItemActionLevel::Wait(float seconds) {
    return std::make_shared<DelayAction>(seconds);
}

ActionPtr DragItemActionLevel::Show(DraggableItem* item) {
    return std::make_shared<ShowItemAction>(item);
}

ActionPtr DragItemActionLevel::MakeInteractive(DraggableItem* item) {
    return std::make_shared<SetItemInteractiveAction>(item, true);
}

ActionPtr DragItemActionLevel::Consume(DraggableItem* item) {
    // The step may run long after it was built, so both objects are held as engine references and
    // tested at that moment; if either is gone the step does nothing.
    engine::Ref<DragItemActionLevel> self = this;
    engine::Ref<DraggableItem> consumed = item;
    return Run([self, consumed] {
        if (self && consumed) self->ConsumeItem(consumed.Get());
    });
}

ActionPtr DragItemActionLevel::CompleteLevel() {
    engine::Ref<DragItemActionLevel> self = this;
    return Run([self] {
        // The controller is read when the step runs, not when the sequence is built.
        if (self && self->gameController_) self->gameController_->HandleLevelComplete();
    });
}

void DragItemActionLevel::SetTrack(int track, std::string_view animation, bool loop) {
    if (auto* state = AnimState()) state->SetAnimation(track, animation, loop);
}

// Adds behind what the track already holds, while SetTrack replaces it; a usual pair is SetTrack
// for a one-off move, then QueueTrack for the loop that follows.
void DragItemActionLevel::QueueTrack(int track, std::string_view animation, bool loop, float delay) {
    if (auto* state = AnimState()) state->AddAnimation(track, animation, loop, delay);
}

void DragItemActionLevel::Play(audio::AudioClip* clip, float volume) {
    if (auto* audio = AudioManager::instance()) audio->PlayAudio(clip, volume);
}

void DragItemActionLevel::PlayAt(float delay, audio::AudioClip* clip) {
    if (auto* audio = AudioManager::instance()) audio->PlayAudioDelayed(delay, clip, 1.0f);
}

}  // namespace game
