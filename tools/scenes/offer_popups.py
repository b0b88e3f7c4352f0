#!/usr/bin/env python3
"""Writes the menu's first-purchase offer (Popup_FirstRecharge), the special sale (Popup_LuckyCharm) and the
"not enough bananas" question (Popup_buyCoins) into assets/Scenes/Menu.json, replacing the object of that name
in place. Rerun after the menu scene is regenerated, then look at it."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from menu_scenes import CREAM, PT, cover, image, obj, rt  # noqa: E402
from spin_popup import btn, replace_object, txt  # noqa: E402
from shop_scene import buy_coins  # noqa: E402


def first_recharge(name):
    p = name + "_"
    gifts = [obj("Gift%d" % i, [rt((0.5, 0.5), (-220 + i * 220, 20), (150, 150)), image(a, preserveAspect=True)],
                 [txt("Count", "x10", (0, -95), (160, 56), 44)])
             for i, a in enumerate(["items/magnet", "items/x2_banana", "items/shield"])]
    body = obj("Body", [rt((0.5, 0.5), (0, 0), (1100, 720)), image("menu/panel_wood", ray=True)], [
        txt("Title", "First purchase gift", (0, 265), (860, 100), 60, key="FIRST_GIFT_TITLE"),
        obj("Desc", [rt((0.5, 0.5), (0, 160), (900, 110)),
                     {"type": "Text", "text": "", "fontSize": 38, "alignment": "MiddleCenter", "color": PT,
                      "outlineWidth": 0, "wrap": True}], oid=p + "Desc"),
    ] + gifts + [
        btn("btnFirstRechage", (0, -235), (420, 120), "menu/button_green",
            [txt("Text", "", (0, 4), (390, 96), 48, CREAM, 4, oid=p + "BtnText")], oid=p + "btnFirstRechage"),
        btn(name + "Ok", (480, 290), (120, 120), "menu/button_close", oid=name + "Ok")])
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "FirstRechages", "btnFirstRechage": "@" + p + "btnFirstRechage",
                       "btnCloseFirstRechage": "@" + name + "Ok", "txtDesc": "@" + p + "Desc",
                       "txtButton": "@" + p + "BtnText"}], [cover(), body], active=False, oid=name)


def sale(name):
    p = name + "_"
    body = obj("Body", [rt((0.5, 0.5), (0, 0), (1100, 720)), image("menu/panel_wood", ray=True)], [
        txt("Title", "Special offer", (0, 265), (860, 100), 60, key="SALE_TITLE"),
        obj("Pack", [rt((0.5, 0.5), (-250, 40), (220, 220)), image("shop/pack_2", preserveAspect=True)]),
        obj("Plus", [rt((0.5, 0.5), (0, 40), (90, 90)), image("hud/badge_add", preserveAspect=True)]),
        obj("Charm", [rt((0.5, 0.5), (250, 40), (200, 200)), image("items/golden_banana", preserveAspect=True)]),
        txt("Desc", "", (0, -95), (900, 60), 36, key="SALE_DESC"),
        txt("Time", "02:00:00", (0, 170), (400, 70), 48, oid=p + "Time"),
        btn("btnBuy", (0, -230), (380, 120), "menu/button_orange",
            [txt("Price", "???", (0, 4), (340, 96), 50, CREAM, 4, oid=p + "Price")], oid=p + "btnBuy"),
        btn(name + "Ok", (480, 290), (120, 120), "menu/button_close", oid=name + "Ok")])
    return obj(name, [rt(stretch=True), {"type": "PopupPanel"},
                      {"type": "SaleSpecial", "btnX": "@" + name + "Ok", "btnBuy": "@" + p + "btnBuy",
                       "txtPrice": "@" + p + "Price", "txtTimeCDSpecial": "@" + p + "Time", "itemType": 2}],
               [cover(), body], active=False, oid=name)


if __name__ == "__main__":
    replace_object("Menu", "Popup_LuckyCharm", sale("Popup_LuckyCharm"))
    replace_object("Menu", "Popup_FirstRecharge", first_recharge("Popup_FirstRecharge"))
    # Its no button keeps the stand-in's close name, which the menu's focus layer points at.
    replace_object("Menu", "Popup_buyCoins",
                   buy_coins("Popup_buyCoins", "Popup_buyCoins_Yes", "Popup_buyCoinsOk", "Popup_buyCoins_", True))
    sys.exit(0)
