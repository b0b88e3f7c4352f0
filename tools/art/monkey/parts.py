# Monkey body parts, drawn at 4 px per world centimetre... i.e. 400 px per metre.
# Each part: name -> (width, height, joint (x, y) in canvas px, svg body, comment)
S = 400.0
OUT = "#2B1D14"
OW = 12  # outline shared by every part

FUR = """<linearGradient id="fur" x1="0" y1="0" x2="0.8" y2="1">
      <stop offset="0" stop-color="#B7804D"/>
      <stop offset="0.55" stop-color="#93603A"/>
      <stop offset="1" stop-color="#714729"/>
    </linearGradient>"""
CREAM = """<linearGradient id="cream" x1="0" y1="0" x2="0.6" y2="1">
      <stop offset="0" stop-color="#FFF6DF"/>
      <stop offset="1" stop-color="#F0CF9E"/>
    </linearGradient>"""
SKIN = """<linearGradient id="skin" x1="0" y1="0" x2="0.7" y2="1">
      <stop offset="0" stop-color="#F8DDB6"/>
      <stop offset="1" stop-color="#D9A672"/>
    </linearGradient>"""
LEAF = """<linearGradient id="leaf" x1="0" y1="0" x2="0.5" y2="1">
      <stop offset="0" stop-color="#AED581"/>
      <stop offset="0.45" stop-color="#7CB342"/>
      <stop offset="1" stop-color="#43A047"/>
    </linearGradient>"""

HL = 'fill="none" stroke="#FFF3D6" stroke-linecap="round"'
HLW = 'fill="none" stroke="#FFFFFF" stroke-linecap="round"'


