#!/usr/bin/env python3
"""Writes the level templates of the behaviour-tree puzzles with their UI skeletons, animator
controllers and sound clips. Each puzzle is one table: the script's component type, task text,
the skeleton's animations, and the objects of the play area. Positions are from the screen's
centre (1080 x 1920); objects a script shows later start inactive. A dragged item floats 150
above the finger, so targets are tall enough (about 200 or more) to catch an item dropped with
the finger on them, and nothing that takes the same item lies just above a target.

    tools/generate_tree_puzzle_templates.py [root]    # default: the repository
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from template_nodes import FULL, Outputs, asset, node, ref  # noqa: E402

LEVELS = "DragItemGame/Levels/"
SOUNDS = "DragItemGame/Sounds/"
SKELETONS = "DragItemGame/Skeletons/"
ANIMATORS = "DragItemGame/Animators/"


def rect(at, size):
    return {"anchoredPosition": list(at), "sizeDelta": list(size)}


def image(color):
    return {"type": "Image", "color": list(color) + [1], "raycastTarget": False}


def collider(size):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": list(size)}


def item(name, at, size=(140, 140), color=(0.9, 0.8, 0.3), active=True):
    return placed(name, at, size, image(color), collider(size), {"type": "DraggableItem"}, active=active)


def target(name, at, size=(220, 220), color=(0.5, 0.6, 0.7)):
    return placed(name, at, size, image(color), collider(size), {"type": "DragTarget"})


def skeleton_view(name, at, size, animator=None):
    comps = [{"type": "SkeletonGraphic", "skeletonDataAsset": asset(SKELETONS + name), "unscaledTime": True,
              "raycastTarget": False}]
    if animator:
        comps.append({"type": "Animator", "controller": asset(ANIMATORS + animator), "updateMode": 2})
    return placed("Skeleton", at, size, *comps)


def placed(name, at, size, *components, children=(), active=True):
    """A node at `at` from its parent's centre."""
    return node(name, rect(at, size), components, children, active)


# --- Skeletons: (name, {animation: seconds}) -------------------------------------------------------

SKELETON_ANIMATIONS = {
    "EnergyVendingMachine": {"CorrectAmount": 1.6, "Refund": 1.0, "CoinEnter": 0.4, "ScreenUpdate": 0.3,
                             "ScreenUpdateError": 1.2},
    "SecurityFence": {"Lock-Unlocked": 1.0, "Wall-Appear": 5.2, "Wall-Drawing": 1.0, "Cut-Top": 0.6,
                      "Cut-Bot": 0.6, "Cut-Right": 0.6, "Cut-Left": 0.6, "Plunger": 0.5, "Wall-Hole": 0.5,
                      "Wall-Disappear": 3.0},
    "BikeFuelUp": {"IndicatorOn": 0.8, "IndicatorOff": 0.3, "PistolIntro": 0.8, "PistolFill": 3.4,
                   "OilSplatClean": 1.0, "LidOff": 0.4, "LidOn": 0.4},
    "DarkCargoContainer": {"LockTop": 0.6, "LockBot": 0.6, "DoorOpen": 1.2},
    "FrenchWindow": {"DoorLeft/Idle": 0.5, "DoorRight/Idle": 0.5, "DoorRight/Open": 0.8, "Poodle/Appear": 0.8,
                     "Poodle/Idle": 1.0, "DoorLeft/Close": 0.6, "Poodle/Disappear": 1.3, "DoorRight/Bush": 0.8,
                     "DoorRight/Close": 0.6},
    "CableManagement": {"Purple": 0.4, "Blue": 0.4, "Green": 0.4, "Yellow": 0.4, "Red": 0.4},
    "GarbageSort": {"Metals": 0.6, "Plastic": 0.6, "Organic": 0.6},
    "SeagullFeast": {"Stage0Idle": 1.0, "Stage1Intro": 0.6, "Stage1Idle": 1.0, "Stage2Intro": 0.6,
                     "Stage2Idle": 1.0, "Stage3Intro": 3.0},
    "GjTitCake": {"TitLeft/Cream": 0.5, "TitLeft/Cherry": 0.4, "TitLeft/Sprinkle": 0.5, "TitRight/Cream": 0.5,
                  "TitRight/Cherry": 0.4, "TitRight/Sprinkle": 0.5},
    "GjSaunaMonster": {"Idle": 1.0, "Cucumber": 0.6, "Knife": 0.6, "CucumberSlice-L": 0.4, "CucumberSlice-R": 0.4,
                       "Cream": 0.8, "CreamTube": 0.8, "Mask": 0.6, "HandMask": 0.6},
    "ZbCupcakeFiasco": {"HandL": 0.6, "HandR": 0.6, "CupBreakL": 3.4, "CupBreakR": 3.4, "CupRemoveL": 0.6,
                        "CupRemoveR": 0.6, "CupBucket": 1.0, "CupBrushR": 0.6, "CupBrushL": 0.6},
    "RedCarpetPiranha": {"Piranha0/Idle": 1.0, "Piranha1/Idle": 1.0, "Piranha2/Idle": 1.0,
                         "Piranha0/Disappear": 0.5, "Piranha1/Disappear": 0.5, "Piranha2/Disappear": 0.5,
                         "Rat/Appear": 0.6, "Rat/Idle": 1.0, "Rat/Left-Colored": 0.5, "Rat/Right-Colored": 0.5,
                         "Rat/Left-Cut": 0.5, "Rat/Right-Cut": 0.5, "Rat/Disappear": 1.6},
    "TokyoMetroMap": {"Piece%d" % k: 0.4 for k in range(6)} | {"Marker": 3.0},
    "ElectricZap": {"Zap": 0.5},
}

