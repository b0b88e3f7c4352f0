"""Hand-designed endless blocks and the maps that order them.

Speeds: the run starts at 9 m/s, 10.5 m/s from 500 m and 12 m/s from 1000 m on. A jump is airborne
for 1 s (jump speed 10, gravity 20), so it covers 9 to 12 m; hazards that want a jump are kept at
least 14 m apart so the monkey lands and runs a moment before the next one even at top speed, and
a gap never needs more than a single jump at 9 m/s (about 7.5 m with a late take-off).

Difficulty sets where a block may be drawn (blockLevel position): easy blocks are fine anywhere,
medium ones from the second position on, hard and expert ones only later, when the run is fast.
"""

import json

from tiled import Block, ITEM_Y


def meadow():
    b = Block(1, 30, "easy", note="flat run-in with a banana row")
    b.ground(0, 30)
    b.bananas(8, 22)
    b.decor("bush", 4).decor("fern", 26)
    return b


def first_hop():
    b = Block(2, 34, "easy", note="one small gap")
    b.ground(0, 15).ground(19, 34)
    b.arc(13, 21)
    b.bananas(24, 29)
    b.decor("fern", 6).decor("rock", 28)
    return b


def two_hops():
    b = Block(3, 46, "easy", note="two small gaps")
    b.ground(0, 11).ground(14.5, 32).ground(35.5, 46)
    b.arc(9, 16.5).arc(30, 37.5)
    b.decor("mushroom", 22).decor("bush", 42)
    return b


def step_up():
    b = Block(4, 34, "easy", note="a low step up and down")
    b.ground(0, 10).ground(10, 22, top=1.0).ground(22, 34)
    b.bananas(12, 20, y=1.0 + ITEM_Y)
    b.decor("fern", 4).decor("rock", 28)
    return b


def plank_over_ground():
    b = Block(5, 36, "easy", note="a one-way plank over ground, bananas on top")
    b.ground(0, 36)
    b.platform(12, 22, 2.5)
    b.bananas(13, 21, y=2.5 + ITEM_Y)
    b.bananas(26, 31)
    b.decor("bush", 6).decor("mushroom", 33)
    return b


def bush_patch():
    b = Block(6, 34, "easy", note="a bush that slows")
    b.ground(0, 34)
    b.bananas(6, 11)
    b.put("ObstacleBush", 17)
    b.bananas(22, 28)
    b.decor("fern", 3)
    return b


def wide_hop():
    b = Block(7, 36, "easy", note="one wider gap")
    b.ground(0, 14).ground(20, 36)
    b.arc(12, 22, rise=2.8)
    b.decor("rock", 6).decor("bush", 30)
    return b


def wood_box():
    b = Block(8, 34, "easy", note="a wood box that slows")
    b.ground(0, 34)
    b.put("ObstacleWoodBox", 17, 0.6)
    b.bananas(6, 12).bananas(24, 29)
    b.decor("mushroom", 3)
    return b


# --- medium -----------------------------------------------------------------------------

def ledge_gaps():
    # A low ledge: a glide or a late jump that comes down short meets a knee-high face, not a
    # wall to slide down into the pit.
    b = Block(9, 46, "medium", note="a gap onto a low ledge and one off it")
    b.ground(0, 10).ground(13.5, 31, top=0.5).ground(34.5, 46)
    b.arc(8, 15.5, rise=2.8).arc(29, 36.5, y0=0.5 + ITEM_Y, rise=2.2)
    b.decor("fern", 4).decor("rock", 41)
    return b


def planks_over_pit():
    b = Block(10, 56, "medium", note="a pit crossed on two one-way planks")
    b.ground(0, 10).ground(44, 56)
    # The second plank runs on over the far bank, so a drop at its end lands on ground.
    b.platform(13, 26, 1.0).platform(30, 47, 1.0)
    b.bananas(15, 24, y=1.0 + ITEM_Y).bananas(32, 41, y=1.0 + ITEM_Y)
    b.decor("bush", 4).decor("fern", 51)
    return b


def spiderweb_run():
    b = Block(11, 44, "medium", note="a spider web and a bush, slowing")
    b.ground(0, 44)
    b.put("ObstacleSpiderweb", 13, 0.8)
    b.put("ObstacleBush", 31)
    b.bananas(17, 26)
    b.decor("mushroom", 4)
    return b


