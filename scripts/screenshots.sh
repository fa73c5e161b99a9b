#!/usr/bin/env bash
# Draws the pictures of the user's guide (docs/images/*.png) from the demo school, offscreen:
# run it again whenever the window changes. The programs are built in build-docs/; the demo
# school is written by "kranvel-cli demo" into a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-docs -DCMAKE_BUILD_TYPE=Release -DKRANVEL_BUILD_TESTS=OFF \
  -DKRANVEL_BUILD_BENCH=OFF
cmake --build build-docs --target kranvel-cli kranvel-screenshots -j"$(nproc)"
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
build-docs/src/kranvel-cli demo "$demo/school"
QT_QPA_PLATFORM=offscreen build-docs/tools/kranvel-screenshots "$demo/school" docs/images
