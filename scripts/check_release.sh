#!/usr/bin/env bash
# Builds the release game binary alone and checks that no GM code went into it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release --target quorvel
scripts/no_gm_strings.sh build/release/app/quorvel
echo "release binary: no GM code"
