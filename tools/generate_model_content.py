#!/usr/bin/env python3
"""Writes the sample content the game-state models load: the two playable characters, the level
records with their thumbnails (and placeholder templates for dance levels), the story and dance level indices, the
default level sequence, and the character skins with their attach sets and atlases.

The tables below are the whole design; edit them and run this script again:

    tools/generate_model_content.py [root]    # default: the repository
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from template_nodes import Outputs, asset  # noqa: E402

# --- Characters -------------------------------------------------------------------------------

ZB, GJ = "Zumbleroo", "Glimmerjay"
CHARACTERS = {
    ZB: {"type": 0, "displayName": "Zumbleroo", "reviveButtonText": "Save Zumbleroo", "dialog": "Zb", "switch": "ZbGj"},
    GJ: {"type": 1, "displayName": "Glimmerjay", "reviveButtonText": "Save Glimmerjay", "dialog": "Gj", "switch": "GjZb"},
}
# The level-completed dialog templates (generate_level_completed_dialogs.py) each character names.
DIALOGS = "UI/LevelCompleted/LevelCompletedDialog"

# --- Levels -----------------------------------------------------------------------------------

NEW_YORK, PARIS, TOKYO, RIO = 0, 1, 2, 3
STORY, DANCE = 0, 1

F = {"hasFailPhase": True}       # a stage with a fail outcome
N = {"hasFailPhase": False}      # a stage that cannot be failed


# --- Story puzzles ----------------------------------------------------------------------------
# Every drag-item puzzle of the game plays in a story level: one row per puzzle template,
#   (template under Resources/DragItemGame/Levels, story level it plays in)
# Each row adds a puzzle stage (no fail outcome; its success is the solved puzzle) after the
# level's own stages below, in the order of the rows; the stage's puzzle id is the template name.
# The level must be a story level of the default sequence, so that a player meets the puzzle.
# To add a puzzle, add its row here and run this script and generate_story_level_templates.py again.
STORY_PUZZLES = [
    ("SamplePuzzle", "ny_rooftop_date"),
    ("DigLevelNyMapRoute", "ny_rooftop_date"),
    ("CableManagement", "ny_rooftop_date"),
    ("DigLevelTornShowTicket", "ny_rooftop_date"),
    ("EnergyVendingMachine", "ny_subway_rush"),
    ("DigLevelTrafficLight", "ny_subway_rush"),
    ("GarbageSort", "ny_subway_rush"),
    ("TokyoMetroMap", "ny_subway_rush"),
    ("DigLevelFoodMatch", "tokyo_sushi_bar"),
    ("DigLevelSnailCooking", "tokyo_sushi_bar"),
    ("DigLevelCoffeeMachine", "tokyo_sushi_bar"),
    ("SushiMatch", "tokyo_sushi_bar"),
    ("SecurityFence", "tokyo_zen_garden"),
    ("DigLevelGjSleepingBeauty", "tokyo_zen_garden"),
    ("DigLevelGjVandalizedBanner", "tokyo_zen_garden"),
    ("GjSaunaMonster", "tokyo_zen_garden"),
    ("DigLevelFrenchBakerySign", "paris_bakery"),
    ("FrenchWindow", "paris_bakery"),
    ("DigLevelDirtyPoodle", "paris_bakery"),
    ("ZbCupcakeFiasco", "paris_bakery"),
    ("SeagullFeast", "paris_eiffel_picnic"),
    ("DigLevelPuzzlePresent", "paris_eiffel_picnic"),
    ("DigLevelGjBusLuggage", "paris_eiffel_picnic"),
    ("GjTitCake", "paris_eiffel_picnic"),
    ("BikeFuelUp", "rio_beach_day"),
    ("DigLevelBrokenCarWheel", "rio_beach_day"),
    ("BowlingBalls", "rio_beach_day"),
    ("RedCarpetPiranha", "rio_beach_day"),
    ("DigLevelCraneEngine", "rio_farewell"),
    ("DigLevelUnderstageMic", "rio_farewell"),
    ("DarkCargoContainer", "rio_farewell"),
    ("DigLevelToiletRockerHand", "rio_farewell"),
]


def puzzle(template):
    """A stage whose win phase is the drag-item puzzle of this template."""
    return {"hasFailPhase": False, "digLevelId": template}


# (unique id, character, theme, gameplay type, stages); the order is the default sequence. The
# stages are the level's own; its puzzle stages follow them, from STORY_PUZZLES.
LEVELS = [
    ("ny_rooftop_date", ZB, NEW_YORK, STORY, [F, F, N]),
    ("ny_subway_rush", ZB, NEW_YORK, STORY, [F, F]),
    ("ny_street_dance", ZB, NEW_YORK, DANCE, [N, N]),
    ("tokyo_sushi_bar", GJ, TOKYO, STORY, [F, N, F, F]),
    ("tokyo_karaoke", GJ, TOKYO, DANCE, [N, N]),
    ("tokyo_zen_garden", GJ, TOKYO, STORY, [F, F]),
    ("paris_bakery", ZB, PARIS, STORY, [F, F, F]),
    ("paris_eiffel_picnic", GJ, PARIS, STORY, [N, F, F]),
    ("paris_runway", GJ, PARIS, DANCE, [N, N, N]),
    ("rio_beach_day", ZB, RIO, STORY, [F, F]),
    ("rio_carnival", GJ, RIO, DANCE, [N, N]),
    ("rio_farewell", ZB, RIO, STORY, [F, F, N, F]),
]
# In the story index but not in the default order: only a remote level order can bring it in. It is
# also the development runner's level (LevelEditorLocalConfig.json), as it has no puzzle stage,
# which the runner cannot win.
EXTRA_STORY_LEVELS = [
    ("rio_bonus_sunset", GJ, RIO, STORY, [F, F, N]),
]


def own_stage_count(uid):
    return next(len(stages) for u, _, _, _, stages in LEVELS + EXTRA_STORY_LEVELS if u == uid)


def with_puzzles(levels):
    """The levels with the puzzle stages of STORY_PUZZLES after their own stages."""
    story = {uid for uid, _, _, kind, _ in LEVELS if kind == STORY}
    for template, uid in STORY_PUZZLES:
        if uid not in story:
            raise SystemExit("{}: {} is not a story level of the default sequence".format(template, uid))
    if len({t for t, _ in STORY_PUZZLES}) != len(STORY_PUZZLES):
        raise SystemExit("a puzzle template is listed twice in STORY_PUZZLES")
    return [(uid, character, theme, kind, stages + [puzzle(t) for t, u in STORY_PUZZLES if u == uid])
            for uid, character, theme, kind, stages in levels]

# --- Skins ------------------------------------------------------------------------------------

ZB_SKELETON, GJ_FRONT, GJ_BACK = 0, 1000, 1001
SKELETON_NAMES = {ZB_SKELETON: "Zumbleroo", GJ_FRONT: "GlimmerjayFront", GJ_BACK: "GlimmerjayBack"}

# The texture paths of each skeleton's own outfit attachments (upper body first).
TEXTURE_PATHS = {
    ZB_SKELETON: ["zumbleroo/outfit/default/" + p for p in (
        "body_back", "body_front", "arm_l", "forearm_l", "arm_r", "forearm_r",
        "leg_l", "leg_r", "shin_l", "shin_r")],
    GJ_FRONT: ["jay/outfit/yellow/" + p for p in (
        "neck", "arm_l", "arm_r", "body", "forearm_l", "forearm_r", "breast_l", "breast_r",
        "pants", "leg_l", "leg_r")],
    GJ_BACK: ["jay_back/outfit/yellow/" + p for p in (
        "neck", "arm_l", "arm_r", "forearm_l", "forearm_r", "breast", "body_above_butt",
        "body_below_butt", "leg_l", "leg_r")],
}

# (skin id, character, region prefix in its atlas); registry order. The first of each character
# is its default skin.
SKINS = [
    ("ZbNakedUnderwear", ZB, "underwear"),
    ("ZbDenimJacket", ZB, "denim"),
    ("ZbTuxedo", ZB, "tuxedo"),
    ("GjYellowTracksuit", GJ, "tracksuit"),
    ("GjZebraStripes", GJ, "zebra"),
    ("GjRedDress", GJ, "reddress"),
]
SKELETONS_OF = {ZB: [ZB_SKELETON], GJ: [GJ_FRONT, GJ_BACK]}


# --- Writing ----------------------------------------------------------------------------------

def weak(path):
    return {"resourcePath": path, "assetGuid": ""}


def level_docs(out, levels):
    refs = []
    for uid, character, theme, kind, stages in levels:
        ref_path = "Levels/Refs/" + uid
        out.resource(ref_path, {
            "type": "LevelAssetRef",
            "uniqueId": uid,
            "stages": stages,
            "mainCharacter": asset("Characters/" + character),
            "levelTheme": theme,
            "gameplayType": kind,
            "thumbnail": weak("Levels/Thumbnails/" + uid),
            "levelPrefab": weak("Levels/" + uid),
        })
        # Story templates come from generate_story_level_templates.py, dance ones from
        # generate_dance_content.py; nothing is left here to write.
        if kind not in (STORY, DANCE):
            out.resource("Levels/" + uid, {"type": "prefab", "root": {"name": uid, "components": []}})
        out.resource("Levels/Thumbnails/" + uid,
              {"type": "sprite", "name": "thumb_" + uid, "width": 256, "height": 256})
        refs.append((uid, kind, ref_path))
    return refs


def main():
    out = Outputs(__file__)

    for name, c in CHARACTERS.items():
        out.resource("Characters/" + name, {
            "type": "PlayableCharacterDef",
            "characterType": c["type"],
            "displayName": c["displayName"],
            "ui": {"levelCompletedDialogPrefab": asset(DIALOGS + c["dialog"]),
                   "levelCompletedSwitchDialogPrefab": asset(DIALOGS + c["switch"]),
                   "reviveButtonText": c["reviveButtonText"]},
        })

    refs = level_docs(out, with_puzzles(LEVELS))
    extra = level_docs(out, with_puzzles(EXTRA_STORY_LEVELS))
    out.resource("BuildLevelIndex", {
        "type": "BuildLevelIndex",
        "levels": [asset(p) for _, kind, p in refs + extra if kind == STORY],
    })
    out.resource("BuildDanceLevelIndex", {
        "type": "BuildDanceLevelIndex",
        "levels": [asset(p) for _, kind, p in refs if kind == DANCE],
    })
    out.resource("DefaultLevelSequence", {"type": "LevelSequence", "levels": [asset(p) for _, _, p in refs]})

    skin_paths = []
    for skin_id, character, prefix in SKINS:
        regions = []
        entries = []
        for skel in SKELETONS_OF[character]:
            skel_name = SKELETON_NAMES[skel]
            attach = []
            for tex in TEXTURE_PATHS[skel]:
                region = "{}/{}/{}".format(prefix, skel_name.lower(), tex.rsplit("/", 1)[1])
                regions.append({"name": region, "page": prefix + ".png", "x": 0, "y": 0, "width": 64, "height": 64})
                attach.append({"regionName": region, "texturePaths": [tex]})
            set_path = "CharacterSkins/AttachSets/{}_{}".format(skin_id, skel_name)
            out.resource(set_path, {
                "type": "SkeletonAttachSet",
                "skeletonType": skel,
                "atlas": asset("CharacterSkins/Atlases/" + skin_id),
                "attachList": attach,
            })
            entries.append({"attachSet": weak(set_path), "skeletonType": skel})
        out.resource("CharacterSkins/Atlases/" + skin_id, {"type": "atlas", "regions": regions})
        out.resource("CharacterSkins/Icons/" + skin_id,
              {"type": "sprite", "name": "icon_" + skin_id, "width": 128, "height": 128})
        skin_path = "CharacterSkins/Skins/" + skin_id
        out.resource(skin_path, {
            "type": "CharacterSkinDef",
            "skinId": skin_id,
            "skinIcon": asset("CharacterSkins/Icons/" + skin_id),
            "character": asset("Characters/" + character),
            "attachSetEntries": entries,
        })
        skin_paths.append(skin_path)
    out.resource("CharacterSkins/CharacterSkinRegistry",
          {"type": "CharacterSkinRegistry", "skins": [asset(p) for p in skin_paths]})
    out.finish()


if __name__ == "__main__":
    main()
