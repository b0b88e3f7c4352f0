#!/usr/bin/env python3
# Writes the two tiling jungle background SVGs. The SVGs are the committed sources;
# rerun this only to redesign them: python3 tools/art/jungle_backgrounds.py
import math, os, random
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'art', 'backgrounds')
W, H = 1024, 512

def periodic_dist(a, b):
    d = abs(a - b) % W
    return min(d, W - d)

def ridge_mountains(base, peaks, step=8):
    # peaks: (x, height, slope); a soft max of cones, periodic in W.
    pts = []
    for x in range(0, W + 1, step):
        best = 0.0
        for px, h, s in peaks:
            v = h - s * periodic_dist(x, px)
            v = max(v, 0)
            best = math.log(math.exp(best / 14) + math.exp(v / 14)) * 14  # smooth max
        pts.append((x, base - best + 14 * math.log(1 + len(peaks) * 0)))
    return pts

def ridge_sines(base, terms, step=8):
    pts = []
    for x in range(0, W + 1, step):
        y = base + sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in terms)
        pts.append((x, y))
    return pts

def closed(pts):
    d = "M%.1f %.1f " % (pts[0][0], H + 20) + " ".join("L%.1f %.1f" % p for p in pts)
    d += " L%.1f %.1f Z" % (pts[-1][0], H + 20)
    return d

def line(pts):
    return "M" + " L".join("%.1f %.1f" % p for p in pts)

def circ(x, y, r):
    out = f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>'
    if x - r - 10 < 0: out += f'<circle cx="{x+W:.1f}" cy="{y:.1f}" r="{r:.1f}"/>'
    if x + r + 10 > W: out += f'<circle cx="{x-W:.1f}" cy="{y:.1f}" r="{r:.1f}"/>'
    return out

def plain(id_, body):
    return f'<g id="{id_}">\n{body}\n</g>\n'

def layer(id_, body):
    return f'<g id="{id_}">\n{body}\n</g>\n<use href="#{id_}" x="-{W}"/>\n<use href="#{id_}" x="{W}"/>\n'

def far():
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           '  <!-- Far jungle layer: sky, hazy teal mountains and hills. Tiles horizontally:',
           '       every shape that crosses an edge is repeated one width over, so x=0 and x=1024 match. -->',
           '''  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5CC6CC"/>
      <stop offset="0.45" stop-color="#A8E2D6"/>
      <stop offset="0.7" stop-color="#FFE3AE"/>
      <stop offset="1" stop-color="#FFC07A"/>
    </linearGradient>
    <linearGradient id="m1" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#B4DDD3"/><stop offset="1" stop-color="#CFE9D9"/>
    </linearGradient>
    <linearGradient id="m2" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#86C6B8"/><stop offset="1" stop-color="#A6D6C4"/>
    </linearGradient>
    <linearGradient id="m3" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5FAE9C"/><stop offset="1" stop-color="#4A9886"/>
    </linearGradient>
  </defs>''',
           f'  <rect width="{W}" height="{H}" fill="url(#sky)"/>']
    # clouds
    clouds = []
    for cx, cy, s in [(150, 90, 1.0), (560, 60, 0.8), (850, 130, 1.15)]:
        blobs = [(-40, 10, 34), (0, -8, 42), (44, 4, 34), (80, 16, 24), (-70, 20, 22)]
        shapes = "".join(f'<circle cx="{cx+dx*s:.1f}" cy="{cy+dy*s:.1f}" r="{r*s:.1f}"/>' for dx, dy, r in blobs)
        clouds.append(f'<g fill="#FFF8E7" opacity="0.85">{shapes}<rect x="{cx-80*s:.1f}" y="{cy+10*s:.1f}" width="{170*s:.1f}" height="{26*s:.1f}" rx="{13*s:.1f}"/></g>')
        clouds.append(f'<path d="M{cx-30*s:.1f} {cy-22*s:.1f} q{14*s:.1f} {-16*s:.1f} {34*s:.1f} {-12*s:.1f}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.9"/>')
    out.append(layer("clouds", "\n".join(clouds)))
    # back mountains
    peaks = [(90, 190, 1.05), (300, 240, 1.2), (520, 170, 0.95), (700, 230, 1.1), (900, 200, 1.0)]
    r1 = ridge_mountains(370, peaks)
    body = f'<path d="{closed(r1)}" fill="url(#m1)"/>\n<path d="{line(r1)}" fill="none" stroke="#7FB5AA" stroke-width="4" stroke-linejoin="round"/>'
    # lit left faces of each peak
    faces = []
    for px, h, s in peaks:
        top = 370 - h - 6
        faces.append(f'<path d="M{px-1} {top+8:.1f} L{px-0.55*h/s:.1f} {top+0.55*h+6:.1f} L{px-0.12*h/s:.1f} {370-h*0.42:.1f} Z" fill="#E4F4EC" opacity="0.6"/>')
    body += "\n" + "\n".join(faces)
    out.append(layer("mountains", body))
    # middle hills
    r2 = ridge_sines(360, [(3, 18, 0.4), (5, 10, 1.9), (9, 5, 0.3), (1, 8, 2.5)])
    body = f'<path d="{closed(r2)}" fill="url(#m2)"/>\n<path d="{line(r2)}" fill="none" stroke="#5E9C90" stroke-width="4"/>'
    hl = [(x, y + 7) for x, y in r2]
    body += f'\n<path d="{line(hl)}" fill="none" stroke="#D2EEE2" stroke-width="4" opacity="0.6"/>'
    out.append(layer("hills", body))
    # front hills with rounded tree-tops
    r3 = ridge_sines(420, [(2, 14, 1.1), (4, 9, 0.2), (7, 5, 2.2)])
    body = f'<path d="{line(r3)}" fill="none" stroke="#3C7F73" stroke-width="10" stroke-linejoin="round"/>'
    rnd = random.Random(7)
    tops = []
    x = 10
    while x < W:
        y = 420 + sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in [(2, 14, 1.1), (4, 9, 0.2), (7, 5, 2.2)])
        r = rnd.uniform(16, 26)
        tops.append(circ(x, y + r * 0.5, r))
        x += rnd.uniform(34, 60)
    body += '\n<g fill="#5FAE9C" stroke="#3C7F73" stroke-width="10">' + "".join(tops) + '</g>'
    body += '\n<g fill="#5FAE9C">' + "".join(tops) + '</g>'
    body += f'\n<path d="{closed(r3)}" fill="url(#m3)"/>'
    body += '\n<g fill="none" stroke="#8FD1C0" stroke-width="4" stroke-linecap="round" opacity="0.7">' + "".join(
        f'<path d="M{float(c.split(chr(34))[1])-12:.1f} {float(c.split(chr(34))[3])-8:.1f} q6 -8 16 -9"/>' for c in tops[::2]) + '</g>'
    out.append(plain("front", body))
    out.append('</svg>')
    return "\n".join(out) + "\n"

