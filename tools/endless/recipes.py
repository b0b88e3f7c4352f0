"""Hand-designed endless blocks and the maps that order them.

Speeds: the run starts at 9 m/s, 10.5 m/s from 500 m and 12 m/s from 1000 m on. A jump is airborne
for 1 s (jump speed 10, gravity 20), so it covers 9 to 12 m; hazards that want a jump are kept at
least 14 m apart so the monkey lands and runs a moment before the next one even at top speed, and
a gap never needs more than a single jump at 9 m/s (about 7.5 m with a late take-off).

Difficulty sets where a block may be drawn (blockLevel position): easy blocks are fine anywhere,
medium ones from the second position on, hard and expert ones only later, when the run is fast.
"""

from tiled import Block, ITEM_Y


def meadow():
    b = Block(1, 30, "easy", note="flat run-in with a banana row")
    b.ground(0, 30)
    b.bananas(8, 22)
    b.decor("bush", 4).decor("fern", 26)
    return b


def first_hop():
    b = Block(2, 32, "easy", note="one small gap")
    b.ground(0, 14).ground(17, 32)
    b.arc(12, 20)
    b.bananas(23, 28)
    b.decor("fern", 6).decor("rock", 28)
    return b


def two_hops():
    b = Block(3, 36, "easy", note="two small gaps")
    b.ground(0, 10).ground(13, 24).ground(27.5, 36)
    b.arc(8, 15).arc(22, 29.5)
    b.decor("mushroom", 18).decor("bush", 33)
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
    b = Block(6, 32, "easy", note="a bush that slows")
    b.ground(0, 32)
    b.bananas(6, 11)
    b.put("ObstacleBush", 16)
    b.bananas(21, 27)
    b.decor("fern", 3)
    return b


def wide_hop():
    b = Block(7, 34, "easy", note="one wider gap")
    b.ground(0, 14).ground(19, 34)
    b.arc(12, 22, rise=2.8)
    b.decor("rock", 6).decor("bush", 28)
    return b


def wood_box():
    b = Block(8, 34, "easy", note="a wood box that slows")
    b.ground(0, 34)
    b.put("ObstacleWoodBox", 18, 0.6)
    b.bananas(6, 12).bananas(24, 29)
    b.decor("mushroom", 3)
    return b


# --- medium -----------------------------------------------------------------------------

def ledge_gaps():
    b = Block(9, 40, "medium", note="gaps onto a ledge and off it")
    b.ground(0, 10).ground(15, 24, top=1.0).ground(29, 40)
    b.arc(8, 17, rise=2.8).arc(22, 31, y0=1.0 + ITEM_Y, rise=2.0)
    b.decor("fern", 4).decor("rock", 35)
    return b


def planks_over_pit():
    b = Block(10, 40, "medium", note="a pit crossed on one-way planks")
    b.ground(0, 10).ground(30, 40)
    b.platform(13, 19, 1.0).platform(22, 28, 1.5)
    b.bananas(14, 18, y=1.0 + ITEM_Y).bananas(23, 27, y=1.5 + ITEM_Y)
    b.decor("bush", 4).decor("fern", 35)
    return b


def spiderweb_run():
    b = Block(11, 38, "medium", note="a spider web and a bush, slowing")
    b.ground(0, 38)
    b.put("ObstacleSpiderweb", 12, 0.8)
    b.put("ObstacleBush", 27)
    b.bananas(16, 23)
    b.decor("mushroom", 4)
    return b


def turtle_hop():
    b = Block(12, 38, "medium", note="a turtle that bounces the monkey over a gap")
    b.ground(0, 18).ground(23, 38)
    b.put("ObstacleTurtle", 14)
    b.arc(15, 26, y0=1.5, rise=3)
    b.decor("fern", 5).decor("bush", 33)
    return b


def stone_lift():
    b = Block(13, 40, "medium", note="a moving stone across a pit")
    b.ground(0, 12).ground(28, 40)
    b.stone(16, 0.0, "x", 20, speed=2.0)
    b.bananas(30, 36)
    b.decor("rock", 5).decor("fern", 36)
    return b


def rock_and_gap():
    b = Block(14, 38, "medium", note="a rock to jump, then a gap")
    b.ground(0, 22).ground(26, 38)
    b.put("ObstacleRock", 14)
    b.bananas(4, 9).arc(12, 20, rise=2.5)
    b.decor("bush", 32)
    return b


def shield_rocks():
    b = Block(15, 42, "medium", note="a shield, then rocks and a column to smash")
    b.ground(0, 42)
    b.item("ItemProtect", 6)
    b.put("ObstacleRock", 16).put("ObstacleStoneColumn", 24).put("ObstacleRock", 32)
    b.bananas(10, 14)
    b.decor("fern", 38)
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


# --- hard -------------------------------------------------------------------------------

def fire_steps():
    b = Block(17, 44, "hard", note="fire on the ground between gaps")
    b.ground(0, 12).ground(17, 29).ground(34, 44)
    b.put("ObstacleFire", 22)
    b.arc(10, 19).arc(27, 36)
    b.decor("rock", 40)
    return b


