#!/usr/bin/env bash
# Makes the desktop hand links of the application's scheme to the built runner: a user-level desktop
# entry with `x-scheme-handler/<scheme>`, set as that scheme's default. Changes nothing when it is
# already so. (On Windows the installer writes HKCU\Software\Classes\<scheme> instead.)
# Usage: register_scheme.sh <runner> <scheme> <service origin>
set -euo pipefail
runner=$(realpath "$1")
scheme=$2
origin=$3
applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry_name="$scheme.desktop"
entry="$applications/$entry_name"

wanted=$(cat <<ENTRY
[Desktop Entry]
Type=Application
Name=Quorvanel Radari Devid
Exec=env QUORVANEL_SERVICE_ORIGIN=$origin "$runner" %u
NoDisplay=true
Terminal=false
MimeType=x-scheme-handler/$scheme;
ENTRY
)

mkdir -p "$applications"
if [ ! -f "$entry" ] || [ "$(cat "$entry")" != "$wanted" ]; then
  printf '%s\n' "$wanted" > "$entry"
  command -v update-desktop-database >/dev/null && update-desktop-database -q "$applications" || true
fi
if [ "$(xdg-mime query default "x-scheme-handler/$scheme" 2>/dev/null)" != "$entry_name" ]; then
  xdg-mime default "$entry_name" "x-scheme-handler/$scheme"
fi
