#!/usr/bin/env bash
# Installs the Debian packages the editor needs to build, run and test.
# Only packages that dpkg does not report as installed are fetched.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  clang-14 libclang-rt-14-dev llvm-14
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-5compat-dev libqt6core5compat6
  qt6-qpa-plugins libgl-dev qt6-svg-dev
  qtkeychain-qt6-dev
  libxlsxwriter-dev libzip-dev
  libbenchmark-dev
  fonts-crosextra-carlito
  libreoffice-calc-nogui libreoffice-writer-nogui
  dpkg-dev file appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
