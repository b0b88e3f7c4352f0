#!/usr/bin/env python3
"""Writes the 60 level grounds, their mission catalogue, the rides-to-unlock list and the level
lengths of the play scene from the hand-written plan (plan.py) and the section library
(sections.py). The output is the same on every run: no random draws, sorted keys where order
is free.

    python3 tools/levels/make_levels.py            # write everything under assets/
    python3 tools/levels/make_levels.py --check    # fail when a written file is out of date
    python3 tools/levels/make_levels.py --only 12  # write one level (while designing it)
"""

import argparse
import math
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import missions  # noqa: E402
import plan  # noqa: E402
import sections  # noqa: E402
from tiled import Level  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
END_RUN = 8.0  # the flat stretch every level ends on, into the end block


def background_set(level):
    """Which of the scene's three background sets a level shows (jungle, river, volcano)."""
    d = level % 10
    return 0 if 1 <= d <= 4 else (1 if d >= 6 else 2)


def target_length(level):
    """About 120 m at level 1 growing to 600 m at level 60, in whole 5 m."""
    return int(round((120 + 480.0 * (level - 1) / 59.0) / 5.0) * 5)


def spacer(level):
    """The least open run between two sections: the landing of one and the run-up of the next
    stay apart (the bot's spacing rule, about 1.4 s of running with what the sections hold)."""
    return sections.Ctx(level, 0).v * 0.8


def _lay(level, entries, slack):
    """Lays the sections in order with `slack` metres of open run shared out between them, on
    top of the least spacer after each."""
    b = Level(level)
    c = sections.Ctx(level, background_set(level))
    if c.bg == 2:
        # The volcano set's ground: a cinder crust in place of grass.
        b.ground_art = {"GroundPiece.%s" % k: "level/%s_ash" % v for k, v in [
            ("topSprite", "ground_top"), ("fillSprite", "ground_fill"), ("leftSprite", "ground_left"),
            ("rightSprite", "ground_right"), ("fillLeftSprite", "ground_fill_left"),
            ("fillRightSprite", "ground_fill_right")]}
    sections.run(b, c, length=10, bananas=0, decor=2)  # the start: room to get going
    gaps = len(entries)
    for i, (name, kwargs) in enumerate(entries):
        sections.SECTIONS[name](b, c, **kwargs)
        share = (slack / gaps if gaps else 0) + spacer(level)
        if share > 0:
            bananas = int(min(share - 2, 10)) if i % 2 == 0 else 0
            sections.run(b, c, length=share, bananas=max(0, bananas), decor=1 if share > 5 else 0)
    sections.run(b, c, length=END_RUN, decor=1)
    return b


def build_level(level, floor=0):
    """The level at its target length, or at the next 5 m its sections need when they need more;
    never shorter than `floor` (the level before it)."""
    entries = plan.sections_of(level)
    dry = _lay(level, entries, 0)
    length = max(plan.LENGTHS.get(level, target_length(level)), floor,
                 int(math.ceil(dry.length() / 5.0 - 1e-9)) * 5)
    b = _lay(level, entries, length - dry.length())
    assert abs(b.length() - length) < 1e-6, (level, b.length())
    return b


def dump(obj, indent):
    return json.dumps(obj, indent=indent, ensure_ascii=False) + "\n"


def write(path, text, check, stale):
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old == text:
        return
    if check:
        stale.append(os.path.relpath(path, ROOT))
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_lengths(lengths, check, stale):
    """Sets only GroundController.groundLengthLevel in the play scene; the file is read right
    before it is written (others edit other keys of it) and keeps its one-space indent."""
    path = os.path.join(ASSETS, "Scenes", "Play.json")
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    found = False

    def visit(node):
        nonlocal found
        if isinstance(node, dict):
            if node.get("type") == "GroundController" and "groundLengthLevel" in node:
                node["groundLengthLevel"] = lengths
                found = True
            for v in node.values():
                visit(v)
        elif isinstance(node, list):
            for v in node:
                visit(v)

    visit(scene)
    if not found:
        raise SystemExit("Scenes/Play.json has no GroundController.groundLengthLevel")
    write(path, dump(scene, 1), check, stale)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="only report files that would change")
    ap.add_argument("--only", type=int, help="write just this level's ground")
    args = ap.parse_args()
    stale = []
    levels = [args.only] if args.only else list(range(1, 61))
    built = {}
    floor = 0
    for n in range(1, (args.only or 60) + 1):
        b = build_level(n, floor)
        floor = int(round(b.length()))
        if n not in levels:
            continue
        built[n] = b
        write(os.path.join(ASSETS, "Levels", "Level%d.json" % n), dump(b.to_tiled(), 1), args.check, stale)
    if not args.only:
        catalogue = missions.catalogue(built)
        write(os.path.join(ASSETS, "Catalogue", "Missions.json"), dump(catalogue, 1), args.check, stale)
        write(os.path.join(ASSETS, "Catalogue", "ObjectUnlock.json"), dump(missions.unlocks(), 2),
              args.check, stale)
        write_lengths([int(round(built[n].length())) for n in range(1, 61)], args.check, stale)
    if stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