def turtle_hop():
    b = Block(12, 40, "medium", note="a turtle that bounces the monkey")
    b.ground(0, 40)
    b.put("ObstacleTurtle", 18)
    b.arc(18, 30, y0=1.5, rise=3.5, count=9)
    b.decor("fern", 5).decor("bush", 35)
    return b


def stone_lift():
    # Over ground and high enough to run under: a stone that moved into a running monkey
    # would shove it, so the sliding stone is a banana shelf to double-jump onto.
    b = Block(13, 40, "medium", note="a sliding stone shelf with bananas over the path")
    b.ground(0, 40)
    b.stone(12, 2.8, "x", 22, speed=2.0)
    b.bananas(13, 16, y=2.8 + ITEM_Y).bananas(23, 29, y=2.8 + ITEM_Y)
    b.bananas(30, 35)
    b.decor("rock", 5).decor("fern", 37)
    return b


def lone_rock():
    b = Block(14, 36, "medium", lethal=True, note="a rock to jump")
    b.ground(0, 36)
    b.put("ObstacleRock", 18)
    b.bananas(4, 9).arc(13, 23, rise=2.5)
    b.decor("bush", 32)
    return b


def shield_rocks():
    b = Block(15, 52, "medium", note="a shield, then a rock and a column to smash")
    b.ground(0, 52)
    guard(b, "ItemProtect", 6)
    b.put("ObstacleRock", 18).put("ObstacleStoneColumn", 37)
    b.bananas(10, 14).bananas(24, 30)
    b.decor("fern", 48)
    return b


def x2_banana_field():
    b = Block(16, 40, "medium", reward=True, note="x2 bananas and a long banana field")
    b.ground(0, 40)
    b.item("ItemX2Banana", 5)
    b.bananas(9, 35)
    b.platform(16, 26, 2.5)
    b.bananas(17, 25, y=2.5 + ITEM_Y)
    b.decor("bush", 37)
    return b


def collapsing_bridge():
    b = Block(17, 44, "medium", note="a bridge that gives way over a pit")
    b.ground(0, 12).ground(22, 44)
    for i in range(4):
        b.put("ObstacleBridgeCollapsed", 13.25 + 2.5 * i, 0.0)
    b.bananas(13, 21)
    b.decor("rock", 5).decor("fern", 38)
    return b


def hippo_back():
    b = Block(18, 40, "medium", note="a hippo to hop on")
    b.ground(0, 40)
    b.put("ObstacleHippo", 20)
    b.arc(15, 25, rise=2.8)
    b.decor("mushroom", 5).decor("bush", 35)
    return b


# --- hard -------------------------------------------------------------------------------

def fire_after_gap():
    b = Block(19, 52, "hard", lethal=True, note="a gap, then fire on the ground")
    b.ground(0, 10).ground(15, 52)
    b.put("ObstacleFire", 33)
    b.arc(8, 17).arc(29, 37)
    b.decor("rock", 47)
    return b


def native_charge():
    b = Block(20, 56, "hard", lethal=True, note="a native running at the monkey, then a trap")
    b.ground(0, 56)
    b.put("EnemyNative", 24)
    b.put("ObstacleTrap", 44)
    b.bananas(5, 10)
    b.decor("fern", 3)
    return b


def river_fish():
    b = Block(21, 46, "hard", lethal=True, note="a river channel between banks")
    b.ground(0, 14).ground(river(b, 14, 3, top=-1.6), 46)
    b.arc(12, 24, rise=3.0)
    b.bananas(30, 36)
    b.decor("bush", 5)
    return b


def rhino_smash():
    b = Block(22, 80, "hard", note="a rhino that smashes a rock and a column and wades a river")
    # The river comes well after the column: a rhino knocked off there hops 12 m on.
    b.ground(0, 62).ground(river(b, 62, 2), 80)
    guard(b, "ItemRhino", 5)
    b.put("ObstacleRock", 16).put("ObstacleStoneColumn", 35)
    b.bananas(9, 13)
    return b


def vine_swing():
    b = Block(23, 46, "hard", note="a vine to swing from past a pit")
    b.ground(0, 14).ground(19, 46)
    b.put("ObstacleVines", 20, 5.6)
    b.arc(12, 21, rise=3.0)
    b.bananas(33, 39)
    b.decor("fern", 6)
    return b


def stone_steps():
    b = Block(24, 50, "hard", note="a gap, then stones rising and falling over the path")
    b.ground(0, 10).ground(16, 50)
    b.stone(22, 2.8, "y", 4.2, speed=1.0)
    b.stone(31, 4.2, "y", 2.8, speed=1.0)
    b.arc(8, 18, rise=2.8)
    b.bananas(36, 41)
    b.decor("rock", 4).decor("fern", 46)
    return b


