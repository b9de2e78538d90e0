#!/usr/bin/env python3
"""Writes the templates of the action-sequence puzzles: for each puzzle its level template (the
script on the root, the picture skeleton, targets and items with trigger colliders, the items a
show step reveals starting hidden), the picture's skeleton data with every animation the script
plays, and the sound clips the scripts name.

The tables below are the whole design; edit them and run this script again:

    tools/generate_action_puzzle_templates.py [root]    # default: the repository
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from template_nodes import FULL, Outputs, asset, node, ref  # noqa: E402

ITEM_SIZE = [110, 110]
# Tall enough to take the dragged copy, which rides above the finger.
TARGET_SIZE = [170, 300]
# Items stand in rows above, targets in rows below, clear of the task line and the buttons; a column is wide enough that an item dropped on
# one target touches no other.
COLUMNS = [-400, -200, 0, 200, 400]
ITEM_ROWS = [550, 380, 210]
TARGET_ROWS = [-100, -480]

# (script type, template name, task text, items as (field, starts hidden), targets, sounds,
#  animations as (name, seconds)[, options]). Options: "itemRow": the script field of a horizontal
#  layout that holds the items in one row (the shown ones side by side) in place of the grid.
PUZZLES = [
    ("DigLevelPuzzlePresent", "DigLevelPuzzlePresent",
     "Unwrap the present, build the machine and take the necklace.",
     [("itemHand0", False), ("itemPartsBag", True), ("itemBattery0", True), ("itemBattery1", True),
      ("itemGear", True), ("itemPipeArm", True), ("itemPuzzleLeft", True), ("itemPuzzleRight", True),
      ("itemHand1", True)],
     ["targetBoxTop", "targetBoxRight", "targetBoxLeft", "targetPuzzleRight", "targetPuzzleLeft", "targetGear",
      "targetPipeArm", "targetBatteryLeft", "targetBatteryRight", "targetNecklace"],
     ["sfxItemPut0", "sfxItemPut1", "sfxTearing0", "sfxTearing1", "sfxTearing2", "sfxSwitchLever", "sfxItemPlaced3",
      "sfxWrench0", "sfxMetalKnock", "sfxSwitch", "sfxTension", "sfxExplosion", "sfxCoin", "sfxSwoosh", "sfxHappy"],
     [("Present/Top", 1.2), ("Present/Right", 1.0), ("Present/Left", 1.2), ("Present/Items-Disappear", 0.8),
      ("Left/Puzzle-Right", 0.5), ("Left/Puzzle-Left", 0.5), ("Left/Wiggle", 1.0), ("Right/Gear", 0.5),
      ("Right/Pipe", 0.5), ("Right/Rotate-Start", 0.6), ("Right/Rotate-Idle", 1.0), ("Top/Battery-Left", 0.4),
      ("Top/Battery-Right", 0.4), ("Top/Lamp", 0.7), ("Necklace/Appear", 3.0), ("Necklace/Taken", 1.0)]),
    ("DigLevelSnailCooking", "DigLevelSnailCooking",
     "Cook the snail, then serve it with salad and salt.",
     [("itemPot", False), ("itemWater", False), ("itemMatch", False), ("itemSnail", True), ("itemSpecies", True),
      ("itemLidToPot", True), ("itemLidFromPot", True), ("itemSponge", True), ("itemPincers", True),
      ("itemPincersSnail", True), ("itemSalad", True), ("itemSalt", True)],
     ["targetStovePot", "targetPotTop", "targetFlame0", "targetFlame1", "targetLidToPot", "targetStain",
      "targetDishTop"],
     ["sfxMetalMove0", "sfxMetalMove1", "sfxWaterSplash", "sfxMatchStrike0", "sfxMatchStrike1", "sfxWaterBoil0",
      "sfxWaterBoil1", "sfxWaterSplash0", "sfxWaterSplash1", "sfxSpongeClean0", "sfxSpongeClean1", "sfxCut",
      "sfxMetalKnock0", "sfxMetalKnock1", "sfxSwoosh", "sfxPop", "sfxItemPut", "sfxSalt"],
     [("Pot-Appear", 0.5), ("Pot-Water-Appear", 0.6), ("Fire-Left-Appear", 0.4), ("Fire-Right-Appear", 0.4),
      ("Fire-Idle", 0.8), ("Pot-Water-Boil", 1.0), ("Snail-Boil", 1.0), ("Lid-Appear", 0.4), ("Lid-Boil", 1.2),
      ("Fire-Left-Disappear", 0.4), ("Fire-Right-Disappear", 0.4), ("Pot-Water-Calm", 0.6), ("Snail-Stop", 0.3),
      ("Lid-CleanStain", 0.9), ("Pincers-SnailTake", 2.0), ("Swap", 0.5), ("Salad-Appear", 0.5),
      ("Pincers-SnailPut", 0.8), ("Salt", 0.7)]),
    ("DigLevelGjBusLuggage", "DigLevelGjBusLuggage",
     "Put the bags in the hold, take out what is in the way, pack the hold and close it.",
     [("itemBagRed", False), ("itemBagYellow", False), ("itemCoverRed", True), ("itemCoverYellow", True),
      ("itemPackYellow", True), ("itemPackRed", True), ("itemPackBlue", True), ("itemPackYellowInventory", True),
      ("itemPackRedInventory", True), ("itemPackBlueInventory", True), ("itemCoverYellowInventory", True),
      ("itemCoverRedInventory", True)],
     ["targetInside"],
     ["sfxPop", "sfxCloth0", "sfxCloth1", "sfxCloth2", "sfxClothSoft0", "sfxClothSoft1", "sfxClothSoft2",
      "sfxChestOpen", "sfxChestClose0", "sfxChestClose1"],
     [("RedBag-Appear", 0.5), ("RedBag-Cover-Removed", 0.4), ("YellowBag-Appear", 0.5),
      ("YellowBag-Cover-Removed", 0.4), ("PackRed-Appear", 0.4), ("PackBlue-Appear", 0.4), ("PackYellow-Appear", 0.4),
      ("YellowBag-Cover-Appear", 0.4), ("RedBag-Cover-Appear", 0.4)]),
    ("DigLevelCraneEngine", "DigLevelCraneEngine",
     "Clear the engine, fit the wheels, the belt and the handle, and start it.",
     [("itemBoxBig", False), ("itemBoxSmall", False), ("itemLock", False), ("itemWheelSmall", True),
      ("itemWheelBig", True), ("itemBelt", True), ("itemHandle", True)],
     ["targetWheelSmall", "targetWheelBig", "targetBelt0", "targetBelt1", "targetHandle"],
     ["sfxBox0", "sfxBox1", "sfxMetalMove", "sfxWrench0", "sfxWrench1", "sfxPunch", "sfxSwitch", "sfxMotorStart"],
     [("LidRemoved", 0.5), ("WheelSmall-Appear", 0.4), ("WheelBig-Appear", 0.4), ("Belt-Appear", 0.5),
      ("Handle-Run", 0.6), ("Engine-Run", 1.0)]),
    ("DigLevelFrenchBakerySign", "DigLevelFrenchBakerySign",
     "Clean the sign, fix its chain and paint the plate and the croissant on it.",
     [("itemBucket", False), ("itemChain", False), ("itemStencilPlate", True), ("itemStencilCroissant", True),
      ("itemSprayWhite", True), ("itemSprayYellow", True)],
     ["targetSign", "targetChain"],
     ["sfxPaint", "sfxMetalMove", "sfxSwoosh", "sfxSpray"],
     [("Board-Idle", 1.0), ("Board-Fixed", 0.5), ("Image-Cleaned", 0.6), ("Image-StencilPlate-Appear", 0.4),
      ("Image-StencilPlate-Idle", 1.0), ("Image-StencilPlate-Draw", 0.8), ("Image-StencilCroissant-Appear", 0.4),
      ("Image-StencilCroissant-Idle", 1.0), ("Image-StencilCroissant-Draw", 0.8)]),
    ("DigLevelFoodMatch", "DigLevelFoodMatch",
     "Put every food in its place.",
     [("itemSalami", False), ("itemCheese", False), ("itemBroccoli", False), ("itemPepper", False),
      ("itemKetchup", False), ("itemFish", False), ("itemLemon", False)],
     ["targetSalami", "targetCheese", "targetBroccoli", "targetPepper", "targetKetchup", "targetFish", "targetLemon"],
     ["sfxItemPlaced0", "sfxItemPlaced1", "sfxItemPlaced2", "sfxItemPlaced3"],
     [("Salami", 0.4), ("Cheese", 0.4), ("Broccoli", 0.4), ("Pepper", 0.4), ("Ketchup", 0.4), ("Fish", 0.4),
      ("Lemon", 0.4)]),
    ("DigLevelCoffeeMachine", "DigLevelCoffeeMachine",
     "Fill the machine with coffee and water, then put the cup under it.",
     [("itemCoffee", False), ("itemWater", False), ("itemCup", False)],
     ["targetCoffee", "targetWater", "targetCup"],
     ["sfxPoof", "sfxWaterSplash", "sfxPop", "sfxBlender", "sfxSwoosh"],
     [("Container-CoffeeOff", 0.3), ("Container-WaterOff", 0.3), ("CoffeeAlarm-On", 0.8), ("WaterAlarm-On", 0.8),
      ("MachineWork-Off", 0.3), ("Container-CoffeeOn", 0.4), ("CoffeeAlarm-Off", 0.3), ("Container-WaterOn", 0.4),
      ("WaterAlarm-Off", 0.3), ("MachineWork-On", 4.0)]),
    ("DigLevelGjSleepingBeauty", "DigLevelGjSleepingBeauty",
     "Brush her hair, then paint her eyes and her lips.",
     [("itemBrush", False), ("itemEyeBrush", False), ("itemLipstick", False)],
     ["targetHair", "targetEyes", "targetMouth"],
     ["sfxPoof", "sfxYay"],
     [("HeadIdle", 2.0), ("HeadIntro", 0.6), ("Eyes", 0.5), ("Mouth", 0.5), ("Final", 1.5)]),
    ("DigLevelGjVandalizedBanner", "DigLevelGjVandalizedBanner",
     "Glue a poster over the banner and erase the drawings.",
     [("itemGlue", False), ("itemPoster", False), ("itemEraser", False)],
     ["targetGlue", "targetPoster", "targetEyes", "targetMouth"],
     ["sfxGlue", "sfxDrip0", "sfxPaper", "sfxEraser0", "sfxEraser1", "sfxEraser2"],
     [("GlueIntro", 1.2), ("PosterIntro", 0.6), ("GlassesIntro", 1.0), ("Eraser-Glasses", 1.0),
      ("MoustacheIntro", 0.5), ("Eraser-Moustache", 0.5)]),
    ("DigLevelBrokenCarWheel", "DigLevelBrokenCarWheel",
     "Jack the car up, change the wheel and pump it up.",
     [("itemJack", False), ("itemWheel", False), ("itemPump", False)],
     ["targetJack0", "targetJack1", "targetWheel"],
     ["sfxPop", "sfxWrench", "sfxPump", "sfxPunch", "sfxCarRides"],
     [("Idle", 1.0), ("Stage1Intro", 0.6), ("Stage2Intro", 0.6), ("Stage3Intro", 4.0)]),
    ("DigLevelDirtyPoodle", "DigLevelDirtyPoodle",
     "Wash the poodle, dry it and comb its hair.",
     [("itemSoap", False), ("itemHairdryer", False), ("itemComb", False)],
     ["targetSoap", "targetHead", "targetHair0", "targetHair1", "targetHair2"],
     ["sfxSoap", "sfxHairdryer", "sfxPoof", "sfxGroom0", "sfxGroom1", "sfxGroom2", "sfxMagic"],
     [("Stage0-idle", 1.0), ("Stage1-Intro", 0.6), ("Stage1-Idle", 1.0), ("Stage2-Intro", 1.6), ("Stage2-Idle", 1.0),
      ("Stage3-Intro", 0.5), ("Stage3-Idle", 1.0), ("Stage4-Intro", 0.5), ("Stage4-Idle", 1.0),
      ("Stage5-Intro", 1.2)]),
    ("DigLevelNyMapRoute", "DigLevelNyMapRoute",
     "Mark where you both are, find the way with the phone and draw the route.",
     [("itemPinJay", False), ("itemNavigation", False), ("itemPhone", True), ("itemPinZumbleroo", False),
      ("itemPencil", False)],
     ["targetPinTop", "targetPinBot", "targetMap"],
     ["sfxPop", "sfxSwoosh", "sfxShake", "sfxConnected", "sfxPencil", "sfxCoin"],
     [("PinTop-Unknown", 1.0), ("PinTop-Jay", 0.4), ("IndicatorPulse", 1.0), ("Loading", 1.0), ("HandAppear", 0.5),
      ("HandIdle", 1.0), ("HandShake", 1.0), ("IndicatorSwitch", 0.5), ("PinBot-Appear", 0.4),
      ("PinBot-Unknown", 1.0), ("PinBot-Zumbleroo", 0.4), ("PathAppear", 1.5), ("PinTop-Pathed", 0.5)]),
    ("DigLevelTrafficLight", "DigLevelTrafficLight",
     "Put the lamps back into the traffic light.",
     [("itemYellow0", False), ("itemYellow1", False), ("itemBlue", False)],
     ["targetMid", "targetBot"],
     ["sfxPop"],
     [("Middle", 0.4), ("Bottom-Stage1-Blue", 0.4), ("Bottom-Stage1-Yellow", 0.4), ("Bottom-Stage2-Green", 0.4)]),
    ("DigLevelUnderstageMic", "DigLevelUnderstageMic",
     "Get under the stage and hand the microphone up.",
     [("itemFlashlight", False), ("itemMic", True), ("itemBox", True), ("itemCutters", False)],
     ["targetInside", "targetLegs"],
     ["sfxCut0", "sfxCut1", "sfxCut2", "sfxCut3", "sfxPoof", "sfxSwitch", "sfxSwoosh", "sfxPop", "sfxYay"],
     [("LegsIdle", 1.0), ("FenceRemoved", 3.0), ("Lighting", 0.5), ("BoxRemoved", 0.5), ("LegsHappy", 1.0)]),
    ("DigLevelToiletRockerHand", "DigLevelToiletRockerHand",
     "Get the rocker's hand out of the toilet.",
     [("itemCrab", False), ("itemTape", False), ("itemHammer", True), ("itemAnvil", True), ("itemWoodenPlank", True),
      ("itemFeather", True), ("itemBeeHive", True), ("itemMetalPlate", True), ("itemWelder", True)],
     ["targetHand", "targetHole", "targetNail0", "targetNail1", "targetWrist", "targetWelding0", "targetWelding1"],
     ["sfxPop", "sfxClaw", "sfxScream0", "sfxScream1", "sfxScream2", "sfxScream3", "sfxWhip", "sfxSwoosh", "sfxTape0",
      "sfxTape1", "sfxClothRip", "sfxHa0", "sfxHa1", "sfxMetalImpact0", "sfxMetalImpact2", "sfxExplosion",
      "sfxItemPlaced2", "sfxPunch0", "sfxPunch1", "sfxPunch2", "sfxPunch4", "sfxLough", "sfxOh0", "sfxOh1",
      "sfxEggCrack", "sfxBeeFly", "sfxBeeBite", "sfxFuse", "sfxDoorKnock0", "sfxDoorKnock1", "sfxDoorKnock2"],
     [("Stage1/Idle", 1.0), ("Stage1/Crab", 2.9), ("Stage1/Tape0", 0.5), ("Stage1/Tape1", 0.8),
      ("Stage2/Appear", 1.0), ("Idle", 1.0), ("Stage2/Anvil", 1.2), ("Stage2/WoodenPlank", 0.5),
      ("Stage2/Nail0", 1.3), ("Stage2/Nail1", 1.3), ("Stage3/Appear", 1.3), ("Stage3/Hive", 0.6),
      ("Stage3/Hive-Idle", 1.0), ("Stage3/Feather", 9.6), ("Stage3/MetalPlate", 0.5), ("Stage3/Welding0", 1.5),
      ("Stage3/Welding1", 1.5), ("Stage3/FBIopenUP", 2.9)],
     {"itemRow": "horizontalLayoutGroup"}),
    ("DigLevelTornShowTicket", "DigLevelTornShowTicket",
     "Put the torn ticket back together, tape it, iron it and ink its stamp.",
     [("itemPiece0", False), ("itemPiece1", False), ("itemPiece2", False), ("itemPiece3", False),
      ("itemPiece4", False), ("itemPiece5", False), ("itemTape", True), ("itemInk", True), ("itemIron", True)],
     ["targetTicket", "targetPiece0", "targetPiece1", "targetPiece2", "targetPiece3", "targetPiece4", "targetPiece5",
      "targetTape0", "targetTape1", "targetInk"],
     ["sfxItemPut", "sfxTape0", "sfxTape1", "sfxTape2", "sfxHehehehe", "sfxIroning", "sfxPunch", "sfxInk0", "sfxInk1",
      "sfxInk2", "sfxInk3", "sfxPop"],
     [("TicketPicene0", 0.4), ("TicketPicene1", 0.4), ("TicketPicene2", 0.4), ("TicketPicene3", 0.4),
      ("TicketPicene4", 0.4), ("TicketPicene5", 0.4), ("Tape0", 0.4), ("Tape1", 0.4), ("Tape2", 0.4),
      ("TicketMove", 0.6), ("Ironing", 1.3), ("Ink", 2.0)]),
]
# The item row of a puzzle with the "itemRow" option: across the top of the item band.
ITEM_ROW = {"anchoredPosition": [0, 450], "sizeDelta": [1040, 140]}
ITEM_ROW_SPACING = 10
MIDDLE_CENTER = 4

SOUND_LENGTH = 0.5


def object_name(field):
    """The on-screen name: the field without its kind ("itemGear" is "Gear")."""
    for prefix in ("item", "target", "sfx"):
        if field.startswith(prefix):
            return field[len(prefix):]
    return field


def target_name(field, items):
    """A target named as an item is that item's place ("targetGear" is "GearPlace")."""
    name = object_name(field)
    return name + "Place" if name in {object_name(f) for f, _ in items} else name


