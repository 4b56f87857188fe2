#!/usr/bin/env bash
# Installs what the build, the tests and the app need on Debian 12, only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-webengine-dev qt6-webchannel-dev qt6-httpserver-dev qt6-shadertools-dev
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtqml-models qml6-module-qttest qml6-module-qtwebengine qml6-module-qtwebchannel
  qml6-module-qtquick-shapes qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qcoro-qt6-dev qtkeychain-qt6-dev libsimdjson-dev nlohmann-json3-dev libsodium-dev
  libgl-dev libxkbcommon-dev
  fonts-inter fonts-material-design-icons-iconfont
  qt6-translations-l10n
  xvfb xauth openbox xdg-utils x11-utils imagemagick xdotool dunst
  python3-icalendar
  dbus dbus-x11 gnome-keyring libsecret-1-0
  clang-16 libclang-rt-16-dev
  mingw-w64 wine wine64
)

missing=()
# npm fetches the Poppins package when the build is configured; a Node.js installed outside
# Debian's packages serves as well.
command -v npm >/dev/null || packages+=(npm)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
