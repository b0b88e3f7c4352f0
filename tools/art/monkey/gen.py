#!/usr/bin/env python3
# Writes assets/art/monkey/*.svg and assets/Skeletons/Monkey.json.
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from parts import PARTS, S, svg  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "../../.."))
ART = os.path.join(REPO, "assets/art/monkey")
os.makedirs(ART, exist_ok=True)
for name, (w, h, joint, defs, body, comment) in PARTS.items():
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(svg(w, h, defs, body, comment))


def r(v):
    return round(v, 4)


def att(part, **extra):
    w, h, (jx, jy), *_ = PARTS[part]
    a = {"region": "monkey/" + part, "x": r((w / 2 - jx) / S), "y": r((jy - h / 2) / S),
         "width": r(w / S), "height": r(h / S)}
    a.update(extra)
    return a


BONES = [
    {"name": "root"},
    {"name": "spin", "parent": "root", "y": 0.42},
    {"name": "hip", "parent": "spin", "y": -0.06, "length": 0.05},
    {"name": "torso", "parent": "hip", "length": 0.32},
    {"name": "head", "parent": "torso", "x": 0.01, "y": 0.32, "length": 0.5},
    {"name": "tail_1", "parent": "hip", "x": -0.1, "y": 0.02, "rotation": -20, "length": 0.115},
    {"name": "tail_2", "parent": "tail_1", "x": -0.115, "rotation": -35, "length": 0.105},
    {"name": "tail_3", "parent": "tail_2", "x": -0.105, "rotation": -30, "length": 0.15},
]
for side, sx, sy in (("back", -0.06, 0.245), ("front", 0.06, 0.24)):
    BONES += [
        {"name": f"upper_arm_{side}", "parent": "torso", "x": sx, "y": sy, "length": 0.145},
        {"name": f"lower_arm_{side}", "parent": f"upper_arm_{side}", "y": -0.145, "length": 0.13},
        {"name": f"hand_{side}", "parent": f"lower_arm_{side}", "y": -0.13, "length": 0.1},
    ]
for side, sx in (("back", -0.045), ("front", 0.045)):
    BONES += [
        {"name": f"upper_leg_{side}", "parent": "hip", "x": sx, "y": -0.02, "length": 0.14},
        {"name": f"lower_leg_{side}", "parent": f"upper_leg_{side}", "y": -0.14, "length": 0.13},
        {"name": f"foot_{side}", "parent": f"lower_leg_{side}", "y": -0.13, "length": 0.2},
    ]

# The fly pose holds the front arm up; the glider bone undoes that turn so the leaf stands upright.
FLY_ARM = (118, 12, -5)  # upper, lower, hand rotation offsets in "fly"
BONES.append({"name": "glider", "parent": "hand_front", "y": -0.045, "rotation": -sum(FLY_ARM)})

BACK = "d8ccc4ff"  # far limbs a shade darker for depth
SLOTS = [
    ("glider", "glider", None, None),
    ("tail_3", "tail_3", "tail_3", None), ("tail_2", "tail_2", "tail_2", None), ("tail_1", "tail_1", "tail_1", None),
    ("upper_arm_back", "upper_arm_back", "upper_arm", BACK), ("lower_arm_back", "lower_arm_back", "lower_arm", BACK),
    ("hand_back", "hand_back", "hand", BACK),
    ("upper_leg_back", "upper_leg_back", "upper_leg", BACK), ("lower_leg_back", "lower_leg_back", "lower_leg", BACK),
    ("foot_back", "foot_back", "foot", BACK),
    ("lower_leg_front", "lower_leg_front", "lower_leg", None), ("foot_front", "foot_front", "foot", None),
    ("upper_leg_front", "upper_leg_front", "upper_leg", None),
    ("torso", "torso", "torso", None),
    # The front arm again, behind the head: hanging poses switch to these so the face stays clear.
    ("upper_arm_front_rear", "upper_arm_front", None, None), ("lower_arm_front_rear", "lower_arm_front", None, None),
    ("hand_front_rear", "hand_front", None, None),
    ("head", "head", "head", None), ("face", "head", "face_happy", None),
    ("upper_arm_front", "upper_arm_front", "upper_arm", None), ("lower_arm_front", "lower_arm_front", "lower_arm", None),
    ("hand_front", "hand_front", "hand", None),
]
slots, skin = [], {}
for name, bone, attachment, color in SLOTS:
    s = {"name": name, "bone": bone}
    if attachment:
        s["attachment"] = attachment
    if color:
        s["color"] = color
    slots.append(s)
    if name == "face":
        skin[name] = {f: att(f) for f in ("face_happy", "face_blink", "face_joy", "face_shock", "face_dead")}
    elif name == "glider":
        skin[name] = {"leaf_glider": att("leaf_glider")}
    elif name.endswith("_rear"):
        part = name[:-len("_front_rear")].replace("upper_arm", "upper_arm")
        part = {"upper_arm_front_rear": "upper_arm", "lower_arm_front_rear": "lower_arm", "hand_front_rear": "hand"}[name]
        skin[name] = {part: att(part)}
    else:
        skin[name] = {attachment: att(attachment)}

