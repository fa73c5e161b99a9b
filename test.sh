#!/usr/bin/env bash
# Builds everything and runs every test; the window tests run offscreen.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
# Every source file keeps the repository's format.
find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DKRANVEL_BUILD_TESTS=ON -DKRANVEL_WERROR=ON
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
