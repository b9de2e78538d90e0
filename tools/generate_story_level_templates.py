#!/usr/bin/env python3
"""Writes the story level templates: for every story level of the sample content, a level template
(the root with its LevelConfiguration, signal receiver and timeline player, the characters'
skeletons, a voice source) and its timeline: the level-state track with each stage's intro, fail
and success clips, a skeleton animation track, a skin track per character on stage, a stock sound
track (played through its simple-audio twin), a voice track and a camera-follow track. Also the
option pictures, the clues the thought bubbles show, the sounds and the outfit-offer handler. A
puzzle stage plays the puzzle template its level record names.

A designer edits the STAGES tables below and runs this script again:

    tools/generate_story_level_templates.py [root]    # default: the repository

The stage count, the fail outcomes and the puzzle stages of each level follow its level record
(generate_model_content.py): this script reads them from there, so the two cannot disagree.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_model_content import EXTRA_STORY_LEVELS, GJ, LEVELS, STORY, ZB, own_stage_count, with_puzzles  # noqa: E402
from template_nodes import Outputs, asset, ref  # noqa: E402

INTRO, FAIL, SUCCESS = 0, 1, 2
OFFER_HANDLER = "Levels/Handlers/OfferZbTuxedo"

# --- Stages -----------------------------------------------------------------------------------
# One row per own stage of a level (its puzzle stages, from STORY_PUZZLES, take the defaults);
# every field but the pictures and the clue of a choice is optional:
#   clue       what the main character thinks of in the intro, the riddle the pictures answer:
#              "thinks of ..." (an icon bubble) or "dreams of ..." (a picture bubble)
#   pick       the option pictures, each named for what it pictures: "win" (the answer), "fail"
#              (a stage with a fail outcome), "dup" (a second right answer), "fake" (a fancier
#              answer behind an ad), "premium" (the picture of the premium win)
#   intro      seconds of the intro (default 5; more than 4 can be fast-forwarded, more than 7.5 at 3x)
#   fail, win  seconds of the fail and success outcomes (default 3)
#   noFF       the intro is never sped up
#   premium    a second success clip: a regular premium win (seconds)
#   order      wished button places: {"fail": i, "win": j}
#   handler    the success runs the outfit offer when picked
#   skin       skeleton skin put on the main character when the success plays
#   talk       animation of the main character in the intro (default "talk")
#   react      the other character's animation in the intro (default "idle")
#   think      the thought bubble of a stage without a clue: (kind, sprite) or None for none
#              (default: the level's turn in THOUGHTS)
#   censor     the bone the censor bar covers during the fail (default "head"; None for none)
# A picture's name is what the screen shows of its button, so it never tells the outcome, and
# each is used once in the game, so that a player who remembers a picture remembers one choice.

STAGES = {
    "ny_rooftop_date": [
        {"intro": 9, "talk": "walk", "clue": "thinks of a storm", "pick": {"win": "umbrella", "fail": "kite"}},
        {"order": {"fail": 0, "win": 1}, "clue": "thinks of a heart",
         "pick": {"win": "red rose", "dup": "love letter", "fail": "alarm clock"}},
        {"skin": "PartyHat", "react": "dance", "clue": "dreams of a party", "pick": {"win": "party hat"}},
    ],
    "ny_subway_rush": [
        {"noFF": True, "clue": "thinks of being late", "pick": {"win": "running shoes", "fail": "slippers"}},
        {"clue": "thinks of a locked turnstile",
         "pick": {"win": "metro card", "fake": "golden metro card", "fail": "banana peel"}},
    ],
    "tokyo_sushi_bar": [
        {"react": "surprised", "clue": "thinks of sushi", "pick": {"win": "chopsticks", "fail": "hammer"}},
        {"premium": 3, "clue": "thinks of a song", "pick": {"win": "microphone", "premium": "golden microphone"}},
        {"skin": "Sunglasses", "order": {"fail": 1, "win": 0}, "clue": "thinks of the blazing sun",
         "pick": {"win": "sunglasses", "fail": "woolly scarf"}},
        {"intro": 8, "clue": "thinks of something spicy",
         "pick": {"win": "chili pepper", "dup": "wasabi", "fake": "golden chili pepper", "fail": "ice cube"}},
    ],
    "tokyo_zen_garden": [
        {"clue": "thinks of calm", "pick": {"win": "bonsai", "fail": "drum kit"}},
        {"react": "happy", "clue": "thinks of hungry fish", "pick": {"win": "fish food", "fail": "cat"}},
    ],
    "paris_bakery": [
        {"handler": True, "clue": "thinks of a fancy dinner", "pick": {"win": "bow tie", "fail": "flip flops"}},
        {"premium": 2.5, "clue": "thinks of breakfast",
         "pick": {"win": "croissant", "premium": "golden croissant", "fail": "fish bone"}},
        {"react": "sad", "clue": "dreams of a cake",
         "pick": {"win": "rolling pin", "fake": "golden rolling pin", "fail": "paint roller"}},
    ],
    "paris_eiffel_picnic": [
        {"intro": 7.5, "clue": "thinks of a picnic", "pick": {"win": "picnic basket"}},
        {"skin": "Flower", "clue": "thinks of a meadow", "pick": {"win": "daisy", "fail": "cactus"}},
        {"clue": "thinks of thirst", "pick": {"win": "lemonade", "dup": "water bottle", "fail": "salt shaker"}},
    ],
    "rio_beach_day": [
        {"react": "dance", "clue": "thinks of the sea", "pick": {"win": "swimsuit", "fail": "ski jacket"}},
        {"noFF": True, "clue": "thinks of big waves",
         "pick": {"win": "surfboard", "fake": "golden surfboard", "fail": "ironing board"}},
    ],
    "rio_farewell": [
        {"clue": "thinks of a long trip", "pick": {"win": "suitcase", "fail": "bathtub"}},
        {"premium": 3, "order": {"win": 2}, "clue": "thinks of a birthday",
         "pick": {"win": "gift box", "premium": "golden gift box", "fail": "trash bag"}},
        {"talk": "walk", "clue": "thinks of a souvenir photo", "pick": {"win": "camera"}},
        {"intro": 6, "skin": "Sunglasses", "clue": "thinks of a sunny day",
         "pick": {"win": "aviator shades", "fail": "snow shovel"}},
    ],
    "rio_bonus_sunset": [
        {"react": "dance", "skin": "Flower", "clue": "thinks of a carnival",
         "pick": {"win": "flower crown", "fail": "broom"}},
        {"clue": "thinks of a lazy evening",
         "pick": {"win": "beach chair", "dup": "hammock", "fake": "golden beach chair", "fail": "office desk"}},
        {"clue": "thinks of the stars", "pick": {"win": "telescope"}},
    ],
}

# Who stands on stage in each level; the main character comes first. A Glimmerjay seen from the
# back is named so that its skins pick the back attach sets.
CAST = {
    ZB: ["Zumbleroo", "GlimmerjayFront"],
    GJ: ["GlimmerjayFront", "GlimmerjayBack", "Zumbleroo"],
}
SKELETONS = {"Zumbleroo": "Zumbleroo", "GlimmerjayFront": "Glimmerjay", "GlimmerjayBack": "GlimmerjayBack"}
SOUNDS = {"Cheer": 1.5, "Boo": 1.2, "Chatter": 2.0, "Whoosh": 0.6}
# Thought bubbles of the intros, taken in turn; sprites of the gameplay interface. The characters'
# skeletons are authored in pixels, and so are the story scene's world frame (1080 by 1920), the
# bubble offsets and the censor bar sizes.
THOUGHTS = [("Icon", "BubbleHeart"), ("Picture", "PictureCake"), ("Icon", "BubbleIdea"), ("Icon", "BubbleStorm")]
BUBBLE_TYPES = {"Icon": 0, "Picture": 1}


# --- Writing ----------------------------------------------------------------------------------

OPTIONS, CLUES = "Levels/Options", "Levels/Clues"
OUTCOME_WORDS = ("win", "fail", "right", "wrong", "correct", "fake", "dup", "premium")
_options = set()


def sprite(out, folder, name):
    """A 256 x 256 picture named `name`, in a file named after it."""
    path = "{}/{}".format(folder, name.replace(" ", "_"))
    if folder == OPTIONS:
        if path in _options:
            raise SystemExit("the option picture \"{}\" is used twice".format(name))
        if any(word in name.lower() for word in OUTCOME_WORDS):
            raise SystemExit("the option picture \"{}\" tells its outcome".format(name))
        _options.add(path)
    out.resource(path, {"type": "sprite", "name": name, "width": 256, "height": 256})
    return asset(path)


def clip(start, duration, name, asset_doc):
    return {"start": start, "duration": duration, "clipIn": 0, "easeInDuration": 0, "easeOutDuration": 0,
            "displayName": name, "asset": asset_doc}


def track(kind, name, clips, **fields):
    return dict({"type": kind, "name": name, "muted": False, "clips": clips, "markers": [], "children": []}, **fields)


class Level:
    def __init__(self, out, uid, character, theme, stage_records):
        self.out, self.uid, self.character, self.theme = out, uid, character, theme
        self.records = stage_records
        own = own_stage_count(uid)
        if len(STAGES[uid]) != own:
            raise SystemExit("{}: {} stage rows for {} stages".format(uid, len(STAGES[uid]), own))
        self.rows = STAGES[uid] + [{}] * (len(stage_records) - own)
        self.cast = CAST[character]
        self.state, self.sfx, self.voice, self.camera = [], [], [], []
        self.thoughts, self.censors = [], []
        self.anims = {c: [] for c in self.cast}
        self.skins = {c: [] for c in self.cast}

    def picture(self, row, kind):
        return sprite(self.out, OPTIONS, row["pick"][kind])

    def check_choice(self, i, row, record):
        """A choice stage's pictures match its outcomes, and its intro carries the clue."""
        pick = row.get("pick", {})
        wanted = {"win"} | ({"fail"} if record["hasFailPhase"] else set()) | ({"premium"} if row.get("premium") else set())
        if not row.get("clue") or not wanted <= set(pick) or not set(pick) <= wanted | {"dup", "fake"}:
            raise SystemExit("{} stage {}: a choice needs a clue and pictures for {} (dup and fake optional), "
                             "not {}".format(self.uid, i, sorted(wanted), sorted(pick)))

    def phase(self, start, duration, name, template):
        self.state.append(clip(start, duration, name, {"type": "StageStateAsset", "template": template}))

    def animate(self, who, start, duration, animation):
        self.anims[who].append(clip(start, duration, animation, {
            "type": "SkeletonAnimationAsset", "animationName": animation, "loop": True, "mixDuration": 0.2}))

    def build(self):
        t = 0.0
        main, other = self.cast[0], self.cast[1]
        for i, (row, record) in enumerate(zip(self.rows, self.records)):
            order = row.get("order", {})
            intro = row.get("intro", 5)
            self.phase(t, intro, "s{} intro".format(i), {
                "phaseType": INTRO, "forbidIntroFastForward": bool(row.get("noFF"))})
            self.animate(main, t, intro, row.get("talk", "talk"))
            for who in self.cast[1:]:
                self.animate(who, t, intro, row.get("react", "idle"))
            self.voice.append(clip(t, min(intro, SOUNDS["Chatter"]), "chatter",
                                   {"type": "SimpleAudioAsset", "behavior": {"clip": asset("Audio/Levels/Chatter"),
                                                                             "volume": 0.8}}))
            self.camera.append(clip(t, intro, "follow {}".format(main), {"type": "CameraFollowAsset", "template": {}}))
            choice = not record.get("digLevelId")
            if choice:
                self.check_choice(i, row, record)
                clue = row["clue"]
                kind = "Picture" if clue.startswith("dreams of ") else "Icon"
                think, image = (kind, clue), sprite(self.out, CLUES, clue)
            else:
                think = row.get("think", THOUGHTS[(i + len(self.uid)) % len(THOUGHTS)])
                image = asset("UI/Gameplay/Sprites/" + think[1]) if think else None
            if think:
                kind = think[0]
                self.thoughts.append(clip(t + 0.5, min(2.5, intro - 1), "thinks " + think[1], {
                    "type": "ThoughtBubbleAsset", "template": {
                        "bubbleType": BUBBLE_TYPES[kind], "image": image,
                        "offset": [50, 150] if kind == "Icon" else [-50, 200], "flip": kind == "Picture"}}))
            t += intro
            if record["hasFailPhase"]:
                fail = row.get("fail", 3)
                self.phase(t, fail, "s{} fail".format(i), {
                    "phaseType": FAIL, "optionSprite": self.picture(row, "fail"), "buttonOrderIndex": order.get("fail", -1)})
                self.animate(main, t, fail, "sad")
                self.animate(other, t, fail, "surprised")
                self.sfx.append(clip(t, SOUNDS["Boo"], "boo", {"type": "AudioPlayableAsset", "clip": asset("Audio/Levels/Boo")}))
                bone = row.get("censor", "head")
                if bone:
                    self.censors.append(clip(t + 0.3, fail - 0.8, "censor " + bone, {
                        "type": "CensorRectAsset", "template": {"anchoredBone": bone, "size": [160, 80]}}))
                t += fail
            win = row.get("win", 3)
            if record.get("digLevelId"):
                # A puzzle success reveals at once and shows no picture of its own.
                template = {"phaseType": SUCCESS, "digLevel": asset("DragItemGame/Levels/" + record["digLevelId"]),
                            "stageTypeRevealMinProgress": 0}
            else:
                template = {"phaseType": SUCCESS, "optionSprite": self.picture(row, "win"),
                            "buttonOrderIndex": order.get("win", -1)}
                if "dup" in row["pick"]:
                    template["optionSpriteDuplicate"] = self.picture(row, "dup")
                if "fake" in row["pick"]:
                    template["optionFakePremiumSprite"] = self.picture(row, "fake")
                if row.get("handler"):
                    template["specialHandler"] = asset(OFFER_HANDLER)
            self.phase(t, win, "s{} win".format(i), template)
            self.animate(main, t, win, "happy")
            self.animate(other, t, win, "dance")
            self.sfx.append(clip(t, SOUNDS["Cheer"], "cheer", {"type": "AudioPlayableAsset", "clip": asset("Audio/Levels/Cheer")}))
            if row.get("skin"):
                self.skins[main].append(clip(t, win, row["skin"], {"type": "SkeletonSkinAsset",
                                                                    "template": {"skinName": row["skin"]}}))
            t += win
            if row.get("premium"):
                self.phase(t, row["premium"], "s{} premium".format(i), {
                    "phaseType": SUCCESS, "optionSprite": self.picture(row, "premium"), "isRegularPremiumWin": True})
                self.animate(main, t, row["premium"], "dance")
                self.sfx.append(clip(t, SOUNDS["Whoosh"], "whoosh", {"type": "AudioPlayableAsset",
                                                                      "clip": asset("Audio/Levels/Whoosh")}))
                t += row["premium"]

        tracks = [track("LevelStateTrack", "LevelState", self.state)]
        for who in self.cast:
            tracks.append(track("SkeletonAnimationTrack", who + " Anim", self.anims[who], trackIndex=0))
            if self.skins[who]:
                tracks.append(track("SkeletonSkinTrack", who + " Skin", self.skins[who]))
        tracks += [track("AudioTrack", "Sfx", self.sfx), track("SimpleAudioTrack", "Voice", self.voice),
                   track("CameraFollowTrack", "Camera", self.camera)]
        if self.thoughts:
            tracks.append(track("ThoughtBubbleTrack", "Thoughts", self.thoughts))
        if self.censors:
            tracks.append(track("CensorRectTrack", "Censor", self.censors))
        timeline_path = "Levels/Timelines/" + self.uid
        self.out.resource(timeline_path, {"type": "timeline", "durationMode": 0, "fixedDuration": 0, "markers": [],
                                         "tracks": tracks})

        bindings = [{"track": "LevelState", "target": ref(".")}]
        for who in self.cast:
            bindings.append({"track": who + " Anim", "target": ref("Characters/" + who, "SkeletonAnimation")})
            if self.skins[who]:
                bindings.append({"track": who + " Skin", "target": ref("Characters/" + who, "SkeletonAnimation")})
        bindings += [{"track": "Voice", "target": ref("Voice", "AudioSource")},
                     {"track": "Camera", "target": ref("Characters/" + main)}]
        if self.thoughts:
            bindings.append({"track": "Thoughts", "target": ref("Characters/" + main, "SkeletonAnimation")})
        if self.censors:
            bindings.append({"track": "Censor", "target": ref("Characters/" + main, "SkeletonAnimation")})
        characters = [{"name": who, "transform": {"position": [3 * n, 0, 0]}, "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": asset("Characters/Skeletons/" + SKELETONS[who]),
             "startingAnimation": "idle", "startingLoop": True},
            {"type": "SkinnableSkeleton"},
        ]} for n, who in enumerate(self.cast)]
        self.out.resource("Levels/" + self.uid, {"type": "prefab", "root": {
            "name": self.uid,
            "components": [
                {"type": "LevelConfiguration", "playableDirector": ref(".", "PlayableDirector"),
                 "levelStateSignalReceiver": ref(".", "LevelStateSignalReceiver"),
                 "playableCharacter": asset("Characters/" + self.character), "levelTheme": self.theme,
                 "levelThumbnail": asset("Levels/Thumbnails/" + self.uid), "forceUiCharacterSkin": None},
                {"type": "LevelStateSignalReceiver"},
                {"type": "PlayableDirector", "playableAsset": asset(timeline_path), "timeUpdateMode": 2,
                 "wrapMode": 0, "playOnAwake": False, "initialTime": 0, "bindings": bindings},
            ],
            "children": [
                {"name": "Characters", "components": [], "children": characters},
                {"name": "Voice", "components": [{"type": "AudioSource", "playOnAwake": False}]},
            ],
        }})


def main():
    out = Outputs(__file__)
    for name, length in SOUNDS.items():
        out.resource("Audio/Levels/" + name, {"type": "audioclip", "name": name, "length": length})
    out.resource(OFFER_HANDLER, {"type": "ChangeOutfitOfferHandler", "skinDef": asset("CharacterSkins/Skins/ZbTuxedo")})
    for uid, character, theme, kind, stages in with_puzzles(LEVELS + EXTRA_STORY_LEVELS):
        if kind == STORY:
            Level(out, uid, character, theme, stages).build()
    out.finish()


if __name__ == "__main__":
    main()