EASE = [0.42, 0, 0.58, 1]


def loop(duration, values, curve=EASE):
    """Evenly spaced keys over one loop; the first value closes the loop."""
    n = len(values)
    keys = [(duration * i / n, v) for i, v in enumerate(values)] + [(duration, values[0])]
    return keys, curve


def at(pairs, curve=EASE):
    return list(pairs), curve


def rot(spec):
    keys, curve = spec
    out = [{"time": r(t), "angle": r(v)} for t, v in keys]
    for k in out[:-1]:
        if curve != "linear":
            k["curve"] = curve
    return out


def xy(spec):
    keys, curve = spec
    out = [{"time": r(t), "x": r(v[0]), "y": r(v[1])} for t, v in keys]
    for k in out[:-1]:
        if curve != "linear":
            k["curve"] = curve
    return out


class Anim:
    def __init__(self):
        self.bones, self.slots = {}, {}

    def r(self, bone, spec):
        self.bones.setdefault(bone, {})["rotate"] = rot(spec)
        return self

    def t(self, bone, spec):
        self.bones.setdefault(bone, {})["translate"] = xy(spec)
        return self

    def s(self, bone, spec):
        self.bones.setdefault(bone, {})["scale"] = xy(spec)
        return self

    def face(self, *keys):
        self.slots.setdefault("face", {})["attachment"] = [{"time": r(t), "name": n} for t, n in keys]
        return self

    def attach(self, slot, *keys):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": r(t), "name": n} for t, n in keys]
        return self

    def color(self, slot, keys):
        self.slots.setdefault(slot, {})["color"] = [{"time": r(t), "color": c} for t, c in keys]
        return self

    def json(self):
        out = {"bones": self.bones}
        if self.slots:
            out["slots"] = self.slots
        return out


def shift(values, k):
    return values[k:] + values[:k]


A = {}


def hang(a, duration, sway):
    """Both arms stretched up past the head, the front one drawn behind it."""
    for part in ("upper_arm", "lower_arm", "hand"):
        a.attach(f"{part}_front", (0, None))
        a.attach(f"{part}_front_rear", (0, part))
    a.r("upper_arm_front", loop(duration, [150 + sway, 150 - sway])).r("lower_arm_front", loop(duration, [4, -4]))
    a.r("upper_arm_back", loop(duration, [-150 + sway, -150 - sway])).r("lower_arm_back", loop(duration, [-4, 4]))
    for side in ("front", "back"):
        a.s(f"upper_arm_{side}", loop(duration, [(1, 1.5), (1, 1.45)]))
        a.s(f"hand_{side}", loop(duration, [(1, 0.667), (1, 0.69)]))

