"""The hand-designed sections levels are put together from.

Every section starts and ends on ground at y = 0 unless it says otherwise, lays its ground from
the level's cursor and leaves the cursor at its end. Heights and widths come from the run:
jump speed 10 and gravity 20 give a 1 s single jump 2.5 m high; a double jump clears 8.5 m at
5 m/s. Lethal kinds the monkey cannot jump (rocks, columns, fire, traps, tree monsters, every
enemy that kills) always come after a shield or a smashing ride close enough to still be active.
"""

import math

# Heights above the ground top of each kind's origin (the prefab's pivot), in metres.
ITEM_Y = 0.9
BOX_Y = 1.0
SPIDER_Y = 4.2
VINES_Y = 5.6
VINES_DROP = 4.4  # a vine's pivot over the ground it hangs down to
RIVER_TILE = 2.56
RIVER_DROP = 0.8  # a river lies this far under its banks (the shield bubble reaches 0.35 under the feet)
RIDE_SECONDS = 10.5  # a ride's time at the least upgrade, and a little more
# How far a bouncer's top stands above its origin (its base).
BOUNCER_TOP = {"ObstacleSprings": 1.5, "ObstacleJumpPad": 0.9}

DECOR = {
    # per background set: (sprite, size)
    0: [("level/bush", [2.56, 1.6]), ("level/fern", [1.92, 1.6]), ("level/mushroom", [1.12, 1.28]),
        ("level/flower", [1.28, 1.28]), ("level/stump", [1.6, 1.12])],
    1: [("level/reeds", [1.6, 1.92]), ("level/fern", [1.92, 1.6]), ("level/rock", [1.6, 1.12]),
        ("level/flower", [1.28, 1.28])],
    # No plain rocks here: they would pass for the rocks that kill.
    2: [("level/lava_rock", [1.92, 1.28]), ("level/dead_bush", [1.92, 1.6]), ("level/stump", [1.6, 1.12])],
}


class Ctx:
    """What a section needs to know of its level: number, background set, run speed."""

    def __init__(self, number, bgset):
        self.n = number
        self.bg = bgset
        # The level run speed (5.04 at level 1 up to 7.4 at level 60).
        self.v = 5.04 + (7.4 - 5.04) * (number - 1) / 59.0
        self.decor_i = number * 7  # walks through the decor list; no random draws


def _decor(b, c, x):
    top = b.top_at(x)
    if top is None:
        return
    sprites = DECOR[c.bg]
    sprite, size = sprites[c.decor_i % len(sprites)]
    c.decor_i += 1
    b.put("Decor", x, top - 0.08, layer="decor", **{"SpriteRenderer.sprite": sprite,
                                                   "SpriteRenderer.size": size})


def _line(b, x0, count, top, step=1.0, y=ITEM_Y):
    for i in range(count):
        b.put("ItemBanana", x0 + i * step, top + y)


def _arc(b, c, x0, top, count, vy=10.0):
    """Bananas along the flight of a jump taken at x0 (they show the player the way)."""
    air = 2 * vy / 20.0
    for i in range(count):
        t = air * (i + 1) / (count + 1)
        b.put("ItemBanana", x0 + c.v * t, top + vy * t - 10.0 * t * t + ITEM_Y)


# --- plain ground ------------------------------------------------------------------------
def run(b, c, length=12, bananas=0, decor=2):
    x0 = b.ground(length)
    for i in range(decor):
        _decor(b, c, x0 + length * (i + 0.6) / (decor + 0.4))
    if bananas:
        _line(b, x0 + (length - bananas) / 2.0, bananas, 0)
    return x0


def gap(b, c, width=3, arc=4):
    """A pit with a banana arc over it."""
    b.ground(3)
    edge = b.x
    b.gap(width)
    b.ground(4)
    if arc:
        _arc(b, c, edge - 0.6, 0, arc)


def double_gap(b, c, width=7):
    """A pit too wide for one jump: a double jump, bananas at the top of the second jump."""
    b.ground(3)
    edge = b.x
    b.gap(width)
    b.ground(5)
    for i in range(4):
        b.put("ItemBanana", edge + width * (0.35 + 0.12 * i), 4.2)