# One-shot effects: (name, skeleton, animation); each removes itself when its animation ends.
EFFECTS = [("ElectricZap", "ElectricZap", "Zap")]
EFFECTS_DIR = "DragItemGame/Effects/"


def effect_doc(name, skeleton, animation):
    return {"type": "prefab", "root": placed(
        name, (0, 0), (200, 200),
        {"type": "SkeletonGraphic", "skeletonDataAsset": asset(SKELETONS + skeleton),
         "startingAnimation": animation, "startingLoop": False, "unscaledTime": True, "raycastTarget": False},
        {"type": "SpineUiEffect"})}


def skeleton_doc(name, animations):
    return {"type": "skeleton", "name": name,
            "bones": [{"name": "root", "x": 0, "y": 0, "rotation": 0, "length": 0}],
            "slots": [], "skins": [{"name": "default", "attachments": {}}], "events": [],
            "animations": {a: {"duration": d, "bones": {"root": {"rotate": [
                {"time": 0, "angle": 0}, {"time": d / 2, "angle": 3}, {"time": d, "angle": 0}]}}}
                for a, d in animations.items()},
            "defaultMix": 0.2}


# --- Animator controllers: (name, [triggers]); each trigger plays a short pulse, then idles -----------

ANIMATOR_TRIGGERS = {
    "VendingMachine": ["Refunded"],
    "VendingMachineText": ["Bounce"],
}


def animator_doc(triggers):
    idle = {"name": "Idle", "length": 0.1, "loop": True,
            "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1]]},
                       {"path": "", "property": "localScale.y", "keys": [[0, 1]]}]}
    states = [idle] + [{"name": t, "length": 0.3, "loop": False,
                        "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1.15], [0.3, 1]]},
                                   {"path": "", "property": "localScale.y", "keys": [[0, 1.15], [0.3, 1]]}]}
                       for t in triggers]
    transitions = []
    for t in triggers:
        transitions.append({"from": "*", "to": t, "conditions": [{"parameter": t}]})
        transitions.append({"from": t, "to": "Idle", "exitTime": 1})
    return {"type": "animator", "entry": "Idle", "parameters": [{"name": t, "type": "trigger"} for t in triggers],
            "states": states, "transitions": transitions}


# --- Puzzles --------------------------------------------------------------------------------------

def sounds(*names):
    """Script fields of sound clips: sfxName -> the shared clip DragItemGame/Sounds/Name."""
    return {"sfx" + n: asset(SOUNDS + n) for n in names}


def vending_machine():
    coins = [("Coin1", -400), ("Coin2_0", -240), ("Coin2_1", -80), ("Coin3", 80), ("Coin5_0", 240), ("Coin5_1", 400)]
    children = [
        placed("Machine", (0, 300), (560, 760), image((0.3, 0.5, 0.8)),
             children=[skeleton_view("EnergyVendingMachine", (0, 0), (560, 760), "VendingMachine"),
                       placed("Counter", (-100, 200), (240, 100),
                            {"type": "Text", "text": "0", "fontSize": 60, "alignment": 4, "raycastTarget": False},
                            {"type": "Animator", "controller": asset(ANIMATORS + "VendingMachineText"),
                             "updateMode": 2})]),
        target("CoinSlot", (200, 350), (160, 260), (0.2, 0.2, 0.2)),
        item("Note", (-300, -350), (220, 120), (0.6, 0.8, 0.5)),
    ] + [item(n, (x, -650), (120, 120), (0.85, 0.75, 0.3)) for n, x in coins]
    fields = {"skelGraphic": ref("Machine/Skeleton", "SkeletonGraphic"),
              "text": ref("Machine/Counter", "Text"),
              "animatorMachine": ref("Machine/Skeleton", "Animator"),
              "animatorText": ref("Machine/Counter", "Animator"),
              "itemNote": ref("Note", "DraggableItem"),
              "targetCoinSlot": ref("CoinSlot", "DragTarget"),
              "sfxCoinDrops": [asset(SOUNDS + "CoinDrop0"), asset(SOUNDS + "CoinDrop1")]}
    fields.update({"item" + n: ref(n, "DraggableItem") for n, _ in coins})
    fields.update(sounds("Swoosh", "Pop", "Error", "Success", "CoinsReturn", "ItemPlaced", "Paper", "DoorOpen1"))
    return ("EnergyVendingMachine", "DigLevelEnergyVendingMachine",
            "Throw the note away, then pay exactly 11 into the machine.", fields, children)