# --- run: 0.5 s, two strides; keys every 1/8 of the cycle -----------------------------------
D = 0.5
up_leg = [40, 22, 5, -20, -40, 10, 55, 52]
lo_leg = [-15, -15, -20, -30, -45, -95, -100, -50]
ft_leg = [-15, -7, 15, 25, 40, 45, 35, 8]  # keeps the sole flat while it carries the weight
a = Anim()
a.r("upper_leg_front", loop(D, up_leg, "linear")).r("lower_leg_front", loop(D, lo_leg, "linear"))
a.r("foot_front", loop(D, ft_leg, "linear"))
a.r("upper_leg_back", loop(D, shift(up_leg, 4), "linear")).r("lower_leg_back", loop(D, shift(lo_leg, 4), "linear"))
a.r("foot_back", loop(D, shift(ft_leg, 4), "linear"))
a.t("hip", loop(D, [(0, -0.005), (0, -0.014), (0, 0.006), (0, 0.03)] * 2, "linear"))
a.r("torso", loop(D, [-10, -12, -10, -8]))
a.r("head", loop(D, [6, 8, 6, 4]))
a.r("upper_arm_front", loop(D, [-50, 55])).r("lower_arm_front", loop(D, [30, 68]))
a.r("upper_arm_back", loop(D, [55, -50])).r("lower_arm_back", loop(D, [62, 30]))
a.r("hand_front", loop(D, [-10, 10])).r("hand_back", loop(D, [10, -10]))
a.r("tail_1", loop(D, [8, -6, 8, -6])).r("tail_2", loop(D, [-4, 10, -4, 10])).r("tail_3", loop(D, [-10, 8, -10, 8]))
a.face((0, "face_happy"))
A["run"] = a

# --- idle: 2 s breathing, a look around and a blink -----------------------------------------
D = 2.0
a = Anim()
a.s("torso", loop(D, [(1, 1), (1.02, 1.035)]))
a.r("head", loop(D, [0, 5, 2, -3]))
a.r("upper_arm_front", loop(D, [4, -2])).r("lower_arm_front", loop(D, [18, 26]))
a.r("upper_arm_back", loop(D, [-4, 2])).r("lower_arm_back", loop(D, [22, 14]))
a.r("tail_1", loop(D, [0, 10, 0, -6])).r("tail_2", loop(D, [0, -6, 10, 0])).r("tail_3", loop(D, [6, -6, 10, -4]))
a.r("upper_leg_front", loop(D, [4, 6])).r("upper_leg_back", loop(D, [-4, -6]))
a.r("foot_front", loop(D, [-4, -6])).r("foot_back", loop(D, [4, 6]))
a.face((0, "face_happy"), (1.5, "face_blink"), (1.62, "face_happy"))
A["idle"] = a

# --- jump_up: 0.25 s crouch and spring into the air pose ------------------------------------
a = Anim()
a.t("hip", at([(0, (0, -0.08)), (0.1, (0, 0.03)), (0.25, (0, 0.02))]))
a.r("torso", at([(0, -16), (0.1, -4), (0.25, 0)]))
a.r("head", at([(0, 8), (0.1, -2), (0.25, 4)]))
for side, k in (("front", 1), ("back", 0)):
    a.r(f"upper_leg_{side}", at([(0, 45), (0.1, -12 + 8 * k), (0.25, 70 if k else 15)]))
    a.r(f"lower_leg_{side}", at([(0, -85), (0.1, -6), (0.25, -95 if k else -60)]))
    a.r(f"foot_{side}", at([(0, 38), (0.1, -35), (0.25, -10)]))
a.r("upper_arm_front", at([(0, -40), (0.1, 100), (0.25, 120)])).r("lower_arm_front", at([(0, 20), (0.1, 20), (0.25, 15)]))
a.r("upper_arm_back", at([(0, -45), (0.1, -110), (0.25, -125)])).r("lower_arm_back", at([(0, 20), (0.1, -15), (0.25, -15)]))
a.r("tail_1", at([(0, 12), (0.25, -14)])).r("tail_2", at([(0, 8), (0.25, -12)]))
a.face((0, "face_happy"), (0.1, "face_joy"))
A["jump_up"] = a

# --- jump: 0.6 s airborne loop that continues from jump_up's last pose ----------------------
D = 0.6
a = Anim()
a.t("hip", loop(D, [(0, 0.02), (0, 0.03)]))
a.r("torso", loop(D, [0, 3]))
a.r("head", loop(D, [4, 0]))
a.r("upper_leg_front", loop(D, [70, 60])).r("lower_leg_front", loop(D, [-95, -80])).r("foot_front", loop(D, [-10, 0]))
a.r("upper_leg_back", loop(D, [15, 25])).r("lower_leg_back", loop(D, [-60, -72])).r("foot_back", loop(D, [-10, -20]))
a.r("upper_arm_front", loop(D, [120, 106])).r("lower_arm_front", loop(D, [15, 32]))
a.r("upper_arm_back", loop(D, [-125, -110])).r("lower_arm_back", loop(D, [-15, -32]))
a.r("hand_front", loop(D, [0, 15])).r("hand_back", loop(D, [0, -15]))
a.r("tail_1", loop(D, [-14, -4])).r("tail_2", loop(D, [-12, 4])).r("tail_3", loop(D, [-8, 10]))
a.face((0, "face_joy"))
A["jump"] = a

