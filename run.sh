#!/usr/bin/env bash
# Builds the editor and kranvel-cli in Release and starts the editor in ./workspace
# (created when missing). With --demo it starts in ./workspace-demo instead, which
# kranvel-cli fills with the demo school the first time.
set -euo pipefail
cd "$(dirname "$0")"
workspace=workspace
if [ "${1:-}" = "--demo" ]; then
  workspace=workspace-demo
  shift
fi
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRANVEL_BUILD_TESTS=OFF -DKRANVEL_BUILD_BENCH=OFF
cmake --build build --target kranvel kranvel-cli -j"$(nproc)"
if [ "$workspace" = workspace-demo ] && [ ! -e workspace-demo/dataDemo.bcs ]; then
  build/src/kranvel-cli demo workspace-demo
fi
mkdir -p "$workspace"
cd "$workspace"
exec ../build/src/kranvel "$@"