def security_fence():
    children = [
        placed("Fence", (0, 350), (900, 700), image((0.4, 0.4, 0.45)),
             children=[skeleton_view("SecurityFence", (0, 0), (900, 700))]),
        target("HighVoltage", (0, 350), (900, 500), (0.8, 0.8, 0.2)),
        target("Lock", (400, 720), (160, 260), (0.3, 0.3, 0.3)),
        target("Canvas", (0, 350), (300, 260), (0.9, 0.9, 0.9)),
        target("CutterTop", (0, 800), (300, 260), (0.6, 0.6, 0.6)),
        target("CutterBot", (0, -100), (300, 260), (0.6, 0.6, 0.6)),
        target("CutterRight", (330, 350), (160, 260), (0.6, 0.6, 0.6)),
        target("CutterLeft", (-330, 350), (160, 260), (0.6, 0.6, 0.6)),
        item("WallCut", (0, 350), (300, 260), (0.5, 0.5, 0.5), active=False),
        item("Sign", (-380, -300), (220, 150), (0.9, 0.3, 0.2)),
        item("Key", (-380, -520), (120, 120), (0.9, 0.8, 0.2)),
        item("Cutter", (-100, -700), (140, 140), (0.7, 0.2, 0.2)),
        item("Crowbar", (100, -700), (140, 140), (0.3, 0.3, 0.7)),
        item("File", (300, -700), (140, 140), (0.6, 0.6, 0.6)),
        item("Pencil", (-250, -850), (140, 140), (0.9, 0.7, 0.2), active=False),
        item("MetalCutter", (0, -850), (140, 140), (0.8, 0.4, 0.1), active=False),
        item("Plunger", (250, -850), (140, 140), (0.6, 0.2, 0.5), active=False),
    ]
    items = ["Key", "Sign", "WallCut", "Cutter", "Crowbar", "File", "Plunger", "Pencil", "MetalCutter"]
    targets = ["Lock", "HighVoltage", "Canvas", "CutterTop", "CutterBot", "CutterRight", "CutterLeft"]
    fields = {"skelGraphic": ref("Fence/Skeleton", "SkeletonGraphic"),
              "vfxElectricZap": asset(EFFECTS_DIR + "ElectricZap")}
    fields.update({"item" + n: ref(n, "DraggableItem") for n in items})
    fields.update({"target" + n: ref(n, "DragTarget") for n in targets})
    fields.update(sounds("Pop", "Zap", "Khe0", "ItemPlaced", "MetalMoved", "Alarm", "MetalDoor0", "MetalDoor1",
                         "MetalDoor2", "MetalDoor3", "Pencil", "MetalCutter0", "MetalCutter1", "MetalCutter2",
                         "MetalCutter3", "Punch"))
    return ("SecurityFence", "DigLevelSecurityFence", "Get through the electric fence.", fields, children)


def bike_fuel_up():
    children = [
        placed("Bike", (0, 300), (900, 700), image((0.5, 0.3, 0.3)),
             children=[skeleton_view("BikeFuelUp", (0, 0), (900, 700))]),
        target("Lid", (-250, 450), (220, 260), (0.3, 0.3, 0.3)),
        target("PistolPay", (300, 650), (220, 260), (0.2, 0.6, 0.3)),
        target("Oil", (0, 100), (300, 260), (0.2, 0.2, 0.1)),
        item("LidInitial", (-250, 450), (140, 140), (0.7, 0.7, 0.7)),
        item("Pistol", (-300, -500), (160, 160), (0.2, 0.6, 0.3)),
        item("Money", (0, -500), (160, 120), (0.5, 0.8, 0.4)),
        item("Wipe", (300, -500), (160, 140), (0.9, 0.9, 0.8)),
        item("LidInventory", (0, -750), (140, 140), (0.7, 0.7, 0.7), active=False),
    ]
    fields = {"skelGraphic": ref("Bike/Skeleton", "SkeletonGraphic")}
    fields.update({"item" + n: ref(n, "DraggableItem") for n in ["Money", "Pistol", "Wipe", "LidInitial", "LidInventory"]})
    fields.update({"targetLid": ref("Lid", "DragTarget"), "targetPistol": ref("PistolPay", "DragTarget"),
                   "targetOil": ref("Oil", "DragTarget")})
    fields.update(sounds("Cap", "MetalKnock0", "MetalKnock1", "MetalKnock2", "Doink0", "Doink1", "Doink2",
                         "CoinPickup", "Wipe0", "Wipe1", "Wipe2", "Drip"))
    return ("BikeFuelUp", "DigLevelBikeFuelUp", "Fill up the motorbike.", fields, children)


