#!/usr/bin/env python3
# Writes the ride and effect parts (assets/art/ride_fx/**.svg) and their skeletons:
#   Skeletons/RideSkateboard.json    "ground", "water", "jump", "xoay1", "xoay2"
#   Skeletons/RidePogo.json          "nhay", "tren khong" (the monkey's bone follower rides "pegs")
#   Skeletons/RideJetpackFlame.json  "work" (a big flame that dies down to the pilot flame)
#   Skeletons/FxSplash.json, FxSpark.json   one-shot effects (the pogo's landing puff is a sprite)
# 100 px per world unit, as the renderer draws sprites.
import json
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "../../.."))
ART = os.path.join(REPO, "assets/art/ride_fx")
SKEL = os.path.join(REPO, "assets/Skeletons")
OUT = "#2B1D14"
ST = f'stroke="{OUT}" stroke-linejoin="round" stroke-linecap="round"'
PX = 100.0


def grad(gid, a, b, vertical=False):
    x2, y2 = ("0", "1") if vertical else ("1", "1")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{a}"/>'
            f'<stop offset="1" stop-color="{b}"/></linearGradient>')


SIZES = {}


def part(name, w, h, defs, body, comment):
    path = os.path.join(ART, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n  <defs>{defs}</defs>\n  {body}\n</svg>\n')
    SIZES[name] = (w, h)


def att(name, x=0.0, y=0.0, rotation=0.0):
    w, h = SIZES[name]
    a = {"region": "ride_fx/" + name, "width": round(w / PX, 3), "height": round(h / PX, 3),
         "x": round(x, 3), "y": round(y, 3)}
    if rotation:
        a["rotation"] = rotation
    return a


def write_skeleton(name, bones, slots, skin, animations):
    doc = {"skeleton": {"version": 1, "atlas": "ride_fx"}, "bones": bones, "slots": slots,
           "skins": {"default": skin}, "animations": animations}
    with open(os.path.join(SKEL, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def keys(kind, *pts):
    out = []
    for p in pts:
        t, v = p[0], p[1:]
        if kind == "rotate":
            out.append({"time": t, "angle": v[0]})
        else:
            out.append({"time": t, "x": v[0], "y": v[1]})
    return out


def att_keys(*pts):
    return [{"time": t, "name": n} for t, n in pts]


def color_keys(*pts):
    return [{"time": t, "color": c} for t, c in pts]


# ---------------------------------------------------------------- skateboard
part("skateboard/deck", 164, 34, grad("d", "#FF8A3D", "#F4511E"),
     f'<path d="M8 9 Q4 24 20 26 L144 26 Q160 24 156 9 Q154 4 148 6 L16 6 Q10 4 8 9 Z" fill="url(#d)" {ST} '
     f'stroke-width="4"/><path d="M46 15 L118 15" stroke="#FFF176" stroke-width="4" stroke-linecap="round" '
     f'opacity="0.85"/><path d="M22 11 L52 11" stroke="#FFF8E7" stroke-width="3" stroke-linecap="round" '
     f'opacity="0.7"/>',
     "Board deck; its top edge (y 6) is where the monkey's feet stand.")
part("skateboard/wheel", 24, 24, "",
     f'<circle cx="12" cy="12" r="9" fill="#FFD54F" {ST} stroke-width="4"/><path d="M12 6 L12 18" '
     f'stroke="#F9A825" stroke-width="3" stroke-linecap="round"/>', "Wheel; spins about its centre.")
part("skateboard/spray", 96, 56, grad("s", "#FFFFFF", "#4DD0E1"),
     f'<path d="M94 48 C70 50 40 44 22 30 C30 30 34 26 30 20 C40 24 46 20 44 12 C54 20 62 18 64 8 C70 24 80 36 '
     f'94 40 Z" fill="url(#s)" stroke="#1E88A8" stroke-width="3" stroke-linejoin="round"/>'
     f'<circle cx="14" cy="22" r="5" fill="#B2EBF2" stroke="#1E88A8" stroke-width="2"/>'
     f'<circle cx="26" cy="8" r="4" fill="#B2EBF2" stroke="#1E88A8" stroke-width="2"/>',
     "Water spray thrown back by the board (its right end at the board's tail).")
part("skateboard/dust", 70, 36, grad("u", "#F6E3BC", "#C68642"),
     f'<path d="M66 30 C50 34 30 34 14 26 C6 22 8 12 18 14 C20 6 32 4 36 12 C42 4 54 6 56 16 C64 16 70 24 66 30 Z" '
     f'fill="url(#u)" stroke="#8D5524" stroke-width="3" stroke-linejoin="round"/>',
     "Dust kicked up by the wheels on the ground.")
part("skateboard/swoosh", 180, 60, "",
     f'<path d="M10 50 C40 10 140 10 170 50" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" '
     f'opacity="0.8"/><path d="M30 50 C56 24 124 24 150 50" fill="none" stroke="#4DD0E1" stroke-width="5" '
     f'stroke-linecap="round" opacity="0.8"/>', "Trick arc drawn over the board while it spins.")

DECK_TOP = 6  # px from the deck picture's top: the feet line, the board bone's origin
board_bones = [
    {"name": "root"},
    {"name": "board", "parent": "root"},
    {"name": "wheel_back", "parent": "board", "x": -0.42, "y": -0.24},
    {"name": "wheel_front", "parent": "board", "x": 0.42, "y": -0.24},
    {"name": "spray", "parent": "board", "x": -0.78, "y": -0.12},
    {"name": "dust", "parent": "board", "x": -0.62, "y": -0.2},
    {"name": "swoosh", "parent": "root", "y": 0.5},
]
board_slots = [
    {"name": "spray", "bone": "spray"},
    {"name": "dust", "bone": "dust"},
    {"name": "wheel_back", "bone": "wheel_back", "attachment": "wheel"},
    {"name": "wheel_front", "bone": "wheel_front", "attachment": "wheel"},
    {"name": "deck", "bone": "board", "attachment": "deck"},
    {"name": "swoosh", "bone": "swoosh"},
]
deck_h = SIZES["skateboard/deck"][1]
board_skin = {
    "spray": {"spray": att("skateboard/spray", x=-0.4, y=0.18)},
    "dust": {"dust": att("skateboard/dust", x=-0.3, y=0.1)},
    "wheel_back": {"wheel": att("skateboard/wheel")},
    "wheel_front": {"wheel": att("skateboard/wheel")},
    "deck": {"deck": att("skateboard/deck", y=-(deck_h / 2 - DECK_TOP) / PX)},
    "swoosh": {"swoosh": att("skateboard/swoosh")},
}
spin = lambda d: {"rotate": keys("rotate", (0, 0), (d / 2, -180), (d, -360))}  # noqa: E731
board_anims = {
    "ground": {
        "bones": {"wheel_back": spin(0.3), "wheel_front": spin(0.3),
                  "board": {"translate": keys("translate", (0, 0, 0), (0.15, 0, -0.015), (0.3, 0, 0))},
                  "dust": {"scale": keys("scale", (0, 0.7, 0.7), (0.15, 1.1, 1.0), (0.3, 0.7, 0.7))}},
        "slots": {"dust": {"attachment": att_keys((0, "dust")),
                           "color": color_keys((0, "ffffffcc"), (0.15, "ffffff66"), (0.3, "ffffffcc"))}},
    },
    "water": {
        "bones": {"board": {"rotate": keys("rotate", (0, 2), (0.3, -2), (0.6, 2)),
                            "translate": keys("translate", (0, 0, 0), (0.3, 0, -0.03), (0.6, 0, 0))},
                  "spray": {"scale": keys("scale", (0, 0.85, 0.8), (0.3, 1.1, 1.15), (0.6, 0.85, 0.8))}},
        "slots": {"spray": {"attachment": att_keys((0, "spray")),
                            "color": color_keys((0, "ffffffff"), (0.3, "ffffffb0"), (0.6, "ffffffff"))},
                  "wheel_back": {"attachment": att_keys((0, None))},
                  "wheel_front": {"attachment": att_keys((0, None))}},
    },
    "jump": {
        "bones": {"wheel_back": spin(0.8), "wheel_front": spin(0.8),
                  "board": {"rotate": keys("rotate", (0, 6), (0.4, 10), (0.8, 6))}},
    },
    "xoay1": {  # a kickflip: the board rolls over along its length
        "bones": {"board": {"scale": keys("scale", (0, 1, 1), (0.15, 1, -0.2), (0.3, 1, -1), (0.45, 1, 0.2),
                                         (0.6, 1, 1)),
                            "translate": keys("translate", (0, 0, 0), (0.3, 0, 0.25), (0.6, 0, 0))},
                  "swoosh": {"scale": keys("scale", (0, 0.6, 0.6), (0.6, 1.1, 1.1))}},
        "slots": {"swoosh": {"attachment": att_keys((0, "swoosh"), (0.55, None)),
                             "color": color_keys((0, "ffffffff"), (0.55, "ffffff00"))}},
    },
    "xoay2": {  # a full turn in the air
        "bones": {"board": {"rotate": keys("rotate", (0, 0), (0.175, 90), (0.35, 180), (0.525, 270), (0.7, 360)),
                            "translate": keys("translate", (0, 0, 0), (0.35, 0, 0.3), (0.7, 0, 0))},
                  "swoosh": {"rotate": keys("rotate", (0, 20), (0.7, -20))}},
        "slots": {"swoosh": {"attachment": att_keys((0, "swoosh"), (0.65, None)),
                             "color": color_keys((0, "ffffffff"), (0.65, "ffffff00"))}},
    },
}
write_skeleton("RideSkateboard", board_bones, board_slots, board_skin, board_anims)

# ---------------------------------------------------------------- pogo stick
part("pogo/shaft", 70, 110, grad("p", "#80DEEA", "#00838F"),
     f'<rect x="29" y="10" width="12" height="96" rx="5" fill="url(#p)" {ST} stroke-width="4"/>'
     f'<rect x="6" y="4" width="58" height="14" rx="7" fill="#E53935" {ST} stroke-width="4"/>'
     f'<rect x="4" y="68" width="62" height="14" rx="6" fill="#FFCA28" {ST} stroke-width="4"/>'
     f'<path d="M33 24 L33 60" stroke="#FFF8E7" stroke-width="3" stroke-linecap="round" opacity="0.7"/>',
     "Handlebar, shaft and foot pegs; the pegs' top (y 68) is where the monkey stands.")
part("pogo/spring", 44, 40, "",
     f'<path d="M8 4 L36 10 L8 16 L36 22 L8 28 L36 34" fill="none" stroke="{OUT}" stroke-width="9" '
     f'stroke-linecap="round" stroke-linejoin="round"/><path d="M8 4 L36 10 L8 16 L36 22 L8 28 L36 34" '
     f'fill="none" stroke="#B0BEC5" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>',
     "Spring coil between the shaft and the foot; squashes from the top.")
part("pogo/foot", 30, 34, "",
     f'<rect x="10" y="2" width="10" height="16" fill="#00838F" {ST} stroke-width="3"/>'
     f'<rect x="6" y="16" width="18" height="16" rx="7" fill="#4E342E" {ST} stroke-width="4"/>',
     "Rubber foot that meets the ground.")

PEG = 68  # px
pogo_bones = [
    {"name": "root"},
    {"name": "foot", "parent": "root", "y": -0.58},
    {"name": "spring", "parent": "foot", "y": 0.0},
    {"name": "pegs", "parent": "root"},
]
pogo_slots = [
    {"name": "spring", "bone": "spring", "attachment": "spring"},
    {"name": "foot", "bone": "foot", "attachment": "foot"},
    {"name": "shaft", "bone": "pegs", "attachment": "shaft"},
]
sw, sh = SIZES["pogo/spring"]
shw, shh = SIZES["pogo/shaft"]
pogo_skin = {
    "spring": {"spring": att("pogo/spring", y=sh / 2 / PX)},
    "foot": {"foot": att("pogo/foot", y=-SIZES["pogo/foot"][1] / 2 / PX + 0.02)},
    "shaft": {"shaft": att("pogo/shaft", y=(PEG - shh / 2) / PX)},
}
# The spring runs from the foot (y -0.58) up under the pegs (y -0.18 at rest): 0.4 tall
# for a 0.4 picture. Squashing it by s moves the pegs down by 0.4 (1 - s).
rest = 0.4 / (sh / PX)
pogo_anims = {
    "nhay": {
        "bones": {"spring": {"scale": keys("scale", (0, 1, rest), (0.08, 1.1, rest * 0.5), (0.2, 0.95, rest * 1.15),
                                           (0.3, 1, rest))},
                  "pegs": {"translate": keys("translate", (0, 0, 0), (0.08, 0, -0.2), (0.2, 0, 0.06), (0.3, 0, 0))}},
    },
    "tren khong": {
        "bones": {"spring": {"scale": keys("scale", (0, 1, rest), (0.2, 0.92, rest * 1.2), (0.5, 0.95, rest * 1.1))},
                  "pegs": {"translate": keys("translate", (0, 0, 0), (0.2, 0, 0.08), (0.5, 0, 0.04))},
                  "root": {"rotate": keys("rotate", (0, 0), (0.25, -4), (0.5, 0))}},
    },
}
write_skeleton("RidePogo", pogo_bones, pogo_slots, pogo_skin, pogo_anims)

# ---------------------------------------------------------------- jetpack
part("jetpack/tanks", 72, 90, grad("t", "#EF9A9A", "#C62828") + grad("n", "#B0BEC5", "#546E7A"),
     f'<rect x="8" y="6" width="24" height="70" rx="11" fill="url(#t)" {ST} stroke-width="4"/>'
     f'<rect x="40" y="6" width="24" height="70" rx="11" fill="url(#t)" {ST} stroke-width="4"/>'
     f'<path d="M12 74 L28 74 L26 86 L14 86 Z M44 74 L60 74 L58 86 L46 86 Z" fill="url(#n)" {ST} stroke-width="3"/>'
     f'<rect x="26" y="30" width="20" height="14" rx="4" fill="#FFCA28" {ST} stroke-width="4"/>'
     f'<path d="M14 16 L14 40 M46 16 L46 40" stroke="#FFF8E7" stroke-width="4" stroke-linecap="round" '
     f'opacity="0.65"/>', "Twin tanks worn on the monkey's back; the flame skeleton hangs under the nozzles.")
part("jetpack/flame", 34, 70, grad("f", "#FFB74D", "#F4511E", vertical=True),
     f'<path d="M5 4 C2 26 8 48 17 66 C26 48 32 26 29 4 Z" fill="url(#f)" stroke="#BF360C" stroke-width="3" '
     f'stroke-linejoin="round"/>', "Outer flame; its top edge sits on the nozzle.")
part("jetpack/core", 18, 44, grad("c", "#FFFFFF", "#FFF176", vertical=True),
     '<path d="M3 2 C2 16 5 30 9 42 C13 30 16 16 15 2 Z" fill="url(#c)"/>', "Hot white core of the flame.")

flame_bones = [{"name": "root"}]
flame_slots, flame_skin = [], {}
for side, x in (("l", -0.16), ("r", 0.16)):
    flame_bones.append({"name": f"flame_{side}", "parent": "root", "x": x, "scaleX": 0.6, "scaleY": 0.35})
    flame_slots += [{"name": f"flame_{side}", "bone": f"flame_{side}", "attachment": "flame"},
                    {"name": f"core_{side}", "bone": f"flame_{side}", "attachment": "core"}]
    flame_skin[f"flame_{side}"] = {"flame": att("jetpack/flame", y=-SIZES["jetpack/flame"][1] / 2 / PX)}
    flame_skin[f"core_{side}"] = {"core": att("jetpack/core", y=-SIZES["jetpack/core"][1] / 2 / PX - 0.02)}
# Scales are absolute here: bone scale keys multiply the setup scale, so 1/0.6 and 1/0.35 undo it.
fx, fy = 1 / 0.6, 1 / 0.35


def flick(t, sx, sy):
    return (t, round(fx * sx, 3), round(fy * sy, 3))


flame_anims = {
    "work": {
        "bones": {
            "flame_l": {"scale": keys("scale", flick(0, 1, 1), flick(0.06, 0.9, 1.2), flick(0.12, 1.05, 0.95),
                                      flick(0.18, 0.95, 1.15), flick(0.3, 0.8, 0.7), flick(0.5, 0.6, 0.35))},
            "flame_r": {"scale": keys("scale", flick(0, 1, 1.1), flick(0.06, 1.05, 0.95), flick(0.12, 0.9, 1.2),
                                      flick(0.18, 1.0, 1.0), flick(0.3, 0.8, 0.75), flick(0.5, 0.6, 0.35))},
        },
    },
}
write_skeleton("RideJetpackFlame", flame_bones, flame_slots, flame_skin, flame_anims)

# ---------------------------------------------------------------- effects
part("fx/splash_crown", 150, 90, grad("w", "#FFFFFF", "#4DD0E1", vertical=True),
     f'<path d="M10 84 C18 60 22 40 18 22 C30 36 34 50 40 56 C42 32 48 16 58 6 C60 28 66 44 74 52 C80 30 90 18 '
     f'100 10 C100 34 104 48 112 56 C118 44 126 34 134 30 C130 48 134 66 140 84 Z" fill="url(#w)" '
     f'stroke="#1E88A8" stroke-width="4" stroke-linejoin="round"/>'
     f'<path d="M30 76 C40 70 60 68 74 72" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" '
     f'opacity="0.8"/>', "Crown of water thrown up where something falls into the river.")
part("fx/drop", 22, 30, grad("dr", "#FFFFFF", "#4DD0E1", vertical=True),
     '<path d="M11 2 C16 12 20 18 20 21 C20 26 16 28 11 28 C6 28 2 26 2 21 C2 18 6 12 11 2 Z" fill="url(#dr)" '
     'stroke="#1E88A8" stroke-width="3" stroke-linejoin="round"/>', "Water drop.")
part("fx/spark", 90, 90, grad("sp", "#FFFDE7", "#FFCA28"),
     f'<path d="M45 4 L54 34 L86 45 L54 56 L45 86 L36 56 L4 45 L36 34 Z" fill="url(#sp)" {ST} stroke-width="4"/>'
     '<circle cx="45" cy="45" r="8" fill="#FFFFFF"/>', "Four-point spark of a switch being thrown.")
part("fx/ring", 100, 100, "",
     '<circle cx="50" cy="50" r="42" fill="none" stroke="#FFF176" stroke-width="8"/>'
     '<circle cx="50" cy="50" r="42" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>',
     "Ring that widens round a spark.")
part("fx/puff", 80, 50, grad("pf", "#FFF8E7", "#D7CCC8"),
     '<path d="M8 42 C2 34 8 24 18 26 C18 14 32 8 40 16 C48 6 64 10 64 22 C74 22 80 34 72 42 Z" fill="url(#pf)" '
     'stroke="#8D6E63" stroke-width="3" stroke-linejoin="round"/>', "Dust puff where the pogo lands.")


def effect(name, bones, slots, skin, anim_name, anim):
    write_skeleton(name, [{"name": "root"}] + bones, slots, skin, {anim_name: anim})


drops = [("drop_1", -0.5, 0.9, -0.9, 1.3), ("drop_2", 0.1, 1.2, 0.2, 1.7), ("drop_3", 0.5, 0.8, 1.0, 1.1)]
splash_bones = [{"name": "crown", "parent": "root"}] + [{"name": n, "parent": "root"} for n, *_ in drops]
splash_slots = [{"name": "crown", "bone": "crown", "attachment": "crown"}] + [
    {"name": n, "bone": n, "attachment": "drop"} for n, *_ in drops]
splash_skin = {"crown": {"crown": att("fx/splash_crown", y=SIZES["fx/splash_crown"][1] / 2 / PX)}}
splash_bone_tl = {"crown": {"scale": keys("scale", (0, 0.4, 0.2), (0.15, 1.0, 1.1), (0.6, 1.2, 0.6))}}
splash_slot_tl = {"crown": {"color": color_keys((0, "ffffffff"), (0.35, "ffffffff"), (0.6, "ffffff00"))}}
for n, x1, y1, x2, y2 in drops:
    splash_skin[n] = {"drop": att("fx/drop")}
    splash_bone_tl[n] = {"translate": keys("translate", (0, 0, 0.2), (0.25, x1, y1), (0.6, x2, y2 - 1.4))}
    splash_slot_tl[n] = {"color": color_keys((0, "ffffffff"), (0.45, "ffffffff"), (0.6, "ffffff00"))}
effect("FxSplash", splash_bones, splash_slots, splash_skin, "splash",
       {"bones": splash_bone_tl, "slots": splash_slot_tl})

effect("FxSpark", [{"name": "ring", "parent": "root"}, {"name": "spark", "parent": "root"}],
       [{"name": "ring", "bone": "ring", "attachment": "ring"}, {"name": "spark", "bone": "spark",
                                                               "attachment": "spark"}],
       {"ring": {"ring": att("fx/ring")}, "spark": {"spark": att("fx/spark")}}, "pop",
       {"bones": {"ring": {"scale": keys("scale", (0, 0.2, 0.2), (0.4, 1.4, 1.4))},
                  "spark": {"scale": keys("scale", (0, 0.3, 0.3), (0.1, 1.1, 1.1), (0.4, 0.2, 0.2)),
                            "rotate": keys("rotate", (0, 0), (0.4, -90))}},
        "slots": {"ring": {"color": color_keys((0, "ffffffff"), (0.4, "ffffff00"))},
                  "spark": {"color": color_keys((0, "ffffffff"), (0.3, "ffffffff"), (0.4, "ffffff00"))}}})
