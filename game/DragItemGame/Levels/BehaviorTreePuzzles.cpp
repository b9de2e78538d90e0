#include "game/DragItemGame/Levels/BehaviorTreePuzzles.h"

#include "game/DragItemGame/Levels/BikeFuelUp/DigLevelBikeFuelUp.h"
#include "game/DragItemGame/Levels/BowlingBalls/DigLevelBowlingBalls.h"
#include "game/DragItemGame/Levels/CableManagement/DigLevelCableManagement.h"
#include "game/DragItemGame/Levels/DarkCargoContainer/DigLevelDarkCargoContainer.h"
#include "game/DragItemGame/Levels/EnergyVendingMachine/DigLevelEnergyVendingMachine.h"
#include "game/DragItemGame/Levels/FrenchWindow/DigLevelFrenchWindow.h"
#include "game/DragItemGame/Levels/GarbageSort/DigLevelGarbageSort.h"
#include "game/DragItemGame/Levels/SeagullFeast/DigLevelSeagullFeast.h"
#include "game/DragItemGame/Levels/SecurityFence/DigLevelSecurityFence.h"

namespace game {

void RegisterBehaviorTreePuzzles(engine::TypeRegistry& types) {
    types.RegisterComponent<DigLevelEnergyVendingMachine>(DigLevelEnergyVendingMachine::TYPE_NAME);
    types.RegisterComponent<DigLevelSecurityFence>(DigLevelSecurityFence::TYPE_NAME);
    types.RegisterComponent<DigLevelBikeFuelUp>(DigLevelBikeFuelUp::TYPE_NAME);
    types.RegisterComponent<DigLevelDarkCargoContainer>(DigLevelDarkCargoContainer::TYPE_NAME);
    types.RegisterComponent<DigLevelFrenchWindow>(DigLevelFrenchWindow::TYPE_NAME);
    types.RegisterComponent<DigLevelCableManagement>(DigLevelCableManagement::TYPE_NAME);
    types.RegisterComponent<DigLevelBowlingBalls>(DigLevelBowlingBalls::TYPE_NAME);
    types.RegisterComponent<DigLevelGarbageSort>(DigLevelGarbageSort::TYPE_NAME);
    types.RegisterComponent<DigLevelSeagullFeast>(DigLevelSeagullFeast::TYPE_NAME);
}

}  // namespace game