def dark_cargo_container():
    rows = [[("Box0", (0.6, 0.4, 0.2)), ("Box1", (0.6, 0.45, 0.25)), ("Lamp", (1, 0.9, 0.5)),
             ("GuitarCase", (0.3, 0.2, 0.1))],
            [("MusicCase", (0.2, 0.2, 0.2)), ("Speaker0", (0.1, 0.1, 0.1)), ("Speaker1", (0.1, 0.1, 0.15)),
             ("Fridge", (0.9, 0.9, 0.95))]]
    children = [
        placed("Container", (0, 300), (900, 800), image((0.35, 0.25, 0.2)),
             children=[skeleton_view("DarkCargoContainer", (0, 0), (900, 800))]),
        placed("Darkness", (0, 300), (900, 800), image((0, 0, 0)), {"type": "CanvasGroup", "alpha": 1}),
        target("LampHook", (0, 650), (200, 260), (0.5, 0.5, 0.5)),
        target("LockTop", (400, 500), (160, 260), (0.6, 0.6, 0.6)),
        target("LockBottom", (400, 100), (160, 260), (0.6, 0.6, 0.6)),
    ]
    for y, row in zip((-200, -450), rows):
        children += [item(n, (x, y), (160, 160), c) for (n, c), x in zip(row, (-350, -120, 120, 350))]
    children += [item("Crowbar", (-150, -700), (160, 160), (0.3, 0.3, 0.7)),
                 item("Cutter", (150, -700), (160, 160), (0.7, 0.2, 0.2))]
    names = ["Lamp", "Box0", "Box1", "Crowbar", "Cutter", "Speaker0", "Speaker1", "MusicCase", "GuitarCase", "Fridge"]
    fields = {"skelGraphic": ref("Container/Skeleton", "SkeletonGraphic"),
              "darknessAnimator": ref("Darkness", "CanvasGroup"),
              "targetLamp": ref("LampHook", "DragTarget"), "targetLock0": ref("LockTop", "DragTarget"),
              "targetLock1": ref("LockBottom", "DragTarget")}
    fields.update({"item" + n: ref(n, "DraggableItem") for n in names})
    fields.update(sounds("LightOn", "Box0", "Box1", "ItemPlaced0", "ItemPlaced1", "ItemPlaced2", "ItemPlaced3", "Cut0",
                         "Cut1", "DoorOpen"))
    return ("DarkCargoContainer", "DigLevelDarkCargoContainer", "Light up the container, empty it and open the door.",
            fields, children)


def french_window():
    children = [
        placed("Facade", (0, 350), (900, 900), image((0.8, 0.7, 0.6)),
             children=[skeleton_view("FrenchWindow", (0, 0), (900, 900))]),
        target("WindowLeft", (-250, 500), (220, 300), (0.5, 0.7, 0.9)),
        target("WindowRightLeftHandle", (130, 500), (160, 300), (0.5, 0.7, 0.9)),
        target("WindowRightRightHandle", (380, 500), (160, 300), (0.5, 0.7, 0.9)),
        target("Dog", (250, 150), (260, 260), (0.9, 0.9, 0.9)),
        target("Bush", (-250, 50), (300, 260), (0.2, 0.6, 0.2)),
        item("PotFlowers", (-200, -300), (160, 160), (0.9, 0.4, 0.6)),
        item("PotGreen", (200, -300), (160, 160), (0.3, 0.7, 0.3)),
        item("HandWindow0", (0, -550), (140, 140), (0.9, 0.75, 0.6)),
        item("Bone", (-250, -750), (140, 140), (0.95, 0.95, 0.9), active=False),
        item("Scissors", (0, -750), (140, 140), (0.6, 0.6, 0.7), active=False),
        item("HandWindow1", (250, -750), (140, 140), (0.9, 0.75, 0.6), active=False),
    ]
    fields = {"skelGraphic": ref("Facade/Skeleton", "SkeletonGraphic"),
              "targetBush": ref("Bush", "DragTarget"), "targetDog": ref("Dog", "DragTarget"),
              "targetWindowLeft": ref("WindowLeft", "DragTarget"),
              "targetWindowRightLeft": ref("WindowRightLeftHandle", "DragTarget"),
              "targetWindowRightRight": ref("WindowRightRightHandle", "DragTarget")}
    fields.update({"item" + n: ref(n, "DraggableItem")
                   for n in ["PotFlowers", "PotGreen", "Bone", "Scissors", "HandWindow0", "HandWindow1"]})
    fields.update(sounds("Pop", "Cut", "DoorKnock0", "DoorKnock1", "DoorOpen", "Whip", "DogBark"))
    return ("FrenchWindow", "DigLevelFrenchWindow", "Tidy up the windows of the house.", fields, children)


def cable_management():
    # (colour, socket x, wire x, image colour); sockets in a row inside the box, wires below it.
    wires = [("Purple", -360, -360, (0.6, 0.2, 0.7)), ("Blue", -180, -180, (0.2, 0.3, 0.9)),
             ("Green", 0, 180, (0.2, 0.7, 0.2)), ("Yellow", 180, 360, (0.9, 0.8, 0.1)),
             ("Red", 360, 0, (0.9, 0.2, 0.2))]
    children = [
        placed("Box", (0, 350), (900, 700), image((0.3, 0.3, 0.35)),
             children=[skeleton_view("CableManagement", (0, 0), (900, 700))]),
        target("BoxLidPlace", (0, 650), (500, 220), (0.4, 0.4, 0.45)),
    ] + [target("Socket" + c, (x, 300), (160, 260), col) for c, x, _, col in wires] + [
        placed("BoxLidInPlace", (0, 650), (500, 200), image((0.5, 0.5, 0.55)), active=False),
        item("WireWhite", (0, -250), (160, 140), (0.95, 0.95, 0.95)),
    ] + [item("Wire" + c, (x, -550), (140, 140), col, active=False) for c, _, x, col in wires] + [
        item("HugeBoxLid", (0, 350), (880, 680), (0.45, 0.45, 0.5)),
        item("BoxLid", (0, -800), (300, 140), (0.5, 0.5, 0.55), active=False),
    ]
    fields = {"skelGraphic": ref("Box/Skeleton", "SkeletonGraphic"), "boxLid": {"$ref": "BoxLidInPlace"},
              "targetBoxLid": ref("BoxLidPlace", "DragTarget"),
              "itemBoxLid": ref("BoxLid", "DraggableItem"), "itemHugeBoxLid": ref("HugeBoxLid", "DraggableItem"),
              "itemWireWhite": ref("WireWhite", "DraggableItem")}
    fields.update({"itemWire" + c: ref("Wire" + c, "DraggableItem") for c, *_ in wires})
    fields.update({"targetWire" + c: ref("Socket" + c, "DragTarget") for c, *_ in wires})
    fields.update(sounds("MetalMoved1", "ItemPlaced0", "ItemPlaced2", "ItemPlaced3"))
    return ("CableManagement", "DigLevelCableManagement", "Sort out the cables in the box.", fields, children)


