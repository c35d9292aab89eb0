#!/usr/bin/env python3
"""Writes the placeholder pictures of level play into assets/textures/.

Simple shapes drawn pixel by pixel, so that the HUD, the results panel and the level buttons read
at a glance before the real artwork is there: the pause bars, a camera, the pedals, the forward
gear arrow (the reverse one is the truck's), menu / retry / next symbols, star strips with none to
three gold stars, numbered level buttons and the padlock. Run from the repository root; existing
files are overwritten.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "textures")

CLEAR = (0, 0, 0, 0)
INK = (30, 30, 35, 255)

DIGITS = {  # 5x7 glyphs, one string of 5 bits per row
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}


def write_png(name, w, h, pixel):
    rows = []
    for y in range(h):
        row = bytearray([0])  # filter: none
        for x in range(w):
            row += bytes(pixel(x, y))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    data += chunk(b"IEND", b"")
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(data)


def darker(c):
    return (c[0] // 2, c[1] // 2, c[2] // 2, c[3])


def panel(w, h, colour, symbol=lambda u, v: False, border=2):
    """A filled rectangle with a darker border; `symbol(u, v)` (0..1 each, v down) draws ink."""

    def pixel(x, y):
        if x < border or y < border or x >= w - border or y >= h - border:
            return darker(colour)
        if symbol((x + 0.5) / w, (y + 0.5) / h):
            return INK
        return colour

    return pixel


def star(u, v, cx, cy, r):
    """Inside a five-pointed star of outer radius r centred at (cx, cy)."""
    dx, dy = u - cx, cy - v
    d = math.hypot(dx, dy)
    if d > r:
        return False
    a = (math.atan2(dx, dy) + 2 * math.pi) % (2 * math.pi / 5)
    a = abs(a - math.pi / 5)
    # Radius of the star's outline at this angle, between the inner (0.4 r) and outer points.
    inner = 0.4 * r
    edge = inner + (r - inner) * (a / (math.pi / 5))
    return d <= edge


def stars(n):
    w, h = 96, 32

    def pixel(x, y):
        u, v = (x + 0.5) / h, (y + 0.5) / h  # square cells of the strip's height
        for i in range(3):
            if star(u, v, i + 0.5, 0.52, 0.46):
                return (250, 205, 40, 255) if i < n else (110, 110, 120, 255)
        return CLEAR

    return w, h, pixel


def digits_symbol(text):
    cols = 6 * len(text) - 1
    height = 0.56 if len(text) == 1 else 0.42
    top = 0.5 - height / 2
    cell = height / 7
    left = 0.5 - cols * cell / 2

    def symbol(u, v):
        if not (top <= v < top + height and left <= u < left + cols * cell):
            return False
        col = int((u - left) / cell)
        row = int((v - top) / cell)
        ch, k = divmod(col, 6)
        return k < 5 and DIGITS[text[ch]][row][k] == "1"

    return symbol


def padlock(u, v):
    body = 0.25 <= u <= 0.75 and 0.45 <= v <= 0.8
    r = math.hypot(u - 0.5, v - 0.45)
    shackle = v < 0.45 and 0.14 <= r <= 0.2
    hole = math.hypot(u - 0.5, v - 0.6) < 0.05
    return (body and not hole) or shackle


def camera(u, v):
    body = 0.18 <= u <= 0.82 and 0.35 <= v <= 0.75
    top = 0.38 <= u <= 0.6 and 0.27 <= v < 0.35
    lens = math.hypot(u - 0.5, v - 0.55) < 0.12
    return (body or top) and not lens


def ribs(u, v):
    return 0.2 <= u <= 0.8 and int(v * 10) % 2 == 1 and 0.15 <= v <= 0.85


def retry(u, v):
    r = math.hypot(u - 0.5, v - 0.5)
    ang = math.degrees(math.atan2(0.5 - v, u - 0.5)) % 360
    ring = 0.2 <= r <= 0.3 and not (60 < ang < 100)
    # Arrow head at the gap's start, pointing anticlockwise.
    head = 0.45 <= u <= 0.62 and 0.12 <= v <= 0.4 and (v - 0.12) >= abs(u - 0.535) * 1.6
    return ring or head


def next_arrow(u, v):
    return 0.3 <= u <= 0.72 and abs(v - 0.5) <= (0.72 - u) * 0.75


def menu_lines(u, v):
    return 0.25 <= u <= 0.75 and any(abs(v - c) < 0.05 for c in (0.33, 0.5, 0.67))


def pause_bars(u, v):
    return 0.25 <= v <= 0.75 and (0.3 <= u <= 0.42 or 0.58 <= u <= 0.7)


def forward_arrow(u, v):
    # Pointing up, as the reverse picture points down.
    return 0.2 < v < 0.8 and abs(u - 0.5) < (v - 0.2) * 0.7


os.makedirs(OUT, exist_ok=True)
for n in range(4):
    write_png("Stars_%d" % n, *stars(n))
write_png("BotonLevelCandado", 64, 64, panel(64, 64, (95, 95, 110, 255), padlock, 3))
for n in range(1, 31):
    colour = (60 + (n * 37) % 120, 120 + (n * 53) % 100, 200 - (n * 29) % 110, 255)
    write_png("BotonLevel%d" % n, 64, 64, panel(64, 64, colour, digits_symbol(str(n)), 3))
write_png("hud_pause", 64, 64, panel(64, 64, (230, 230, 230, 255), pause_bars, 3))
write_png("hud_camera", 64, 64, panel(64, 64, (120, 200, 230, 255), camera, 3))
write_png("hud_gas", 48, 64, panel(48, 64, (60, 180, 60, 255), ribs, 3))
write_png("hud_brake", 64, 64, panel(64, 64, (200, 60, 60, 255), ribs, 3))
write_png("hud_lever", 32, 64, panel(32, 64, (180, 180, 60, 255), forward_arrow, 1))
write_png("hud_timer", 32, 32, panel(32, 32, (40, 40, 40, 220)))
write_png("results_box", 32, 32, panel(32, 32, (20, 30, 60, 230)))
write_png("results_menu", 64, 64, panel(64, 64, (80, 120, 220, 255), menu_lines, 3))
write_png("results_retry", 64, 64, panel(64, 64, (220, 150, 60, 255), retry, 3))
write_png("results_next", 64, 64, panel(64, 64, (60, 200, 120, 255), next_arrow, 3))