def steps(b, c, rises=(1.0, 1.5)):
    """Steps up (each under 2 m) and a jump back down over a pit."""
    b.ground(3)
    top = 0.0
    for r in rises:
        top += r
        x0 = b.ground(7, top)
        _line(b, x0 + 2, 4, top)
        _decor(b, c, x0 + 6)
    b.gap(3)
    b.ground(4)


def planks(b, c, count=2, width=4.0):
    """One-way planks over open ground, bananas on them; the monkey jumps up or runs under."""
    x0 = b.ground(6 + count * (width + 3))
    for i in range(count):
        px = x0 + 3 + i * (width + 3)
        top = 1.6 + 0.4 * (i % 2)
        b.plank(px, top, width)
        _line(b, px + 0.6, int(width) - 1, top, step=1.0, y=0.7)


def plank_pit(b, c, width=4.0):
    """A plank in the middle of a pit: the jump lands on it and the next jump leaves it."""
    b.ground(3)
    b.gap(2.5)
    px = b.x
    b.plank(px, 0.6, width)
    _line(b, px + 0.5, int(width), 0.6, y=0.7)
    b.gap(width + 2.5)
    b.ground(4)


def stone(b, c, move="YMove", travel=1.0, speed=1.0, width=3.84):
    """A moving stone over a pit (ForceGroundMove): it rides up and down, or to and fro."""
    b.ground(3)
    b.gap(2.0)
    sx = b.x
    b.rect("GroundStone", sx, 0, width, 0.9, layer="ground", **{
        "GroundPiece.size": "$size", "BoxCollider2D.size": "$size",
        "ForceGroundMove.typeMove": move, "ForceGroundMove.Loop": -1,
        "ForceGroundMove.timeMove": float(speed), "ForceGroundMove.duration": float(travel)})
    b.platforms.append((sx, sx + width, 0))
    _line(b, sx + 0.6, 3, 0.2)
    b.gap(width + 2.0)
    b.ground(4)


def bridge(b, c, planks_=3):
    """A plank bridge over a pit: one-way planks from bank to bank."""
    b.ground(3)
    x0 = b.x
    width = planks_ * 2.5
    _bridge_planks(b, x0, width)
    b.gap(width)
    _line(b, x0 + 0.8, planks_ * 2, 0, step=1.2)
    b.ground(4)


def _bridge_planks(b, x0, width):
    # Overlapping both banks so no seam is left to fall through. (Not ObstacleForceground: a
    # shield or a smashing ride breaks those.)
    b.rect("GroundPlatform", x0 - 0.3, 0, width + 0.6, 0.5, layer="ground", **{"GroundPiece.size": "$size"})
    b.platforms.append((x0, x0 + width, 0))


def collapse(b, c, planks_=2):
    """A bridge that falls away under the monkey: keep running."""
    b.ground(3)
    x0 = b.x
    for i in range(planks_):
        b.put("ObstacleBridgeCollapsed", x0 + 1.25 + i * 2.5, 0)
    b.platforms.append((x0, x0 + planks_ * 2.5, 0))
    b.gap(planks_ * 2.5)
    b.ground(4)


def cliff(b, c):
    """A high rock wall: one jump is not enough."""
    x0 = b.ground(10)
    b.put("ObstacleCliff", x0 + 6, 0)
    _line(b, x0 + 5.2, 3, 0, step=0.8, y=4.6)


# --- water -------------------------------------------------------------------------------
def river(b, c, tiles=2, fish=False):
    """A river in a pit, crossed on a plank bridge; a fish leaps out of it (shield first)."""
    b.ground(4)
    if fish:
        b.put("ItemProtect", b.x - 2.0, ITEM_Y)
    x0 = b.x
    width = tiles * RIVER_TILE
    for i in range(tiles):
        b.put("ObstacleRiver", x0 + RIVER_TILE * (i + 0.5), -RIVER_DROP)
    planks_ = int(math.ceil(width / 2.5))
    _bridge_planks(b, x0, planks_ * 2.5)
    if fish:
        b.put("EnemyFish", x0 + width * 0.7, -RIVER_DROP - 0.6)
    b.gap(planks_ * 2.5)
    _line(b, x0 + 0.8, planks_ * 2, 0, step=1.2)
    b.ground(4)