# The tucked ball turns about its own middle, which sits ROLL_C from the spin bone (found by
# measuring the tuck's bounds); the spin bone is moved so that middle stays ROLL_H above the feet.
ROLL_C, ROLL_H = (0.11, 0.28), 0.6


def roll(a, keys, after=()):
    import math
    rot_keys, move_keys = [], []
    for t, angle in keys:
        c, s_ = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        cx, cy = ROLL_C[0] * c - ROLL_C[1] * s_, ROLL_C[0] * s_ + ROLL_C[1] * c
        rot_keys.append((t, angle))
        move_keys.append((t, (-cx, ROLL_H - cy - 0.42)))
    a.r("spin", at(rot_keys, "linear"))
    a.t("spin", at(move_keys + list(after), "linear"))


# --- jump_down: 0.5 s forward somersault in a tuck (double jump, roll) ----------------------
D = 0.5
TUCK = {"upper_leg_front": 105, "lower_leg_front": -135, "foot_front": 20,
        "upper_leg_back": 95, "lower_leg_back": -130, "foot_back": 20,
        "upper_arm_front": 70, "lower_arm_front": 75, "upper_arm_back": 60, "lower_arm_back": 80,
        "torso": -22, "head": -12, "tail_1": 30, "tail_2": 20, "tail_3": 10}
a = Anim()
roll(a, [(D * i / 16, -22.5 * i) for i in range(17)])
for b, v in TUCK.items():
    a.r(b, loop(D, [v, v + (6 if "leg" in b else -6)]))
a.face((0, "face_joy"))
A["jump_down"] = a

# --- jump_ down_2: 0.45 s, the roll's last half-turn into a landing crouch and up -----------
a = Anim()
roll(a, [(0.22 * i / 8, -180 - 22.5 * i) for i in range(9)], [(0.3, (0, -0.02)), (0.45, (0, 0))])
a.t("hip", at([(0, (0, 0)), (0.22, (0, -0.04)), (0.3, (0, -0.08)), (0.45, (0, -0.01))]))
for b, v in TUCK.items():
    land = {"upper_leg_front": 50, "lower_leg_front": -90, "foot_front": 40, "upper_leg_back": 35,
            "lower_leg_back": -80, "foot_back": 45, "upper_arm_front": 40, "lower_arm_front": 50,
            "upper_arm_back": -50, "lower_arm_back": 40, "torso": -20, "head": 10,
            "tail_1": 10, "tail_2": -10, "tail_3": -10}[b]
    a.r(b, at([(0, v), (0.22, (v + land) / 2), (0.3, land), (0.45, land * 0.25)]))
a.face((0, "face_joy"), (0.26, "face_happy"))
A["jump_ down_2"] = a

# --- fly: 1 s glide under the leaf ----------------------------------------------------------
D = 1.0
a = Anim()
a.attach("glider", (0, "leaf_glider"))
up, lo, hd = FLY_ARM
a.r("upper_arm_front", loop(D, [up, up - 6])).r("lower_arm_front", loop(D, [lo, lo + 6])).r("hand_front", loop(D, [hd, hd]))
a.r("upper_arm_back", loop(D, [-35, -20])).r("lower_arm_back", loop(D, [30, 50]))
a.t("spin", loop(D, [(0, 0.0), (0, 0.03)]))
a.r("spin", loop(D, [-3, 3]))
a.r("torso", loop(D, [2, -2]))
a.r("head", loop(D, [6, 2]))
a.r("upper_leg_front", loop(D, [25, 5, 30, 10])).r("lower_leg_front", loop(D, [-30, -10, -35, -15]))
a.r("upper_leg_back", loop(D, [0, 20, -5, 15])).r("lower_leg_back", loop(D, [-20, -40, -15, -35]))
a.r("foot_front", loop(D, [-20, -30])).r("foot_back", loop(D, [-30, -20]))
a.r("tail_1", loop(D, [-10, 10])).r("tail_2", loop(D, [-10, 12])).r("tail_3", loop(D, [-5, 15]))
a.face((0, "face_joy"))
A["fly"] = a

