"""The per-level plan, written by hand: each level's theme, its sections in order and the
missions it is built around. The background set follows from the level number (levels ending
in 1-4 jungle, 6-9 river, 0 and 5 volcano), so every plan below uses that set's hazards.

A section is (name, {arguments}) of sections.SECTIONS; open run is shared out between them so
the level reaches its length (make_levels.target_length).
"""


def S(name, **kw):
    return (name, kw)


R, F = "ObstacleRock", "ObstacleFire"
COL, TRAP, TREE = "ObstacleStoneColumn", "ObstacleTrap", "ObstacleTreeMonster"
NAT, MOLE, FROG, SPI, ROLL = "EnemyNative", "EnemyMole", "EnemyFrog", "EnemySpider", "EnemyRollingStone"
BUSH, BOX, WEB = "ObstacleBush", "ObstacleWoodBox", "ObstacleSpiderweb"


def ride(kind, stretch):
    """A ride's pick-up and a clear stretch of `stretch` metres to enjoy it."""
    return [S("ride_stretch", kind=kind)]


# level: (theme, [sections], [missions the level is built around])
PLAN = {
    1: ("First steps", [S("run", length=8, bananas=6), S("gap", width=2.0), S("launcher"),
                        S("run", length=8, bananas=8), S("gap", width=2.5), S("launcher")],
        ["CollectBanana", "JumpOn_Mushroom", "Doublejump"]),
    2: ("Boar trail", [S("gap", width=2.5), S("slow", kind=BUSH)] + ride("ItemBoar", 40) + [S("gap", width=2.5)],
        ["CollectBanana", "SlowBy_Bush", "Doublejump"]),
    3: ("Jetpack clearing", [S("steps"), S("gap", width=3), S("planks", count=1)] + ride("ItemJetpack", 30)
        + [S("gap", width=3), S("launcher")],
        ["CollectBanana", "JumpOn_Mushroom", "Doublejump"]),
    4: ("Fern steps", [S("steps"), S("gap", width=3.5), S("planks", count=2), S("slow", kind=BUSH, count=2),
                       S("launcher"), S("gap", width=3.5), S("bunches", count=2)],
        ["SlowBy_Bush", "CollectBananaBunch", "CollectBanana"]),
    5: ("Ash field", [S("gap", width=3), S("slow", kind=BOX, count=2), S("shielded", kinds=[R]),
                      S("steps", rises=(1.0, 1.0)), S("gap", width=3.5), S("chestnut"), S("launcher")],
        ["SlowBy_WoodBox", "Destroy_Rock", "Destroy_Chestnut"]),
    6: ("Skateboard river", [S("gap", width=3), S("bridge", planks_=2), S("river", tiles=1)]
        + ride("ItemSkateboard", 40) + [S("hippo", count=2), S("river", tiles=2), S("bunches", count=2)],
        ["JumpOn_Hippo", "CollectBananaBunch", "CollectBanana"]),
    7: ("Hippo pools", [S("hippo", count=2), S("river", tiles=2), S("gap", width=3.5), S("bridge", planks_=3),
                        S("turtle"), S("river", tiles=2), S("launcher", kind="ObstacleJumpPad", height=0.5)],
        ["JumpOn_Hippo", "JumpOn_Turle", "JumpOn_Pad"]),
    8: ("Rope bridges", [S("collapse", planks_=2), S("gap", width=4), S("bridge", planks_=3), S("river", tiles=2),
                         S("plank_pit"), S("hippo", count=3), S("pickup", kind="ItemMagnet"),
                         S("banana_wave", count=12)],
        ["JumpOn_Hippo", "Use_Magnet", "CollectBanana"]),
    9: ("Turtle bay", [S("turtle"), S("river", tiles=2), S("gap", width=4), S("turtle"),
                       S("hippo", count=2), S("collapse", planks_=3), S("river", tiles=3, fish=True),
                       S("launcher", kind="ObstacleJumpPad", height=0.5), S("bunches", count=2)],
        ["JumpOn_Turle", "JumpOn_Hippo", "CollectBananaBunch"]),
    10: ("Carpet over lava", [S("gap", width=4), S("shielded", kinds=[R, F]), S("cliff")]
         + ride("ItemFlyingCarpet", 30) + [S("steps"), S("slow", kind=BOX, count=2), S("gap", width=4),
                                            S("shielded", kinds=[COL, R]), S("launcher")],
         ["Destroy_Rock", "SlowBy_WoodBox", "Destroy_StoleColum"]),
}



