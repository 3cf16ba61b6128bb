#!/usr/bin/env bash
# Sets up, builds the release and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorvel
exec build/release/app/quorvel "$@"
