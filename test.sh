#!/usr/bin/env bash
# Builds everything and runs every test; the window tests run offscreen.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
# Every source file keeps the repository's format.
find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DKRANVEL_BUILD_TESTS=ON -DKRANVEL_WERROR=ON
cmake --build build-test -j"$(nproc)"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

# With clang: the same tests again under AddressSanitizer, LeakSanitizer and UBSan (every
# report fails the test), then every fuzz target for a fixed number of runs. One tree at -O1
# holds both and skips the benchmarks; "Debug" keeps Qt's own assertions on.
if ! command -v clang++-14 >/dev/null; then
  echo "clang++-14 is missing: no sanitizer tests and no fuzzing" >&2
  exit 0
fi
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DKRANVEL_FUZZ=ON -DKRANVEL_BUILD_TESTS=ON -DKRANVEL_BUILD_BENCH=OFF -DKRANVEL_WERROR=ON
cmake --build build-sanitize -j"$(nproc)"
(
  source scripts/sanitizer-env.sh
  cd build-sanitize
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
)
# One fuzz target per core, each into its own log, shown when the target fails.
mkdir -p build-sanitize/fuzz-logs
ls tests/fuzz/corpus | xargs -P "$(nproc)" -I{} bash -c \
  'log=build-sanitize/fuzz-logs/$1.log
   scripts/fuzz.sh --runs 20000 "$1" >"$log" 2>&1 || { tail -n 60 "$log"; exit 1; }' _ {}
