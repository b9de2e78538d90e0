#!/usr/bin/env python3
"""Writes the dance duel content: the "DanceGame" scene document, the dance screen's templates
under Resources/UI/Dance, and one level template with its timeline for every dance level of the
level tables (tools/generate_model_content.py): the dance phase track (an intro and a duel per
stage, then the winning outro), the player's skeleton with its dance animation sets, one opponent
per stage and the two music tracks.

    tools/generate_dance_content.py [root]    # default: the repository
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_model_content import DANCE, LEVELS  # noqa: E402
from template_nodes import FULL, Outputs, node, ref, text  # noqa: E402

UI = "UI/Dance"

# --- Levels -----------------------------------------------------------------------------------

# Seconds of each stage's intro (the first is longer), of a duel phase and of the outro. A duel
# lasts until a winner is decided; its phase only holds the picture once it ends.
FIRST_INTRO, INTRO, DUEL, OUTRO = 5.0, 3.5, 40.0, 4.0

# Opponents: (name, skeleton, face sprite, dance animations); a level's stages take them in turn.
OPPONENTS = [
    ("Breaker", "Glimmerjay", "face_breaker", ["dance", "happy"]),
    ("Popper", "GlimmerjayBack", "face_popper", ["dance"]),
    ("Voguer", "Glimmerjay", "face_voguer", ["dance", "happy", "surprised"]),
]
PLAYER_SKELETON = "Zumbleroo"
PLAYER_SETS = {
    "animationsIdle": ["idle"],
    "animationsRegular": ["dance"],
    "animationsIntensive": ["dance", "happy"],
    "animationsBrutal": ["happy", "surprised", "dance"],
}
MUSIC_INTRO, MUSIC_DANCE = "Audio/MusicLoopMain", "Audio/MusicLoopDanceFloor"


def asset(path):
    return {"$asset": "Resources/" + path}


def anim_ref(skeleton, animation):
    return "Levels/Dance/Animations/{}_{}".format(skeleton, animation)


def timeline_doc(stage_count):
    clips, player = [], []
    t = 0.0
    for stage in range(stage_count):
        intro = FIRST_INTRO if stage == 0 else INTRO
        clips.append({"start": t, "duration": intro, "displayName": "Intro {}".format(stage + 1),
                      "asset": {"type": "DancePhaseAsset", "template": {"phaseType": 0}}})
        player.append({"start": t, "duration": intro, "displayName": "walk in",
                       "asset": {"type": "SkeletonAnimationAsset", "animationName": "walk", "loop": True}})
        t += intro
        clips.append({"start": t, "duration": DUEL, "displayName": "Duel {}".format(stage + 1),
                      "asset": {"type": "DancePhaseAsset", "template": {"phaseType": 10}}})
        t += DUEL
    clips.append({"start": t, "duration": OUTRO, "displayName": "Outro",
                  "asset": {"type": "DancePhaseAsset", "template": {"phaseType": 20}}})
    player.append({"start": t, "duration": OUTRO, "displayName": "celebrate",
                   "asset": {"type": "SkeletonAnimationAsset", "animationName": "happy", "loop": True}})
    return {"type": "timeline", "tracks": [
        {"type": "DancePhaseTrack", "name": "Phases", "clips": clips},
        {"type": "SkeletonAnimationTrack", "name": "Player", "trackIndex": 0, "clips": player},
    ]}


def skeleton_node(name, skeleton, x, animation, skinnable=False):
    components = [{"type": "SkeletonAnimation", "skeletonDataAsset": asset("Characters/Skeletons/" + skeleton),
                   "startingAnimation": animation, "startingLoop": True}]
    if skinnable:  # the player wears the outfit chosen for the character
        components.append({"type": "SkinnableSkeleton", "skeletonType": 0})
    return {"name": name, "transform": {"position": [x, -4, 0]}, "components": components}


def level_doc(uid, stage_count):
    opponents = [OPPONENTS[i % len(OPPONENTS)] for i in range(stage_count)]
    children = [{"name": "PhaseReceiver", "components": [{"type": "DancePhaseSignalReceiver"}]},
                skeleton_node("Player", PLAYER_SKELETON, -2, "idle", skinnable=True)]
    contestants = []
    for i, (name, skeleton, face, anims) in enumerate(opponents):
        node_name = "Contestant{}_{}".format(i + 1, name)
        children.append(skeleton_node(node_name, skeleton, 2.5, "idle"))
        contestants.append({"skeleton": ref(node_name, "SkeletonAnimation"), "faceIcon": asset("Levels/Dance/Faces/" + face),
                            "danceAnimations": [asset(anim_ref(skeleton, a)) for a in anims]})
    player = {"skeleton": ref("Player", "SkeletonAnimation"), "faceIcon": asset("Levels/Dance/Faces/face_zumbleroo")}
    player.update({k: [asset(anim_ref(PLAYER_SKELETON, a)) for a in v] for k, v in PLAYER_SETS.items()})
    return {"type": "prefab", "root": {"name": uid, "components": [
        {"type": "PlayableDirector", "playableAsset": asset("Levels/Dance/Timelines/" + uid), "timeUpdateMode": 2,
         "playOnAwake": False, "bindings": [{"track": "Phases", "target": ref("PhaseReceiver")},
                                            {"track": "Player", "target": ref("Player", "SkeletonAnimation")}]},
        {"type": "DanceLevel00", "signalReceiver": ref("PhaseReceiver", "DancePhaseSignalReceiver"),
         "playableCharacter": asset("Characters/Zumbleroo"), "musicTrackCommon": asset(MUSIC_INTRO),
         "musicTrackDance": asset(MUSIC_DANCE), "playableDirector": ref("", "PlayableDirector"),
         "playerDanceAnimations": player, "contestantStageConfigArray": contestants},
    ], "children": children}}


# --- Dance screen templates -------------------------------------------------------------------

def image(color, sprite=None, raycast=False):
    out = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        out["sprite"] = asset(UI + "/Sprites/" + sprite)
    return out


def button(name, path, rect, label):
    return node(name, rect, [image([0.9, 0.9, 0.9, 1], raycast=True), {"type": "Button", "targetGraphic": ref(path, "Image")}],
                [text("Label", label, 28)])


# (template name, sprite name, size); the two knob frames share a name, so the screen's text
# reads the same while the knob blinks.
SPRITES = [("KnobPlayer0", "knob_player", 96), ("KnobPlayer1", "knob_player", 96), ("KnobEnemy", "knob_enemy", 96),
           ("GoalStage1", "goal_stage_1", 96), ("GoalStage2", "goal_stage_2", 96), ("GoalStage3", "goal_stage_3", 96),
           ("GoalTrophy", "goal_trophy", 96), ("BadgePlayer", "badge_player", 160), ("BadgeEnemy", "badge_enemy", 160),
           ("Bill", "bill", 48)]

LINEAR = {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                   {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}
EASE_IN = {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                    {"time": 1, "value": 1, "inTangent": 2, "outTangent": 2}]}

# --- Animator controllers -------------------------------------------------------------------

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def scale(path, keys):
    return [curve(path, "localScale.x", keys), curve(path, "localScale.y", keys)]


def trigger_animator(entry, states, triggers):
    """Each trigger enters, from any state, the state of the same name."""
    transitions = [{"from": "*", "to": t, "conditions": [{"parameter": t}], "canTransitionToSelf": False}
                   for t in triggers]
    return {"type": "animator", "entry": entry, "parameters": [{"name": t, "type": "trigger"} for t in triggers],
            "states": states, "transitions": transitions}


# The camera shake moves its anchor, which the camera takes as an offset: (state, seconds of a
# loop, sway in x and y in world units, turn in degrees); "None" holds the anchor still.
SHAKES = [("ShakeIdle", 2.0, 0.03, 0.02, 0.0), ("ShakeRegular", 0.8, 0.08, 0.06, 0.3),
          ("ShakeIntensive", 0.5, 0.16, 0.12, 0.8), ("ShakeMayhem", 0.3, 0.3, 0.22, 1.6)]


def shake_state(name, length, x, y, turn):
    q = length / 4
    wave = lambda a: [[0, 0], [q, a], [2 * q, 0], [3 * q, -a], [length, 0]]
    return {"name": name, "length": length, "loop": True,
            "curves": [curve("", "localPosition.x", wave(x)), curve("", "localPosition.y", wave(-y)),
                       curve("", "localRotation.z", wave(turn))]}


def shake_animator():
    still = {"name": "None", "length": 0.1, "loop": True,
             "curves": [curve("", p, [[0, 0]]) for p in ("localPosition.x", "localPosition.y", "localRotation.z")]}
    states = [still] + [shake_state(*s) for s in SHAKES]
    return trigger_animator("None", states, ["None"] + [s[0] for s in SHAKES])


# The duel bar: its bars stand while the duel runs; the winner reveal collapses them and pops
# the winner's badge. The badge waits at scale 0.
def progress_animator():
    duel = {"name": "Duel", "length": 0.1, "loop": True, "curves": scale("Root", [[0, 1]]) + scale("Badge", [[0, 0]])}
    reveal = {"name": "WinnerReveal", "length": 0.6, "loop": False,
              "curves": scale("Root", [[0, 1], [0.1, 1.08], [0.3, 0]]) +
              scale("Badge", [[0, 0], [0.2, 0], [0.45, 1.2], [0.6, 1]])}
    return trigger_animator("Duel", [duel, reveal], ["WinnerReveal"])


# The countdown: the number's bounce is a tween of its own, so the shown state drives nothing;
# on exit the ring and the number shrink away within the popup's last 0.25 s.
def countdown_animator():
    shown = {"name": "Shown", "length": 0.1, "loop": True}
    exit_ = {"name": "Exit", "length": 0.25, "loop": False,
             "curves": scale("Ring", [[0, 1], [0.25, 0]]) + scale("Number", [[0, 1], [0.25, 0]])}
    return trigger_animator("Shown", [shown, exit_], ["Exit"])


ANIMATORS = {"DanceShakeAnimator": shake_animator(), "DanceProgressWidgetAnimator": progress_animator(),
             "DanceDuelCountdownAnimator": countdown_animator()}


def animator(name, update_mode):
    return {"type": "Animator", "controller": asset(UI + "/" + name), "updateMode": update_mode}


GAME_TIME, REAL_TIME = 0, 2

BAR_W = 460
PROGRESS = node("DanceProgressWidget", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                        "anchoredPosition": [0, -120], "sizeDelta": [1000, 200]}, [
    animator("DanceProgressWidgetAnimator", REAL_TIME),
    {"type": "DanceProgressWidget", "rootGroup": ref("Root"), "animator": ref("", "Animator"),
     "fillPlayer": ref("Root/FillPlayer", "RectTransform"),
     "fillEnemy": ref("Root/FillEnemy", "RectTransform"), "imgKnobPlayer": ref("Root/KnobPlayer", "Image"),
     "imgKnobEnemy": ref("Root/KnobEnemy", "Image"), "imgKnobCharacterPlayer": ref("Root/KnobPlayer/Face", "Image"),
     "imgKnobCharacterEnemy": ref("Root/KnobEnemy/Face", "Image"), "imgGoal": ref("Root/Goal", "Image"),
     "spriteKnobPlayer0": asset(UI + "/Sprites/KnobPlayer0"), "spriteKnobPlayer1": asset(UI + "/Sprites/KnobPlayer1"),
     "spriteGoalStage1": asset(UI + "/Sprites/GoalStage1"), "spriteGoalStage2": asset(UI + "/Sprites/GoalStage2"),
     "spriteGoalStage3": asset(UI + "/Sprites/GoalStage3"), "spriteGoalTrophy": asset(UI + "/Sprites/GoalTrophy"),
     "imgWinnerBadgeBody": ref("Badge", "Image"), "imgWinnerBadgeCharacter": ref("Badge/Face", "Image"),
     "spriteWinnerBadgePlayer": asset(UI + "/Sprites/BadgePlayer"), "spriteWinnerBadgeEnemy": asset(UI + "/Sprites/BadgeEnemy"),
     "enemyProgressCurves": [LINEAR, EASE_IN]},
], [
    node("Root", FULL, [], [
        node("FillPlayer", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [20, 40],
                            "sizeDelta": [BAR_W, 40]}, [image([0.3, 0.7, 1, 1])]),
        node("FillEnemy", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [20, -40],
                           "sizeDelta": [BAR_W, 40]}, [image([1, 0.4, 0.4, 1])]),
        node("KnobPlayer", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [BAR_W + 60, 40],
                            "sizeDelta": [96, 96]}, [image([1, 1, 1, 1], "KnobPlayer0")],
             [node("Face", {"sizeDelta": [64, 64]}, [image([1, 1, 1, 1])])]),
        node("KnobEnemy", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [BAR_W + 60, -40],
                           "sizeDelta": [96, 96]}, [image([1, 1, 1, 1], "KnobEnemy")],
             [node("Face", {"sizeDelta": [64, 64]}, [image([1, 1, 1, 1])])]),
        node("Goal", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-60, 0], "sizeDelta": [96, 96]},
             [image([1, 1, 1, 1], "GoalStage1")]),
    ], active=False),
    node("Badge", {"anchoredPosition": [0, -160], "sizeDelta": [160, 160]}, [image([1, 1, 1, 0], "BadgePlayer")],
         [node("Face", {"sizeDelta": [96, 96]}, [image([1, 1, 1, 0])])]),
])

TUTOR = node("TapToDanceTutor", FULL, [
    {"type": "CanvasGroup"},
    {"type": "TapToDanceTutor", "canvasGroup": ref("", "CanvasGroup"), "tapTarget": ref("", "Image")},
    image([0, 0, 0, 0.3], raycast=True),
], [text("Hint", "Tap to dance!", 56, {"anchoredPosition": [0, -200], "sizeDelta": [700, 100]})])

COUNTDOWN = node("DanceDuelCountdown", FULL, [
    {"type": "CanvasGroup"},
    animator("DanceDuelCountdownAnimator", REAL_TIME),
    {"type": "DanceDuelCountdown", "animator": ref("", "Animator"), "contentGroup": ref("", "CanvasGroup"),
     "countdownRoot": ref("Number"),
     "lblCount": ref("Number", "Text"), "imgCircleProgress": ref("Ring", "Image"), "cameraShift": [0, 1.5]},
], [
    node("Ring", {"sizeDelta": [260, 260]}, [{"type": "Image", "color": [1, 1, 1, 0.8], "raycastTarget": False,
                                               "imageType": 3}]),
    node("Number", {"sizeDelta": [240, 240]}, [{"type": "Text", "text": "3", "fontSize": 160, "alignment": 4,
                                                 "raycastTarget": False}]),
])

TAP_BURST_SKELETON = {"type": "skeleton", "name": "TapBurst", "bones": [{"name": "root"}],
                      "animations": {"animation": {"duration": 0.6}}}
TAP_BURST = node("TapBurst", {"sizeDelta": [120, 120]}, [
    {"type": "SkeletonGraphic", "skeletonDataAsset": asset(UI + "/TapBurstSkeleton"), "unscaledTime": True,
     "raycastTarget": False, "material": {"name": "TapBurst", "color": [1, 0.85, 0.3, 1]}},
])


def slider(name, lo, hi, value):
    return node(name, {"sizeDelta": [400, 40]}, [image([0.5, 0.5, 0.5, 1], raycast=True),
                                                 {"type": "Slider", "minValue": lo, "maxValue": hi, "value": value}])


def toggle(name, label):
    return node(name, {"sizeDelta": [400, 50]}, [image([0.8, 0.8, 0.8, 1], raycast=True),
                                                 {"type": "Toggle", "isOn": True}], [text("Label", label, 26)])


DEBUG_MENU = node("DebugDanceMenu", FULL, [
    image([0, 0, 0, 0.8], raycast=True),
    {"type": "DebugDanceMenu", "btnClose": ref("Panel/BtnClose", "Button"), "chbAdsEnabled": ref("Panel/ChbAds", "Toggle"),
     "chbAllowDragInput": ref("Panel/ChbDrag", "Toggle"), "chbLimitMultitouch": ref("Panel/ChbMultitouch", "Toggle"),
     "lblPgValue": ref("Panel/LblPg", "Text"), "sliderPg": ref("Panel/SliderPg", "Slider"),
     "lblEtValue": ref("Panel/LblEt", "Text"), "sliderEt": ref("Panel/SliderEt", "Slider"),
     "lblIntensityThr": ref("Panel/LblThr", "Text"), "sliderIntensityThr0": ref("Panel/SliderThr0", "Slider"),
     "sliderIntensityThr1": ref("Panel/SliderThr1", "Slider"), "btnLobby": ref("Panel/BtnLobby", "Button"),
     "btnLevelList": ref("Panel/BtnLevels", "Button"), "btnRandomSkins": ref("Panel/BtnSkins", "Button"),
     "levelMenuPrefab": asset("UI/Gameplay/DebugLevelMenu")},
], [
    node("Panel", {"sizeDelta": [900, 1500]}, [{"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": 1,
                                                 "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        text("Title", "Dance debug", 40, {"sizeDelta": [600, 60]}),
        toggle("ChbAds", "Real ads"), toggle("ChbDrag", "Drag input"), toggle("ChbMultitouch", "Limit multitouch"),
        text("LblPg", "60", 28, {"sizeDelta": [400, 40]}), slider("SliderPg", 1, 200, 60),
        text("LblEt", "25", 28, {"sizeDelta": [400, 40]}), slider("SliderEt", 0, 120, 25),
        text("LblThr", "290 / 370", 28, {"sizeDelta": [400, 40]}), slider("SliderThr0", 0, 1000, 290),
        slider("SliderThr1", 0, 1000, 370),
        button("BtnLobby", "Panel/BtnLobby", {"sizeDelta": [400, 70]}, "Lobby"),
        button("BtnLevels", "Panel/BtnLevels", {"sizeDelta": [400, 70]}, "Level list"),
        button("BtnSkins", "Panel/BtnSkins", {"sizeDelta": [400, 70]}, "Random skins"),
        button("BtnClose", "Panel/BtnClose", {"sizeDelta": [400, 70]}, "Close"),
    ]),
])

PREFABS = {"DanceProgressWidget": PROGRESS, "TapToDanceTutor": TUTOR, "DanceDuelCountdown": COUNTDOWN,
           "TapBurst": TAP_BURST, "DebugDanceMenu": DEBUG_MENU}

# --- Scene ------------------------------------------------------------------------------------


def bill(i):
    return node("Bill{}".format(i), {"sizeDelta": [48, 24]}, [image([0.4, 0.85, 0.4, 1], "Bill")], active=False)


def scene_doc():
    canvas_children = [
        node("LevelProgressHost", FULL, [], [{"name": "LevelProgressWidget", "instance": "Resources/UI/Gameplay/LevelProgressWidget"}]),
        node("DanceFloor", FULL, [{"type": "Image", "color": [1, 1, 1, 0.02], "raycastTarget": False},
                                  {"type": "TapArea", "image": ref("Canvas/DanceFloor", "Image")}]),
        node("DanceProgressHost", FULL),
        node("TapEffectHost", FULL),
        node("RewardParticlesPlayer", FULL, [{"type": "DanceRewardEffectWidget",
                                              "particlePrototypes": [ref("Canvas/RewardParticlesPlayer/Bill{}".format(i), "Image") for i in range(2)]}],
             [bill(i) for i in range(2)]),
        node("RewardParticlesEnemy", FULL, [{"type": "DanceRewardEffectWidget",
                                             "particlePrototypes": [ref("Canvas/RewardParticlesEnemy/Bill{}".format(i), "Image") for i in range(2)]}],
             [bill(i) for i in range(2)]),
        {"name": "TapToPlayScreen", "instance": "Resources/UI/TapToPlayScreen"},
        # The lobby overlay of the tap-to-play screen; nothing shows its buttons in a duel level, but
        # its fail roster reopens on the recap just watched.
        node("TapToPlayUi", FULL, [{
            "type": "TapToPlayGameplayLobbyUi", "sceneTransitions": ref("SceneTransitions", "SceneTransitionManager"),
            "layoutRoot": ref("Canvas/TapToPlayUi/Layout"),
            "softCcyIndicator": ref("Canvas/TapToPlayUi/Layout/SoftCurrencyIndicator", "SoftCurrencyIndicator"),
            "btnLobby": ref("Canvas/TapToPlayUi/Layout/BtnLobby", "Button"),
            "btnFailRecap": ref("Canvas/TapToPlayUi/Layout/FailRecapButton", "FailRecapButton"),
            "failRecapRosterManager": {"rosterPrefab": asset("UI/FailRecapRosterPopup"), "rosterHost": ref("Canvas/RosterHost")}}], [
            node("Layout", FULL, [], [
                {"name": "SoftCurrencyIndicator", "instance": "Resources/UI/SoftCurrencyIndicator"},
                node("BtnLobby", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [20, -120],
                                  "sizeDelta": [200, 80]},
                     [image([0.25, 0.45, 0.85, 1], raycast=True),
                      {"type": "Button", "targetGraphic": ref("Canvas/TapToPlayUi/Layout/BtnLobby", "Image")}],
                     [text("Label", "Lobby", 32)]),
                {"name": "FailRecapButton", "instance": "Resources/UI/FailRecapButton",
                 "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -120],
                          "sizeDelta": [260, 90]}},
            ], active=False)]),
        node("PopupHost", FULL),
        node("RosterHost", FULL),
        # Development aids: gone at once outside development mode.
        node("DebugButton", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -230],
                             "sizeDelta": [160, 70]},
             [{"type": "DebugOnlyObject"}, image([0.2, 0.2, 0.2, 0.8], raycast=True),
              {"type": "CreatePrefabButton", "menuPrefab": asset(UI + "/DebugDanceMenu"),
               "parent": ref("Canvas/DebugHost", "RectTransform")}],
             [text("Label", "Debug", 28)]),
        node("DebugHost", FULL),
        text("DebugMetrics", "", 24, {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 160]}),
    ]
    canvas_children[-1]["active"] = False
    ui = {"type": "DanceGameUi", "tapArea": ref("Canvas/DanceFloor", "TapArea"),
          "danceRewardParticlesPlayer": ref("Canvas/RewardParticlesPlayer", "DanceRewardEffectWidget"),
          "danceRewardParticlesEnemy": ref("Canvas/RewardParticlesEnemy", "DanceRewardEffectWidget"),
          "tapEffectManager": {"effectHost": ref("Canvas/TapEffectHost"), "effectPrefab": asset(UI + "/TapBurst")},
          "tapToPlayScreen": ref("Canvas/TapToPlayScreen", "TapToPlayScreen"),
          "tapToPlayLobbyUi": ref("Canvas/TapToPlayUi", "TapToPlayGameplayLobbyUi"),
          "levelProgress": ref("Canvas/LevelProgressHost/LevelProgressWidget", "LevelProgressWidget"),
          "fadeScreen": ref("SceneTransitionFade/FadeScreen", "UiFadeScreen"), "popupHost": ref("Canvas/PopupHost"),
          "levelFailedZbDialogPrefab": asset("UI/Gameplay/LevelFailedDialogZb"),
          "danceProgressPrefab": asset(UI + "/DanceProgressWidget"), "danceProgressHost": ref("Canvas/DanceProgressHost"),
          "levelCompletedDialog": {**{"dialogPrefab" + style: asset("UI/LevelCompleted/LevelCompletedDialog" + style)
                                      for style in ("Zb", "Gj", "ZbGj", "GjZb")}, "popupHost": ref("Canvas/PopupHost")},
          "mysteryBoxOpenPopup": {"popupPrefab": asset("UI/MysteryBox/MysteryBoxOpenPopup"), "popupHost": ref("Canvas/PopupHost")},
          "noConnectionPopup": {"popupPrefab": asset("UI/NoConnectionPopup"), "popupHost": ref("Canvas/PopupHost")},
          "tapToDanceTutor": {"popupPrefab": asset(UI + "/TapToDanceTutor"), "popupHost": ref("Canvas/PopupHost")},
          "danceDuelCountdown": {"popupPrefab": asset(UI + "/DanceDuelCountdown"), "popupHost": ref("Canvas/PopupHost")},
          "lblDebugMetrics": ref("Canvas/DebugMetrics", "Text")}
    return {"roots": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "SceneTransitionFade", "instance": "Resources/UI/SceneTransitionFade"},
        {"name": "SceneTransitions", "components": [
            {"type": "SceneTransitionManager", "fadeScreen": ref("SceneTransitionFade/FadeScreen", "UiFadeScreen"),
             "sceneEvents": ref("EventSystem", "EventSystem"), "initiallyConcealed": True}]},
        {"name": "MainCamera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 9.6}]},
        {"name": "CameraRig", "components": [
            {"type": "WorldCameraController", "camera": ref("MainCamera", "Camera"), "applyTransform": True},
            {"type": "DanceShakeCameraModifier", "cameraPositionAnchor": ref("CameraRig/ShakeAnchor"),
             "animator": ref("CameraRig/ShakeAnchor", "Animator")}],
         "children": [{"name": "ShakeAnchor", "components": [animator("DanceShakeAnimator", GAME_TIME)]}]},
        {"name": "LevelContentHost"},
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "scaleFactor": 1}],
         "children": canvas_children},
        {"name": "DanceGameUi", "components": [ui]},
        {"name": "DanceGameScene", "components": [
            {"type": "DanceGameScene", "cameraController": ref("CameraRig", "WorldCameraController"),
             "danceCameraShaker": ref("CameraRig", "DanceShakeCameraModifier"),
             "sceneTransitions": ref("SceneTransitions", "SceneTransitionManager"),
             "levelContentHost": ref("LevelContentHost"), "danceGameUi": ref("DanceGameUi", "DanceGameUi"),
             "musicManager": {"levelCompleted": asset("Audio/JingleLevelCompleted"),
                              "levelFailed": asset("Audio/JingleLevelFailed")}}]},
    ]}


def main():
    out = Outputs(__file__)
    skeletons = {PLAYER_SKELETON: set(a for v in PLAYER_SETS.values() for a in v)}
    for _, skeleton, _, anims in OPPONENTS:
        skeletons.setdefault(skeleton, set()).update(anims)
    for skeleton, anims in skeletons.items():
        for a in sorted(anims):
            out.resource(anim_ref(skeleton, a), {"type": "animationReference",
                                               "skeletonDataAsset": asset("Characters/Skeletons/" + skeleton),
                                               "animationName": a})
    for face in ["face_zumbleroo"] + [o[2] for o in OPPONENTS]:
        out.resource("Levels/Dance/Faces/" + face, {"type": "sprite", "name": face, "width": 64, "height": 64})
    for uid, _, _, kind, stages in LEVELS:
        if kind != DANCE:
            continue
        out.resource("Levels/Dance/Timelines/" + uid, timeline_doc(len(stages)))
        out.resource("Levels/" + uid, level_doc(uid, len(stages)))
    for name, sprite, size in SPRITES:
        out.resource(UI + "/Sprites/" + name, {"type": "sprite", "name": sprite, "width": size, "height": size})
    out.resource(UI + "/TapBurstSkeleton", TAP_BURST_SKELETON)
    for name, tree in PREFABS.items():
        out.resource(UI + "/" + name, {"type": "prefab", "root": tree})
    for name, doc in ANIMATORS.items():
        out.resource(UI + "/" + name, doc)
    out.write("content/Scenes/DanceGame.json", scene_doc())
    out.finish()


if __name__ == "__main__":
    main()
