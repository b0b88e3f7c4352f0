#!/usr/bin/env python3
# Writes assets/art/hud/*.svg.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts  # noqa: E402

OUT = "#2B1D14"
DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../assets/art/hud")
os.makedirs(DIR, exist_ok=True)


def write(name, w, h, body, comment, defs="", pivot=None):
    p = f' data-pivot="{pivot}"' if pivot else ""
    with open(os.path.join(DIR, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{p}>\n'
                f'  <!-- {comment} -->\n  <defs>\n{defs}  </defs>\n{body}\n</svg>\n')


def lin(id_, c0, c1, x2="0.6", y2="1", mid=None):
    m = f'<stop offset="0.5" stop-color="{mid}"/>' if mid else ""
    return (f'    <linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{c0}"/>'
            f'{m}<stop offset="1" stop-color="{c1}"/></linearGradient>\n')


def hl(d, w=6, op=0.7, c="#FFFDE7"):
    return f'  <path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" opacity="{op}"/>'


BANANA = lin("ban", "#FFF176", "#F9A825", mid="#FFD54F")


def banana(sw=8, t="", fill="url(#ban)"):
    return f"""  <g transform="{t}" stroke="{OUT}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round">
    <path d="M30 30 C22 62 38 96 74 104 C92 108 106 104 112 96 C96 96 70 88 56 66 C46 50 44 36 46 26 Z" fill="{fill}"/>
    <path d="M34 30 L30 14 L44 12 L46 26 Z" fill="#8D5524"/>
    <path d="M52 60 C62 80 80 92 100 96" fill="none" stroke="#F9A825" stroke-width="5"/>
  </g>"""


write("banana_icon", 128, 128, banana() + "\n" + hl("M38 44 C38 60 44 74 54 84"), "Banana count icon.", BANANA)

write("metre_icon", 128, 128, f"""  <g stroke="{OUT}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
    <rect x="54" y="40" width="20" height="80" rx="4" fill="#8D5524"/>
    <path d="M14 22 L92 22 L116 44 L92 66 L14 66 Z" fill="url(#wood)"/>
  </g>
  <path d="M28 44 L72 44 M60 34 L74 44 L60 54" fill="none" stroke="#FFF8E7" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M40 114 L88 114" stroke="#43A047" stroke-width="8" stroke-linecap="round"/>
""" + hl("M22 30 L70 30", 5, 0.6), "Distance icon: a signpost pointing on.", lin("wood", "#E8B070", "#C68642"))

# Progress bar: track with 24 px nine-slice borders; the fill sits 8 px in.
write("progress_bar_bg", 512, 48, f"""  <rect x="4" y="4" width="504" height="40" rx="20" fill="url(#track)" stroke="{OUT}" stroke-width="6"/>
  <rect x="11" y="11" width="490" height="26" rx="13" fill="#5D3A1A" opacity="0.55"/>
""" + hl("M24 10 L200 10", 3, 0.45), "Level progress track (nine-slice borders 24 px; the fill sits 8 px in).",
      lin("track", "#8D5524", "#5D3A1A", "0", "1"))
write("progress_bar_fill", 496, 32, """  <rect x="1" y="1" width="494" height="30" rx="15" fill="url(#fill)"/>
  <path d="M16 9 L480 9" stroke="#F1F8E9" stroke-width="5" stroke-linecap="round" opacity="0.6"/>""",
      "Level progress fill (horizontal fill amount).", lin("fill", "#C5E1A5", "#43A047", "0", "1", "#7CB342"))

# The monkey's head, taken from the skeleton's own parts so it always matches the hero.
_, _, _, hdefs, hbody, _ = parts.PARTS["head"]
fx, fy, _, _ = parts.FACE_BOX
face = parts.FACES["face_happy"][0]
write("progress_monkey", 104, 96, f'  <g transform="scale(0.38)">\n{hbody}\n{face}\n  </g>',
      "The monkey's head, riding the progress bar.", "    " + hdefs + "\n")

flag = f"""  <path d="M16 74 L16 8" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
  <path d="M16 74 L16 8" stroke="#A1887F" stroke-width="4" stroke-linecap="round"/>
  <path d="M20 10 C34 4 46 16 70 10 L70 42 C46 48 34 36 20 42 Z" fill="#FFF8E7" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
  <g fill="{OUT}"><rect x="20" y="12" width="12" height="10"/><rect x="44" y="12" width="13" height="9"/><rect x="32" y="22" width="12" height="10"/><rect x="57" y="21" width="12" height="10"/><rect x="20" y="32" width="12" height="9"/><rect x="44" y="32" width="13" height="10"/></g>"""
write("progress_goal", 80, 80, flag, "Finish flag at the end of the progress bar.")

STAR = "M48 6 L60 34 L90 37 L67 57 L74 87 L48 71 L22 87 L29 57 L6 37 L36 34 Z"
write("star_lit", 96, 96, f"""  <path d="{STAR}" fill="url(#gold)" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
""" + hl("M30 40 C32 34 36 30 40 28", 5, 0.9), "Mission star, earned.",
      '    <radialGradient id="gold" cx="0.38" cy="0.35" r="0.75"><stop offset="0" stop-color="#FFF59D"/><stop offset="0.6" stop-color="#FFCA28"/><stop offset="1" stop-color="#FB8C00"/></radialGradient>\n')
write("star_empty", 96, 96, f"""  <path d="{STAR}" fill="url(#dim)" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M48 24 L55 40 L72 42 L59 53 L63 70 L48 61 L33 70 L37 53 L24 42 L41 40 Z" fill="#4E342E" opacity="0.45"/>""",
      "Mission star slot, not earned yet.", lin("dim", "#A1887F", "#6D4C41"))

write("timer_ring_bg", 160, 160, f"""  <circle cx="80" cy="80" r="72" fill="#5D3A1A" stroke="{OUT}" stroke-width="8"/>
  <circle cx="80" cy="80" r="46" fill="url(#cr)" stroke="{OUT}" stroke-width="6"/>
""" + hl("M48 62 C52 50 60 42 70 38", 5, 0.8, "#FFFFFF"), "Ride timer background; the ride icon sits in the middle.",
      lin("cr", "#FFF8E7", "#F6E3BC"))
write("timer_ring_fill", 160, 160, f"""  <path fill-rule="evenodd" fill="url(#ring)" d="M80 12 A68 68 0 1 1 79.99 12 Z M80 36 A44 44 0 1 0 80.01 36 Z"/>
""" + hl("M30 62 C34 46 46 30 62 22", 6, 0.6), "Ride timer ring, drawn with a radial fill amount from the top.",
      lin("ring", "#FFD54F", "#F4511E", "1", "1", "#FF8A3D"))

write("surf_gauge_bg", 384, 56, f"""  <rect x="4" y="4" width="376" height="48" rx="24" fill="url(#sg)" stroke="{OUT}" stroke-width="6"/>
  <rect x="11" y="11" width="362" height="34" rx="17" fill="#0B3D4A" opacity="0.5"/>
""" + hl("M26 10 L160 10", 3, 0.45), "Surf gauge track (nine-slice borders 28 px; the fill sits 8 px in).",
      lin("sg", "#4A9886", "#255C2E", "0", "1"))
waves = "".join(f'<path d="M{x} 28 q8 -10 16 0 q8 10 16 0" fill="none" stroke="#E0F7FA" stroke-width="4" stroke-linecap="round" opacity="0.55"/>'
                for x in range(12, 340, 48))
write("surf_gauge_fill", 368, 40, f"""  <rect x="1" y="1" width="366" height="38" rx="19" fill="url(#sf)"/>
  {waves}
  <path d="M18 9 L350 9" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.55"/>""",
      "Surf gauge fill (horizontal fill amount).", lin("sf", "#A8E2D6", "#0097A7", "0", "1", "#4DD0E1"))


def board(fill, foam, extra=""):
    # A curling wave: the surf dash.
    return f"""  <path d="M8 84 C12 50 34 16 70 12 C88 10 96 24 90 36 C84 28 70 28 64 40 C58 54 70 66 90 62 L90 84 Z" fill="{fill}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M20 70 C26 46 44 26 66 20" fill="none" stroke="{foam}" stroke-width="6" stroke-linecap="round" opacity="0.9"/>
  <path d="M8 84 L90 84" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>
{extra}"""


write("surf_icon", 96, 96, board("#90A4AE", "#CFD8DC"), "Surf dash, still charging (muted wave).")
spark = """  <path d="M78 56 L82 66 L92 70 L82 74 L78 84 L74 74 L64 70 L74 66 Z" fill="#FFF59D" stroke="#2B1D14" stroke-width="4" stroke-linejoin="round"/>
  <path d="M20 14 L23 21 L30 24 L23 27 L20 34 L17 27 L10 24 L17 21 Z" fill="#FFF59D" stroke="#2B1D14" stroke-width="3" stroke-linejoin="round"/>"""
write("surf_icon_ready", 96, 96, board("url(#sb)", "#FFFFFF", spark),
      "Surf dash ready: a bright wave with sparkles.", lin("sb", "#80DEEA", "#0097A7"))


def round_button(size, c0, c1, rim="#7A4A22", id_="face"):
    c = size / 2
    return (f'  <circle cx="{c}" cy="{c + 3}" r="{c - 6}" fill="#2B1D14" opacity="0.35"/>\n'
            f'  <circle cx="{c}" cy="{c}" r="{c - 8}" fill="{rim}" stroke="{OUT}" stroke-width="8"/>\n'
            f'  <circle cx="{c}" cy="{c - 2}" r="{c - 20}" fill="url(#{id_})"/>\n'
            + hl(f"M{c * 0.42:.0f} {c * 0.8:.0f} C{c * 0.48:.0f} {c * 0.56:.0f} {c * 0.62:.0f} {c * 0.42:.0f} {c * 0.8:.0f} {c * 0.36:.0f}",
                 size * 0.045, 0.7, "#FFFFFF")), lin(id_, c0, c1)


b, d = round_button(160, "#FFF8E7", "#E8B070")
write("button_round", 160, 160, b, "Round power-up button background; an icon sits in the middle.", d)

write("icon_magnet", 112, 112, f"""  <g stroke="{OUT}" stroke-width="8" stroke-linejoin="round">
    <path d="M20 52 C20 24 36 12 56 12 C76 12 92 24 92 52 L92 70 L68 70 L68 52 C68 42 62 38 56 38 C50 38 44 42 44 52 L44 70 L20 70 Z" fill="url(#red)"/>
    <rect x="20" y="70" width="24" height="26" rx="3" fill="#ECEFF1"/>
    <rect x="68" y="70" width="24" height="26" rx="3" fill="#ECEFF1"/>
  </g>
""" + hl("M28 48 C28 34 36 24 48 20", 6, 0.7), "Magnet power-up icon.", lin("red", "#FF8A65", "#C62828"))

write("icon_shield", 112, 112, f"""  <path d="M56 8 C70 16 84 18 98 18 C98 62 84 90 56 104 C28 90 14 62 14 18 C28 18 42 16 56 8 Z" fill="url(#sh)" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
  <path d="M56 24 C64 28 74 30 84 30 C82 62 72 80 56 90 Z" fill="#FFFFFF" opacity="0.22"/>
  <path d="M56 34 L61 48 L76 49 L64 58 L68 73 L56 64 L44 73 L48 58 L36 49 L51 48 Z" fill="#FFD54F" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
""" + hl("M26 28 C28 50 34 64 42 76", 6, 0.6), "Shield (protect) power-up icon.", lin("sh", "#80DEEA", "#1E88E5"))

write("icon_x2_banana", 112, 112, banana(7, "translate(-14 -6) scale(0.82)") + f"""
  <text x="46" y="100" font-family="DejaVu Sans" font-weight="bold" font-size="40" fill="#FFFFFF" stroke="{OUT}" stroke-width="8" stroke-linejoin="round" paint-order="stroke">x2</text>""",
      "Double bananas power-up icon.", BANANA)

HEART = "M56 96 C24 74 10 56 12 38 C14 22 28 14 40 16 C48 17 54 22 56 30 C58 22 64 17 72 16 C84 14 98 22 100 38 C102 56 88 74 56 96 Z"
write("icon_revive", 112, 112, f"""  <g stroke="{OUT}" stroke-width="6" stroke-linejoin="round">
    <path d="M16 46 C4 42 2 30 6 22 C12 28 18 30 24 30 Z" fill="#FFFFFF"/>
    <path d="M96 46 C108 42 110 30 106 22 C100 28 94 30 88 30 Z" fill="#FFFFFF"/>
  </g>
  <path d="{HEART}" fill="url(#heart)" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
  <path d="M56 42 L56 74 M40 58 L72 58" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>
""" + hl("M24 36 C26 28 32 24 38 24", 6, 0.8, "#FFFFFF"), "Revive (reborn) power-up icon: a winged heart.",
      lin("heart", "#FF8A80", "#D32F2F"))

write("badge_add", 56, 56, f"""  <circle cx="28" cy="28" r="23" fill="url(#g)" stroke="{OUT}" stroke-width="5"/>
  <path d="M28 16 L28 40 M16 28 L40 28" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>""",
      "Add sign on a power-up button with none left.", lin("g", "#9CCC65", "#2E7D32"))
write("badge_count", 80, 48, f"""  <rect x="4" y="4" width="72" height="40" rx="20" fill="#5D3A1A" stroke="#FFF8E7" stroke-width="4"/>
  <rect x="1.5" y="1.5" width="77" height="45" rx="22.5" fill="none" stroke="{OUT}" stroke-width="3"/>""",
      "Count badge behind a power-up's 'x3' text (nine-slice borders 22 px).")

b, d = round_button(128, "#FFF8E7", "#E8B070")
write("button_pause", 128, 128, b + f"""
  <rect x="44" y="40" width="14" height="44" rx="5" fill="#7A4A22" stroke="{OUT}" stroke-width="4"/>
  <rect x="70" y="40" width="14" height="44" rx="5" fill="#7A4A22" stroke="{OUT}" stroke-width="4"/>""",
      "Pause button.", d)


def arrow(down):
    pts = "M96 40 L146 96 L116 96 L116 148 L76 148 L76 96 L46 96 Z"
    t = ' transform="rotate(180 96 94)"' if down else ""
    return (f'  <path d="{pts}"{t} fill="#FFF8E7" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>')


b, d = round_button(192, "#AED581", "#43A047", "#2E7D32")
write("button_jump", 192, 192, b + "\n" + arrow(False), "Jump button of the button controls.", d)
b, d = round_button(192, "#FFB74D", "#F4511E", "#A3441A")
write("button_down", 192, 192, b + "\n" + arrow(True), "Drop-down button of the button controls.", d)
b, d = round_button(192, "#A8E2D6", "#0097A7", "#00606B")
write("button_surf", 192, 192, b + '\n  <g transform="translate(48 46)">\n' + board("#FFF8E7", "#4DD0E1") + "\n  </g>",
      "Surf dash button of the button controls.", d)

write("title_panel", 512, 160, f"""  <path d="M60 12 L60 40 M452 12 L452 40" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
  <path d="M60 12 L60 40 M452 12 L452 40" stroke="#C5A572" stroke-width="4" stroke-linecap="round"/>
  <rect x="8" y="32" width="496" height="118" rx="26" fill="url(#plank)" stroke="{OUT}" stroke-width="8"/>
  <rect x="26" y="48" width="460" height="86" rx="16" fill="url(#cream)" stroke="#8D5524" stroke-width="5"/>
  <circle cx="20" cy="91" r="5" fill="#5D3A1A"/><circle cx="492" cy="91" r="5" fill="#5D3A1A"/>
""" + hl("M44 56 L220 56", 6, 0.8, "#FFFFFF"), "Wooden title sign (nine-slice borders 48 px).",
      lin("plank", "#D99A55", "#8D5524", "0", "1") + lin("cream", "#FFF8E7", "#F6E3BC", "0", "1"))
print("hud written")
