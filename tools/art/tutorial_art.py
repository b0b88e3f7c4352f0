#!/usr/bin/env python3
"""Writes the tutorial's pictures (assets/art/tutorial/*.svg): the pointing hand, the tap ring,
the swipe and gauge arrows, and the five slides shown before play. The SVG files are the
sources the build rasterises; this script only keeps the slides' shared drawing (the monkey,
the ground, the sky) in one place. Rerun it after changing a drawing, then look at the slides
(scripts/tutorial_screenshots.sh)."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "tutorial")
OL = "#2B1D14"
W, H = 1000, 510


def svg(w, h, body, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n%s</svg>\n' % (w, h, w, h, comment, body))


def hand():
    # Index finger pointing down; the fingertip is at (51, 190) (pivot 0.3, 0.05 of 170x200).
    return svg(170, 200, """  <defs>
    <linearGradient id="skin" x1="0" y1="0" x2="0.8" y2="1"><stop offset="0" stop-color="#FFE7CC"/><stop offset="1" stop-color="#E9B48A"/></linearGradient>
    <linearGradient id="cuff" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4DD0E1"/><stop offset="1" stop-color="#2A9DAE"/></linearGradient>
  </defs>
  <g stroke="%s" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
    <rect x="54" y="8" width="96" height="40" rx="12" fill="url(#cuff)"/>
    <path d="M60 48 L144 48 C156 70 158 96 150 118 C144 132 128 138 112 136 L78 136 L78 178 C78 192 60 196 52 190 C40 182 38 170 38 160 L38 96 C38 74 46 58 60 48 Z" fill="url(#skin)"/>
    <path d="M78 100 C90 96 104 98 112 104" fill="none" stroke-width="5"/>
    <path d="M100 118 C112 114 128 116 134 122" fill="none" stroke-width="5"/>
  </g>
  <path d="M50 92 C50 76 56 66 66 60" fill="none" stroke="#FFFDF5" stroke-width="7" stroke-linecap="round" opacity="0.75"/>
  <path d="M62 22 L120 22" stroke="#E0F7FA" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
""" % OL, "A pointing hand, fingertip at the bottom left, for the tutorial's gestures.")


def ring():
    return svg(140, 140, """  <circle cx="70" cy="70" r="56" fill="#FFF8E7" fill-opacity="0.25" stroke="#FFF8E7" stroke-width="10"/>
  <circle cx="70" cy="70" r="56" fill="none" stroke="%s" stroke-width="4" opacity="0.6"/>
""" % OL, "The ring a tap leaves under the finger.")


def arrow(direction):
    # A chunky arrow with a dotted tail, drawn pointing down and turned.
    w, h = (120, 300) if direction == "down" else ((400, 120) if direction == "right" else (110, 150))
    if direction == "up":
        body = """  <path d="M55 8 L102 64 L74 64 L74 142 L36 142 L36 64 L8 64 Z" fill="#FFCA28" stroke="%s" stroke-width="8" stroke-linejoin="round"/>
  <path d="M30 58 L54 30" stroke="#FFFDE7" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
""" % OL
        return svg(w, h, body, "Points up at the surf gauge.")
    if direction == "down":
        body = """  <g fill="#FFF8E7" stroke="%s" stroke-width="5" opacity="0.9">
    <circle cx="60" cy="22" r="12"/><circle cx="60" cy="66" r="14"/><circle cx="60" cy="114" r="16"/>
  </g>
  <path d="M20 160 L100 160 L100 160 L60 220 Z M60 292 L112 196 L80 196 L80 150 L40 150 L40 196 L8 196 Z" fill="#FFCA28" stroke="%s" stroke-width="8" stroke-linejoin="round"/>
""" % (OL, OL)
        return svg(w, h, body, "The way a swipe down goes.")
    body = """  <g fill="#FFF8E7" stroke="%s" stroke-width="5" opacity="0.9">
    <circle cx="22" cy="60" r="12"/><circle cx="72" cy="60" r="14"/><circle cx="128" cy="60" r="16"/>
  </g>
  <path d="M392 60 L290 8 L290 40 L170 40 L170 80 L290 80 L290 112 Z" fill="#FFCA28" stroke="%s" stroke-width="8" stroke-linejoin="round"/>
  <path d="M186 50 L270 50" stroke="#FFFDE7" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