def svg(w, h, defs, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n  <defs>\n    {defs}\n  </defs>\n{body}\n</svg>\n')


def capsule(w, h, x, y, cw, ch, grad="fur", hl=True):
    r = cw / 2
    s = (f'  <rect x="{x}" y="{y}" width="{cw}" height="{ch}" rx="{r}" fill="url(#{grad})" '
         f'stroke="{OUT}" stroke-width="{OW}"/>\n')
    if hl:
        s += (f'  <path d="M{x + cw * 0.3:.0f} {y + r + 2:.0f} L{x + cw * 0.3:.0f} {y + ch * 0.55:.0f}" '
              f'{HL} stroke-width="7" opacity="0.5"/>')
    return s


PARTS = {}

# --- head ----------------------------------------------------------------------------------
HEAD_W, HEAD_H = 264, 244
HEAD_JOINT = (124, 222)
head_body = f"""  <g stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round" stroke-linecap="round">
    <!-- far ear, tuft, near ear -->
    <circle cx="226" cy="128" r="26" fill="url(#fur)"/>
    <path d="M98 56 C92 34 104 16 124 14 C116 22 116 32 122 40 C128 22 148 16 162 26 C150 28 146 38 150 52 Z" fill="url(#fur)"/>
    <circle cx="42" cy="140" r="32" fill="url(#fur)"/>
    <circle cx="132" cy="134" r="94" fill="url(#fur)"/>
  </g>
  <circle cx="226" cy="129" r="13" fill="#E3AE7E"/>
  <circle cx="42" cy="142" r="18" fill="#E3AE7E"/>
  <path d="M34 132 C38 128 46 128 50 134" fill="none" stroke="#B97E54" stroke-width="5" stroke-linecap="round"/>
  <!-- face mask: one outlined shape made of two eye lobes and the muzzle -->
  <g stroke="{OUT}" stroke-width="14">
    <circle cx="118" cy="122" r="40"/><circle cx="178" cy="120" r="38"/><ellipse cx="150" cy="176" rx="64" ry="44"/>
  </g>
  <g fill="url(#cream)">
    <circle cx="118" cy="122" r="40"/><circle cx="178" cy="120" r="38"/><ellipse cx="150" cy="176" rx="64" ry="44"/>
  </g>
  <path d="M148 92 C146 100 146 108 150 116" fill="none" stroke="#E2B98A" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
  <!-- highlights from the top left -->
  <path d="M62 104 C66 78 84 58 108 50" {HL} stroke-width="11" opacity="0.55"/>
  <path d="M96 104 C100 94 108 88 118 86" {HLW} stroke-width="7" opacity="0.6"/>"""
PARTS["head"] = (HEAD_W, HEAD_H, HEAD_JOINT, FUR + "\n    " + CREAM, head_body,
                 f"Monkey head, facing right. Neck joint at {HEAD_JOINT}.")

# Face variants share a box of the head picture so they sit exactly on the mask.
FACE_BOX = (72, 68, 180, 164)  # x, y, w, h in head pixels


def eyes_open(look=8, big=0):
    rx, ry = 25 + big, 31 + big
    pr = 14 - big * 2
    return f"""  <g stroke="{OUT}" stroke-width="6" fill="#FFFFFF">
    <ellipse cx="120" cy="118" rx="{rx}" ry="{ry}"/><ellipse cx="178" cy="116" rx="{rx - 1}" ry="{ry - 1}"/>
  </g>
  <circle cx="{120 + look}" cy="122" r="{pr}" fill="{OUT}"/><circle cx="{178 + look}" cy="120" r="{pr}" fill="{OUT}"/>
  <circle cx="{125 + look}" cy="115" r="5.5" fill="#FFFFFF"/><circle cx="{183 + look}" cy="113" r="5.5" fill="#FFFFFF"/>
  <circle cx="{116 + look}" cy="128" r="2.5" fill="#FFFFFF" opacity="0.8"/><circle cx="{174 + look}" cy="126" r="2.5" fill="#FFFFFF" opacity="0.8"/>"""


NOSE = f"""  <ellipse cx="146" cy="160" rx="5" ry="3.5" fill="#6E4527"/><ellipse cx="162" cy="159" rx="5" ry="3.5" fill="#6E4527"/>"""
CHEEKS = """  <ellipse cx="98" cy="176" rx="15" ry="9" fill="#F28B82" opacity="0.6"/><ellipse cx="206" cy="170" rx="13" ry="8" fill="#F28B82" opacity="0.6"/>"""
GRIN = f"""  <path d="M112 174 C130 182 172 181 196 170 C192 198 172 212 153 212 C132 212 116 198 112 174 Z" fill="#A33B2B" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M119 178 C140 184 172 183 190 174 L188 182 C170 189 142 190 122 186 Z" fill="#FFFFFF"/>
  <path d="M132 200 C142 191 164 191 176 199 C168 208 142 210 132 200 Z" fill="#F28B82"/>"""
SMILE = f"""  <path d="M118 180 C134 196 172 196 190 176" fill="none" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>"""

FACES = {
    "face_happy": (eyes_open() + "\n" + NOSE + "\n" + CHEEKS + "\n" + GRIN, "open eyes, big grin"),
    "face_blink": (f"""  <path d="M96 120 C108 130 132 130 144 120 M156 118 C166 128 190 128 202 118" fill="none" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>
""" + NOSE + "\n" + CHEEKS + "\n" + SMILE, "eyes closed (blink), smile"),
    "face_joy": (f"""  <path d="M98 126 C104 106 136 106 142 126 M158 124 C164 104 194 104 200 124" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
""" + NOSE + "\n" + CHEEKS + "\n" + GRIN, "happy closed eyes, big grin"),
    "face_shock": (eyes_open(look=0, big=3) + f"""
  <path d="M96 78 C106 68 124 66 136 72 M160 70 C172 64 190 66 200 76" fill="none" stroke="#5D3A1A" stroke-width="7" stroke-linecap="round"/>
""" + NOSE + f"""
  <ellipse cx="154" cy="190" rx="15" ry="19" fill="#A33B2B" stroke="{OUT}" stroke-width="6"/>
  <ellipse cx="154" cy="198" rx="8" ry="6" fill="#F28B82"/>""", "wide eyes, open mouth"),
    "face_dead": (f"""  <path d="M106 104 L134 132 M134 104 L106 132 M164 102 L192 130 M192 102 L164 130" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>
""" + NOSE + f"""
  <path d="M122 188 C130 180 138 180 146 188 C154 196 162 196 170 188 C176 182 182 182 188 186" fill="none" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>
  <path d="M160 192 C160 206 176 208 176 194" fill="#F28B82" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>""", "X eyes, wobbly mouth"),
}
for name, (body, what) in FACES.items():
    bx, by, bw, bh = FACE_BOX
    joint = (HEAD_JOINT[0] - bx, HEAD_JOINT[1] - by)
    PARTS[name] = (bw, bh, joint, "", f'  <g transform="translate({-bx} {-by})">\n{body}\n  </g>',
                   f"Monkey face: {what}. Drawn on the head's mask; the head's neck joint is at {joint}.")

# --- torso ---------------------------------------------------------------------------------
TORSO_JOINT = (84, 150)  # hip
torso_body = f"""  <path d="M84 18 C122 16 148 46 148 94 C149 144 130 178 86 180 C44 180 20 150 20 104 C20 54 46 20 84 18 Z" fill="url(#fur)" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>
  <ellipse cx="98" cy="114" rx="40" ry="50" fill="url(#cream)" stroke="{OUT}" stroke-width="7"/>
  <path d="M92 132 C96 136 102 136 106 132" fill="none" stroke="#C99A66" stroke-width="5" stroke-linecap="round"/>
  <path d="M38 84 C40 60 54 40 72 34" {HL} stroke-width="10" opacity="0.5"/>
  <path d="M76 86 C78 78 84 72 92 70" {HLW} stroke-width="7" opacity="0.6"/>"""
PARTS["torso"] = (168, 196, TORSO_JOINT, FUR + "\n    " + CREAM, torso_body,
                  "Monkey body. Hip joint (84,150); neck (88,22); shoulders (60,52) and (108,54); hips (66,158) and (102,158).")

PARTS["upper_arm"] = (56, 108, (28, 24), FUR, capsule(56, 108, 10, 6, 36, 96),
                      "Upper arm. Shoulder (28,24), elbow (28,82).")
PARTS["lower_arm"] = (52, 100, (26, 22), FUR, capsule(52, 100, 9, 6, 34, 88),
                      "Forearm. Elbow (26,22), wrist (26,74).")
hand_body = f"""  <g stroke="{OUT}" stroke-width="{OW}">
    <ellipse cx="36" cy="40" rx="19" ry="21"/><ellipse cx="55" cy="33" rx="8" ry="12" transform="rotate(-35 55 33)"/>
  </g>
  <g fill="url(#skin)">
    <ellipse cx="36" cy="40" rx="19" ry="21"/><ellipse cx="55" cy="33" rx="8" ry="12" transform="rotate(-35 55 33)"/>
  </g>
  <path d="M27 50 L28 58 M36 52 L36 60 M45 50 L44 58" stroke="#B97E54" stroke-width="4" stroke-linecap="round"/>
  <path d="M24 34 C25 28 29 24 34 23" {HLW} stroke-width="5" opacity="0.7"/>"""
PARTS["hand"] = (76, 76, (36, 14), SKIN, hand_body, "Hand: a mitten, fingers down, thumb forward. Wrist (36,14).")
PARTS["upper_leg"] = (64, 108, (32, 24), FUR, capsule(64, 108, 10, 6, 44, 96),
                      "Thigh. Hip (32,24), knee (32,80).")
PARTS["lower_leg"] = (58, 100, (29, 22), FUR, capsule(58, 100, 10, 6, 38, 88),
                      "Shin. Knee (29,22), ankle (29,74).")
foot_body = f"""  <path d="M20 12 C32 4 48 6 54 16 C72 16 92 18 100 28 C106 36 100 42 90 42 L22 42 C12 42 8 34 10 24 C11 18 14 15 20 12 Z" fill="url(#skin)" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>
  <path d="M76 30 L78 40 M88 30 L90 40" stroke="#B97E54" stroke-width="5" stroke-linecap="round"/>
  <path d="M22 20 C26 14 34 12 42 12" {HLW} stroke-width="6" opacity="0.6"/>"""
PARTS["foot"] = (112, 50, (38, 20), SKIN, foot_body, "Foot, toes to the right. Ankle (38,20); the sole is 28 px below it.")


def tail_piece(w, h, x0, x1, y, th):
    return (f'  <path d="M{x0} {y} L{x1} {y}" stroke="{OUT}" stroke-width="{th + OW}" stroke-linecap="round"/>\n'
            f'  <path d="M{x0} {y} L{x1} {y}" stroke="#93603A" stroke-width="{th}" stroke-linecap="round"/>\n'
            f'  <path d="M{x0 - 4} {y - th * 0.25:.0f} L{x1 + 6} {y - th * 0.25:.0f}" {HL} stroke-width="5" opacity="0.45"/>')


FURH = FUR.replace('x2="0.8" y2="1"', 'x2="0" y2="1"')
PARTS["tail_1"] = (80, 44, (62, 22), FURH, tail_piece(80, 44, 62, 16, 22, 24), "Tail base, runs left. Joint (62,22), next (16,22).")
PARTS["tail_2"] = (72, 40, (56, 20), FURH, tail_piece(72, 40, 56, 14, 20, 20), "Tail middle, runs left. Joint (56,20), next (14,20).")
curl = "M74 58 C52 62 24 56 20 36 C17 20 30 10 44 14 C56 18 56 34 44 36"
PARTS["tail_3"] = (92, 80, (74, 58), FURH,
                   f'  <path d="{curl}" fill="none" stroke="{OUT}" stroke-width="{18 + OW}" stroke-linecap="round" stroke-linejoin="round"/>\n'
                   f'  <path d="{curl}" fill="none" stroke="#93603A" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>\n'
                   f'  <path d="M62 54 C46 56 32 52 28 42" {HL} stroke-width="5" opacity="0.45"/>',
                   "Curly tail tip, runs left and curls up. Joint (74,58).")

# Leaf glider: a big leaf held by its stem like a parasol; the grip is near the bottom right.
leaf_body = f"""  <path d="M330 330 C322 260 300 170 262 112" fill="none" stroke="{OUT}" stroke-width="{12 + OW}" stroke-linecap="round"/>
  <path d="M330 330 C322 260 300 170 262 112" fill="none" stroke="#6D8F2E" stroke-width="12" stroke-linecap="round"/>
  <path d="M16 132 C40 52 150 12 250 12 C350 12 440 52 466 122 C440 110 410 112 386 128 C360 108 320 106 294 124 C268 106 222 106 198 124 C170 106 124 108 100 126 C76 110 40 112 16 132 Z" fill="url(#leaf)" stroke="{OUT}" stroke-width="{OW}" stroke-linejoin="round"/>
  <g fill="none" stroke="#2E7D32" stroke-width="6" stroke-linecap="round" opacity="0.75">
    <path d="M250 18 L248 112"/><path d="M246 46 C200 50 150 70 110 112"/><path d="M252 46 C300 50 350 70 380 116"/>
    <path d="M246 76 C216 80 186 94 164 114"/><path d="M252 76 C282 80 312 94 334 114"/>
  </g>
  <path d="M60 88 C90 50 140 30 190 24" {HL} stroke-width="11" opacity="0.6"/>"""
PARTS["leaf_glider"] = (480, 340, (330, 318), LEAF, leaf_body,
                        "Leaf glider held like a parasol. Grip (330,318) on the stem; canopy centre about (250,70).")
