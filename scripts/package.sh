#!/usr/bin/env bash
# Builds the Debian package of the editor and kranvel-cli (Release) into build-package/.
# Install it with: sudo apt install ./build-package/kranvel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DKRANVEL_BUILD_TESTS=OFF \
  -DKRANVEL_BUILD_BENCH=OFF
cmake --build build-package -j"$(nproc)"
cd build-package
cpack -G DEB
ls -1 "$PWD"/kranvel_*.deb
