#!/usr/bin/env python3
"""Writes the game's sprites as SVG sources into tools/sprites/svg/ and draws each into
data/sprites/<name>.png at its own pixel size with rsvg-convert (Debian: librsvg2-bin).

The game reads only the PNGs, so drawing vectors costs it nothing at run time; both the sources
and the PNGs are checked in, and the render tests check that no PNG is stale against its source.
Colours are those of src/scenes/Palette.h. Run: python3 tools/sprites/make_sprites.py
"""
import math
import pathlib
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCES = ROOT / "tools" / "sprites" / "svg"
OUT = ROOT / "data" / "sprites"

# Palette (src/scenes/Palette.h).
INK = "#211a14"
WOOD = "#3d2e1f"
MUD = "#8c5c2e"
ACCENT = "#ed8c21"
GO = "#4da33d"
BACK = "#bd3b2e"
INFO = "#3373bd"
GOLD = "#ffd640"
GOLD_DARK = "#c79a1c"
WHITE = "#ffffff"
STEEL = "#8a9099"
TRUCK_PAINTS = ["#d9731a", "#33804d", "#bf261f", "#3359b3", "#e6cc26"]


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def shadow(id_, blur, dy, opacity):
    return (f'<filter id="{id_}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dy="{dy}" result="b"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def panel():
    # White, so the UI tints it; a soft shadow falls 24 px around a rounded card of 80 px.
    # The UI cuts it into nine pieces at 48 px from each edge (see scenes/UiBuilders.cpp).
    body = '<rect x="24" y="24" width="80" height="80" rx="20" fill="#ffffff" filter="url(#s)"/>'
    return svg(128, 128, body, shadow("s", 7, 5, 0.55))


def coin():
    body = (f'<circle cx="64" cy="64" r="58" fill="{GOLD_DARK}"/>'
            f'<circle cx="64" cy="60" r="56" fill="{GOLD}"/>'
            f'<circle cx="64" cy="60" r="42" fill="none" stroke="{GOLD_DARK}" stroke-width="6"/>'
            f'<path d="M44 82 V40 L64 62 L84 40 V82" fill="none" stroke="{GOLD_DARK}" '
            f'stroke-width="10" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<ellipse cx="46" cy="34" rx="14" ry="7" fill="#fff6c0" opacity="0.8" '
            f'transform="rotate(-30 46 34)"/>')
    return svg(128, 128, body)


def lock():
    body = (f'<path d="M38 60 V42 a26 26 0 0 1 52 0 V60" fill="none" stroke="{STEEL}" '
            f'stroke-width="14"/>'
            f'<rect x="22" y="56" width="84" height="64" rx="12" fill="{GOLD}" '
            f'stroke="{GOLD_DARK}" stroke-width="5"/>'
            f'<circle cx="64" cy="82" r="9" fill="{INK}"/>'
            f'<rect x="60" y="84" width="8" height="20" rx="3" fill="{INK}"/>')
    return svg(128, 128, body)


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / n * i - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def star():
    body = (f'<polygon points="{star_points(64, 68, 60, 26)}" fill="{GOLD}" '
            f'stroke="{GOLD_DARK}" stroke-width="6" stroke-linejoin="round"/>')
    return svg(128, 128, body)


def speaker(extra):
    body = (f'<path d="M18 48 H42 L72 20 V108 L42 80 H18 Z" fill="{WHITE}" '
            f'stroke-linejoin="round"/>' + extra)
    return svg(128, 128, body)


def sound_on():
    waves = "".join(
        f'<path d="M{80 + 10 * i} {44 - 12 * i} a{24 + 14 * i} {24 + 14 * i} 0 0 1 0 {40 + 24 * i}" '
        f'fill="none" stroke="{WHITE}" stroke-width="9" stroke-linecap="round"/>' for i in range(2))
    return speaker(waves)


def sound_off():
    cross = (f'<path d="M84 46 L116 82 M116 46 L84 82" stroke="{BACK}" stroke-width="12" '
             f'stroke-linecap="round"/>')
    return speaker(cross)


def arrow(direction):
    pts = "40,16 96,64 40,112" if direction > 0 else "88,16 32,64 88,112"
    body = (f'<polyline points="{pts}" fill="none" stroke="{WHITE}" stroke-width="22" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(128, 128, body)


def pause():
    body = (f'<rect x="30" y="22" width="24" height="84" rx="8" fill="{WHITE}"/>'
            f'<rect x="74" y="22" width="24" height="84" rx="8" fill="{WHITE}"/>')
    return svg(128, 128, body)


def gear():
    teeth = "".join(
        f'<rect x="56" y="6" width="16" height="26" rx="4" fill="{WHITE}" '
        f'transform="rotate({45 * i} 64 64)"/>' for i in range(8))
    body = teeth + (f'<circle cx="64" cy="64" r="40" fill="{WHITE}"/>'
                    f'<circle cx="64" cy="64" r="16" fill="{INK}"/>')
    return svg(128, 128, body)


def chest(day):
    # Later days are bigger hauls: richer wood and more gold spilling over.
    woods = ["#7a5230", "#7a5230", "#8c5c2e", "#8c5c2e", "#6b3d8a", "#6b3d8a", "#b32d2d"]
    wood = woods[(day - 1) % len(woods)]
    coins = "".join(
        f'<circle cx="{40 + 12 * i}" cy="{30 - 4 * (i % 2)}" r="11" fill="{GOLD}" '
        f'stroke="{GOLD_DARK}" stroke-width="3"/>' for i in range(min(day, 5)))
    gems = ""
    if day >= 6:
        gems = f'<polygon points="64,18 74,30 64,42 54,30" fill="#5ad1e6" stroke="#2a8aa0" stroke-width="3"/>'
    body = (coins + gems +
            f'<path d="M14 56 Q14 36 34 36 H94 Q114 36 114 56 V62 H14 Z" fill="{wood}" '
            f'stroke="{INK}" stroke-width="4"/>'
            f'<rect x="14" y="62" width="100" height="52" rx="6" fill="{wood}" '
            f'stroke="{INK}" stroke-width="4"/>'
            f'<rect x="14" y="60" width="100" height="8" fill="{GOLD_DARK}"/>'
            f'<rect x="30" y="36" width="10" height="78" fill="{GOLD_DARK}"/>'
            f'<rect x="88" y="36" width="10" height="78" fill="{GOLD_DARK}"/>'
            f'<rect x="54" y="56" width="20" height="24" rx="4" fill="{GOLD}" '
            f'stroke="{INK}" stroke-width="3"/>')
    return svg(128, 128, body)


def truck_side(paint, w=256, h=160):
    body = (f'<ellipse cx="128" cy="146" rx="112" ry="10" fill="#000000" opacity="0.3"/>'
            f'<rect x="24" y="72" width="208" height="44" rx="8" fill="{paint}" '
            f'stroke="{INK}" stroke-width="4"/>'
            f'<path d="M140 72 V30 Q140 22 148 22 H196 Q204 22 210 30 L228 72 Z" fill="{paint}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M152 34 H194 L210 66 H152 Z" fill="#9fc6e0" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="30" y="60" width="100" height="14" rx="3" fill="{MUD}" opacity="0.8"/>' +
            "".join(f'<circle cx="{x}" cy="118" r="26" fill="{INK}"/>'
                    f'<circle cx="{x}" cy="118" r="11" fill="{STEEL}"/>' for x in (68, 188)))
    return svg(w, h, body)


def mode_tile(kind):
    # Square pictures for the three modes: a flag at the end of a road, two trucks, open hills.
    sky = {"career": "#7fb3d9", "race": "#e0a860", "free": "#8fd0a0"}[kind]
    ground = f'<path d="M0 170 Q64 140 128 160 T256 150 V256 H0 Z" fill="{MUD}"/>'
    if kind == "career":
        art = (f'<path d="M40 256 L112 160 H144 L216 256 Z" fill="{WOOD}"/>'
               f'<rect x="124" y="60" width="8" height="104" fill="{INK}"/>'
               + "".join(f'<rect x="{132 + 16 * (i % 4)}" y="{60 + 16 * (i // 4)}" width="16" '
                         f'height="16" fill="{INK if (i + i // 4) % 2 else WHITE}"/>'
                         for i in range(12)))
    elif kind == "race":
        art = (f'<g transform="translate(8 120) scale(0.5)">'
               f'{truck_side(TRUCK_PAINTS[2]).split(">", 3)[3].rsplit("</svg>", 1)[0]}</g>'
               f'<g transform="translate(120 130) scale(0.5)">'
               f'{truck_side(TRUCK_PAINTS[3]).split(">", 3)[3].rsplit("</svg>", 1)[0]}</g>'
               f'<polygon points="{star_points(200, 56, 30, 13)}" fill="{GOLD}"/>')
    else:
        art = (f'<path d="M0 150 Q70 70 140 140 T256 110 V256 H0 Z" fill="{GO}"/>'
               f'<circle cx="196" cy="56" r="26" fill="{GOLD}"/>'
               f'<path d="M30 256 Q120 180 150 200 T240 180" fill="none" stroke="{WOOD}" '
               f'stroke-width="14" stroke-dasharray="20 14"/>')
    body = (f'<rect width="256" height="256" rx="28" fill="{sky}"/>'
            f'<g clip-path="url(#c)">{ground}{art}</g>')
    return svg(256, 256, body, '<clipPath id="c"><rect width="256" height="256" rx="28"/></clipPath>')


def logo():
    # The title plate: mud splashes behind the name; the name itself is drawn by the game in
    # the display font, so the plate holds no text.
    splats = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{MUD}"/>'
        for x, y, r in [(60, 150, 40), (120, 190, 28), (860, 70, 36), (930, 130, 24),
                        (800, 200, 30), (30, 60, 18), (980, 40, 14), (200, 215, 16)])
    body = (splats +
            f'<rect x="40" y="30" width="940" height="180" rx="36" fill="{WOOD}" '
            f'stroke="{ACCENT}" stroke-width="10" filter="url(#s)"/>'
            f'<path d="M70 196 Q200 170 330 196 T590 192 T850 198 T960 190" fill="none" '
            f'stroke="{MUD}" stroke-width="18" stroke-linecap="round"/>')
    return svg(1020, 240, body, shadow("s", 8, 6, 0.6))


SPRITES = {
    "panel": panel,
    "coin": coin,
    "lock": lock,
    "star": star,
    "sound_on": sound_on,
    "sound_off": sound_off,
    "arrow_left": lambda: arrow(-1),
    "arrow_right": lambda: arrow(1),
    "pause": pause,
    "gear": gear,
    "logo": logo,
    "mode_career": lambda: mode_tile("career"),
    "mode_race": lambda: mode_tile("race"),
    "mode_free": lambda: mode_tile("free"),
}
for d in range(1, 8):
    SPRITES[f"chest_day{d}"] = (lambda d=d: chest(d))


def main():
    rasterizer = shutil.which("rsvg-convert")
    if not rasterizer:
        sys.exit("make_sprites.py: rsvg-convert is missing (apt-get install librsvg2-bin)")
    SOURCES.mkdir(parents=True, exist_ok=True)
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in SPRITES.items():
        source = SOURCES / f"{name}.svg"
        source.write_text(make())
        # No size given: the picture's own width and height in pixels, as the UI lays it out.
        subprocess.run([rasterizer, "--format=png", "--output", str(OUT / f"{name}.png"),
                        str(source)], check=True)
    print(f"wrote {len(SPRITES)} sprites to {SOURCES} and drew them into {OUT}")


if __name__ == "__main__":
    main()
