#pragma once
// The base of action-sequence puzzle scripts: at the first frame the script's root sequence goes
// to its action system, which then advances on real time (the story is paused while a puzzle
// runs). The helpers are the words the scripts are written in.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "game/Common/Actions/ActionSystem.h"
#include "game/Common/Actions/SequenceAction.h"
#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace skeleton {
class AnimationState;
}

namespace game {

class DragTarget;

class DragItemActionLevel : public DragItemBaseLevel {
public:
    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;

    ActionSystem& Actions() { return actionSystem_; }
    skeleton::AnimationState* AnimState() const;

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
    // Item flags and the skeleton's starting state, before the sequence begins.
    virtual void PrepareLevel() {}
    virtual std::shared_ptr<SequenceAction> PrepareSequence() = 0;

    // Steps.
    ActionPtr Await(DraggableItem* item, DragTarget* target, bool consume = true);
    // One step listing several targets: a drop on any of them is accepted.
    ActionPtr AwaitAny(DraggableItem* item, std::initializer_list<DragTarget*> targets, bool consume = true);
    // One step listing several items: any of them dropped on the target is accepted.
    ActionPtr AwaitAnyItem(std::initializer_list<DraggableItem*> items, DragTarget* target);
    // The await step, then a run of the effects on the frame after it.
    ActionPtr AwaitThen(DraggableItem* item, DragTarget* target, std::function<void()> effects);
    ActionPtr AwaitKeptThen(DraggableItem* item, DragTarget* target, std::function<void()> effects);
    ActionPtr AwaitDiscardThen(DraggableItem* item, std::function<void()> effects);
    static ActionPtr Run(std::function<void()> effects);
    static ActionPtr Wait(float seconds);
    static ActionPtr Show(DraggableItem* item);
    static ActionPtr MakeInteractive(DraggableItem* item);
    // Through the level's ConsumeItem, so the controller also drops the item's targets.
    ActionPtr Consume(DraggableItem* item);
    ActionPtr CompleteLevel();

    // Effects inside a run.
    void SetTrack(int track, std::string_view animation, bool loop = false);
    void QueueTrack(int track, std::string_view animation, bool loop, float delay);
    static void Play(audio::AudioClip* clip, float volume = 1.0f);
    static void PlayAt(float delay, audio::AudioClip* clip);

private:
    ActionSystem actionSystem_;
};

}  // namespace game
