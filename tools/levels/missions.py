"""The mission catalogue and the rides-to-unlock list, worked out from the levels as built.

Each level gets three missions its own ground makes possible (counting its placed objects the
way the game counts them) and the catalogue's reward rule: Protect, Magnet, X2Banana x1 for the
1st, 2nd and 3rd mission, each with level - level % 10 + 50 bananas.
"""

import json
import os

import plan

HERE = os.path.dirname(os.path.abspath(__file__))
PREFABS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Prefabs"))

TYPES = ["CollectBanana", "CollectBox", "CollectBananaBunch", "Destroy_Chestnut", "Destroy_Rock",
         "Destroy_Rock2", "Destroy_Rock3", "Destroy_Chong", "Destroy_Trap", "Destroy_StoleColum",
         "Destroy_RollStone", "Destroy_RollRock", "Destroy_RollCoconut", "Destroy_Fallentrees",
         "Destroy_StoneDown", "Teeter", "JumpOn_Hippo", "JumpOn_Pad", "JumpOn_Turle",
         "JumpOn_Mushroom", "SlowBy_Bush", "SlowBy_WoodBox", "SlowBy_Spiderweb", "SlowBy_Swamp",
         "SlowBy_Mushroom", "SlowBy_Buigai", "SlowBy_Buirom", "SlowBy_Lakhoai", "SlowBy_BuiNamv2",
         "Kill_Spider", "Kill_Mole", "Kill_TreeMonster", "Kill_Native", "Kill_Koong", "Kill_Frog",
         "Kill_wolf", "Use_X2Banana", "Use_Magnet", "Use_Protect", "Use_Surf", "Doublejump",
         "Kill_Fish", "None"]
REWARD = {"Banana": 0, "X2Banana": 1, "Magnet": 2, "Protect": 3}
SURF_BANANAS = 5  # the monkey's sBananaRequire

# Counted by the kind's own report: prefab -> mission.
BY_PREFAB = {
    "ItemBox": "CollectBox", "ItemBananaBunch": "CollectBananaBunch",
    "ObstacleChestnut": "Destroy_Chestnut", "ObstacleVines": "Teeter", "ObstacleHippo": "JumpOn_Hippo",
    "ObstacleJumpPad": "JumpOn_Pad", "ObstacleTurtle": "JumpOn_Turle", "ObstacleSprings": "JumpOn_Mushroom",
    "ObstacleWoodBox": "SlowBy_WoodBox", "ObstacleSpiderweb": "SlowBy_Spiderweb",
    "EnemySpider": "Kill_Spider", "EnemyMole": "Kill_Mole", "EnemyNative": "Kill_Native",
    "EnemyFrog": "Kill_Frog", "EnemyFish": "Kill_Fish",
    "ItemX2Banana": "Use_X2Banana", "ItemMagnet": "Use_Magnet", "ItemProtect": "Use_Protect",
}
SMASHERS = ("ItemProtect", "ItemSkateboard", "ItemFlyingCarpet", "ItemRhino", "ItemBoar")
SMASH_ONLY = ("ObstacleRock", "ObstacleStoneColumn", "ObstacleTrap", "ObstacleTreeMonster",
              "EnemyRollingStone", "EnemyGorilla")


def _prefab_mission(prefab):
    """The missionType a prefab carries by default (None when it has none)."""
    path = os.path.join(PREFABS, prefab + ".json")
    if not os.path.exists(path):
        return "None"
    with open(path, encoding="utf-8") as f:
        root = json.load(f)["root"]
    for comp in root.get("components", []):
        if comp.get("type") in ("Obstacle", "Enemy"):
            return comp.get("missionType", "None")
    return "None"


def _bunch_bananas():
    with open(os.path.join(PREFABS, "ItemBananaBunch.json"), encoding="utf-8") as f:
        root = json.load(f)["root"]
    return 3 if any(c.get("banana") for c in root["components"]) else 0


def available(b):
    """Mission type -> how many the level offers."""
    out = {"Doublejump": 99}
    bunch = _bunch_bananas()
    bananas = 0
    smashers = sorted(o["x"] for o in b.objects if o["prefab"] in SMASHERS)
    for o in b.objects:
        p = o["prefab"]
        if p == "ItemBanana":
            bananas += 1
        elif p == "ItemBananaBunch":
            bananas += bunch
        if p in BY_PREFAB:
            t = BY_PREFAB[p]
            out[t] = out.get(t, 0) + 1
        mt = o["props"].get("Obstacle.missionType") or o["props"].get("Enemy.missionType") or _prefab_mission(p)
        if mt and mt != "None" and mt not in BY_PREFAB.values():
            if p in SMASH_ONLY and not any(0 <= o["x"] - s <= 30 for s in smashers):
                continue
            out[mt] = out.get(mt, 0) + 1
    out["CollectBanana"] = bananas
    out["Use_Surf"] = bananas // SURF_BANANAS
    return out


def choose(level, b):
    """Three missions for the level: its own picks from the plan where it names them, the rest
    from what it offers most, each target a share of what is there (small early on)."""
    have = available(b)
    share = 0.35 + 0.45 * (level - 1) / 59.0  # of what the level offers
    picks = []
    fallback = sorted((t for t in have if t not in ("CollectBanana", "Doublejump")), key=lambda t: (-have[t], t))
    for t in plan.missions_of(level) + fallback + ["CollectBanana", "Doublejump"]:
        if t in picks or have.get(t, 0) <= 0:
            continue
        picks.append(t)
        if len(picks) == 3:
            break
    out = []
    for t in picks:
        n = have[t]
        if t == "Doublejump":
            need = 1 + level // 6
        elif t == "CollectBanana":
            need = max(10, int(n * share) // 5 * 5)
        elif t == "Use_Surf":
            need = max(1, min(n, 1 + level // 15))
        else:
            need = max(1, min(n, int(round(n * (share + 0.2)))))
        out.append((t, need))
    return out


def catalogue(built):
    levels = []
    for n in range(1, 61):
        bananas = n - n % 10 + 50
        infos = []
        for i, (t, need) in enumerate(choose(n, built[n])):
            item = ["Protect", "Magnet", "X2Banana"][i]
            infos.append({"TYPE": TYPES.index(t), "numberNeed": need, "State": 0,
                          "ItemRewards": [{"TYPE": REWARD[item], "number": 1},
                                          {"TYPE": REWARD["Banana"], "number": bananas}]})
        assert len(infos) == 3, n
        levels.append({"level": n, "missionInfos": infos})
    return {"missionLevels": levels}


# OBJECT_NEW order, each with its key stem and the level that introduces it.
RIDES = [("BOAR", 2), ("JETPACK", 3), ("SKATEBOARD", 6), ("CARPET", 10), ("RHINO", 15), ("POGO", 19),
         ("PARACHUTE", 13)]


def unlocks():
    objs = []
    for i, (stem, lv) in enumerate(RIDES):
        objs.append({"Name": "OBJECT_%s_NAME" % stem, "levelUnlock": lv, "type": i, "state": 0,
                     "Desc_Unlock": "OBJECT_%s_UNLOCK" % stem, "Desc_Object": "OBJECT_%s_DESC" % stem,
                     "Desc_Tips": "OBJECT_%s_TIP" % stem})
    return {"version": 1,
            "about": "The rides the new-ride pop-up presents, one per OBJECT_NEW value in order, "
                     "with the level whose completion unlocks each (the level that introduces it).",
            "NewObjects": objs}
