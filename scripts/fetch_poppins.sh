#!/usr/bin/env bash
# Fetches the Poppins font files into the user's cache, where the app loads them at start.
# The full TTFs of this npm package hold the Turkish letters and the typographic apostrophe and
# ellipsis (ş ğ ı İ ’ …); subset builds of the family lack some of them, hence this exact source.
set -euo pipefail

version=0.4.1
target="${XDG_CACHE_HOME:-$HOME/.cache}/quorvanel/fonts/poppins"
marker="$target/.version-$version"
[ -f "$marker" ] && exit 0

command -v npm >/dev/null || { echo "npm is needed to fetch the Poppins fonts" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@expo-google-fonts/poppins@$version" >/dev/null)
tar -xzf "$work"/expo-google-fonts-poppins-"$version".tgz -C "$work"

# Refuse a package whose regular face lacks a letter our texts need.
if command -v fc-query >/dev/null; then
  charset="$(fc-query --format='%{charset}' "$work"/package/400Regular/Poppins_400Regular.ttf)"
  for cp in 15f 11f 131 130 2019 2026; do
    covered=no
    for range in $charset; do
      lo=$((16#${range%-*})); hi=$((16#${range#*-})); c=$((16#$cp))
      if ((c >= lo && c <= hi)); then covered=yes; break; fi
    done
    [ "$covered" = yes ] || { echo "Poppins $version lacks U+$cp" >&2; exit 1; }
  done
fi

mkdir -p "$target"
rm -f "$target"/*.ttf "$target"/.version-*
find "$work/package" -name 'Poppins_*.ttf' -exec cp {} "$target"/ \;
cp "$work/package/LICENSE_FONT" "$target/LICENSE_FONT" 2>/dev/null || true
touch "$marker"
echo "Poppins $version fonts in $target"
