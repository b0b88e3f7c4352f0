#!/usr/bin/env python3
"""Writes the endless block templates and the ground controller's endless lists.

    python3 tools/endless/make_endless.py            # write assets/Levels/Endless/Block*.json
                                                     # and the four endless keys of Play.json
    python3 tools/endless/make_endless.py --check    # only report what would change

Only `groundLength`, `endlessBlocks`, `maps` and `blockLevel` of the GroundController in
Scenes/Play.json are touched; the scene is read again right before it is written, so edits made
to other keys or objects in the meantime survive.
"""

import argparse
import json
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import recipes  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BLOCK_DIR = os.path.join(ROOT, "assets", "Levels", "Endless")
SCENE = os.path.join(ROOT, "assets", "Scenes", "Play.json")
ENDLESS_KEYS = ("groundLength", "endlessBlocks", "maps", "blockLevel")


def dump(obj):
    return json.dumps(obj, indent=1) + "\n"


def draw_map(maps, block_level, level, rng, attempts=200):
    """The ground controller's map draw; returns (ids, gave_up)."""
    text, have_b, ids = "", False, []
    for pos, count in enumerate(maps[level].split(";")):
        if not count.strip().isdigit():
            continue
        cands = [c for c in block_level[pos].split(";") if c] if pos < len(block_level) else []
        prev = None
        for _ in range(int(count)):
            def ok(c):
                if "b" in c and (have_b or not text):
                    return False
                return c != prev and c not in text
            pick = None
            for _ in range(attempts):
                c = rng.choice(cands)
                if ok(c):
                    pick = c
                    break
            if pick is None:
                return ids, True
            have_b = have_b or "b" in pick
            ids.append(int(pick.replace("i", "").replace("b", "")))
            text += pick.replace("i", "").replace("b", "") + ";"
            prev = pick
    return ids, False


def check_maps(blocks, maps, block_level, seeds=2000):
    problems = []
    reward = {b.number for b in blocks if b.reward}
    for level in range(len(maps)):
        for seed in range(seeds):
            ids, gave_up = draw_map(maps, block_level, level, random.Random(seed * 7919 + level))
            if gave_up:
                problems.append("map %d gives up on seed %d" % (level, seed))
                break
            if ids and ids[0] in reward:
                problems.append("map %d starts with a reward block" % level)
            if sum(1 for i in ids if i in reward) > 1:
                problems.append("map %d holds two reward blocks" % level)
    return problems


def write(path, text, check):
    old = open(path).read() if os.path.exists(path) else None
    if old == text:
        return False
    if not check:
        with open(path, "w") as f:
            f.write(text)
    return True


def update_scene(values, check):
    # Read right before writing: other tools edit other parts of the same scene.
    with open(SCENE) as f:
        scene = json.load(f)
    found = 0
    for obj in scene.get("objects", []):
        for comp in obj.get("components", []):
            if comp.get("type") == "GroundController":
                found += 1
                for k in ENDLESS_KEYS:
                    comp[k] = values[k]
    if found != 1:
        sys.exit("Play.json holds %d GroundController components; expected one" % found)
    return write(SCENE, dump(scene), check)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="write nothing; exit 1 when out of date")
    ap.add_argument("--out", help="write into this asset root instead (a trial overlay for VORPLEX_ASSETS)")
    ap.add_argument("--only", type=int, nargs="+",
                    help="with --out: a scene whose strip repeats only these blocks, drawn at random")
    args = ap.parse_args()
    global BLOCK_DIR, SCENE
    if args.out:
        BLOCK_DIR = os.path.join(args.out, "Levels", "Endless")
        os.makedirs(BLOCK_DIR, exist_ok=True)
        os.makedirs(os.path.join(args.out, "Scenes"), exist_ok=True)
        target = os.path.join(args.out, "Scenes", "Play.json")
        with open(SCENE) as f:
            text = f.read()
        with open(target, "w") as f:
            f.write(text)
        SCENE = target

    blocks = recipes.build_blocks()
    problems = []
    for b in blocks:
        problems += ["Block%d: %s" % (b.number, p) for p in b.check()]
    maps = recipes.maps_for(blocks)
    block_level = recipes.block_level(blocks)
    problems += check_maps(blocks, maps, block_level)
    if problems:
        sys.exit("\n".join(problems))

    changed = []
    names = []
    for b in blocks:
        name = "Block%d" % b.number
        names.append(name)
        if write(os.path.join(BLOCK_DIR, name + ".json"), dump(b.to_tiled()), args.check):
            changed.append(name)
    # Templates past the list are stale: the scene no longer names them.
    for f in sorted(os.listdir(BLOCK_DIR)):
        m = re.fullmatch(r"Block(\d+)\.json", f)
        if m and int(m.group(1)) > len(blocks):
            changed.append(f + " (removed)")
            if not args.check:
                os.remove(os.path.join(BLOCK_DIR, f))
    values = {
        "groundLength": [int(b.length) if b.length.is_integer() else b.length for b in blocks],
        "endlessBlocks": names,
        "maps": maps,
        "blockLevel": block_level,
    }
    if args.only:
        pick = [blocks[i - 1] for i in args.only]
        values = {"groundLength": [int(b.length) for b in pick],
                  "endlessBlocks": ["Block%d" % b.number for b in pick], "maps": [], "blockLevel": []}
    if update_scene(values, args.check):
        changed.append("Scenes/Play.json")
    for c in changed:
        print(("out of date: " if args.check else "wrote ") + c)
    if args.check and changed:
        sys.exit(1)


if __name__ == "__main__":
    main()
