#!/usr/bin/env bash
# Runs one fuzz target of tests/fuzz, built in build-sanitize (./test.sh builds it):
#   scripts/fuzz.sh TARGET SECONDS     fuzz for that long with a random seed
#   scripts/fuzz.sh --runs N TARGET    N runs with the fixed seed 1 (what ./test.sh does)
# TARGET is the name without "fuzz_" (timetable_file, legacy_setting, notes, ...). The seed
# corpus tests/fuzz/corpus/TARGET is only read; the inputs a timed run finds are kept in
# build-sanitize/fuzz-corpus for the next one.
# A failing input is written to build-sanitize/fuzz-artifacts: fix the reader, then keep
# the input in the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS | scripts/fuzz.sh --runs N TARGET" >&2
  exit 2
}

build=build-sanitize
if [ "${1:-}" = "--runs" ]; then
  [ $# -eq 3 ] || usage
  runs=$2
  target=$3
  # A safety net: a run that stops making progress ends long before CI's limit.
  options=(-seed=1 "-runs=$runs" -max_total_time=600)
else
  [ $# -eq 2 ] || usage
  target=$1
  options=("-max_total_time=$2")
fi

binary="$build/tests/fuzz/fuzz_$target"
corpus="tests/fuzz/corpus/$target"
if [ ! -x "$binary" ] || [ ! -d "$corpus" ]; then
  echo "no fuzz target $target in $build; the targets: $(ls tests/fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi
dictionary="tests/fuzz/dictionaries/$target.dict"
if [ -f "$dictionary" ]; then
  options+=("-dict=$dictionary")
fi

artifacts="$build/fuzz-artifacts"
found="$build/fuzz-corpus/$target"
if [ -n "${runs:-}" ]; then
  # A fixed run starts from the seed corpus alone, every time.
  found="$(mktemp -d)"
  trap 'rm -rf "$found"' EXIT
fi
mkdir -p "$found" "$artifacts"
# One input may take at most 10 s (a hang) and 2 GB; inputs stay below 16 KiB.
"$binary" "${options[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
  -artifact_prefix="$artifacts/$target-" "$found" "$corpus"
