#!/usr/bin/env python3
"""Writes the menu atlas sources (assets/art/menu/*.svg): panels, buttons, level faces, icons.

The SVGs are the sources; rerun this only to redesign them. Flat shapes, the dark bark outline,
light from the top left (see assets/STYLE.md)."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "menu")
O = "#2B1D14"


def svg(name, w, h, body, defs=""):
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
         f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(s)


def grad(gid, a, b):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient>')


def shine(x, y, w, h=0, op=0.6):
    return (f'<path d="M{x} {y} h{w}" stroke="#FFFFFF" stroke-opacity="{op}" stroke-width="{max(4, w // 10)}" '
            f'stroke-linecap="round" fill="none"/>')


def pill(name, w, h, a, b, sw=6):
    r = (h - sw) / 2 - 4
    body = (f'<rect x="{sw/2+2}" y="{sw/2+6}" width="{w-sw-4}" height="{h-sw-8}" rx="{r}" fill="{O}" opacity="0.35"/>'
            f'<rect x="{sw/2+2}" y="{sw/2+2}" width="{w-sw-4}" height="{h-sw-8}" rx="{r}" fill="url(#g)" '
            f'stroke="{O}" stroke-width="{sw}"/>' + shine(h * 0.45, h * 0.25, w - h * 1.2, op=0.55))
    svg(name, w, h, body, grad("g", a, b))


def round_button(name, size, a, b, inner):
    c = size / 2
    body = (f'<circle cx="{c}" cy="{c}" r="{c-5}" fill="url(#g)" stroke="{O}" stroke-width="7"/>'
            f'<path d="M{c*0.55} {c*0.5} A{c*0.6} {c*0.6} 0 0 1 {c*0.95} {c*0.3}" stroke="#FFF" stroke-width="6" '
            f'stroke-opacity="0.6" stroke-linecap="round" fill="none"/>' + inner)
    svg(name, size, size, body, grad("g", a, b))


def icon(name, body, a="#FFD54F", b="#F9A825"):
    svg(name, 128, 128, body, grad("g", a, b))


def main():
    os.makedirs(OUT, exist_ok=True)
    # Panels and rows.
    svg("panel_wood", 512, 384,
        f'<rect x="6" y="6" width="500" height="372" rx="40" fill="url(#g)" stroke="{O}" stroke-width="10"/>'
        f'<rect x="34" y="34" width="444" height="316" rx="24" fill="#FFF3D6" stroke="{O}" stroke-width="5"/>'
        f'<rect x="34" y="34" width="444" height="316" rx="24" fill="url(#c)" opacity="0.6"/>'
        + shine(60, 20, 200, op=0.5),
        grad("g", "#D99A55", "#8D5524") + grad("c", "#FFF8E7", "#F6E3BC"))
    svg("card", 512, 420,
        f'<rect x="5" y="5" width="502" height="410" rx="28" fill="#FFF8E7" stroke="{O}" stroke-width="6"/>'
        f'<rect x="5" y="5" width="502" height="410" rx="28" fill="url(#g)" opacity="0.5"/>',
        grad("g", "#FFF8E7", "#E8B070"))
    svg("row", 1024, 128,
        f'<rect x="4" y="4" width="1016" height="120" rx="26" fill="url(#g)" stroke="{O}" stroke-width="5"/>',
        grad("g", "#FFF3D6", "#E8B070"))
    svg("segment", 40, 26, f'<rect x="2" y="2" width="36" height="22" rx="8" fill="url(#g)" stroke="{O}" '
                           f'stroke-width="3"/>', grad("g", "#AED581", "#43A047"))
    # Buttons.
    pill("button_green", 256, 96, "#9CCC65", "#2E7D32")
    pill("button_orange", 256, 96, "#FFB74D", "#F4511E")
    pill("button_grey", 256, 96, "#D7CCC8", "#8D6E63")
    x = 'stroke="#FFF8E7" stroke-width="12" stroke-linecap="round"'
    round_button("button_close", 96, "#FF8A3D", "#E53935",
                 f'<path d="M32 32 L64 64 M64 32 L32 64" {x}/>')
    round_button("button_home", 128, "#9CCC65", "#2E7D32",
                 f'<path d="M34 66 L64 38 L94 66 M44 60 V92 H84 V60" stroke="#FFF8E7" stroke-width="10" '
                 f'stroke-linejoin="round" stroke-linecap="round" fill="none"/>')
    for nm, a, b, inner in [
        ("button_shop", "#FFB74D", "#F4511E",
         '<path d="M50 44 h14 l12 40 h44 l10 -30 h-60" stroke="#FFF8E7" stroke-width="9" fill="none" '
         'stroke-linejoin="round" stroke-linecap="round"/><circle cx="82" cy="96" r="7" fill="#FFF8E7"/>'
         '<circle cx="114" cy="96" r="7" fill="#FFF8E7"/>'),
        ("button_video", "#4DD0E1", "#2E7D8C",
         '<rect x="50" y="44" width="56" height="40" rx="8" fill="#FFF8E7"/>'
         '<path d="M106 58 l20 -12 v36 l-20 -12 z" fill="#FFF8E7"/><text x="80" y="108" font-family="DejaVu Sans" '
         'font-weight="bold" font-size="20" text-anchor="middle" fill="#FFF8E7">+200</text>')]:
        svg(nm, 176, 128,
            f'<rect x="5" y="5" width="166" height="118" rx="30" fill="url(#g)" stroke="{O}" stroke-width="7"/>'
            + shine(30, 20, 80, op=0.5) + inner, grad("g", a, b))
    arrow = {"arrow_right": "M48 30 L88 64 L48 98", "arrow_left": "M80 30 L40 64 L80 98",
             "arrow_up": "M30 80 L64 40 L98 80", "arrow_down": "M30 48 L64 88 L98 48"}
    for nm, d in arrow.items():
        round_button(nm, 128, "#FFD54F", "#F9A825",
                     f'<path d="{d}" stroke="{O}" stroke-width="14" stroke-linecap="round" '
                     f'stroke-linejoin="round" fill="none"/>')
    # Level faces.
    for nm, a, b in [("level_open", "#9CCC65", "#2E7D32"), ("level_locked", "#BCAAA4", "#6D4C41"),
                     ("level_main", "#FFD54F", "#F4511E")]:
        svg(nm, 200, 200,
            f'<rect x="8" y="14" width="184" height="180" rx="34" fill="{O}" opacity="0.35"/>'
            f'<rect x="8" y="8" width="184" height="180" rx="34" fill="url(#g)" stroke="{O}" stroke-width="10"/>'
            f'<rect x="24" y="24" width="152" height="148" rx="24" fill="#FFFFFF" opacity="0.12"/>'
            + shine(40, 30, 70, op=0.55), grad("g", a, b))
    svg("lock", 96, 108,
        f'<path d="M26 50 V34 a22 22 0 0 1 44 0 V50" stroke="{O}" stroke-width="12" fill="none"/>'
        f'<path d="M26 50 V34 a22 22 0 0 1 44 0 V50" stroke="#BDBDBD" stroke-width="5" fill="none"/>'
        f'<rect x="10" y="48" width="76" height="54" rx="12" fill="url(#g)" stroke="{O}" stroke-width="6"/>'
        f'<circle cx="48" cy="72" r="7" fill="{O}"/><rect x="45" y="74" width="6" height="14" fill="{O}"/>',
        grad("g", "#FFCA28", "#C68642"))
    svg("dot", 40, 40, f'<circle cx="20" cy="20" r="15" fill="#FFF3D6" stroke="{O}" stroke-width="4" opacity="0.85"/>')
    svg("dot_on", 40, 40, f'<circle cx="20" cy="20" r="15" fill="url(#g)" stroke="{O}" stroke-width="4"/>',
        grad("g", "#FFF176", "#F9A825"))
    svg("check", 64, 64, f'<circle cx="32" cy="32" r="27" fill="url(#g)" stroke="{O}" stroke-width="4"/>'
                         f'<path d="M18 33 L28 43 L46 22" stroke="#FFF8E7" stroke-width="8" fill="none" '
                         f'stroke-linecap="round" stroke-linejoin="round"/>', grad("g", "#9CCC65", "#2E7D32"))
    svg("badge", 48, 48, f'<circle cx="24" cy="24" r="19" fill="url(#g)" stroke="{O}" stroke-width="4"/>'
                         f'<text x="24" y="33" font-family="DejaVu Sans" font-weight="bold" font-size="26" '
                         f'text-anchor="middle" fill="#FFF8E7">!</text>', grad("g", "#FF8A3D", "#E53935"))
    svg("glow", 192, 192, '<circle cx="96" cy="96" r="90" fill="url(#r)"/>',
        '<radialGradient id="r"><stop offset="0.5" stop-color="#FFF176" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#FFF176" stop-opacity="0"/></radialGradient>')
    svg("focus_frame", 256, 128,
        f'<rect x="7" y="7" width="242" height="114" rx="30" fill="none" stroke="{O}" stroke-width="12"/>'
        '<rect x="7" y="7" width="242" height="114" rx="30" fill="none" stroke="#FFF176" stroke-width="7"/>')
    svg("select_frame", 256, 192,
        f'<rect x="6" y="6" width="244" height="180" rx="26" fill="#FFF176" fill-opacity="0.35" stroke="{O}" '
        'stroke-width="10"/><rect x="6" y="6" width="244" height="180" rx="26" fill="none" stroke="#FFCA28" '
        'stroke-width="5"/>')
    svg("logo", 1000, 200,
        f'<text x="500" y="160" font-family="DejaVu Sans" font-weight="bold" font-size="170" text-anchor="middle" '
        f'fill="{O}" stroke="{O}" stroke-width="28" stroke-linejoin="round">VORPLEX</text>'
        '<text x="500" y="160" font-family="DejaVu Sans" font-weight="bold" font-size="170" text-anchor="middle" '
        'fill="url(#g)">VORPLEX</text>'
        '<path d="M140 60 h220" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="10" stroke-linecap="round"/>',
        '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF176"/>'
        '<stop offset="1" stop-color="#F9A825"/></linearGradient>')
    svg("gift", 256, 256,
        f'<rect x="30" y="100" width="196" height="140" rx="14" fill="url(#g)" stroke="{O}" stroke-width="10"/>'
        f'<rect x="18" y="70" width="220" height="50" rx="12" fill="url(#g)" stroke="{O}" stroke-width="10"/>'
        f'<rect x="110" y="70" width="36" height="170" fill="#FFD54F" stroke="{O}" stroke-width="8"/>'
        f'<path d="M128 70 C90 20 50 40 80 70 M128 70 C166 20 206 40 176 70" stroke="{O}" stroke-width="10" '
        'fill="#FFD54F"/>' + shine(44, 84, 50), grad("g", "#FF8A3D", "#E53935"))
    # Control schemes.
    svg("control_touch", 420, 250,
        f'<rect x="6" y="6" width="408" height="238" rx="26" fill="#86C6B8" stroke="{O}" stroke-width="6"/>'
        f'<path d="M170 200 v-90 a18 18 0 0 1 36 0 v40 l40 8 a16 16 0 0 1 12 18 l-8 34" fill="#F9D3AE" '
        f'stroke="{O}" stroke-width="6" stroke-linejoin="round"/>'
        '<circle cx="188" cy="70" r="34" fill="none" stroke="#FFF8E7" stroke-width="6" stroke-dasharray="10 8"/>'
        '<path d="M300 60 v110 m-20 -22 l20 24 l20 -24" stroke="#FFF8E7" stroke-width="9" fill="none" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("control_buttons", 420, 250,
        f'<rect x="6" y="6" width="408" height="238" rx="26" fill="#86C6B8" stroke="{O}" stroke-width="6"/>'
        f'<circle cx="95" cy="160" r="52" fill="#FFD54F" stroke="{O}" stroke-width="6"/>'
        f'<path d="M70 172 L95 140 L120 172" stroke="{O}" stroke-width="10" fill="none" stroke-linecap="round"/>'
        f'<circle cx="325" cy="160" r="52" fill="#9CCC65" stroke="{O}" stroke-width="6"/>'
        f'<path d="M300 146 L325 178 L350 146" stroke="{O}" stroke-width="10" fill="none" stroke-linecap="round"/>')
    # Icons (128): drawn in the banana gold unless said otherwise.
    s = f'stroke="{O}" stroke-width="7" stroke-linejoin="round"'
    teeth = "".join(f'<rect x="56" y="10" width="16" height="26" rx="4" fill="url(#g)" {s} '
                    f'transform="rotate({a} 64 64)"/>' for a in range(0, 360, 45))
    icon("icon_gear", teeth + f'<circle cx="64" cy="64" r="36" fill="url(#g)" {s}/>'
                              f'<circle cx="64" cy="64" r="13" fill="#FFF8E7" {s}/>')
    icon("icon_trophy", f'<path d="M36 20 H92 V54 A28 28 0 0 1 36 54 Z" fill="url(#g)" {s}/>'
                        f'<path d="M36 30 H18 A18 18 0 0 0 40 66 M92 30 H110 A18 18 0 0 1 88 66" fill="none" {s}/>'
                        f'<rect x="54" y="82" width="20" height="18" fill="url(#g)" {s}/>'
                        f'<rect x="36" y="98" width="56" height="18" rx="5" fill="url(#g)" {s}/>' +
         shine(46, 32, 16))
    icon("icon_calendar", f'<rect x="16" y="24" width="96" height="88" rx="12" fill="#FFF8E7" {s}/>'
                          f'<rect x="16" y="24" width="96" height="26" rx="10" fill="#E53935" {s}/>'
                          f'<text x="64" y="100" font-family="DejaVu Sans" font-weight="bold" font-size="46" '
                          f'text-anchor="middle" fill="{O}">7</text>'
                          f'<path d="M40 14 v20 M88 14 v20" stroke="{O}" stroke-width="9" stroke-linecap="round"/>')
    wedges = "".join(
        f'<path d="M64 64 L{64+48*__import__("math").cos(a*0.7854):.1f} {64+48*__import__("math").sin(a*0.7854):.1f} '
        f'A48 48 0 0 1 {64+48*__import__("math").cos((a+1)*0.7854):.1f} '
        f'{64+48*__import__("math").sin((a+1)*0.7854):.1f} Z" fill="{c}"/>'
        for a, c in enumerate(["#E53935", "#FFD54F", "#43A047", "#4DD0E1"] * 2))
    icon("icon_spin", wedges + f'<circle cx="64" cy="64" r="48" fill="none" {s}/>'
                               f'<circle cx="64" cy="64" r="10" fill="#FFF8E7" {s}/>')
    icon("icon_sale", f'<path d="M20 60 L60 20 H104 V64 L64 104 Z" fill="url(#g)" {s}/>'
                      f'<circle cx="84" cy="40" r="8" fill="#FFF8E7" {s}/>'
                      f'<text x="60" y="78" font-family="DejaVu Sans" font-weight="bold" font-size="30" '
                      f'text-anchor="middle" fill="{O}" transform="rotate(-45 60 70)">%</text>',
         "#FF8A3D", "#E53935")
    icon("icon_gift", f'<rect x="20" y="52" width="88" height="62" rx="8" fill="url(#g)" {s}/>'
                      f'<rect x="14" y="36" width="100" height="24" rx="6" fill="url(#g)" {s}/>'
                      f'<rect x="56" y="36" width="16" height="78" fill="#FFD54F" {s}/>'
                      f'<path d="M64 36 C44 6 24 18 40 36 M64 36 C84 6 104 18 88 36" fill="#FFD54F" {s}/>',
         "#FF8A3D", "#E53935")
    icon("icon_video", f'<rect x="12" y="34" width="76" height="60" rx="12" fill="url(#g)" {s}/>'
                       f'<path d="M88 56 L116 40 V88 L88 72 Z" fill="url(#g)" {s}/>'
                       f'<path d="M42 50 L62 64 L42 78 Z" fill="#FFF8E7"/>', "#4DD0E1", "#2E7D8C")
    icon("icon_invite", f'<circle cx="48" cy="44" r="20" fill="#F9D3AE" {s}/>'
                        f'<path d="M14 108 A34 34 0 0 1 82 108 Z" fill="#43A047" {s}/>'
                        f'<path d="M96 40 V80 M76 60 H116" stroke="{O}" stroke-width="16" stroke-linecap="round"/>'
                        f'<path d="M96 40 V80 M76 60 H116" stroke="#FFD54F" stroke-width="8" stroke-linecap="round"/>')
    icon("icon_games", f'<rect x="10" y="40" width="108" height="58" rx="29" fill="url(#g)" {s}/>'
                       f'<path d="M38 56 v26 M25 69 h26" stroke="{O}" stroke-width="8" stroke-linecap="round"/>'
                       f'<circle cx="86" cy="60" r="7" fill="#E53935" {s}/><circle cx="100" cy="76" r="7" '
                       f'fill="#FFD54F" {s}/>', "#AED581", "#43A047")
    icon("icon_leaderboard", f'<rect x="14" y="60" width="30" height="52" fill="#4DD0E1" {s}/>'
                             f'<rect x="49" y="30" width="30" height="82" fill="url(#g)" {s}/>'
                             f'<rect x="84" y="76" width="30" height="36" fill="#FF8A3D" {s}/>')
    icon("icon_sound", f'<path d="M18 50 H40 L68 26 V102 L40 78 H18 Z" fill="url(#g)" {s}/>'
                       f'<path d="M82 46 A24 24 0 0 1 82 82 M94 34 A40 40 0 0 1 94 94" fill="none" stroke="{O}" '
                       f'stroke-width="8" stroke-linecap="round"/>')
    icon("icon_music", f'<path d="M48 94 V28 L104 16 V82" fill="none" stroke="{O}" stroke-width="9" '
                       f'stroke-linejoin="round"/><ellipse cx="36" cy="96" rx="18" ry="14" fill="url(#g)" {s}/>'
                       f'<ellipse cx="92" cy="84" rx="18" ry="14" fill="url(#g)" {s}/>')
    icon("icon_fps", f'<rect x="12" y="24" width="104" height="80" rx="12" fill="#FFF8E7" {s}/>'
                     f'<path d="M24 84 L48 58 L66 72 L100 38" fill="none" stroke="#43A047" stroke-width="9" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')
    icon("icon_language", f'<circle cx="64" cy="64" r="48" fill="#4DD0E1" {s}/>'
                          f'<ellipse cx="64" cy="64" rx="20" ry="48" fill="none" stroke="{O}" stroke-width="5"/>'
                          f'<path d="M16 64 H112 M24 40 H104 M24 88 H104" stroke="{O}" stroke-width="5"/>')
    icon("icon_controls", f'<path d="M20 52 A20 20 0 0 1 40 34 H88 A20 20 0 0 1 108 52 L116 92 A12 12 0 0 1 96 100 '
                          f'L82 82 H46 L32 100 A12 12 0 0 1 12 92 Z" fill="url(#g)" {s}/>'
                          f'<path d="M40 50 v22 M29 61 h22" stroke="{O}" stroke-width="7" stroke-linecap="round"/>'
                          f'<circle cx="84" cy="56" r="6" fill="{O}"/><circle cx="96" cy="68" r="6" fill="{O}"/>',
         "#D7CCC8", "#8D6E63")
    icon("icon_credits", f'<circle cx="64" cy="64" r="48" fill="url(#g)" {s}/>'
                         f'<circle cx="64" cy="38" r="8" fill="#FFF8E7"/>'
                         f'<rect x="56" y="54" width="16" height="42" rx="6" fill="#FFF8E7"/>', "#4DD0E1", "#2E7D8C")
    icon("icon_exp", f'<path d="M64 12 L78 46 L114 48 L86 70 L96 106 L64 86 L32 106 L42 70 L14 48 L50 46 Z" '
                     f'fill="url(#g)" {s}/><text x="64" y="76" font-family="DejaVu Sans" font-weight="bold" '
                     f'font-size="26" text-anchor="middle" fill="{O}">XP</text>', "#4DD0E1", "#2E7D8C")


if __name__ == "__main__":
    main()
