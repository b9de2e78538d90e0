/*
 * Feeds a seagull three times, each accepted item moving one skeleton track to its next stage. The
 * items are interchangeable: the stage depends on how many have been fed, not on which one.
 */
#include "game/DragItemGame/Levels/SeagullFeast/DigLevelSeagullFeast.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelSeagullFeast::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("dragItem0", dragItem0);
    f("dragItem1", dragItem1);
    f("dragItem2", dragItem2);
    f("dragTargetSeagull", dragTargetSeagull);
    f("sfxBite", sfxBite);
    f("sfxSeagullHappy", sfxSeagullHappy);
    f("sfxSeagullJump", sfxSeagullJump);
}

bt::TaskPtr DigLevelSeagullFeast::PrepareScript() {
    // Only these idle-to-intro changes are set to cut without blending. Other changes, such as an
    // intro into its own idle, keep the default mix.
    auto& data = State(skelGraphic).Data();
    data.SetMix("Stage0Idle", "Stage1Intro", 0);
    data.SetMix("Stage1Idle", "Stage2Intro", 0);
    data.SetMix("Stage2Idle", "Stage3Intro", 0);
    Track(skelGraphic, 0, "Stage0Idle", true);
    // Each await lists all three items, so the script need not know which are already eaten.
    auto feed = [this](std::function<void()> effect) {
        return AwaitItemPlacement()
            ->Items(dragItem0.Get(), dragItem1.Get(), dragItem2.Get())
            ->Targets(dragTargetSeagull.Get())
            ->OnCorrectPlacement(
                [this, effect = std::move(effect)](DraggableItem*, IDragTarget*, engine::Vector3) {
                    Play(sfxBite);
                    effect();
                });
    };
    auto stage = [this](const char* intro, const char* idle) {
        return [this, intro, idle] {
            Track(skelGraphic, 0, intro);
            State(skelGraphic).AddAnimation(0, idle, true, 0);
        };
    };
    // The last stage queues no idle. Its sounds start at 1.2 s and 2.6 s, inside the 5.5 s wait
    // before the finish.
    return BT::Sequence(feed(stage("Stage1Intro", "Stage1Idle")), feed(stage("Stage2Intro", "Stage2Idle")),
                        feed([this] {
                            PlayDelayed(1.2f, sfxSeagullHappy);
                            PlayDelayed(2.6f, sfxSeagullJump);
                            Track(skelGraphic, 0, "Stage3Intro");
                        }),
                        BT::WaitRealTime(5.5f), FinishLevel());
}

}  // namespace game
