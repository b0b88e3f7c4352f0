#!/usr/bin/env python3
# Writes the enemy bird (assets/art/enemies/bird/) and the gorilla seen from behind
# (assets/art/enemies/gorilla_back/) so that neither can be taken for something harmless:
# the enemy bird is a red hawk with an angry brow and a hooked beak (the ride bird is teal and
# friendly); the gorilla's back is brown fur with a silver saddle, shaggy edges and an angry eye
# looking back over its shoulder (the rocks and stones are smooth and grey).
# Sizes and joints stay as the skeletons expect them.
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "../../.."))
OUT = "#2B1D14"
ST = f'stroke="{OUT}" stroke-linejoin="round" stroke-linecap="round"'


def write(folder, name, w, h, joint, defs, body):
    path = os.path.join(REPO, "assets/art", folder, name + ".svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<!-- joint ({joint[0]},{joint[1]}) -->\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def grad(gid, a, b):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{a}"/>'
            f'<stop offset="1" stop-color="{b}"/></linearGradient>')


# --- enemy bird: a red hawk ---
write("enemies/bird", "body", 140, 110, (70, 60), grad("b", "#FF7043", "#B71C1C") + grad("be", "#FFF8E7", "#FFCC80"),
      f'<path d="M70 22 L62 4 L78 16 L80 2 L90 20 Z" fill="#4A148C" {ST} stroke-width="4"/>'
      f'<path d="M14 66 C14 30 50 14 84 20 C112 24 128 44 126 64 C124 90 96 102 66 100 C36 98 14 88 14 66Z" '
      f'fill="url(#b)" {ST} stroke-width="6"/>'
      f'<path d="M40 78 C60 94 96 94 112 76 C100 100 56 102 40 78Z" fill="url(#be)" {ST} stroke-width="3"/>'
      f'<ellipse cx="100" cy="48" rx="10" ry="9" fill="#FFF176" {ST} stroke-width="3"/>'
      f'<circle cx="103" cy="50" r="5" fill="{OUT}"/>'
      f'<path d="M86 34 L114 44" fill="none" {ST} stroke-width="6"/>'
      f'<path d="M118 50 C132 50 140 58 136 70 C132 64 126 64 118 66 Z" fill="#FFCA28" {ST} stroke-width="4"/>'
      f'<path d="M30 50 C40 32 56 24 72 22" fill="none" stroke="#FFF8E7" stroke-opacity="0.6" stroke-width="5" '
      f'stroke-linecap="round"/>')
write("enemies/bird", "wing", 100, 70, (14, 16), grad("w", "#9575CD", "#4527A0"),
      f'<path d="M12 14 C40 4 80 10 94 34 L82 36 L86 46 L70 44 L70 54 L56 48 C56 58 46 62 34 58 '
      f'C20 52 10 34 12 14Z" fill="url(#w)" {ST} stroke-width="5"/>'
      f'<path d="M36 24 C52 28 66 32 78 34" fill="none" stroke="#311B92" stroke-width="3" stroke-linecap="round"/>')
write("enemies/bird", "tail", 70, 60, (62, 30), grad("t", "#7E57C2", "#311B92"),
      f'<path d="M62 30 L8 4 L18 20 L4 30 L18 40 L8 56Z" fill="url(#t)" {ST} stroke-width="5"/>')

# --- gorilla from behind ---
FUR = grad("f", "#6D4C41", "#2E1B14")
SILVER = grad("s", "#F5F5F5", "#9E9E9E")


def shaggy(points):
    # A closed outline with small fur notches between the given points.
    d = f"M{points[0][0]} {points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        nx, ny = -(y1 - y0), (x1 - x0)
        n = max((nx * nx + ny * ny) ** 0.5, 1)
        d += f" L{mx + nx / n * 5:.1f} {my + ny / n * 5:.1f} L{x1} {y1}"
    return d + " Z"


torso_pts = [(14, 130), (10, 100), (16, 66), (32, 34), (54, 16), (75, 10), (96, 16), (118, 34), (134, 66),
             (140, 100), (136, 130), (105, 142), (75, 144), (45, 142)]
write("enemies/gorilla_back", "torso", 150, 150, (75, 140), FUR + SILVER,
      f'<path d="{shaggy(torso_pts)}" fill="url(#f)" {ST} stroke-width="6"/>'
      f'<path d="M40 62 C50 44 100 44 110 62 L104 104 C92 114 58 114 46 104 Z" fill="url(#s)" {ST} stroke-width="4"/>'
      f'<path d="M75 56 L75 104 M56 70 L64 78 M94 70 L86 78 M58 92 L66 96 M92 92 L84 96" fill="none" '
      f'stroke="#757575" stroke-width="3" stroke-linecap="round"/>'
      f'<path d="M30 60 C36 36 50 24 64 20" fill="none" stroke="#FFF8E7" stroke-opacity="0.6" stroke-width="5" '
      f'stroke-linecap="round"/>')
head_pts = [(14, 60), (18, 34), (34, 14), (55, 8), (76, 14), (92, 34), (96, 60), (88, 86), (70, 100), (40, 100),
            (22, 86)]
write("enemies/gorilla_back", "head", 110, 110, (55, 100), FUR,
      f'<ellipse cx="15" cy="58" rx="9" ry="12" fill="#8D6E63" {ST} stroke-width="4"/>'
      f'<path d="{shaggy(head_pts)}" fill="url(#f)" {ST} stroke-width="6"/>'
      # The face turned back over the right shoulder: brow, a red angry eye, a snarl.
      f'<path d="M74 40 C92 38 104 50 104 66 C104 82 90 88 78 84 Z" fill="#A1887F" {ST} stroke-width="4"/>'
      f'<path d="M76 44 L100 52" fill="none" {ST} stroke-width="6"/>'
      f'<ellipse cx="92" cy="58" rx="6" ry="5" fill="#FFEB3B" {ST} stroke-width="3"/>'
      f'<circle cx="94" cy="58" r="3" fill="#D50000"/>'
      f'<path d="M84 76 L88 72 L92 76 L96 72 L100 76" fill="#FFFFFF" {ST} stroke-width="3"/>'
      f'<path d="M28 36 C34 24 44 18 54 16" fill="none" stroke="#FFF8E7" stroke-opacity="0.6" stroke-width="5" '
      f'stroke-linecap="round"/>')
write("enemies/gorilla_back", "arm", 60, 130, (30, 14), FUR,
      f'<path d="M16 12 C12 50 10 90 14 108 L46 108 C50 90 48 50 44 12 C36 4 24 4 16 12 Z" fill="url(#f)" '
      f'{ST} stroke-width="6"/>'
      f'<path d="M10 104 C10 124 50 126 50 104 Z" fill="#5D4037" {ST} stroke-width="5"/>'
      f'<path d="M14 40 L8 46 M46 60 L52 66 M14 78 L8 84" fill="none" {ST} stroke-width="4"/>'
      f'<path d="M24 20 L24 60" fill="none" stroke="#FFF8E7" stroke-opacity="0.5" stroke-width="4" '
      f'stroke-linecap="round"/>')
write("enemies/gorilla_back", "leg", 60, 80, (30, 8), FUR,
      f'<path d="M12 6 L48 6 L48 56 L12 56 Z" fill="url(#f)" {ST} stroke-width="6"/>'
      f'<path d="M6 54 L54 54 C58 60 58 70 54 74 L8 74 C4 70 4 60 6 54 Z" fill="#8D6E63" {ST} stroke-width="5"/>'
      f'<path d="M12 30 L6 34 M48 30 L54 34" fill="none" {ST} stroke-width="4"/>')
