#!/usr/bin/env python3
"""Writes the story scene's interface templates under Resources/UI/Gameplay: the option panel
with its regular and premium buttons, the level progress bar, the level-failed dialogs of both
characters and the revive dialog.

    tools/generate_gameplay_ui.py [root]    # default: the repository
"""
from template_nodes import FULL, Outputs, node, ref, text

FOLDER = "UI/Gameplay"


def asset(name):
    return {"$asset": f"Resources/{FOLDER}/{name}"}


def image(color, sprite=None, raycast=False, **extra):
    out = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        out["sprite"] = asset("Sprites/" + sprite)
    out.update(extra)
    return out


def button(name, path, rect, color, label, children=()):
    """A push button labelled by its texts; `path` is its own path inside the template."""
    return node(name, rect,
                [image(color, raycast=True), {"type": "Button", "targetGraphic": ref(path, "Image")}],
                [text("Label", label, 32)] + list(children))


# --- Sprites ----------------------------------------------------------------------------------

SPRITES = {
    "MarkCorrect": ("correct", 96), "MarkWrong": ("wrong", 96),
    "SegmentLeft": ("segment_left", 64), "SegmentRight": ("segment_right", 64),
    "SegmentMiddle": ("segment_middle", 64),
    # What the characters think of, and the censor bar: each reads as one line on a terminal.
    "BubbleHeart": ("thinks of a heart", 128), "BubbleIdea": ("thinks of an idea", 128),
    "BubbleStorm": ("thinks of a storm", 128), "PictureCake": ("dreams of a cake", 256),
    "CensorBar": ("censored", 64),
}

# --- Option panel -----------------------------------------------------------------------------

OPTION_SIZE = [240, 240]
OPTION_BUTTON = node("OptionButtonWidget", {"sizeDelta": OPTION_SIZE}, [
    {"type": "CanvasGroup"},
    {"type": "OptionButtonWidget", "canvasGroup": ref("", "CanvasGroup"), "button": ref("Button", "Button"),
     "imgIcon": ref("Button", "Image"), "imgFrameRegular": ref("Button/FrameRegular", "Image"),
     "imgFrameCorrect": ref("Button/FrameCorrect", "Image"), "imgFrameWrong": ref("Button/FrameWrong", "Image"),
     "imgIndicatorCorrect": ref("IndicatorCorrect", "Image"), "imgIndicatorWrong": ref("IndicatorWrong", "Image"),
     "tutorialHandLocation": ref("TutorialHandLocation")},
], [
    # The icon is the button's own image, so the text front end names the button by its picture.
    node("Button", FULL, [image([1, 1, 1, 1], raycast=True), {"type": "Button", "targetGraphic": ref("Button", "Image")}], [
        node("FrameRegular", FULL, [image([1, 1, 1, 0.25])]),
        node("FrameCorrect", FULL, [image([0.3, 0.8, 0.3, 0.5])], active=False),
        node("FrameWrong", FULL, [image([0.85, 0.25, 0.25, 0.5])], active=False),
    ]),
    node("IndicatorCorrect", {"anchoredPosition": [80, 80], "sizeDelta": [96, 96]}, [image([1, 1, 1, 1], "MarkCorrect")],
         active=False),
    node("IndicatorWrong", {"anchoredPosition": [80, 80], "sizeDelta": [96, 96]}, [image([1, 1, 1, 1], "MarkWrong")],
         active=False),
    node("TutorialHandLocation", {"anchoredPosition": [40, -60], "sizeDelta": [10, 10]}),
])

PREMIUM_BUTTON = node("PremiumOptionButtonWidget", {"sizeDelta": OPTION_SIZE}, [
    {"type": "CanvasGroup"},
    {"type": "PremiumOptionButtonWidget", "canvasGroup": ref("", "CanvasGroup"), "button": ref("Button", "Button"),
     "imgIcon": ref("Button", "Image"), "groupGlowRays": ref("GlowRays"), "groupAdIndicator": ref("Button/AdIndicator"),
     "tutorialHandLocation": ref("TutorialHandLocation")},
], [
    node("GlowRays", {"sizeDelta": [300, 300]}, [image([1, 0.9, 0.4, 0.35])]),
    # The ad badge sits on the button, so that the text front end names the button by the offer
    # while it stands, and by its picture once the ad is watched.
    node("Button", FULL, [image([1, 1, 1, 1], raycast=True), {"type": "Button", "targetGraphic": ref("Button", "Image")}], [
        text("AdIndicator", "Watch a video", 22, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                                                "sizeDelta": [0, 30]}),
    ]),
    node("TutorialHandLocation", {"anchoredPosition": [40, -60], "sizeDelta": [10, 10]}),
])