def garbage_sort():
    children = [
        placed("Bins", (0, 350), (900, 500), image((0.7, 0.75, 0.7)),
             children=[skeleton_view("GarbageSort", (0, 0), (900, 500))]),
        target("BinMetals", (-300, 350), (240, 300), (0.6, 0.6, 0.65)),
        target("BinPlastic", (0, 350), (240, 300), (0.9, 0.8, 0.2)),
        target("BinOrganic", (300, 350), (240, 300), (0.4, 0.3, 0.2)),
        item("Organic", (-150, -400), (160, 160), (0.5, 0.35, 0.2)),
        item("Paper", (-400, -400), (200, 200), (0.95, 0.95, 0.9)),
        item("Plastic", (150, -400), (160, 160), (0.9, 0.85, 0.3)),
        item("Metals", (350, -650), (160, 160), (0.7, 0.7, 0.75)),
    ]
    fields = {"skelGraphic": ref("Bins/Skeleton", "SkeletonGraphic"),
              "targetMetals": ref("BinMetals", "DragTarget"), "targetPlastic": ref("BinPlastic", "DragTarget"),
              "targetOrganic": ref("BinOrganic", "DragTarget")}
    fields.update({"item" + n: ref(n, "DraggableItem") for n in ["Plastic", "Metals", "Organic", "Paper"]})
    fields.update(sounds("Trash", "Swoosh"))
    return ("GarbageSort", "DigLevelGarbageSort", "Sort the rubbish into the bins.", fields, children)


def seagull_feast():
    foods = [("Chips", -300), ("Sandwich", 0), ("Fish", 300)]
    children = [
        placed("Beach", (0, 350), (900, 700), image((0.9, 0.85, 0.6)),
             children=[skeleton_view("SeagullFeast", (0, 0), (900, 700))]),
        target("Seagull", (0, 400), (300, 300), (0.95, 0.95, 0.95)),
    ] + [item(n, (x, -500), (160, 160), (0.9, 0.7, 0.3)) for n, x in foods]
    fields = {"skelGraphic": ref("Beach/Skeleton", "SkeletonGraphic"),
              "dragTargetSeagull": ref("Seagull", "DragTarget")}
    fields.update({"dragItem%d" % i: ref(n, "DraggableItem") for i, (n, _) in enumerate(foods)})
    fields.update(sounds("Bite", "SeagullHappy", "SeagullJump"))
    return ("SeagullFeast", "DigLevelSeagullFeast", "Feed the seagull.", fields, children)


BALL_COLOURS = {"Yellow": (0.95, 0.85, 0.2), "Purple": (0.6, 0.2, 0.7), "Green": (0.2, 0.7, 0.3),
                "Red": (0.9, 0.2, 0.2), "Blue": (0.2, 0.3, 0.9)}


def bowling_balls():
    balls = ["Yellow11", "Purple15", "Green11", "Purple8", "Green8", "Red11", "Blue8", "Blue11", "Yellow8", "Red15"]
    xs = (-360, -180, 0, 180, 360)
    # Racks in two rows far enough apart that a ball dropped on the lower one misses the upper.
    racks = [(b, (xs[i % 5], 600 if i < 5 else 200)) for i, b in enumerate(balls)]
    colour = {b: BALL_COLOURS[b.rstrip("0123456789")] for b in balls}
    children = [placed("Alley", (0, 400), (900, 800), image((0.6, 0.45, 0.3)))]
    children += [target("Rack" + b, at, (160, 260), (0.4, 0.3, 0.2)) for b, at in racks]
    children += [placed(b + "OnRack", at, (120, 120), image(colour[b]), active=False) for b, at in racks]
    children += [item(b, (xs[i % 5], -350 if i < 5 else -600), (130, 130), colour[b]) for i, b in enumerate(balls)]
    children.append(item("Shoes", (0, -830), (200, 120), (0.9, 0.9, 0.9)))
    fields = {"itemShoes": ref("Shoes", "DraggableItem")}
    for b in balls:
        fields["item" + b] = ref(b, "DraggableItem")
        fields["target" + b] = ref("Rack" + b, "DragTarget")
        fields["decor" + b] = {"$ref": b + "OnRack"}
    fields.update(sounds("ItemPlaced0", "ItemPlaced1", "ItemPlaced2", "ItemPlaced3", "Pop"))
    return ("BowlingBalls", "DigLevelBowlingBalls", "Put the bowling balls back on their racks.", fields, children)


