#!/usr/bin/env bash
# Builds the editor and kranvel-cli in Release and starts the editor in ./workspace
# (created when missing).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRANVEL_BUILD_TESTS=OFF -DKRANVEL_BUILD_BENCH=OFF
cmake --build build --target kranvel kranvel-cli -j"$(nproc)"
mkdir -p workspace
cd workspace
exec ../build/src/kranvel "$@"
