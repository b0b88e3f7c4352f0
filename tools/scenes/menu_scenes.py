#!/usr/bin/env python3
"""Writes the menu scenes (Boot, Menu, Chapter, Loading) under assets/Scenes/.

The JSON files are the sources the game and a level designer use; this script only saved typing
the repeated UI blocks when they were first laid out. Rerun it to redesign, then look at the
screens (README: screenshots)."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Scenes")
CREAM, DARK, GOLD = "#FFF8E7", "#2B1D14", "#FFD54F"
PT = "#5D3A1A"  # text on the cream of a panel


def rt(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), stretch=False):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if stretch:
        r.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 0])
    return r


def obj(name, comps=(), children=(), active=True, oid=None):
    o = {"name": name, "components": list(comps)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    if oid:
        o["id"] = oid
    return o


def image(sprite=None, color=None, ray=False, **kw):
    c = {"type": "Image", "raycastTarget": ray}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c.update(kw)
    return c


def text(t, size=48, align="MiddleCenter", color=CREAM, outline=4, wrap=False, font=None):
    c = {"type": "Text", "text": t, "fontSize": size, "alignment": align, "color": color,
         "outlineWidth": outline, "wrap": wrap}
    if font:
        c["font"] = font
    return c


def label(name, entry, fallback, pos=(0, 0), size=(400, 100), fs=48, anchor=(0.5, 0.5), align="MiddleCenter",
          color=CREAM, outline=4, wrap=False, oid=None, arg=None):
    comps = [rt(anchor, pos, size), text(fallback, fs, align, color, outline, wrap)]
    if entry is not None:
        lt = {"type": "LabelTextFont", "entry": entry}
        if arg is not None:
            lt["arg"] = arg
        comps.append(lt)
    return obj(name, comps, oid=oid)


def button(name, pos, size, sprite="ui/button", entry=None, fallback="", fs=48, anchor=(0.5, 0.5), children=(),
           oid=None, active=True, textcolor=CREAM):
    kids = []
    if entry is not None or fallback:
        kids.append(label("Text", entry, fallback, (0, 4), (size[0] - 30, size[1] - 10), fs, color=textcolor))
    kids += list(children)
    return obj(name, [rt(anchor, pos, size), image(sprite, ray=True), {"type": "Button", "clickSound": ""},
                      {"type": "UIButton"}], kids, active=active, oid=oid or name)


def icon_button(name, pos, sprite, icon, entry, fallback, anchor=(0.5, 0.5), size=170, children=(), oid=None,
                dark=False):
    """A round button with an icon and a caption under it."""
    kids = [obj("Icon", [rt((0.5, 0.5), (0, 6), (size * 0.62, size * 0.62)), image(icon, preserveAspect=True)]),
            label("Caption", entry, fallback, (0, -size / 2 - 22), (size + 120, 48), 30,
                  color=PT if dark else CREAM, outline=0 if dark else 4)]
    kids += list(children)
    return obj(name, [rt(anchor, pos, (size, size)), image(sprite, ray=True), {"type": "Button", "clickSound": ""},
                      {"type": "UIButton"}], kids, oid=oid or name)


def cover(name="Cover", alpha=0.55):
    return obj(name, [rt(stretch=True), image(color=[0.08, 0.05, 0.02, alpha], ray=True)])


def panel(name, size, children, title_entry=None, title="", active=False, pos=(0, 0), oid=None, comps=(),
          sprite="menu/panel_wood"):
    kids = [cover()]
    body = [obj("Title", [rt((0.5, 1), (0, -95), (size[0] - 200, 100)), text(title, 62, color=PT, outline=0)] +
                ([{"type": "LabelTextFont", "entry": title_entry}] if title_entry is not None else []))]
    body += children
    kids.append(obj("Body", [rt((0.5, 0.5), pos, size), image(sprite, ray=True)], body))
    # The pop-up's grow-in, unless its own clips animate it.
    grow = [] if any(c.get("type") == "ClipAnimator" for c in comps) else [{"type": "PopupPanel"}]
    return obj(name, [rt(stretch=True)] + grow + list(comps), kids, active=active, oid=oid or name)


def close_button(name, size, oid=None):
    return button(name, (size[0] / 2 - 50, size[1] / 2 - 50), (110, 110), "menu/button_close", oid=oid)


def stand_in(name, entry, fallback):
    size = (1000, 560)
    kids = [label("Note", 93, "Coming soon!", (0, 20), (860, 120), 52, color=PT, outline=0),
            button(name + "Ok", (0, -170), (360, 120), "menu/button_green", 88, "OK", 54)]
    p = panel(name, size, kids, entry, fallback,
              comps=[{"type": "BoxStandIn", "titleEntry": entry, "textTitle": "@" + name + "/Body/Title",
                      "btnClose": "@" + name + "Ok"}])
    return p


def canvas(children, name="Canvas", extra=()):
    return obj(name, [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                       "sortingOrder": 0}] + list(extra), children, oid=name)


def background(sprite="Textures/jungle_far", near="Textures/jungle_near"):
    kids = [obj("Far", [rt(stretch=True), image(sprite)])]
    if near:
        kids.append(obj("Near", [rt((0.5, 0), (0, 0), (2200, 700), (0.5, 0)), image(near)]))
    return obj("Background", [rt(stretch=True)], kids)


def panel_mask():
    """The cover that fades in while the screen is left ("Close")."""
    return obj("PanelMask", [rt(stretch=True), image(color=[0.05, 0.03, 0.02, 1], ray=True),
                             {"type": "ClipAnimator", "clips": [
                                 {"name": "Close", "trigger": "Close", "duration": 0.3, "tracks": [
                                     {"path": "", "property": "alpha", "keys": [{"t": 0, "value": 0},
                                                                                {"t": 0.3, "value": 1}]}]}]}],
               oid="PanelMask")


def focus_frame():
    return obj("FocusFrame", [rt((0, 0), (0, 0), (100, 100)), image("menu/focus_frame", ray=False)], oid="FocusFrame")


def camera(color="#8fd3d0"):
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": color}])


def coin_box(pos=(40, -30), anchor=(0, 1), purchase=True):
    kids = [obj("Icon", [rt((0, 0.5), (60, 0), (96, 96)), image("hud/banana_icon", preserveAspect=True)]),
            obj("Count", [rt((0, 0.5), (225, 0), (220, 90)), text("x0", 56, "MiddleLeft")], oid="txtCoin")]
    if purchase:
        kids.append(button("btnPurchase", (380, 0), (84, 84), "hud/badge_add", anchor=(0, 0.5)))
    return obj("containCoin", [rt(anchor, pos, (440, 110), (0, 1)), image("hud/badge_count")], kids)


def write(name, objects, comment):
    data = {"version": 1, "comment": comment, "objects": objects}
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------------------------------------------------------------- Boot
def boot():
    fps = obj("FpsCanvas", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                             "sortingOrder": 100}],
              [obj("Display", [rt(stretch=True)],
                   [obj("FPS", [rt((0, 1), (20, -10), (900, 40), (0, 1)), text("", 30, "UpperLeft", "#FFFFFF", 2),
                                {"type": "FPSDisplay"}]),
                    obj("DebugText", [rt((0, 1), (20, -50), (600, 40), (0, 1)), text("FPS:", 30, "UpperLeft",
                                                                                       "#FFFFFF", 2)],
                        oid="DebugText")], active=False, oid="FpsDisplay")])
    write("Boot", [
        camera("#5CC6CC"),
        obj("SoundController", [{"type": "AudioSource", "clip": "Music/menu", "loop": True, "playOnAwake": False},
                                {"type": "SoundController", "audioClips": ["Sounds/click"]}]),
        obj("DebugController", [{"type": "DebugController", "textDebug": "@DebugText", "display": "@FpsDisplay"}],
            [fps]),
        obj("Boot", [{"type": "BootScene", "nextScene": "Menu"}]),
    ], "The first scene: the managers that live for the whole run (click player and menu music, the frame-rate "
       "display), then on to the menu. The saved state and analytics managers are made by the app before it.")


# ---------------------------------------------------------------- Menu
def settings_page():
    size = (1300, 860)

    def toggle(name, entry, fallback, pos, icon):
        # The first child is the "on" mark.
        b = icon_button(name, pos, "hud/button_round", icon, entry, fallback, size=160, dark=True)
        b["children"].insert(0, obj("On", [rt((0.5, 0.5), (56, -50), (70, 70)), image("menu/check")]))
        return b

    kids = [
        toggle("btnSound", 5, "Sound", (-420, 120), "menu/icon_sound"),
        toggle("btnMusic", 6, "Music", (-140, 120), "menu/icon_music"),
        toggle("btnFps", 102, "Show FPS", (140, 120), "menu/icon_fps"),
        icon_button("btnLanguage", (420, 120), "hud/button_round", "menu/icon_language", 7, "Language", size=160, dark=True),
        icon_button("btnSellectcontrol", (-280, -170), "hud/button_round", "menu/icon_controls", 8, "Controls",
                    size=160, dark=True),
        icon_button("btnCredit", (0, -170), "hud/button_round", "menu/icon_credits", 82, "Credits", size=160, dark=True),
        icon_button("btnMoreGame", (280, -170), "hud/button_round", "menu/icon_games", 89, "More games", size=160, dark=True),
        close_button("btnSettingExit", size),
    ]
    lang = language_box()
    credit = panel("BoxCredit", (1100, 620),
                   [label("Body", 103, "Vorplex", (0, 30), (940, 300), 44, wrap=True, color=PT, outline=0),
                    button("btnCreditOk", (0, -210), (360, 120), "menu/button_green", 88, "OK", 54)],
                   82, "Credits", comps=[{"type": "BoxCredit", "btnConfirm": "@btnCreditOk"}])
    more = stand_in("BoxMoreGame", 89, "More games")
    control = control_box()
    page = panel("PageSetting", size, kids, 4, "Settings",
                 comps=[{"type": "PageSetting", "boxLanguage": "@BoxLanguage", "boxCredit": "@BoxCredit",
                         "boxMoreGame": "@BoxMoreGame", "boxSelectcontrol": "@BoxSelectControl",
                         "btnLanguage": "@btnLanguage", "btnCredit": "@btnCredit", "btnMoreGame": "@btnMoreGame",
                         "btnSellectcontrol": "@btnSellectcontrol", "btnExit": "@btnSettingExit",
                         "btnSound": "@btnSound", "btnMusic": "@btnMusic", "btnFps": "@btnFps"}])
    page["children"] += [lang, credit, more, control]
    return page


def language_box():
    size = (1100, 640)
    flag = obj("Flag", [rt((0, 0.5), (130, 0), (260, 200)), image("hud/button_round", ray=True, color=[1, 1, 1, 0]),
                        {"type": "Button", "clickSound": ""}, {"type": "UIButton"},
                        {"type": "ButtonFlag", "iconFlag": "@Flag/Icon", "selectFlag": "@Flag/Select"}],
               [obj("Select", [rt((0.5, 0.5), (0, 0), (250, 190)), image("menu/select_frame")]),
                obj("Icon", [rt((0.5, 0.5), (0, 0), (210, 140)), image(preserveAspect=True)])],
               oid="Flag")
    contain = obj("containFlag", [rt((0.5, 0.5), (0, 40), (560, 220))],
                  [flag], oid="containFlag")
    # Two flags side by side: the copies are placed by their index (see BoxLanguage).
    kids = [contain, button("btnLanguageOk", (0, -200), (360, 120), "menu/button_green", 88, "OK", 54),
            close_button("btnLanguageClose", size)]
    return panel("BoxLanguage", size, kids, 7, "Language",
                 comps=[{"type": "BoxLanguage", "containFlag": "@containFlag", "btnConfirm": "@btnLanguageOk",
                         "btnClose": "@btnLanguageClose"}])


def control_box():
    size = (1400, 760)

    def mode(name, x, pic, entry, fallback, btn):
        return obj(name, [rt((0.5, 0.5), (x, 40), (560, 460)), image("menu/card", ray=False)],
                   [obj("Picture", [rt((0.5, 0.5), (0, 70), (420, 250)), image(pic, preserveAspect=True)]),
                    label("Note", entry, fallback, (0, -110), (500, 120), 34, wrap=True, color=PT, outline=0),
                    obj("Cover", [rt(stretch=True), image(color=[0.1, 0.07, 0.04, 0.45])]),
                    button(btn, (0, -260), (320, 110), "menu/button_green", None, "Select", 44)], oid=name)

    kids = [mode("Mode_1", -310, "menu/control_touch", 96, "Touch", "btnSellect_1"),
            mode("Mode_2", 310, "menu/control_buttons", 97, "Buttons", "btnSellect_2"),
            close_button("btnControlClose", size)]
    return panel("BoxSelectControl", size, kids, 8, "Controls",
                 comps=[{"type": "BoxSelectControl", "Mode_1": "@Mode_1", "Mode_2": "@Mode_2",
                         "btnSellect_1": "@btnSellect_1", "btnSellect_2": "@btnSellect_2",
                         "btnExit": "@btnControlClose", "sprOn": "menu/button_green", "sprOff": "menu/button_grey",
                         "selectedEntry": 87, "selectEntry": 86}])


def achievement_page():
    size = (1500, 900)
    row = obj("TaskRow", [rt((0.5, 1), (0, -75), (1300, 124)), image("menu/row", ray=False),
                          {"type": "TaskControll", "textTitle": "@TaskRow/Title", "textNote": "@TaskRow/Note",
                           "coinReward": "@TaskRow/Coin/Value", "expReward": "@TaskRow/Exp/Value",
                           "iconTask": "@TaskRow/IconBg/Icon", "maskDisable": "@TaskRow/Mask",
                           "beforeFinish": "@TaskRow/Process", "btnReward": "@TaskRow/btnReward",
                           "btnRewarded": "@TaskRow/Rewarded", "process": "@TaskRow/Process/Segments"}],
              [obj("IconBg", [rt((0, 0.5), (80, 0), (116, 116)), image("ui/icon_bg")],
                   [obj("Icon", [rt((0.5, 0.5), (0, 0), (80, 80)), image("hud/star_lit", preserveAspect=True)])]),
               obj("Title", [rt((0, 0.5), (160, 30), (560, 60), (0, 0.5)), text("Task", 40, "MiddleLeft", PT, 0)]),
               obj("Note", [rt((0, 0.5), (160, -28), (560, 50), (0, 0.5)), text("", 30, "MiddleLeft", PT, 0)]),
               obj("Coin", [rt((0, 0.5), (780, 0), (170, 70))],
                   [obj("Icon", [rt((0, 0.5), (30, 0), (60, 60)), image("hud/banana_icon", preserveAspect=True)]),
                    obj("Value", [rt((0, 0.5), (110, 0), (110, 60)), text("0", 36, "MiddleLeft", PT, 0)])]),
               obj("Exp", [rt((0, 0.5), (950, 0), (170, 70))],
                   [obj("Icon", [rt((0, 0.5), (30, 0), (60, 60)), image("menu/icon_exp", preserveAspect=True)]),
                    obj("Value", [rt((0, 0.5), (110, 0), (110, 60)), text("0", 36, "MiddleLeft", PT, 0)])]),
               obj("Process", [rt((1, 0.5), (-130, 0), (230, 50))],
                   [obj("Back", [rt(stretch=True), image("ui/bar_bg")]),
                    obj("Segments", [rt(stretch=True)],
                        [obj("S%d" % i, [rt((0, 0.5), (26 + 44.5 * i, 0), (40, 26)), image("menu/segment")])
                         for i in range(5)])]),
               button("btnReward", (-130, 0), (230, 100), "menu/button_green", 39, "Claim", 40, anchor=(1, 0.5)),
               obj("Rewarded", [rt((1, 0.5), (-130, 0), (80, 80)), image("menu/check")], active=False),
               obj("Mask", [rt(stretch=True), image(color=[0.1, 0.07, 0.04, 0.5])], active=False)], oid="TaskRow")
    content = obj("containTask", [rt(stretch=True)], [row], oid="containTask")
    gift = panel("PopupGift", (900, 700),
                 [obj("GiftBox", [rt((0.5, 0.5), (0, 40), (300, 300)), image("menu/gift"),
                                  {"type": "ClipAnimator", "clips": [
                                      {"name": "unlock", "duration": 1.2, "tracks": [
                                          {"path": "", "property": "scale", "keys": [
                                              {"t": 0, "value": 0.6}, {"t": 0.4, "value": 1.15}, {"t": 0.6, "value": 0.95},
                                              {"t": 0.8, "value": 1.05}, {"t": 1.2, "value": 1}]},
                                          {"path": "", "property": "rotation", "keys": [
                                              {"t": 0, "value": -8}, {"t": 0.3, "value": 8}, {"t": 0.6, "value": -6},
                                              {"t": 0.9, "value": 0}]}]}]}], oid="GiftBox"),
                  obj("ItemReward", [rt((0.5, 0.5), (0, -200), (120, 120)), image("hud/icon_magnet",
                                                                                  preserveAspect=True)],
                      [obj("Count", [rt((0.5, 0.5), (150, 0), (180, 80)), text("x5", 56, color=PT, outline=0)])], oid="ItemReward")],
                 94, "Level gift",
                 comps=[{"type": "PageGift", "ItemReward": "@ItemReward", "GiftAnimation": "@GiftBox",
                         "audioShowItem": "Sounds/win"}])
    kids = [
        obj("Level", [rt((0.5, 1), (-120, -185), (1100, 80))],
            [obj("Text", [rt((0, 0.5), (0, 0), (520, 80), (0, 0.5)), text("Player level 0", 42, "MiddleLeft", PT, 0)],
                 oid="textLevel"),
             obj("Bar", [rt((0, 0.5), (540, 0), (300, 40), (0, 0.5)), image("ui/bar_bg")],
                 [obj("Fill", [rt(stretch=True), image("ui/bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                       fillAmount=0)], oid="lineLevel")]),
             obj("Exp", [rt((0, 0.5), (860, 0), (220, 70), (0, 0.5)), text("0/100", 38, "MiddleLeft", PT, 0)],
                 oid="textExp")]),
        button("btnGift", (570, -185), (220, 96), "menu/button_orange", 95, "Open", 40, anchor=(0.5, 1),
               children=[obj("Gift", [rt((0, 0.5), (0, 10), (90, 90)), image("menu/gift")])]),
        obj("List", [rt((0.5, 0.5), (-30, -110), (1300, 560)),
                     {"type": "TaskListControll", "content": "@containTask", "btnUp": "@btnTaskUp",
                      "btnDown": "@btnTaskDown", "rowsPerPage": 4, "rowStep": 136}], [content], oid="TaskList"),
        button("btnTaskUp", (670, 80), (84, 84), "menu/arrow_up"),
        button("btnTaskDown", (670, -300), (84, 84), "menu/arrow_down"),
        close_button("btnAchievementExit", size),
        {"name": "Icons", "components": [{"type": "ListIconTask"}]},
    ]
    page = panel("PageAchievement", size, kids, 3, "Achievements",
                 comps=[{"type": "PageAchievement", "textLevel": "@textLevel", "textExp": "@textExp",
                         "lineLevel": "@lineLevel", "btnExit": "@btnAchievementExit", "Popup_Gift": "@PopupGift",
                         "btnGift": "@btnGift", "taskList": "@TaskList", "sprMagnet": "hud/icon_magnet",
                         "sprProtect": "hud/icon_shield", "sprX2Banana": "hud/icon_x2_banana",
                         "sprReborn": "hud/icon_revive", "sprBanana": "hud/banana_icon"}])
    page["children"].append(gift)
    return page


def menu():
    R = "hud/button_round"
    badge = lambda name, oid=None: obj(name, [rt((1, 1), (-20, -20), (54, 54)), image("menu/badge")],
                                       active=False, oid=oid or name)
    main = [
        obj("Logo", [rt((0.5, 1), (0, -125), (700, 140)), image("menu/logo", preserveAspect=True)]),
        button("btnPlaySellectChapter", (0, 60), (520, 170), "menu/button_green", 0, "Play", 84),
        button("btnPlayRunEnless", (0, -140), (460, 140), "menu/button_orange", 1, "Endless", 64),
        button("btnShop", (-250, -320), (300, 120), "ui/button", 2, "Shop", 52),
        button("btnTutorial", (250, -320), (300, 120), "ui/button", 81, "Tutorial", 48),
        coin_box(),
        icon_button("btnSetting", (-120, -100), R, "menu/icon_gear", 4, "Settings", anchor=(1, 1), size=150),
        icon_button("btnAchivement", (-400, -100), R, "menu/icon_trophy", 3, "Achievements", anchor=(1, 1),
                    size=150, children=[obj("bgButtonAchive", [rt((0.5, 0.5), (0, 0), (190, 190)), image("menu/glow")],
                                            active=False, oid="bgButtonAchive"), badge("notifAchivement")]),
        # Left: the daily offers.
        icon_button("btnDailyreward", (210, 250), R, "menu/icon_calendar", 37, "Daily Reward", anchor=(0, 0.5),
                    size=150),
        icon_button("btnLuckySpin", (210, 40), R, "menu/icon_spin", 35, "Lucky Spin", anchor=(0, 0.5), size=150,
                    children=[badge("warningspin"),
                              obj("Countdown", [rt((0.5, 0), (0, -70), (200, 40)), text("", 30)],
                                  oid="txtTimeCountdownSpin")]),
        icon_button("btnSpecial", (210, -170), R, "menu/icon_sale", 41, "Special Offer", anchor=(0, 0.5),
                    size=150, children=[obj("Countdown", [rt((0.5, 0), (0, -70), (200, 40)), text("", 30)],
                                            oid="txtTimeCDSaleSpecial")]),
        icon_button("btnShowPopupFirstRechrage", (210, -380), R, "menu/icon_gift", 98, "First purchase gift",
                    anchor=(0, 0.5), size=150),
        # Right: videos, friends and the game services.
        icon_button("btnWatchAds", (-210, 190), R, "menu/icon_video", 90, "Watch a video", anchor=(1, 0.5),
                    size=150),
        icon_button("btnInvite", (-210, -20), R, "menu/icon_invite", 91, "Invite friends", anchor=(1, 0.5),
                    size=150),
        icon_button("btnGoogleSv", (-210, -230), R, "menu/icon_games", 92, "Game services", anchor=(1, 0.5),
                    size=150, children=[badge("warningLoginGG")]),
        obj("bgButtonGoogleSv", [rt((1, 0.5), (-500, -230), (360, 200)), image("menu/panel_wood", ray=True)],
            [icon_button("btnAchivementGoogleSevice", (-80, 10), R, "menu/icon_trophy", 3, "Achievements",
                         size=110),
             icon_button("btnLeaderbroad", (80, 10), R, "menu/icon_leaderboard", 105, "Leaderboard", size=110)],
            active=False, oid="bgButtonGoogleSv"),
    ]
    tutorial = panel("Popup_tutorial", (1100, 600),
                     [label("Note", 100, "New here?", (0, 40), (940, 180), 48, wrap=True, color=PT, outline=0),
                      button("btnTutorialYes", (-220, -180), (360, 120), "menu/button_green", 81, "Tutorial", 48),
                      button("btnTutorialNo", (220, -180), (360, 120), "ui/button", 101, "Later", 48)],
                     81, "Tutorial")
    quit_box = panel("popupQuitGame", (1000, 520),
                     [button("btnYesQuit", (-200, -120), (320, 120), "menu/button_orange", 84, "Yes", 54),
                      button("btnNoQuit", (200, -120), (320, 120), "menu/button_green", 85, "No", 54)],
                     83, "Quit the game?")
    stand = [stand_in("Popup_Dailyreward", 37, "Daily Reward"), stand_in("Popup_LuckySpin", 35, "Lucky Spin"),
             stand_in("Popup_LuckyCharm", 41, "Special Offer"),
             stand_in("Popup_FirstRecharge", 98, "First purchase gift"),
             stand_in("Popup_buyCoins", 99, "Buy bananas"), stand_in("Popup_Services", 92, "Game services"),
             stand_in("Popup_WatchVideo", 90, "Watch a video"), stand_in("Popup_Invite", 91, "Invite friends"),
             stand_in("Popup_Leaderboard", 105, "Leaderboard")]
    mask = panel_mask()
    layers = [["Popup_tutorial", "btnTutorialNo", "btnTutorialYes"], ["PageSetting", "btnSettingExit", "btnSound"],
              ["PageAchievement", "btnAchievementExit", None], ["BoxLanguage", "btnLanguageClose", "btnLanguageOk"],
              ["BoxCredit", "btnCreditOk", "btnCreditOk"], ["BoxSelectControl", "btnControlClose", "btnSellect_1"],
              ["PopupGift", None, None]]
    for s in ["BoxMoreGame", "Popup_Dailyreward", "Popup_LuckySpin", "Popup_LuckyCharm", "Popup_FirstRecharge",
              "Popup_buyCoins", "Popup_Services", "Popup_WatchVideo", "Popup_Invite", "Popup_Leaderboard"]:
        layers.append([s, s + "Ok", s + "Ok"])
    layers.append(["popupQuitGame", "btnNoQuit", "btnNoQuit"])
    focus = {"type": "MenuFocus", "highlight": "@FocusFrame", "back": "@btnQuitKey", "first": "@btnPlaySellectChapter",
             "layers": [{k: "@" + v for k, v in zip(("panel", "back", "first"), l) if v} for l in layers]}
    page = {"type": "PageMenu", "page_Setting": "@PageSetting", "page_Achivement": "@PageAchievement",
            "Popup_LuckyCharm": "@Popup_LuckyCharm", "Popup_Dailyreward": "@Popup_Dailyreward",
            "Popup_LuckySpin": "@Popup_LuckySpin", "Popup_buyCoins": "@Popup_buyCoins",
            "Popup_tutorial": "@Popup_tutorial", "PanelMask": "@PanelMask",
            "Popup_FirstRecharge": "@Popup_FirstRecharge", "Popup_Services": "@Popup_Services",
            "Popup_WatchVideo": "@Popup_WatchVideo", "Popup_Invite": "@Popup_Invite",
            "Popup_Leaderboard": "@Popup_Leaderboard"}
    for b in ["btnSetting", "btnShop", "btnAchivement", "btnPlaySellectChapter", "btnPlayRunEnless", "btnTutorial",
              "btnSpecial", "btnDailyreward", "btnLuckySpin", "btnWatchAds", "btnShowPopupFirstRechrage",
              "btnPurchase", "btnInvite", "warningspin", "btnGoogleSv", "btnAchivementGoogleSevice",
              "btnLeaderbroad", "bgButtonGoogleSv", "warningLoginGG", "bgButtonAchive", "notifAchivement",
              "txtTimeCountdownSpin", "txtTimeCDSaleSpecial", "txtCoin", "popupQuitGame", "btnYesQuit", "btnNoQuit",
              "btnTutorialYes", "btnTutorialNo"]:
        page[b] = "@" + b
    # Esc on the bare menu: the quit question (a hidden button so the focus code presses it).
    quit_key = obj("btnQuitKey", [rt((0, 0), (-500, -500), (10, 10)), {"type": "Button", "clickSound": ""},
                                  {"type": "UIButton"}], oid="btnQuitKey")
    page["btnQuitKey"] = "@btnQuitKey"
    write("Menu", [
        camera(),
        obj("PageMenu", [page]),
        canvas([background()] + main + [tutorial, settings_page(), achievement_page()] + stand +
               [quit_box, quit_key, mask, focus_frame()], extra=[focus]),
    ], "The main menu: play (chapter select), endless, shop, tutorial, settings, achievements, the daily offers "
       "and services (stand-ins until their screens come), badges, and the quit question on Esc.")


# ---------------------------------------------------------------- Chapter
def chapter():
    # 12 slots in 2 rows of 6; slot 0 holds the template level button.
    slots = []
    for i in range(12):
        x = -587 + (i % 6) * 235
        y = 120 if i < 6 else -160
        kids = []
        if i == 0:
            stars = obj("Stars", [rt((0.5, 0), (0, 10), (210, 70))],
                        [obj("Slot%d" % s, [rt((0.5, 0.5), (-66 + 66 * s, 0 if s != 1 else 10), (64, 64)),
                                            image("hud/star_empty")],
                             [obj("Lit", [rt(stretch=True), image("hud/star_lit")])]) for s in range(3)])
            kids = [obj("ButtonChapter", [rt(stretch=True), image("menu/level_open", ray=True),
                                          {"type": "Button", "clickSound": ""}, {"type": "UIButton"},
                                          {"type": "ButtonChapter", "levelName": "@ButtonChapter/Name",
                                           "starContain": "@ButtonChapter/Stars", "bgEnable": "menu/level_open",
                                           "bgDisable": "menu/level_locked", "bgEnableMain": "menu/level_main",
                                           "butClick": "@ButtonChapter", "btnSelectLevel": "@ButtonChapter",
                                           "lockIcon": "@ButtonChapter/Lock"}],
                        [obj("Name", [rt((0.5, 1), (0, -45), (200, 60)), text("Level 1", 36, outline=4)]),
                         stars,
                         obj("Lock", [rt((0.5, 0.5), (0, -20), (90, 100)), image("menu/lock")], active=False)],
                        oid="ButtonChapter")]
        slots.append(obj("Slot%d" % i, [rt((0.5, 0.5), (x, y), (210, 210))], kids))
    level_page = obj("LevelPage", [rt((0.5, 0.5), (0, 20), (1700, 600)),
                                   {"type": "ClipAnimator", "clips": [
                                       {"name": "PageIn", "trigger": "TriPlay", "duration": 0.25, "tracks": [
                                           {"path": "containLevel", "property": "scale",
                                            "keys": [{"t": 0, "value": 0.92}, {"t": 0.25, "value": 1}]}]}]}],
                     [obj("containLevel", [rt(stretch=True)], slots, oid="containLevel")])
    dots = obj("containList", [rt((0.5, 0), (-112, 180), (1, 1))],
               [obj("Dot", [rt((0.5, 0.5), (0, 0), (40, 40)), image("menu/dot")],
                    [obj("On", [rt(stretch=True), image("menu/dot_on")])])], oid="containList")
    items = []
    for i, (icon, name) in enumerate([("hud/icon_magnet", "Magnet"), ("hud/icon_x2_banana", "X2Banana"),
                                      ("hud/icon_shield", "Protect"), ("hud/icon_revive", "Reborn")]):
        items.append(obj("Item" + name, [rt((0.5, 0), (-390 + i * 200, 75), (170, 90))],
                         [obj("Icon", [rt((0, 0.5), (45, 0), (80, 80)), image(icon, preserveAspect=True)]),
                          obj("Count", [rt((0, 0.5), (120, 0), (90, 60)), text("x0", 40, "MiddleLeft")])],
                         oid="Item" + name))
    war = panel("BoxLevelWar", (1000, 560),
                [obj("Lock", [rt((0.5, 0.5), (0, 60), (110, 120)), image("menu/lock")]),
                 label("Content", None, "", (0, -60), (860, 140), 44, wrap=True, oid="warContent", color=PT, outline=0),
                 button("btnWarOk", (0, -200), (320, 110), "menu/button_green", 88, "OK", 50)],
                None, "Level", oid="BoxLevelWar",
                comps=[{"type": "BoxLevelWar", "textTitle": "@BoxLevelWar/Body/Title", "textContent": "@warContent",
                        "btnClose": "@btnWarOk"},
                       {"type": "ClipAnimator", "clips": [
                           {"name": "MessageBoxOpen", "duration": 0.2, "tracks": [
                               {"path": "Body", "property": "scale", "keys": [{"t": 0, "value": 0.7},
                                                                              {"t": 0.2, "value": 1}]}]},
                           {"name": "MessageBoxClose", "duration": 0.15, "tracks": [
                               {"path": "Body", "property": "scale", "keys": [{"t": 0, "value": 1},
                                                                              {"t": 0.15, "value": 0.7}]}]}]}])
    mission_row = obj("Mission", [rt((0.5, 1), (0, -60), (760, 90))],
                      [obj("Text", [rt((0, 0.5), (110, 0), (620, 80), (0, 0.5)), text("", 44, "MiddleLeft", PT, 0)]),
                       obj("Star", [rt((0, 0.5), (50, 0), (70, 70)), image("hud/star_empty")],
                           [obj("Lit", [rt(stretch=True), image("hud/star_lit")])])])
    info = panel("BoxLevelInfo", (1000, 700),
                 [label("MissionsTitle", 30, "Missions", (0, 140), (800, 70), 48, color=PT, outline=0),
                  obj("containText", [rt((0.5, 0.5), (0, -20), (800, 300))], [mission_row], oid="containText"),
                  button("btnInfoPlay", (0, -250), (380, 130), "menu/button_green", 0, "Play", 60),
                  close_button("btnInfoClose", (1000, 700))],
                 None, "Level", oid="BoxLevelInfo",
                 comps=[{"type": "BoxLevelInfo", "textTitle": "@BoxLevelInfo/Body/Title",
                         "containText": "@containText", "btnPlay": "@btnInfoPlay", "btnClose": "@btnInfoClose"}])
    rate = panel("PopupRate", (1000, 560),
                 [label("Note", 46, "Enjoying the game?", (0, 40), (860, 160), 46, wrap=True, color=PT, outline=0),
                  button("btnOk_Rate", (-200, -180), (340, 120), "menu/button_green", 45, "Rate us", 46),
                  button("btnExit_Rate", (200, -180), (340, 120), "ui/button", 101, "Later", 46)],
                 45, "Rate us")
    tut = panel("Tutorial", (1000, 480),
                [label("Note", 104, "Choose a level", (0, 20), (860, 120), 52, color=PT, outline=0),
                 button("btnTutorialClose", (0, -150), (320, 110), "menu/button_green", 88, "OK", 50)],
                104, "Choose a level")
    stand = stand_in("Popup_StandIn", 93, "Coming soon!")
    mask = panel_mask()
    # The video bird: crosses above the levels once the screen opens, waits at the far side, flies back and
    # hides. It carries a second watch button (+200 bananas); its picture says whether a video is ready.
    flight = obj("BirdFlight", [rt((0.5, 1), (0, -200), (1920, 10))], [
        obj("BirdLeft", [rt((0.5, 0.5), (-700, 0), (10, 10))], oid="BirdLeft"),
        obj("BirdRight", [rt((0.5, 0.5), (700, 0), (10, 10))], oid="BirdRight"),
        obj("BirdVideo", [rt((0.5, 0.5), (-700, 0), (220, 150)),
                          {"type": "BirdVideoRewardController", "leftEnd": "@BirdLeft", "rightEnd": "@BirdRight"}], [
            obj("Picture", [rt((0.5, 0.5), (0, 30), (170, 120)), image("ambient/bird", preserveAspect=True)]),
            button("btnBirdWatch", (0, -58), (236, 86), "menu/button_green", children=[
                obj("Icon", [rt((0, 0.5), (44, 2), (62, 62)), image("menu/icon_video", preserveAspect=True)]),
                obj("Banana", [rt((0, 0.5), (100, 2), (50, 50)), image("hud/banana_icon", preserveAspect=True)]),
                obj("Amount", [rt((0, 0.5), (170, 2), (100, 64)), text("200", 42)])])], oid="BirdVideo")])
    top = [
        label("Title", 104, "Choose a level", (0, -85), (900, 110), 72, anchor=(0.5, 1), outline=5),
        coin_box(),
        button("btnHome", (90, 90), (140, 140), "menu/button_home", anchor=(0, 0)),
        button("btnShop", (-110, 90), (190, 140), "menu/button_shop", anchor=(1, 0)),
        button("btnWatch", (-330, 90), (190, 140), "menu/button_video", anchor=(1, 0)),
        button("btnBack", (72, 0), (120, 120), "menu/arrow_left", anchor=(0, 0.5)),
        button("btnNext", (-72, 0), (120, 120), "menu/arrow_right", anchor=(1, 0.5)),
    ] + items
    layers = [["BoxLevelInfo", "btnInfoClose", "btnInfoPlay"], ["BoxLevelWar", "btnWarOk", "btnWarOk"],
              ["PopupRate", "btnExit_Rate", "btnOk_Rate"], ["Tutorial", "btnTutorialClose", "btnTutorialClose"],
              ["Popup_StandIn", "Popup_StandInOk", "Popup_StandInOk"]]
    focus = {"type": "MenuFocus", "highlight": "@FocusFrame", "back": "@btnHome", "first": "@ButtonChapter",
             "layers": [{k: "@" + v for k, v in zip(("panel", "back", "first"), l) if v} for l in layers]}
    page = {"type": "PageChapter", "boxLevelWar": "@BoxLevelWar", "boxLevelInfo": "@BoxLevelInfo",
            "containLevel": "@containLevel", "PanelMask": "@PanelMask", "Tutorial": "@Tutorial",
            "containList": "@containList", "PopupRate": "@PopupRate", "btnExit_Rate": "@btnExit_Rate",
            "btnOk_Rate": "@btnOk_Rate", "btnWatch": "@btnWatch", "btnBirdWatch": "@btnBirdWatch",
            "sprWatchReady": "menu/button_green", "sprWatchNotReady": "menu/button_grey",
            "btnNext": "@btnNext", "btnBack": "@btnBack",
            "btnHome": "@btnHome", "btnShop": "@btnShop", "btnPurchase": "@btnPurchase",
            "btnTutorialClose": "@btnTutorialClose", "Popup_StandIn": "@Popup_StandIn",
            "ListItem": ["@ItemMagnet", "@ItemX2Banana", "@ItemProtect", "@ItemReborn"], "txtCoin": "@txtCoin"}
    write("Chapter", [
        camera(),
        obj("PageChapter", [page]),
        canvas([background("Textures/river_far", "Textures/river_near")] + top + [level_page, dots, flight, war, info,
                                                                                  rate, tut, stand, mask,
                                                                                  focus_frame()],
               extra=[focus]),
    ], "Chapter and level select: 60 levels, 12 to a page, with stars and locks, page turns and dots, the "
       "consumable counts, home and shop, the video bird, the locked-level message, the level panel and the rating "
       "request.")


# ---------------------------------------------------------------- Loading
def loading():
    slider = obj("Slider", [rt((0.5, 0), (0, 170), (1100, 60)), image("ui/bar_bg"),
                            {"type": "Slider", "fillRect": "@SliderFill", "interactable": False}],
                 [obj("FillArea", [rt(stretch=True)],
                      [obj("Fill", [rt((0, 0), (0, 0), (0, 0), (0, 0.5)) | {"anchorMax": [0, 1],
                                                                           "sizeDelta": [0, -16],
                                                                           "anchoredPosition": [8, 0]},
                                    image("ui/bar_fill")], oid="SliderFill")])], oid="Slider")
    write("Loading", [
        camera("#2B1D14"),
        obj("PageLoading", [{"type": "PageLoading", "sliderProcess": "@Slider", "NameSecene": "Play",
                             "txtloading": "@Dots"}]),
        canvas([obj("Picture", [rt(stretch=True), image("Textures/jungle_far"),
                                {"type": "LoadingSetMap", "ListBG": ["Textures/jungle_far", "Textures/river_far",
                                                                     "Textures/volcano_far"]}], oid="Picture"),
                obj("Near", [rt((0.5, 0), (0, 0), (2200, 700), (0.5, 0)), image("Textures/jungle_near")]),
                obj("Logo", [rt((0.5, 0.5), (0, 170), (1000, 200)), image("menu/logo", preserveAspect=True)]),
                label("Text", 47, "Loading...", (-20, 290), (600, 90), 56, anchor=(0.5, 0)),
                obj("Dots", [rt((0.5, 0), (255, 290), (120, 90)), text("", 56, "MiddleLeft")], oid="Dots"),
                slider]),
    ], "The loading screen between the menus and a run: loads the play (or tutorial) scene in the background "
       "and shows it once both the load and the bar are done; the picture follows the level's background set.")


if __name__ == "__main__":
    boot()
    menu()
    chapter()
    loading()
    sys.exit(0)