def clip_path(field):
    return "Audio/DragItemGame/" + object_name(field)


def box(name, pos, size, color, component, active=True):
    return node(name, {"anchoredPosition": list(pos), "sizeDelta": size},
                [{"type": "Image", "color": color, "raycastTarget": False},
                 {"type": "BoxCollider2D", "isTrigger": True, "size": size},
                 {"type": component}], active=active)


def grid(index, rows):
    return COLUMNS[index % len(COLUMNS)], rows[index // len(COLUMNS)]


def skeleton_doc(name, animations):
    # One bone the animations nudge; the picture's look is the level art's, not the skeleton's.
    return {"type": "skeleton", "name": name,
            "bones": [{"name": "root", "x": 0, "y": 0, "rotation": 0, "length": 0},
                      {"name": "picture", "parent": "root", "x": 0, "y": 0, "rotation": 0, "length": 10}],
            "slots": [], "skins": [{"name": "default", "attachments": {}}], "events": [],
            "animations": {anim: {"duration": seconds, "bones": {"picture": {"translate": [
                {"time": 0, "x": 0, "y": 0}, {"time": seconds, "x": 0, "y": 1}]}}}
                for anim, seconds in animations},
            "defaultMix": 0.2}


def level_doc(script, name, task, items, targets, sounds, options):
    skeleton = "DragItemGame/Levels/Skeletons/" + name
    row_field = options.get("itemRow")
    item_path = (lambda f: "Items/" + object_name(f)) if row_field else object_name
    script_component = {"type": script, "taskText": task, "skelGraphic": ref("Picture", "SkeletonGraphic")}
    script_component.update({f: ref(item_path(f), "DraggableItem") for f, _ in items})
    script_component.update({f: ref(target_name(f, items), "DragTarget") for f in targets})
    script_component.update({f: asset(clip_path(f)) for f in sounds})
    children = [node("Picture", FULL, [{"type": "SkeletonGraphic", "skeletonDataAsset": asset(skeleton),
                                        "unscaledTime": True}])]
    children += [box(target_name(f, items), grid(i, TARGET_ROWS), TARGET_SIZE, [0.55, 0.5, 0.4, 1], "DragTarget")
                 for i, f in enumerate(targets)]
    item_boxes = [box(object_name(f), grid(i, ITEM_ROWS), ITEM_SIZE, [0.9, 0.75, 0.3, 1], "DraggableItem",
                      active=not hidden) for i, (f, hidden) in enumerate(items)]
    if row_field:
        script_component[row_field] = ref("Items", "HorizontalLayoutGroup")
        children.append(node("Items", dict(ITEM_ROW), [
            {"type": "HorizontalLayoutGroup", "spacing": ITEM_ROW_SPACING, "childAlignment": MIDDLE_CENTER,
             "childForceExpandWidth": False, "childForceExpandHeight": False}], item_boxes))
    else:
        children += item_boxes
    return {"type": "prefab", "root": node(name, FULL, [script_component], children)}


def main():
    out = Outputs(__file__)
    sounds = set()
    for script, name, task, items, targets, clips, animations, *options in PUZZLES:
        out.resource("DragItemGame/Levels/Skeletons/" + name, skeleton_doc(name, animations))
        out.resource("DragItemGame/Levels/" + name,
              level_doc(script, name, task, items, targets, clips, options[0] if options else {}))
        sounds.update(clips)
    for field in sorted(sounds):
        out.resource(clip_path(field), {"type": "audioclip", "name": object_name(field), "length": SOUND_LENGTH})
    out.finish()


if __name__ == "__main__":
    main()