# Short names for the hand-written table below.
def gap(w):
    return S("gap", width=w)


def dgap(w):
    return S("double_gap", width=w)


def spring(h=1.5):
    return S("launcher", height=h)


def pad():
    return S("launcher", kind="ObstacleJumpPad", height=0.5)


def shield(*kinds):
    return S("shielded", kinds=list(kinds))


def slow(kind, n=1):
    return S("slow", kind=kind, count=n)


def item(kind):
    return S("pickup", kind=kind)


def smash_ride(kind, *things):
    """A smashing ride and what it meets: rocks, fire, doors all break on it. A door comes last:
    when the monkey's own contact with it wins over the ride's, the ride is spent saving it."""
    return [S("ride_run", kind=kind, things=["ObstacleDoor" if t == "door" else t for t in things])]


def shield_free(kind):
    return S("hazard", kind=kind)


STEPS, PLANKS, PIT_PLANK, BRIDGE, CLIFF = S("steps"), S("planks"), S("plank_pit"), S("bridge"), S("cliff")
TURTLE, HIPPOS, CHESTNUT, BUNCH = S("turtle"), S("hippo", count=2), S("chestnut"), S("bunches", count=2)
VINES, STONE_Y, STONE_X = S("vines"), S("stone"), S("stone", move="XMove", travel=1.5, speed=1.0)
COLLAPSE, WAVE = S("collapse", planks_=2), S("banana_wave", count=12)
RIVER, RIVER_FISH = S("river", tiles=2), S("river", tiles=3, fish=True)
ROLLER, GORILLA = S("roller"), S("gorilla")
APE, HAWK = S("decor_only", kind="EnemyGorillaBack"), S("decor_only", kind="EnemyBird")

