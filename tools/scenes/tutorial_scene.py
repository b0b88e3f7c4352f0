#!/usr/bin/env python3
"""Writes the tutorial scene (assets/Scenes/Tutorial.json) from the play scene.

The tutorial is the play scene with a fixed ground (Levels/Tutorial, written by
tools/levels/make_tutorial.py), its controller MapTutorial and the play page's tutorial overlay:
the slides before play, the instruction panel, the pointing hands with their gesture clips and
the two pop-ups that end the scene. Everything else (HUD, boxes, monkey, backgrounds) is taken
from assets/Scenes/Play.json as it stands, so edits other tools make there reach the tutorial the
next time this runs. Rerun it after changing Play.json, then look at the result
(scripts/tutorial_screenshots.sh).

    python3 tools/scenes/tutorial_scene.py           # write the scene
    python3 tools/scenes/tutorial_scene.py --check   # fail when the file is out of date
"""
import argparse
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui"))
from play_boxes import CREAM, DARK, GOLD, button, dim, img, node, panel, rt, stretch, text  # noqa: E402

SCENES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Scenes"))
RUN_SPEED = 5  # m/s: slow enough to read the instructions
SLIDES = [("tutorial/slide_jump", "TUT_SLIDE_JUMP"), ("tutorial/slide_double_jump", "TUT_SLIDE_DOUBLE_JUMP"),
          ("tutorial/slide_drop", "TUT_SLIDE_DROP"), ("tutorial/slide_surf", "TUT_SLIDE_SURF"),
          ("tutorial/slide_powerups", "TUT_SLIDE_POWERUPS")]
# Where the power-up buttons sit, from the bottom centre of the screen (the HUD's containItems).
ITEM_AT = {"Magnet": (-121, 115), "X2Banana": (23, 115), "Protect": (167, 115)}
BUY_AT = (0, -250)  # the in-run shop's buy button, from the centre
# The button scheme's up (bottom right corner), down and power buttons (bottom left corner).
UP_AT, DOWN_AT, POWER_AT = (-150, 160), (130, 160), (340, 160)


def find(o, name):
    if o.get("name") == name:
        return o
    for c in o.get("children", []):
        r = find(c, name)
        if r:
            return r
    return None


def component(o, kind):
    for c in o.get("components", []):
        if c.get("type") == kind:
            return c
    return None


def pic(sprite, **extra):
    """A picture that lets touches through to the play surface under it."""
    return img(sprite, raycastTarget=False, **extra)


def anchored(pos, size, anchor):
    return rt(pos, size, anchor, anchor)


# --- gesture clips (real time: the game stands still while they play) ----------------------
def key(t, v):
    return {"t": t, "value": v}


def tap_clip():
    return {"name": "HandTap", "duration": 1.0, "loop": True, "tracks": [
        {"path": "Art", "property": "anchoredPosition",
         "keys": [key(0, [40, 70]), key(0.35, [0, 0]), key(0.5, [0, 0]), key(0.85, [40, 70]), key(1.0, [40, 70])]},
        {"path": "Art", "property": "scale", "keys": [key(0, 1), key(0.35, 0.9), key(0.5, 0.9), key(0.85, 1)]},
        {"path": "Ripple", "property": "scale", "keys": [key(0, 0.2), key(0.35, 0.2), key(0.85, 1.4)]},
        {"path": "Ripple", "property": "alpha", "keys": [key(0, 0), key(0.35, 0.9), key(0.85, 0)]}]}


def swipe_clip(name, start, end):
    return {"name": name, "duration": 1.2, "loop": True, "tracks": [
        {"path": "Art", "property": "anchoredPosition",
         "keys": [key(0, start), key(0.2, start), key(0.8, end), key(1.2, end)]},
        {"path": "Art", "property": "alpha", "keys": [key(0, 0), key(0.2, 1), key(0.8, 1), key(1.1, 0)]},
        {"path": "Trail", "property": "alpha", "keys": [key(0, 0.15), key(0.8, 0.9), key(1.2, 0.15)]}]}