def near():
    rnd = random.Random(11)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           '  <!-- Near jungle layer: palm and foliage silhouettes over a transparent sky.',
           '       Tiles horizontally: shapes crossing an edge are repeated one width over. -->',
           '''  <defs>
    <linearGradient id="bush" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3F8A45"/><stop offset="1" stop-color="#255C2E"/>
    </linearGradient>
    <linearGradient id="leaf" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#66A84A"/><stop offset="1" stop-color="#2E6B3A"/>
    </linearGradient>
    <linearGradient id="trunk" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#7A5A3A"/><stop offset="1" stop-color="#4E342E"/>
    </linearGradient>
  </defs>''']
    # palms
    palms = []
    for bx, h, lean in [(120, 300, 40), (430, 250, -30), (690, 330, 25), (930, 240, -20)]:
        tx, ty = bx + lean, 470 - h
        palms.append(f'<path d="M{bx-12} 480 C{bx-6} {400} {tx-14} {ty+80} {tx-6} {ty} L{tx+8} {ty} C{tx} {ty+80} {bx+8} 400 {bx+14} 480 Z" fill="url(#trunk)" stroke="#1B3A22" stroke-width="6" stroke-linejoin="round"/>')
        p0, p1, p2, p3 = (bx, 480), (bx, 400), (tx - 4, ty + 80), (tx, ty)
        for i in range(1, 6):
            t = i / 6
            px = (1-t)**3*p0[0] + 3*(1-t)**2*t*p1[0] + 3*(1-t)*t*t*p2[0] + t**3*p3[0]
            py = (1-t)**3*p0[1] + 3*(1-t)**2*t*p1[1] + 3*(1-t)*t*t*p2[1] + t**3*p3[1]
            palms.append(f'<path d="M{px-8:.1f} {py+2:.1f} q8 -5 16 0" fill="none" stroke="#3E2723" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
        fronds = []
        for ang, ln in [(-160, 130), (-120, 110), (-60, 115), (-20, 130), (-90, 80), (20, 100), (160, 100)]:
            a = math.radians(ang)
            ex, ey = tx + ln * math.cos(a), ty + ln * math.sin(a) + 40
            mx, my = tx + ln * 0.5 * math.cos(a), ty + ln * 0.5 * math.sin(a) - 18
            nx, ny = -math.sin(a) * 16, math.cos(a) * 16
            fronds.append(f'<path d="M{tx} {ty} Q{mx+nx:.1f} {my+ny:.1f} {ex:.1f} {ey:.1f} Q{mx-nx:.1f} {my-ny-10:.1f} {tx} {ty} Z" fill="url(#leaf)" stroke="#1B3A22" stroke-width="5" stroke-linejoin="round"/>')
            fronds.append(f'<path d="M{tx} {ty} Q{mx:.1f} {my-4:.1f} {ex:.1f} {ey:.1f}" fill="none" stroke="#A5D6A7" stroke-width="2.5" opacity="0.6"/>')
        palms += fronds
        palms.append(f'<g fill="#6D4C41" stroke="#1B3A22" stroke-width="3"><circle cx="{tx-6}" cy="{ty+10}" r="8"/><circle cx="{tx+8}" cy="{ty+12}" r="8"/></g>')
    out.append(layer("palms", "\n".join(palms)))
    # back bush band
    def bumps(base, rmin, rmax, gap, fill, stroke, seed):
        r = random.Random(seed)
        items = []
        x = 0
        while x < W - gap * 0.5:
            rad = r.uniform(rmin, rmax)
            items.append(circ(x, base + r.uniform(-10, 10), rad))
            x += r.uniform(gap * 0.7, gap * 1.2)
        ridge = closed(ridge_sines(base - 8, [(5, 6, 0.3), (11, 4, 1.2)]))
        return (f'<path d="{ridge}" fill="{fill}" stroke="{stroke}" stroke-width="6"/>'
                f'<g fill="{fill}" stroke="{stroke}" stroke-width="6">' + "".join(items) + '</g>'
                f'\n<path d="{ridge}" fill="{fill}"/><g fill="{fill}">' + "".join(items) + '</g>')
    # stroke pass then fill pass hides inner outlines so only the silhouette edge is outlined
    band = bumps(420, 34, 56, 60, "#2F7D3E", "#1B3A22", 3)
    band += f'\n<rect x="0" y="430" width="{W}" height="100" fill="#2F7D3E"/>'
    hl = []
    r = random.Random(5)
    x = 0
    while x < W:
        hl.append(f'<path d="M{x:.1f} {395+r.uniform(-8,8):.1f} q12 -14 28 -14" fill="none" stroke="#7CB342" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
        x += r.uniform(70, 120)
    band += "\n" + "".join(hl)
    # flowers dotted over the bushes: the warm accents of the palette
    flowers = []
    fr = random.Random(21)
    x = 30
    while x < W - 30:
        cx, cy = x, fr.uniform(392, 440)
        colour = fr.choice(["#FF8A3D", "#FFD54F", "#F06292"])
        petals = "".join(
            f'<circle cx="{cx + 7 * math.cos(a):.1f}" cy="{cy + 7 * math.sin(a):.1f}" r="5.5"/>'
            for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])
        flowers.append(f'<g fill="{colour}" stroke="#1B3A22" stroke-width="2.5">{petals}</g>'
                       f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="4" fill="#FFF3D6" stroke="#1B3A22" stroke-width="2"/>')
        x += fr.uniform(70, 150)
    band += "\n" + "".join(flowers)
    out.append(plain("bushes", band))
    # front leaves along the bottom
    leaves = []
    x = 20
    while x < W:
        ang = rnd.uniform(-150, -30)
        a = math.radians(ang)
        ln = rnd.uniform(70, 110)
        bx, by = x, 512
        ex, ey = bx + ln * math.cos(a), by + ln * math.sin(a)
        nx, ny = -math.sin(a) * ln * 0.32, math.cos(a) * ln * 0.32
        mx, my = (bx + ex) / 2, (by + ey) / 2
        leaves.append(f'<path d="M{bx:.1f} {by} Q{mx+nx:.1f} {my+ny:.1f} {ex:.1f} {ey:.1f} Q{mx-nx:.1f} {my-ny:.1f} {bx:.1f} {by} Z" fill="url(#leaf)" stroke="#1B3A22" stroke-width="6" stroke-linejoin="round"/>')
        leaves.append(f'<path d="M{bx:.1f} {by} L{(bx*0.15+ex*0.85):.1f} {(by*0.15+ey*0.85):.1f}" stroke="#A5D6A7" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
        x += rnd.uniform(45, 80)
    out.append(layer("leaves", "\n".join(leaves)))
    out.append('</svg>')
    return "\n".join(out) + "\n"

open(os.path.join(OUT, 'jungle_far.svg'), 'w').write(far())
open(os.path.join(OUT, 'jungle_near.svg'), 'w').write(near())
