#!/usr/bin/env bash
# Sets everything up, builds vomlix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVOMLIX_TESTS=OFF
cmake --build build -j "$(nproc)"
exec build/vomlix
