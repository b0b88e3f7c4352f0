#!/usr/bin/env python3
"""Writes the shop scene (assets/Scenes/Shop.json): five tabs of tiles named after their type inside
their tab panel (popup_Items/Magnet/btnBuy, popup_Upgrade_O/Rhino/btnUpgrade, popup_Pack/Mini/btnBuy ...).

The JSON file is the source the game reads; this script only saved typing the repeated tiles. Rerun it to
redesign, then look at the screens (tools/scenes/shop_sheet.sh). The code's field `type` of a tile is
`itemType` in the data, since "type" names the component."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from menu_scenes import (CREAM, PT, background, camera, canvas, cover, image, obj, rt, text,  # noqa: E402
                         write)

ITEMS = [("Magnet", "items/magnet"), ("X2Banana", "items/x2_banana"), ("Protect", "items/shield"),
         ("Reborn", "items/revival_heart")]
POWERUPS = [("Magnet", "items/magnet"), ("X2Banana", "items/x2_banana"), ("Protect", "items/shield"),
            ("Suft", "hud/surf_icon")]
RIDES = [("Rhino", "items/token_rhino"), ("Carpet", "items/token_flying_carpet"), ("Boar", "items/token_boar"),
         ("Sketaboard", "items/token_skateboard"), ("Jetpack", "items/token_jetpack"), ("Pogo", "items/token_pogo"),
         ("Parachute", "items/token_parachute")]
PACKS = ["Mini", "Small", "Medium", "Large", "ExtraLarge", "Huge", "ExtraHuge"]
PACK_ART = ["shop/pack_1", "shop/pack_1", "shop/pack_2", "shop/pack_2", "shop/pack_3", "shop/pack_3", "shop/pack_3"]
SPECIALS = [("LuckyCharm", "items/golden_banana"), ("GoldenBanana", "items/golden_banana"),
            ("RemoveAds", "menu/icon_video"), ("MegaSale", "menu/icon_sale"), ("WaterBounce", "items/shield"),
            ("AirBounce", "items/token_parachute")]
BONUS_ART = ["items/magnet", "items/x2_banana", "items/shield", "items/revival_heart"]


def txt(name, t, pos, size, fs, anchor=(0.5, 0.5), align="MiddleCenter", color=PT, outline=0, wrap=False, key=None,
        oid=None, pivot=(0.5, 0.5)):
    comps = [rt(anchor, pos, size, pivot), text(t, fs, align, color, outline, wrap)]
    if key:
        comps.append({"type": "LocalText", "KEY": key})
    return obj(name, comps, oid=oid)


def btn(name, pos, size, sprite, children=(), oid=None, anchor=(0.5, 0.5)):
    return obj(name, [rt(anchor, pos, size), image(sprite, ray=True), {"type": "Button", "clickSound": ""},
                      {"type": "UIButton"}], children, oid=oid)


def price_button(name, oid, price_id, pos, size=(300, 100), sprite="menu/button_green", banana=True):
    kids = []
    if banana:
        kids.append(obj("Icon", [rt((0, 0.5), (58, 4), (64, 64)), image("hud/banana_icon", preserveAspect=True)]))
    kids.append(txt("Price", "0", (30 if banana else 0, 4), (size[0] - (100 if banana else 30), size[1] - 16), 46,
                    color=CREAM, outline=4, oid=price_id))
    return btn(name, pos, size, sprite, kids, oid=oid)


def badge(oid):
    return obj("Badge", [rt((1, 1), (-14, -14), (54, 54)), image("menu/badge")], active=False, oid=oid)


def item_tile(i, kind, art):
    p = "Items_" + kind
    return obj(kind, [rt((0.5, 0.5), (-630 + i * 420, -10), (390, 620)), image("menu/card"),
                      {"type": "BoxItems", "itemType": i, "txtTitle": "@%s_Title" % p, "txtDesc": "@%s_Desc" % p,
                       "txtHaving": "@%s_Having" % p, "txtPrice": "@%s_Price" % p, "imgItem": "@%s_Img" % p,
                       "btnBuy": "@%s_btnBuy" % p}], [
        txt("Title", kind, (0, 250), (370, 70), 40, oid=p + "_Title"),
        obj("Img", [rt((0.5, 0.5), (0, 120), (170, 170)), image(art, preserveAspect=True)], oid=p + "_Img"),
        txt("Desc", "", (0, -35), (350, 140), 30, wrap=True, oid=p + "_Desc"),
        txt("OwnedLabel", "Owned", (-50, -140), (200, 50), 32, key="SHOP_OWNED"),
        txt("Having", "0", (90, -140), (120, 50), 38, oid=p + "_Having"),
        price_button("btnBuy", p + "_btnBuy", p + "_Price", (0, -240)),
    ])


def pips(prefix):
    kids = [obj("Pip%d" % k, [rt((0.5, 0.5), (-96 + k * 48, 0), (42, 42)), image("shop/pip_on")], active=False)
            for k in range(5)]
    back = [obj("Off%d" % k, [rt((0.5, 0.5), (-96 + k * 48, 0), (42, 42)), image("shop/pip_off")]) for k in range(5)]
    return [obj("PipsOff", [rt((1, 0.5), (-120, -56), (250, 50))], back),
            obj("Process", [rt((1, 0.5), (-120, -56), (250, 50))], kids, oid=prefix + "_Process")]


def upgrade_tile(comp, tab, i, kind, art, cols=2):
    p = tab + "_" + kind
    col, row = i % cols, i // cols
    x = -470 + col * 940
    y = 250 - row * 185
    return obj(kind, [rt((0.5, 0.5), (x, y), (900, 170)), image("menu/row"),
                      {"type": comp, "itemType": i, "imgItemUpgrade": "@%s_Img" % p, "Process": "@%s_Process" % p,
                       "txtDesc": "@%s_Desc" % p, "txtPrice": "@%s_Price" % p, "txtTitle": "@%s_Title" % p,
                       "btnUpgrade": "@%s_btnUpgrade" % p, "imgNotif": "@%s_Badge" % p}], [
        obj("Img", [rt((0, 0.5), (90, 0), (130, 130)), image(art, preserveAspect=True)], oid=p + "_Img"),
        txt("Title", kind, (170, 45), (470, 56), 38, anchor=(0, 0.5), align="MiddleLeft", oid=p + "_Title",
            pivot=(0, 0.5)),
        txt("Desc", "", (170, -25), (470, 90), 28, anchor=(0, 0.5), align="MiddleLeft", wrap=True,
            oid=p + "_Desc", pivot=(0, 0.5)),
    ] + pips(p) + [
        obj("btnUpgrade", [rt((1, 0.5), (-120, 22), (210, 90)), image("menu/button_green", ray=True),
                           {"type": "Button", "clickSound": ""}, {"type": "UIButton"}], [
            obj("Icon", [rt((0, 0.5), (44, 4), (52, 52)), image("hud/banana_icon", preserveAspect=True)]),
            txt("Price", "0", (22, 4), (140, 80), 40, color=CREAM, outline=4, oid=p + "_Price"),
            badge(p + "_Badge")], oid=p + "_btnUpgrade"),
    ])


def pack_tile(i, kind):
    p = "Pack_" + kind
    col, row = (i % 4, i // 4)
    x = -690 + col * 460 if row == 0 else -460 + col * 460
    y = 170 if row == 0 else -215
    slots = [obj("Slot%d" % k, [rt((0.5, 0.5), (-120 + k * 80, -40), (76, 76))], [
        obj("Pic", [rt((0.5, 0.5), (0, 6), (56, 56)), image(BONUS_ART[k], preserveAspect=True)], active=False),
        txt("Count", "", (0, -30), (76, 36), 26, outline=0)], active=False, oid="%s_Slot%d" % (p, k))
        for k in range(4)]
    return obj(kind, [rt((0.5, 0.5), (x, y), (430, 370)), image("menu/card"),
                      {"type": "BoxShopPack", "itemType": i, "txtTitleName": "@%s_Title" % p,
                       "txtBananaBonus": "@%s_Bananas" % p, "txtPrice": "@%s_Price" % p, "btnBuy": "@%s_btnBuy" % p,
                       "ItemBonus": ["@%s_Slot%d" % (p, k) for k in range(4)]}], [
        txt("Title", kind, (0, 140), (400, 60), 36, oid=p + "_Title"),
        obj("Img", [rt((0.5, 0.5), (-120, 50), (120, 120)), image(PACK_ART[i], preserveAspect=True)]),
        obj("BananaIcon", [rt((0.5, 0.5), (-25, 50), (52, 52)), image("hud/banana_icon", preserveAspect=True)]),
        txt("Bananas", "0", (95, 50), (190, 70), 40, oid=p + "_Bananas"),
    ] + slots + [price_button("btnBuy", p + "_btnBuy", p + "_Price", (0, -130), (280, 90), "menu/button_orange",
                              banana=False)])


def special_tile(i, kind, art):
    p = "Special_" + kind
    col, row = i % 3, i // 3
    return obj(kind, [rt((0.5, 0.5), (-600 + col * 600, 170 - row * 390), (570, 370)), image("menu/card"),
                      {"type": "BoxShopSpecial", "itemType": i, "txtTitle": "@%s_Title" % p, "txtDesc": "@%s_Desc" % p,
                       "txtPrice": "@%s_Price" % p, "btnBuy": "@%s_btnBuy" % p}], [
        obj("Img", [rt((0.5, 0.5), (-180, 70), (140, 140)), image(art, preserveAspect=True)]),
        txt("Title", kind, (70, 120), (340, 70), 40, wrap=True, oid=p + "_Title"),
        txt("Desc", "", (70, 20), (360, 120), 28, wrap=True, oid=p + "_Desc"),
        price_button("btnBuy", p + "_btnBuy", p + "_Price", (0, -120), (300, 90), "menu/button_orange", banana=False),
    ])


def tab(name, x, key, fallback, with_badge=False):
    kids = [txt("On", fallback, (0, 4), (250, 80), 38, color=PT, key=key),
            txt("Off", fallback, (0, 4), (250, 80), 38, color=CREAM, outline=3, key=key)]
    if with_badge:
        kids.append(badge(name + "_Badge"))
    return btn(name, (x, -215), (290, 105), "shop/tab_off", kids, oid=name, anchor=(0.5, 1))


def panel(name, children):
    # Tagged "Screen": the report names the open tab, not its last tile.
    p = obj(name, [rt((0.5, 0.5), (0, -90), (1920, 860))], children, active=False, oid=name)
    p["tag"] = "Screen"
    return p


def buy_coins(name, yes, no, prefix, grow=False):
    """The "not enough bananas" question: yes leads to the banana packs, no closes it."""
    return obj(name, [rt(stretch=True)] + ([{"type": "PopupPanel"}] if grow else []) +
               [{"type": "BoxBuyCoin", "txtTitle": "@%sTitle" % prefix, "txtDesc": "@%sDesc" % prefix,
                 "btnYes": "@" + yes, "btnNo": "@" + no}], [
        cover(),
        obj("Body", [rt((0.5, 0.5), (0, 0), (1000, 560)), image("menu/panel_wood", ray=True)], [
            txt("Title", "Not enough bananas", (0, 170), (820, 100), 58, key="SHOP_NOT_ENOUGH_TITLE",
                oid=prefix + "Title"),
            obj("Icon", [rt((0.5, 0.5), (-330, 40), (120, 120)), image("hud/banana_icon", preserveAspect=True)]),
            txt("Desc", "", (60, 40), (640, 160), 40, wrap=True, key="SHOP_NOT_ENOUGH_DESC", oid=prefix + "Desc"),
            btn(yes, (-190, -160), (320, 115), "menu/button_green",
                [txt("Text", "Yes", (0, 4), (280, 90), 50, color=CREAM, outline=4, key="SHOP_YES")], oid=yes),
            btn(no, (190, -160), (320, 115), "menu/button_grey",
                [txt("Text", "No", (0, 4), (280, 90), 50, color=CREAM, outline=4, key="SHOP_NO")], oid=no)])],
        active=False, oid=name)


def shop():
    tabs = [tab("btnItems", -620, "SHOP_TAB_ITEMS", "Items"),
            tab("btnUpgrade_I", -310, "SHOP_TAB_POWERUPS", "Power-ups", True),
            tab("btnUpgrade_O", 0, "SHOP_TAB_RIDES", "Rides", True),
            tab("btnPack", 310, "SHOP_TAB_PACKS", "Bananas"),
            tab("btnSpecial", 620, "SHOP_TAB_SPECIAL", "Specials")]
    items = panel("popup_Items", [item_tile(i, k, a) for i, (k, a) in enumerate(ITEMS)])
    up_i = panel("popup_Upgrade_I", [upgrade_tile("BoxUpgrade_I", "UpI", i, k, a) for i, (k, a) in enumerate(POWERUPS)])
    up_o = panel("popup_Upgrade_O", [upgrade_tile("BoxUpgrade_O", "UpO", i, k, a) for i, (k, a) in enumerate(RIDES)])
    packs = panel("popup_Pack", [pack_tile(i, k) for i, k in enumerate(PACKS)])
    specials = panel("popup_Special", [obj("contentShopSpecial", [rt(stretch=True)],
                                           [special_tile(i, k, a) for i, (k, a) in enumerate(SPECIALS)],
                                           oid="contentShopSpecial")])
    owned = obj("ListItem", [rt((1, 1), (-190, -40), (540, 100), (1, 1)), image("hud/badge_count")], [
        obj(k, [rt((0, 0.5), (20 + i * 130, 0), (125, 90), (0, 0.5))], [
            obj("Icon", [rt((0, 0.5), (32, 0), (60, 60)), image(a, preserveAspect=True)]),
            txt("Count", "x0", (92, 0), (64, 60), 34, color=CREAM, outline=3, anchor=(0, 0.5))], oid="Owned_" + k)
        for i, (k, a) in enumerate(ITEMS)])
    coins = obj("containCoin", [rt((0, 1), (40, -30), (440, 110), (0, 1)), image("hud/badge_count")], [
        obj("Icon", [rt((0, 0.5), (60, 0), (96, 96)), image("hud/banana_icon", preserveAspect=True)]),
        obj("Count", [rt((0, 0.5), (225, 0), (220, 90)), text("0", 56, "MiddleLeft")], oid="txtCoins"),
        btn("btnPurChase", (380, 0), (84, 84), "hud/badge_add", oid="btnPurChase", anchor=(0, 0.5))])
    buy = buy_coins("popup_BuyCoins", "btnYesBuyCoins", "btnNoBuyCoins", "BuyCoins")
    message = obj("Message", [rt((0.5, 0), (0, 60), (1200, 90)), image(color=[0.9, 0.22, 0.21, 0.92])], [
        txt("Text", "", (0, 0), (1160, 80), 40, color=CREAM, outline=3, oid="txtMessage")], active=False,
                  oid="messageBox")
    page = {"type": "PageShop", "popup_Items": "@popup_Items", "popup_Upgrade_I": "@popup_Upgrade_I",
            "popup_Upgrade_O": "@popup_Upgrade_O", "popup_Pack": "@popup_Pack", "popup_Special": "@popup_Special",
            "popup_BuyCoins": "@popup_BuyCoins", "txttitleShop": "@txttitleShop", "txtCoins": "@txtCoins",
            "txtMessage": "@txtMessage", "messageBox": "@messageBox", "btnItems": "@btnItems", "btnUpgrade_I": "@btnUpgrade_I",
            "btnUpgrade_O": "@btnUpgrade_O", "btnPack": "@btnPack", "btnSpecial": "@btnSpecial",
            "btnExit": "@btnExit", "btnPurChase": "@btnPurChase", "sprOnbutton": "shop/tab_on",
            "sprOffbutton": "shop/tab_off", "contentShopSpecial": "@contentShopSpecial",
            "list_BoxUpgrade_Is": ["@UpI_" + k for k, _ in POWERUPS],
            "list_BoxUpgrade_Objs": ["@UpO_" + k for k, _ in RIDES],
            "ListItem": ["@Owned_" + k for k, _ in ITEMS]}
    # The tiles' own ids, so that the page's lists can point at them.
    for tile_list, prefix in ((up_i, "UpI_"), (up_o, "UpO_")):
        for t in tile_list["children"]:
            t["id"] = prefix + t["name"]
    top = [
        obj("TitleBoard", [rt((0.5, 1), (-80, -85), (640, 120)), image("hud/title_panel")], [
            txt("Title", "Items", (0, 2), (590, 100), 60, color=CREAM, outline=5, oid="txttitleShop")]),
        coins,
        btn("btnExit", (-90, -90), (130, 130), "menu/button_close", oid="btnExit", anchor=(1, 1)),
    ] + tabs
    write("Shop", [
        camera(),
        obj("PageShop", [page]),
        canvas([background()] + top + [items, up_i, up_o, packs, specials, owned, message, buy]),
    ], "The shop: consumables and upgrades bought with bananas, banana packs and specials from the store; "
       "each tile is named after its type inside its tab panel.")


if __name__ == "__main__":
    shop()
    sys.exit(0)