def fields_of(items=(), targets=(), refs=None):
    """Script fields: itemX / targetX -> the object named X or, in `refs`, the name given there."""
    refs = refs or {}
    fields = {"item" + f: ref(refs.get("item" + f, f), "DraggableItem") for f in items}
    fields.update({"target" + f: ref(refs.get("target" + f, f), "DragTarget") for f in targets})
    return fields


def tit_cake():
    children = [
        placed("Cakes", (0, 400), (900, 600), image((0.95, 0.85, 0.75)),
             children=[skeleton_view("GjTitCake", (0, 0), (900, 600))]),
        target("CakeLeft", (-250, 400), (320, 300), (0.9, 0.7, 0.6)),
        target("CakeRight", (250, 400), (320, 300), (0.9, 0.7, 0.6)),
        item("CupJunkLeft", (-250, 400), (200, 160), (0.6, 0.5, 0.4)),
        item("CupJunkRight", (250, 400), (200, 160), (0.6, 0.5, 0.4)),
        item("CupboardDoorLeft", (-250, -300), (300, 220), (0.55, 0.35, 0.2)),
        item("CupboardDoorRight", (250, -300), (300, 220), (0.55, 0.35, 0.2)),
        item("WhippedCream", (-250, -650), (140, 140), (0.98, 0.98, 0.95)),
        item("Cherry", (150, -650), (140, 140), (0.85, 0.1, 0.2)),
        item("Sprinkles", (350, -650), (140, 140), (0.9, 0.5, 0.8)),
    ]
    fields = {"skelGraphic": ref("Cakes/Skeleton", "SkeletonGraphic")}
    fields.update(fields_of(["CupJunkL", "CupJunkR", "Cherry", "WhipperCream", "SweetSprinkle", "DoorL", "DoorR"],
                            ["TitL", "TitR"],
                            {"itemCupJunkL": "CupJunkLeft", "itemCupJunkR": "CupJunkRight",
                             "itemWhipperCream": "WhippedCream", "itemSweetSprinkle": "Sprinkles",
                             "itemDoorL": "CupboardDoorLeft", "itemDoorR": "CupboardDoorRight",
                             "targetTitL": "CakeLeft", "targetTitR": "CakeRight"}))
    fields.update(sounds("Pop", "Box0", "Box1", "ItemPut0", "ItemPut1"))
    return ("GjTitCake", "DigLevelGjTitCake",
            "Open the cupboard, clear the cups off the cakes and decorate both cakes.", fields, children)


def sauna_monster():
    children = [
        placed("Monster", (0, 400), (900, 800), image((0.6, 0.8, 0.6)),
             children=[skeleton_view("GjSaunaMonster", (0, 0), (900, 800))]),
        target("EyeLeft", (-200, 620), (220, 240), (0.95, 0.95, 0.95)),
        target("EyeRight", (200, 620), (220, 240), (0.95, 0.95, 0.95)),
        target("Face", (0, 250), (400, 300), (0.7, 0.9, 0.7)),
        target("CuttingBoard", (-250, -250), (300, 260), (0.75, 0.6, 0.4)),
        item("CucumberSlice0", (150, -250), (120, 120), (0.5, 0.85, 0.4), active=False),
        item("CucumberSlice1", (350, -250), (120, 120), (0.5, 0.85, 0.4), active=False),
        item("Knife", (-350, -620), (140, 140), (0.7, 0.7, 0.75)),
        item("CreamTube", (0, -620), (140, 140), (0.95, 0.95, 0.9)),
        item("FaceMask", (350, -620), (160, 140), (0.3, 0.5, 0.3)),
    ]
    fields = {"skelGraphic": ref("Monster/Skeleton", "SkeletonGraphic")}
    fields.update(fields_of(["CreamTube", "CucumberSlice0", "CucumberSlice1", "Mask", "Knife"],
                            ["Knife", "EyeL", "EyeR", "Face"],
                            {"itemMask": "FaceMask", "targetKnife": "CuttingBoard", "targetEyeL": "EyeLeft",
                             "targetEyeR": "EyeRight"}))
    fields.update(sounds("Pop", "Cut", "SpongeClean0", "JaySuccess"))
    return ("GjSaunaMonster", "DigLevelGjSaunaMonster", "Give the monster a spa treatment.", fields, children)