def spider_drop():
    b = Block(25, 48, "hard", lethal=True, note="a spider dropping over the path, then a gap")
    b.ground(0, 31).ground(35, 48)
    # Hung so its lowest drop clears a runner's head: the danger is jumping into it.
    b.put("EnemySpider", 15, 4.6)
    b.arc(29, 37)
    b.decor("bush", 4)
    return b


def rolling_stone():
    b = Block(26, 50, "hard", lethal=True, note="a stone rolling at the monkey")
    b.ground(0, 50)
    b.put("EnemyRollingStone", 34)
    b.bananas(4, 9).bananas(14, 19)
    b.decor("fern", 46)
    return b


def wide_gaps():
    b = Block(27, 58, "hard", note="a wide gap, then a mushroom that bounces over a wider one")
    b.ground(0, 12).ground(18, 36.6).ground(38, 39.6).ground(48.2, 58)
    b.arc(10, 20, rise=3.0)
    # The mushroom sits in a slot, its top flush with the track, and counts as ground so the
    # monkey runs onto it; the pit after it is wider than a jump but a double jump still clears it.
    b.put("ObstacleSprings", 37.3, -1.5, layer="actors", layer_override="Ground")
    b.arc(38.5, 50, y0=1.5, rise=4.5, count=9)
    b.decor("rock", 27)
    return b


def cliff_wall():
    b = Block(28, 44, "hard", note="a cliff that takes a double jump")
    b.ground(0, 44)
    b.put("ObstacleCliff", 22)
    b.arc(16, 28, rise=4.5, count=9)
    b.decor("fern", 5)
    return b


# --- expert and reward ------------------------------------------------------------------

def rock_pit_fire():
    b = Block(29, 64, "expert", lethal=True, note="rock, pit and fire in a row")
    b.ground(0, 30).ground(35, 64)
    b.put("ObstacleRock", 12)
    b.put("ObstacleFire", 53)
    b.arc(28, 37)
    return b


def skate_river():
    b = Block(30, 56, "expert", reward=True, note="a skateboard over a long river")
    b.ground(0, 16).ground(river(b, 16, 9, top=0.0), 56)
    guard(b, "ItemSkateboard", 6)
    b.bananas(44, 50)
    return b


def box_and_magnet():
    b = Block(31, 40, "medium", reward=True, note="a mystery box, a magnet and banana bunches")
    b.ground(0, 40)
    b.item("ItemMagnet", 5)
    b.item("ItemBananaBunch", 12, 1.0).item("ItemBananaBunch", 20, 1.0)
    b.item("ItemBox", 30, 1.0)
    b.arc(14, 28, y0=2.0, rise=1.5, count=9)
    return b


def boar_run():
    b = Block(32, 50, "expert", note="a boar charging through a rock and a wood box")
    b.ground(0, 50)
    guard(b, "ItemBoar", 5)
    b.put("ObstacleRock", 20).put("ObstacleWoodBox", 38, 0.6)
    b.bananas(9, 14).bananas(26, 32)
    return b


def shield_monsters():
    b = Block(33, 50, "expert", note="a shield through a tree monster and a trap")
    b.ground(0, 50)
    guard(b, "ItemProtect", 6)
    b.put("ObstacleTreeMonster", 20).put("ObstacleTrap", 39)
    b.bananas(10, 15)
    b.decor("bush", 46)
    return b


def carpet_flight():
    b = Block(34, 56, "expert", reward=True, note="a flying carpet to high bananas")
    b.ground(0, 56)
    b.item("ItemFlyingCarpet", 6)
    b.bananas(18, 44, y=4.5)
    b.decor("fern", 50)
    return b


def frog_pond():
    b = Block(35, 46, "hard", lethal=True, note="a frog that leaps at the monkey")
    b.ground(0, 46)
    b.put("EnemyFrog", 26)
    b.bananas(5, 11).bananas(33, 38)
    b.decor("fern", 18).decor("mushroom", 42)
    return b


def rhino_door():
    b = Block(36, 50, "expert", note="a rhino to break through a door")
    b.ground(0, 50)
    guard(b, "ItemRhino", 5)
    b.put("ObstacleDoor", 26)
    b.bananas(10, 18).bananas(34, 40)
    return b