# --- Surfing: 0.8 s crouched surf stance, arms out for balance ------------------------------
D = 0.8
a = Anim()
a.t("hip", loop(D, [(0, -0.025), (0, 0.0)]))
a.r("torso", loop(D, [-14, -8]))
a.r("head", loop(D, [10, 6]))
a.r("upper_leg_front", loop(D, [38, 32])).r("lower_leg_front", loop(D, [-55, -45])).r("foot_front", loop(D, [17, 13]))
a.r("upper_leg_back", loop(D, [-30, -25])).r("lower_leg_back", loop(D, [-40, -35])).r("foot_back", loop(D, [70, 60]))
a.r("upper_arm_front", loop(D, [100, 85])).r("lower_arm_front", loop(D, [20, 35]))
a.r("upper_arm_back", loop(D, [-95, -110])).r("lower_arm_back", loop(D, [-25, -10]))
a.r("hand_front", loop(D, [20, 10])).r("hand_back", loop(D, [-20, -10]))
a.r("tail_1", loop(D, [5, -10])).r("tail_2", loop(D, [-5, 10])).r("tail_3", loop(D, [0, 15]))
a.face((0, "face_joy"))
A["Surfing"] = a

# --- flying_carpet: 1 s sitting cross-legged, waving ----------------------------------------
a = Anim()
a.t("hip", loop(D, [(0, -0.12), (0, -0.12)]))  # crossed legs rest on the root: the carpet top
a.t("spin", loop(D, [(0, 0.0), (0, 0.025)]))
a.r("torso", loop(D, [-2, 4]))
a.r("head", loop(D, [4, -2, 6, 0]))
a.r("upper_leg_front", loop(D, [88, 84])).r("lower_leg_front", loop(D, [-125, -120])).r("foot_front", loop(D, [35, 30]))
a.r("upper_leg_back", loop(D, [78, 74])).r("lower_leg_back", loop(D, [-118, -114])).r("foot_back", loop(D, [30, 35]))
a.r("upper_arm_front", loop(D, [112, 92, 115, 95])).r("lower_arm_front", loop(D, [40, 10, 45, 15]))
a.r("hand_front", loop(D, [10, -15, 15, -10]))
a.r("upper_arm_back", loop(D, [15, 20])).r("lower_arm_back", loop(D, [60, 55]))
a.r("tail_1", loop(D, [20, 8])).r("tail_2", loop(D, [0, 12])).r("tail_3", loop(D, [-5, 12]))
a.face((0, "face_joy"), (0.5, "face_happy"))
A["flying_carpet"] = a

# --- monkey_riding: 0.4 s astride the rhino or boar at a gallop -----------------------------
D = 0.4
a = Anim()
a.t("hip", loop(D, [(0, -0.13), (0, -0.13)]))
a.t("spin", loop(D, [(0, 0.0), (0, 0.05)]))
a.r("torso", loop(D, [-18, -24]))
a.r("head", loop(D, [12, 18]))
a.r("upper_leg_front", loop(D, [65, 55])).r("lower_leg_front", loop(D, [-60, -50])).r("foot_front", loop(D, [10, 20]))
a.r("upper_leg_back", loop(D, [55, 45])).r("lower_leg_back", loop(D, [-55, -45])).r("foot_back", loop(D, [10, 20]))
a.r("upper_arm_front", loop(D, [80, 70])).r("lower_arm_front", loop(D, [25, 35]))
a.r("upper_arm_back", loop(D, [-165, -145])).r("lower_arm_back", loop(D, [-15, 15])).r("hand_back", loop(D, [-10, 20]))
a.r("tail_1", loop(D, [10, -15])).r("tail_2", loop(D, [-5, 15])).r("tail_3", loop(D, [-10, 15]))
a.face((0, "face_joy"))
A["monkey_riding"] = a

# --- monkey_riding_bird: 0.8 s hanging from the bird's feet, legs kicking --------------------
D = 0.8
a = Anim()
hang(a, D, 4)
a.r("spin", loop(D, [-6, 6]))
a.r("torso", loop(D, [4, -4]))
a.r("head", loop(D, [8, 2]))
a.r("upper_leg_front", loop(D, [30, -15])).r("lower_leg_front", loop(D, [-40, -10])).r("foot_front", loop(D, [-10, -30]))
a.r("upper_leg_back", loop(D, [-15, 30])).r("lower_leg_back", loop(D, [-10, -40])).r("foot_back", loop(D, [-30, -10]))
a.r("tail_1", loop(D, [-15, 10])).r("tail_2", loop(D, [-10, 12])).r("tail_3", loop(D, [-5, 15]))
a.face((0, "face_joy"))
A["monkey_riding_bird"] = a