OPTION_PANEL = node("OptionButtonPanel", FULL, [
    {"type": "OptionButtonPanel", "buttonGroup": ref("ButtonGroup", "HorizontalLayoutGroup"),
     "regularButtonPrefab": asset("OptionButtonWidget"), "premiumButtonPrefab": asset("PremiumOptionButtonWidget"),
     "tutorialHand": {"hostContainer": ref("TutorialHandHost"),
                      "tutorialHandPrefab": {"$asset": "Resources/UI/TutorialHandOptionButton"}}},
], [
    node("ButtonGroup", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 260],
                         "sizeDelta": [0, 300]},
         [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4, "childForceExpandWidth": False,
           "childForceExpandHeight": False}], active=False),
    node("TutorialHandHost", FULL),
])

# --- Level progress bar -----------------------------------------------------------------------

PROGRESS_SEGMENT = node("LevelProgressWidgetSegment", {"sizeDelta": [90, 24]}, [
    image([1, 1, 1, 1], "SegmentMiddle"),
    {"type": "LevelProgressWidgetSegment", "_image": ref("", "Image"), "_passed": [0.3, 0.8, 0.3, 1],
     "_fail": [0.85, 0.25, 0.25, 1], "_default": [0.6, 0.6, 0.6, 1], "_current": [1, 0.8, 0.2, 1],
     "_leftEndForm": asset("Sprites/SegmentLeft"), "_rightEndForm": asset("Sprites/SegmentRight"),
     "_defaultForm": asset("Sprites/SegmentMiddle")},
])

PROGRESS_SEPARATOR = node("LevelProgressSeparator", {"sizeDelta": [4, 24]}, [image([0.2, 0.2, 0.2, 1])])

PROGRESS_WIDGET = node("LevelProgressWidget", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                               "anchoredPosition": [0, -40], "sizeDelta": [760, 60]}, [
    {"type": "LevelProgressWidget", "_levelLabel": ref("LevelLabel", "Text"),
     "_nextLevelLabel": ref("NextLevelLabel", "Text"), "_stageElementParent": ref("Segments"),
     "_stageSeparatorParent": ref("Separators"), "segmentPrefab": asset("LevelProgressWidgetSegment"),
     "separatorPrefab": asset("LevelProgressSeparator")},
], [
    text("LevelLabel", "1", 36, {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [70, 0]}),
    node("Segments", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [80, 0], "offsetMax": [-80, 0]},
         [{"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": 4, "childForceExpandWidth": False,
           "childForceExpandHeight": False}]),
    node("Separators", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [80, 0], "offsetMax": [-80, 0]},
         [{"type": "HorizontalLayoutGroup", "spacing": 90, "childAlignment": 4, "childForceExpandWidth": False,
           "childForceExpandHeight": False}]),
    text("NextLevelLabel", "2", 36, {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [70, 0]}),
])

# --- Dialogs ----------------------------------------------------------------------------------


def failed_dialog(short, who):
    return node("LevelFailedDialog" + short, FULL, [image([0, 0, 0, 0.6], raycast=True),
                                                   {"type": "LevelFailedDialog", "duration": 2}], [
        node("Panel", {"sizeDelta": [520, 260]}, [image([0.85, 0.25, 0.25, 1])], [
            text("Title", "Oops!", 48, {"anchoredPosition": [0, 50], "sizeDelta": [480, 70]}),
            text("Message", f"{who} failed this one.", 30, {"anchoredPosition": [0, -40], "sizeDelta": [480, 60]}),
        ]),
    ])


REVIVE_DIALOG = node("LevelReviveDialog", FULL, [
    image([0, 0, 0, 0.6], raycast=True),
    {"type": "LevelReviveDialog", "btnReviveFree": ref("Panel/BtnReviveFree", "Button"),
     "lblReviveFree": ref("Panel/BtnReviveFree/Label", "Text"), "btnReviveAd": ref("Panel/BtnReviveAd", "Button"),
     "lblReviveAd": ref("Panel/BtnReviveAd/Label", "Text"), "btnCancel": ref("Panel/BtnCancel", "Button"),
     "countdownRoot": ref("Panel/Countdown"), "lblCount": ref("Panel/Countdown/Count", "Text"),
     "imgCircleProgress": ref("Panel/Countdown/Circle", "Image"), "countDownMax": 5},
], [
    node("Panel", {"sizeDelta": [560, 640]}, [image([1, 1, 1, 1])], [
        text("Title", "Keep going?", 44, {"anchoredPosition": [0, 250], "sizeDelta": [520, 64]}),
        node("Countdown", {"anchoredPosition": [0, 100], "sizeDelta": [180, 180]}, [], [
            node("Circle", FULL, [image([0.3, 0.6, 1, 1], imageType=3)]),
            text("Count", "5", 72),
        ]),
        button("BtnReviveFree", "Panel/BtnReviveFree", {"anchoredPosition": [0, -90], "sizeDelta": [400, 90]},
               [0.3, 0.75, 0.35, 1], "Revive"),
        button("BtnReviveAd", "Panel/BtnReviveAd", {"anchoredPosition": [0, -90], "sizeDelta": [400, 90]},
               [0.95, 0.7, 0.2, 1], "Revive",
               [text("AdBadge", "(watch a video)", 22, {"anchoredPosition": [0, -32], "sizeDelta": [380, 28]})]),
        button("BtnCancel", "Panel/BtnCancel", {"anchoredPosition": [0, -230], "sizeDelta": [300, 70]},
               [0.8, 0.8, 0.8, 1], "No thanks"),
    ]),
])