def gorilla_chase():
    # The gorilla wakes once the monkey is past it and runs it down from behind; the bot jumps
    # it as it passes, so the stretch after it stays flat and clear.
    b = Block(37, 112, "expert", lethal=True, note="a gorilla chasing the monkey down a long run")
    b.ground(0, 112)
    b.put("EnemyGorilla", 10)
    b.bananas(20, 40, step=2.0).bananas(60, 80, step=2.0)
    b.decor("bush", 50).decor("fern", 95)
    return b


def guard(b, prefab, x):
    """The pick-up that guards the hazards after it, twice over: at running height and at a
    jump's height, so a monkey that happens to jump there still takes it."""
    b.item(prefab, x, ITEM_Y)
    b.item(prefab, x, 2.6)


def river(b, x0, pieces, top=-0.4):
    """`pieces` river surfaces side by side from x0; returns where the far bank starts. `top` is
    the water line: just under the banks for a ride to wade or skate, low in a channel that a
    runner jumps like a gap."""
    w = 2.56
    # One collider under the whole water: boxes side by side catch a board on their seams.
    span = w * pieces
    b.put("ObstacleRiver", x0 + w / 2, top, **{
        "BoxCollider2D.size": json.dumps([round(span, 2), 0.6]),
        "BoxCollider2D.offset": json.dumps([round(span / 2 - w / 2, 2), -0.3])})
    for i in range(1, pieces):
        b.put("ObstacleRiver", x0 + w / 2 + w * i, top, **{"BoxCollider2D.enabled": False})
    return x0 + span


BLOCKS = [
    meadow, first_hop, two_hops, step_up, plank_over_ground, bush_patch, wide_hop, wood_box,
    ledge_gaps, planks_over_pit, spiderweb_run, turtle_hop, stone_lift, lone_rock,
    shield_rocks, x2_banana_field, collapsing_bridge, hippo_back,
    fire_after_gap, native_charge, river_fish, rhino_smash, vine_swing, stone_steps, spider_drop,
    rolling_stone, wide_gaps, cliff_wall,
    rock_pit_fire, skate_river, box_and_magnet, boar_run, shield_monsters, carpet_flight,
    frog_pond, rhino_door, gorilla_chase,
]


def build_blocks():
    blocks = [f() for f in BLOCKS]
    for i, b in enumerate(blocks, start=1):
        assert b.number == i, "block %s is number %d in the list" % (b.note, i)
    return blocks


def candidate(b):
    return str(b.number) + ("b" if b.reward else "")


def block_level(blocks):
    """Per position: the candidate ids. Position 0 opens a map (no reward block there)."""
    by = {d: [b for b in blocks if b.difficulty == d] for d in ("easy", "medium", "hard", "expert")}
    pos0 = [candidate(b) for b in by["easy"]]
    pos1 = [candidate(b) for b in by["easy"][3:] + by["medium"]]
    pos2 = [candidate(b) for b in by["medium"] + by["hard"]]
    pos3 = [candidate(b) for b in by["hard"] + by["expert"]]
    return [";".join(p) for p in (pos0, pos1, pos2, pos3)]


# Per map: how many blocks each position gives. The first maps are slow (9 m/s) and easy; from
# the fourth on the run is at 10.5 to 12 m/s and the harder positions take over.
MAP_COUNTS = [
    [3, 1, 0, 0],
    [2, 2, 0, 0],
    [1, 2, 1, 0],
    [1, 2, 2, 0],
    [1, 1, 2, 1],
    [1, 2, 2, 1],
    [0, 2, 3, 1],
    [1, 1, 3, 2],
    [0, 2, 3, 2],
    [1, 2, 3, 2],
    [0, 2, 4, 2],
    [1, 2, 3, 3],
]


# Past the first dozen the run is at top speed: these take turns, a breather now and then.
LATE_COUNTS = [
    [1, 2, 3, 3],
    [0, 2, 4, 2],
    [2, 2, 2, 2],
    [0, 3, 3, 3],
    [1, 1, 4, 3],
    [2, 3, 2, 1],
]


def maps_for(blocks):
    """One map per template index at least: the ground controller moves on to the next map
    index after each map and caps it at the last template index, so with fewer maps it would run
    out of maps and fall back to blocks drawn at random. The last map repeats from then on."""
    rows = list(MAP_COUNTS)
    while len(rows) < len(blocks):
        rows.append(LATE_COUNTS[(len(rows) - len(MAP_COUNTS)) % len(LATE_COUNTS)])
    return [";".join(str(n) for n in r) for r in rows]
