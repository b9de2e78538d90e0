#!/usr/bin/env python3
"""Writes the skeleton data and atlases of the two playable characters: Zumbleroo, and Glimmerjay
seen from the front and from the back. Every outfit attachment draws the texture path that the
skins' attach sets replace (see generate_model_content.py), so each skin of the registry dresses
these skeletons; the animations are the ones the level templates play.

The tables below are the whole design; edit them and run this script again:

    tools/generate_character_skeletons.py [root]    # default: the repository
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_model_content import GJ_BACK, GJ_FRONT, TEXTURE_PATHS, ZB_SKELETON  # noqa: E402
from template_nodes import Outputs, asset  # noqa: E402

# --- Bones ------------------------------------------------------------------------------------
# (name, parent, x, y, rotation, length); parents first. Both Glimmerjay views share one rig.

ZB_BONES = [
    ("root", None, 0, 0, 0, 0),
    ("hip", "root", 0, 90, 0, 10),
    ("torso", "hip", 0, 15, 90, 70),
    ("head", "torso", 75, 0, 0, 50),
    ("arm_l", "torso", 60, 30, 180, 35),
    ("forearm_l", "arm_l", 35, 0, 0, 30),
    ("arm_r", "torso", 60, -30, 180, 35),
    ("forearm_r", "arm_r", 35, 0, 0, 30),
    ("leg_l", "hip", -15, -5, -90, 40),
    ("shin_l", "leg_l", 40, 0, 0, 40),
    ("leg_r", "hip", 15, -5, -90, 40),
    ("shin_r", "leg_r", 40, 0, 0, 40),
]

GJ_BONES = [
    ("root", None, 0, 0, 0, 0),
    ("hip", "root", 0, 95, 0, 10),
    ("torso", "hip", 0, 12, 90, 65),
    ("neck", "torso", 65, 0, 0, 12),
    ("head", "neck", 12, 0, 0, 45),
    ("arm_l", "torso", 58, 25, 180, 32),
    ("forearm_l", "arm_l", 32, 0, 0, 28),
    ("arm_r", "torso", 58, -25, 180, 32),
    ("forearm_r", "arm_r", 32, 0, 0, 28),
    ("leg_l", "hip", -12, -5, -90, 45),
    ("leg_r", "hip", 12, -5, -90, 45),
]

# --- Slots and the default outfit ---------------------------------------------------------------
# (slot, bone, attachment shown in the setup pose or None, {attachment: texture path}) in draw
# order. Outfit attachments are named after their part; their paths are the attach sets' keys.


ACCESSORY = "accessory"


def outfit(skeleton, part):
    """The texture path of a part of a skeleton's own outfit (one the skins replace)."""
    [path] = [p for p in TEXTURE_PATHS[skeleton] if p.rsplit("/", 1)[1] == part]
    return path


def outfit_slot(skeleton, part, bone):
    return ("outfit/" + part, bone, part, {part: outfit(skeleton, part)})


def face_slots(prefix):
    return [
        ("head", "head", "head", {"head": prefix + "/head"}),
        ("mouth", "head", "mouth_smile", {m: prefix + "/face/" + m for m in ("mouth_smile", "mouth_open", "mouth_sad")}),
        ("accessory", "head", ACCESSORY, {}),
    ]


ZB_SLOTS = [
    outfit_slot(ZB_SKELETON, "body_back", "torso"),
    outfit_slot(ZB_SKELETON, "leg_l", "leg_l"),
    outfit_slot(ZB_SKELETON, "shin_l", "shin_l"),
    outfit_slot(ZB_SKELETON, "leg_r", "leg_r"),
    outfit_slot(ZB_SKELETON, "shin_r", "shin_r"),
    outfit_slot(ZB_SKELETON, "body_front", "torso"),
    outfit_slot(ZB_SKELETON, "arm_l", "arm_l"),
    outfit_slot(ZB_SKELETON, "forearm_l", "forearm_l"),
    outfit_slot(ZB_SKELETON, "arm_r", "arm_r"),
    outfit_slot(ZB_SKELETON, "forearm_r", "forearm_r"),
] + face_slots("zumbleroo")

GJ_FRONT_SLOTS = [
    outfit_slot(GJ_FRONT, "pants", "hip"),
    outfit_slot(GJ_FRONT, "leg_l", "leg_l"),
    outfit_slot(GJ_FRONT, "leg_r", "leg_r"),
    outfit_slot(GJ_FRONT, "body", "torso"),
    outfit_slot(GJ_FRONT, "breast_l", "torso"),
    outfit_slot(GJ_FRONT, "breast_r", "torso"),
    # A stain a level can leave on the top; hidden in the setup pose.
    ("outfit/body_above_boobs_dirty", "torso", None, {"body3": "jay/dirt/body3"}),
    outfit_slot(GJ_FRONT, "neck", "neck"),
    outfit_slot(GJ_FRONT, "arm_l", "arm_l"),
    outfit_slot(GJ_FRONT, "forearm_l", "forearm_l"),
    outfit_slot(GJ_FRONT, "arm_r", "arm_r"),
    outfit_slot(GJ_FRONT, "forearm_r", "forearm_r"),
] + face_slots("jay")