# --- Thought bubbles and censor rectangles ---------------------------------------------------

def thought_bubble(kind):
    """A bubble whose content group the appear and disappear animations drive; only the
    content's image is drawn, so a live bubble is one line on a terminal."""
    if kind == "Icon":
        parts = [node("Body", FULL), node("Label", FULL, [{"type": "Text", "text": "", "fontSize": 28,
                                                              "raycastTarget": False}], active=False),
                 node("Icon", {"sizeDelta": [120, 120]}, [image([1, 1, 1, 1])], active=False)]
        fields = {"type": "IconThoughtBubble", "frameBody": ref("Content/Body"),
                  "lblBubbleText": ref("Content/Label", "Text"), "imgBubbleContent": ref("Content/Icon", "Image")}
    else:
        parts = [node("Bubble", FULL), node("Picture", {"sizeDelta": [240, 240]}, [image([1, 1, 1, 1])])]
        fields = {"type": "PictureThoughtBubble", "groupBubble": ref("Content/Bubble"),
                  "imgPicture": ref("Content/Picture", "Image")}
    fields["groupContent"] = ref("Content", "CanvasGroup")
    size = [160, 160] if kind == "Icon" else [280, 280]
    return node(f"{kind}ThoughtBubble", {"sizeDelta": size, "pivot": [0.5, 0]}, [fields],
                [node("Content", FULL, [{"type": "CanvasGroup", "blocksRaycasts": False}], parts)])


CENSOR_RECT = node("CensorRect", {"sizeDelta": [0, 0]}, [
    {"type": "CensorRect", "groupContent": ref("Content", "CanvasGroup"), "imgRect": ref("Content/Bar", "Image")}], [
    node("Content", FULL, [{"type": "CanvasGroup", "blocksRaycasts": False}], [
        node("Bar", {"sizeDelta": [64, 32]}, [image([0, 0, 0, 1], "CensorBar")])])])

# --- Developer menus (development mode only: each root carries DebugOnlyObject) -----------------

DEBUG_LEVEL_MENU = node("DebugLevelMenu", FULL, [
    image([0, 0, 0, 0.85], raycast=True), {"type": "DebugOnlyObject"},
    {"type": "DebugLevelMenu", "scrollRect": ref("Scroll", "ScrollRect"), "parent": ref("Scroll/Viewport/Content"),
     "protoItem": ref("Scroll/Viewport/Content/Level", "Button"), "btnClose": ref("BtnClose", "Button")}], [
    text("Title", "Levels", 40, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]}),
    node("Scroll", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [40, 140], "offsetMax": [-40, -100]}, [
        {"type": "ScrollRect", "content": ref("Scroll/Viewport/Content", "RectTransform"),
         "viewport": ref("Scroll/Viewport", "RectTransform"), "horizontal": False, "vertical": True,
         "movementType": 1}], [
        node("Viewport", FULL, [{"type": "Mask"}, image([1, 1, 1, 0.01])], [
            node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}, [
                {"type": "VerticalLayoutGroup", "spacing": 8, "childForceExpandHeight": False},
                {"type": "ContentSizeFitter", "verticalFit": 2}], [
                button("Level", "Scroll/Viewport/Content/Level", {"sizeDelta": [0, 90]}, [0.3, 0.3, 0.45, 1],
                       "level")])])]),
    button("BtnClose", "BtnClose", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                    "anchoredPosition": [0, 30], "sizeDelta": [300, 90]}, [0.5, 0.2, 0.2, 1],
           "Close levels"),
])


def debug_button(name, label, y):
    return button(name, name, {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                               "anchoredPosition": [0, y], "sizeDelta": [560, 90]}, [0.25, 0.25, 0.35, 1], label)


