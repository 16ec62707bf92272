#!/usr/bin/env python3
"""Writes the ludo board and piece art into assets/ludo/ (run from the repository root).

The four waiting spots of each corner are separate sprites (spot_<colour>.svg) placed by the scene.

The board is the conventional 15x15 grid: four 6x6 home corners, a ring of 52 squares around a 3x3
middle, a six-square home run of each colour towards the middle. Blue's corner is top-left, then Red,
Green and Yellow clockwise; each colour starts on the first ring square out of its corner.
"""
import os

CELL = 60
N = 15
COLOURS = {"blue": ("#3B82F6", "#1D4ED8", "#DBEAFE"), "red": ("#EF4444", "#B91C1C", "#FEE2E2"),
           "green": ("#22C55E", "#15803D", "#DCFCE7"), "yellow": ("#EAB308", "#A16207", "#FEF9C3")}
ORDER = ["blue", "red", "green", "yellow"]
CORNER = {"blue": (0, 0), "red": (9, 0), "green": (9, 9), "yellow": (0, 9)}
START = {"blue": (1, 6), "red": (8, 1), "green": (13, 8), "yellow": (6, 13)}
RUN = {"blue": [(c, 7) for c in range(1, 6)], "red": [(7, r) for r in range(1, 6)],
       "green": [(c, 7) for c in range(13, 8, -1)], "yellow": [(7, r) for r in range(13, 8, -1)]}
SAFE_EXTRA = [(6, 2), (12, 6), (8, 12), (2, 8)]
OUT = "assets/ludo"


def ring():
    cells = [(c, 6) for c in range(1, 6)] + [(6, r) for r in range(5, -1, -1)] + [(7, 0), (8, 0)]
    cells += [(8, r) for r in range(1, 6)] + [(c, 6) for c in range(9, 15)] + [(14, 7), (14, 8)]
    cells += [(c, 8) for c in range(13, 8, -1)] + [(8, r) for r in range(9, 15)] + [(7, 14), (6, 14)]
    cells += [(6, r) for r in range(13, 8, -1)] + [(c, 8) for c in range(5, -1, -1)] + [(0, 7), (0, 6)]
    assert len(cells) == 52 and len(set(cells)) == 52
    return cells


def star(cx, cy, r, fill, stroke):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="2" stroke-linejoin="round"/>'


def board():
    size = CELL * N
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size + 24}" height="{size + 24}" viewBox="-12 -12 {size + 24} {size + 24}">',
           f'<rect x="-12" y="-6" width="{size + 24}" height="{size + 24}" rx="28" fill="#000000" opacity="0.25"/>',
           f'<rect x="-12" y="-12" width="{size + 24}" height="{size + 24}" rx="28" fill="#FFFBEB" stroke="#78350F" stroke-width="4"/>']
    for name in ORDER:
        fill, dark, light = COLOURS[name]
        cx, cy = CORNER[name]
        x, y = cx * CELL, cy * CELL
        out.append(f'<rect x="{x + 2}" y="{y + 2}" width="{6 * CELL - 4}" height="{6 * CELL - 4}" rx="22" fill="{fill}" stroke="{dark}" stroke-width="3"/>')
        out.append(f'<rect x="{x + CELL}" y="{y + CELL}" width="{4 * CELL}" height="{4 * CELL}" rx="18" fill="#FFFFFF" stroke="{dark}" stroke-width="3"/>')
    cells = ring()
    starts = {START[n]: n for n in ORDER}
    for (c, r) in cells:
        fill = COLOURS[starts[(c, r)]][0] if (c, r) in starts else "#FFFFFF"
        out.append(f'<rect x="{c * CELL + 1.5}" y="{r * CELL + 1.5}" width="{CELL - 3}" height="{CELL - 3}" rx="6" fill="{fill}" stroke="#9CA3AF" stroke-width="2"/>')
        if (c, r) in starts:
            out.append(star(c * CELL + CELL / 2, r * CELL + CELL / 2, CELL * 0.36, "#FFFFFF", COLOURS[starts[(c, r)]][1]))
        elif (c, r) in SAFE_EXTRA:
            out.append(star(c * CELL + CELL / 2, r * CELL + CELL / 2, CELL * 0.36, "#E5E7EB", "#6B7280"))
    for name in ORDER:
        fill, dark, _ = COLOURS[name]
        for (c, r) in RUN[name]:
            out.append(f'<rect x="{c * CELL + 1.5}" y="{r * CELL + 1.5}" width="{CELL - 3}" height="{CELL - 3}" rx="6" fill="{fill}" stroke="{dark}" stroke-width="2"/>')
    m0, m1, mc = 6 * CELL, 9 * CELL, 7.5 * CELL
    tri = {"blue": f"{m0},{m0} {mc},{mc} {m0},{m1}", "red": f"{m0},{m0} {m1},{m0} {mc},{mc}",
           "green": f"{m1},{m0} {m1},{m1} {mc},{mc}", "yellow": f"{m0},{m1} {mc},{mc} {m1},{m1}"}
    for name in ORDER:
        out.append(f'<polygon points="{tri[name]}" fill="{COLOURS[name][0]}" stroke="{COLOURS[name][1]}" stroke-width="2" stroke-linejoin="round"/>')
    out.append(star(mc, mc, CELL * 0.5, "#FFFFFF", "#78350F"))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def token(name):
    fill, dark, light = COLOURS[name]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <ellipse cx="50" cy="88" rx="30" ry="8" fill="#000000" opacity="0.25"/>
  <path d="M50 8 C66 8 74 20 72 34 C70 44 62 50 62 50 L76 82 C78 88 74 92 68 92 H32 C26 92 22 88 24 82 L38 50 C38 50 30 44 28 34 C26 20 34 8 50 8 Z" fill="{fill}" stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>
  <ellipse cx="43" cy="26" rx="8" ry="10" fill="#FFFFFF" opacity="0.55"/>