""" % (OL, OL)
    return svg(w, h, body, "The way a swipe right goes.")


def defs():
    return """  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5CC6CC"/><stop offset="1" stop-color="#A8E2D6"/></linearGradient>
    <linearGradient id="earth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9A6A40"/><stop offset="1" stop-color="#6E4527"/></linearGradient>
    <linearGradient id="fur" x1="0" y1="0" x2="0.8" y2="1"><stop offset="0" stop-color="#A1887F"/><stop offset="1" stop-color="#6D4C41"/></linearGradient>
    <linearGradient id="skin" x1="0" y1="0" x2="0.8" y2="1"><stop offset="0" stop-color="#FFE7CC"/><stop offset="1" stop-color="#E9B48A"/></linearGradient>
  </defs>
  <rect x="6" y="6" width="988" height="498" rx="36" fill="url(#sky)" stroke="%s" stroke-width="8"/>
  <g fill="#86C6B8" opacity="0.8"><circle cx="180" cy="380" r="150"/><circle cx="520" cy="400" r="190"/><circle cx="860" cy="370" r="160"/></g>
""" % OL


def ground(x0, x1, top=400):
    return ('  <path d="M%d %d L%d %d L%d 498 L%d 498 Z" fill="url(#earth)" stroke="%s" stroke-width="8" '
            'stroke-linejoin="round"/>\n  <path d="M%d %d L%d %d" stroke="#7CB342" stroke-width="18" '
            'stroke-linecap="round"/>\n' % (x0, top, x1, top, x1, x0, OL, x0 + 8, top + 4, x1 - 8, top + 4))


def monkey(x, y, s=1.0, pose="run"):
    """A monkey standing with its feet at (x, y)."""
    arm = "M-22 -58 L-48 -80" if pose == "jump" else "M-22 -52 L-44 -34"
    return ('  <g transform="translate(%d %d) scale(%.2f)" stroke="%s" stroke-width="7" stroke-linejoin="round" '
            'stroke-linecap="round">\n'
            '    <path d="M-16 -8 L-26 0 M14 -8 L24 0" fill="none" stroke-width="10"/>\n'
            '    <path d="M26 -40 C56 -44 60 -78 44 -92" fill="none" stroke-width="8"/>\n'
            '    <ellipse cx="0" cy="-38" rx="30" ry="34" fill="url(#fur)"/>\n'
            '    <path d="%s" fill="none" stroke-width="10"/><path d="M22 -54 L46 -72" fill="none" stroke-width="10"/>\n'
            '    <circle cx="-30" cy="-104" r="13" fill="url(#fur)"/><circle cx="30" cy="-104" r="13" fill="url(#fur)"/>\n'
            '    <circle cx="0" cy="-100" r="32" fill="url(#fur)"/>\n'
            '    <ellipse cx="8" cy="-94" rx="22" ry="18" fill="url(#skin)"/>\n'
            '    <circle cx="0" cy="-102" r="4" fill="%s" stroke="none"/><circle cx="16" cy="-102" r="4" fill="%s" stroke="none"/>\n'
            '    <path d="M2 -88 C8 -84 14 -84 18 -88" fill="none" stroke-width="4"/>\n'
            '  </g>\n' % (x, y, s, OL, arm, OL, OL))


def arc(points, dashed=True):
    d = "M%d %d " % points[0] + " ".join("Q%d %d %d %d" % (points[i][0], points[i][1], points[i + 1][0], points[i + 1][1])
                                         for i in range(1, len(points) - 1, 2))
    return ('  <path d="%s" fill="none" stroke="#FFF8E7" stroke-width="10" stroke-linecap="round" '
            'stroke-dasharray="%s"/>\n' % (d, "2 26" if dashed else "0"))


def small_hand(x, y, label=None):
    # The tap: a ring under a fingertip at (x, y).
    return ('  <circle cx="%d" cy="%d" r="34" fill="#FFF8E7" fill-opacity="0.35" stroke="#FFF8E7" stroke-width="8"/>\n'
            '  <g transform="translate(%d %d) scale(0.75) translate(-51 -190)">\n%s  </g>\n'
            % (x, y, x, y, hand_body()))


def hand_body():
    return """    <g stroke="#2B1D14" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
      <rect x="54" y="8" width="96" height="40" rx="12" fill="#4DD0E1"/>
      <path d="M60 48 L144 48 C156 70 158 96 150 118 C144 132 128 138 112 136 L78 136 L78 178 C78 192 60 196 52 190 C40 182 38 170 38 160 L38 96 C38 74 46 58 60 48 Z" fill="url(#skin)"/>
    </g>
