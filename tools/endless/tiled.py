"""Endless block builder and Tiled JSON writer.

A block is laid out in metres: x to the right from the block's left edge, y up from the running
line. The writer turns it into the Tiled map the game loads (50 px tiles = 1 m, y down, the
running line at pixel row GROUND_Y). The game centres a block on its length, so block-local
coordinates (what ForceGroundMove's target is given in) are x - length / 2.
"""

import importlib.util
import json
import os

PPU = 50.0  # Tiled pixels per metre
MAP_HEIGHT = 14  # tiles
GROUND_Y = 400.0  # pixel row of y = 0
GROUND_BOTTOM = -3.0  # every ground rectangle reaches down to here
DEAD_TOP = -3.5  # the kill zone under every gap
DEAD_HEIGHT = 2.0
ITEM_Y = 0.9  # a pick-up at running height

# Spacing at the top endless speed (12 m/s): a hazard that needs its own jump wants
# 0.6 s of clear run-up and 1.4 s between take-offs; half of that at each end of a block keeps
# the rule across the joint with any neighbour.
TOP_SPEED = 12.0
SPACING = TOP_SPEED * 1.4
END_MARGIN = SPACING / 2
ONE_JUMP_SPAN = 9.0 * 0.5  # hazards this close together go under one jump even at 9 m/s
SPIDER_CLEAR = TOP_SPEED * 1.2
# Half widths of the hazards that ask for a jump (their collider boxes).
HAZARD_HALF = {
    "ObstacleRock": 0.8, "ObstacleStoneColumn": 0.55, "ObstacleFire": 0.45, "ObstacleTrap": 0.65,
    "ObstacleTreeMonster": 0.6, "ObstacleDoor": 0.6, "ObstacleCliff": 0.8, "EnemyNative": 0.35,
    "EnemyMole": 0.45, "EnemySpider": 0.42, "EnemyRollingStone": 0.95,
}

# Bouncers sit in a slot of their own, flush with the track.
BOUNCERS = ("ObstacleSprings", "ObstacleJumpPad")

DECOR_SIZES = {
    "bush": [2.56, 1.6],
    "fern": [1.92, 1.6],
    "rock": [1.6, 1.12],
    "mushroom": [1.28, 1.28],
}


# The Tiled number rounding and property writer are the level tool's own; both tools write the
# same map format. (Loaded by path: both folders call their module "tiled".)
_spec = importlib.util.spec_from_file_location(
    "level_tiled", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels", "tiled.py"))
_level_tiled = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_level_tiled)
_r = _level_tiled._r
_prop = _level_tiled._prop


