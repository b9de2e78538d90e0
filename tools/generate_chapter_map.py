#!/usr/bin/env python3
"""Writes the chapter map: its map templates under Resources/UI/ChapterMap (one per row of
TEMPLATES: the level path's slots with their pins and route dots, the clouds and the vehicle),
their sprites and animator controllers, the chapter-completion popup, and the scene document
Scenes/ChapterMap.json with its HUD.

    tools/generate_chapter_map.py [root]    # default: the repository
"""
from template_nodes import FULL, Outputs, node, ref, text

FOLDER = "UI/ChapterMap"
SCREEN_H = 1920
MAP_H = 3600  # the scroll content; pins sit so that a level's scroll position centres it

# name, title sprite, map colour, slots, route dots per slot, pin x offsets (repeat), clouds
TEMPLATES = [
    ("ChapterMapCity", "title_city_lights", [0.55, 0.75, 0.95, 1], 10, 2, [-220, 0, 220, 0], 3),
    # More slots than a chapter has levels: the surplus pins stay locked.
    ("ChapterMapCoast", "title_sunny_coast", [0.95, 0.85, 0.55, 1], 12, 2, [-260, -90, 90, 260, 90, -90], 4),
]

SPRITES = {
    "PinUnvisited": ("pin_unvisited", 140), "PinCurrent": ("pin_current", 160), "PinPassed": ("pin_passed", 140),
    "IconRegular": ("icon_star", 48), "IconUnvisited": ("icon_star_grey", 48), "Lock": ("pin_lock", 56),
    "DotFilled": ("dot_filled", 28), "DotEmpty": ("dot_empty", 28), "Cloud": ("cloud", 220),
    "Transport": ("blimp", 260), "TitleCityLights": ("title_city_lights", 520),
    "TitleSunnyCoast": ("title_sunny_coast", 520), "Badge": ("chapter_badge", 96),
}
SPRITE_BY_NAME = {sprite: key for key, (sprite, _) in SPRITES.items()}


def asset(name):
    return {"$asset": f"Resources/{FOLDER}/{name}"}


def sprite(name):
    return asset("Sprites/" + name)


def image(color, sprite_key=None, raycast=False):
    out = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite_key:
        out["sprite"] = sprite(sprite_key)
    return out


def button(name, path, rect, color, label, children=(), active=True):
    """A push button labelled by its texts; `path` is its own path inside the document."""
    return node(name, rect,
                [image(color, raycast=True), {"type": "Button", "targetGraphic": ref(path, "Image")}],
                [text("Label", label, 36)] + list(children), active)


def at(x, y, w, h, anchor=(0.5, 0)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}


# --- Map templates ----------------------------------------------------------------------------

def pin_y(slot, slots):
    return SCREEN_H / 2 + slot / (slots - 1) * (MAP_H - SCREEN_H)


def pin(slot, x, y):
    path = f"Path/Slot{slot:02d}/LevelPin"
    white = [1, 1, 1, 1]
    return node("LevelPin", at(x, y, 140, 140), [
        # The pin's own image takes the touches; its art lies in the children.
        image([1, 1, 1, 0], raycast=True),
        {"type": "LevelPinWidget",
         "pinImgUnvisited": ref(path + "/ImgUnvisited"), "pinImgCurrent": ref(path + "/ImgCurrent"),
         "pinImgPassed": ref(path + "/ImgPassed"),
         "lblLevelNumUnvisited": ref(path + "/LblUnvisited", "Text"),
         "lblLevelNumCurrent": ref(path + "/LblCurrent", "Text"),
         "lblLevelNumPassed": ref(path + "/LblPassed", "Text"),
         "imgIconRegular": ref(path + "/IconRegular", "Image"), "imgIconCurrent": ref(path + "/IconCurrent", "Image"),
         "imgLock": ref(path + "/Lock"), "iconRegular": sprite("IconRegular"), "iconUnvisited": sprite("IconUnvisited")},
    ], [
        node("ImgUnvisited", FULL, [image(white, "PinUnvisited")]),
        node("ImgCurrent", FULL, [image(white, "PinCurrent")]),
        node("ImgPassed", FULL, [image(white, "PinPassed")]),
        text("LblUnvisited", "0", 44), text("LblCurrent", "0", 52), text("LblPassed", "0", 44),
        node("IconRegular", at(0, -30, 48, 48, (0.5, 1)), [image(white, "IconRegular")]),
        node("IconCurrent", at(0, -30, 48, 48, (0.5, 1)), [image(white, "IconRegular")]),
        node("Lock", at(0, 10, 56, 56, (0.5, 0)), [image(white, "Lock")]),
    ])


