#!/usr/bin/env bash
# Builds Blogger and runs every test. Usage: scripts/test.sh [--preset dev|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=dev
while [ $# -gt 0 ]; do
  case "$1" in
    --preset) preset="$2"; shift 2 ;;
    *) echo "usage: scripts/test.sh [--preset dev|asan|release]" >&2; exit 2 ;;
  esac
done
scripts/install-deps.sh
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake --preset "$preset" -DBLOGGER_WERROR="$werror" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
