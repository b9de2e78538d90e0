#!/usr/bin/env python3
"""Writes the level templates of the behaviour-tree puzzles with their UI skeletons, animator
controllers and sound clips. Each puzzle is one table: the script's component type, task text,
the skeleton's animations, and the objects of the play area. Positions are from the screen's
centre (1080 x 1920); objects a script shows later start inactive. A dragged item floats 150
above the finger, so targets are tall enough (about 200 or more) to catch an item dropped with
the finger on them, and nothing that takes the same item lies just above a target.

    tools/generate_tree_puzzle_templates.py [content-dir]    # default: content/ next to tools/
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_model_content import asset, write  # noqa: E402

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
    return {"name": name, "active": active, "rect": rect(at, size),
            "components": [image(color), collider(size), {"type": "DraggableItem"}]}


def target(name, at, size=(220, 220), color=(0.5, 0.6, 0.7)):
    return {"name": name, "rect": rect(at, size),
            "components": [image(color), collider(size), {"type": "DragTarget"}]}


def skeleton_view(name, at, size, animator=None):
    comps = [{"type": "SkeletonGraphic", "skeletonDataAsset": asset(SKELETONS + name), "unscaledTime": True,
              "raycastTarget": False}]
    if animator:
        comps.append({"type": "Animator", "controller": asset(ANIMATORS + animator), "updateMode": 2})
    return {"name": "Skeleton", "rect": rect(at, size), "components": comps}


def node(name, at, size, *components, children=()):
    doc = {"name": name, "rect": rect(at, size), "components": list(components)}
    if children:
        doc["children"] = list(children)
    return doc


def ref(name, component):
    return {"$ref": name, "component": component}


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
    "ElectricZap": {"Zap": 0.5},
}

# One-shot effects: (name, skeleton, animation); each removes itself when its animation ends.
EFFECTS = [("ElectricZap", "ElectricZap", "Zap")]
EFFECTS_DIR = "DragItemGame/Effects/"


def effect_doc(name, skeleton, animation):
    return {"type": "prefab", "root": {
        "name": name, "rect": rect((0, 0), (200, 200)),
        "components": [{"type": "SkeletonGraphic", "skeletonDataAsset": asset(SKELETONS + skeleton),
                        "startingAnimation": animation, "startingLoop": False, "unscaledTime": True,
                        "raycastTarget": False},
                       {"type": "SpineUiEffect"}]}}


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
        node("Machine", (0, 300), (560, 760), image((0.3, 0.5, 0.8)),
             children=[skeleton_view("EnergyVendingMachine", (0, 0), (560, 760), "VendingMachine"),
                       node("Counter", (-100, 200), (240, 100),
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
        node("Fence", (0, 350), (900, 700), image((0.4, 0.4, 0.45)),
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
        node("Bike", (0, 300), (900, 700), image((0.5, 0.3, 0.3)),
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
        node("Container", (0, 300), (900, 800), image((0.35, 0.25, 0.2)),
             children=[skeleton_view("DarkCargoContainer", (0, 0), (900, 800))]),
        node("Darkness", (0, 300), (900, 800), image((0, 0, 0)), {"type": "CanvasGroup", "alpha": 1}),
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
        node("Facade", (0, 350), (900, 900), image((0.8, 0.7, 0.6)),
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
        node("Box", (0, 350), (900, 700), image((0.3, 0.3, 0.35)),
             children=[skeleton_view("CableManagement", (0, 0), (900, 700))]),
        target("BoxLidPlace", (0, 650), (500, 220), (0.4, 0.4, 0.45)),
    ] + [target("Socket" + c, (x, 300), (160, 260), col) for c, x, _, col in wires] + [
        dict(node("BoxLidInPlace", (0, 650), (500, 200), image((0.5, 0.5, 0.55))), active=False),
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
        node("Bins", (0, 350), (900, 500), image((0.7, 0.75, 0.7)),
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
        node("Beach", (0, 350), (900, 700), image((0.9, 0.85, 0.6)),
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
    children = [node("Alley", (0, 400), (900, 800), image((0.6, 0.45, 0.3)))]
    children += [target("Rack" + b, at, (160, 260), (0.4, 0.3, 0.2)) for b, at in racks]
    children += [dict(node(b + "OnRack", at, (120, 120), image(colour[b])), active=False) for b, at in racks]
    children += [item(b, (xs[i % 5], -350 if i < 5 else -600), (130, 130), colour[b]) for i, b in enumerate(balls)]
    children.append(item("Shoes", (0, -830), (200, 120), (0.9, 0.9, 0.9)))
    fields = {"itemShoes": ref("Shoes", "DraggableItem")}
    for b in balls:
        fields["item" + b] = ref(b, "DraggableItem")
        fields["target" + b] = ref("Rack" + b, "DragTarget")
        fields["decor" + b] = {"$ref": b + "OnRack"}
    fields.update(sounds("ItemPlaced0", "ItemPlaced1", "ItemPlaced2", "ItemPlaced3", "Pop"))
    return ("BowlingBalls", "DigLevelBowlingBalls", "Put the bowling balls back on their racks.", fields, children)


PUZZLES = [vending_machine, security_fence, bike_fuel_up, dark_cargo_container, french_window, cable_management,
           bowling_balls, garbage_sort, seagull_feast]


def level_doc(name, script, task, fields, children):
    component = {"type": script, "taskText": task}
    component.update(fields)
    return {"type": "prefab", "root": {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                                       "components": [component], "children": children}}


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
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "content"
    clips = set()
    for make in PUZZLES:
        name, script, task, fields, children = make()
        write(root, LEVELS + name, level_doc(name, script, task, fields, children))
        clips.update(clips_of(fields))
    for name, animations in SKELETON_ANIMATIONS.items():
        write(root, SKELETONS + name, skeleton_doc(name, animations))
    for name, skeleton, animation in EFFECTS:
        write(root, EFFECTS_DIR + name, effect_doc(name, skeleton, animation))
    for name, triggers in ANIMATOR_TRIGGERS.items():
        write(root, ANIMATORS + name, animator_doc(triggers))
    for clip in sorted(clips):
        write(root, SOUNDS + clip, {"type": "audioclip", "name": clip, "length": 0.5})


if __name__ == "__main__":
    main()