# --- windsurfing: 0.6 s skateboard stance ---------------------------------------------------
D = 0.6
a = Anim()
a.t("hip", loop(D, [(0, -0.005), (0, -0.02)]))
a.r("torso", loop(D, [-8, -12]))
a.r("head", loop(D, [6, 8]))
a.r("upper_leg_front", loop(D, [28, 32])).r("lower_leg_front", loop(D, [-32, -40])).r("foot_front", loop(D, [5, 8]))
a.r("upper_leg_back", loop(D, [-22, -26])).r("lower_leg_back", loop(D, [-30, -36])).r("foot_back", loop(D, [52, 60]))
a.r("upper_arm_front", loop(D, [45, 55])).r("lower_arm_front", loop(D, [50, 40]))
a.r("upper_arm_back", loop(D, [-70, -60])).r("lower_arm_back", loop(D, [30, 40]))
a.r("tail_1", loop(D, [12, -4])).r("tail_2", loop(D, [-4, 10])).r("tail_3", loop(D, [-8, 10]))
a.face((0, "face_happy"))
A["windsurfing"] = a

# --- swing: 1 s hanging from a vine with both hands, legs pumping ---------------------------
D = 1.0
a = Anim()
hang(a, D, 3)
a.r("spin", loop(D, [10, -10]))
a.r("torso", loop(D, [6, -4]))
a.r("head", loop(D, [-4, 6]))
a.r("upper_leg_front", loop(D, [45, -20])).r("lower_leg_front", loop(D, [-15, -55])).r("foot_front", loop(D, [10, -20]))
a.r("upper_leg_back", loop(D, [35, -25])).r("lower_leg_back", loop(D, [-20, -50])).r("foot_back", loop(D, [10, -20]))
a.r("tail_1", loop(D, [-20, 15])).r("tail_2", loop(D, [-10, 15])).r("tail_3", loop(D, [-10, 20]))
a.face((0, "face_joy"))
A["swing"] = a

# --- jetpack: 0.6 s leaning forward, legs trailing, a little rumble -------------------------
D = 0.6
a = Anim()
a.r("spin", loop(D, [-18, -22]))
a.t("spin", loop(D, [(0, 0), (0.005, 0.012), (0, -0.004), (-0.005, 0.01)], "linear"))
a.r("torso", loop(D, [-4, -6]))
a.r("head", loop(D, [14, 10]))
a.r("upper_leg_front", loop(D, [-8, -18])).r("lower_leg_front", loop(D, [-30, -20])).r("foot_front", loop(D, [-35, -25]))
a.r("upper_leg_back", loop(D, [-22, -12])).r("lower_leg_back", loop(D, [-20, -32])).r("foot_back", loop(D, [-25, -35]))
a.r("upper_arm_front", loop(D, [75, 65])).r("lower_arm_front", loop(D, [40, 50]))
a.r("upper_arm_back", loop(D, [60, 70])).r("lower_arm_back", loop(D, [45, 35]))
a.r("tail_1", loop(D, [-25, -35])).r("tail_2", loop(D, [-10, 0])).r("tail_3", loop(D, [5, -5]))
a.face((0, "face_joy"))
A["jetpack"] = a

# --- pogo stick: 0.6 s holding the handles, squashing and stretching with each bounce -------
a = Anim()
a.t("hip", at([(0, (0, 0.0)), (0.15, (0, -0.05)), (0.3, (0, 0.0)), (0.45, (0, 0.03)), (0.6, (0, 0.0))]))
a.r("torso", at([(0, -6), (0.15, -12), (0.3, -6), (0.45, -2), (0.6, -6)]))
a.r("head", at([(0, 6), (0.15, 12), (0.3, 4), (0.45, 0), (0.6, 6)]))
for side, dk in (("front", 0), ("back", -6)):
    a.r(f"upper_leg_{side}", at([(0, 30 + dk), (0.15, 55 + dk), (0.3, 30 + dk), (0.45, 15 + dk), (0.6, 30 + dk)]))
    a.r(f"lower_leg_{side}", at([(0, -50), (0.15, -90), (0.3, -50), (0.45, -25), (0.6, -50)]))
    a.r(f"foot_{side}", at([(0, 20), (0.15, 35), (0.3, 20), (0.45, 10), (0.6, 20)]))