PLAN.update({
    11: ("Spider hollow", [gap(3.5), STEPS, slow(WEB), shield(SPI), PLANKS, spring(), gap(4), BUNCH, APE],
         ["SlowBy_Spiderweb", "Kill_Spider", "JumpOn_Mushroom"]),
    12: ("Vine swing", [VINES, gap(4), slow(BUSH, 2), STEPS, VINES, shield(NAT), spring(), item("ItemBox")],
         ["Teeter", "SlowBy_Bush", "CollectBox"]),
    13: ("Parachute ridge", [STEPS, gap(4)] + ride("ItemParachute", 40)
         + [PLANKS, slow(WEB), spring(), dgap(6), BUNCH],
         ["CollectBanana", "SlowBy_Spiderweb", "CollectBananaBunch"]),
    14: ("Mole meadow", [gap(4), shield(MOLE), STEPS, slow(BUSH, 2), PIT_PLANK, shield(MOLE, NAT), spring(),
                        item("ItemMagnet"), WAVE, HAWK],
         ["Use_Magnet", "SlowBy_Bush", "Doublejump"]),
    15: ("Rhino quarry", [gap(4), shield(R)] + smash_ride("ItemRhino", R, F, R, COL, BOX, "door")
         + [S("run", length=30, bananas=10, decor=3), STEPS, gap(4), CHESTNUT, spring()],
         ["Destroy_Rock", "Destroy_StoleColum", "Destroy_Chestnut"]),
    16: ("Lazy river", [RIVER, HIPPOS, TURTLE, BRIDGE, gap(4), RIVER, pad(), COLLAPSE, BUNCH],
         ["JumpOn_Hippo", "JumpOn_Turle", "CollectBananaBunch"]),
    17: ("Frog marsh", [RIVER, shield(FROG), HIPPOS, PIT_PLANK, gap(4), shield(FROG, FROG), TURTLE, RIVER,
                        pad(), item("ItemX2Banana"), WAVE],
         ["Kill_Frog", "Use_X2Banana", "JumpOn_Hippo"]),
    18: ("Fish leap", [RIVER_FISH, TURTLE, BRIDGE, HIPPOS, STONE_Y, RIVER, gap(4.5), RIVER_FISH, pad(), BUNCH],
         ["Kill_Fish", "JumpOn_Turle", "CollectBananaBunch"]),
    19: ("Pogo rapids", [RIVER, HIPPOS, gap(4)] + ride("ItemPogo", 45)
         + [RIVER, TURTLE, COLLAPSE, pad(), HIPPOS, RIVER_FISH],
         ["JumpOn_Hippo", "JumpOn_Turle", "Kill_Fish"]),
    20: ("Fire walk", [gap(4), shield(F, F), slow(BOX, 2), CLIFF, shield(R, COL), STEPS, gap(4.5),
                       shield(TRAP), CHESTNUT, ROLLER, spring(), BUNCH],
         ["SlowBy_WoodBox", "Destroy_Trap", "Destroy_Rock"]),
    21: ("Jungle gym", [PLANKS, gap(4.5), VINES, STEPS, slow(WEB, 2), PIT_PLANK, shield(SPI, NAT), spring(),
                        dgap(6), VINES, BUNCH, APE],
         ["Teeter", "SlowBy_Spiderweb", "Kill_Native"]),
    22: ("Boar stampede", [gap(4.5), STEPS] + smash_ride("ItemBoar", TREE, TREE, BUSH, "door")
         + [S("run", length=20, bananas=10), spring(), gap(4.5), shield(MOLE), item("ItemBox"), BUNCH],
         ["Kill_TreeMonster", "CollectBox", "Use_Surf"]),
    23: ("Treetop run", [STEPS, PLANKS, gap(5), shield(TREE, TREE), VINES, slow(BUSH, 2), spring(), PIT_PLANK,
                         dgap(6.5), shield(SPI, MOLE), item("ItemMagnet"), WAVE],
         ["Kill_TreeMonster", "SlowBy_Bush", "Use_Magnet"]),
    24: ("Native village", [gap(5), shield(NAT), STEPS, shield(NAT, NAT), slow(WEB), spring(), PLANKS, CHESTNUT,
                            dgap(6.5), shield(TREE, NAT), BUNCH, HAWK],
         ["Kill_Native", "Destroy_Chestnut", "CollectBananaBunch"]),
    25: ("Lava steps", [gap(5), shield(F, R), STEPS, CLIFF, slow(BOX, 2), ROLLER, spring(), shield(COL, TRAP),
                        gap(5), item("ItemX2Banana"), WAVE, CHESTNUT],
         ["Destroy_Rock", "Use_X2Banana", "SlowBy_WoodBox"]),
    26: ("Skate the delta", [RIVER, gap(5)] + smash_ride("ItemSkateboard", BOX, BOX)
         + [S("run", length=25, bananas=10), HIPPOS, RIVER_FISH, TURTLE, pad(), COLLAPSE, BUNCH],
         ["JumpOn_Hippo", "SlowBy_WoodBox", "Kill_Fish"]),
    27: ("Stone crossing", [STONE_Y, RIVER, HIPPOS, STONE_X, gap(5), shield(FROG), TURTLE, RIVER_FISH, pad(),
                            COLLAPSE, item("ItemBox"), BUNCH],
         ["JumpOn_Turle", "Kill_Frog", "CollectBox"]),
    28: ("Carpet lagoon", [RIVER, gap(5)] + ride("ItemFlyingCarpet", 30)
         + [HIPPOS, RIVER_FISH, STONE_Y, TURTLE, pad(), shield(FROG, FROG), RIVER, BUNCH],
         ["Kill_Frog", "JumpOn_Hippo", "CollectBananaBunch"]),
    29: ("Rope and reed", [BRIDGE, RIVER, PIT_PLANK, TURTLE, gap(5.5), HIPPOS, RIVER_FISH, COLLAPSE, pad(),
                           STONE_X, shield(FROG), item("ItemMagnet"), WAVE],
         ["Use_Magnet", "JumpOn_Turle", "Kill_Fish"]),
    30: ("Ash storm", [gap(5), shield(F, F, R), CLIFF, ROLLER, STEPS, slow(BOX, 3)]
         + smash_ride("ItemRhino", R, COL, F, TRAP, "door")
         + [S("run", length=20, bananas=10), spring(), gap(5.5), CHESTNUT, BUNCH],
         ["Destroy_Rock", "Destroy_StoleColum", "Destroy_Trap"]),
})


