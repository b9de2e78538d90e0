/*
 * Builds a minimal puzzle script from two parallel placements, a pause, a discard and the finish.
 */
#include "game/DragItemGame/Levels/SamplePuzzle/SamplePuzzleLevel.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;

void SamplePuzzleLevel::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("key", key);
    f("coin", coin);
    f("apple", apple);
    f("lock", lock);
    f("jar", jar);
}

bt::TaskPtr SamplePuzzleLevel::PrepareScript() {
    // The apple's await starts only after both placements and the 0.3 s wait, so discarding it
    // cannot come first.
    return BT::Sequence(BT::Parallel(AwaitItemPlacement()->Items(key.Get())->Targets(lock.Get()),
                                     AwaitItemPlacement()->Items(coin.Get())->Targets(jar.Get())),
                        BT::WaitRealTime(0.3f), AwaitItemDiscard(apple.Get()), FinishLevel());
}

}  // namespace game