# --- bouncers ----------------------------------------------------------------------------
def launcher(b, c, kind="ObstacleSprings", height=0.0, pit=None):
    """A spring or pad flush with the track (on a ledge when `height`), then a pit the bounce
    clears with room to spare; a plain double jump still clears it if the bounce is missed."""
    b.ground(3)
    lx = b.ground(4, height) if height else b.x - 3
    # Sunk into a gap with its top flush with the track, and counted as ground, so the monkey
    # runs onto it rather than jumping the pit early.
    b.put(kind, b.x + 0.7, height - BOUNCER_TOP[kind], layer_override="Ground")
    b.gap(1.4)
    b.platforms.append((b.x - 1.4, b.x, height))
    # A bit of track after it: the monkey is already in the air when the pit's edge comes.
    b.ground(1.6, height)
    b.gap(pit if pit is not None else round(c.v * 1.2, 1))
    b.ground(6)
    _arc(b, c, lx + 4.4, height, 6, vy=15.0)


def turtle(b, c):
    x0 = b.ground(10)
    b.put("ObstacleTurtle", x0 + 6, 0)
    _line(b, x0 + 6, 3, 0, y=3.5)


def hippo(b, c, count=2):
    """Hippos lying on the bank: hop on their backs. (Not as stepping stones in a river: a
    shield or a smashing ride breaks a hippo, and the monkey would drop into the water.)"""
    spacing = round(c.v * 1.4, 1)
    x0 = b.ground(4 + spacing * count)
    for i in range(count):
        b.put("ObstacleHippo", x0 + 4 + spacing * i, 0)
        b.put("ItemBanana", x0 + 4 + spacing * i, 2.2)


def vines(b, c, count=1):
    """Vines hanging low over a step up: the monkey runs into one and swings off it."""
    b.ground(6)
    for i in range(count):
        top = 1.2 * ((i + 1) % 2)
        x0 = b.ground(10, top)
        # Its collider hangs from 0.2 to 3.6 under the pivot: down to 0.8 over the step.
        # A grabbed vine turns dynamic: no gravity and a heavy drag keep it from falling
        # into the track or trailing after the monkey once let go.
        b.put("ObstacleVines", x0 + 2.5, top + VINES_DROP, **{
            "Rigidbody2D.gravityScale": 0.0, "Rigidbody2D.drag": 10.0, "Rigidbody2D.angularDrag": 10.0})
        _line(b, x0 + 4.5, 4, top, y=2.2)
    b.ground(6)


# --- slowdowns and harmless obstacles -----------------------------------------------------
def slow(b, c, kind="ObstacleBush", count=1, spacing=6):
    y = {"ObstacleBush": 0, "ObstacleWoodBox": 0.6, "ObstacleSpiderweb": 0.8}[kind]
    x0 = b.ground(4 + spacing * count)
    for i in range(count):
        b.put(kind, x0 + 3 + spacing * i, y)


def chestnut(b, c, count=1):
    x0 = b.ground(4 + 7 * count)
    for i in range(count):
        b.put("ObstacleChestnut", x0 + 4 + 7 * i, 0.5)


# --- lethal kinds behind a shield ---------------------------------------------------------
LETHAL_Y = {"ObstacleRock": 0, "ObstacleStoneColumn": 0, "ObstacleFire": 0, "ObstacleTrap": 0,
            "ObstacleTreeMonster": 0, "EnemyNative": 0, "EnemyMole": 0, "EnemyFrog": 0,
            "EnemyRollingStone": 0, "EnemySpider": SPIDER_Y}


def shielded(b, c, kinds, spacing=None):
    """A shield, then the kinds in a row behind it (smashed while it lasts), each far enough
    from the next to be jumped on its own should the shield be missed."""
    if spacing is None:
        spacing = round(c.v * 1.4, 1)
    lead = round(c.v * 0.8, 1)
    # Moles first, while the shield is fresh: their hit box rises into a jumping monkey's path.
    kinds = sorted(kinds, key=lambda k: k != "EnemyMole")
    length = lead + spacing * len(kinds) + 4
    x0 = b.ground(length)
    b.put("ItemProtect", x0 + 1.5, ITEM_Y)
    for i, k in enumerate(kinds):
        b.put(k, x0 + lead + 2 + spacing * i, LETHAL_Y[k])


def hazard(b, c, kind):
    """One kind on open ground with no shield of its own (put it in a smashing ride's stretch)."""
    x0 = b.ground(8)
    y = LETHAL_Y.get(kind, {"ObstacleWoodBox": 0.6, "ObstacleBush": 0}.get(kind, 0))
    b.put(kind, x0 + 5, y)


