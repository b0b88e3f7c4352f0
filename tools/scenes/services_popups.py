#!/usr/bin/env python3
"""Writes the service screens into assets/Scenes/Menu.json, replacing their stand-ins in place: the
game-services achievements (Popup_Services) and leaderboard (Popup_Leaderboard), the more-games box
(BoxMoreGame in the settings page), the analytics question of the first launch (Popup_Consent, next to
the other pop-ups) and the settings page's analytics switch. Rerun after the menu scene is regenerated,
then look at it (scripts/services_screenshots.sh)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from menu_scenes import CREAM, PT, cover, icon_button, image, obj, rt  # noqa: E402
from spin_popup import ROOT, btn, replace_object, txt  # noqa: E402
from daily_popup import place_after  # noqa: E402


def body(name, size, title, key, kids):
    return obj("Body", [rt((0.5, 0.5), (0, 0), size), image("menu/panel_wood", ray=True)],
               [txt("Title", title, (0, size[1] / 2 - 90), (size[0] - 260, 100), 60, key=key)] + kids +
               [btn(name + "Ok", (size[0] / 2 - 60, size[1] / 2 - 60), (120, 120), "menu/button_close",
                    oid=name + "Ok")])


def achievements(name):
    p = name + "_"
    row = obj("Row", [rt((0.5, 1), (0, -36), (1190, 62)), image("menu/row")], [
        obj("Bar", [rt((0.5, 0), (0, 4), (1170, 8)),
                    image("hud/progress_bar_fill", imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
        txt("Name", "", (40, 0), (820, 60), 32, anchor=(0, 0.5)),
        obj("Progress", [rt((1, 0.5), (-200, 0), (260, 60)), {"type": "Text", "text": "", "fontSize": 32,
                         "alignment": "MiddleRight", "color": PT, "outlineWidth": 0, "wrap": False}]),
        obj("Done", [rt((1, 0.5), (-40, 0), (56, 56)), image("menu/check", preserveAspect=True)], active=False)])
    for c in row["children"]:
        if c["name"] == "Name":
            c["components"][1]["alignment"] = "MiddleLeft"
            c["components"][0]["pivot"] = [0, 0.5]
    rows = obj("Rows", [rt((0.5, 1), (0, -190), (1240, 760), (0.5, 1))], [row], oid=p + "Rows")
    player = txt("Player", "", (0, 335), (900, 50), 34, oid=p + "Player")
    b = body(name, (1400, 1000), "Achievements", "GS_ACH_TITLE", [player, rows])
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "BoxGameAchievements", "rows": "@" + p + "Rows", "txtPlayer": "@" + p + "Player",
                       "btnClose": "@" + name + "Ok", "rowStep": -69}],
               [cover(), b], active=False, oid=name)


def leaderboard(name):
    p = name + "_"
    row = obj("Row", [rt((0.5, 1), (0, -40), (1000, 64)), image("menu/row")], [
        txt("Rank", "1", (60, 0), (90, 60), 36, anchor=(0, 0.5)),
        txt("Name", "", (340, 0), (440, 60), 34, anchor=(0, 0.5)),
        txt("Score", "0m", (-170, 0), (300, 60), 36, anchor=(1, 0.5))])
    rows = obj("Rows", [rt((0.5, 1), (0, -180), (1000, 740), (0.5, 1))], [row], oid=p + "Rows")
    empty = txt("Empty", "No distance yet: run in endless mode!", (0, 0), (900, 120), 40, key="GS_BOARD_EMPTY",
                oid=p + "Empty")
    b = body(name, (1200, 1000), "Leaderboard", "GS_BOARD_TITLE", [rows, empty])
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "BoxGameLeaderboard", "rows": "@" + p + "Rows", "emptyNote": "@" + p + "Empty",
                       "btnClose": "@" + name + "Ok", "rowStep": -70}],
               [cover(), b], active=False, oid=name)


def more_games(name):
    p = name + "_"
    icon = obj("IconGame", [rt((0.5, 0.5), (-220, 0), (180, 180)), image("menu/icon_games", ray=True,
                                                                        preserveAspect=True),
                            {"type": "Button", "clickSound": ""}, {"type": "UIButton"}, {"type": "ButtonIconGame"}])
    contain = obj("containIcon", [rt((0.5, 0.5), (0, 20), (900, 220))], [icon], oid=p + "containIcon")
    listp = obj("ListPanel", [rt((0.5, 0.5), (0, 0), (1000, 300))], [contain], active=False)
    wait = txt("Loading", "Looking for more games...", (0, 20), (900, 80), 44, key="MORE_GAMES_WAIT",
               oid=p + "Loading")
    ok = btn(name + "Ok", (0, -230), (360, 120), "menu/button_green",
             [txt("Text", "OK", (0, 4), (330, 96), 54, CREAM, 4)], oid=name + "Ok")
    b = obj("Body", [rt((0.5, 0.5), (0, 0), (1100, 640)), image("menu/panel_wood", ray=True)],
            [txt("Title", "More games", (0, 230), (860, 100), 60, key="MORE_GAMES_TITLE"), listp, wait, ok])
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "BoxMoreGame", "containIcon": "@" + p + "containIcon", "loading": "@" + p + "Loading",
                       "btnConfirm": "@" + name + "Ok", "iconStep": 220}],
               [cover(), b], active=False, oid=name)


def consent(name):
    b = obj("Body", [rt((0.5, 0.5), (0, 0), (1300, 760)), image("menu/panel_wood", ray=True)], [
        obj("Icon", [rt((0.5, 0.5), (0, 230), (130, 130)), image("menu/icon_analytics", preserveAspect=True)]),
        txt("Title", "Help us make the game better", (0, 125), (1100, 90), 54, key="CONSENT_TITLE"),
        obj("Question", [rt((0.5, 0.5), (0, -35), (1120, 230)),
                         {"type": "Text", "text": "", "fontSize": 36, "alignment": "MiddleCenter", "color": PT,
                          "outlineWidth": 0, "wrap": True}, {"type": "LocalText", "KEY": "CONSENT_BODY"}]),
        btn("btnConsentYes", (-250, -255), (420, 120), "menu/button_green",
            [txt("Text", "Yes, OK", (0, 4), (390, 96), 40, CREAM, 4, "CONSENT_YES")], oid="btnConsentYes"),
        btn("btnConsentNo", (250, -255), (420, 120), "ui/button",
            [txt("Text", "No, thanks", (0, 4), (390, 96), 40, CREAM, 4, "CONSENT_NO")], oid="btnConsentNo")])
    # Active in the scene: the box itself goes away at start when the question was answered before.
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "BoxConsent", "btnAgree": "@btnConsentYes", "btnDecline": "@btnConsentNo"}],
               [cover(), b], oid=name)


def edit(scene, fn):
    path = os.path.join(ROOT, scene + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    fn(data)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def walk(nodes, f):
    for n in nodes:
        f(n)
        walk(n.get("children", []), f)


def settings_switch(data):
    """The analytics switch joins the bottom row of the settings page; the mark (child 0) shows the answer."""
    xs = {"btnSellectcontrol": -420, "btnCredit": -140, "btnMoreGame": 140}

    def f(n):
        if n.get("name") in xs:
            n["components"][0]["anchoredPosition"][0] = xs[n["name"]]
        if n.get("name") == "PageSetting":
            for c in n["components"]:
                if c["type"] == "PageSetting":
                    c["btnAnalytics"] = "@btnAnalytics"
            bodyn = next(k for k in n["children"] if k["name"] == "Body")
            bodyn["children"] = [k for k in bodyn["children"] if k["name"] != "btnAnalytics"]
            b = icon_button("btnAnalytics", (420, -170), "hud/button_round", "menu/icon_analytics", None, "Analytics",
                            size=160, dark=True)
            b["children"].insert(0, obj("On", [rt((0.5, 0.5), (56, -50), (70, 70)), image("menu/check")]))
            for k in b["children"]:
                if k["name"] == "Caption":
                    k["components"].append({"type": "LocalText", "KEY": "SETTING_ANALYTICS"})
            at = [k["name"] for k in bodyn["children"]].index("btnMoreGame") + 1
            bodyn["children"].insert(at, b)
        if n.get("name") == "Canvas":
            for c in n["components"]:
                if c["type"] == "MenuFocus":
                    c["layers"] = [l for l in c["layers"] if l.get("panel") != "@Popup_Consent"]
                    c["layers"].append({"panel": "@Popup_Consent", "back": "@btnConsentNo",
                                        "first": "@btnConsentYes"})
    walk(data["objects"], f)


if __name__ == "__main__":
    replace_object("Menu", "Popup_Services", achievements("Popup_Services"))
    replace_object("Menu", "Popup_Leaderboard", leaderboard("Popup_Leaderboard"))
    replace_object("Menu", "BoxMoreGame", more_games("BoxMoreGame"))
    place_after("Menu", "Popup_Leaderboard", consent("Popup_Consent"))
    edit("Menu", settings_switch)
    sys.exit(0)