def dot(slot, k, x, y):
    path = f"Path/Slot{slot:02d}/Dot{k}"
    return node(f"Dot{k}", at(x, y, 28, 28), [
        {"type": "RouteDotWidget", "imgFilled": ref(path + "/Filled"), "imgEmpty": ref(path + "/Empty")},
    ], [
        node("Filled", FULL, [image([1, 1, 1, 1], "DotFilled")]),
        node("Empty", FULL, [image([1, 1, 1, 1], "DotEmpty")]),
    ])


def template(name, title, color, slots, dots, xs, clouds):
    entries, slot_nodes = [], []
    for i in range(slots):
        x, y = xs[i % len(xs)], pin_y(i, slots)
        children = [pin(i, x, y)]
        dot_refs = []
        if i < slots - 1:
            nx, ny = xs[(i + 1) % len(xs)], pin_y(i + 1, slots)
            for k in range(dots):
                f = (k + 1) / (dots + 1)
                children.append(dot(i, k, x + (nx - x) * f, y + (ny - y) * f))
                dot_refs.append(ref(f"Path/Slot{i:02d}/Dot{k}", "RouteDotWidget"))
        slot_nodes.append(node(f"Slot{i:02d}", FULL, [], children))
        entries.append({"levelPin": ref(f"Path/Slot{i:02d}/LevelPin", "LevelPinWidget"), "routeDots": dot_refs})
    cloud_nodes = [node(f"Cloud{c}", at(-300 + 600 * (c % 2), 700 + c * (MAP_H - 900) / clouds, 220, 120),
                        [image([1, 1, 1, 0.8], "Cloud")]) for c in range(clouds)]
    root = node(name, FULL, [
        {"type": "ChapterMapContent", "levelPath": ref("Path", "LevelPathController"),
         "titleSprite": sprite(SPRITE_BY_NAME[title]), "mapTransport": ref("Transport", "ChapterMapTransport")},
    ], [
        node("Ground", FULL, [image(color)]),
        node("Path", FULL, [{"type": "LevelPathController", "levelEntries": entries}], slot_nodes),
        node("Clouds", FULL, [{"type": "CloudGroupController", "fullSpinTime": 12, "distanceShift": 40,
                               "clouds": [ref(f"Clouds/Cloud{c}") for c in range(clouds)]}], cloud_nodes),
        node("Transport", at(0, 700, 260, 160), [
            image([1, 1, 1, 1], "Transport"),
            {"type": "Animator", "controller": asset("TransportAnimator")},
            {"type": "ChapterMapTransport"},
        ]),
    ])
    return root


def scale_curve(keys):
    return [{"path": "", "property": "localScale.x", "keys": keys}, {"path": "", "property": "localScale.y", "keys": keys}]


TRANSPORT_ANIMATOR = {
    "type": "animator", "entry": "Idle",
    "parameters": [{"name": "Arrive", "type": "trigger"}, {"name": "Depart", "type": "trigger"}],
    "states": [
        {"name": "Idle", "length": 1, "loop": True},
        {"name": "Arrive", "length": 1.25, "loop": False, "curves": scale_curve([[0, 0.2], [1.25, 1]])},
        {"name": "Depart", "length": 1.25, "loop": False, "curves": scale_curve([[0, 1], [1.25, 0.2]])},
    ],
    "transitions": [
        {"from": "*", "to": "Arrive", "conditions": [{"parameter": "Arrive"}], "canTransitionToSelf": False},
        {"from": "*", "to": "Depart", "conditions": [{"parameter": "Depart"}], "canTransitionToSelf": False},
        {"from": "Arrive", "to": "Idle", "exitTime": 1},
    ],
}

# The HUD's state is kept in these; what each folds away is set in the HUD itself.
HUD_ANIMATOR = {
    "type": "animator", "entry": "Idle",
    "parameters": [{"name": "TopGroupFolded", "type": "bool", "default": True},
                   {"name": "BottomGroupFolded", "type": "bool", "default": True},
                   {"name": "HudVisible", "type": "bool", "default": True}],
    "states": [{"name": "Idle", "length": 1, "loop": True}],
    "transitions": [],
}