def bob_clip():
    return {"name": "ArrowBob", "duration": 0.8, "loop": True, "tracks": [
        {"path": "Art", "property": "anchoredPosition", "keys": [key(0, [0, -20]), key(0.4, [0, 10]), key(0.8, [0, -20])]}]}


def animator(clip):
    return {"type": "ClipAnimator", "unscaledTime": True, "defaultClip": clip["name"], "clips": [clip]}


def hand_tap(name, pos, anchor=(0.5, 0.5), active=False, oid="same"):
    """A hand that taps the point `pos` (its fingertip comes down there)."""
    oid = name if oid == "same" else oid
    art = node("Art", [rt((40, 70), (170, 200), pivot=(0.3, 0.05)), pic("tutorial/hand_point")])
    ripple = node("Ripple", [rt((0, 0), (140, 140)), pic("tutorial/tap_ring")])
    return node(name, [anchored(pos, (10, 10), anchor), animator(tap_clip())], [ripple, art], active=active, id=oid)


def hand_swipe(name, pos, start, end, trail, trail_size, clip, oid=None):
    art = node("Art", [rt(start, (170, 200), pivot=(0.3, 0.05)), pic("tutorial/hand_point")])
    way = node("Trail", [rt(((start[0] + end[0]) / 2, (start[1] + end[1]) / 2), trail_size), pic(trail)])
    return node(name, [anchored(pos, (10, 10), (0.5, 0.5)), animator(swipe_clip(clip, start, end))], [way, art],
                active=False, id=oid)


def scheme_hand(name, touch, button_at, button_anchor):
    """The gesture for the touch scheme ("Touch") and a tap on the control button for the button
    scheme ("Buttons"); the page shows the one of the scheme in use."""
    return node(name, [stretch()], [touch, hand_tap("Buttons", button_at, button_anchor, oid=None)], active=False,
                id=name)


def arrow_process():
    # Points up at the surf gauge (the HUD's containSuft, top left).
    art = node("Art", [rt((0, -20), (110, 150)), pic("tutorial/arrow_up")])
    return node("Arrow_process", [anchored((300, -330), (10, 10), (0, 1)), animator(bob_clip())], [art],
                active=False, id="Arrow_process")


def walkthrough(prefix, item):
    bx, by = ITEM_AT[item]
    return [hand_tap("%s%d" % (prefix, 0), (bx, by), (0.5, 0)),
            hand_tap("%s%d" % (prefix, 1), (BUY_AT[0] + 60, BUY_AT[1] + 10)),
            hand_tap("%s%d" % (prefix, 2), (bx, by), (0.5, 0))]


def info_panel():
    board = node("Panel", [anchored((0, -250), (1180, 170), (0.5, 1)), pic("ui/board")], [
        node("Icon", [rt((-520, 0), (110, 110)), pic("hud/banana_icon", preserveAspect=True)]),
        text("txtTutInfo", "", (50, 0), (1000, 140), 52, CREAM, outline=5, id="txtTutInfo")])
    hands = (walkthrough("HandClickProtect", "Protect") + walkthrough("HandClickMagnet", "Magnet") +
             walkthrough("HandClickx2Banana", "X2Banana"))
    return node("UITutInfo", [stretch()], [board] + hands, active=False, id="UITutInfo")


def slides():
    pic, caption = SLIDES[0]
    body = panel("Body", (1400, 960), (0, 10), [
        text("Title", "How to play", (0, 405), (1000, 90), 60, GOLD, key="TUT_SLIDES_TITLE", outline=5, wrap=False),
        node("imgTutorial", [rt((0, 70), (1000, 510)), img(pic)], id="imgTutorial"),
        text("Caption", "", (0, -285), (1200, 110), 46, CREAM, outline=4, id="txtTutorialSlide"),
        button("btnSkipTutorial", (-300, -400), (380, 110), "Skip", key="TUT_SKIP", font=44, color="#E8B070"),
        button("btnNextImg", (300, -400), (380, 110), "Next", key="TUT_NEXT", font=44, sprite="ui/pill_green")])
    return node("PanelTutorial", dim() + [{"type": "PopupPanel"}], [body], id="PanelTutorial")


