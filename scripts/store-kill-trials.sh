#!/usr/bin/env bash
# Many more kill -9 trials than the test suite runs: a writer killed at random points, again and
# again on one store file, must keep every write it acknowledged.
#   scripts/store-kill-trials.sh [TRIALS]   (default 300; needs a built build/test_store)
set -euo pipefail
cd "$(dirname "$0")/.."
TRUCKGAME_STORE_KILL_TRIALS=${1:-300} exec ./build/test_store \
    --gtest_filter='Store.KilledWritersLoseNothingTheyReportedWritten' --gtest_brief=1
