#!/usr/bin/env python3
"""Writes the pictures of the truck's controls into assets/textures/ and its two sounds into
assets/sounds/.

The steering wheel (a rim with three spokes, so its turn is visible), the gear lever's reverse
picture (the forward one is the HUD's "hud_lever") and the hitch button's two pictures. Run from
the repository root; existing files are overwritten.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "textures")


def write_png(path, w, h, pixel):
    rows = []
    for y in range(h):
        row = bytearray([0])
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
    with open(path, "wb") as f:
        f.write(data)


def steering_wheel(x, y, n=128):
    c = (n - 1) / 2
    dx, dy = x - c, c - y
    r = math.hypot(dx, dy)
    rim = 0.80 * c <= r <= 0.98 * c
    hub = r <= 0.22 * c
    # Spokes to the left, right and bottom, so "up" is the straight-ahead mark.
    spoke = False
    if r < 0.82 * c:
        ang = math.degrees(math.atan2(dy, dx)) % 360
        for s in (0, 180, 270):
            d = min(abs(ang - s), 360 - abs(ang - s))
            if d * math.pi / 180 * r < 0.07 * c:
                spoke = True
    mark = 0.80 * c <= r <= 0.98 * c and abs(dx) < 0.06 * c and dy > 0
    if mark:
        return (220, 60, 40, 255)
    if rim or hub or spoke:
        return (40, 40, 45, 255)
    return (0, 0, 0, 0)


def arrow_box(colour, up):
    def pixel(x, y, w=32, h=64):
        edge = x in (0, w - 1) or y in (0, h - 1)
        if edge:
            return (colour[0] // 2, colour[1] // 2, colour[2] // 2, 255)
        # A triangle pointing up (forward) or down (reverse).
        t = (y / h) if up else (1 - y / h)
        if 0.2 < t < 0.8 and abs(x - w / 2) < (t - 0.2) * w * 0.7:
            return (30, 30, 30, 255)
        return colour

    return pixel


def hook(colour):
    def pixel(x, y, n=48):
        c = (n - 1) / 2
        r = math.hypot(x - c, y - c)
        if r > c:
            return (0, 0, 0, 0)
        if r > 0.85 * c or (0.35 * c < r < 0.5 * c):
            return (30, 30, 30, 255)
        return colour

    return pixel


os.makedirs(OUT, exist_ok=True)
write_png(os.path.join(OUT, "steering_wheel.png"), 128, 128, steering_wheel)
write_png(os.path.join(OUT, "hud_lever_reverse.png"), 32, 64, arrow_box((220, 120, 50, 255), False))
write_png(os.path.join(OUT, "hitch_on.png"), 48, 48, hook((70, 190, 90, 255)))
write_png(os.path.join(OUT, "hitch_off.png"), 48, 48, hook((210, 80, 60, 255)))

# --- Sounds: the engine's loop and the crash, into assets/sounds/ -------------------------------
import random
import wave

SOUNDS = os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
RATE = 22050


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s)))) for s in samples))


def engine_loop():
    # A diesel hum at 55 Hz with firing harmonics; a whole number of periods so it loops cleanly.
    n = RATE  # one second
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.5 * math.sin(2 * math.pi * 55 * t) + 0.3 * math.sin(2 * math.pi * 110 * t)
        s += 0.15 * math.sin(2 * math.pi * 165 * t) + 0.1 * math.sin(2 * math.pi * 27.5 * t)
        out.append(s * 9000)
    return out


def crash():
    rnd = random.Random(7)  # the same file on every run
    n = int(RATE * 0.6)
    out = []
    for i in range(n):
        env = math.exp(-6 * i / n)
        out.append((rnd.uniform(-1, 1) * 0.8 + 0.2 * math.sin(2 * math.pi * 70 * i / RATE)) * env * 26000)
    return out


os.makedirs(SOUNDS, exist_ok=True)
write_wav(os.path.join(SOUNDS, "truck_engine.wav"), engine_loop())
write_wav(os.path.join(SOUNDS, "truck_crash.wav"), crash())