def ride_run(b, c, kind, things):
    """A smashing ride's pick-up and what it breaks through, in one stretch short enough
    (7 m apart) that the ride (10 s at the least upgrade) still lasts at the last of them."""
    # Flat to past the ride's end (10 s at the least upgrade, on a ride 1 m/s faster), so the
    # ride never runs out over a pit.
    x0 = b.ground(max(6 + 7 * len(things) + 4, (c.v + 1) * RIDE_SECONDS + 8))
    b.put(kind, x0 + 3, ITEM_Y)
    for i, t in enumerate(things):
        y = LETHAL_Y.get(t, {"ObstacleWoodBox": 0.6}.get(t, 0))
        b.put(t, x0 + 8 + 7 * i, y)
        if i % 2 == 0:
            _line(b, x0 + 8 + 7 * i - 2.5, 3, 0, y=2.6)


def ride_stretch(b, c, kind):
    """A ride's pick-up and open ground with bananas for the whole of its time (fliers get
    theirs up high), ending on flat ground."""
    length = (c.v + 1) * RIDE_SECONDS + 8
    x0 = b.ground(length)
    b.put(kind, x0 + 3, ITEM_Y)
    high = kind in ("ItemJetpack", "ItemFlyingCarpet", "ItemParachute")
    for i in range(int((length - 14) / 3)):
        x = x0 + 8 + 3 * i
        b.put("ItemBanana", x, (4.5 + 0.8 * math.sin(i * 0.7)) if high else ITEM_Y + (i % 3 == 1) * 1.2)
    for i in range(3):
        _decor(b, c, x0 + length * (i + 0.5) / 3.0)


def roller(b, c):
    """A rolling stone coming down the track: a shield first, far enough ahead that the stone
    wakes (14 m off) only once the shield is on."""
    x0 = b.ground(26)
    b.put("ItemProtect", x0 + 1.5, ITEM_Y)
    b.put("EnemyRollingStone", x0 + 22, 0)


def door(b, c):
    """A door in the way: only a smashing ride gets through (put it in a ride's stretch)."""
    x0 = b.ground(8)
    b.put("ObstacleDoor", x0 + 5, 0)


# --- pick-ups ----------------------------------------------------------------------------
def pickup(b, c, kind, length=6):
    if kind == "ItemBox":
        length = max(length, (c.v + 1) * RIDE_SECONDS + 6)  # it may give any ride
    x0 = b.ground(length)
    y = BOX_Y if kind == "ItemBox" else ITEM_Y
    b.put(kind, x0 + (3 if kind == "ItemBox" else length / 2.0), y)


def bunches(b, c, count=2):
    x0 = b.ground(4 + 5 * count)
    for i in range(count):
        b.put("ItemBananaBunch", x0 + 3 + 5 * i, BOX_Y)


def banana_wave(b, c, count=10):
    """A rising and falling line of bananas on flat ground, to be taken with small hops."""
    x0 = b.ground(count + 4)
    for i in range(count):
        b.put("ItemBanana", x0 + 2 + i, ITEM_Y + 1.2 * math.sin(math.pi * i / max(1, count - 1)))


def decor_only(b, c, kind, length=10):
    """Harmless company: a gorilla watching from behind or a bird on the wing."""
    x0 = b.ground(length)
    b.put(kind, x0 + length / 2.0, 2.5 if kind == "EnemyBird" else 0)


def gorilla(b, c):
    """A gorilla that gives chase (put it near the finish: it gives up when the level ends)."""
    x0 = b.ground(6)
    b.put("EnemyGorilla", x0 + 3, 0)


SECTIONS = {
    "run": run, "gap": gap, "double_gap": double_gap, "steps": steps, "planks": planks,
    "plank_pit": plank_pit, "stone": stone, "bridge": bridge, "collapse": collapse, "cliff": cliff,
    "river": river, "launcher": launcher, "turtle": turtle, "hippo": hippo, "vines": vines,
    "slow": slow, "chestnut": chestnut, "shielded": shielded, "door": door, "hazard": hazard, "ride_run": ride_run, "ride_stretch": ride_stretch,
    "roller": roller, "pickup": pickup,
    "bunches": bunches, "banana_wave": banana_wave, "decor_only": decor_only, "gorilla": gorilla,
}
