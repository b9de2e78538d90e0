#!/usr/bin/env python3
"""Writes the four level-completed dialog templates (one per style: which playable characters it
shows) and their shared animator. The groups are the same in all four; only the characters and the
intro length differ, so the table below is the whole design; edit it and run this script again:

    tools/generate_level_completed_dialogs.py [root]    # default: the repository

Every trigger's animation moves or pops a group; a group that leaves moves far above the screen,
so the text front end no longer shows it.
"""
from template_nodes import Outputs, ref

# style: (characters left to right, long intro)
STYLES = {
    "Zb": (["Zumbleroo"], False),
    "Gj": (["Glimmerjay"], False),
    "ZbGj": (["Zumbleroo", "Glimmerjay"], True),
    "GjZb": (["Glimmerjay", "Zumbleroo"], True),
}

FOLDER = "UI/LevelCompleted"
OFF = 4000  # local y of a group that has left
BOX_SIDE = (-170, -30)  # local x, y of the box progress once moved aside


def rect(**kw):
    return {k: v for k, v in kw.items()}


def text(name, value, size, pos, box, align=4):
    return {"name": name, "rect": rect(anchoredPosition=pos, sizeDelta=box),
            "components": [{"type": "Text", "text": value, "fontSize": size, "alignment": align,
                            "raycastTarget": False}]}


def button(name, label, pos, box, color):
    return {"name": name, "rect": rect(anchoredPosition=pos, sizeDelta=box),
            "components": [{"type": "Image", "color": color}, {"type": "Button"}],
            "children": [{"name": "Label", "rect": rect(anchorMin=[0, 0], anchorMax=[1, 1]),
                          "components": [{"type": "Text", "text": label, "fontSize": 32, "alignment": 4,
                                          "raycastTarget": False}]}]}


def dialog(style, characters, long_intro):
    step = 220
    first = -(len(characters) - 1) * step / 2
    skeletons = [{"name": c, "rect": rect(anchoredPosition=[first + i * step, 0], sizeDelta=[200, 300]),
                  "components": [{"type": "SkeletonGraphic",
                                  "skeletonDataAsset": {"$asset": f"Resources/Characters/Skeletons/{c}"},
                                  "startingAnimation": "happy", "startingLoop": True, "unscaledTime": True},
                                 {"type": "SkinnableSkeleton"}]}
                 for i, c in enumerate(characters)]
    children = [
        text("Title", "Level complete!", 48, [0, 400], [500, 70]),
        {"name": "Characters", "rect": rect(anchoredPosition=[0, 220], sizeDelta=[500, 300]),
         "children": skeletons},
        {"name": "MoneyReward", "rect": rect(anchoredPosition=[0, 20], sizeDelta=[400, 120]),
         "children": [
             text("Amount", "+0", 56, [0, 0], [300, 80]),
             {"name": "BillSource", "rect": rect(anchoredPosition=[0, 0], sizeDelta=[10, 10])},
             {"name": "Bills", "instance": "Resources/UI/FlyingMoneyBillEffect"},
         ]},
        {"name": "MysteryBox", "rect": rect(anchoredPosition=[0, -110], sizeDelta=[400, 110]),
         "children": [
             text("Label", "Mystery box", 28, [0, 36], [300, 40]),
             {"name": "Progress", "rect": rect(anchoredPosition=[0, -20], sizeDelta=[320, 44]),
              "components": [{"type": "MysteryBoxProgressWidget",
                              "lblPercentage": ref("MysteryBox/Progress/Percent", "Text"),
                              "imgProgressFill": ref("MysteryBox/Progress/Fill", "Image")}],
              "children": [
                  {"name": "Back", "rect": rect(anchorMin=[0, 0], anchorMax=[1, 1]),
                   "components": [{"type": "Image", "color": [0, 0, 0, 0.4], "raycastTarget": False}]},
                  {"name": "Fill", "rect": rect(anchorMin=[0, 0], anchorMax=[1, 1]),
                   "components": [{"type": "Image", "color": [0.95, 0.75, 0.2, 1], "imageType": 3,
                                   "fillMethod": 0, "fillAmount": 0, "raycastTarget": False}]},
                  text("Percent", "0", 30, [-12, 0], [80, 40], 5),
                  text("PercentSign", "%", 30, [40, 0], [30, 40], 3),
              ]},
         ]},
        {"name": "FailRecapTeaser", "rect": rect(anchoredPosition=[0, -270], sizeDelta=[400, 90]),
         "children": [button("Button", "Watch a funny fail", [0, 0], [380, 84], [0.55, 0.35, 0.85, 1])]},
        {"name": "FailRecapPermanent", "rect": rect(anchoredPosition=[0, -270], sizeDelta=[400, 90]),
         "children": [{"name": "FailRecapButton", "instance": "Resources/UI/FailRecapButton"}]},
        {"name": "NextButton", "rect": rect(anchoredPosition=[0, -390], sizeDelta=[400, 90]),
         "children": [button("Button", "Next", [0, 0], [280, 84], [0.3, 0.75, 0.35, 1])]},
        {"name": "SoftCurrencyIndicator", "instance": "Resources/UI/SoftCurrencyIndicator"},
    ]
    component = {
        "type": "LevelCompletedDialog",
        "animator": ref("", "Animator"),
        "characterSkelContainer": ref("Characters", "RectTransform"),
        "isLongIntroAnim": long_intro,
        "groupMoneyReward": {
            "groupRoot": ref("MoneyReward"),
            "lblCcyAmount": ref("MoneyReward/Amount", "Text"),
            "softCcyIndicator": ref("SoftCurrencyIndicator", "SoftCurrencyIndicator"),
            "flyingBillEffect": ref("MoneyReward/Bills", "FlyingMoneyBillEffect"),
            "flyingBillSrc": ref("MoneyReward/BillSource", "RectTransform"),
            "flyingBillDst": ref("SoftCurrencyIndicator", "RectTransform"),
        },
        "groupMysteryBox": {"groupRoot": ref("MysteryBox"),
                            "mysteryBox": ref("MysteryBox/Progress", "MysteryBoxProgressWidget")},
        "groupFailRecapTeaser": {"groupRoot": ref("FailRecapTeaser"),
                                 "btnFailRecap": ref("FailRecapTeaser/Button", "Button")},
        "groupFailRecapPermanent": {"groupRoot": ref("FailRecapPermanent"),
                                    "btnFailRecap": ref("FailRecapPermanent/FailRecapButton", "FailRecapButton")},
        "groupNextButton": {"groupRoot": ref("NextButton"), "btnNext": ref("NextButton/Button", "Button")},
    }
    return {"type": "prefab", "root": {
        "name": f"LevelCompletedDialog{style}",
        "rect": rect(anchorMin=[0, 0], anchorMax=[1, 1]),
        "components": [
            {"type": "Image", "color": [0.1, 0.08, 0.2, 0.92]},
            {"type": "Animator", "controller": {"$asset": "Resources/UI/LevelCompleted/LevelCompletedDialogAnimator"},
             "updateMode": 2},
            component,
        ],
        "children": children,
    }}