POPUP_ANIMATOR = {
    "type": "animator", "entry": "Hidden",
    "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
    "states": [
        {"name": "Hidden", "length": 0.35, "loop": False, "curves": scale_curve([[0, 0], [0.35, 0]])},
        {"name": "Shown", "length": 0.35, "loop": False, "curves": scale_curve([[0, 0.6], [0.35, 1]])},
        {"name": "Hiding", "length": 0.35, "loop": False, "curves": scale_curve([[0, 1], [0.35, 0]])},
    ],
    "transitions": [
        {"from": "*", "to": "Shown", "conditions": [{"parameter": "Show"}], "canTransitionToSelf": False},
        {"from": "*", "to": "Hiding", "conditions": [{"parameter": "Hide"}], "canTransitionToSelf": False},
    ],
}

POPUP = node("FailRecapChapterCompletePopup", FULL, [
    {"type": "CanvasGroup"}, {"type": "Animator", "controller": asset("FailRecapChapterCompletePopupAnimator")},
    {"type": "FailRecapChapterCompletePopup", "canvasGroup": ref("", "CanvasGroup"), "animator": ref("", "Animator"),
     "layoutRoot": ref("Layout"), "btnClaim": ref("Layout/BtnClaim", "Button")},
], [
    node("Dim", FULL, [image([0, 0, 0, 0.6], raycast=True)]),
    node("Layout", at(0, 0, 800, 600, (0.5, 0.5)), [image([1, 1, 1, 1])], [
        text("Title", "Chapter complete!", 56, at(0, -60, 760, 100, (0.5, 1))),
        node("Badge", at(0, 0, 96, 96, (0.5, 0.5)), [image([1, 1, 1, 1], "Badge")]),
        button("BtnClaim", "Layout/BtnClaim", at(0, 60, 360, 110), [0.3, 0.75, 0.35, 1], "Claim"),
    ]),
])

# --- The scene --------------------------------------------------------------------------------

AUDIO = ["uiClick:UiClick", "uiToggle:UiToggle", "uiWrongSubtle:UiWrongSubtle", "taskCompleted:TaskCompleted",
         "popupAppear:PopupAppear", "moneyFlow:MoneyFlow", "mysteryBoxOpen:MysteryBoxOpen",
         "zbSkinReceive:ZbSkinReceive", "gjSkinReceive:GjSkinReceive", "playerRevived:PlayerRevived",
         "chapterMapFlyIn:ChapterMapFlyIn"]


def canvas(order):
    return [{"type": "Canvas", "sortingOrder": order},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}]


