#!/usr/bin/env python3
"""Writes the lucky wheel pop-up into the menu scene (Popup_LuckySpin) and the play scene (PopupSpin),
replacing the object of that name in place. The scene files are the sources; this script only saved
typing the wheel twice. Rerun it after changing the wheel, then look at it (scripts/shop_screenshots.sh)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from menu_scenes import CREAM, PT, cover, image, obj, rt, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Scenes")
# Slot i: its picture and the amount drawn under it on each wheel (the prize table of Spin).
SLOTS = [("items/x2_banana", "x1", "x1"), ("items/magnet", "x1", "x1"), ("hud/banana_icon", "x300", "x200"),
         ("shop/slot_empty", "", ""), ("items/shield", "x1", "x1"), ("items/revival_heart", "x1", "x1"),
         ("items/banana_bunch", "x1000", "x500"), ("shop/slot_empty", "", "")]


def txt(name, t, pos, size, fs, color=PT, outline=0, key=None, oid=None, anchor=(0.5, 0.5)):
    comps = [rt(anchor, pos, size), text(t, fs, "MiddleCenter", color, outline)]
    if key:
        comps.append({"type": "LocalText", "KEY": key})
    return obj(name, comps, oid=oid)


def btn(name, pos, size, sprite, children=(), oid=None, active=True, anchor=(0.5, 0.5)):
    return obj(name, [rt(anchor, pos, size), image(sprite, ray=True), {"type": "Button", "clickSound": ""},
                      {"type": "UIButton"}], children, oid=oid, active=active)


def popup(name, menu):
    p = name + "_"
    slots = [obj("Slot%d" % i, [rt((0.5, 0.5), (0, 0), (96, 96)), image(pic, preserveAspect=True)],
                 [txt("Amount", a_menu if menu else a_run, (0, -50), (140, 40), 30, color=PT, outline=0)])
             for i, (pic, a_menu, a_run) in enumerate(SLOTS)]
    buttons = [btn("btnSpin", (-200 if menu else 0, -385), (360, 120), "menu/button_green",
                   [txt("Text", "Free spin" if menu else "Spin", (0, 4), (330, 96), 40, CREAM, 4,
                        "SPIN_FREE" if menu else "SPIN_WATCH")], oid=p + "btnSpin")]
    if menu:
        buttons.append(btn("btnSpinByBanana", (-200, -385), (340, 120), "menu/button_orange", [
            obj("Icon", [rt((0, 0.5), (60, 4), (70, 70)), image("hud/banana_icon", preserveAspect=True)]),
            txt("Price", "100", (30, 4), (220, 96), 54, CREAM, 4, oid=p + "Price")], oid=p + "btnSpinByBanana",
            active=False))
    buttons.append(btn("btnWatchAds", (200 if menu else 0, -385), (340, 120), "menu/button_green", [
        obj("Icon", [rt((0, 0.5), (70, 4), (80, 80)), image("menu/icon_video", preserveAspect=True)]),
        txt("Text", "Spin", (40, 4), (200, 96), 50, CREAM, 4, "SPIN_WATCH")], oid=p + "btnWatchAds",
        active=True))
    countdown = obj("CountDown", [rt((0.5, 0.5), (0, -285), (700, 70))], [
        txt("Label", "Next free spin", (-110, 0), (420, 64), 36, key="SPIN_NEXT"),
        txt("Time", "60m00s", (200, 0), (200, 64), 40, oid=p + "Time")], active=False, oid=p + "CountDown")
    show = obj("PopupShowItem", [rt((0.5, 0.5), (0, 40), (520, 420)), image("menu/card", ray=True),
                                 {"type": "Button", "clickSound": ""}, {"type": "UIButton"}], [
        txt("Label", "You won", (0, 150), (460, 80), 50, key="SPIN_PRIZE"),
        obj("Img", [rt((0.5, 0.5), (0, 10), (180, 180)), image("items/magnet", preserveAspect=True)], oid=p + "Img"),
        txt("Amount", "x1", (0, -130), (400, 80), 60, oid=p + "Amount")], active=False, oid=p + "PopupShowItem")
    body = obj("Body", [rt((0.5, 0.5), (0, 0), (1100, 980)), image("menu/panel_wood", ray=True),
                        {"type": "SpinWheel", "wheel": "@" + p + "Wheel", "slots": "@" + p + "Slots", "radius": 158}], [
        txt("Title", "Lucky Spin", (0, 418), (820, 90), 56, key="SPIN_TITLE"),
        obj("WheelBg", [rt((0.5, 0.5), (0, 40), (580, 580)), image("shop/wheel")]),
        obj("Wheel", [rt((0.5, 0.5), (0, 40), (10, 10))], oid=p + "Wheel"),
        obj("Slots", [rt((0.5, 0.5), (0, 40), (10, 10))], slots, oid=p + "Slots"),
        obj("Pointer", [rt((0.5, 0.5), (0, 322), (70, 88)), image("shop/pointer")]),
        countdown] + buttons + [
        btn("btnExit", (480, 420), (120, 120), "menu/button_close", oid=name + "Ok"),
        show])
    # PopupPanel: the body grows in as it opens, and the report names the wheel as the open screen.
    comps = [rt(stretch=True), {"type": "PopupPanel"},
             {"type": "Spin", "SpinObject": "@" + p + "Wheel", "btnSpin": "@" + p + "btnSpin",
              "btnWatchAds": "@" + p + "btnWatchAds", "btnExit": "@" + name + "Ok",
              "listSpin": [i * 45 for i in range(8)], "PopupShowItem": "@" + p + "PopupShowItem",
              "objectCountDown": "@" + p + "CountDown", "imgItemBonus": "@" + p + "Img",
              "txtDescItemBonus": "@" + p + "Amount", "txtCountDown": "@" + p + "Time",
              "listSprite": [s[0] for s in SLOTS], "mainMenu": menu, "audioSpin": "spin_tick", "audioShowItem": "win"}]
    if menu:
        comps[2].update({"btnSpinByBanana": "@" + p + "btnSpinByBanana", "txtPriceSpin": "@" + p + "Price"})
    else:
        comps.append({"type": "DefaultButton", "button": "@" + name + "Ok"})
    return obj(name, comps, [cover()] + [body], active=False, oid=name)


def replace(scene, name, menu):
    replace_object(scene, name, popup(name, menu))


def focus_first(scene, panel, first):
    """Points the scene's keyboard focus layer of `panel` at `first` (the wheel's own close)."""
    path = os.path.join(ROOT, scene + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)

    def walk(o):
        if isinstance(o, dict):
            if o.get("type") == "MenuFocus":
                for layer in o.get("layers", []):
                    if layer.get("panel") == "@" + panel:
                        layer["first"] = "@" + first
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)
    walk(data)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def replace_object(scene, name, new):
    path = os.path.join(ROOT, scene + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    done = []

    def walk(nodes):
        for i, n in enumerate(nodes):
            if n.get("name") == name:
                nodes[i] = new  # in the same place of its canvas
                done.append(1)
                return
            walk(n.get("children", []))
            if "root" in n:
                walk([n["root"]])
    walk(data["objects"])
    if not done:
        sys.exit("%s: no object named %s" % (path, name))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    replace("Menu", "Popup_LuckySpin", True)
    replace("Play", "PopupSpin", False)
    focus_first("Play", "PopupSpin", "PopupSpinOk")
    sys.exit(0)