GJ_BACK_SLOTS = [
    outfit_slot(GJ_BACK, "breast", "torso"),
    outfit_slot(GJ_BACK, "arm_l", "arm_l"),
    outfit_slot(GJ_BACK, "forearm_l", "forearm_l"),
    outfit_slot(GJ_BACK, "leg_l", "leg_l"),
    outfit_slot(GJ_BACK, "leg_r", "leg_r"),
    outfit_slot(GJ_BACK, "body_below_butt", "hip"),
    outfit_slot(GJ_BACK, "body_above_butt", "torso"),
    outfit_slot(GJ_BACK, "neck", "neck"),
    outfit_slot(GJ_BACK, "arm_r", "arm_r"),
    outfit_slot(GJ_BACK, "forearm_r", "forearm_r"),
    ("head", "head", "head", {"head": "jay_back/head"}),
    ("accessory", "head", ACCESSORY, {}),
]

# Skins of the skeleton data itself, besides "default": accessories that skin tracks put on. Each
# fills the accessory slot's setup attachment, which the default skin leaves empty.
# {skin: {slot: (attachment, texture path)}}
ZB_EXTRA_SKINS = {
    "Sunglasses": {"accessory": (ACCESSORY, "zumbleroo/accessory/sunglasses")},
    "PartyHat": {"accessory": (ACCESSORY, "zumbleroo/accessory/party_hat")},
}
GJ_EXTRA_SKINS = {
    "Sunglasses": {"accessory": (ACCESSORY, "jay/accessory/sunglasses")},
    "Flower": {"accessory": (ACCESSORY, "jay/accessory/flower")},
}
GJ_BACK_EXTRA_SKINS = {
    "Sunglasses": {"accessory": (ACCESSORY, "jay_back/accessory/sunglasses_strap")},
    "Flower": {"accessory": (ACCESSORY, "jay_back/accessory/flower")},
}

# --- Animations -------------------------------------------------------------------------------
# {name: (duration, {bone: {property: [(time, a, b)]}}, {slot: [(time, attachment)]}, [(time, event)])}
# Rotations take one value (a); translations and scales two (a, b). Keys are offsets from the
# setup pose. Slot keys name slots that a skeleton lacks are left out for that skeleton.

def rot(*keys):
    return {"rotate": [(t, a, 0) for t, a in keys]}


def move(*keys):
    return {"translate": list(keys)}


ANIMATIONS = {
    "idle": (2.0, {
        "torso": rot((0, 0), (1, 2), (2, 0)),
        "head": rot((0, 0), (1, -3), (2, 0)),
    }, {}, []),
    "talk": (1.0, {
        "head": rot((0, 0), (0.25, 5), (0.5, 0), (0.75, 5), (1, 0)),
        "arm_r": rot((0, 0), (0.5, 25), (1, 0)),
    }, {"mouth": [(0, "mouth_open"), (0.25, "mouth_smile"), (0.5, "mouth_open"), (0.75, "mouth_smile")]}, []),
    "happy": (1.2, {
        "hip": move((0, 0, 0), (0.3, 0, 20), (0.6, 0, 0), (0.9, 0, 20), (1.2, 0, 0)),
        "arm_l": rot((0, 0), (0.3, -150), (1.2, -150)),
        "arm_r": rot((0, 0), (0.3, 150), (1.2, 150)),
    }, {"mouth": [(0, "mouth_open")]}, []),
    "sad": (1.5, {
        "torso": rot((0, 0), (0.5, -6), (1.5, -6)),
        "head": rot((0, 0), (0.5, -15), (1.5, -15)),
        "arm_l": rot((0, 0), (0.5, 10), (1.5, 10)),
        "arm_r": rot((0, 0), (0.5, -10), (1.5, -10)),
    }, {"mouth": [(0, "mouth_sad")]}, []),
    "surprised": (0.8, {
        "head": move((0, 0, 0), (0.2, 6, 0), (0.8, 6, 0)),
        "arm_l": rot((0, 0), (0.2, -120), (0.8, -120)),
        "arm_r": rot((0, 0), (0.2, 120), (0.8, 120)),
    }, {"mouth": [(0, "mouth_open")]}, []),
    "walk": (1.0, {
        "leg_l": rot((0, 20), (0.5, -20), (1, 20)),
        "leg_r": rot((0, -20), (0.5, 20), (1, -20)),
        "arm_l": rot((0, -15), (0.5, 15), (1, -15)),
        "arm_r": rot((0, 15), (0.5, -15), (1, 15)),
    }, {}, [(0.25, "step"), (0.75, "step")]),
    "dance": (1.0, {
        "hip": move((0, -10, 0), (0.5, 10, 0), (1, -10, 0)),
        "torso": rot((0, -8), (0.5, 8), (1, -8)),
        "arm_l": rot((0, -90), (0.25, -160), (0.5, -90), (0.75, -160), (1, -90)),
        "arm_r": rot((0, 90), (0.25, 160), (0.5, 90), (0.75, 160), (1, 90)),
        "leg_l": rot((0, 0), (0.5, 15), (1, 0)),
    }, {"mouth": [(0, "mouth_open")]}, [(0, "beat"), (0.5, "beat")]),
}
EVENTS = ["beat", "step"]
DEFAULT_MIX = 0.2

