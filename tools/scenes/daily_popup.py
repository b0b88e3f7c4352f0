#!/usr/bin/env python3
"""Writes the menu's daily gift (Popup_Dailyreward, in place of its stand-in) and the seven-day calendar
(Popup_DailyCalendar, next to it) into assets/Scenes/Menu.json. Rerun after the menu scene is regenerated,
then look at it."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from menu_scenes import CREAM, PT, cover, image, obj, rt  # noqa: E402
from spin_popup import ROOT, btn, replace_object, txt  # noqa: E402

# The calendar's pictures by day (the amounts come from assets/Catalogue/DailyReward.json).
DAY_PICS = ["hud/banana_icon", "items/magnet", "items/shield", "items/x2_banana", "hud/banana_icon",
            "items/revival_heart", "items/banana_bunch"]


def gift_box(p):
    """The closed gift: it bobs while it waits, shakes, swells and bursts when tapped, and stays gone."""
    at = (0, 40)
    box = btn("btnGift", at, (300, 300), "menu/gift", [
        txt("Hint", "Tap to open", (0, -190), (500, 60), 40, key="DAILY_TAP")], oid=p + "btnGift")
    shake = [{"t": k * 0.08, "value": [at[0] + dx, at[1]]}
             for k, dx in enumerate([0, -16, 16, -16, 16, -12, 12, -8, 8, 0])]
    box["components"].append({"type": "ClipAnimator", "unscaledTime": True, "clips": [
        {"name": "idle", "loop": True, "duration": 1.6, "tracks": [
            {"path": "", "property": "anchoredPosition",
             "keys": [{"t": 0, "value": list(at)}, {"t": 0.8, "value": [at[0], at[1] + 14]},
                      {"t": 1.6, "value": list(at)}]},
            {"path": "", "property": "scale", "keys": [{"t": 0, "value": 1}, {"t": 0.8, "value": 1.04},
                                                       {"t": 1.6, "value": 1}]},
            {"path": "", "property": "alpha", "keys": [{"t": 0, "value": 1}]},
            {"path": "Hint", "property": "active", "keys": [{"t": 0, "value": True}]}]},
        {"name": "unlock", "duration": 1.2, "tracks": [
            {"path": "Hint", "property": "active", "keys": [{"t": 0, "value": False}]},
            {"path": "", "property": "anchoredPosition", "keys": shake},
            {"path": "", "property": "scale", "keys": [{"t": 0, "value": 1}, {"t": 0.72, "value": 1.12},
                                                       {"t": 1.0, "value": 1.35}, {"t": 1.2, "value": 1.6}]},
            {"path": "", "property": "alpha", "keys": [{"t": 0, "value": 1}, {"t": 0.95, "value": 1},
                                                       {"t": 1.2, "value": 0}]}]},
        {"name": "unlocked", "loop": True, "duration": 1, "tracks": [
            {"path": "", "property": "alpha", "keys": [{"t": 0, "value": 0}]}]}]})
    return box


def gift(name):
    p = name + "_"
    body = obj("Body", [rt((0.5, 0.5), (0, 0), (1100, 760)), image("menu/panel_wood", ray=True)], [
        txt("Title", "Daily Reward", (0, 285), (860, 100), 60, key="DAILY_TITLE"),
        obj("SpinBg", [rt((0.5, 0.5), (0, 40), (420, 420)), image("menu/glow", preserveAspect=True)],
            active=False, oid=p + "SpinBg"),
        # The box under the reward: once burst open it stays, unseen, behind it.
        gift_box(p),
        obj("ItemReward", [rt((0.5, 0.5), (0, 60), (200, 200)), image("hud/banana_icon", preserveAspect=True)],
            [txt("Amount", "x0", (0, -140), (300, 70), 56, oid=p + "Amount")], active=False, oid=p + "ItemReward"),
        txt("Message", "", (0, -140), (900, 56), 34, oid=p + "Message"),
        btn("btnClaim", (-220, -265), (380, 120), "menu/button_green",
            [txt("Text", "Claim", (0, 4), (340, 96), 50, CREAM, 4, "DAILY_CLAIM")], oid=p + "btnClaim",
            active=False),
        btn("btnX2Bonus", (220, -265), (380, 120), "menu/button_orange", [
            obj("Icon", [rt((0, 0.5), (60, 4), (80, 80)), image("menu/icon_video", preserveAspect=True)]),
            txt("Text", "x2", (40, 4), (240, 96), 56, CREAM, 4)], oid=p + "btnX2Bonus", active=False),
        btn("btnCalendar", (-470, 300), (120, 120), "menu/button_green", [
            obj("Icon", [rt((0.5, 0.5), (0, 4), (80, 80)), image("menu/icon_calendar", preserveAspect=True)])],
            oid=p + "btnCalendar"),
        btn(name + "Ok", (480, 310), (120, 120), "menu/button_close", oid=name + "Ok")])
    # The pop-up's own clip while the box opens: the light behind it grows and brightens.
    body["components"].append({"type": "ClipAnimator", "unscaledTime": True, "clips": [
        {"name": "Open", "duration": 1.2, "tracks": [
            {"path": "SpinBg", "property": "active", "keys": [{"t": 0, "value": True}]},
            {"path": "SpinBg", "property": "scale", "keys": [{"t": 0, "value": 0.2}, {"t": 0.9, "value": 1.15},
                                                               {"t": 1.2, "value": 1}]},
            {"path": "SpinBg", "property": "alpha", "keys": [{"t": 0, "value": 0}, {"t": 1.2, "value": 1}]}]}]})
    body["id"] = p + "Body"
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "PopupDailyReward", "imgItemReward": "@" + p + "ItemReward",
                       "GiftAnimation": "@" + p + "btnGift", "animator": "@" + p + "Body",
                       "txtItemReward": "@" + p + "Amount", "spinBg": "@" + p + "SpinBg",
                       "btnClaim": "@" + p + "btnClaim", "btnX2Bonus": "@" + p + "btnX2Bonus",
                       "btnGift": "@" + p + "btnGift", "btnExit": "@" + name + "Ok",
                       "btnCalendar": "@" + p + "btnCalendar", "Popup_Calendar": "@Popup_DailyCalendar",
                       "txtMessage": "@" + p + "Message", "audioShowItem": "win"}],
               [cover(), body], active=False, oid=name)


def calendar(name):
    p = name + "_"
    days = []
    for i in range(7):
        x, y = (-390 + i * 260, 110) if i < 4 else (-260 + (i - 4) * 260, -170)
        d = p + "Day%d" % (i + 1)
        days.append(obj("Day_%d" % (i + 1), [
            rt((0.5, 0.5), (x, y), (230, 250)), image("menu/card", ray=True), {"type": "Button", "clickSound": ""},
            {"type": "UIButton"},
            {"type": "DailyButton", "dayType": i + 1, "bgRewarded": "@" + d + "Done", "imgNotif": "@" + d + "Notif",
             "txtReward": "@" + d + "Amount"}], [
            txt("Label", "Day %d" % (i + 1), (0, 95), (220, 50), 36, key="DAILY_DAY%d" % (i + 1)),
            obj("Icon", [rt((0.5, 0.5), (0, 10), (110, 110)), image(DAY_PICS[i], preserveAspect=True)]),
            txt("Amount", "", (0, -80), (220, 50), 38, oid=d + "Amount"),
            obj("Done", [rt((0.5, 0.5), (0, 0), (230, 250)), image(color=[0.1, 0.4, 0.1, 0.55])],
                [obj("Check", [rt((0.5, 0.5), (0, 10), (120, 120)), image("menu/check", preserveAspect=True)])],
                active=False, oid=d + "Done"),
            obj("Notif", [rt((0.5, 0.5), (90, 105), (56, 56)), image("menu/badge", preserveAspect=True)],
                active=False, oid=d + "Notif")], oid=d))
    body = obj("Body", [rt((0.5, 0.5), (0, 0), (1200, 800)), image("menu/panel_wood", ray=True)], [
        txt("Title", "Daily Reward", (0, 305), (860, 100), 60, key="DAILY_TITLE")] + days + [
        txt("Message", "", (0, -345), (900, 50), 32, oid=p + "Message"),
        btn(name + "Ok", (530, 330), (120, 120), "menu/button_close", oid=name + "Ok")])
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "DailyrewardController",
                       "buttonDaily": ["@" + p + "Day%d" % (i + 1) for i in range(7)],
                       "btnExit": "@" + name + "Ok", "txtMessage": "@" + p + "Message"}],
               [cover(), body], active=False, oid=name)


def place_after(scene, anchor, new):
    path = os.path.join(ROOT, scene + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    done = []

    def walk(nodes):
        names = [n.get("name") for n in nodes]
        if anchor in names:
            nodes[:] = [n for n in nodes if n.get("name") != new["name"]]
            nodes.insert([n.get("name") for n in nodes].index(anchor) + 1, new)
            done.append(1)
            return
        for n in nodes:
            walk(n.get("children", []))
            if "root" in n:
                walk([n["root"]])
    walk(data["objects"])
    if not done:
        sys.exit("%s: no object named %s" % (path, anchor))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    replace_object("Menu", "Popup_Dailyreward", gift("Popup_Dailyreward"))
    place_after("Menu", "Popup_Dailyreward", calendar("Popup_DailyCalendar"))
    sys.exit(0)
