#!/usr/bin/env python3
"""Builds the game's low-poly meshes from code and writes them as binary glTF into data/meshes/.

Every mesh is flat-shaded and vertex-coloured, in the game's frame: x right, y up, z forward,
metres, with triangles wound so that (b - a) x (c - a) points out of the surface.

    tools/meshgen/make_meshes.py [--data DIR]

Truck bodies follow the sizes in DIR/trucks.json when it is there.
"""

import argparse
import json
import math
import os
import random
import struct
import zlib

# --- vectors --------------------------------------------------------------------------------


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def norm(a):
    length = math.sqrt(dot(a, a))
    return (0.0, 1.0, 0.0) if length == 0 else mul(a, 1.0 / length)


def shade(color, factor):
    return tuple(min(1.0, c * factor) for c in color[:3]) + (1.0,)


def rgb(r, g, b):
    return (r, g, b, 1.0)


# --- mesh building ---------------------------------------------------------------------------


class Mesh:
    """Flat-shaded triangles: each corner its own vertex, so faces keep hard edges."""

    def __init__(self):
        self.positions, self.normals, self.colors, self.uvs = [], [], [], []
        self.textured = False

    def tri(self, a, b, c, color, uv=((0, 0), (0, 0), (0, 0))):
        n = cross(sub(b, a), sub(c, a))
        if dot(n, n) < 1e-14:
            return
        n = norm(n)
        for p, t in zip((a, b, c), uv):
            self.positions.append(p)
            self.normals.append(n)
            self.colors.append(color if len(color) == 4 else tuple(color) + (1.0,))
            self.uvs.append(t)

    def facing(self, a, b, c, color, out, uv=((0, 0), (0, 0), (0, 0))):
        """A triangle turned so that its face looks along `out`."""
        if dot(cross(sub(b, a), sub(c, a)), out) < 0:
            a, c = c, a
            uv = (uv[2], uv[1], uv[0])
        self.tri(a, b, c, color, uv)

    def quad(self, a, b, c, d, color, uv=None):
        """a b c d counter-clockwise seen from outside."""
        if uv is None:
            uv = ((0, 0), (0, 0), (0, 0), (0, 0))
        self.tri(a, b, c, color, (uv[0], uv[1], uv[2]))
        self.tri(a, c, d, color, (uv[0], uv[2], uv[3]))

    def both(self, a, b, c, color):
        """A thin sheet seen from either side."""
        self.tri(a, b, c, color)
        self.tri(a, c, b, color)

    def box(self, center, size, color, top=None, yaw=0.0, pitch=0.0, bottom=True):
        """An axis box around `center`, turned by `yaw` then `pitch` degrees; `top` colours +y.
        Without `bottom` its -y face is left out, for boxes that stand on something."""
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        c = [(-hx, -hy, -hz), (hx, -hy, -hz), (hx, hy, -hz), (-hx, hy, -hz),
             (-hx, -hy, hz), (hx, -hy, hz), (hx, hy, hz), (-hx, hy, hz)]
        c = [add(center, rotate(p, yaw, pitch)) for p in c]
        faces = [((0, 3, 2, 1), color), ((4, 5, 6, 7), color), ((0, 4, 7, 3), color),
                 ((1, 2, 6, 5), color), ((3, 7, 6, 2), top or color)]
        if bottom:
            faces.append(((0, 1, 5, 4), color))
        for (i, j, k, l), col in faces:
            out = sub(mul(add(add(c[i], c[j]), add(c[k], c[l])), 0.25), center)
            self.facing(c[i], c[j], c[k], col, out)
            self.facing(c[i], c[k], c[l], col, out)

    def tapered(self, bottom_center, bottom, top, height, color, top_color=None, shift=(0, 0)):
        """A box whose top face is `top` (x, z) sized and shifted by `shift`: cabs, hoods."""
        bx, bz = bottom[0] / 2, bottom[1] / 2
        tx, tz = top[0] / 2, top[1] / 2
        x0, y0, z0 = bottom_center
        b = [(x0 - bx, y0, z0 - bz), (x0 + bx, y0, z0 - bz), (x0 + bx, y0, z0 + bz),
             (x0 - bx, y0, z0 + bz)]
        y1 = y0 + height
        t = [(x0 + shift[0] - tx, y1, z0 + shift[1] - tz), (x0 + shift[0] + tx, y1, z0 + shift[1] - tz),
             (x0 + shift[0] + tx, y1, z0 + shift[1] + tz), (x0 + shift[0] - tx, y1, z0 + shift[1] + tz)]
        mid = (x0 + shift[0] / 2, y0 + height / 2, z0 + shift[1] / 2)
        faces = [(b[0], b[1], b[2], b[3], color), (t[0], t[1], t[2], t[3], top_color or color)]
        faces += [(b[i], b[(i + 1) % 4], t[(i + 1) % 4], t[i], color) for i in range(4)]
        for p, q, r, w, col in faces:
            out = sub(mul(add(add(p, q), add(r, w)), 0.25), mid)
            self.facing(p, q, r, col, out)
            self.facing(p, r, w, col, out)

    def revolve(self, rings, segments, color_of, axis="y", center=(0, 0, 0), caps=True, jitter=0.0,
                rng=None):
        """Surface of revolution: rings of (height, radius, colour) along the axis, bottom first."""
        pts = []
        for h, r, _ in rings:
            ring = []
            for s in range(segments):
                a = 2 * math.pi * s / segments
                rr = r * (1 + (rng.uniform(-jitter, jitter) if rng and jitter else 0))
                ring.append(axis_point(axis, h, rr * math.cos(a), rr * math.sin(a), center))
            pts.append(ring)
        for i in range(len(rings) - 1):
            col = color_of(i)
            for s in range(segments):
                t = (s + 1) % segments
                a, b = pts[i][s], pts[i][t]
                c, d = pts[i + 1][t], pts[i + 1][s]
                h = (rings[i][0] + rings[i + 1][0]) / 2
                out = sub(mul(add(add(a, b), add(c, d)), 0.25), axis_point(axis, h, 0, 0, center))
                self.facing(a, b, c, col, out)
                self.facing(a, c, d, col, out)
        if caps:
            for idx, sign in ((0, -1), (len(rings) - 1, 1)):
                if rings[idx][1] <= 0:
                    continue
                mid = axis_point(axis, rings[idx][0], 0, 0, center)
                out = sub(axis_point(axis, rings[idx][0] + sign, 0, 0, center), mid)
                for s in range(segments):
                    self.facing(mid, pts[idx][s], pts[idx][(s + 1) % segments], rings[idx][2], out)

    def blob(self, center, radius, color, rng, squash=1.0, jitter=0.18, detail=1, vary=0.08):
        """A lumpy low-poly ball: rocks, bushes, tree crowns."""
        verts, faces = icosphere(detail)
        cache = {}
        out = []
        for v in verts:
            key = tuple(round(x, 4) for x in v)
            if key not in cache:
                cache[key] = 1 + rng.uniform(-jitter, jitter)
            k = cache[key] * radius
            out.append((center[0] + v[0] * k, center[1] + v[1] * k * squash, center[2] + v[2] * k))
        for a, b, c in faces:
            f = 1 + rng.uniform(-vary, vary)
            mid = mul(add(add(out[a], out[b]), out[c]), 1 / 3)
            self.facing(out[a], out[b], out[c], shade(color, f), sub(mid, center))

    def lump(self, center, radius, up, down, color, sides):
        """A double pyramid: a ring of `sides` corners around `center`, one peak `up` above it
        and one `down` below (none when `down` is None, for what sits in the ground); the faces
        shaded apart like a blob's."""
        x, y, z = center
        ring = [(x + u, y, z + v) for u, v in circle(radius, sides)]
        peaks = [((x, y + up, z), 1.0)] + ([] if down is None else [((x, y - down, z), 0.9)])
        for peak, factor in peaks:
            for i, p in enumerate(ring):
                q = ring[(i + 1) % sides]
                mid = mul(add(add(p, q), peak), 1 / 3)
                self.facing(p, q, peak, shade(color, factor), sub(mid, center))

    def fan(self, middle, ring, color, out):
        """Triangles from `middle` to each side of the closed `ring`, all facing along `out`."""
        for i, p in enumerate(ring):
            self.facing(middle, p, ring[(i + 1) % len(ring)], color, out)

    def extend(self, other, offset=(0, 0, 0)):
        for p, n, c, t in zip(other.positions, other.normals, other.colors, other.uvs):
            self.positions.append(add(p, offset))
            self.normals.append(n)
            self.colors.append(c)
            self.uvs.append(t)


