#!/usr/bin/env python3
"""Makes the browser build's site folder from what emscripten linked.

  site.py --out SITE --build BUILD --page PAGE_DIR --icons ICON_DIR --brotli B --gzip G

SITE gets the page (truckgame.html, with the sizes of the game's files for its loading bar), the
game's .js, .wasm and .data, the icons, the web app manifest and the service worker (with the
list of files and a version that changes with any of them), and beside each compressible file a
.br and a .gz copy at the highest settings, so that a server sends them as they are
(docs/manual.md, "In a browser").
"""
import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys

GAME_FILES = ["truckgame.js", "truckgame.wasm", "truckgame.data"]
# Icon name on the site -> the desktop icon of that size (tools/artgen).
ICONS = {"icon-32.png": "truckgame_32.png", "icon-192.png": "truckgame_192.png",
         "icon-512.png": "truckgame_512.png"}
# Pictures are compressed already: sent as they are.
PLAIN = (".png",)


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser()
    for opt in ("out", "build", "page", "icons", "brotli", "gzip"):
        ap.add_argument("--" + opt, required=True)
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)

    for name in GAME_FILES:
        shutil.copyfile(os.path.join(a.build, name), os.path.join(a.out, name))
    for site_name, icon in ICONS.items():
        shutil.copyfile(os.path.join(a.icons, icon), os.path.join(a.out, site_name))
    shutil.copyfile(os.path.join(a.page, "manifest.webmanifest"),
                    os.path.join(a.out, "manifest.webmanifest"))

    sizes = {n: os.path.getsize(os.path.join(a.out, n)) for n in GAME_FILES}
    with open(os.path.join(a.page, "page.html"), encoding="utf-8") as f:
        page = f.read().replace("@FILES@", json.dumps(sizes))
    write_if_changed(os.path.join(a.out, "truckgame.html"), page.encode("utf-8"))

    cached = ["truckgame.html", "manifest.webmanifest"] + GAME_FILES + sorted(ICONS)
    digest = hashlib.sha256()
    for name in cached:
        with open(os.path.join(a.out, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(a.page, "service-worker.js"), encoding="utf-8") as f:
        worker = (f.read().replace("@VERSION@", digest.hexdigest()[:16])
                  .replace("@FILELIST@", json.dumps(cached)))
    write_if_changed(os.path.join(a.out, "service-worker.js"), worker.encode("utf-8"))

    for name in cached + ["service-worker.js"]:
        if name.endswith(PLAIN):
            continue
        src = os.path.join(a.out, name)
        # -n: no name or time in the .gz, so the same input makes the same file.
        with open(src + ".gz", "wb") as out:
            subprocess.run([a.gzip, "-9", "-n", "-c", src], stdout=out, check=True)
        subprocess.run([a.brotli, "-q", "11", "-f", "-o", src + ".br", src], check=True)

    total = sum(os.path.getsize(os.path.join(a.out, n)) for n in cached)
    total_br = sum(os.path.getsize(os.path.join(a.out, n + ("" if n.endswith(PLAIN) else ".br")))
                   for n in cached)
    print(f"site: {len(cached) + 1} files, {total / 1e6:.2f} MB, {total_br / 1e6:.2f} MB as brotli")
    return 0


if __name__ == "__main__":
    sys.exit(main())
