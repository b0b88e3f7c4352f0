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
    kids = [
        obj("Image", [rt((0, 0.5), (120, 0), (200, 150)), image(preserveAspect=True)], oid="NativeAdmod_Image"),
        obj("Icon", [rt((0, 1), (262, -44), (64, 64)), image(preserveAspect=True)], oid="NativeAdmod_Icon"),
        obj("Headline", [rt((0, 1), (470, -44), (330, 60)), text("", 34, "MiddleLeft", PT, 0)],
            oid="NativeAdmod_Headline"),
        obj("Action", [rt((0, 0), (420, 48), (260, 66)), image(color="#3F9A3A", ray=True)],
            [obj("Label", [rt(stretch=True), text("", 30, "MiddleCenter", "#FFF8E7", 2)], oid="NativeAdmod_Action")]),
        obj("Logo", [rt((1, 1), (-22, -22), (32, 32)), image(preserveAspect=True, ray=True)], oid="NativeAdmod_Logo"),
        obj("Badge", [rt((0, 1), (36, -22), (56, 30)), image(color="#FFD54F")],
            [obj("Label", [rt(stretch=True), text("Ad", 22, "MiddleCenter", PT, 0)])]),
    ]
    comps = [rt((1, 0), (-330, 120), (620, 190)), image("menu/card", ray=True),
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
