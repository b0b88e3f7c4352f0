#!/usr/bin/env python3
"""Fails when the engine layer includes a game header, or game code includes SDL, Box2D,
curl or SQLite directly instead of going through platform/."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
GAME = ("core/", "run/", "play/", "world/", "tutorial/", "menus/", "shop/", "services/", "app/")
GAME_DIRS = [d.rstrip("/") for d in GAME if d != "app/"]
VENDOR = re.compile(r'#\s*include\s*[<"](SDL|box2d/|curl/|sqlite3)')
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')
problems = []
for f in sorted((root / "platform").rglob("*")):
    if f.suffix not in (".h", ".cpp"):
        continue
    for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
        m = INCLUDE.search(line)
        if m and m.group(1).startswith(GAME):
            problems.append(f"{f.relative_to(root)}:{n}: engine layer includes game header {m.group(1)}")
for d in GAME_DIRS:
    for f in sorted((root / d).rglob("*")) if (root / d).is_dir() else []:
        if f.suffix not in (".h", ".cpp"):
            continue
        for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
            if VENDOR.search(line):
                problems.append(f"{f.relative_to(root)}:{n}: game code includes a library header directly: {line.strip()}")
for p in problems:
    print(p)
print(f"layering: {len(problems)} problem(s)")
sys.exit(1 if problems else 0)
