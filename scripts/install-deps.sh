#!/usr/bin/env bash
# Installs every Debian package the project needs; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libtinyxml2-dev libzip-dev zlib1g-dev libjpeg-dev libpng-dev zip unzip
  libgtk-3-dev librsvg2-bin fonts-wqy-microhei fonts-dejavu-core
  # The fonts of most desktops, which the layout sweeps run under as well (cmake/zthFonts.cmake).
  fonts-noto-core fonts-noto-cjk
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev lld ccache
  xvfb xauth libxtst-dev xwayland dbus-daemon gnome-shell-common
  openbox picom mutter x11-utils
  xdg-utils desktop-file-utils
  adb aapt
  default-jdk-headless zipalign apksigner libsmali-java android-framework-res dexdump
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
