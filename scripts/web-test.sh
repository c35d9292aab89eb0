#!/usr/bin/env bash
# The browser build and its test in Debian's chromium (kept out of `scripts/dev.sh test`: compiling
# the libraries with emscripten on a 2-core machine takes longer than the rest of the suite).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dev.sh web
cd tests/web
npm ci --no-audit --no-fund --silent
exec node --test