def cupcake_fiasco():
    children = [
        placed("Zumbleroo", (0, 350), (900, 800), image((0.85, 0.75, 0.6)),
             children=[skeleton_view("ZbCupcakeFiasco", (0, 0), (900, 800))]),
        target("ArmLeft", (-280, 500), (240, 280), (0.9, 0.75, 0.6)),
        target("ArmRight", (280, 500), (240, 280), (0.9, 0.75, 0.6)),
        target("CupLeft", (-280, 500), (240, 280), (0.9, 0.6, 0.7)),
        target("CupRight", (280, 500), (240, 280), (0.9, 0.6, 0.7)),
        target("PaintLeft", (-280, 500), (240, 280), (0.6, 0.7, 0.9)),
        target("PaintRight", (280, 500), (240, 280), (0.6, 0.7, 0.9)),
        target("Wash", (0, 250), (240, 260), (0.4, 0.6, 0.9)),
        item("HandLeft", (-250, -300), (160, 160), (0.9, 0.75, 0.6)),
        item("HandRight", (250, -300), (160, 160), (0.9, 0.75, 0.6)),
        item("Scissors", (-300, -650), (140, 140), (0.6, 0.6, 0.7), active=False),
        item("Bucket", (0, -650), (160, 160), (0.3, 0.5, 0.9), active=False),
        item("PaintBrush", (300, -650), (140, 140), (0.9, 0.4, 0.2), active=False),
    ]
    fields = {"skelGraphic": ref("Zumbleroo/Skeleton", "SkeletonGraphic")}
    fields.update(fields_of(["HandR", "HandL", "Scissors", "Bucket", "PaintBrush"],
                            ["Bucket", "HandL", "HandR", "ScissorsL", "ScissorsR", "BrushR", "BrushL"],
                            {"itemHandR": "HandRight", "itemHandL": "HandLeft", "targetBucket": "Wash",
                             "targetHandL": "ArmLeft", "targetHandR": "ArmRight", "targetScissorsL": "CupLeft",
                             "targetScissorsR": "CupRight", "targetBrushR": "PaintRight",
                             "targetBrushL": "PaintLeft"}))
    fields.update(sounds("Pop", "ClothRip", "ZumblerooKhe", "ZumblerooOhh", "ZumblerooHaha", "Cloth0", "Cloth1", "Cut0",
                         "Cut1", "Paint0", "Paint1"))
    return ("ZbCupcakeFiasco", "DigLevelZbCupcakeFiasco", "Free the hands from the cupcake cups.", fields, children)


def red_carpet_piranha():
    children = [
        placed("Carpet", (0, 350), (900, 800), image((0.8, 0.15, 0.15)),
             children=[skeleton_view("RedCarpetPiranha", (0, 0), (900, 800))]),
    ] + [target("Piranha%d" % k, (x, 600), (220, 260), (0.3, 0.5, 0.7)) for k, x in enumerate((-300, 0, 300))] + [
        target("RatSpot", (0, 150), (480, 260), (0.7, 0.6, 0.6)),
        target("FurLeft", (-120, 150), (220, 260), (0.6, 0.6, 0.6)),
        target("FurRight", (120, 150), (220, 260), (0.6, 0.6, 0.6)),
        item("LoosePiranha", (0, -300), (160, 120), (0.3, 0.5, 0.7)),
        item("Stick", (-375, -620), (140, 140), (0.55, 0.35, 0.2)),
        item("Rat", (-125, -620), (140, 140), (0.6, 0.6, 0.6)),
        item("Paint", (125, -620), (140, 140), (0.9, 0.8, 0.1)),
        item("Trimmer", (375, -620), (140, 140), (0.3, 0.3, 0.3)),
    ]
    fields = {"skelGraphic": ref("Carpet/Skeleton", "SkeletonGraphic")}
    fields.update(fields_of(["Piranha", "Rat", "Stick", "Paint", "Trimmer"],
                            ["Rat", "Piranha0", "Piranha1", "Piranha2", "FurL", "FurR"],
                            {"itemPiranha": "LoosePiranha", "targetRat": "RatSpot", "targetFurL": "FurLeft",
                             "targetFurR": "FurRight"}))
    fields.update(sounds("Pop", "Trimmer", "SpongeClean0", "SpongeClean1", "Swoosh"))
    return ("RedCarpetPiranha", "DigLevelRedCarpetPiranha",
            "Chase the piranhas off the red carpet, then colour and trim the rat.", fields, children)