DEBUG_GAMEPLAY_MENU = node("DebugGameplayMenu", FULL, [
    image([0, 0, 0, 0.85], raycast=True), {"type": "DebugOnlyObject"},
    {"type": "DebugGameplayMenu", "btnClose": ref("BtnClose", "Button"), "cbxAdsEnabled": ref("CbxAds", "Toggle"),
     "btnLobby": ref("BtnLobby", "Button"), "btnLevelList": ref("BtnLevelList", "Button"),
     "btnLevelResetTutorials": ref("BtnResetTutorials", "Button"),
     "btnThrowException": ref("BtnThrowException", "Button"), "btnRandomSkins": ref("BtnRandomSkins", "Button"),
     "levelMenuPrefab": asset("DebugLevelMenu")}], [
    text("Title", "Debug menu", 40, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]}),
    node("CbxAds", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -120],
                    "sizeDelta": [560, 90]},
         [image([0.25, 0.35, 0.25, 1], raycast=True), {"type": "Toggle", "targetGraphic": ref("CbxAds", "Image")}],
         [text("Label", "Ads enabled", 32)]),
    debug_button("BtnLobby", "Lobby", -230),
    debug_button("BtnLevelList", "Level list", -340),
    debug_button("BtnResetTutorials", "Reset tutorials", -450),
    debug_button("BtnThrowException", "Throw test exception", -560),
    debug_button("BtnRandomSkins", "Random skins", -670),
    debug_button("BtnClose", "Close debug menu", -800),
])


def playback_button(name, label, components=()):
    out = button(name, "Layout/" + name, {}, [0.3, 0.3, 0.3, 1], label)
    out["components"] += list(components)
    return out


# The testers' playback panel and its toggle; the scene that holds it shows or hides it.
PLAYBACK_DEBUG_PANEL = node("PlaybackDebugPanel", FULL, [
    {"type": "DebugOnlyObject"},
    {"type": "PlaybackDebugPanel", "layoutRoot": ref("Layout"), "btnPrevStage": ref("Layout/BtnPrev", "Button"),
     "btnNextStage": ref("Layout/BtnNext", "Button"), "btnRevive": ref("Layout/BtnReplay", "Button")}], [
    button("BtnToggle", "BtnToggle", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                      "anchoredPosition": [-20, -310], "sizeDelta": [160, 70]},
           [0.2, 0.2, 0.2, 0.8], "Playback")
    | {"components": [image([0.2, 0.2, 0.2, 0.8], raycast=True),
                      {"type": "Button", "targetGraphic": ref("BtnToggle", "Image")},
                      {"type": "DebugPanelToggle", "debugPanel": ref("", "PlaybackDebugPanel")}]},
    node("Layout", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -400],
                    "sizeDelta": [-40, 90]},
         [{"type": "HorizontalLayoutGroup", "spacing": 10, "childForceExpandWidth": True,
           "childControlWidth": True, "childControlHeight": True}], [
        playback_button("BtnPrev", "Prev stage"),
        playback_button("BtnReplay", "Replay stage"),
        playback_button("BtnNext", "Next stage"),
        node("FastForward", {}, [image([0.35, 0.25, 0.25, 1], raycast=True),
                                 {"type": "PlaybackFastForwardButton", "panel": ref("", "PlaybackDebugPanel")}],
             [text("Label", "Hold: fast", 32)]),
    ]),
])

PREFABS = {
    "DebugLevelMenu": DEBUG_LEVEL_MENU, "DebugGameplayMenu": DEBUG_GAMEPLAY_MENU,
    "IconThoughtBubble": thought_bubble("Icon"), "PictureThoughtBubble": thought_bubble("Picture"),
    "CensorRect": CENSOR_RECT, "PlaybackDebugPanel": PLAYBACK_DEBUG_PANEL,
    "OptionButtonWidget": OPTION_BUTTON, "PremiumOptionButtonWidget": PREMIUM_BUTTON,
    "OptionButtonPanel": OPTION_PANEL, "LevelProgressWidgetSegment": PROGRESS_SEGMENT,
    "LevelProgressSeparator": PROGRESS_SEPARATOR, "LevelProgressWidget": PROGRESS_WIDGET,
    "LevelFailedDialogZb": failed_dialog("Zb", "Zumbleroo"), "LevelFailedDialogGj": failed_dialog("Gj", "Glimmerjay"),
    "LevelReviveDialog": REVIVE_DIALOG,
}


def main():
    out = Outputs(__file__)
    for name, (sprite, size) in SPRITES.items():
        out.resource(f"{FOLDER}/Sprites/{name}", {"type": "sprite", "name": sprite, "width": size, "height": size})
    for name, root in PREFABS.items():
        out.resource(f"{FOLDER}/{name}", {"type": "prefab", "root": root})
    out.finish()


if __name__ == "__main__":
    main()
