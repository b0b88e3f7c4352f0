#!/usr/bin/env python3
"""Writes the prefabs of the play scene's boxes, forms and pop-ups (assets/Prefabs/*.json).

The prefabs are the sources a designer edits; this script laid them out once on the canvas's
1920x1080 reference and can be rerun to redesign them (it overwrites the files it names).
Texts are keys of LanguagesVersion2 (a LocalText on the text, in the player's language); the
fields the game names as LabelLanguages keep that component.
"""
import json
import os
import sys

CREAM = "#FFF8E7"
WOOD = "#7A4A22"
DARK = "#2B1D14"
GOLD = "#FFCA28"


def rt(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rt((0, 0), (0, 0), (0, 0), (1, 1))


def img(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast:
        c["raycastTarget"] = True
    c.update(extra)
    return c


def node(name, comps, children=None, active=True, id=None):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    if id:
        n["id"] = id
    return n


def text(name, value, pos, size, font=40, color=CREAM, align="MiddleCenter", key=None, wrap=True,
         outline=4, active=True, id=None):
    comps = [rt(pos, size), {"type": "Text", "text": value, "fontSize": font, "alignment": align,
                             "color": color, "outlineWidth": outline, "wrap": wrap}]
    if key:
        comps.append({"type": "LocalText", "KEY": key})
    return node(name, comps, active=active, id=id)


def button(name, pos, size, label=None, key=None, icon=None, font=44, sprite="ui/pill",
           children=None, active=True, color=None):
    # Extra children first: a store button's badge is its first child.
    kids = list(children or [])
    if icon:
        kids.append(node("Icon", [rt((-size[0] / 2 + size[1] * 0.55, 0), (size[1] * 0.62, size[1] * 0.62)),
                                  img(icon, preserveAspect=True)]))
    if label is not None:
        off = size[1] * 0.28 if icon else 0
        kids.append(text("Text", label, (off, 0), (size[0] - 40 - 2 * off, size[1] - 16), font, key=key,
                         wrap=False))
    return node(name, [rt(pos, size), img(sprite, color, raycast=True), {"type": "Button"}], kids,
                active=active, id=name)


def dim():
    # Blocks the run behind the box and quiets it.
    return [stretch(), img(None, "#10241A99", raycast=True)]


def panel(name, size, pos=(0, 0), children=None, sprite="ui/board"):
    return node(name, [rt(pos, size), img(sprite, raycast=True)], children)


def star_slot(i, pos, size, clip=True):
    lit = node("Star", [rt((0, 0), size), img("hud/star_lit", preserveAspect=True)] +
               ([{"type": "ClipAnimator", "unscaledTime": True, "clips": [star_play()]}] if clip else []),
               active=False)
    return node("Slot%d" % i, [rt(pos, size), img("hud/star_empty", preserveAspect=True)], [lit])


def star_play():
    return {"name": "StarPlay", "duration": 0.45, "loop": False, "tracks": [
        {"path": "", "property": "scale", "keys": [{"t": 0, "value": [1.8, 1.8]}, {"t": 0.25, "value": [0.9, 0.9]},
                                                   {"t": 0.45, "value": [1, 1]}]},
        {"path": "", "property": "alpha", "keys": [{"t": 0, "value": 0}, {"t": 0.2, "value": 1}]}]}


def message_box_open(path=""):
    return {"name": "MessageBoxOpen", "duration": 0.3, "loop": False, "tracks": [
        {"path": path, "property": "scale", "keys": [{"t": 0, "value": [0.6, 0.6]}, {"t": 0.2, "value": [1.06, 1.06]},
                                                     {"t": 0.3, "value": [1, 1]}]}]}


def opener(path="Panel"):
    return {"type": "ClipAnimator", "unscaledTime": True, "defaultClip": "MessageBoxOpen",
            "clips": [message_box_open(path)]}


def banana_line(name, pos, id):
    return node(name, [rt(pos, (360, 90))], [
        node("Icon", [rt((-120, 0), (84, 84)), img("hud/banana_icon", preserveAspect=True)]),
        text("Count", "x0", (50, 0), (240, 80), 52, GOLD, "MiddleLeft", wrap=False, id=id)])


def box_save_me():
    ring = node("Ring", [rt((0, 70), (250, 250)), img("hud/timer_ring_bg", preserveAspect=True)], [
        node("Fill", [rt((0, 0), (230, 230)), img("ui/timer_ring", GOLD, imageType="Filled", fillMethod="Radial360",
                                                  fillOrigin=2, fillAmount=1)], id="SaveMeRing"),
        text("Seconds", "20", (0, 0), (200, 140), 96, CREAM, outline=6, wrap=False, id="SaveMeTime")])
    reborn_count = text("Count", "x1", (0, 0), (120, 60), 40, CREAM, wrap=False, id="SaveMeRebornCount")
    kids = [panel("Panel", (1040, 760), (0, 0), [
        text("Title", "Save me!", (0, 300), (900, 110), 72, key="SAVEME_TITLE", outline=5, wrap=False),
        ring,
        button("BtnBuyCoins", (-230, -170), (420, 130), "500", icon="hud/banana_icon", font=52),
        button("BtnReborn", (-230, -170), (420, 130), None, key=None, icon="hud/icon_revive",
               children=[text("Label", "Revive", (40, 18), (260, 60), 38, key="SAVEME_USE_ITEM", wrap=False),
                         node("CountAt", [rt((40, -26), (200, 50))], [reborn_count])], active=False),
        button("BtnWatchAds", (230, -170), (420, 130), "Video", key="SAVEME_VIDEO", icon="hud/icon_revive",
               font=40),
        button("BtnGiveUp", (0, -310), (360, 100), "No thanks", key="SAVEME_GIVE_UP", font=38,
               color="#E8B070"),
        text("Message", "", (0, -80), (960, 60), 34, "#FFB74D", key=None, active=False, id="SaveMeMessage")])]
    comps = dim() + [opener(), {
        "type": "BoxSaveMe", "coinSave": 500, "timeCooldown": 20, "process": "@SaveMeRing",
        "textTime": "@SaveMeTime", "myImageBut": "@BtnWatchAds", "imgEnable": "ui/pill",
        "imgDisable": "ui/pill_grey", "btnBuyCoins": "@BtnBuyCoins", "btnReborn": "@BtnReborn",
        "btnWacthAds": "@BtnWatchAds", "btnExit": "@BtnGiveUp", "txtReborn": "@SaveMeRebornCount",
        "txtMessage": "@SaveMeMessage"}]
    return node("BoxSaveMe", comps, kids)


def pause_group(name, endless):
    msg = lambda m: [{"type": "Button", "onClickMessages": [{"target": "@BoxPause", "message": m}]}]
    def b(n, pos, key, label, m, icon, sprite="ui/pill"):
        return node(n, [rt(pos, (640, 120)), img(sprite, raycast=True)] + msg(m), [
            node("Icon", [rt((-245, 0), (76, 76)), img(icon, preserveAspect=True)]),
            text("Text", label, (40, 0), (480, 100), 40, key=key, wrap=False)], id=n)
    second = (b("BtnSaveLeave", (0, -60), "PAUSE_SAVE_LEAVE", "Keep metres & leave", "ButReplaySaveClick",
                "hud/metre_icon") if endless else
              b("BtnReplay", (0, -60), "PAUSE_REPLAY", "Replay", "ButReplaySaveClick", "ui/icon_replay"))
    return node(name, [rt((0, 0), (960, 720)), img("ui/board", raycast=True)], [
        text("Title", "Paused", (0, 250), (860, 110), 72, key="PAUSE_TITLE", outline=5, wrap=False),
        b("BtnResume" + ("Endless" if endless else ""), (0, 90), "PAUSE_RESUME", "Resume", "ButResumeClick",
          "ui/icon_play", "ui/pill_green"),
        second,
        b("BtnQuit" + ("Endless" if endless else ""), (0, -210), "PAUSE_QUIT", "Quit", "ButQuitClick",
          "ui/icon_home")], active=not endless)


def box_pause():
    comps = dim() + [{"type": "BoxPause"}, {"type": "DefaultButton", "button": "@BtnResume"}]
    return node("BoxPause", comps, [pause_group("LevelButtons", False), pause_group("EndlessButtons", True)])


def mission_end_row(i):
    # 740 wide: the level-complete board keeps its right column for the top three.
    star = node("Star", [rt((-310, 0), (90, 90)), img("hud/star_empty", preserveAspect=True)], [
        node("Lit", [rt((0, 0), (90, 90)), img("hud/star_lit", preserveAspect=True)], active=False)])
    desc = node("Desc", [rt((-20, 0), (470, 100)), {"type": "Text", "text": "", "fontSize": 32,
                                                    "alignment": "MiddleLeft", "color": CREAM, "outlineWidth": 3,
                                                    "wrap": True}])
    box = node("Box", [rt((290, 0), (130, 90)), img("ui/pill", raycast=True), {"type": "Button"}],
               [text("Text", "Claim", (0, 0), (116, 70), 34, key="MISSION_CLAIM", wrap=False)], active=False)
    return node("Row%d" % i, [rt((0, 110 - 110 * i), (740, 104)), img("ui/row_bg"),
                              {"type": "MissionEndGame", "ID_Mission": i}], [star, desc, box], id="MissionEnd%d" % i)


def top_score_panel(pos):
    # The services' panel (posts the run, shows the top three); the form broadcasts the run to it.
    # It draws nothing until the score server answers.
    return {"prefab": "TopScorePanel", "name": "TopScorePanel", "components": [rt(pos, (440, 440))]}


def form_level_complete():
    # Two columns under the stars: bananas and missions on the left, the top three on the right
    # (the board fits a 4:3 screen's 1440 canvas units).
    left, right = -265, 385
    stars = node("Stars", [rt((0, 300), (520, 160))],
                 [star_slot(i, (-170 + 170 * i, 10 if i == 1 else -10), (150, 150)) for i in range(3)],
                 id="CompleteStars")
    kids = [panel("Panel", (1400, 960), (0, 0), [
        text("Title", "Level complete!", (0, 420), (1100, 100), 68, key="COMPLETE_TITLE", outline=5, wrap=False),
        stars,
        banana_line("Bananas", (left, 170), "CompleteBananas"),
        node("Missions", [rt((left, -100), (740, 340))], [mission_end_row(i) for i in range(3)]),
        top_score_panel((right, -80)),
        button("BtnStore", (-420, -380), (340, 120), "Shop", key="FORM_SHOP", icon="ui/icon_shop", font=40,
               children=[node("Badge", [rt((150, 45), (56, 56)), img("hud/badge_add")], active=False)]),
        button("BtnChapter", (0, -380), (340, 120), "Next", key="FORM_NEXT", icon="ui/icon_play", font=40,
               sprite="ui/pill_green"),
        button("BtnHome", (420, -380), (340, 120), "Menu", key="FORM_HOME", icon="ui/icon_home", font=40)])]
    comps = dim() + [opener(), {"type": "FormLevelComplete", "containStar": "@CompleteStars",
                                "txtTotalBanana": "@CompleteBananas", "btnStore": "@BtnStore",
                                "btnChapter": "@BtnChapter", "btnHome": "@BtnHome"},
                     {"type": "DefaultButton", "button": "@BtnChapter"}]
    return node("FormLevelComplete", comps, kids)


def form_level_failed():
    stars = node("Stars", [rt((0, 150), (520, 160))],
                 [star_slot(i, (-170 + 170 * i, 10 if i == 1 else -10), (140, 140), clip=False) for i in range(3)],
                 id="FailedStars")
    kids = [panel("Panel", (1200, 820), (0, 0), [
        text("Title", "Level failed", (0, 330), (1000, 100), 68, key="FAILED_TITLE", outline=5, wrap=False),
        text("Note", "The bananas you picked up are yours.", (0, 240), (1040, 60), 34, key="FAILED_NOTE"),
        stars,
        banana_line("Bananas", (0, -20), "FailedBananas"),
        button("BtnReplay", (-390, -270), (330, 120), "Replay", key="FORM_REPLAY", icon="ui/icon_replay", font=38,
               sprite="ui/pill_green"),
        button("BtnShop", (-45, -270), (330, 120), "Shop", key="FORM_SHOP", icon="ui/icon_shop", font=38,
               children=[node("Badge", [rt((150, 45), (56, 56)), img("hud/badge_add")], active=False)]),
        node("BtnChapter", [rt((300, -270), (330, 120)), img("ui/pill", raycast=True),
                            {"type": "Button", "onClickMessages": [{"target": "@FormLevelFailed",
                                                                    "message": "ButChapterClick"}]}],
             [node("Icon", [rt((-100, 0), (74, 74)), img("ui/icon_levels", preserveAspect=True)]),
              text("Text", "Levels", (34, 0), (230, 100), 38, key="FORM_LEVELS", wrap=False)], id="BtnChapter"),
        button("BtnHome", (520, 330), (110, 110), None, icon=None, sprite="ui/button_home_round")])]
    comps = dim() + [opener(), {"type": "FormLevelFailed", "containStar": "@FailedStars",
                                "txtTotalBanana": "@FailedBananas", "btnReplay": "@BtnReplay",
                                "btnShop": "@BtnShop", "btnChapter": "@BtnChapter", "btnHome": "@BtnHome"},
                     {"type": "DefaultButton", "button": "@BtnReplay"}]
    return node("FormLevelFailed", comps, kids, id="FormLevelFailed")


def form_endless():
    # The run's figures on the left, the top three on the right, the buttons under both.
    left, right = -250, 385
    kids = [panel("Panel", (1400, 860), (0, 0), [
        text("Title", "Run over", (0, 350), (1000, 100), 68, key="ENDLESS_TITLE", outline=5, wrap=False),
        node("NewRecord", [rt((left, 250), (520, 96)), img("ui/ribbon")], [
            text("Text", "New record!", (0, 6), (460, 80), 48, DARK, key="ENDLESS_NEW_RECORD", outline=0,
                 wrap=False)], active=False, id="EndlessHigh"),
        node("Got", [rt((left, 40), (640, 300))], [
            text("Score", "Score: 0 m", (0, 100), (640, 90), 60, GOLD, outline=5, wrap=False, id="EndlessScore"),
            text("Time", "Time: 0.00 s", (0, 20), (640, 60), 40, wrap=False, id="EndlessTime"),
            banana_line("Bananas", (0, -70), "EndlessBananas")], id="EndlessGet"),
        text("High", "HighScore : 0m", (left, -170), (640, 60), 38, CREAM, wrap=False, id="EndlessHighScore"),
        top_score_panel((right, 20)),
        button("BtnReplay", (-200, -310), (360, 120), "Replay", key="FORM_REPLAY", icon="ui/icon_replay", font=40,
               sprite="ui/pill_green"),
        button("BtnHome", (200, -310), (360, 120), "Menu", key="FORM_HOME", icon="ui/icon_home", font=40)])]
    comps = dim() + [opener(), {"type": "FormEndlessComplete", "containHigh": "@EndlessHigh",
                                "containGet": "@EndlessGet", "textScore": "@EndlessScore", "textTime": "@EndlessTime",
                                "txtHighScore": "@EndlessHighScore", "txtCoinColecct": "@EndlessBananas",
                                "btnReplay": "@BtnReplay", "btnHome": "@BtnHome"},
                     {"type": "DefaultButton", "button": "@BtnReplay"}]
    return node("FormEndlessComplete", comps, kids)


def mini_shop():
    kids = [panel("Panel", (1000, 760), (0, 0), [
        node("Name", [rt((0, 290), (860, 90)), {"type": "Text", "text": "", "fontSize": 60, "color": CREAM,
                                                 "outlineWidth": 5, "wrap": False},
                      {"type": "LabelLanguages", "KEY": "ITEM_MAGNET_NAME"}], id="ShopName"),
        node("Item", [rt((0, 150), (170, 170)), img("hud/icon_magnet", preserveAspect=True)], id="ShopImage"),
        node("Desc", [rt((0, 10), (860, 100)), {"type": "Text", "text": "", "fontSize": 34, "color": CREAM,
                                                 "outlineWidth": 3, "wrap": True},
                      {"type": "LabelLanguages", "KEY": "ITEM_MAGNET_DESC"}], id="ShopDesc"),
        button("BtnDes", (-200, -110), (110, 110), "-", font=64, sprite="hud/button_round"),
        node("Count", [rt((0, -110), (220, 100)), img("ui/row_bg")], [
            text("Number", "1", (0, 0), (200, 90), 60, wrap=False, id="ShopNumber")]),
        button("BtnIncre", (200, -110), (110, 110), "+", font=64, sprite="hud/button_round"),
        button("BtnBuy", (0, -250), (420, 120), "200", icon="hud/banana_icon", font=52,
               children=[], color=None),
        text("Message", "", (0, -340), (900, 50), 30, "#FFB74D", active=False, id="ShopMessage"),
        button("BtnExit", (440, 320), (100, 100), None, sprite="ui/button_close")])]
    comps = dim() + [opener(), {"type": "MiniShopItem", "txtName": "@ShopName", "txtDesc": "@ShopDesc",
                                "txtNumberHaving": "@ShopNumber", "txtTotalPrice": "@BtnBuy/Text",
                                "txtMessage": "@ShopMessage", "btnExit": "@BtnExit", "btnBuy": "@BtnBuy",
                                "btnIncre": "@BtnIncre", "btnDes": "@BtnDes", "imgItem": "@ShopImage",
                                "spriteItems": ["hud/icon_magnet", "hud/icon_x2_banana", "hud/icon_shield",
                                                "hud/icon_revive"]}]
    return node("MiniShopItem", comps, kids)


def popup_unlock():
    label = lambda n, pos, size, font, key, col=CREAM, id=None, active=True: node(
        n, [rt(pos, size), {"type": "Text", "text": "", "fontSize": font, "color": col, "outlineWidth": 4,
                            "wrap": True}, {"type": "LabelLanguages", "KEY": key}], active=active, id=id)
    kids = [panel("Panel", (1160, 840), (0, 0), [
        label("Name", (0, 330), (1000, 90), 62, "OBJECT_BOAR_NAME", id="UnlockName"),
        label("Unlock", (0, 250), (1000, 60), 40, "OBJECT_BOAR_NAME", GOLD, id="UnlockRide", active=False),
        node("Icon", [rt((0, 80), (300, 300)), img("rides/boar", preserveAspect=True)], id="UnlockIcon"),
        label("Desc", (0, -120), (1000, 110), 38, "OBJECT_BOAR_DESC", id="UnlockDesc"),
        text("Tip", "", (0, -220), (1000, 80), 32, "#FFE3AE", id="UnlockTip"),
        node("BtnContinue", [rt((0, -330), (520, 110)), img("ui/pill_green", raycast=True), {"type": "Button"}],
             [text("Text", "Tap to continue", (0, 0), (480, 90), 40, key="UNLOCK_CONTINUE", wrap=False,
                   id="UnlockContinue")], id="BtnContinue")])]
    comps = dim() + [opener(), {"type": "PopupUnlockNewObject", "iconNewObject": "@UnlockIcon",
                                "txtNameNewObject": "@UnlockName", "txtDescNewObject": "@UnlockDesc",
                                "txtUnlockObjec": "@UnlockRide", "txtTipDesc": "@UnlockTip",
                                "txtcontinue": "@UnlockContinue", "btnContinue": "@BtnContinue",
                                "audioShowItem": "Sounds/powerup",
                                "spriteIcons": ["rides/boar", "rides/jetpack", "rides/skateboard",
                                                "rides/flying_carpet", "rides/rhino", "rides/pogo_stick",
                                                "rides/parachute"]},
                     {"type": "DefaultButton", "button": "@BtnContinue"}]
    return node("PopupUnlockNewObject", comps, kids)


def popup_bonus():
    def group(n, icon, x):
        return node(n, [rt((x, 0), (150, 150)), img(icon, preserveAspect=True)],
                    [text("Count", "x1", (40, -60), (120, 56), 40, GOLD, wrap=False)])
    # The UI neither rotates nor moves by clip: the lid squashes and springs open (grows), the
    # glow fades in.
    chest_open = {"name": "unlock", "duration": 0.6, "loop": False, "tracks": [
        {"path": "Lid", "property": "scale", "keys": [{"t": 0, "value": [1, 1]}, {"t": 0.15, "value": [1.1, 0.8]},
                                                      {"t": 0.4, "value": [1.2, 1.25]}, {"t": 0.6, "value": [1.1, 1.1]}]},
        {"path": "Glow", "property": "alpha", "keys": [{"t": 0, "value": 0}, {"t": 0.6, "value": 1}]}]}
    chest_loop = {"name": "unlocked", "duration": 1.2, "loop": True, "tracks": [
        {"path": "Glow", "property": "scale", "keys": [{"t": 0, "value": [1, 1]}, {"t": 0.6, "value": [1.12, 1.12]},
                                                       {"t": 1.2, "value": [1, 1]}]}]}
    chest = node("Chest", [rt((0, 150), (300, 260)),
                           {"type": "ClipAnimator", "unscaledTime": True, "clips": [chest_open, chest_loop]}], [
        node("Glow", [rt((0, 60), (300, 300)), img("ui/chest_glow", color="#FFFFFF00")]),
        node("Base", [rt((0, -40), (260, 170)), img("ui/chest_base", preserveAspect=True)]),
        node("Lid", [rt((0, 40), (270, 120)), img("ui/chest_lid", preserveAspect=True)])], id="BonusChest")
    kids = [panel("Panel", (1160, 860), (0, 0), [
        text("Title", "Mission rewards", (0, 360), (1000, 90), 62, key="BONUS_TITLE", outline=5, wrap=False),
        chest,
        node("Items", [rt((0, -90), (760, 160))], [
            group("X2Banana", "hud/icon_x2_banana", -270), group("Magnet", "hud/icon_magnet", -90),
            group("Protect", "hud/icon_shield", 90), group("Reborn", "hud/icon_revive", 270)], id="BonusItems"),
        banana_line("Bananas", (0, -220), "BonusBananas"),
        button("BtnClaim", (0, -340), (400, 110), "Claim", key="MISSION_CLAIM", font=46, active=False,
               sprite="ui/pill_green")])]
    comps = dim() + [opener(), {"type": "PopupItemBonus", "skeleton": "@BonusChest", "ObjectBonus": "@BonusItems",
                                "txtTotalCoins": "@BonusBananas", "btnClaim": "@BtnClaim",
                                "audioShowItem": "Sounds/win"},
                     {"type": "DefaultButton", "button": "@BtnClaim"}]
    return node("PopupShowItemBonus", comps, kids)


def popup_level60():
    kids = [panel("Panel", (1100, 700), (0, 0), [
        text("Title", "Congratulations!", (0, 230), (1000, 100), 70, GOLD, key="LEVEL60_TITLE", outline=5,
             wrap=False),
        node("Stars", [rt((0, 90), (500, 150))], [
            node("S%d" % i, [rt((-160 + 160 * i, 0), (130, 130)), img("hud/star_lit", preserveAspect=True)])
            for i in range(3)]),
        text("Note", "You finished every level of the jungle!", (0, -60), (980, 120), 40, key="LEVEL60_NOTE"),
        button("PopupLevel60Button", (0, -230), (420, 120), "Menu", key="FORM_HOME", icon="ui/icon_home")])]
    comps = dim() + [opener(), {"type": "DefaultButton", "button": "@PopupLevel60Button"}]
    return node("PopupLevel60", comps, kids)


def mission_on_game_row(i):
    bonus = node("Bonus", [rt((300, 0), (260, 90))], [
        node("Item", [rt((-70, 0), (76, 76)), img("hud/icon_shield", preserveAspect=True)],
             [text("Count", "x1", (30, -28), (80, 40), 28, GOLD, wrap=False)], id="MsItem%d" % i),
        node("Coins", [rt((50, 0), (76, 76)), img("hud/banana_icon", preserveAspect=True)],
             [text("Count", "x50", (40, -28), (100, 40), 28, GOLD, wrap=False)], id="MsCoins%d" % i)],
        id="MsBonus%d" % i)
    return node("Mission%d" % i, [rt((0, 150 - 100 * i), (820, 92)), img("ui/row_bg"),
                                  {"type": "MissionOnGame", "ID_Mission": i, "IconMs": "@MsIcon%d" % i,
                                   "txtDescMs": "@MsDesc%d" % i, "LeftComplete": "@MsLeft%d" % i,
                                   "RightComplete": "@MsRight%d" % i, "BonusObject": "@MsBonus%d" % i,
                                   "bonusObject": "@MsItem%d" % i, "bonusCoins": "@MsCoins%d" % i}], [
        node("Icon", [rt((-355, 0), (72, 72)), img("hud/star_lit", preserveAspect=True)], id="MsIcon%d" % i),
        node("Desc", [rt((-60, 0), (480, 84)), {"type": "Text", "text": "", "fontSize": 32,
                                                "alignment": "MiddleLeft", "color": "#E7A762",
                                                "outlineWidth": 3, "wrap": True}], id="MsDesc%d" % i),
        bonus,
        node("Left", [rt((260, 0), (70, 70)), img("hud/star_lit", preserveAspect=True)], active=False,
             id="MsLeft%d" % i),
        node("Right", [rt((350, 0), (70, 70)), img("ui/check_mark", preserveAspect=True)], active=False,
             id="MsRight%d" % i)])


PREFABS = {
    "BoxSaveMe": box_save_me, "BoxPause": box_pause, "FormLevelComplete": form_level_complete,
    "FormLevelFailed": form_level_failed, "FormEndlessComplete": form_endless, "MiniShopItem": mini_shop,
    "PopupUnlockNewObject": popup_unlock, "PopupShowItemBonus": popup_bonus, "PopupLevel60": popup_level60,
}


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Prefabs")
    for name, make in PREFABS.items():
        with open(os.path.join(root, name + ".json"), "w", encoding="utf-8") as f:
            json.dump({"version": 1, "root": make()}, f, indent=1, ensure_ascii=False)
            f.write("\n")
    # The level panel's mission rows (pasted into the play scene's InfoMap).
    if "--rows" in sys.argv:
        print(json.dumps([mission_on_game_row(i) for i in range(3)], indent=1))


if __name__ == "__main__":
    main()