# (resource name, bones, slots, extra skins, atlas name)
SKELETONS = [
    ("Zumbleroo", ZB_BONES, ZB_SLOTS, ZB_EXTRA_SKINS, "Zumbleroo_Atlas"),
    ("Glimmerjay", GJ_BONES, GJ_FRONT_SLOTS, GJ_EXTRA_SKINS, "Glimmerjay_Atlas"),
    ("GlimmerjayBack", GJ_BONES, GJ_BACK_SLOTS, GJ_BACK_EXTRA_SKINS, "Glimmerjay_Atlas"),
]
SKELETON_DIR = "Characters/Skeletons/"
REGION_SIZE = 64


# --- Writing ----------------------------------------------------------------------------------

def region(path, width=REGION_SIZE, height=REGION_SIZE):
    return {"type": "region", "path": path, "width": width, "height": height}


def animation_doc(duration, bones, slots, events, bone_names, slot_names):
    doc = {"duration": duration}
    bone_doc = {}
    for bone, props in bones.items():
        if bone not in bone_names:
            continue
        bone_doc[bone] = {}
        for prop, keys in props.items():
            if prop == "rotate":
                bone_doc[bone][prop] = [{"time": t, "angle": a} for t, a, _ in keys]
            else:
                bone_doc[bone][prop] = [{"time": t, "x": a, "y": b} for t, a, b in keys]
    if bone_doc:
        doc["bones"] = bone_doc
    slot_doc = {s: {"attachment": [{"time": t, "name": n} for t, n in keys]}
                for s, keys in slots.items() if s in slot_names}
    if slot_doc:
        doc["slots"] = slot_doc
    if events:
        doc["events"] = [{"time": t, "name": n} for t, n in events]
    return doc


def skeleton_doc(name, bones, slots, extra_skins, atlas):
    default = {slot: {a: region(path) for a, path in attachments.items()}
               for slot, _, _, attachments in slots if attachments}
    skins = [{"name": "default", "attachments": default}]
    for skin, entries in extra_skins.items():
        skins.append({"name": skin, "attachments": {
            slot: {a: region(path)} for slot, (a, path) in entries.items()}})
    bone_names = {b[0] for b in bones}
    slot_names = {s[0] for s in slots}
    return {
        "type": "skeleton",
        "name": name,
        "atlas": asset(SKELETON_DIR + atlas),
        "bones": [dict({"name": b, "x": x, "y": y, "rotation": r, "length": length},
                       **({"parent": p} if p else {})) for b, p, x, y, r, length in bones],
        "slots": [dict({"name": s, "bone": b}, **({"attachment": a} if a else {})) for s, b, a, _ in slots],
        "skins": skins,
        "events": [{"name": e} for e in EVENTS],
        "animations": {n: animation_doc(*a, bone_names, slot_names) for n, a in ANIMATIONS.items()},
        "defaultMix": DEFAULT_MIX,
    }


def texture_paths(slots, extra_skins):
    paths = [p for _, _, _, attachments in slots for p in attachments.values()]
    paths += [p for entries in extra_skins.values() for _, p in entries.values()]
    return paths


def main():
    out = Outputs(__file__)
    atlases = {}
    for name, bones, slots, extra_skins, atlas in SKELETONS:
        out.resource(SKELETON_DIR + name, skeleton_doc(name, bones, slots, extra_skins, atlas))
        regions = atlases.setdefault(atlas, [])
        for path in texture_paths(slots, extra_skins):
            if path not in regions:
                regions.append(path)
    for atlas, regions in atlases.items():
        page = atlas.split("_")[0].lower() + ".png"
        out.resource(SKELETON_DIR + atlas, {"type": "atlas", "regions": [
            {"name": r, "page": page, "x": 0, "y": 0, "width": REGION_SIZE, "height": REGION_SIZE} for r in regions]})
    out.finish()


if __name__ == "__main__":
    main()
