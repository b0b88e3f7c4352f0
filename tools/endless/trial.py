#!/usr/bin/env python3
"""Bot trials of the endless content, for block design.

    python3 tools/endless/trial.py --build build-endless blocks 14 17     # each block alone
    python3 tools/endless/trial.py --build build-endless blocks all
    python3 tools/endless/trial.py --build build-endless seeds 1 10       # the real scene

A block alone is tried in an overlay asset root (VORPLEX_ASSETS) whose strip repeats only that
block; the run is long enough to meet it at every speed tier. The real scene run prints the bot's
report for each seed and the first death line of its trace.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)


def run(binary, seconds, seed, env=None, trace=None):
    cmd = [binary, "--headless", "--endless", "--bot", "--seed", str(seed), "--seconds", str(seconds),
           "--report", "-"]
    if trace:
        cmd += ["--trace", trace]
    out = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=600)
    for line in reversed(out.stdout.splitlines()):
        if line.startswith("{"):
            return json.loads(line), out.stderr
    return None, out.stderr + out.stdout


def deaths_in(trace):
    found = []
    if not trace or not os.path.exists(trace):
        return found
    with open(trace) as f:
        for line in f:
            if '"death"' in line or '"Dead"' in line or '"dead"' in line:
                found.append(line.strip()[:200])
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build-endless")
    ap.add_argument("--binary", help="another game binary (e.g. an older bot) run on this tree's assets")
    ap.add_argument("--seconds", type=float, default=150)
    ap.add_argument("what", choices=["blocks", "seeds"])
    ap.add_argument("args", nargs="*")
    a = ap.parse_args()
    binary = a.binary or os.path.join(ROOT, a.build, "app", "vorplex")
    gen = os.path.join(ROOT, a.build, "assets")
    plain = dict(os.environ, VORPLEX_ASSETS=":".join([os.path.join(ROOT, "assets"), gen]))
    if a.what == "seeds":
        lo, hi = (int(a.args[0]), int(a.args[1])) if a.args else (1, 10)
        for seed in range(lo, hi + 1):
            with tempfile.TemporaryDirectory() as tmp:
                trace = os.path.join(tmp, "trace.jsonl")
                r, err = run(binary, 300, seed, plain, trace=trace)
                print(seed, json.dumps({k: r.get(k) for k in ("metres", "deaths", "outcome", "bananas")})
                      if r else err[-400:])
                for d in deaths_in(trace)[:1]:
                    print("    ", d)
        return
    import recipes
    n = len(recipes.BLOCKS)
    ids = list(range(1, n + 1)) if a.args in ([], ["all"]) else [int(x) for x in a.args]
    for k in ids:
        with tempfile.TemporaryDirectory() as ov:
            subprocess.run([sys.executable, os.path.join(HERE, "make_endless.py"), "--out", ov, "--only",
                            str(k)], check=True, capture_output=True)
            env = dict(os.environ, VORPLEX_ASSETS=":".join([ov, os.path.join(ROOT, "assets"), gen]))
            trace = os.path.join(ov, "trace.jsonl")
            r, err = run(binary, a.seconds, 1, env, trace)
            if not r:
                print("Block%d: no report: %s" % (k, err[-300:]))
                continue
            print("Block%-3d metres %5s deaths %s outcome %s bananas %s" % (
                k, r.get("metres"), r.get("deaths"), r.get("outcome"), r.get("bananas")))
            for d in deaths_in(trace)[:3]:
                print("    ", d)


if __name__ == "__main__":
    main()
