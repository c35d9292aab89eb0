#!/usr/bin/env python3
"""Makes the menu screens' placeholder pictures under assets/textures/menus/.

Plain PNGs drawn from rectangles and a 5x7 pixel font, so the menus are readable without any
artwork: the page arrows, the advertisement tile, the truck-text button, the loading picture and
the menu background. The other menu pictures (flags, promotion pictures, store and social icons,
close button, level pictures) are made at build time by tools/artgen. Run it again after changing a picture; the output is committed.

    python3 tools/make_menu_textures.py [OUTPUT_DIR]
"""
import os
import struct
import sys
import zlib

FONT = {  # 5x7 glyphs, one string of 5 bits per row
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
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "<": ["00010", "00100", "01000", "10000", "01000", "00100", "00010"],
    ">": ["01000", "00100", "00010", "00001", "00010", "00100", "01000"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    ".": ["00000", "00000", "00000", "00000", "00000", "00000", "00100"],
    " ": ["00000"] * 7,
}


class Picture:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def rect(self, x, y, w, h, c):
        for j in range(max(0, y), min(self.h, y + h)):
            for i in range(max(0, x), min(self.w, x + w)):
                self.px[j * self.w + i] = list(c)

    def frame(self, t, c):
        self.rect(0, 0, self.w, t, c)
        self.rect(0, self.h - t, self.w, t, c)
        self.rect(0, 0, t, self.h, c)
        self.rect(self.w - t, 0, t, self.h, c)

    def text(self, s, cx, cy, scale, c):
        """Draws s centred on (cx, cy); y counts from the top."""
        width = len(s) * 6 * scale - scale
        x0, y0 = cx - width // 2, cy - 7 * scale // 2
        for k, ch in enumerate(s):
            for row, bits in enumerate(FONT[ch]):
                for col, b in enumerate(bits):
                    if b == "1":
                        self.rect(x0 + (k * 6 + col) * scale, y0 + row * scale, scale, scale, c)

    def save(self, path):
        raw = b"".join(
            b"\x00" + bytes(v for p in self.px[j * self.w:(j + 1) * self.w] for v in p)
            for j in range(self.h))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        png = (b"\x89PNG\r\n\x1a\n" +
               chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)


WHITE = (255, 255, 255, 255)
DARK = (30, 30, 40, 255)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "textures", "menus")
    os.makedirs(out, exist_ok=True)

    def save(p, name):
        p.save(os.path.join(out, name + ".png"))

    for name, label in (("SayfaSonraki", ">"), ("SayfaOnceki", "<")):
        p = Picture(64, 64, (30, 160, 80, 255))
        p.frame(4, WHITE)
        p.text(label, 32, 32, 6, WHITE)
        save(p, name)
    p = Picture(128, 128, (230, 120, 20, 255))  # the advertisement tile
    p.frame(6, WHITE)
    p.text("AD", 64, 64, 6, WHITE)
    save(p, "ReklamKutusu")
    p = Picture(256, 64, DARK)  # the loading picture of the entry page
    p.frame(4, WHITE)
    p.text("LOADING...", 128, 32, 3, WHITE)
    save(p, "Yukleniyor")
    for name, label in (("GirisYazi", "T"),):
        p = Picture(96, 96, (30, 140, 200, 255))
        p.frame(5, WHITE)
        p.text(label, 48, 48, 5 if len(label) == 1 else 3, WHITE)
        save(p, name)
    p = Picture(16, 16, (25, 35, 50, 255))  # full-screen backgrounds
    save(p, "MenuArkaplan")


if __name__ == "__main__":
    main()