a.r("upper_arm_front", at([(0, 45), (0.15, 55), (0.3, 45), (0.45, 38), (0.6, 45)]))
a.r("lower_arm_front", at([(0, 75), (0.15, 85), (0.3, 75), (0.45, 68), (0.6, 75)]))
a.r("upper_arm_back", at([(0, 38), (0.15, 48), (0.3, 38), (0.45, 32), (0.6, 38)]))
a.r("lower_arm_back", at([(0, 80), (0.15, 90), (0.3, 80), (0.45, 72), (0.6, 80)]))
a.r("tail_1", at([(0, 0), (0.15, 20), (0.45, -15), (0.6, 0)])).r("tail_2", at([(0, 0), (0.15, 15), (0.45, -10), (0.6, 0)]))
a.face((0, "face_happy"), (0.4, "face_joy"))
A["pogo stick"] = a

# --- deaths: about 1 s each, ending in a held pose ------------------------------------------
LIMP = {"upper_leg_front": 70, "lower_leg_front": -20, "foot_front": 10, "upper_leg_back": 45,
        "lower_leg_back": -35, "foot_back": 10, "upper_arm_front": 55, "lower_arm_front": 30,
        "upper_arm_back": 25, "lower_arm_back": 40, "torso": 6, "head": 12,
        "tail_1": 40, "tail_2": 10, "tail_3": 0}

# die1: a startled hop, knocked onto the back with the feet in the air.
a = Anim()
a.r("spin", at([(0, 0), (0.2, 12), (0.55, 90), (0.7, 82), (1.0, 90)]))
a.t("spin", at([(0, (0, 0)), (0.2, (0, 0.12)), (0.55, (-0.15, -0.23)), (0.7, (-0.17, -0.18)), (1.0, (-0.18, -0.23))]))
for b, v in LIMP.items():
    startle = {"upper_arm_front": 112, "lower_arm_front": 25, "upper_arm_back": -150, "lower_arm_back": -20,
               "upper_leg_front": 35, "lower_leg_front": -60, "upper_leg_back": -10, "lower_leg_back": -50}.get(b, v * 0.3)
    a.r(b, at([(0, 0), (0.15, startle), (0.55, v * 1.1), (0.7, v * 0.9), (1.0, v)]))
a.face((0, "face_shock"), (0.55, "face_dead"))
A["die1"] = a

# die2: smack into a wall (squashed flat), bounce back, flop over.
a = Anim()
a.s("spin", at([(0, (1, 1)), (0.08, (0.65, 1.12)), (0.22, (1.08, 0.95)), (0.35, (1, 1))]))
a.r("spin", at([(0, 0), (0.08, -8), (0.3, 25), (0.62, 92), (0.76, 84), (1.0, 90)]))
a.t("spin", at([(0, (0, 0)), (0.08, (0.06, 0)), (0.3, (-0.12, 0.06)), (0.62, (-0.3, -0.23)), (0.76, (-0.32, -0.19)), (1.0, (-0.33, -0.23))]))
for b, v in LIMP.items():
    splat = {"upper_arm_front": 110, "lower_arm_front": 10, "upper_arm_back": -110, "lower_arm_back": -10,
             "upper_leg_front": 20, "upper_leg_back": -20}.get(b, 0)
    a.r(b, at([(0, 0), (0.08, splat), (0.3, splat * 0.6 + v * 0.4), (0.62, v * 1.1), (1.0, v)]))
a.face((0, "face_shock"), (0.3, "face_dead"))
A["die2"] = a

