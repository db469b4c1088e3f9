#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones), then configures and
# builds (everything, or only the named targets).
# Usage: scripts/setup.sh BUILD_DIR [release|sanitize|tsan] [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-build}
kind=${2:-release}
targets=("${@:3}")

packages=(cmake ninja-build g++ clang-14 libclang-rt-14-dev pkg-config
  libsqlite3-dev libssl-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev libxml2-utils
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-l10n-tools libqt6svg6 qt6-qpa-plugins
  xvfb xauth x11-utils fonts-noto-cjk fonts-dejavu-core dbus-x11 at-spi2-core python3-pyatspi xdotool imagemagick strace openssl
  libwpa-client-dev libnl-genl-3-dev wpasupplicant hostapd dnsmasq-base isc-dhcp-client rfkill
  iproute2 scdoc librsvg2-bin desktop-file-utils appstream bash-completion zsh fish git)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) flags=(-DCMAKE_BUILD_TYPE=Debug -DZPK_SANITIZE=ON) ;;
  tsan) flags=(-DCMAKE_BUILD_TYPE=Debug -DZPK_TSAN=ON) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
cmake -S "$here" -B "$build_dir" -G Ninja "${flags[@]}" >/dev/null
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"
else
  cmake --build "$build_dir" -j"$(nproc)"
fi
