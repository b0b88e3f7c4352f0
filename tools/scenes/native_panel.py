#!/usr/bin/env python3
"""Writes the end screens' native-ad panel (NativeAdmod, an AdModBanner) into the play scene's HUD, after
the end-of-run forms so it draws over them, hidden until an end screen shows it, and points the play
page's bannerNative and NativeAdmod at it. Replaces the object of that name when it is there already."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from menu_scenes import PT, image, obj, rt, text  # noqa: E402

SCENE = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Scenes", "Play.json")


def panel():
    # Below the end forms (their lowest buttons end about 160 units above the bottom edge).
    kids = [
        obj("Image", [rt((0, 0.5), (110, 0), (180, 120)), image(preserveAspect=True)], oid="NativeAdmod_Image"),
        obj("Icon", [rt((0, 0.5), (250, 0), (72, 72)), image(preserveAspect=True)], oid="NativeAdmod_Icon"),
        obj("Headline", [rt((0, 0.5), (425, 0), (250, 60)), text("", 34, "MiddleLeft", PT, 0)],
            oid="NativeAdmod_Headline"),
        obj("Action", [rt((1, 0.5), (-130, 0), (220, 70)), image(color="#3F9A3A", ray=True)],
            [obj("Label", [rt(stretch=True), text("", 30, "MiddleCenter", "#FFF8E7", 2)], oid="NativeAdmod_Action")]),
        obj("Logo", [rt((1, 1), (-18, -18), (28, 28)), image(preserveAspect=True, ray=True)], oid="NativeAdmod_Logo"),
        obj("Badge", [rt((0, 1), (30, -18), (52, 28)), image(color="#FFD54F")],
            [obj("Label", [rt(stretch=True), text("Ad", 22, "MiddleCenter", PT, 0)])]),
    ]
    comps = [rt((0.5, 0), (0, 78), (820, 140)), image("menu/card", ray=True),
             {"type": "AdModBanner", "ImageTextures": "@NativeAdmod_Image", "LogoTexture": "@NativeAdmod_Logo",
              "IconTexture": "@NativeAdmod_Icon", "ActionText": "@NativeAdmod_Action",
              "HeadlineText": "@NativeAdmod_Headline"}]
    return obj("NativeAdmod", comps, kids, active=False, oid="NativeAdmod")


def main():
    with open(SCENE) as f:
        scene = json.load(f)
    hud = next(o for o in scene["objects"] if o.get("name") == "HUD")
    kids = [c for c in hud["children"] if c.get("name") != "NativeAdmod"]
    at = next(i for i, c in enumerate(kids) if c.get("name") == "FormEndlessComplete") + 1
    kids.insert(at, panel())
    hud["children"] = kids
    page = next(o for o in scene["objects"] if o.get("name") == "PagePlay")
    comp = next(c for c in page["components"] if c.get("type") == "PagePlay")
    comp["bannerNative"] = "@NativeAdmod"
    comp["NativeAdmod"] = "@NativeAdmod"
    with open(SCENE, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