class Block:
    """One endless block template: ground pieces, planks, stones and placed actors."""

    def __init__(self, number, length, difficulty, reward=False, lethal=False, note=""):
        self.number = number
        self.length = float(length)
        self.difficulty = difficulty  # "easy", "medium", "hard", "expert"
        self.reward = reward  # a reward-heavy block: at most one per map, never first
        self.lethal = lethal  # deadly hazards with no shield or smashing ride before them
        self.note = note
        self.pieces = []  # [x0, x1, top]
        self.objects = []  # (layer, dict(prefab, x, y, w, h, props, name))

    # --- ground -------------------------------------------------------------------------
    def ground(self, x0, x1, top=0.0):
        """Solid ground from x0 to x1 with its grass at `top`."""
        self.pieces.append([float(x0), float(x1), float(top)])
        return self

    def platform(self, x0, x1, top):
        """A one-way plank (jump up through it, drop down through it)."""
        self._rect("platforms", "GroundPlatform", x0, x1, top, top - 0.5,
                   {"GroundPiece.size": "$size"})
        return self

    def stone(self, x0, top, axis, to, speed=2.0, width=3.84):
        """A moving stone (layer "Ground-Force"), its left edge at x0 and its top at `top`,
        sliding along `axis` ("x" or "y") so that its left edge / top reaches `to` and back."""
        h = 0.9
        if axis == "x":
            kind, target = "XMove", (to + width / 2) - self.length / 2
        else:
            kind, target = "YMove", to - h / 2
        self._rect("platforms", "GroundStone", x0, x0 + width, top, top - h, {
            "GroundPiece.size": "$size",
            "BoxCollider2D.size": "$size",
            "ForceGroundMove.typeMove": kind,
            "ForceGroundMove.duration": float(_r(target)),
            "ForceGroundMove.timeMove": float(speed),
        })
        return self

    # --- actors -------------------------------------------------------------------------
    def put(self, prefab, x, y=0.0, layer="actors", layer_override=None, **props):
        """`layer` is the map layer; `layer_override` the physics layer the object is put on."""
        if layer_override:
            props = dict(layer=layer_override, **props)
        self.objects.append((layer, {"prefab": prefab, "x": x, "y": y, "w": 0, "h": 0,
                                     "props": props}))
        return self

    def item(self, prefab, x, y=ITEM_Y):
        return self.put(prefab, x, y, layer="items")

    def bananas(self, x0, x1, y=ITEM_Y, step=1.0):
        """A row of bananas from x0 to x1."""
        n = int(round((x1 - x0) / step))
        for i in range(n + 1):
            self.item("ItemBanana", x0 + i * step, y)
        return self

    def arc(self, x0, x1, y0=ITEM_Y, rise=2.5, count=7):
        """Bananas along a jump's arc from x0 to x1."""
        for i in range(count):
            t = i / (count - 1)
            self.item("ItemBanana", x0 + (x1 - x0) * t, y0 + 4 * rise * t * (1 - t))
        return self

    def decor(self, sprite, x, y=0.0):
        size = DECOR_SIZES[sprite]
        return self.put("Decor", x, y - 0.08, layer="decor",
                        **{"SpriteRenderer.sprite": "level/" + sprite,
                           "SpriteRenderer.size": json.dumps(size, separators=(", ", ": "))})

    # --- output -------------------------------------------------------------------------
    def _rect(self, layer, prefab, x0, x1, top, bottom, props):
        self.objects.append((layer, {"prefab": prefab, "x": x0, "y": top, "w": x1 - x0,
                                     "h": top - bottom, "props": props}))

    def check(self):
        """Design rules every block keeps; returns a list of problems."""
        problems = []
        pieces = sorted(self.pieces)
        if not pieces or pieces[0][0] > 1e-6 or abs(pieces[0][2]) > 1e-6:
            problems.append("does not start with ground at y = 0")
        if not pieces or abs(max(p[1] for p in pieces) - self.length) > 1e-6:
            problems.append("ground does not reach the block's end")
        else:
            last = max(pieces, key=lambda p: p[1])
            if abs(last[2]) > 1e-6:
                problems.append("does not end with ground at y = 0")
        for a, b in zip(pieces, pieces[1:]):
            if b[0] < a[1] - 1e-6:
                problems.append("ground pieces overlap at x %.2f" % b[0])
            if abs(b[0] - a[1]) < 1e-6 and b[2] - a[2] >= 2.0:
                problems.append("step up of %.2f m at x %.2f" % (b[2] - a[2], b[0]))
        for layer, o in self.objects:
            if not (0 <= o["x"] <= self.length):
                problems.append("%s outside the block at x %.2f" % (o["prefab"], o["x"]))
        problems += self._check_spacing(pieces)
        return problems

    def hazard_spans(self, pieces=None):
        """(x0, x1, what) of every gap and every hazard that needs a jump, left to right."""
        pieces = sorted(self.pieces) if pieces is None else pieces
        spans = []
        bouncers = [o["x"] for _, o in self.objects if o["prefab"] in BOUNCERS]
        for a, b in zip(pieces, pieces[1:]):
            # A slot a mushroom or a pad fills is run over like ground.
            filled = b[0] - a[1] <= 1.5 and any(a[1] <= x <= b[0] for x in bouncers)
            if b[0] > a[1] + 1e-6 and not filled:
                spans.append((a[1], b[0], "gap"))
        for layer, o in self.objects:
            half = HAZARD_HALF.get(o["prefab"])
            if half is not None:
                spans.append((o["x"] - half, o["x"] + half, o["prefab"]))
        return sorted(spans)

    def _check_spacing(self, pieces):
        problems = []
        spans = self.hazard_spans(pieces)
        if spans and spans[0][0] < END_MARGIN:
            problems.append("%s at %.1f m is closer than %.1f m to the start" % (spans[0][2], spans[0][0], END_MARGIN))
        if spans and self.length - spans[-1][1] < END_MARGIN:
            problems.append("%s ends %.1f m before the end (want %.1f)" % (
                spans[-1][2], self.length - spans[-1][1], END_MARGIN))
        # Hazards within one jump's span are met as one.
        groups = []
        for s in spans:
            if groups and s[1] - groups[-1][0] <= ONE_JUMP_SPAN:
                groups[-1] = (groups[-1][0], max(groups[-1][1], s[1]), groups[-1][2] + "+" + s[2])
            else:
                groups.append(s)
        for a, b in zip(groups, groups[1:]):
            want = SPIDER_CLEAR if "EnemySpider" in a[2] + b[2] else SPACING
            if b[0] - a[1] < want:
                problems.append("%s and %s only %.1f m apart (want %.1f)" % (a[2], b[2], b[0] - a[1], want))
        return problems

    def to_tiled(self):
        width_tiles = int(round(self.length))
        layers = {}
        next_id = [1]

        def add(layer, obj):
            obj["id"] = next_id[0]
            next_id[0] += 1
            layers.setdefault(layer, []).append(obj)

        pieces = sorted(self.pieces)
        for i, (x0, x1, top) in enumerate(pieces):
            props = [_prop("prefab", "Ground"), _prop("GroundPiece.size", "$size")]
            prev = pieces[i - 1] if i > 0 else None
            nxt = pieces[i + 1] if i + 1 < len(pieces) else None
            # No end cap where the strip runs on: at the block's ends (the next block abuts)
            # and where two pieces meet at the same height.
            open_left = x0 < 1e-6 or (prev and abs(prev[1] - x0) < 1e-6 and prev[2] >= top)
            open_right = abs(x1 - self.length) < 1e-6 or (
                nxt and abs(nxt[0] - x1) < 1e-6 and nxt[2] >= top)
            if open_left:
                props.append(_prop("GroundPiece.capLeft", False))
            if open_right:
                props.append(_prop("GroundPiece.capRight", False))
            if abs(top) > 1e-6:
                props.append(_prop("GroundPiece.sortingOrder", 3))
            add("ground", {
                "name": "ground%d" % i, "type": "",
                "x": _r(x0 * PPU), "y": _r(GROUND_Y - top * PPU),
                "width": _r((x1 - x0) * PPU), "height": _r((top - GROUND_BOTTOM) * PPU),
                "rotation": 0, "visible": True, "properties": props,
            })
        add("ground", {
            # Named after the block, so a fall in a trace tells which block it was.
            "name": "dead%d" % self.number, "type": "",
            "x": 0, "y": _r(GROUND_Y - DEAD_TOP * PPU),
            "width": _r(self.length * PPU), "height": _r(DEAD_HEIGHT * PPU),
            "rotation": 0, "visible": True,
            "properties": [_prop("prefab", "DeadZone"), _prop("BoxCollider2D.size", "$size")],
        })
        for layer, o in self.objects:
            props = [_prop("prefab", o["prefab"])]
            for k, v in o["props"].items():
                props.append(_prop(k, v))
            # The block's number in the name tells a trace's pick-ups and contacts apart by block.
            obj = {"name": "%s.B%d" % (o["prefab"], self.number), "type": "",
                   "x": _r(o["x"] * PPU), "y": _r(GROUND_Y - o["y"] * PPU),
                   "width": _r(o["w"] * PPU), "height": _r(o["h"] * PPU),
                   "rotation": 0, "visible": True, "properties": props}
            if o["w"] == 0 and o["h"] == 0:
                obj["point"] = True
            add(layer, obj)

        order = ["ground", "platforms", "decor", "actors", "items"]
        out_layers = []
        for lid, name in enumerate([n for n in order if n in layers], start=1):
            out_layers.append({
                "id": lid, "name": name, "type": "objectgroup", "draworder": "topdown",
                "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": layers[name],
            })
        props = [_prop("length", float(self.length)), _prop("pixelsPerUnit", PPU),
                 _prop("groundY", GROUND_Y)]
        if self.note:
            props.append(_prop("note", self.note))
        return {
            "type": "map", "version": "1.10", "tiledversion": "1.10.2",
            "orientation": "orthogonal", "renderorder": "right-down",
            "width": width_tiles, "height": MAP_HEIGHT, "tilewidth": 50, "tileheight": 50,
            "infinite": False, "nextlayerid": len(out_layers) + 1, "nextobjectid": next_id[0],
            "tilesets": [], "properties": props, "layers": out_layers,
        }
