#!/usr/bin/env python3
"""Writes the placeholder pictures of the level screens into assets/textures/.

Each picture is a small solid rectangle with a darker border, in a colour per kind, so that a
screen shows where its sprites sit before the real artwork is there. Run from the repository root;
existing files are overwritten.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "textures")


def png(path, w, h, rgba, border):
    rows = []
    for y in range(h):
        row = bytearray([0])  # filter: none
        for x in range(w):
            edge = x in (0, w - 1) or y in (0, h - 1)
            row += bytes(border if edge else rgba)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def darker(c):
    return (c[0] // 2, c[1] // 2, c[2] // 2, 255)


PICTURES = {
    # Star pictures of the results panel and the level buttons (none to three stars).
    "Stars_0": (90, 90, 90, 255),
    "Stars_1": (200, 170, 40, 255),
    "Stars_2": (225, 190, 40, 255),
    "Stars_3": (250, 210, 40, 255),
    # Level buttons: the padlock of a locked level.
    "BotonLevelCandado": (70, 70, 80, 255),
    # In-level HUD.
    "hud_pause": (230, 230, 230, 255),
    "hud_camera": (120, 200, 230, 255),
    "hud_gas": (60, 180, 60, 255),
    "hud_brake": (200, 60, 60, 255),
    "hud_lever": (180, 180, 60, 255),
    "hud_timer": (40, 40, 40, 200),
    "results_box": (20, 30, 60, 220),
    "results_menu": (80, 120, 220, 255),
    "results_retry": (220, 150, 60, 255),
    "results_next": (60, 200, 120, 255),
}
# The picture of each level's button.
for n in range(1, 31):
    PICTURES["BotonLevel%d" % n] = (60 + (n * 37) % 160, 110 + (n * 53) % 120, 200 - (n * 29) % 140, 255)

os.makedirs(OUT, exist_ok=True)
for name, colour in sorted(PICTURES.items()):
    png(os.path.join(OUT, name + ".png"), 16, 16, colour, darker(colour))
