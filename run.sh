#!/usr/bin/env bash
# Builds the editor in Release and starts it in ./workspace (created when missing).
# With --demo it starts in ./workspace-demo instead, which kranvel-cli fills with the demo
# school the first time.
set -euo pipefail
cd "$(dirname "$0")"
demo=0
if [ "${1:-}" = "--demo" ]; then
  demo=1
  shift
fi
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRANVEL_BUILD_TESTS=OFF -DKRANVEL_BUILD_BENCH=OFF
if [ "$demo" -eq 1 ]; then
  cmake --build build --target kranvel kranvel-cli -j"$(nproc)"
  if [ ! -e workspace-demo/dataDemo.bcs ]; then
    build/src/kranvel-cli demo workspace-demo
  fi
  cd workspace-demo
else
  cmake --build build --target kranvel -j"$(nproc)"
  mkdir -p workspace
  cd workspace
fi
exec ../build/src/kranvel "$@"