def axis_point(axis, h, u, v, center):
    if axis == "y":
        p = (u, h, v)
    elif axis == "x":
        p = (h, u, v)
    else:
        p = (u, v, h)
    return add(center, p)


def circle(radius, sides):
    """(u, v) corners of a regular polygon around the origin, the first on +u."""
    return [(radius * math.cos(2 * math.pi * s / sides), radius * math.sin(2 * math.pi * s / sides))
            for s in range(sides)]


def rotate(p, yaw, pitch=0.0):
    x, y, z = p
    if pitch:
        a = math.radians(pitch)
        y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    if yaw:
        a = math.radians(yaw)
        x, z = x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)
    return (x, y, z)


def icosphere(detail):
    t = (1 + math.sqrt(5)) / 2
    verts = [norm(v) for v in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                               (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4),
             (11, 10, 2), (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8),
             (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    for _ in range(detail):
        mids = {}

        def mid(i, j):
            key = (min(i, j), max(i, j))
            if key not in mids:
                verts.append(norm(mul(add(verts[i], verts[j]), 0.5)))
                mids[key] = len(verts) - 1
            return mids[key]

        new = []
        for a, b, c in faces:
            ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
            new += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = new
    return verts, faces


# --- colours ---------------------------------------------------------------------------------

PAINT = rgb(0.92, 0.92, 0.92)  # painted panels: the game tints them with the truck's paint
TYRE = rgb(0.09, 0.09, 0.1)
RIM = rgb(0.72, 0.72, 0.74)
GLASS = rgb(0.2, 0.28, 0.36)
CHROME = rgb(0.62, 0.63, 0.66)
BLACK = rgb(0.13, 0.13, 0.14)
LAMP = rgb(1.0, 0.96, 0.78)
TAIL = rgb(0.8, 0.1, 0.08)
BARK = rgb(0.36, 0.25, 0.16)
WOOD = rgb(0.58, 0.42, 0.26)
ROCK = rgb(0.52, 0.5, 0.47)


# --- trucks ----------------------------------------------------------------------------------

DEFAULT_TRUCK = {"bodySize": [2.3, 1.0, 5.0], "groundClearance": 0.6, "wheelbase": 3.4,
                 "track": 2.3, "wheel": {"radius": 0.55}}
STYLES = ["pickup", "jeep", "tipper", "van", "hauler"]


def truck_dims(entry):
    d = dict(DEFAULT_TRUCK)
    d.update({k: v for k, v in entry.items() if k in d})
    wheel = dict(DEFAULT_TRUCK["wheel"])
    if "wheelRadius" in entry.get("suspension", {}):
        wheel["radius"] = entry["suspension"]["wheelRadius"]
    w, h, l = d["bodySize"]
    return {"w": w, "h": h, "l": l, "floor": d["groundClearance"], "base": d["wheelbase"],
            "track": d["track"], "r": wheel["radius"]}


def truck(style, d):
    """Two meshes: the painted panels and the rest (glass, lamps, bumpers, arches)."""
    paint, trim = Mesh(), Mesh()
    w, h, l, y0, r = d["w"], d["h"], d["l"], d["floor"], d["r"]
    front, rear = l / 2, -l / 2
    axle_f, axle_r = d["base"] / 2, -d["base"] / 2
    # Chassis rails and bumpers, under everything.
    trim.box((0, y0 - 0.08, 0), (w * 0.7, 0.22, l * 0.96), BLACK)
    trim.box((0, y0 + 0.1, front + 0.08), (w * 1.02, 0.3, 0.2), CHROME if style == "van" else BLACK)
    trim.box((0, y0 + 0.1, rear - 0.08), (w * 1.02, 0.28, 0.2), BLACK)
    # Wheel arches: dark flares over each wheel.
    for z in (axle_f, axle_r):
        for side in (-1, 1):
            trim.box((side * (w / 2 + 0.04), y0 + r * 0.55, z), (0.14, 0.16, r * 2.3), BLACK)
    if style == "pickup":
        cab_l = l * 0.36
        hood_l = l * 0.24
        bed_l = l - cab_l - hood_l
        zc = front - hood_l - cab_l / 2
        paint.box((0, y0 + h * 0.35, front - hood_l / 2), (w, h * 0.7, hood_l), PAINT)
        paint.tapered((0, y0, zc), (w, cab_l), (w * 0.9, cab_l * 0.7), h * 1.45, PAINT, shift=(0, -0.1))
        trim.tapered((0, y0 + h * 0.78, zc + 0.02), (w * 1.01, cab_l * 1.01), (w * 0.91, cab_l * 0.71),
                     h * 0.5, GLASS, PAINT, shift=(0, -0.05))
        zb = rear + bed_l / 2
        paint.box((0, y0 + 0.12, zb), (w, 0.24, bed_l), PAINT)
        for side in (-1, 1):
            paint.box((side * (w / 2 - 0.06), y0 + h * 0.45, zb), (0.12, h * 0.7, bed_l), PAINT)
        paint.box((0, y0 + h * 0.45, rear + 0.06), (w, h * 0.7, 0.12), PAINT)
        trim.box((0, y0 + h * 0.25, zb), (w * 0.85, 0.1, bed_l * 0.9), rgb(0.25, 0.2, 0.15))
    elif style == "jeep":
        body_l = l * 0.92
        paint.box((0, y0 + h * 0.45, 0), (w, h * 0.9, body_l), PAINT)
        zc = -l * 0.08
        trim.tapered((0, y0 + h * 0.9, zc + l * 0.1), (w * 0.96, l * 0.22), (w * 0.9, l * 0.16), h * 0.6,
                     GLASS, BLACK, shift=(0, -0.12))
        paint.box((0, y0 + h * 1.55, zc - l * 0.12), (w * 0.92, 0.1, l * 0.48), PAINT)
        for side in (-1, 1):  # roll cage
            for z in (zc + l * 0.1, zc - l * 0.35):
                trim.box((side * w * 0.44, y0 + h * 1.22, z), (0.1, h * 0.65, 0.1), BLACK)
        trim.revolve([(rear - 0.35, r * 0.9, TYRE), (rear - 0.05, r * 0.9, TYRE)], 12,
                     lambda i: TYRE, axis="z", center=(0, y0 + h * 0.7, 0))  # spare wheel
        trim.box((0, y0 + h * 0.5, front + 0.02), (w * 0.55, h * 0.45, 0.06), BLACK)  # grille
    elif style == "tipper":
        cab_l = l * 0.3
        zc = front - cab_l / 2
        paint.tapered((0, y0, zc), (w, cab_l), (w * 0.92, cab_l * 0.8), h * 1.7, PAINT, shift=(0, -0.08))
        trim.tapered((0, y0 + h * 1.0, zc + 0.02), (w * 1.01, cab_l * 1.01), (w * 0.94, cab_l * 0.85),
                     h * 0.5, GLASS, PAINT, shift=(0, -0.05))
        box_l = l - cab_l - 0.25
        zb = rear + box_l / 2
        trim.box((0, y0 + 0.1, zb), (w * 0.9, 0.2, box_l), BLACK)
        paint.tapered((0, y0 + 0.2, zb), (w * 0.9, box_l * 0.95), (w * 1.04, box_l), h * 1.2, PAINT)
        trim.box((0, y0 + 0.2 + h * 1.2, zb), (w * 0.94, 0.04, box_l * 0.95), rgb(0.3, 0.24, 0.16))
    elif style == "van":
        paint.tapered((0, y0, -0.1), (w, l * 0.96), (w * 0.96, l * 0.84), h * 1.9, PAINT, shift=(0, -0.2))
        paint.box((0, y0 + h * 0.35, front - l * 0.07), (w, h * 0.7, l * 0.14), PAINT)
        trim.tapered((0, y0 + h * 0.95, front - l * 0.2), (w * 1.01, l * 0.16), (w * 0.97, l * 0.08),
                     h * 0.7, GLASS, PAINT, shift=(0, -0.12))
        for side in (-1, 1):
            trim.box((side * (w / 2 + 0.005), y0 + h * 1.3, -l * 0.05), (0.02, h * 0.35, l * 0.4), GLASS)
            paint.box((side * (w / 2 + 0.01), y0 + h * 0.5, 0), (0.03, 0.12, l * 0.9), rgb(0.7, 0.7, 0.7))
    else:  # hauler: long nose, cab, flat bed with a load of planks
        hood_l = l * 0.26
        cab_l = l * 0.24
        paint.tapered((0, y0, front - hood_l / 2), (w * 0.86, hood_l), (w * 0.8, hood_l * 0.95), h * 0.85,
                      PAINT, shift=(0, -0.05))
        zc = front - hood_l - cab_l / 2
        paint.tapered((0, y0, zc), (w, cab_l), (w * 0.95, cab_l * 0.85), h * 1.75, PAINT)
        trim.tapered((0, y0 + h * 1.05, zc + 0.02), (w * 1.01, cab_l * 1.01), (w * 0.96, cab_l * 0.86),
                     h * 0.5, GLASS, PAINT)
        for side in (-1, 1):  # exhaust stacks
            trim.revolve([(y0 + h * 0.6, 0.08, CHROME), (y0 + h * 2.1, 0.08, CHROME)], 8,
                         lambda i: CHROME, center=(side * (w * 0.42), 0, zc - cab_l / 2 - 0.1))
        bed_l = l - hood_l - cab_l - 0.1
        zb = rear + bed_l / 2
        trim.box((0, y0 + 0.1, zb), (w, 0.2, bed_l), rgb(0.35, 0.27, 0.18))
        for i, dy in enumerate((0.35, 0.6)):
            trim.box((0, y0 + 0.2 + dy - 0.1, zb), (w * 0.8, 0.22, bed_l * (0.9 - 0.1 * i)), WOOD)
        trim.box((0, y0 + 0.8 * h, front + 0.01), (w * 0.6, h * 0.5, 0.05), CHROME)  # grille
    # Lamps, front and back, on every truck.
    for side in (-1, 1):
        trim.box((side * w * 0.36, y0 + h * 0.5, front + 0.02), (w * 0.16, h * 0.14, 0.06), LAMP)
        trim.box((side * w * 0.42, y0 + h * 0.45, rear - 0.02), (w * 0.1, h * 0.14, 0.06), TAIL)
    return paint, trim


def wheel():
    """A tyre of diameter 1 and width 0.4 across x, with a rim and hub on both faces.

    Ten sides: the tread blocks break the outline, so more would hardly show at the chase
    camera's distance, and every wheel of every truck draws them.
    """
    m = Mesh()
    sides = 10
    tread = [rgb(0.09, 0.09, 0.1), rgb(0.14, 0.14, 0.15)]
    rings = [(-0.2, 0.3, RIM), (-0.2, 0.42, TYRE), (-0.16, 0.5, TYRE), (0.16, 0.5, TYRE),
             (0.2, 0.42, TYRE), (0.2, 0.3, RIM)]
    m.revolve(rings, sides, lambda i: tread[1] if i == 2 else TYRE, axis="x", caps=False)
    # The rim dishes in to the hub, a chrome cap standing just proud of it.
    for sign in (-1, 1):
        m.fan((sign * 0.15, 0, 0), [(sign * 0.2, y, z) for y, z in circle(0.3, sides)], RIM,
              (sign, 0, 0))
        m.fan((sign * 0.18, 0, 0), [(sign * 0.18, y, z) for y, z in circle(0.08, 6)], CHROME,
              (sign, 0, 0))
    # Tread blocks, one on the middle of each side; their feet sit inside the tyre, unseen.
    for s in range(sides):
        a = 2 * math.pi * (s + 0.5) / sides
        c = (0, 0.5 * math.cos(a), 0.5 * math.sin(a))
        m.box(c, (0.34, 0.05, 0.09), tread[0], yaw=0, pitch=-math.degrees(a) + 90, bottom=False)
    return m


def wheel_mid():
    """The wheel without its tread blocks and hubs: for trucks further off, and their shadows."""
    m = Mesh()
    sides = 10
    rings = [(-0.2, 0.3, RIM), (-0.2, 0.42, TYRE), (-0.16, 0.5, TYRE), (0.16, 0.5, TYRE),
             (0.2, 0.42, TYRE), (0.2, 0.3, RIM)]
    m.revolve(rings, sides, lambda i: rgb(0.12, 0.12, 0.13) if i == 2 else TYRE, axis="x",
              caps=False)
    for sign in (-1, 1):
        m.fan((sign * 0.15, 0, 0), [(sign * 0.2, y, z) for y, z in circle(0.3, sides)], RIM,
              (sign, 0, 0))
    return m


def wheel_far():
    m = Mesh()
    sides = 6
    rings = [(-0.2, 0.42, TYRE), (-0.17, 0.52, TYRE), (0.17, 0.52, TYRE), (0.2, 0.42, TYRE)]
    m.revolve(rings, sides, lambda i: TYRE, axis="x", caps=False)
    for sign in (-1, 1):
        m.fan((sign * 0.17, 0, 0), [(sign * 0.2, y, z) for y, z in circle(0.42, sides)], RIM,
              (sign, 0, 0))
    return m


# --- scenery ---------------------------------------------------------------------------------


def pine_cones(m, sides, **revolve):
    """The pine's three green cones, bottom up, each of `sides` sides; every version shares them."""
    greens = [rgb(0.16, 0.36, 0.18), rgb(0.19, 0.41, 0.2), rgb(0.22, 0.46, 0.22)]
    for col, (y, r, hgt) in zip(greens, [(1.4, 2.2, 3.0), (3.0, 1.7, 2.7), (4.5, 1.15, 2.5)]):
        m.revolve([(y, r, col), (y + hgt, 0.0, col)], sides, lambda k, col=col: col, **revolve)


def tree_pine(rng):
    m = Mesh()
    # The trunk's ends are in the ground and in the lowest cone: no caps.
    m.revolve([(0, 0.28, BARK), (2.2, 0.2, BARK)], 5, lambda i: BARK, caps=False)
    pine_cones(m, 9, jitter=0.1, rng=rng)
    return m


def round_crowns(m, main_detail):
    """The round tree's three crowns, each lumped by a generator of its own so that the middle
    version's side crowns are the near one's."""
    green = rgb(0.28, 0.5, 0.2)
    seeds = random.Random("tree_round")
    crowns = [((0, 3.6, 0), 1.8, green, main_detail, 0.85),
              ((0.9, 3.2, 0.4), 1.2, shade(green, 1.1), 0, 1.0),
              ((-0.7, 3.4, -0.6), 1.25, shade(green, 0.92), 0, 1.0)]
    for center, radius, color, detail, squash in crowns:
        m.blob(center, radius, color, random.Random(seeds.random()), squash=squash, detail=detail)


def tree_round(rng):
    m = Mesh()
    m.revolve([(0, 0.3, BARK), (2.6, 0.22, BARK)], 5, lambda i: BARK, caps=False)
    round_crowns(m, 1)
    return m


def bush(rng):
    m = Mesh()
    green = rgb(0.3, 0.46, 0.2)
    for (x, z, r) in [(0, 0, 0.8), (0.55, 0.3, 0.6), (-0.5, 0.2, 0.55), (0.1, -0.5, 0.55)]:
        m.blob((x, r * 0.55, z), r, shade(green, rng.uniform(0.9, 1.1)), rng, squash=0.8, detail=0)
    return m


def rock(rng):
    m = Mesh()
    m.blob((0, 0.35, 0), 1.0, ROCK, rng, squash=0.7, jitter=0.25, detail=1, vary=0.12)
    return m


# Far versions: the same shapes in a fraction of the triangles, drawn where a prop covers only a
# few pixels. Same outline and colours, so the switch is not seen.


def tree_pine_far(rng):
    m = Mesh()
    # The trunk a pixel wide: a three-sided spike whose tip is hidden in the crown.
    m.revolve([(0, 0.3, BARK), (2.8, 0.0, BARK)], 3, lambda i: BARK, caps=False)
    pine_cones(m, 5, caps=False)
    return m


def tree_round_far(rng):
    m = Mesh()
    m.revolve([(0, 0.32, BARK), (3.2, 0.0, BARK)], 3, lambda i: BARK, caps=False)
    # One crown the size of the three.
    m.blob((0.05, 3.5, -0.05), 2.2, rgb(0.28, 0.5, 0.2), rng, squash=0.8, detail=0)
    return m


def bush_far(rng):
    m = Mesh()
    m.blob((0.05, 0.5, 0.0), 1.0, rgb(0.3, 0.46, 0.2), rng, squash=0.65, detail=0)
    return m


def rock_far(rng):
    m = Mesh()
    m.blob((0, 0.35, 0), 1.0, ROCK, rng, squash=0.7, jitter=0.2, detail=0, vary=0.12)
    return m


# Middle versions, for trees a few dozen pixels across: the same shapes cut coarser.


def tree_pine_mid(rng):
    m = Mesh()
    m.revolve([(0, 0.28, BARK), (2.2, 0.2, BARK)], 3, lambda i: BARK, caps=False)
    pine_cones(m, 6, jitter=0.1, rng=rng)
    return m


def tree_round_mid(rng):
    m = Mesh()
    m.revolve([(0, 0.3, BARK), (2.6, 0.22, BARK)], 3, lambda i: BARK, caps=False)
    round_crowns(m, 0)
    return m


# Tiny versions, for scenery a few pixels across: the far version's outline and mean colour in
# a handful of faces. Their corners stand a little outside the far version's so that they cover
# as many pixels.


def tree_pine_tiny(rng):
    m = Mesh()
    col = rgb(0.18, 0.39, 0.19)
    m.revolve([(1.4, 2.4, col), (7.0, 0.0, col)], 5, lambda k: col, caps=False)
    return m


def tree_round_tiny(rng):
    m = Mesh()
    m.lump((0.05, 3.5, -0.05), 2.8, 1.9, 1.8, rgb(0.28, 0.5, 0.2), 4)
    return m


def bush_tiny(rng):
    m = Mesh()
    m.lump((0.05, -0.1, 0.0), 1.25, 1.2, None, rgb(0.3, 0.46, 0.2), 5)
    return m


def rock_tiny(rng):
    m = Mesh()
    m.lump((0, 0.35, 0), 1.3, 0.7, 0.7, ROCK, 4)
    return m


def spray_far(rng):
    m = Mesh()
    m.lump((0, 0, 0), 0.6, 0.5, 0.5, rgb(1, 1, 1), 4)
    return m


def spray_tiny(rng):
    """Four faces: a bit a few pixels across, seen from any side."""
    m = Mesh()
    corners = [(0.55, -0.3, 0.0), (-0.3, -0.3, 0.5), (-0.3, -0.3, -0.5), (0.0, 0.55, 0.0)]
    for i in range(4):
        a, b, c = [corners[j] for j in range(4) if j != i]
        m.facing(a, b, c, rgb(1, 1, 1), sub(a, corners[i]))
    return m


def grass_blades(m, keep):
    """The tuft's seven blades, always cut the same way; only those numbered in `keep` are
    kept, so a cheaper tuft is the full one thinned out."""
    rng = random.Random("grass_tuft")
    for i in range(7):
        a = 2 * math.pi * i / 7 + rng.uniform(-0.3, 0.3)
        d = rng.uniform(0.05, 0.18)
        base = (math.cos(a) * d, 0, math.sin(a) * d)
        lean = rng.uniform(0.1, 0.3)
        tip = (base[0] + math.cos(a) * lean, rng.uniform(0.35, 0.6), base[2] + math.sin(a) * lean)
        side = (-math.sin(a) * 0.05, 0, math.cos(a) * 0.05)
        col = rgb(rng.uniform(0.3, 0.42), rng.uniform(0.5, 0.62), rng.uniform(0.18, 0.26))
        if i in keep:
            m.both(sub(base, side), add(base, side), tip, col)


def grass_tuft(rng):
    m = Mesh()
    grass_blades(m, range(7))
    return m


def grass_tuft_far(rng):
    m = Mesh()
    grass_blades(m, (0, 1, 3, 4, 6))
    return m


def grass_tuft_tiny(rng):
    m = Mesh()
    grass_blades(m, (0, 2, 5))
    return m


def spray(rng):
    """One flying bit of mud, dust or water, a metre across; the game tints and sizes it."""
    m = Mesh()
    m.blob((0, 0, 0), 0.5, rgb(1, 1, 1), rng, jitter=0.2, detail=0, vary=0.1)
    return m


def log():
    """Lying along x, 4 long, resting on the ground."""
    m = Mesh()
    ring = rgb(0.72, 0.58, 0.38)
    m.revolve([(-2.0, 0.32, ring), (2.0, 0.32, ring)], 9, lambda i: BARK, axis="x",
              center=(0, 0.32, 0))
    return m


def fence():
    """A 4 m section along x, posts at both ends."""
    m = Mesh()
    for x in (-2.0, 2.0):
        m.box((x, 0.6, 0), (0.16, 1.2, 0.16), shade(WOOD, 0.8))
    for y in (0.45, 0.95):
        m.box((0, y, 0), (4.0, 0.14, 0.06), WOOD)
    return m


def ramp():
    """A wedge of unit size around the origin, rising toward +z: scaled to the prop's size."""
    m = Mesh()
    lo, hi = -0.5, 0.5
    a, b = (lo, lo, lo), (hi, lo, lo)
    c, d = (hi, lo, hi), (lo, lo, hi)
    e, f = (hi, hi, hi), (lo, hi, hi)
    planks = 8
    for i in range(planks):  # the slope, in planks of two tones
        t0, t1 = i / planks, (i + 1) / planks
        col = WOOD if i % 2 == 0 else shade(WOOD, 0.85)
        p0 = (lo, lo + t0, lo + t0)
        p1 = (hi, lo + t0, lo + t0)
        p2 = (hi, lo + t1, lo + t1)
        p3 = (lo, lo + t1, lo + t1)
        m.facing(p0, p1, p2, col, (0, 1, -1))
        m.facing(p0, p2, p3, col, (0, 1, -1))
    side = shade(WOOD, 0.7)
    for p, q, r, w, out in [(a, b, c, d, (0, -1, 0)), (d, c, e, f, (0, 0, 1))]:
        m.facing(p, q, r, side, out)
        m.facing(p, r, w, side, out)
    m.facing(a, d, f, side, (-1, 0, 0))
    m.facing(b, c, e, side, (1, 0, 0))
    return m


def coin():
    """Standing on edge, facing ±z, diameter 1."""
    m = Mesh()
    gold, dark = rgb(1.0, 0.8, 0.22), rgb(0.85, 0.6, 0.12)
    m.revolve([(-0.06, 0.5, dark), (0.06, 0.5, dark)], 12, lambda i: dark, axis="z")
    for sign in (-1, 1):
        m.revolve([(sign * 0.06, 0.36, gold), (sign * 0.09, 0.36, gold)], 12, lambda i: gold,
                  axis="z", caps=False)
        m.revolve([(sign * 0.09, 0.36, gold), (sign * 0.0901, 0.0, gold)], 12, lambda i: gold,
                  axis="z", caps=False)
    return m


def gate_post():
    """5 m tall around its middle, banded near the foot; the gate tints it."""
    m = Mesh()
    white = rgb(0.95, 0.95, 0.95)
    m.revolve([(-2.5, 0.26, white), (-2.2, 0.26, white)], 10, lambda i: rgb(0.3, 0.3, 0.3))
    m.revolve([(-2.2, 0.2, white), (2.5, 0.18, white)], 10, lambda i: white)
    m.revolve([(2.5, 0.24, white), (2.7, 0.0, white)], 10, lambda i: white)
    return m


def gate_banner():
    """1 m wide across x, 0.6 high, 0.2 deep; its chequered texture tints with the gate."""
    m = Mesh()
    m.textured = True
    hx, hy, hz = 0.5, 0.3, 0.1
    white = rgb(1, 1, 1)
    for z, out in ((hz, 1), (-hz, -1)):
        a, b, c, d = (-hx, -hy, z), (hx, -hy, z), (hx, hy, z), (-hx, hy, z)
        uv = ((0, 1), (4, 1), (4, 0), (0, 0))
        m.facing(a, b, c, white, (0, 0, out), (uv[0], uv[1], uv[2]))
        m.facing(a, c, d, white, (0, 0, out), (uv[0], uv[2], uv[3]))
    rim = rgb(0.85, 0.85, 0.85)
    m.box((0, hy + 0.03, 0), (1.0, 0.06, 0.24), rim)
    m.box((0, -hy - 0.03, 0), (1.0, 0.06, 0.24), rim)
    return m


def checkpoint_arch():
    """An arch 10 m wide and 6 m high over the gate's centre line, made of blocks."""
    m = Mesh()
    white, band = rgb(0.95, 0.95, 0.95), rgb(0.75, 0.75, 0.75)
    segments = 12
    for i in range(segments):
        a0, a1 = math.pi * i / segments, math.pi * (i + 1) / segments
        mid = (a0 + a1) / 2
        cx, cy = 5.0 * math.cos(mid), 1.0 + 5.0 * math.sin(mid) - 2.5
        length = 5.0 * (a1 - a0) * 1.05
        col = white if i % 2 == 0 else band
        # A block along the arch's tangent, turned about z.
        c = [(-0.3, -length / 2, -0.3), (0.3, -length / 2, -0.3), (0.3, length / 2, -0.3),
             (-0.3, length / 2, -0.3), (-0.3, -length / 2, 0.3), (0.3, -length / 2, 0.3),
             (0.3, length / 2, 0.3), (-0.3, length / 2, 0.3)]
        s, co = math.sin(mid), math.cos(mid)
        c = [(cx + p[0] * co - p[1] * s, cy + p[0] * s + p[1] * co, p[2]) for p in c]
        center = (cx, cy, 0)
        # The ends meet the next block or a foot: only the four long faces are ever seen.
        for i0, i1, i2, i3 in [(0, 3, 2, 1), (4, 5, 6, 7), (0, 4, 7, 3), (1, 2, 6, 5)]:
            out = sub(mul(add(add(c[i0], c[i1]), add(c[i2], c[i3])), 0.25), center)
            m.facing(c[i0], c[i1], c[i2], col, out)
            m.facing(c[i0], c[i2], c[i3], col, out)
    for x in (-5.0, 5.0):  # feet
        m.box((x, -2.0, 0), (0.9, 1.0, 0.9), rgb(0.35, 0.35, 0.35), bottom=False)
    return m


def house():
    m = Mesh()
    wall, roof = rgb(0.86, 0.8, 0.66), rgb(0.55, 0.22, 0.16)
    w, d, hgt = 8.0, 6.0, 3.2
    m.box((0, hgt / 2, 0), (w, hgt, d), wall)
    # Gable roof: two slopes and the two triangles of the gables.
    top = hgt + 2.2
    over = 0.4
    a, b = (-w / 2 - over, hgt - 0.1, -d / 2 - over), (w / 2 + over, hgt - 0.1, -d / 2 - over)
    c, e = (w / 2 + over, top, 0), (-w / 2 - over, top, 0)
    f, g = (w / 2 + over, hgt - 0.1, d / 2 + over), (-w / 2 - over, hgt - 0.1, d / 2 + over)
    for p, q, r, s_, out in [(a, b, c, e, (0, 1, -1)), (g, f, c, e, (0, 1, 1))]:
        m.facing(p, q, r, roof, out)
        m.facing(p, r, s_, roof, out)
    for x in (-w / 2, w / 2):
        m.facing((x, hgt, -d / 2), (x, hgt, d / 2), (x, top - 0.1, 0), wall, (x, 0, 0))
    m.box((0, 1.0, d / 2 + 0.02), (1.0, 2.0, 0.06), rgb(0.4, 0.26, 0.15))
    for x in (-2.6, 2.6):
        m.box((x, 1.8, d / 2 + 0.02), (1.2, 1.0, 0.06), GLASS)
        m.box((x, 1.8, -d / 2 - 0.02), (1.2, 1.0, 0.06), GLASS)
    m.box((2.2, top - 0.2, 1.0), (0.6, 1.6, 0.6), rgb(0.5, 0.45, 0.42))  # chimney
    return m


def barn():
    m = Mesh()
    red, white, roof = rgb(0.62, 0.16, 0.12), rgb(0.92, 0.9, 0.85), rgb(0.35, 0.35, 0.38)
    w, d, hgt = 10.0, 14.0, 4.5
    m.box((0, hgt / 2, 0), (w, hgt, d), red)
    # A two-pitch roof on each side, along z.
    prof = [(-w / 2 - 0.3, hgt), (-w / 2 + 1.6, hgt + 2.4), (0, hgt + 3.4), (w / 2 - 1.6, hgt + 2.4),
            (w / 2 + 0.3, hgt)]
    for (x0, y0), (x1, y1) in zip(prof, prof[1:]):
        out = (y1 - y0, -(x1 - x0), 0)
        if out[1] < 0:
            out = mul(out, -1)
        p, q = (x0, y0, -d / 2 - 0.3), (x1, y1, -d / 2 - 0.3)
        r, s_ = (x1, y1, d / 2 + 0.3), (x0, y0, d / 2 + 0.3)
        m.facing(p, q, r, roof, out)
        m.facing(p, r, s_, roof, out)
    for z, out in ((d / 2, 1), (-d / 2, -1)):
        pts = [(x, y, z) for x, y in prof[1:-1]]
        base = [(-w / 2, hgt, z), (w / 2, hgt, z)]
        m.facing(base[0], base[1], pts[1], red, (0, 0, out))
        m.facing(base[0], pts[1], pts[0], red, (0, 0, out))
        m.facing(base[1], pts[2], pts[1], red, (0, 0, out))
    m.box((0, 1.8, d / 2 + 0.03), (4.0, 3.6, 0.06), white)
    m.box((0, 1.8, d / 2 + 0.06), (3.4, 3.0, 0.06), red)
    return m


def shed():
    m = Mesh()
    plank, roof = rgb(0.5, 0.38, 0.25), rgb(0.42, 0.44, 0.46)
    m.box((0, 1.2, 0), (4.0, 2.4, 3.0), plank)
    m.box((0, 2.65, 0), (4.6, 0.12, 3.6), roof, pitch=8)
    m.box((0, 0.95, 1.52), (1.0, 1.9, 0.06), shade(plank, 0.7))
    return m


# --- binary glTF -----------------------------------------------------------------------------


def checker_png(size=16, cells=2):
    """A white and light-grey chequer, written with the standard library's zlib."""
    rows = b""
    for y in range(size):
        row = b"\x00"
        for x in range(size):
            on = ((x * cells // size) + (y * cells // size)) % 2 == 0
            row += bytes((255, 255, 255, 255)) if on else bytes((70, 70, 70, 255))
        rows += row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def write_glb(path, mesh, texture_png=None):
    count = len(mesh.positions)
    positions = b"".join(struct.pack("<3f", *p) for p in mesh.positions)
    normals = b"".join(struct.pack("<3f", *n) for n in mesh.normals)
    colors = b"".join(struct.pack("<4f", *c) for c in mesh.colors)
    uvs = b"".join(struct.pack("<2f", *t) for t in mesh.uvs)
    indices = struct.pack("<%dI" % count, *range(count))
    blobs = [positions, normals, colors, uvs, indices]
    if texture_png:
        blobs.append(texture_png)
    binary, views = b"", []
    for blob in blobs:
        views.append({"buffer": 0, "byteOffset": len(binary), "byteLength": len(blob)})
        binary += blob + b"\x00" * ((4 - len(blob) % 4) % 4)
    lo = [min(p[i] for p in mesh.positions) for i in range(3)]
    hi = [max(p[i] for p in mesh.positions) for i in range(3)]
    accessors = [
        {"bufferView": 0, "componentType": 5126, "count": count, "type": "VEC3", "min": lo, "max": hi},
        {"bufferView": 1, "componentType": 5126, "count": count, "type": "VEC3"},
        {"bufferView": 2, "componentType": 5126, "count": count, "type": "VEC4"},
        {"bufferView": 3, "componentType": 5126, "count": count, "type": "VEC2"},
        {"bufferView": 4, "componentType": 5125, "count": count, "type": "SCALAR"},
    ]
    attributes = {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2, "TEXCOORD_0": 3}
    material = {"pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0,
                                         "roughnessFactor": 0.9}}
    doc = {"asset": {"version": "2.0", "generator": "mudhaul make_meshes.py"},
           "scene": 0, "scenes": [{"nodes": [0]}],
           "nodes": [{"mesh": 0, "name": os.path.basename(path)[:-4]}],
           "meshes": [{"primitives": [{"attributes": attributes, "indices": 4, "material": 0}]}],
           "materials": [material], "accessors": accessors, "bufferViews": views,
           "buffers": [{"byteLength": len(binary)}]}
    if texture_png:
        doc["images"] = [{"bufferView": 5, "mimeType": "image/png"}]
        doc["samplers"] = [{"magFilter": 9728, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}]
        doc["textures"] = [{"source": 0, "sampler": 0}]
        material["pbrMetallicRoughness"]["baseColorTexture"] = {"index": 0}
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * ((4 - len(text) % 4) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    with open(path, "wb") as f:
        f.write(struct.pack("<4sII", b"glTF", 2, total))
        f.write(struct.pack("<I4s", len(text), b"JSON") + text)
        f.write(struct.pack("<I4s", len(binary), b"BIN\x00") + binary)
    return count // 3


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(here, "..", "..", "data"))
    args = parser.parse_args()
    out = os.path.join(args.data, "meshes")
    os.makedirs(out, exist_ok=True)

    trucks = [{}] * 5
    catalogue = os.path.join(args.data, "trucks.json")
    if os.path.exists(catalogue):
        with open(catalogue) as f:
            data = json.load(f)
        listed = data.get("trucks", data) if isinstance(data, dict) else data
        if isinstance(listed, list):
            trucks = (list(listed) + [{}] * 5)[:5]

    meshes = {}
    for i, style in enumerate(STYLES):
        paint, trim = truck(style, truck_dims(trucks[i] if isinstance(trucks[i], dict) else {}))
        meshes["truck%d_body" % i] = paint
        meshes["truck%d_trim" % i] = trim
    meshes.update({"wheel": wheel(), "wheel_mid": wheel_mid(), "wheel_far": wheel_far()})
    scenery = {"tree_pine": tree_pine, "tree_round": tree_round, "bush": bush, "rock": rock,
               "grass_tuft": grass_tuft, "spray": spray}
    # Cheaper versions, drawn further off: the library finds them by these name endings.
    versions = {"_mid": {"tree_pine": tree_pine_mid, "tree_round": tree_round_mid},
                "_far": {"tree_pine": tree_pine_far, "tree_round": tree_round_far,
                         "bush": bush_far, "rock": rock_far, "grass_tuft": grass_tuft_far,
                         "spray": spray_far},
                "_tiny": {"tree_pine": tree_pine_tiny, "tree_round": tree_round_tiny,
                          "bush": bush_tiny, "rock": rock_tiny, "grass_tuft": grass_tuft_tiny,
                          "spray": spray_tiny}}
    for suffix, makers in versions.items():
        scenery.update({name + suffix: make for name, make in makers.items()})
    for name, make in scenery.items():
        meshes[name] = make(random.Random(name))  # seeded by name: the same mesh every run
    meshes.update({"log": log(), "fence": fence(), "ramp": ramp(), "coin": coin(),
                   "gate_post": gate_post(), "gate_banner": gate_banner(),
                   "checkpoint_arch": checkpoint_arch(), "house": house(), "barn": barn(),
                   "shed": shed()})
    for name, mesh in sorted(meshes.items()):
        triangles = write_glb(os.path.join(out, name + ".glb"), mesh,
                              checker_png() if mesh.textured else None)
        print("%-16s %5d triangles" % (name, triangles))


if __name__ == "__main__":
    main()