def banana_row(name, label_key, label, pos, oid):
    return node(name, [rt(pos, (900, 100))], [
        text("Label", label, (-170, 0), (520, 90), 44, CREAM, "MiddleRight", key=label_key, outline=4, wrap=False),
        node("Icon", [rt((150, 0), (84, 84)), img("hud/banana_icon", preserveAspect=True)]),
        text("Count", "x0", (310, 0), (240, 90), 56, GOLD, "MiddleLeft", outline=4, wrap=False, id=oid)])


def popup_finish():
    body = panel("Body", (1100, 800), (0, 0), [
        text("Title", "Well done!", (0, 300), (900, 110), 76, GOLD, key="TUT_FINISH_TITLE", outline=6, wrap=False),
        text("Note", "", (0, 170), (960, 120), 42, CREAM, key="TUT_FINISH_NOTE", outline=4),
        banana_row("Collected", "TUT_FINISH_COLLECTED", "Bananas collected", (0, 30), "txtColectBanana"),
        banana_row("Total", "TUT_FINISH_TOTAL", "Bananas banked", (0, -80), "txtTotalBanana"),
        button("btnTusNext", (0, -280), (460, 130), "Continue", key="TUT_CONTINUE", font=48,
               sprite="ui/pill_green")])
    return node("PopupFinishTutorial", dim() + [{"type": "PopupPanel"}], [body], active=False,
                id="PopupFinishTutorial")


def popup_fail():
    ring = node("Ring", [rt((0, 40), (250, 250)), img("hud/timer_ring_bg", preserveAspect=True)], [
        node("Fill", [rt((0, 0), (230, 230)), img("ui/timer_ring", GOLD, imageType="Filled", fillMethod="Radial360",
                                                  fillOrigin=2, fillAmount=1)], id="TutFailRing"),
        text("Seconds", "20", (0, 0), (200, 140), 96, CREAM, outline=6, wrap=False, id="TutFailTime")])
    body = panel("Body", (1100, 800), (0, 0), [
        text("Title", "Oops!", (0, 300), (900, 110), 76, GOLD, key="TUT_FAIL_TITLE", outline=6, wrap=False),
        text("Note", "", (0, 200), (960, 90), 40, CREAM, key="TUT_FAIL_NOTE", outline=4),
        ring,
        button("btnReplay", (-240, -270), (420, 130), "Try again", key="TUT_REPLAY", font=44,
               sprite="ui/pill_green"),
        button("btnNext", (240, -270), (420, 130), "Continue", key="TUT_CONTINUE", font=44, color="#E8B070")])
    comps = dim() + [{"type": "PopupPanel"}, {
        "type": "TutFail", "process": "@TutFailRing", "textTime": "@TutFailTime", "timeCooldown": 20,
        "btnReplay": "@btnReplay", "btnNext": "@btnNext"}]
    return node("UITutFail", comps, [body], active=False, id="UITutFail")


def passthrough(n):
    """Touches go through the instruction and the hands to the play surface and the buttons."""
    for c in n.get("components", []):
        if c["type"] in ("Image", "Text"):
            c["raycastTarget"] = False
    for ch in n.get("children", []):
        passthrough(ch)
    return n


def overlay():
    return [passthrough(info_panel()),
            scheme_hand("Hand_Jump", hand_tap("Touch", (0, -60), oid=None), UP_AT, (1, 0)),
            scheme_hand("Hand_Down", hand_swipe("Touch", (0, -40), [0, 150], [0, -150], "tutorial/arrow_down",
                                                (120, 300), "HandSwipeDown"), DOWN_AT, (0, 0)),
            scheme_hand("Hand_Power", hand_swipe("Touch", (0, -40), [-200, 0], [200, 0], "tutorial/arrow_right",
                                                 (400, 120), "HandSwipeRight"), POWER_AT, (0, 0)),
            arrow_process(), popup_finish(), popup_fail(), slides()]