def pop(path, length=0.3):
    return [{"path": path, "property": f"localScale.{axis}", "keys": [[0, 0.6], [length, 1]]} for axis in "xy"]


def place(path, prop, value):
    return {"path": path, "property": prop, "keys": [[0, value]]}


def animator():
    money_gone = place("MoneyReward", "localPosition.y", OFF)
    box_aside = [place("MysteryBox", "localPosition.x", BOX_SIDE[0]),
                 place("MysteryBox", "localPosition.y", BOX_SIDE[1]),
                 place("MysteryBox", "localScale.x", 0.6), place("MysteryBox", "localScale.y", 0.6)]
    states = [
        ("Main", "MainShow", [], [{"path": "Title", "property": "localScale.x", "keys": [[0, 0.5], [0.4, 1]]},
                                  {"path": "Title", "property": "localScale.y", "keys": [[0, 0.5], [0.4, 1]]}]),
        ("MoneyShow", "MrwShow", [], pop("MoneyReward")),
        ("MoneyHide", "MrwHide", [], [{"path": "MoneyReward", "property": "localPosition.y",
                                       "keys": [[0, 20], [0.3, OFF]]}]),
        ("BoxShow", "MbpShow", [money_gone], pop("MysteryBox")),
        ("BoxToSide", "MbpMoveToSide", [money_gone],
         [{"path": "MysteryBox", "property": "localPosition.x", "keys": [[0, 0], [0.3, BOX_SIDE[0]]]},
          {"path": "MysteryBox", "property": "localPosition.y", "keys": [[0, -110], [0.3, BOX_SIDE[1]]]},
          {"path": "MysteryBox", "property": "localScale.x", "keys": [[0, 1], [0.3, 0.6]]},
          {"path": "MysteryBox", "property": "localScale.y", "keys": [[0, 1], [0.3, 0.6]]}]),
        ("BoxHide", "MbpHideInstantly", [money_gone, place("MysteryBox", "localPosition.y", OFF)], []),
        ("TeaserShow", "FrtShow", [money_gone] + box_aside, pop("FailRecapTeaser")),
        ("PermanentShow", "FrpShow", [money_gone] + box_aside, pop("FailRecapPermanent")),
        ("NextShow", "NxbShow", [money_gone] + box_aside, pop("NextButton")),
    ]
    return {
        "type": "animator",
        "entry": "Idle",
        "parameters": [{"name": trigger, "type": "trigger"} for _, trigger, _, _ in states],
        "states": [{"name": "Idle", "length": 0.1, "loop": False, "curves": []}] +
                  [{"name": name, "length": 0.4, "loop": False, "curves": held + moving}
                   for name, _, held, moving in states],
        "transitions": [{"from": "*", "to": name, "conditions": [{"parameter": trigger}],
                         "canTransitionToSelf": False} for name, trigger, _, _ in states],
    }


def main():
    out = Outputs(__file__)
    for style, (characters, long_intro) in STYLES.items():
        out.resource(FOLDER + "/LevelCompletedDialog" + style, dialog(style, characters, long_intro))
    out.resource(FOLDER + "/LevelCompletedDialogAnimator", animator())
    out.finish()


if __name__ == "__main__":
    main()
