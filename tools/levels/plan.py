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
    return [S("pickup", kind=kind), S("run", length=stretch, bananas=12, decor=3)]


# level: (theme, [sections], [missions the level is built around])
PLAN = {
    1: ("First steps", [S("run", length=14, bananas=6), S("gap", width=2.0), S("launcher"),
                        S("run", length=10, bananas=8), S("gap", width=2.5), S("launcher")],
        ["CollectBanana", "JumpOn_Mushroom", "Doublejump"]),
    2: ("Boar trail", [S("gap", width=2.5), S("slow", kind=BUSH), S("launcher")] + ride("ItemBoar", 40)
        + [S("gap", width=2.5), S("bunches", count=1)],
        ["CollectBanana", "SlowBy_Bush", "CollectBananaBunch"]),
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


def _later(level):
    return ("Draft", [S("gap", width=3), S("steps"), S("gap", width=3.5), S("launcher")],
            ["CollectBanana", "Doublejump"])
