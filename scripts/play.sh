#!/usr/bin/env bash
# Builds Blogger and starts the game in a window. Any arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target blogger
exec build/release/app/blogger "$@"