def native_charge():
    b = Block(18, 44, "hard", note="a native running at the monkey, a trap")
    b.ground(0, 44)
    b.put("EnemyNative", 22)
    b.put("ObstacleTrap", 36)
    b.bananas(6, 12)
    b.decor("fern", 3)
    return b


def river_crossing():
    b = Block(19, 42, "hard", note="a river in a pit with a fish")
    b.ground(0, 16).ground(23, 42)
    b.put("ObstacleRiver", 17.3, -1.6).put("ObstacleRiver", 19.9, -1.6).put("ObstacleRiver", 22.0, -1.6)
    b.put("EnemyFish", 19.5, -2.4)
    b.arc(14, 25, rise=3.0)
    b.bananas(30, 36)
    b.decor("bush", 5)
    return b


def rhino_smash():
    b = Block(20, 48, "hard", note="a rhino that smashes a rock row and wades a river")
    b.ground(0, 48)
    b.item("ItemRhino", 5)
    b.put("ObstacleRock", 15).put("ObstacleStoneColumn", 24).put("ObstacleRock", 33)
    b.bananas(9, 13).bananas(37, 44)
    return b


def vine_swing():
    b = Block(21, 42, "hard", note="a vine to swing from over a pit")
    b.ground(0, 15).ground(23, 42)
    b.put("ObstacleVines", 18, 5.6)
    b.arc(13, 25, rise=3.0)
    b.bananas(29, 35)
    b.decor("fern", 6)
    return b


def stone_steps():
    b = Block(22, 44, "hard", note="rising and falling stones over a pit")
    b.ground(0, 10).ground(34, 44)
    b.stone(14, 0.5, "y", 1.5, speed=1.0)
    b.stone(23, 1.5, "y", 0.5, speed=1.0)
    b.bananas(36, 41)
    b.decor("rock", 4)
    return b


def spider_pit():
    b = Block(23, 42, "hard", note="spiders dropping over the path, a gap")
    b.ground(0, 20).ground(25, 42)
    b.put("EnemySpider", 12, 4.2)
    b.put("EnemySpider", 33, 4.2)
    b.arc(18, 27)
    b.decor("bush", 4)
    return b


def mole_field():
    b = Block(24, 40, "hard", note="moles popping out of the ground")
    b.ground(0, 40)
    b.put("EnemyMole", 14).put("EnemyMole", 30)
    b.bananas(4, 9).bananas(19, 25)
    b.decor("fern", 36)
    return b


# --- expert and reward ------------------------------------------------------------------

def gauntlet_mix():
    b = Block(25, 48, "expert", note="rock, pit and fire in a row")
    b.ground(0, 16).ground(22, 34).ground(40, 48)
    b.put("ObstacleRock", 10)
    b.put("ObstacleFire", 28)
    b.arc(14, 24).arc(32, 42)
    return b


def skate_river():
    b = Block(26, 48, "expert", reward=True, note="a skateboard over a long river")
    b.ground(0, 14).ground(34, 48)
    b.item("ItemSkateboard", 6)
    for x in range(15, 34, 2):
        b.put("ObstacleRiver", x + 0.28, -0.4)
    b.bananas(16, 32, y=0.6)
    return b


def box_and_magnet():
    b = Block(27, 40, "medium", reward=True, note="a mystery box, a magnet and banana bunches")
    b.ground(0, 40)
    b.item("ItemMagnet", 5)
    b.item("ItemBananaBunch", 12, 1.0).item("ItemBananaBunch", 20, 1.0)
    b.item("ItemBox", 30, 1.0)
    b.arc(14, 28, y0=2.0, rise=1.5, count=9)
    return b


def boar_run():
    b = Block(28, 46, "expert", note="a boar charging through natives and a wood box")
    b.ground(0, 46)
    b.item("ItemBoar", 5)
    b.put("EnemyNative", 20).put("ObstacleWoodBox", 28, 0.6).put("EnemyNative", 38)
    b.bananas(9, 15)
    return b


BLOCKS = [
    meadow, first_hop, two_hops, step_up, plank_over_ground, bush_patch, wide_hop, wood_box,
    ledge_gaps, planks_over_pit, spiderweb_run, turtle_hop, stone_lift, rock_and_gap,
    shield_rocks, x2_banana_field,
    fire_steps, native_charge, river_crossing, rhino_smash, vine_swing, stone_steps, spider_pit,
    mole_field,
    gauntlet_mix, skate_river, box_and_magnet, boar_run,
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


def maps_for(blocks):
    """One map per template index at least: the ground controller moves on to the next map
    index after each map and caps it at the last template index, so with fewer maps it would run
    out of maps and fall back to blocks drawn at random."""
    rows = list(MAP_COUNTS)
    while len(rows) < len(blocks):
        rows.append(MAP_COUNTS[-1 - (len(rows) % 2)])
    return [";".join(str(n) for n in r) for r in rows]
