"""Level builder and Tiled JSON writer.

A level is built in metres with x to the right from the ground's left edge and y up from the
running line; the writer turns that into the Tiled map the game loads (50 px tiles = 1 m,
y down, the running line at pixel row GROUND_Y).
"""

import json

PPU = 50.0  # Tiled pixels per metre
MAP_HEIGHT = 14  # tiles
GROUND_Y = 400.0  # pixel row of y = 0
GROUND_BOTTOM = -3.0  # every ground rectangle reaches down to here
DEAD_TOP = -3.5  # the pit's kill zone, under every gap
DEAD_HEIGHT = 2.0


def _r(v):
    """Rounds to 1/100 px so the files are identical from run to run and platform to platform."""
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def _prop(name, value):
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, float):
        kind = "float"
    elif isinstance(value, int):
        kind = "int"
    else:
        kind = "string"
        if not isinstance(value, str):
            value = json.dumps(value, separators=(", ", ": "))
    return {"name": name, "type": kind, "value": value}


class Level:
    """Collects ground pieces and placed objects of one level ground."""

    def __init__(self, number):
        self.number = number
        self.x = 0.0  # the cursor: where the next section starts
        self.pieces = []  # [x0, x1, top]
        self.objects = []  # dicts: prefab, x, y, w, h (0 for a point), props, layer
        self.platforms = []  # one-way planks and moving stones: x0, x1, top
        self.ground_art = {}  # GroundPiece sprite overrides of every solid stretch (the set's look)

    # --- ground -------------------------------------------------------------------------
    def ground(self, length, top=0.0):
        """Solid ground from the cursor, `length` metres long, its grass at `top`."""
        x0, x1 = self.x, self.x + length
        last = self.pieces[-1] if self.pieces else None
        if last and abs(last[1] - x0) < 1e-6 and abs(last[2] - top) < 1e-6:
            last[1] = x1  # same height, no gap: one stretch
        else:
            self.pieces.append([x0, x1, top])
        self.x = x1
        return x0

    def gap(self, width):
        """A pit (the full-length dead zone lies under it)."""
        x0 = self.x
        self.x += width
        return x0

    def top_at(self, x):
        for x0, x1, top in self.pieces:
            if x0 - 1e-6 <= x <= x1 + 1e-6:
                return top
        return None

    # --- objects ------------------------------------------------------------------------
    def put(self, prefab, x, y, layer="actors", layer_override=None, **props):
        o = {"prefab": prefab, "x": x, "y": y, "w": 0, "h": 0, "props": props, "layer": layer}
        if layer_override:
            o["own"] = {"layer": layer_override}
        self.objects.append(o)

    def rect(self, prefab, x0, top, w, h, layer="actors", **props):
        self.objects.append({"prefab": prefab, "x": x0, "y": top, "w": w, "h": h, "props": props,
                             "layer": layer})

    def plank(self, x0, top, w):
        """A one-way plank the monkey can jump up onto and drop through."""
        self.rect("GroundPlatform", x0, top, w, 0.5, layer="ground", **{"GroundPiece.size": "$size"})
        self.platforms.append((x0, x0 + w, top))

    def count(self, prefab):
        return sum(1 for o in self.objects if o["prefab"] == prefab)

    # --- output -------------------------------------------------------------------------
    def length(self):
        return self.x

    def _ground_objects(self):
        out = []
        n = len(self.pieces)
        for i, (x0, x1, top) in enumerate(self.pieces):
            props = {"GroundPiece.size": "$size"}
            props.update(self.ground_art)
            prev = self.pieces[i - 1] if i > 0 else None
            nxt = self.pieces[i + 1] if i + 1 < n else None
            if i == 0:
                props["GroundPiece.capLeft"] = False
            if i == n - 1:
                props["GroundPiece.capRight"] = False
            # Where a stretch abuts a higher one, the lower one's end hides under it.
            if nxt and abs(nxt[0] - x1) < 1e-6 and nxt[2] > top:
                props["GroundPiece.capRight"] = False
            if prev and abs(prev[1] - x0) < 1e-6 and prev[2] > top:
                props["GroundPiece.capLeft"] = False
            if top > 0:
                props["GroundPiece.sortingOrder"] = 3
            out.append({"prefab": "Ground", "x": x0, "y": top, "w": x1 - x0, "h": top - GROUND_BOTTOM,
                        "props": props, "layer": "ground", "name": "ground%d" % i})
        length = self.length()
        out.append({"prefab": "DeadZone", "x": 0, "y": DEAD_TOP, "w": length, "h": DEAD_HEIGHT,
                    "props": {"BoxCollider2D.size": "$size"}, "layer": "ground", "name": "dead"})
        return out

    def to_tiled(self):
        length = self.length()
        layers = {"ground": [], "decor": [], "actors": []}
        next_id = 1
        counters = {}
        for o in self._ground_objects() + self.objects:
            name = o.get("name")
            if not name:
                k = counters.get(o["prefab"], 0)
                counters[o["prefab"]] = k + 1
                name = "%s%d" % (o["prefab"], k)
            obj = {"id": next_id, "name": name, "type": "",
                   "x": _r(o["x"] * PPU), "y": _r(GROUND_Y - o["y"] * PPU)}
            if o["w"] or o["h"]:
                obj["width"] = _r(o["w"] * PPU)
                obj["height"] = _r(o["h"] * PPU)
            else:
                obj["width"] = 0
                obj["height"] = 0
                obj["point"] = True
            obj["rotation"] = 0
            obj["visible"] = True
            own = [_prop(k, v) for k, v in sorted(o.get("own", {}).items())]
            obj["properties"] = [_prop("prefab", o["prefab"])] + own + [
                _prop(k, v) for k, v in sorted(o["props"].items())]
            layers[o["layer"]].append(obj)
            next_id += 1
        out_layers = []
        for i, key in enumerate(["ground", "decor", "actors"]):
            out_layers.append({"id": i + 1, "name": key, "type": "objectgroup", "draworder": "topdown",
                               "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": layers[key]})
        return {
            "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
            "renderorder": "right-down", "width": int(round(length)), "height": MAP_HEIGHT,
            "tilewidth": 50, "tileheight": 50, "infinite": False, "nextlayerid": 4,
            "nextobjectid": next_id, "tilesets": [],
            "properties": [_prop("length", float(round(length, 2))), _prop("pixelsPerUnit", PPU),
                           _prop("groundY", GROUND_Y)],
            "layers": out_layers,
        }
