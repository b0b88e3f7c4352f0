#!/usr/bin/env python3
# Writes assets/Levels/KindsSheet.json: every obstacle, enemy and pick-up kind laid out in rows on
# one 20 m wide sheet, for screenshots (Scenes/KindsSheet, scripts/kinds_sheet.sh). Actors wake
# their skeletons only between 5 m behind and 15 m ahead of the monkey, so the sheet is no wider
# than that and the monkey waits on its own ledge below it at x = 4.9.
import json
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "../../.."))
PPU = 50.0
WIDTH = 20.0
TOP = 16.0      # metres above the running line kept in the map
BOTTOM = 32.0   # metres below it (the monkey's ledge)
GROUND_Y = TOP * PPU

ITEMS = ["ItemBanana", "ItemBananaBunch", "ItemApple", "ItemKey", "ItemBox", "ItemX2Banana", "ItemMagnet",
         "ItemProtect", "ItemRevival", "ItemSkateboard", "ItemFlyingCarpet", "ItemRhino", "ItemBoar", "ItemBird",
         "ItemJetpack", "ItemPogo", "ItemParachute"]
ENEMIES = [("EnemySpider", 2.4), ("EnemyNative", 0), ("EnemyWave", 0), ("EnemyMole", 0), ("EnemyGorilla", 0),
           ("EnemyRollingStone", 0), ("EnemyGorillaBack", 0), ("EnemyFrog", 0), ("EnemyBird", 1.4)]
# (prefab, height above the row's ground); the river and its fish sit in a gap of their own row.
OBSTACLES = [
    [("ObstacleForceground", 0), ("ObstacleSprings", 0), ("ObstacleWoodBox", 0.6), ("ObstacleBush", 0),
     ("ObstacleRock", 0), ("ObstacleStoneColumn", 0), ("ObstacleCliff", 0)],
    [("ObstacleBridgeCollapsed", 0), ("ObstacleFire", 0), ("ObstacleSpiderweb", 0.8), ("ObstacleSwitch", 0),
     ("ObstacleDoor", 0), ("ObstacleChestnut", 0.5), ("ObstacleVines", 2.6)],
    [("ObstacleHippo", 0), ("ObstacleTreeMonster", 0), ("ObstacleTurtle", 0), ("ObstacleTrap", 0),
     ("ObstacleJumpPad", 0)],
]
ROWS = [14.4, 10.2, 6.5, 2.8, -0.9]  # ground tops, top row first: items, enemies, three obstacle rows

objects = []


def prop(name, value):
    kind = "bool" if isinstance(value, bool) else "float" if isinstance(value, float) else "string"
    return {"name": name, "type": kind, "value": value}


def point(prefab, x, y, **extra):
    objects.append({"id": len(objects) + 1, "name": prefab, "type": "", "rotation": 0, "visible": True,
                    "x": round(x * PPU, 1), "y": round(GROUND_Y - y * PPU, 1), "width": 0, "height": 0,
                    "point": True, "properties": [prop("prefab", prefab)] + [prop(k, v) for k, v in extra.items()]})


def rect(prefab, x0, x1, top, depth, **extra):
    objects.append({"id": len(objects) + 1, "name": prefab, "type": "", "rotation": 0, "visible": True,
                    "x": round(x0 * PPU, 1), "y": round(GROUND_Y - top * PPU, 1),
                    "width": round((x1 - x0) * PPU, 1), "height": round(depth * PPU, 1),
                    "properties": [prop("prefab", prefab), prop("GroundPiece.size", "$size")] +
                                  [prop(k, v) for k, v in extra.items()]})


# The gorilla comes up from behind the monkey and shows only once it has woken; here it wakes
# at once (its wake distance lies just behind the monkey, and it is not yet too far to stay).
OVERRIDES = {"EnemyGorilla": {"Enemy.activeDistance": -5.4, "Enemy.deactiveDistance": -40.0}}


def spread(names, y, x0=0.8, x1=WIDTH - 0.8):
    step = (x1 - x0) / max(len(names) - 1, 1)
    for i, (name, dy) in enumerate(names):
        point(name, x0 + i * step, y + dy, **OVERRIDES.get(name, {}))


rect("Ground", 0, WIDTH, ROWS[0], 0.5)
spread([(n, 0.7) for n in ITEMS], ROWS[0])
rect("Ground", 0, WIDTH, ROWS[1], 0.5)
spread(ENEMIES, ROWS[1], x1=WIDTH - 1.2)
for row, kinds in zip(ROWS[2:], OBSTACLES):
    rect("Ground", 0, WIDTH, row, 0.5)
    spread(kinds, row, x1=WIDTH - (4.6 if row == ROWS[4] else 1.2))
# The river and its fish at the right end of the lowest row, in a gap of the ground.
objects[-len(OBSTACLES[2]) - 1]["width"] = round((WIDTH - 4.2) * PPU, 1)
point("ObstacleRiver", WIDTH - 2.9, ROWS[4] - 0.4)
point("ObstacleRiver", WIDTH - 0.34, ROWS[4] - 0.4)
point("EnemyFish", WIDTH - 1.6, ROWS[4] - 1.0)
# The monkey's ledge, far below the sheet.
rect("Ground", 2, 8, -30, 1)

doc = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
       "renderorder": "right-down", "width": int(WIDTH), "height": int(TOP + BOTTOM), "tilewidth": int(PPU),
       "tileheight": int(PPU), "infinite": False, "nextlayerid": 2, "nextobjectid": len(objects) + 1,
       "tilesets": [],
       "properties": [{"name": "length", "type": "float", "value": WIDTH},
                      {"name": "pixelsPerUnit", "type": "float", "value": PPU},
                      {"name": "groundY", "type": "float", "value": GROUND_Y}],
       "layers": [{"id": 1, "name": "kinds", "type": "objectgroup", "visible": True, "opacity": 1, "x": 0, "y": 0,
                   "draworder": "topdown", "objects": objects}]}
with open(os.path.join(REPO, "assets/Levels/KindsSheet.json"), "w") as f:
    json.dump(doc, f, indent=1)
    f.write("\n")