def build(play):
    scene = copy.deepcopy(play)
    scene["comment"] = ("The tutorial: the play scene with the tutorial level, its controller and the page's "
                        "tutorial overlay. Written by tools/scenes/tutorial_scene.py from Play.json.")
    objs = scene["objects"]
    gc = component(find({"children": objs}, "GroundController"), "GroundController")
    for k in ("groundLengthLevel", "groundLength", "maps", "blockLevel", "endlessBlocks"):
        gc.pop(k, None)
    gc["levelFile"] = "Levels/Tutorial"
    monkey = find({"children": objs}, "Monkey")
    monkey["components"] = [{"type": "PlayerController", "runSpeed": RUN_SPEED}]
    page_obj = find({"children": objs}, "PagePlay")
    page = component(page_obj, "PagePlay")
    page.update({
        "TutorialSence": True, "PanelTutorial": "@PanelTutorial", "imgTutorial": "@imgTutorial",
        "listTutorial": [p for p, _ in SLIDES], "listTutorialText": [k for _, k in SLIDES],
        "txtTutorialSlide": "@txtTutorialSlide", "btnNextImg": "@btnNextImg", "btnSkipTutorial": "@btnSkipTutorial",
        "UITutInfo": "@UITutInfo", "txtTutInfo": "@txtTutInfo", "Hand_Jump": "@Hand_Jump",
        "Hand_Down": "@Hand_Down", "Hand_Power": "@Hand_Power", "Arrow_process": "@Arrow_process",
        "HandClickProtect": ["@HandClickProtect%d" % i for i in range(3)],
        "HandClickMagnet": ["@HandClickMagnet%d" % i for i in range(3)],
        "HandClickx2Banana": ["@HandClickx2Banana%d" % i for i in range(3)],
        "PopupFinishTutorial": "@PopupFinishTutorial", "btnTusNext": "@btnTusNext",
        "txtColectBanana": "@txtColectBanana", "txtTotalBanana": "@txtTotalBanana", "UITutFail": "@UITutFail"})
    # No random boxes, rocks or durians from the ambient spawners: each lesson meets only what the
    # level puts there.
    scene["objects"] = objs = [o for o in objs if o.get("name") not in ("AmbientBird", "AmbientDurianSpawner")]
    at = objs.index(page_obj) + 1
    objs.insert(at, {"name": "MapTutorial", "id": "MapTutorial",
                     "components": [{"type": "MapTutorial", "rhinoTime": 5, "surfDelay": 0.5}]})
    hud = find({"children": objs}, "HUD")
    kids = hud["children"]
    info = find(hud, "InfoMap")
    info["active"] = False
    # No missions in the tutorial: no stars.
    find(hud, "containStar")["active"] = False
    # Over the in-run shop (the walkthrough's hands point into it), under the focus frame.
    shop = next(i for i, c in enumerate(kids) if c.get("name") == "MiniShopItem")
    kids[shop + 1:shop + 1] = overlay()
    focus = component(hud, "MenuFocus")
    focus["layers"] = [l for l in focus["layers"] if l["panel"] != "@InfoMap"] + [
        {"panel": "@PanelTutorial", "first": "@PanelTutorial/Body/btnNextImg"},
        {"panel": "@PopupFinishTutorial", "first": "@PopupFinishTutorial/Body/btnTusNext"},
        {"panel": "@UITutFail", "first": "@UITutFail/Body/btnReplay"}]
    return scene


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    with open(os.path.join(SCENES, "Play.json")) as f:
        play = json.load(f)
    out = json.dumps(build(play), indent=1, ensure_ascii=False) + "\n"
    path = os.path.join(SCENES, "Tutorial.json")
    if args.check:
        with open(path) as f:
            if f.read() != out:
                sys.exit("assets/Scenes/Tutorial.json is out of date: run tools/scenes/tutorial_scene.py")
        return
    with open(path, "w") as f:
        f.write(out)
    print("wrote assets/Scenes/Tutorial.json")


if __name__ == "__main__":
    main()