def sushi_match():
    # (food on the plate, its plate x); the decor shows the food laid on the plate.
    plate = [("Daikon", -375), ("FishGreenCut", -225), ("PanBakedEgg", -75), ("Squid", 75), ("FishBlueCut", 225),
             ("KiwiCut", 375)]
    boards = [("FishGreen", -330), ("FishBlue", 0), ("Kiwi", 330)]
    children = [placed("Table", (0, 350), (900, 800), image((0.75, 0.6, 0.45)))]
    children += [target("Plate" + f, (x, 600), (140, 260), (0.95, 0.95, 0.95)) for f, x in plate]
    children += [placed("OnPlate" + f, (x, 600), (120, 120), image((0.9, 0.5, 0.4)), active=False) for f, x in plate]
    children += [target("Cut" + f, (x, 150), (260, 260), (0.7, 0.5, 0.3)) for f, x in boards]
    children += [target("FryEgg", (0, -250), (260, 260), (0.2, 0.2, 0.2))]
    children += [item(f + "Full", (x, 150), (160, 140), (0.4, 0.7, 0.5)) for f, x in boards]
    children += [item(f + "Cut", (x, 150), (160, 140), (0.9, 0.5, 0.4), active=False) for f, x in boards]
    children += [item("Pan", (0, -250), (200, 160), (0.3, 0.3, 0.3)),
                 item("PanBakedEggs", (0, -250), (200, 160), (0.95, 0.85, 0.3), active=False),
                 item("Daikon", (-375, -650), (140, 140), (0.95, 0.95, 0.9)),
                 item("Squid", (-125, -650), (140, 140), (0.9, 0.6, 0.7)),
                 item("Egg", (125, -650), (120, 140), (0.98, 0.95, 0.85)),
                 item("Knife", (375, -650), (140, 140), (0.7, 0.7, 0.75))]
    fields = fields_of(["Squid", "FishGreenFull", "FishGreenCut", "Egg", "Knife", "Pan", "PanBakedEggs", "Daikon",
                        "FishBlueFull", "FishBlueCut", "KiwiFull", "KiwiCut"])
    fields.update({"decor" + f: {"$ref": "OnPlate" + f} for f, _ in plate})
    fields.update({"target" + f: ref("Plate" + f, "DragTarget") for f, _ in plate})
    fields.update({"targetKnife_FishGreen": ref("CutFishGreen", "DragTarget"), "targetEgg": ref("FryEgg", "DragTarget"),
                   "targetKnife_FishBlue": ref("CutFishBlue", "DragTarget"),
                   "targetKnife_Kiwi": ref("CutKiwi", "DragTarget")})
    fields.update(sounds("ItemPlaced0", "ItemPlaced1", "ItemPlaced2", "ItemPlaced3", "Cut0", "Cut1"))
    return ("SushiMatch", "DigLevelSushiMatch", "Lay out the sushi plate.", fields, children)


def tokyo_metro_map():
    grid = [(-300, 650), (0, 650), (300, 650), (-300, 200), (0, 200), (300, 200)]
    loose = [("MapPiece3", -375, -300), ("MapPiece0", -125, -300), ("MapPieceOdd", 125, -300), ("MapPiece5", 375, -300),
             ("MapPiece1", -375, -620), ("MapPiece4", -125, -620), ("MapPiece2", 125, -620)]
    children = [placed("Map", (0, 425), (900, 700), image((0.9, 0.9, 0.85)),
                     children=[skeleton_view("TokyoMetroMap", (0, 0), (900, 700))]),
                target("WholeMap", (0, 425), (900, 700), (0.9, 0.9, 0.85))]
    children += [target("MapSlot%d" % k, at, (280, 260), (0.8, 0.8, 0.75)) for k, at in enumerate(grid)]
    children += [item(n, (x, y), (180, 160), (0.6, 0.75, 0.9)) for n, x, y in loose]
    children.append(item("Marker", (375, -620), (140, 140), (0.9, 0.2, 0.2), active=False))
    fields = {"skelGraphic": ref("Map/Skeleton", "SkeletonGraphic"), "itemMapFake": ref("MapPieceOdd", "DraggableItem"),
              "itemMarker": ref("Marker", "DraggableItem"), "targetMap": ref("WholeMap", "DragTarget")}
    fields.update({"itemMapP%d" % k: ref("MapPiece%d" % k, "DraggableItem") for k in range(6)})
    fields.update({"targetP%d" % k: ref("MapSlot%d" % k, "DragTarget") for k in range(6)})
    fields.update(sounds("Pop", "ItemPut0", "ItemPut1", "Pencil"))
    return ("TokyoMetroMap", "DigLevelTokyoMetroMap", "Put the metro map together and mark the route.", fields,
            children)


PUZZLES = [vending_machine, security_fence, bike_fuel_up, dark_cargo_container, french_window, cable_management,
           bowling_balls, garbage_sort, seagull_feast, tit_cake, sauna_monster, cupcake_fiasco, red_carpet_piranha,
           sushi_match, tokyo_metro_map]


def level_doc(name, script, task, fields, children):
    component = {"type": script, "taskText": task}
    component.update(fields)
    return {"type": "prefab", "root": node(name, FULL, [component], children)}


def clips_of(value):
    if isinstance(value, dict):
        path = value.get("$asset", "")
        if path.startswith("Resources/" + SOUNDS):
            yield path[len("Resources/" + SOUNDS):]
        for v in value.values():
            yield from clips_of(v)
    elif isinstance(value, list):
        for v in value:
            yield from clips_of(v)


def main():
    out = Outputs(__file__)
    clips = set()
    for make in PUZZLES:
        name, script, task, fields, children = make()
        out.resource(LEVELS + name, level_doc(name, script, task, fields, children))
        clips.update(clips_of(fields))
    for name, animations in SKELETON_ANIMATIONS.items():
        out.resource(SKELETONS + name, skeleton_doc(name, animations))
    for name, skeleton, animation in EFFECTS:
        out.resource(EFFECTS_DIR + name, effect_doc(name, skeleton, animation))
    for name, triggers in ANIMATOR_TRIGGERS.items():
        out.resource(ANIMATORS + name, animator_doc(triggers))
    for clip in sorted(clips):
        out.resource(SOUNDS + clip, {"type": "audioclip", "name": clip, "length": 0.5})
    out.finish()


if __name__ == "__main__":
    main()