"""


def badge(x, y, text):
    return ('  <g><rect x="%d" y="%d" width="90" height="64" rx="20" fill="#FFCA28" stroke="%s" stroke-width="6"/>'
            '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="40" text-anchor="middle" '
            'fill="%s">%s</text></g>\n' % (x - 45, y - 32, OL, x, y + 14, OL, text))


def slide_jump():
    b = defs() + ground(6, 520) + ground(640, 994)
    b += arc([(300, 390), (480, 120), (700, 390)])
    b += monkey(250, 396) + small_hand(820, 170)
    return svg(W, H, b, "Slide: tap the screen to jump over a pit.")


def slide_double():
    b = defs() + ground(6, 380) + ground(800, 994)
    b += arc([(230, 390), (330, 150), (430, 230), (560, 20), (830, 390)])
    b += monkey(180, 396) + monkey(430, 236, 0.8, "jump") + small_hand(760, 150) + badge(760, 250, "x2")
    return svg(W, H, b, "Slide: tap again in the air to double jump over a wide pit.")


def slide_drop():
    b = defs() + ground(6, 994)
    b += ('  <rect x="120" y="220" width="560" height="34" rx="10" fill="#C68642" stroke="%s" stroke-width="7"/>\n'
          '  <path d="M140 230 L660 230" stroke="#E8B070" stroke-width="6" stroke-linecap="round"/>\n' % OL)
    b += monkey(420, 224) + monkey(560, 396, 0.9)
    b += '  <path d="M470 250 L520 370" stroke="#FFF8E7" stroke-width="10" stroke-linecap="round" stroke-dasharray="2 24"/>\n'
    b += ('  <g transform="translate(820 110)">%s</g>\n' % arrow_shape_down())
    return svg(W, H, b, "Slide: swipe down to drop through a plank.")


def arrow_shape_down():
    return ('<path d="M0 0 L0 150" stroke="#FFF8E7" stroke-width="12" stroke-dasharray="2 28" stroke-linecap="round"/>'
            '<path d="M-50 150 L50 150 L0 230 Z" fill="#FFCA28" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % OL)


def slide_surf():
    b = defs() + ground(6, 994)
    # The gauge, full, above the monkey's track.
    b += ('  <rect x="60" y="50" width="380" height="56" rx="28" fill="#FFF3D6" stroke="%s" stroke-width="7"/>\n'
          '  <rect x="72" y="62" width="356" height="32" rx="16" fill="#FFCA28"/>\n' % OL)
    for i in range(5):
        b += ('  <path d="M%d 300 C%d 270 %d 270 %d 300" fill="none" stroke="#FFD54F" stroke-width="16" '
              'stroke-linecap="round"/>\n' % (120 + i * 60, 130 + i * 60, 150 + i * 60, 160 + i * 60))
    b += ('  <path d="M420 360 L640 360" stroke="#4DD0E1" stroke-width="22" stroke-linecap="round" opacity="0.8"/>\n')
    b += monkey(680, 396)
    b += ('  <g transform="translate(720 170)"><path d="M0 0 L150 0" stroke="#FFF8E7" stroke-width="12" '
          'stroke-dasharray="2 28" stroke-linecap="round"/><path d="M150 -50 L150 50 L230 0 Z" fill="#FFCA28" '
          'stroke="%s" stroke-width="8" stroke-linejoin="round"/></g>\n' % OL)
    return svg(W, H, b, "Slide: bananas fill the surf gauge; swipe right to surf.")


def slide_powerups():
    b = defs() + ground(6, 994)
    icons = [("#E53935", "M-30 10 C-30 -30 30 -30 30 10 L30 30 L10 30 L10 10 C10 -6 -10 -6 -10 10 L-10 30 L-30 30 Z"),
             ("#4DD0E1", "M0 -36 L32 -22 L28 14 C24 28 12 36 0 42 C-12 36 -24 28 -28 14 L-32 -22 Z"),
             ("#FFCA28", "M-30 -20 C-10 30 20 30 34 -10 C18 10 -6 12 -30 -20 Z")]
    for i, (col, d) in enumerate(icons):
        x = 220 + i * 280
        b += ('  <circle cx="%d" cy="230" r="92" fill="#FFF3D6" stroke="%s" stroke-width="8"/>\n'
              '  <g transform="translate(%d 225) scale(1.6)"><path d="%s" fill="%s" stroke="%s" stroke-width="5" '
              'stroke-linejoin="round"/></g>\n' % (x, OL, x, d, col, OL))
    b += badge(780, 150, "x2") + small_hand(250, 280)
    return svg(W, H, b, "Slide: magnet, shield and double bananas, bought in the run with bananas.")


def main():
    files = {"hand_point": hand(), "tap_ring": ring(), "arrow_down": arrow("down"), "arrow_right": arrow("right"),
             "arrow_up": arrow("up"), "slide_jump": slide_jump(), "slide_double_jump": slide_double(),
             "slide_drop": slide_drop(), "slide_surf": slide_surf(), "slide_powerups": slide_powerups()}
    os.makedirs(OUT, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)
    print("wrote", len(files), "pictures to assets/art/tutorial")


if __name__ == "__main__":
    main()
