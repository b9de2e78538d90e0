/*
 * Registers fifteen puzzle level classes as components in the type registry that the caller passes
 * in. Each call pairs a class with that class's own TYPE_NAME, so the name text is kept in one
 * place. Nothing is stored here; the registry holds the result.
 */
#include "game/DragItemGame/Levels/BehaviorTreePuzzles.h"

#include "game/DragItemGame/Levels/BikeFuelUp/DigLevelBikeFuelUp.h"
#include "game/DragItemGame/Levels/BowlingBalls/DigLevelBowlingBalls.h"
#include "game/DragItemGame/Levels/CableManagement/DigLevelCableManagement.h"
#include "game/DragItemGame/Levels/DarkCargoContainer/DigLevelDarkCargoContainer.h"
#include "game/DragItemGame/Levels/EnergyVendingMachine/DigLevelEnergyVendingMachine.h"
#include "game/DragItemGame/Levels/FrenchWindow/DigLevelFrenchWindow.h"
#include "game/DragItemGame/Levels/GarbageSort/DigLevelGarbageSort.h"
#include "game/DragItemGame/Levels/GjSaunaMonster/DigLevelGjSaunaMonster.h"
#include "game/DragItemGame/Levels/GjTitCake/DigLevelGjTitCake.h"
#include "game/DragItemGame/Levels/RedCarpetPiranha/DigLevelRedCarpetPiranha.h"
#include "game/DragItemGame/Levels/SeagullFeast/DigLevelSeagullFeast.h"
#include "game/DragItemGame/Levels/SecurityFence/DigLevelSecurityFence.h"
#include "game/DragItemGame/Levels/SushiMatch/DigLevelSushiMatch.h"
#include "game/DragItemGame/Levels/TokyoMetroMap/DigLevelTokyoMetroMap.h"
#include "game/DragItemGame/Levels/ZbCupcakeFiasco/DigLevelZbCupcakeFiasco.h"

namespace game {

void RegisterBehaviorTreePuzzles(engine::TypeRegistry& types) {
    // The template argument picks the type and the constant picks its name, so both must come from
    // the same class. A mixed pair would still compile but would register one class under the name
    // of another. A new level needs its header included above and a line of its own here.
    types.RegisterComponent<DigLevelEnergyVendingMachine>(DigLevelEnergyVendingMachine::TYPE_NAME);
    types.RegisterComponent<DigLevelSecurityFence>(DigLevelSecurityFence::TYPE_NAME);
    // Here the name is the text "DigLevelBikeFuelUp", the same as the class name.
    types.RegisterComponent<DigLevelBikeFuelUp>(DigLevelBikeFuelUp::TYPE_NAME);
    types.RegisterComponent<DigLevelDarkCargoContainer>(DigLevelDarkCargoContainer::TYPE_NAME);
    types.RegisterComponent<DigLevelFrenchWindow>(DigLevelFrenchWindow::TYPE_NAME);
    types.RegisterComponent<DigLevelCableManagement>(DigLevelCableManagement::TYPE_NAME);
    types.RegisterComponent<DigLevelBowlingBalls>(DigLevelBowlingBalls::TYPE_NAME);
    types.RegisterComponent<DigLevelGarbageSort>(DigLevelGarbageSort::TYPE_NAME);
    types.RegisterComponent<DigLevelSeagullFeast>(DigLevelSeagullFeast::TYPE_NAME);
    types.RegisterComponent<DigLevelGjTitCake>(DigLevelGjTitCake::TYPE_NAME);
    types.RegisterComponent<DigLevelGjSaunaMonster>(DigLevelGjSaunaMonster::TYPE_NAME);
    types.RegisterComponent<DigLevelZbCupcakeFiasco>(DigLevelZbCupcakeFiasco::TYPE_NAME);
    types.RegisterComponent<DigLevelRedCarpetPiranha>(DigLevelRedCarpetPiranha::TYPE_NAME);
    types.RegisterComponent<DigLevelSushiMatch>(DigLevelSushiMatch::TYPE_NAME);
    // No call uses the result of another, so this function does not itself depend on their order.
    types.RegisterComponent<DigLevelTokyoMetroMap>(DigLevelTokyoMetroMap::TYPE_NAME);
}

}  // namespace game