PLAN.update({
    31: ("Canopy dash", [gap(5), VINES, PLANKS, shield(SPI, SPI), STEPS, slow(WEB, 2), dgap(6.5), spring(),
                         shield(NAT, MOLE), PIT_PLANK, VINES, item("ItemBox"), BUNCH, APE],
         ["Kill_Spider", "Teeter", "CollectBox"]),
    32: ("Parachute falls", [STEPS, gap(5)] + ride("ItemParachute", 35)
         + [shield(TREE, NAT), PLANKS, spring(), dgap(7), slow(BUSH, 3), VINES, CHESTNUT, BUNCH],
         ["Kill_TreeMonster", "SlowBy_Bush", "Destroy_Chestnut"]),
    33: ("Mole tunnels", [shield(MOLE, MOLE), gap(5.5), STEPS, shield(MOLE, SPI), PIT_PLANK, spring(), dgap(7),
                          slow(WEB, 2), item("ItemMagnet"), WAVE, shield(TREE), BUNCH, HAWK],
         ["Use_Magnet", "SlowBy_Spiderweb", "CollectBanana"]),
    34: ("Boar charge", [gap(5.5), PLANKS] + smash_ride("ItemBoar", TREE, TREE, BUSH, "door")
         + [S("run", length=20, bananas=10), spring(), dgap(7), VINES, shield(NAT, NAT), item("ItemBox"), BUNCH],
         ["Kill_TreeMonster", "Kill_Native", "CollectBox"]),
    35: ("Cinder road", [gap(5.5), shield(F, TRAP, F), CLIFF, ROLLER, STEPS, slow(BOX, 3), shield(R, R, COL),
                         spring(), dgap(7), CHESTNUT, item("ItemX2Banana"), WAVE, GORILLA],
         ["Destroy_Rock", "Destroy_Trap", "Use_X2Banana"]),
    36: ("Hippo ford", [RIVER, HIPPOS, STONE_Y, RIVER_FISH, TURTLE, gap(5.5), COLLAPSE, pad(), S("hippo", count=3),
                        STONE_X, shield(FROG), RIVER, BUNCH],
         ["JumpOn_Hippo", "Kill_Fish", "JumpOn_Pad"]),
    37: ("Jetpack lagoon", [RIVER, gap(5.5)] + ride("ItemJetpack", 40)
         + [HIPPOS, TURTLE, RIVER_FISH, STONE_Y, pad(), shield(FROG, FROG), COLLAPSE, item("ItemBox"), BUNCH],
         ["Kill_Frog", "JumpOn_Turle", "CollectBox"]),
    38: ("Turtle shoals", [TURTLE, RIVER, TURTLE, STONE_X, RIVER_FISH, gap(6), HIPPOS, TURTLE, COLLAPSE, pad(),
                           BRIDGE, shield(FROG), item("ItemMagnet"), WAVE],
         ["JumpOn_Turle", "Use_Magnet", "Kill_Frog"]),
    39: ("Pogo marsh", [RIVER, STONE_Y, gap(6)] + ride("ItemPogo", 40)
         + [RIVER_FISH, HIPPOS, TURTLE, pad(), COLLAPSE, shield(FROG), STONE_X, RIVER, BUNCH],
         ["Kill_Fish", "JumpOn_Hippo", "CollectBananaBunch"]),
    40: ("Magma gate", [gap(6), shield(F, F, COL), CLIFF, ROLLER, slow(BOX, 3)]
         + smash_ride("ItemRhino", R, COL, F, TRAP, R, "door")
         + [S("run", length=20, bananas=10), spring(), dgap(7), CHESTNUT, BUNCH, GORILLA],
         ["Destroy_Rock", "Destroy_StoleColum", "Destroy_Chestnut"]),
    41: ("Web woods", [slow(WEB, 3), gap(6), VINES, shield(SPI, SPI, NAT), STEPS, PLANKS, spring(), dgap(7),
                       PIT_PLANK, shield(TREE, MOLE), VINES, CHESTNUT, BUNCH, APE],
         ["SlowBy_Spiderweb", "Kill_Spider", "Teeter"]),
    42: ("Carpet canopy", [gap(6), STEPS] + ride("ItemFlyingCarpet", 30)
         + [shield(NAT, TREE), PLANKS, spring(), dgap(7), slow(BUSH, 3), VINES, shield(MOLE), item("ItemBox"), BUNCH],
         ["Kill_Native", "SlowBy_Bush", "CollectBox"]),
    43: ("High branches", [PLANKS, gap(6), VINES, STEPS, shield(SPI, TREE), PIT_PLANK, spring(), dgap(7.5),
                           VINES, shield(NAT, NAT), slow(WEB, 2), item("ItemX2Banana"), WAVE, HAWK],
         ["Teeter", "Kill_Native", "Use_X2Banana"]),
    44: ("Chestnut grove", [CHESTNUT, gap(6), S("chestnut", count=2), STEPS, shield(MOLE, TREE), spring(),
                            dgap(7.5), PLANKS, slow(BUSH, 2), shield(SPI), CHESTNUT, BUNCH, GORILLA],
         ["Destroy_Chestnut", "SlowBy_Bush", "Use_Surf"]),
    45: ("Obsidian run", [gap(6), shield(R, F, COL), CLIFF, ROLLER, STEPS, slow(BOX, 3), shield(TRAP, TRAP),
                          spring(), dgap(7.5), CLIFF, ROLLER, CHESTNUT, item("ItemMagnet"), WAVE, GORILLA],
         ["Destroy_Trap", "SlowBy_WoodBox", "Use_Magnet"]),
    46: ("Flood plain", [RIVER, RIVER_FISH, HIPPOS, STONE_Y, gap(6.5), TURTLE, COLLAPSE, STONE_X, pad(),
                         shield(FROG, FROG), S("hippo", count=3), RIVER, BUNCH],
         ["JumpOn_Hippo", "Kill_Frog", "CollectBananaBunch"]),
    47: ("Skate the falls", [RIVER, gap(6)] + smash_ride("ItemSkateboard", BOX, BOX, BOX)
         + [S("run", length=25, bananas=10), RIVER_FISH, TURTLE, HIPPOS, pad(), COLLAPSE, STONE_Y, BUNCH],
         ["SlowBy_WoodBox", "Kill_Fish", "JumpOn_Turle"]),
    48: ("Stepping stones", [STONE_Y, STONE_X, RIVER, STONE_Y, RIVER_FISH, gap(6.5), HIPPOS, TURTLE, pad(),
                             COLLAPSE, shield(FROG), STONE_X, item("ItemBox"), BUNCH],
         ["JumpOn_Hippo", "CollectBox", "Kill_Fish"]),
    49: ("Parachute gorge", [RIVER, gap(6.5)] + ride("ItemParachute", 35)
         + [HIPPOS, RIVER_FISH, TURTLE, STONE_Y, pad(), shield(FROG, FROG), COLLAPSE, RIVER, BUNCH],
         ["Kill_Frog", "JumpOn_Turle", "CollectBananaBunch"]),
    50: ("Volcano heart", [gap(6.5), shield(F, F, R), CLIFF, ROLLER, slow(BOX, 3)]
         + smash_ride("ItemRhino", R, COL, F, TRAP, R, COL, "door")
         + [S("run", length=20, bananas=10), spring(), dgap(7.5), CLIFF, CHESTNUT, BUNCH, GORILLA],
         ["Destroy_Rock", "Destroy_StoleColum", "Destroy_Trap"]),
    51: ("Deep jungle", [gap(6.5), VINES, shield(SPI, NAT, MOLE), STEPS, PLANKS, slow(WEB, 2), spring(), dgap(7.5),
                         PIT_PLANK, shield(TREE, TREE), VINES, CHESTNUT, item("ItemBox"), BUNCH, APE],
         ["Kill_TreeMonster", "Teeter", "CollectBox"]),
    52: ("Boar rampage", [gap(6.5), STEPS] + smash_ride("ItemBoar", TREE, TREE, TREE, "door")
         + [S("run", length=20, bananas=10), spring(), dgap(7.5), VINES, shield(NAT, SPI), slow(BUSH, 3), BUNCH],
         ["Kill_TreeMonster", "SlowBy_Bush", "Kill_Spider"]),
    53: ("Native ambush", [shield(NAT, NAT), gap(7), STEPS, shield(NAT, MOLE, NAT), PLANKS, spring(), dgap(7.5),
                           VINES, slow(WEB, 3), shield(TREE, SPI), CHESTNUT, item("ItemX2Banana"), WAVE, GORILLA],
         ["Kill_Native", "SlowBy_Spiderweb", "Use_X2Banana"]),
    54: ("Jetpack peaks", [gap(7), STEPS] + ride("ItemJetpack", 40)
         + [shield(MOLE, MOLE), PLANKS, spring(), dgap(8), VINES, shield(SPI, NAT), PIT_PLANK, CHESTNUT, BUNCH],
         ["Destroy_Chestnut", "CollectBananaBunch", "Doublejump"]),
    55: ("Ember falls", [gap(7), shield(F, TRAP, F), CLIFF, ROLLER, STEPS, slow(BOX, 3), shield(R, COL, R),
                         spring(), dgap(8), CLIFF, ROLLER, CHESTNUT, item("ItemMagnet"), WAVE, GORILLA],
         ["Destroy_Rock", "Destroy_StoleColum", "Use_Magnet"]),
    56: ("Crocodile creek", [RIVER_FISH, HIPPOS, STONE_Y, RIVER, gap(7), TURTLE, COLLAPSE, STONE_X, pad(),
                             shield(FROG, FROG, FROG), S("hippo", count=3), RIVER_FISH, BUNCH],
         ["Kill_Frog", "JumpOn_Hippo", "Kill_Fish"]),
    57: ("Carpet delta", [RIVER, gap(7)] + ride("ItemFlyingCarpet", 30)
         + [RIVER_FISH, HIPPOS, TURTLE, STONE_Y, pad(), shield(FROG), COLLAPSE, STONE_X, item("ItemBox"), BUNCH],
         ["Kill_Fish", "JumpOn_Turle", "CollectBox"]),
    58: ("Pogo lagoon", [RIVER, STONE_X, gap(7)] + ride("ItemPogo", 40)
         + [RIVER_FISH, HIPPOS, TURTLE, pad(), COLLAPSE, shield(FROG, FROG), STONE_Y, RIVER, BUNCH],
         ["Kill_Frog", "JumpOn_Pad", "CollectBananaBunch"]),
    59: ("Last river", [RIVER_FISH, STONE_Y, HIPPOS, RIVER, gap(7.5), TURTLE, COLLAPSE, STONE_X, pad(),
                        shield(FROG, FROG), S("hippo", count=3), RIVER_FISH, item("ItemMagnet"), WAVE],
         ["JumpOn_Hippo", "Kill_Fish", "Use_Magnet"]),
    60: ("Mount Vorplex", [gap(7), shield(F, F, R), CLIFF, ROLLER, STEPS, slow(BOX, 3), RIVER_FISH, VINES,
                           shield(SPI, NAT, MOLE), smash_ride("ItemRhino", R, COL, TRAP, TREE, "door")[0]]
         + [spring(), dgap(8), HIPPOS, TURTLE, pad(), COLLAPSE, STONE_Y, shield(FROG, FROG), slow(WEB, 2),
            CHESTNUT, BUNCH, GORILLA],
         ["Destroy_Rock", "Kill_Native", "JumpOn_Hippo"]),
})

def _later(level):
    return ("Draft", [gap(3), STEPS, gap(3.5), spring()], ["CollectBanana", "Doublejump"])


# Lengths set by hand (metres) where a level wants more room than the curve gives it.
LENGTHS = {2: 150}


def sections_of(level):
    if level in PLAN:
        return PLAN[level][1]
    return _later(level)[1]


def missions_of(level):
    if level in PLAN:
        return PLAN[level][2]
    return _later(level)[2]


def theme_of(level):
    return PLAN[level][0] if level in PLAN else _later(level)[0]
