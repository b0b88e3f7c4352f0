#!/usr/bin/env python3
# Writes the pick-up tokens assets/art/items/token_*.svg and the power-up tokens (magnet, shield,
# revival_heart, x2_banana): one round badge for every pick-up, a teal rim for rides and a gold
# rim for power-ups, with a big icon on a cream face. Animals never wear a rim, so a token can
# not be taken for an enemy.
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "../../.."))
ITEMS = os.path.join(REPO, "assets/art/items")
OUT = "#2B1D14"

RIMS = {
    "ride": ("#80DEEA", "#26C6DA", "#00838F"),
    "power": ("#FFF176", "#FFCA28", "#F57F17"),
}


def badge(kind, icon, comment, extra_defs=""):
    hi, mid, lo = RIMS[kind]
    rivets = "".join(
        f'<circle cx="{56 + 45.5 * c:.1f}" cy="{56 + 45.5 * s:.1f}" r="3" fill="#FFFFFF" opacity="0.85"/>'
        for c, s in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112" viewBox="0 0 112 112">
  <!-- {comment} -->
  <defs>
    <linearGradient id="rim" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{hi}"/>
      <stop offset="0.5" stop-color="{mid}"/>
      <stop offset="1" stop-color="{lo}"/>
    </linearGradient>
    <radialGradient id="face" cx="0.4" cy="0.35" r="0.75">
      <stop offset="0" stop-color="#FFFFFF"/>
      <stop offset="1" stop-color="#FFF3D6"/>
    </radialGradient>
    {extra_defs}
  </defs>
  <circle cx="56" cy="56" r="51" fill="url(#rim)" stroke="{OUT}" stroke-width="6"/>
  {rivets}
  <circle cx="56" cy="56" r="39" fill="url(#face)" stroke="{OUT}" stroke-width="4"/>
  <g stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">
{icon}
  </g>
  <path d="M13 46 C17 31 28 19 42 13" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
</svg>
'''


ICONS = {}

ICONS["token_skateboard"] = ("ride", "Skateboard ride token: a tilted board with big wheels.", '''
    <g transform="rotate(-18 56 58)">
      <path d="M20 52 Q18 64 30 64 L82 64 Q94 64 92 52 Q90 47 85 49 L27 49 Q22 47 20 52 Z" fill="#FF8A3D"/>
      <path d="M34 56 L78 56" stroke="#FFF176" stroke-width="4" fill="none"/>
      <circle cx="36" cy="72" r="7" fill="#FFD54F"/>
      <circle cx="76" cy="72" r="7" fill="#FFD54F"/>
    </g>
    <path d="M22 84 L40 84 M28 92 L50 92" stroke="#4DD0E1" stroke-width="4" fill="none"/>''', "")

ICONS["token_flying_carpet"] = ("ride", "Flying carpet ride token: a waving carpet with tassels.", '''
    <path d="M22 50 Q38 40 56 50 Q74 60 90 50 L90 70 Q74 80 56 70 Q38 60 22 70 Z" fill="#E53935"/>
    <path d="M28 55 Q40 48 56 56 Q72 64 84 57" fill="none" stroke="#FFCA28" stroke-width="3"/>
    <path d="M28 64 Q40 57 56 65 Q72 73 84 66" fill="none" stroke="#FFCA28" stroke-width="3"/>
    <path d="M22 70 L18 78 M90 70 L94 78 M22 50 L18 44 M90 50 L94 44" stroke-width="3" fill="none"/>
    <path d="M34 32 L38 26 L42 32 M62 30 L66 24 L70 30" stroke="#4DD0E1" stroke-width="3" fill="none"/>''', "")

ICONS["token_rhino"] = ("ride", "Rhino ride token: a grey rhino head with a big horn.", '''
    <path d="M26 70 C24 52 36 40 54 40 C68 40 76 46 82 54 L90 62 C92 70 86 76 78 76 L40 80 C32 80 26 76 26 70 Z" fill="#90A4AE"/>
    <path d="M78 52 L88 28 L90 54 Z" fill="#FFF8E7"/>
    <path d="M66 46 L70 36 L74 48 Z" fill="#FFF8E7" stroke-width="3"/>
    <path d="M36 42 L30 30 L44 38 Z" fill="#78909C" stroke-width="3"/>
    <circle cx="60" cy="56" r="3.5" fill="#2B1D14" stroke="none"/>
    <path d="M80 68 L86 68" stroke-width="3" fill="none"/>''', "")

ICONS["token_boar"] = ("ride", "Boar ride token: a brown boar head with white tusks.", '''
    <path d="M24 66 C22 48 36 38 52 38 C66 38 76 46 80 56 L90 58 C94 64 92 74 84 76 L44 80 C32 80 24 76 24 66 Z" fill="#8D6E63"/>
    <ellipse cx="88" cy="66" rx="6" ry="8" fill="#F8BBD0" stroke-width="3"/>
    <path d="M74 74 C78 82 70 86 66 80" fill="#FFF8E7" stroke-width="3"/>
    <path d="M32 40 L28 26 L44 36 Z" fill="#6D4C41" stroke-width="3"/>
    <path d="M40 36 L46 30 L52 36 L58 30 L64 38" fill="none" stroke-width="3"/>
    <circle cx="62" cy="54" r="3.5" fill="#2B1D14" stroke="none"/>''', "")

ICONS["token_bird"] = ("ride", "Bird ride token: the monkey's friendly teal bird, saddled.", '''
    <path d="M58 58 C50 44 38 36 24 38 C30 50 40 60 58 62 Z" fill="#1E88A8"/>
    <path d="M26 64 C26 48 40 42 56 42 C72 42 82 50 82 62 C82 74 68 80 54 80 C40 80 26 76 26 64 Z" fill="#4DD0E1"/>
    <path d="M82 54 L96 60 L82 66 Z" fill="#FFCA28"/>
    <path d="M40 46 Q52 40 62 46 L60 56 Q50 52 42 56 Z" fill="#E53935" stroke-width="3"/>
    <path d="M50 56 L50 66" stroke-width="3" fill="none"/>
    <circle cx="70" cy="54" r="5" fill="#FFFFFF" stroke-width="3"/>
    <circle cx="71" cy="54" r="2.3" fill="#2B1D14" stroke="none"/>
    <path d="M36 70 Q48 76 62 72" fill="none" stroke="#FFF8E7" stroke-width="3"/>''', "")

ICONS["token_jetpack"] = ("ride", "Jetpack ride token: two tanks blasting big flames.", '''
    <path d="M33 62 C24 76 30 92 41 98 C40 86 46 76 45 62 Z M67 62 C58 76 64 92 75 98 C74 86 80 76 79 62 Z" fill="#FF8A3D"/>
    <path d="M37 64 C33 74 36 84 41 88 C41 80 43 74 42 64 Z M71 64 C67 74 70 84 75 88 C75 80 77 74 76 64 Z" fill="#FFF176" stroke="none"/>
    <rect x="28" y="20" width="24" height="44" rx="11" fill="#E53935"/>
    <rect x="60" y="20" width="24" height="44" rx="11" fill="#E53935"/>
    <rect x="48" y="30" width="16" height="22" rx="4" fill="#FFCA28"/>
    <path d="M35 28 L35 50 M67 28 L67 50" stroke="#FFCDD2" stroke-width="4" fill="none"/>''', "")

ICONS["token_pogo"] = ("ride", "Pogo stick ride token: an upright stick on a fat spring, hopping.", '''
    <rect x="30" y="22" width="52" height="10" rx="5" fill="#E53935"/>
    <rect x="51" y="30" width="10" height="30" fill="#4DD0E1"/>
    <rect x="36" y="56" width="40" height="8" rx="4" fill="#FFCA28"/>
    <path d="M44 66 L68 70 L44 74 L68 78 L44 82" fill="none" stroke="#546E7A" stroke-width="5"/>
    <path d="M44 66 L68 70 L44 74 L68 78 L44 82" fill="none" stroke-width="2"/>
    <rect x="52" y="82" width="8" height="12" rx="4" fill="#4E342E"/>
    <path d="M24 84 Q28 76 34 80 M78 80 Q84 76 88 84" fill="none" stroke-width="3"/>''', "")

ICONS["token_parachute"] = ("ride", "Parachute ride token: a striped canopy with lines.", '''
    <path d="M20 56 C20 32 38 20 56 20 C74 20 92 32 92 56 C86 50 80 50 74 56 C68 50 62 50 56 56 C50 50 44 50 38 56 C32 50 26 50 20 56 Z" fill="#FF8A3D"/>
    <path d="M56 20 C48 30 46 44 56 56 M56 20 C64 30 66 44 56 56" fill="#FFF8E7" stroke-width="3"/>
    <path d="M20 56 L50 82 M38 56 L52 82 M74 56 L60 82 M92 56 L62 82" fill="none" stroke-width="2.5"/>
    <rect x="48" y="80" width="16" height="12" rx="3" fill="#8D5524"/>''', "")

# Power-ups: the same badge with a gold rim.
ICONS["magnet"] = ("power", "Magnet power-up token: pulls bananas in.", '''
    <path d="M26 66 L26 52 C26 34 40 24 56 24 C72 24 86 34 86 52 L86 66 L70 66 L70 52 C70 44 64 40 56 40 C48 40 42 44 42 52 L42 66 Z" fill="#E53935"/>
    <rect x="26" y="66" width="16" height="18" rx="2" fill="#CFD8DC"/>
    <rect x="70" y="66" width="16" height="18" rx="2" fill="#CFD8DC"/>
    <path d="M34 46 C36 38 42 32 50 30" fill="none" stroke="#FFCDD2" stroke-width="4"/>
    <path d="M46 90 L52 90 M60 90 L66 90" stroke="#4DD0E1" stroke-width="4" fill="none"/>''', "")

ICONS["shield"] = ("power", "Shield power-up token: a bubble shield.", '''
    <path d="M56 22 L84 32 C84 58 74 78 56 90 C38 78 28 58 28 32 Z" fill="#42A5F5"/>
    <path d="M56 32 L74 38 C74 56 68 70 56 80 Z" fill="#1E88E5" stroke="none"/>
    <path d="M40 40 C40 52 44 62 50 70" fill="none" stroke="#E3F2FD" stroke-width="4"/>
    <path d="M46 56 L54 64 L68 46" fill="none" stroke="#FFFFFF" stroke-width="5"/>''', "")

ICONS["revival_heart"] = ("power", "Revival power-up token: a heart with a plus.", '''
    <path d="M56 88 C30 70 22 56 22 44 C22 32 32 24 42 24 C50 24 54 28 56 34 C58 28 62 24 70 24 C80 24 90 32 90 44 C90 56 82 70 56 88 Z" fill="#E53935"/>
    <path d="M56 42 L56 66 M44 54 L68 54" stroke="#FFFFFF" stroke-width="7" fill="none"/>
    <path d="M32 40 C32 34 36 30 42 30" fill="none" stroke="#FFCDD2" stroke-width="4"/>''', "")

ICONS["x2_banana"] = ("power", "Double bananas power-up token: a banana and a big x2.", '''
    <path d="M26 36 C22 58 36 78 60 80 C50 72 40 58 40 38 Z" fill="#FFD54F"/>
    <path d="M26 36 L30 28 L38 32 L40 38" fill="#8D5524" stroke-width="3"/>
    <path d="M32 44 C32 56 38 66 46 72" fill="none" stroke="#FFF8E7" stroke-width="3"/>
    <path d="M56 42 L72 62 M72 42 L56 62" stroke="#E53935" stroke-width="7" fill="none"/>
    <path d="M74 48 C74 40 90 40 90 48 C90 56 76 60 74 68 L92 68" fill="none" stroke="#E53935" stroke-width="6"/>''', "")


def main():
    for name, (kind, comment, icon, defs) in ((k, (v[0], v[1], v[2], v[3])) for k, v in ICONS.items()):
        with open(os.path.join(ITEMS, name + ".svg"), "w") as f:
            f.write(badge(kind, icon.strip("\n"), comment, defs))


if __name__ == "__main__":
    main()
