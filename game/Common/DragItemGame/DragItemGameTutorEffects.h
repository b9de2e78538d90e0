#pragma once
// The looping hint animation: a hand carries a copy of an item from the item to its target. At
// most one runs; each new one first removes the previous.
#include "game/Common/DragItemGame/TutorialHandDragItemGame.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"

namespace game {

class DraggableItem;
class IDragTarget;

class DragItemGameTutorEffects : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DragItemGameTutorEffects";

    engine::Ref<TutorialHandDragItemGame> tutorHandPrefab;

    // `target`, when given, is what the hand's line on the text screen names at dragTarget.
    void ShowDragItemTutor(DraggableItem* dragItemOrig, engine::Vector3 dragTarget,
                           IDragTarget* target = nullptr);
    void TryHideTutor();
    engine::GameObject* CurrentTutor() const { return currentTutor_.Get(); }
    // Seconds of one loop of the running animation (0 when none runs).
    float LoopDuration() const { return loopDuration_; }

    void Serialize(engine::Fields& f) override;

private:
    engine::Ref<engine::GameObject> currentTutor_;
    float loopDuration_ = 0;
};

}  // namespace game
