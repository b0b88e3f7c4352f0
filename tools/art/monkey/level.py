#!/usr/bin/env python3
# Writes assets/art/level/*.svg: ground tiles, platforms, the finish gate and decoration.
import math
import os

OUT = "#2B1D14"
DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../assets/art/level")
os.makedirs(DIR, exist_ok=True)


def write(name, w, h, body, comment, defs="", pivot=None):
    p = f' data-pivot="{pivot}"' if pivot else ""
    with open(os.path.join(DIR, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{p}>\n'
                f'  <!-- {comment} -->\n  <defs>\n{defs}  </defs>\n{body}\n</svg>\n')


def lin(id_, c0, c1, x2="0", y2="1", mid=None):
    m = f'<stop offset="0.5" stop-color="{mid}"/>' if mid else ""
    return (f'    <linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{c0}"/>'
            f'{m}<stop offset="1" stop-color="{c1}"/></linearGradient>\n')


def hl(d, w=6, op=0.6, c="#F1F8E9"):
    return f'  <path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" opacity="{op}"/>'


EARTH = lin("earth", "#9A6A40", "#7E522F")  # ends on the fill colour so the rows join
GRASS = lin("grass", "#AED581", "#7CB342", mid="#9CCC65")
TOP = 16  # the walkable grass line, px from the top


def grass_edge(x0, x1, step=4):
    # Lower edge of the grass band: period 64 px, so tiles of 128 and 256 join anywhere.
    return " ".join(f"L{x} {44 + 7 * math.sin(2 * math.pi * x / 64):.1f}" for x in range(x0, x1 + 1, step))


def pebbles(w, h, y0, seed, period=True):
    # Kept clear of the sides (end pieces sit there); crossing the bottom, one is drawn again at the top.
    # Deterministic pebbles; anything crossing a side is drawn again one width over.
    out = []
    s = seed
    for _ in range(9):
        s = (s * 1103515245 + 12345) % 2 ** 31
        x = 20 + s % (w - 40)
        s = (s * 1103515245 + 12345) % 2 ** 31
        y = y0 + s % (h - y0 - 14)
        r = 5 + s % 7
        for dy in ((-h, 0, h) if period else (0,)):
            out.append(f'<ellipse cx="{x}" cy="{y + dy}" rx="{r + 3}" ry="{r}" fill="#5D3A1A" opacity="0.45"/>'
                       f'<ellipse cx="{x - 2}" cy="{y + dy - 2}" rx="{r}" ry="{r * 0.6:.1f}" fill="#B98A5A" opacity="0.5"/>')
    return "  " + "".join(out)


def tufts(w, step, start=8):
    # Small blades on the grass line (always inside the tile so nothing is cut at the sides).
    out = []
    for x in range(start, w - 8, step):
        out.append(f'<path d="M{x} {TOP} L{x + 4} {TOP - 10} L{x + 8} {TOP}" fill="#9CCC65" stroke="#2F7D3E" stroke-width="3" stroke-linejoin="round"/>')
    return "  " + "".join(out)


# Ground top tile: grass over dirt, the sides carry no outline so tiles repeat.
# (the band is built below from plain points to keep it simple)
pts = [(x, 44 + 7 * math.sin(2 * math.pi * x / 64)) for x in range(-8, 265, 4)]  # past both sides: no cut line ends
band = f"M-8 {TOP} L264 {TOP} " + " ".join(f"L{x} {y:.1f}" for x, y in reversed(pts)) + " Z"
edge = " ".join(f"L{x} {y:.1f}" for x, y in pts)
ground_top = f"""  <rect x="-2" y="{TOP}" width="260" height="116" fill="url(#earth)"/>
{pebbles(256, 128, 62, 7, period=False)}
  <path d="{band}" fill="url(#grass)"/>
  <path d="M{pts[0][0]} {pts[0][1]:.1f} {edge}" fill="none" stroke="#2F7D3E" stroke-width="5" stroke-linejoin="round"/>
  <path d="M-2 {TOP} L258 {TOP}" stroke="{OUT}" stroke-width="6"/>
{tufts(256, 32)}
  <path d="M-2 {TOP + 6} L258 {TOP + 6}" stroke="#E6F5C8" stroke-width="4" opacity="0.6"/>"""
write("ground_top", 256, 128, ground_top,
      f"Ground tile with a grass top; repeats sideways, the walkable grass line is {TOP} px from the top.",
      EARTH + GRASS)

write("ground_fill", 256, 256, f"""  <rect x="-2" y="-2" width="260" height="260" fill="#7E522F"/>
{pebbles(256, 256, 0, 3)}""", "Dirt under the ground tiles; repeats in both directions.")


def ground_end(right):
    # End cap of the top row: the open side matches ground_top's edge, the closed side is rounded.
    p = [(x, 44 + 7 * math.sin(2 * math.pi * x / 64)) for x in range(24, 141, 4)]
    dirt = f"M140 {TOP} L140 132 L26 132 C26 100 14 60 18 40 C20 26 26 {TOP} 40 {TOP} Z"
    band = (f"M40 {TOP} L140 {TOP} L140 {p[-1][1]:.1f} " + " ".join(f"L{x} {y:.1f}" for x, y in reversed(p))
            + f" C18 48 18 30 28 22 C32 18 36 {TOP} 40 {TOP} Z")
    outline = f"M140 {TOP} L40 {TOP} C26 {TOP} 20 26 18 40 C14 60 26 100 26 134"
    g = f"""  <path d="{dirt}" fill="url(#earth)"/>
  <ellipse cx="70" cy="96" rx="10" ry="7" fill="#5D3A1A" opacity="0.45"/><ellipse cx="104" cy="70" rx="8" ry="6" fill="#5D3A1A" opacity="0.45"/>
  <path d="{band}" fill="url(#grass)"/>
  <path d="M24 {p[0][1]:.1f} {' '.join(f'L{x} {y:.1f}' for x, y in p)}" fill="none" stroke="#2F7D3E" stroke-width="5" stroke-linejoin="round"/>
  <path d="{outline}" fill="none" stroke="{OUT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M56 {TOP - 10} L60 {TOP} L52 {TOP} Z" fill="#9CCC65" stroke="#2F7D3E" stroke-width="3" stroke-linejoin="round"/>
  <path d="M90 {TOP} L94 {TOP - 10} L98 {TOP} Z" fill="#9CCC65" stroke="#2F7D3E" stroke-width="3" stroke-linejoin="round"/>
  <path d="M30 30 C34 24 40 22 48 22" fill="none" stroke="#F1F8E9" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
  <path d="M48 {TOP + 6} L140 {TOP + 6}" stroke="#E6F5C8" stroke-width="4" opacity="0.6"/>"""
    if right:
        g = f'  <g transform="translate(128 0) scale(-1 1)">\n{g}\n  </g>'
    return g


write("ground_left", 128, 128, ground_end(False), "Left end of a ground strip; its right side joins ground_top.", EARTH + GRASS)
write("ground_right", 128, 128, ground_end(True), "Right end of a ground strip; its left side joins ground_top.", EARTH + GRASS)

def fill_end(right):
    # Dirt side under ground_left/right: the outline meets theirs at x = 26 and repeats every 256 px.
    pts = [(26 + 3 * (1 - math.cos(2 * math.pi * y / 256)), y) for y in range(-8, 265, 8)]
    edge = " ".join(f"L{x:.1f} {y}" for x, y in pts)
    g = f"""  <path d="M140 -8 {edge} L140 264 Z" fill="#7E522F"/>
  <ellipse cx="80" cy="70" rx="11" ry="7" fill="#5D3A1A" opacity="0.45"/><ellipse cx="104" cy="180" rx="9" ry="6" fill="#5D3A1A" opacity="0.45"/>
  <ellipse cx="60" cy="214" rx="7" ry="5" fill="#B98A5A" opacity="0.5"/>
  <path d="M{pts[0][0]:.1f} -8 {edge}" fill="none" stroke="{OUT}" stroke-width="6"/>"""
    if right:
        g = f'  <g transform="translate(128 0) scale(-1 1)">\n{g}\n  </g>'
    return g


write("ground_fill_left", 128, 256, fill_end(False), "Left side of the dirt under ground_left; repeats downwards.")
write("ground_fill_right", 128, 256, fill_end(True), "Right side of the dirt under ground_right; repeats downwards.")


write("plank", 256, 64, f"""  <rect x="6" y="8" width="244" height="34" rx="10" fill="url(#wood)" stroke="{OUT}" stroke-width="6"/>
  <path d="M40 42 L40 58 M216 42 L216 58" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
  <path d="M40 42 L40 58 M216 42 L216 58" stroke="#8D5524" stroke-width="4" stroke-linecap="round"/>
  <path d="M24 25 C70 21 110 29 150 24 C180 21 200 27 232 24" fill="none" stroke="#8D5524" stroke-width="4" stroke-linecap="round"/>
  <path d="M88 16 L88 40 M168 16 L168 40" stroke="#8D5524" stroke-width="3" opacity="0.8"/>
  <circle cx="22" cy="25" r="4" fill="#5D3A1A"/><circle cx="234" cy="25" r="4" fill="#5D3A1A"/>
  <path d="M18 14 L120 14" stroke="#FFF3D6" stroke-width="4" stroke-linecap="round" opacity="0.6"/>""",
      "One-way wooden plank; the walkable top is 8 px from the top.", lin("wood", "#E8B070", "#C68642"))

write("stone_platform", 384, 160, f"""  <path d="M12 24 L372 24 C376 50 360 72 330 84 C300 120 250 150 196 154 C140 150 90 124 58 86 C24 72 8 50 12 24 Z" fill="url(#stone)" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
  <path d="M70 92 C110 100 150 96 180 108 M230 100 C260 96 290 98 316 86 M150 130 C180 136 210 132 236 124" fill="none" stroke="#5D6B73" stroke-width="5" stroke-linecap="round"/>
  <path d="M8 16 L376 16 L376 30 C350 44 330 34 300 42 C270 50 250 38 220 44 C190 50 170 38 140 44 C110 50 90 38 60 44 C40 48 22 40 8 32 Z" fill="url(#grass)" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M20 40 C40 60 40 80 34 96" fill="none" stroke="#2F7D3E" stroke-width="6" stroke-linecap="round"/>
  <circle cx="34" cy="98" r="6" fill="#7CB342" stroke="#1B3A22" stroke-width="3"/>
  <path d="M340 42 C350 62 346 76 340 88" fill="none" stroke="#2F7D3E" stroke-width="6" stroke-linecap="round"/>
  <path d="M30 26 L200 26" stroke="#F1F8E9" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
  <path d="M70 64 C80 56 96 54 110 56" fill="none" stroke="#ECEFF1" stroke-width="5" stroke-linecap="round" opacity="0.5"/>""",
      "Floating stone platform with a grass top; the walkable line is 16 px from the top.",
      lin("stone", "#B0BEC5", "#607D8B", "0.4") + GRASS)

check = "".join(f'<rect x="{48 + i * 20}" y="{60 + j * 18}" width="20" height="18" fill="{OUT if (i + j) % 2 else "#FFF8E7"}"/>'
                for i in range(8) for j in range(3))
write("goal_gate", 256, 384, f"""  <g stroke="{OUT}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
    <rect x="18" y="40" width="30" height="340" rx="8" fill="url(#bamboo)"/>
    <rect x="208" y="40" width="30" height="340" rx="8" fill="url(#bamboo)"/>
  </g>
  <path d="M20 140 L46 140 M20 240 L46 240 M210 140 L236 140 M210 240 L236 240" stroke="#2E7D32" stroke-width="5" stroke-linecap="round"/>
  <path d="M48 58 C100 68 156 68 208 58 L208 118 C156 128 100 128 48 118 Z" fill="#FFF8E7"/>
  <g clip-path="url(#banner)">{check}</g>
  <path d="M48 58 C100 68 156 68 208 58 L208 118 C156 128 100 128 48 118 Z" fill="none" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M33 40 L33 6" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
  <path d="M36 8 C52 2 62 14 84 8 L84 36 C62 42 52 30 36 36 Z" fill="#E53935" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M223 40 L223 6" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
  <path d="M226 8 C238 4 244 12 252 8 L252 32 C244 36 238 28 226 32 Z" fill="#FFD54F" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M26 56 L26 180" stroke="#F1F8E9" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
  <path d="M216 56 L216 180" stroke="#F1F8E9" stroke-width="5" stroke-linecap="round" opacity="0.6"/>""",
      "End-of-level gate: bamboo posts, checkered banner and flags; pivot at the ground between the posts.",
      lin("bamboo", "#C5E1A5", "#7CB342", "1", "0") +
      '    <clipPath id="banner"><path d="M48 58 C100 68 156 68 208 58 L208 118 C156 128 100 128 48 118 Z"/></clipPath>\n',
      pivot="0.5 0.0")

write("bush", 256, 160, f"""  <path d="M16 152 C4 124 22 96 50 100 C52 64 92 48 118 68 C134 32 190 36 198 76 C226 70 252 100 240 130 C246 140 244 148 240 152 Z" fill="url(#leafg)" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
  <path d="M60 120 C70 106 84 102 96 104 M140 96 C150 86 166 84 176 90" fill="none" stroke="#2E7D32" stroke-width="5" stroke-linecap="round"/>
  <circle cx="92" cy="130" r="8" fill="#F4511E" stroke="{OUT}" stroke-width="4"/><circle cx="176" cy="124" r="8" fill="#F4511E" stroke="{OUT}" stroke-width="4"/>
  <path d="M36 104 C44 94 54 92 64 94 M104 66 C114 56 126 54 136 58" fill="none" stroke="#C5E1A5" stroke-width="6" stroke-linecap="round" opacity="0.8"/>""",
      "Round bush with berries.", lin("leafg", "#9CCC65", "#2E7D32", "0.5", "1", "#43A047"), pivot="0.5 0.0")


def frond(angle, length):
    a = math.radians(angle)
    x1, y1 = 96 + length * math.sin(a), 154 - length * math.cos(a)
    cx, cy = 96 + length * 0.5 * math.sin(a) - 20 * math.cos(a), 154 - length * 0.5 * math.cos(a) - 20 * math.sin(a)
    nx, ny = math.cos(a) * 24, math.sin(a) * 24
    return (f'<path d="M96 154 Q{cx - nx:.0f} {cy - ny:.0f} {x1:.0f} {y1:.0f} Q{cx + nx:.0f} {cy + ny:.0f} 96 154 Z" '
            f'fill="url(#fern)" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M96 154 Q{cx:.0f} {cy:.0f} {x1:.0f} {y1:.0f}" fill="none" stroke="#2E7D32" stroke-width="3"/>')


write("fern", 192, 160, "  " + "".join(frond(a, l) for a, l in ((-62, 90), (62, 92), (-34, 118), (34, 116), (0, 136))),
      "Fern clump.", lin("fern", "#AED581", "#43A047"), pivot="0.5 0.0")

write("rock", 160, 112, f"""  <path d="M10 106 C6 80 20 50 48 38 C62 14 104 10 124 32 C148 44 156 80 150 106 Z" fill="url(#rk)" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
  <path d="M70 60 C86 64 96 78 100 96 M110 48 C122 56 128 66 130 76" fill="none" stroke="#546E7A" stroke-width="5" stroke-linecap="round"/>
  <path d="M34 66 C40 52 52 44 64 40" fill="none" stroke="#ECEFF1" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
  <path d="M14 104 C40 92 60 96 76 104" fill="#7CB342" stroke="#2F7D3E" stroke-width="4"/>""",
      "Mossy rock.", lin("rk", "#B0BEC5", "#607D8B", "0.5"), pivot="0.5 0.0")

write("mushroom", 112, 128, f"""  <path d="M40 120 C38 96 40 76 44 64 L68 64 C72 76 74 96 72 120 Z" fill="#FFF8E7" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>
  <path d="M8 66 C8 30 30 8 56 8 C82 8 104 30 104 66 C80 74 32 74 8 66 Z" fill="url(#cap)" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>
  <circle cx="36" cy="40" r="8" fill="#FFF8E7"/><circle cx="70" cy="28" r="7" fill="#FFF8E7"/><circle cx="80" cy="54" r="6" fill="#FFF8E7"/>
  <path d="M22 44 C24 32 32 22 42 18" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>""",
      "Spotted mushroom.", lin("cap", "#FF8A65", "#D84315", "0.5"), pivot="0.5 0.0")
print("level written")