</svg>
'''


def dice(v):
    pips = {1: [(50, 50)], 2: [(30, 30), (70, 70)], 3: [(28, 28), (50, 50), (72, 72)],
            4: [(30, 30), (70, 30), (30, 70), (70, 70)], 5: [(28, 28), (72, 28), (50, 50), (28, 72), (72, 72)],
            6: [(30, 26), (70, 26), (30, 50), (70, 50), (30, 74), (70, 74)]}[v]
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#1F2937"/>' for x, y in pips)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect x="5" y="9" width="90" height="88" rx="20" fill="#9CA3AF"/>
  <rect x="5" y="4" width="90" height="88" rx="20" fill="#FFFFFF" stroke="#6B7280" stroke-width="3"/>
  {dots}
</svg>
'''


FACES = {
    "smile": '<path d="M30 58 Q50 80 70 58" fill="none" stroke="#7C2D12" stroke-width="7" stroke-linecap="round"/>',
    "cry": '<path d="M32 74 Q50 56 68 74" fill="none" stroke="#1E3A8A" stroke-width="7" stroke-linecap="round"/>'
           '<path d="M34 50 q-6 12 0 16 q6 -4 0 -16 Z" fill="#60A5FA"/>',
    "done": '',
}


def emote(kind):
    face = "#FDE047" if kind != "done" else "#22C55E"
    eyes = '<circle cx="36" cy="40" r="6" fill="#1F2937"/><circle cx="64" cy="40" r="6" fill="#1F2937"/>' if kind != "done" else ""
    tick = '<path d="M28 52 L44 68 L74 34" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>' if kind == "done" else ""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <circle cx="50" cy="50" r="44" fill="{face}" stroke="#78350F" stroke-width="5"/>
  {eyes}{FACES[kind]}{tick}
</svg>
'''


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("board.svg", board())
    for n in ORDER:
        write(f"token_{n}.svg", token(n))
    for n in ORDER:
        fill, _, light = COLOURS[n]
        write(f"spot_{n}.svg", f'<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">'
                               f'<circle cx="40" cy="40" r="34" fill="{light}" stroke="{fill}" stroke-width="7"/></svg>\n')
    for v in range(1, 7):
        write(f"dice{v}.svg", dice(v))
    for k in ("smile", "cry", "done"):
        write(f"emote_{k}.svg", emote(k))
    write("ring.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
                      '<circle cx="50" cy="50" r="42" fill="none" stroke="#FFFFFF" stroke-width="8"/></svg>\n')
    write("dot.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">'
                     '<circle cx="20" cy="20" r="16" fill="#FFFFFF"/></svg>\n')
    write("corner_glow.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="380" height="380" viewBox="0 0 380 380">'
                             '<rect x="6" y="6" width="368" height="368" rx="30" fill="none" stroke="#FFFFFF" stroke-width="12"/></svg>\n')