def scene():
    hud = "HudCanvas/Hud"
    corner = hud + "/FailCorner"
    hud_node = node("HudCanvas", FULL, canvas(10) + [
        {"type": "Animator", "controller": asset("ChapterMapHudAnimator")},
        {"type": "ChapterMapHud", "animator": ref("HudCanvas", "Animator"),
         "imgChapterTitle": ref(hud + "/Title", "Image"), "lblChapter": ref(hud + "/Chapter", "Text"), "btnPlay": ref(hud + "/BtnPlay", "PlayButtonWidget"),
         "btnBack": ref(hud + "/BtnBack", "Button"),
         "btnNextChapterIndicator": ref(hud + "/TopGroup/BtnNextChapter", "Button"),
         "btnPrevChapterIndicator": ref(hud + "/BottomGroup/BtnPrevChapter", "Button"),
         "topGroup": ref(hud + "/TopGroup"), "bottomGroup": ref(hud + "/BottomGroup"), "hudGroup": ref(hud),
         "failRecapHud": {
             "rootLayouts": [ref(corner)], "btnFailRecapRoster": ref(corner + "/BtnRoster", "Button"),
             "failRecapRosterManager": {"rosterPrefab": {"$asset": "Resources/UI/FailRecapRosterPopup"},
                                        "rosterHost": ref("HudCanvas/Popups")},
             "failSnapshotButton": {"layoutRoot": ref(corner + "/Snapshot"),
                                    "btnGeneral": ref(corner + "/Snapshot/Btn", "Button"),
                                    "imgThumbnail": ref(corner + "/Snapshot/Btn/Thumbnail", "Image")},
             "failCompleteBadge": {"layoutRoot": ref(corner + "/Badge"),
                                   "btnGeneral": ref(corner + "/Badge/Btn", "Button")}}},
    ], [
        node("Hud", FULL, [], [
            node("Title", at(0, -60, 520, 160, (0.5, 1)), [image([1, 1, 1, 1])]),
            text("Chapter", "", 36, at(0, -230, 700, 60, (0.5, 1))),
            button("BtnBack", hud + "/BtnBack", at(130, -90, 200, 100, (0, 1)), [0.25, 0.45, 0.85, 1], "Back"),
            node("BtnPlay", at(0, 140, 420, 140), [
                image([0.3, 0.75, 0.35, 1], raycast=True),
                {"type": "Button", "targetGraphic": ref(hud + "/BtnPlay", "Image")},
                {"type": "PlayButtonWidget", "btnSelf": ref(hud + "/BtnPlay", "Button"),
                 "lblLevelNum": ref(hud + "/BtnPlay/Label", "Text")},
            ], [text("Label", "Level 1", 48)]),
            node("TopGroup", at(0, -260, 480, 110, (0.5, 1)), [], [
                button("BtnNextChapter", hud + "/TopGroup/BtnNextChapter", FULL, [0.95, 0.6, 0.2, 1], "Next chapter")]),
            node("BottomGroup", at(0, 320, 480, 110), [], [
                button("BtnPrevChapter", hud + "/BottomGroup/BtnPrevChapter", FULL, [0.95, 0.6, 0.2, 1],
                       "Previous chapter")]),
            node("FailCorner", at(-150, 140, 260, 380, (1, 0)), [], [
                button("BtnRoster", corner + "/BtnRoster", at(0, 0, 260, 90), [0.55, 0.35, 0.85, 1], "Watch fails",
                       active=False),
                node("Snapshot", at(0, 110, 200, 160), [], [
                    node("Btn", FULL, [image([1, 1, 1, 1], raycast=True),
                                       {"type": "Button", "targetGraphic": ref(corner + "/Snapshot/Btn", "Image")}], [
                        node("Thumbnail", FULL, [image([1, 1, 1, 1])]),
                        text("Label", "Replay a fail", 28, at(0, -20, 200, 40)),
                    ])], active=False),
                node("Badge", at(0, 290, 120, 120), [], [
                    node("Btn", FULL, [image([1, 1, 1, 1], "Badge", raycast=True),
                                       {"type": "Button", "targetGraphic": ref(corner + "/Badge/Btn", "Image")}])],
                     active=False),
            ], active=False),
        ]),
        node("Popups", FULL),
    ])
    map_node = node("MapCanvas", FULL, canvas(0), [
        node("Map", FULL, [
            image([0.2, 0.35, 0.25, 1], raycast=True),
            {"type": "ScrollRect", "content": ref("MapCanvas/Map/Content"), "horizontal": False,
             "vertical": True, "movementType": 1, "elasticity": 0.1, "inertia": True},
        ], [
            node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, MAP_H]}),
        ]),
    ])
    controller = {"name": "ChapterMap", "components": [
        {"type": "LevelAutoStartManager"},
        {"type": "ChapterMapScene", "eventSystem": ref("EventSystem", "EventSystem"),
         "mapContentHost": ref("MapCanvas/Map/Content"), "hud": ref("HudCanvas", "ChapterMapHud"),
         "mapScroller": ref("MapCanvas/Map", "ScrollRect"),
         "fadeScreen": ref("SceneTransitionFade/FadeScreen", "UiFadeScreen"),
         "failRecapChapterCompletedPopup": {"popupHost": ref("HudCanvas/Popups"),
                                            "popupPrefab": asset("FailRecapChapterCompletePopup")},
         "levelAutoStart": ref("ChapterMap", "LevelAutoStartManager"),
         "mapContentPrefabs": [asset(t[0]) for t in TEMPLATES]},
    ]}
    audio = {"name": "AudioManager", "components": [dict(
        [("type", "AudioManager")] + [(k, {"$asset": f"Resources/Audio/{v}"}) for k, v in (a.split(":") for a in AUDIO)])]}
    return {"roots": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        audio,
        map_node,
        hud_node,
        {"name": "SceneTransitionFade", "instance": "Resources/UI/SceneTransitionFade"},
        controller,
    ]}


def main():
    out = Outputs(__file__)
    for key, (name, size) in SPRITES.items():
        out.resource(f"{FOLDER}/Sprites/{key}", {"type": "sprite", "name": name, "width": size, "height": size})
    for row in TEMPLATES:
        out.resource(f"{FOLDER}/{row[0]}", {"type": "prefab", "root": template(*row)})
    out.resource(FOLDER + "/TransportAnimator", TRANSPORT_ANIMATOR)
    out.resource(FOLDER + "/ChapterMapHudAnimator", HUD_ANIMATOR)
    out.resource(FOLDER + "/FailRecapChapterCompletePopupAnimator", POPUP_ANIMATOR)
    out.resource(FOLDER + "/FailRecapChapterCompletePopup", {"type": "prefab", "root": POPUP})
    out.write("content/Scenes/ChapterMap.json", scene())
    out.finish()


if __name__ == "__main__":
    main()
