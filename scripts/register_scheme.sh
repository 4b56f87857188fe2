#!/usr/bin/env bash
# Makes the desktop hand links of the application's scheme to the built runner: a user-level desktop
# entry with `x-scheme-handler/<scheme>`, set as that scheme's default. The link follows "--", so the
# runner never reads it as an option (a start with a link reads no options at all). Changes nothing
# when it is already so. (On Windows the installer writes HKCU\Software\Classes\<scheme> instead.)
# Usage: register_scheme.sh <runner> <scheme> <service origin>
set -euo pipefail
runner=$(realpath "$1")
scheme=$2
origin=$3

# The scheme names the entry's file and its MIME type.
[[ "$scheme" =~ ^[A-Za-z][A-Za-z0-9+.-]*$ ]] || { echo "not a link scheme: $scheme" >&2; exit 1; }

# One argument of the Exec key, as the desktop entry format wants it: in double quotes, with `"`,
# `` ` ``, `$` and `\` escaped by a backslash, `%` doubled; then every backslash doubled again, since
# Exec is also a string value whose own escapes are read first.
exec_argument() {
  local text=$1 quoted='"' c i
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      '"' | '`' | '$') quoted+="\\\\$c" ;;
      '\') quoted+='\\\\' ;;
      '%') quoted+='%%' ;;
      [[:cntrl:]]) echo "cannot put a control character into a desktop entry: $text" >&2; return 1 ;;
      *) quoted+=$c ;;
    esac
  done
  printf '%s"' "$quoted"
}

applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry_name="$scheme.desktop"
entry="$applications/$entry_name"
origin_argument=$(exec_argument "QUORVANEL_SERVICE_ORIGIN=$origin")
runner_argument=$(exec_argument "$runner")

wanted=$(cat <<ENTRY
[Desktop Entry]
Type=Application
Name=Quorvanel Radari Devid
Exec=env $origin_argument $runner_argument -- %u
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
