#!/usr/bin/env python3
"""Writes the story-scene test fixture, a content folder under tests/data/game/gameplay/content: a
few small story levels (templates with their level-state timelines and option pictures), a dance
level, the level indices and sequence. Scenes, interface templates, sounds, characters and skins
are the game's own, linked from content/.

    tools/generate_gameplay_test_fixture.py [root]    # default: the repository
"""
from template_nodes import Outputs, asset

FIXTURE = "tests/data/game/gameplay/content/"
DANCE_TEMPLATE = "Levels/ny_street_dance"
LINKED = ["Resources/UI", "Resources/Audio", "Resources/Characters", "Resources/CharacterSkins", "Resources/DragItemGame",
          "Scenes",
          # The dance level plays a shipped dance template (two stages) in the real dance scene.
          "Resources/Levels/Dance", f"Resources/{DANCE_TEMPLATE}.json"]

INTRO, FAIL, WIN = 0, 1, 2
ZB, GJ = "Zumbleroo", "Glimmerjay"

# A stage is a list of clips (phase, duration, options); the stage's clips follow each other.
# Options of a clip: picture (its button's picture), dup / fake (extra pictures of a success),
# premium (a regular premium success), order (a wished button place), puzzle, noff (an intro that
# is never sped up).
LEVELS = [
    {"id": "story_first", "character": ZB, "theme": 0, "stages": [
        [(INTRO, 2.0, {}), (FAIL, 1.5, {"picture": "first_slip"}), (WIN, 1.5, {"picture": "first_wave"})],
        [(INTRO, 6.0, {}), (WIN, 1.5, {"picture": "first_hug", "dup": "first_kiss", "fake": "first_roses"}),
         (FAIL, 1.5, {"picture": "first_shrug"})],
        [(INTRO, 2.0, {}), (WIN, 1.5, {"picture": "first_dance"})],
    ]},
    {"id": "story_second", "character": GJ, "theme": 1, "stages": [
        [(INTRO, 3.0, {"noff": True}), (WIN, 1.5, {"picture": "second_cake"}),
         (FAIL, 1.5, {"picture": "second_burn", "order": 0})],
        [(INTRO, 12.0, {}), (WIN, 1.5, {"picture": "second_paint"}), (WIN, 1.5, {"picture": "second_gold", "premium": True}),
         (FAIL, 1.5, {"picture": "second_spill"})],
        [(INTRO, 2.0, {}), (WIN, 1.5, {"puzzle": "SamplePuzzle"})],
        [(INTRO, 2.5, {}), (FAIL, 1.0, {"picture": "second_trip"}), (WIN, 1.0, {"picture": "second_bow"})],
    ]},
    {"id": "dance_one", "character": GJ, "theme": 2, "dance": True, "stages": [[], []]},
    {"id": "story_final", "character": ZB, "theme": 3, "stages": [
        [(INTRO, 2.0, {}), (FAIL, 1.0, {"picture": "final_fall"}), (WIN, 1.0, {"picture": "final_jump"})],
        [(INTRO, 8.0, {}), (WIN, 1.0, {"picture": "final_ring"}), (FAIL, 1.0, {"picture": "final_run"})],
    ]},
]


def picture(out, name):
    out.write(FIXTURE + f"Resources/Levels/Pictures/{name}.json",
              {"type": "sprite", "name": name, "width": 256, "height": 256})
    return asset(f"Levels/Pictures/{name}")


def clip_json(out, start, phase, duration, o):
    data = {"phaseType": phase}
    if "picture" in o:
        data["optionSprite"] = picture(out, o["picture"])
    if "dup" in o:
        data["optionSpriteDuplicate"] = picture(out, o["dup"])
    if "fake" in o:
        data["optionFakePremiumSprite"] = picture(out, o["fake"])
    if o.get("premium"):
        data["isRegularPremiumWin"] = True
    if "order" in o:
        data["buttonOrderIndex"] = o["order"]
    if o.get("noff"):
        data["forbidIntroFastForward"] = True
    if o.get("puzzle"):
        data["digLevel"] = asset("DragItemGame/Levels/" + o["puzzle"])
        data["stageTypeRevealMinProgress"] = 0
    return {"start": start, "duration": duration, "asset": {"type": "StageStateAsset", "template": data}}


def level(out, spec):
    lid = spec["id"]
    ref = {"type": "LevelAssetRef", "uniqueId": lid,
           "stages": [{"hasFailPhase": any(c[0] == FAIL for c in s)} for s in spec["stages"]],
           "mainCharacter": asset(f"Characters/{spec['character']}"), "levelTheme": spec["theme"],
           "gameplayType": 1 if spec.get("dance") else 0,
           "levelPrefab": {"resourcePath": DANCE_TEMPLATE if spec.get("dance") else f"Levels/Templates/{lid}"}}
    out.write(FIXTURE + f"Resources/Levels/Refs/{lid}.json", ref)
    if spec.get("dance"):
        return
    clips, t = [], 0.0
    for stage in spec["stages"]:
        for phase, duration, options in stage:
            clips.append(clip_json(out, t, phase, duration, options))
            t += duration
    out.write(FIXTURE + f"Resources/Levels/Timelines/{lid}.json",
          {"type": "timeline", "durationMode": 1, "fixedDuration": t + 1,
           "tracks": [{"type": "LevelStateTrack", "name": "LevelState", "clips": clips}]})
    out.write(FIXTURE + f"Resources/Levels/Templates/{lid}.json", {"type": "prefab", "root": {
        "name": lid, "components": [
            {"type": "LevelStateSignalReceiver"},
            {"type": "PlayableDirector", "playableAsset": asset(f"Levels/Timelines/{lid}"), "timeUpdateMode": 2,
             "wrapMode": 0, "playOnAwake": False,
             "bindings": [{"track": "LevelState", "target": {"$ref": "", "component": "LevelStateSignalReceiver"}}]},
            {"type": "LevelConfiguration", "playableDirector": {"$ref": "", "component": "PlayableDirector"},
             "levelStateSignalReceiver": {"$ref": "", "component": "LevelStateSignalReceiver"},
             "playableCharacter": asset(f"Characters/{spec['character']}"), "levelTheme": spec["theme"]}]}})



def main():
    out = Outputs(__file__)
    for rel in LINKED:
        out.link(FIXTURE + rel, "content/" + rel)
    for spec in LEVELS:
        level(out, spec)
    story = [asset(f"Levels/Refs/{s['id']}") for s in LEVELS if not s.get("dance")]
    dance = [asset(f"Levels/Refs/{s['id']}") for s in LEVELS if s.get("dance")]
    out.write(FIXTURE + "Resources/BuildLevelIndex.json", {"type": "BuildLevelIndex", "levels": story})
    out.write(FIXTURE + "Resources/BuildDanceLevelIndex.json", {"type": "BuildDanceLevelIndex", "levels": dance})
    out.write(FIXTURE + "Resources/DefaultLevelSequence.json",
              {"type": "LevelSequence", "levels": [asset(f"Levels/Refs/{s['id']}") for s in LEVELS]})
    out.finish()


if __name__ == "__main__":
    main()
