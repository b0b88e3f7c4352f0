#!/usr/bin/env python3
"""Stages only the level lengths of Scenes/Play.json: the committed scene with its
GroundController.groundLengthLevel set to the working copy's, so other people's unfinished
edits of the same file stay out of the commit."""

import json
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PATH = "assets/Scenes/Play.json"


def lengths_of(scene):
    found = []

    def visit(node):
        if isinstance(node, dict):
            if node.get("type") == "GroundController" and "groundLengthLevel" in node:
                found.append(node)
            for v in node.values():
                visit(v)
        elif isinstance(node, list):
            for v in node:
                visit(v)

    visit(scene)
    return found


def main():
    head = json.loads(subprocess.check_output(["git", "show", "HEAD:" + PATH], cwd=ROOT))
    with open(os.path.join(ROOT, PATH), encoding="utf-8") as f:
        work = json.load(f)
    lengths_of(head)[0]["groundLengthLevel"] = lengths_of(work)[0]["groundLengthLevel"]
    text = json.dumps(head, indent=1, ensure_ascii=False) + "\n"
    blob = subprocess.run(["git", "hash-object", "-w", "--stdin"], cwd=ROOT, input=text.encode(),
                          capture_output=True, check=True).stdout.decode().strip()
    subprocess.run(["git", "update-index", "--cacheinfo", "100644,%s,%s" % (blob, PATH)], cwd=ROOT, check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
