/*
 * Fills a coffee machine and runs it. PrepareLevel puts both containers in their empty state with
 * their alarms on, and PrepareSequence waits for coffee and water in parallel, each clearing its
 * own alarm. The cup is awaited only after both are in, and placing it starts the machine and its
 * timed sounds.
 */
#include "game/DragItemGame/Levels/DigLevelCoffeeMachine/DigLevelCoffeeMachine.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelCoffeeMachine::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemCoffee", itemCoffee);
    f("itemWater", itemWater);
    f("itemCup", itemCup);
    f("targetCoffee", targetCoffee);
    f("targetWater", targetWater);
    f("targetCup", targetCup);
    f("sfxPoof", sfxPoof);
    f("sfxWaterSplash", sfxWaterSplash);
    f("sfxPop", sfxPop);
    f("sfxBlender", sfxBlender);
    f("sfxSwoosh", sfxSwoosh);
}

void DigLevelCoffeeMachine::PrepareLevel() {
    SetTrack(TRACK_CONTAINER_COFFEE, "Container-CoffeeOff");
    SetTrack(TRACK_CONTAINER_WATER, "Container-WaterOff");
    // Container, alarm and machine each have a track of their own, so coffee can go in while the
    // water alarm carries on.
    SetTrack(TRACK_ALARM_COFFEE, "CoffeeAlarm-On", true);
    SetTrack(TRACK_ALARM_WATER, "WaterAlarm-On", true);
    SetTrack(TRACK_MACHINE_WORK, "MachineWork-Off");
}

std::shared_ptr<SequenceAction> DigLevelCoffeeMachine::PrepareSequence() {
    return SequenceAction::Of(
        ParallelAction::Of(AwaitThen(itemCoffee.Get(), targetCoffee.Get(),
                                     [this] {
                                         Play(sfxPoof.Get());
                                         SetTrack(TRACK_CONTAINER_COFFEE, "Container-CoffeeOn");
                                         // Uses the track the alarm was started on in
                                         // PrepareLevel; on another track the alarm animation
                                         // would keep playing.
                                         SetTrack(TRACK_ALARM_COFFEE, "CoffeeAlarm-Off");
                                     }),
                           AwaitThen(itemWater.Get(), targetWater.Get(),
                                     [this] {
                                         Play(sfxWaterSplash.Get());
                                         SetTrack(TRACK_CONTAINER_WATER, "Container-WaterOn");
                                         SetTrack(TRACK_ALARM_WATER, "WaterAlarm-Off");
                                     })),
        AwaitThen(itemCup.Get(), targetCup.Get(),
                  [this] {
                      Play(sfxPop.Get());
                      // Delays are measured from the cup's placement, not from the previous call,
                      // so the order of these lines does not matter: the blender sounds at 0.9
                      // seconds, then the swooshes at 2.65 and 3.45. The 4.0 second wait ends 0.55
                      // seconds after the last.
                      PlayAt(2.65f, sfxSwoosh.Get());
                      PlayAt(3.45f, sfxSwoosh.Get());
                      PlayAt(0.9f, sfxBlender.Get());
                      SetTrack(TRACK_MACHINE_WORK, "MachineWork-On");
                  }),
        Wait(4.0f), CompleteLevel());
}

}  // namespace game
