#!/usr/bin/env python3
"""Writes the tutorial's level ground (assets/Levels/Tutorial.json) with its trigger areas.

    python3 tools/levels/make_tutorial.py           # write the level
    python3 tools/levels/make_tutorial.py --check   # fail when the file is out of date

One lesson after another, each with room before the next (the tutorial monkey runs at the
scene's 5 m/s: a jump covers 5 m, a double jump about 8 m):
  jump over a small pit, double jump over a wide one onto a plank, drop through the plank,
  fill the surf gauge and surf, then shield, magnet and double bananas, each bought in the
  in-run shop with the bananas the step gives.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from tiled import Level  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "Levels", "Tutorial.json")


def area(lv, x0, bottom, w, h, ground, tut):
    """A TutorialCheck: `ground` is its role (Start, Running, End), `tut` the step."""
    lv.rect("TutorialCheck", x0, bottom + h, w, h, **{
        "BoxCollider2D.size": "$size", "TutorialCheck.type_Ground": ground, "TutorialCheck.type_Tut": tut})


def powerup_area(lv, x0, tut):
    lv.rect("ColiderTutCheck", x0, 4.5, 1.0, 4.5, **{"BoxCollider2D.size": "$size", "ColiderTutCheck.Type": tut})


def bananas(lv, xs, y):
    for x in xs:
        lv.put("ItemBanana", x, y)


def build():
    lv = Level(0)
    # Jump: a 2 m pit; the instruction comes as the monkey enters the area, 2 m before it, so
    # a jump at once clears it.
    lv.ground(10)
    area(lv, 8, 0, 1.0, 3.0, "Start", "Jump")
    lv.put("ItemBanana", 9.5, 2.0)
    lv.put("ItemBanana", 10.5, 2.4)
    lv.put("ItemBanana", 11.5, 2.0)
    lv.gap(2)
    # Double jump: the first jump from the area, the second over the spot where a single jump
    # would come down into the 6 m pit; a plank 2.2 m up catches the monkey on the far side.
    lv.ground(12)  # 12 .. 24
    area(lv, 20.5, 0, 1.5, 2.0, "Start", "JumpDouble")
    area(lv, 23.3, 1.5, 1.5, 2.5, "Running", "JumpDouble")
    lv.gap(6)  # 24 .. 30
    lv.plank(26.5, 2.2, 19.5)  # 26.5 .. 46
    area(lv, 31, 0, 2.0, 5.0, "End", "JumpDouble")
    # Drop: through the plank to the bananas on the ground below it.
    lv.ground(80)  # 30 .. 110
    area(lv, 37, 2.2, 1.0, 2.5, "Start", "Down")
    bananas(lv, [40.5, 41.5, 42.5, 43.5, 44.5], 0.9)
    # Surf: the gauge fills on the bananas; once it is full the player is told to surf.
    area(lv, 50, 0, 2.0, 3.0, "Start", "Suft")
    bananas(lv, [53, 54, 55, 56, 57, 58], 0.9)
    # Power-ups: each step pays for one item in the in-run shop. The magnet comes first, the
    # shield's step then hides the magnet's hands and the double bananas' step the shield's.
    powerup_area(lv, 72, "UseMagnet")
    bananas(lv, [76, 77.5, 79, 80.5, 82], 3.6)
    powerup_area(lv, 86, "UseProtect")
    powerup_area(lv, 102, "UseX2Banana")
    bananas(lv, [105, 106, 107, 108, 109], 0.9)
    # A rhino to finish with: it runs through the rocks (the scene makes its ride 5 s long).
    lv.put("ItemRhino", 112, 0.9)
    lv.put("ObstacleRock", 117, 0)
    lv.put("ObstacleRock", 122, 0)
    lv.ground(18)  # 110 .. 128, into the end block
    return lv


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    text = json.dumps(build().to_tiled(), indent=1) + "\n"
    if args.check:
        with open(OUT) as f:
            if f.read() != text:
                sys.exit("assets/Levels/Tutorial.json is out of date: run tools/levels/make_tutorial.py")
        return
    with open(OUT, "w") as f:
        f.write(text)
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