# die3: off the cliff: flailing arms and kicking legs while tipping back.
a = Anim()
a.r("spin", at([(0, 0), (0.5, 15), (1.0, 35)]))
a.t("spin", at([(0, (0, 0)), (0.2, (0, 0.08)), (1.0, (-0.05, 0.0))]))
FL = [0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0]
a.r("upper_arm_front", at([(t, 122 if i % 2 else 95) for i, t in enumerate(FL)]))
a.r("lower_arm_front", at([(t, 25 if i % 2 else -10) for i, t in enumerate(FL)]))
a.r("upper_arm_back", at([(t, -125 if i % 2 else -160) for i, t in enumerate(FL)]))
a.r("lower_arm_back", at([(t, 10 if i % 2 else -25) for i, t in enumerate(FL)]))
a.r("upper_leg_front", at([(t, 40 if i % 2 else 0) for i, t in enumerate(FL)]))
a.r("lower_leg_front", at([(t, -20 if i % 2 else -60) for i, t in enumerate(FL)]))
a.r("upper_leg_back", at([(t, 0 if i % 2 else 40) for i, t in enumerate(FL)]))
a.r("lower_leg_back", at([(t, -60 if i % 2 else -20) for i, t in enumerate(FL)]))
a.r("head", at([(0, 0), (0.3, -10), (1.0, -14)]))
a.r("tail_1", at([(t, 30 if i % 2 else -10) for i, t in enumerate(FL)]))
a.r("tail_2", at([(t, 20 if i % 2 else -10) for i, t in enumerate(FL)]))
a.face((0, "face_shock"))
A["die3"] = a

# die4: burnt: a scorched hop, then a sooty slump to the ground.
a = Anim()
a.t("spin", at([(0, (0, 0)), (0.2, (0, 0.18)), (0.42, (0, 0)), (0.55, (0, 0.03)), (1.0, (0, -0.2))]))
a.r("spin", at([(0, 0), (0.2, 0), (0.55, -4), (1.0, 0)]))
slump = {"upper_leg_front": 85, "lower_leg_front": -10, "foot_front": 20, "upper_leg_back": 75,
         "lower_leg_back": -15, "foot_back": 20, "upper_arm_front": 10, "lower_arm_front": 15,
         "upper_arm_back": -5, "lower_arm_back": 10, "torso": -18, "head": -28,
         "tail_1": 60, "tail_2": 40, "tail_3": 20}
hop = {"upper_leg_front": 80, "lower_leg_front": -110, "upper_leg_back": 60, "lower_leg_back": -100,
       "upper_arm_front": 112, "upper_arm_back": -150, "torso": 4, "head": -6, "tail_1": -40, "tail_2": -30}
for b, v in slump.items():
    h = hop.get(b, 0)
    a.r(b, at([(0, 0), (0.2, h), (0.42, h * 0.5), (0.6, v * 0.6), (1.0, v)]))
a.t("hip", at([(0, (0, 0)), (0.6, (0, -0.05)), (1.0, (0, 0))]))
SOOT = "5e504aff"
for name, _, attachment, color in SLOTS:
    if attachment and name != "face":
        base = color or "ffffffff"
        burnt = "4c403bff" if color else ("a39389ff" if name == "head" else SOOT)  # the head stays light enough for the X eyes
        a.color(name, [(0, base), (0.15, burnt), (1.0, burnt)])
a.face((0, "face_shock"), (0.6, "face_dead"))
A["die4"] = a

data = {
    "skeleton": {"version": 1, "atlas": "monkey"},
    "bones": BONES,
    "slots": slots,
    "skins": {"default": skin},
    "animations": {k: v.json() for k, v in A.items()},
}


def dump(o):
    # One bone, slot, attachment or key per line: readable diffs without a huge file.
    def enc(x, depth):
        if isinstance(x, dict):
            if all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(not isinstance(i, (dict, list)) for i in v)) for v in x.values()):
                return json.dumps(x, separators=(", ", ": "))
            pad = "  " * (depth + 1)
            items = [f'{pad}{json.dumps(k)}: {enc(v, depth + 1)}' for k, v in x.items()]
            return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
        if isinstance(x, list) and x and isinstance(x[0], dict):
            pad = "  " * (depth + 1)
            return "[\n" + ",\n".join(pad + json.dumps(i, separators=(", ", ": ")) for i in x) + "\n" + "  " * depth + "]"
        return json.dumps(x, separators=(", ", ": "))
    return enc(o, 0) + "\n"


with open(os.path.join(REPO, "assets/Skeletons/Monkey.json"), "w") as f:
    f.write(dump(data))
print("animations:", {k: max(kk["time"] for bone in v.json()["bones"].values() for tl in bone.values() for kk in tl) for k, v in A.items()})
