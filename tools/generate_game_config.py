#!/usr/bin/env python3
"""Writes the configuration the game starts with before the remote one has ever been fetched
(Resources/GameConfig_zbgame_1.0.0): the game's tuning, the kit's settings, ad pacing and texts.
The mystery boxes are scheduled over the sample levels of the default sequence
(generate_model_content.py); their skins must be skins of the registry there.

Edit the tables below and run this script again:

    tools/generate_game_config.py [root]    # default: the repository
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_model_content import GJ, LEVELS, SKINS, ZB  # noqa: E402
from template_nodes import Outputs  # noqa: E402

NAME = "GameConfig_zbgame_1.0.0"
VERSION = "1.0.0-builtin.1"

# --- Mystery boxes ----------------------------------------------------------------------------
# One row per box, in the order they fill up: (id, reward, receive at level, name shown for a
# skin). The reward is a skin id or an amount of soft currency; the level is 1-based, and each
# box fills over the levels after the previous box's, so the levels must rise. The first box fills
# from SHOW_BOX_FROM_LEVEL on.
SHOW_BOX_FROM_LEVEL = 1
MYSTERY_BOXES = [
    ("box_coins_start", 100, 2, None),
    ("box_zb_denim", "ZbDenimJacket", 4, "Denim Jacket"),
    ("box_gj_zebra", "GjZebraStripes", 6, "Zebra Stripes"),
    ("box_coins_paris", 200, 8, None),
    ("box_gj_red_dress", "GjRedDress", 10, "Red Dress"),
]
SKIN_DEFAULT = {ZB: "ZbNakedUnderwear", GJ: "GjYellowTracksuit"}

GAME_CONFIG = {
    "showRateUsAtLevel": 3,
    "freeReviveMaxLevel": 3,
    "levelCompRewardSoftCcy": 25,
}

# The rest of the file: the kit's own sections.
GAME_SETTINGS = {"notification_level_show": 2}
AD_CONFIG = {
    "after_start": 30,
    "between_interstitial": 35,
    "after_rewarded": 45,
    "after_first_start": 0,
    "additional_time_settings": {"countries": [{"id": "t1", "countries": ["us", "gb", "de"], "after_start": 40}]},
}
LOCALIZATION = [{"code": "welcome", "en": "Welcome back, {1}!", "de": "Willkommen zurück, {1}!", "fr": "Bon retour, {1} !"}]


def mystery_boxes():
    skins = {skin_id: character for skin_id, character, _ in SKINS}
    boxes, last = [], SHOW_BOX_FROM_LEVEL - 1
    for box_id, reward, level, name in MYSTERY_BOXES:
        if level <= last or level > len(LEVELS):
            raise SystemExit("{}: receive level {} must rise and stay within the {} levels".format(box_id, level, len(LEVELS)))
        last = level
        box = {"id": box_id, "receiveAtLevel": level}
        if isinstance(reward, str):
            if reward not in skins:
                raise SystemExit("{}: {} is not a skin of the registry".format(box_id, reward))
            box["rewardSkinId"] = reward
            if name:
                box["displaySkinNameOverride"] = name
        else:
            box["rewardSoftCcy"] = reward
        boxes.append(box)
    rewarded = {skins[b["rewardSkinId"]] for b in boxes if "rewardSkinId" in b}
    if rewarded != {ZB, GJ}:
        raise SystemExit("the boxes must hold a skin for each character")
    return {"showBoxFromLevel": SHOW_BOX_FROM_LEVEL, "mysteryBoxes": boxes}


def main():
    out = Outputs(__file__)
    game = dict(GAME_CONFIG, mysteryBoxConfig=mystery_boxes(), skinDefaultZb=SKIN_DEFAULT[ZB], skinDefaultGj=SKIN_DEFAULT[GJ])
    config = {"version": VERSION, "game_config": game, "game_settings": GAME_SETTINGS, "internals": {},
              "ad_config": AD_CONFIG, "ad_internals": {}, "ads_placements": [], "localization": LOCALIZATION}
    text = json.dumps(config, indent=2, ensure_ascii=False)
    out.resource(NAME, {"type": "text", "text": text})
    out.finish()


if __name__ == "__main__":
    main()
