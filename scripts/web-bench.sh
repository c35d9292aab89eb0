#!/usr/bin/env bash
# The browser build's speed figures (tests/web/bench.mjs): the first frame of a first visit at
# 9 Mbit/s with 170 ms round trips, and level 5's frames per second at 915x412 points, pixel ratio
# 2.6, in headless chromium. Prints figures; asserts nothing.
#   scripts/web-bench.sh [--runs N] [--seconds S] [--scales auto,1,0.75] [--rounds N]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dev.sh web
cd tests/web
npm ci --no-audit --no-fund --silent
exec node bench.mjs "$@"
