#!/usr/bin/env bash
# register_scheme.sh with a runner whose path holds spaces, quotes, `$`, `%`, a backquote and two
# backslashes in a row: the Exec line, read back as the desktop entry format says, gives the same
# arguments, and the entry and the default both land in the data and config folders given.
# Usage: test_register_scheme.sh <register_scheme.sh>
set -euo pipefail
register=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scheme=com.example.test-scheme
origin='http://127.0.0.1:8787/a%41$b'
runner_dir="$work/my apps/\$HOME \"q\" 100% \`id\` two\\\\backslashes"
runner="$runner_dir/quorvanel_social"
mkdir -p "$runner_dir" "$work/home" "$work/data" "$work/config"
cat > "$runner" <<'RUNNER'
#!/bin/sh
{ printf '%s\n' "$QUORVANEL_SERVICE_ORIGIN"; printf '%s\n' "$@"; } > "$RUNNER_OUT"
RUNNER
chmod +x "$runner"

# An earlier handler of the scheme is the default; the script must take its place. Without a desktop
# session xdg-mime keeps defaults in $XDG_CONFIG_HOME/mimeapps.list.
mkdir -p "$work/data/applications"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=true %%u\nMimeType=x-scheme-handler/%s;\n' \
  "$scheme" > "$work/data/applications/other.desktop"
printf '[Default Applications]\nx-scheme-handler/%s=other.desktop\n' "$scheme" > "$work/config/mimeapps.list"
clean_env=(env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config")
"${clean_env[@]}" "$register" "$runner" "$scheme" "$origin"

fail() { echo "FAIL: $*" >&2; exit 1; }
entry="$work/data/applications/$scheme.desktop"
[ -f "$entry" ] || fail "no entry at $entry"
grep -qx "x-scheme-handler/$scheme=$scheme.desktop" "$work/config/mimeapps.list" ||
  fail "the default is not in the given config folder: $(cat "$work/config/mimeapps.list")"
[ "$("${clean_env[@]}" xdg-mime query default "x-scheme-handler/$scheme")" = "$scheme.desktop" ] ||
  fail "xdg-mime does not name the entry"

# The Exec value: first the string escapes, then the quoting into arguments, then `%%`.
exec_value=$(sed -n 's/^Exec=//p' "$entry")
unescaped='' i=0
while ((i < ${#exec_value})); do
  c=${exec_value:i:1}
  if [ "$c" = '\' ]; then
    ((i += 1))
    case ${exec_value:i:1} in
      s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; '\') c='\' ;;
      *) c="\\${exec_value:i:1}" ;;
    esac
  fi
  unescaped+=$c
  ((i += 1))
done
arguments=() current='' quoted=no started=no i=0
while ((i < ${#unescaped})); do
  c=${unescaped:i:1}
  if [ $quoted = yes ]; then
    if [ "$c" = '\' ] && [[ "${unescaped:i+1:1}" == [\"\`\$\\] ]]; then
      ((i += 1))
      current+=${unescaped:i:1}
    elif [ "$c" = '"' ]; then
      quoted=no
    else
      current+=$c
    fi
  elif [ "$c" = ' ' ]; then
    [ $started = no ] || arguments+=("$current")
    current='' started=no
  elif [ "$c" = '"' ]; then
    quoted=yes started=yes
  else
    current+=$c started=yes
  fi
  ((i += 1))
done
[ $quoted = no ] || fail "unterminated quote in: $exec_value"
[ $started = no ] || arguments+=("$current")
for ((n = 0; n < ${#arguments[@]}; n++)); do
  [ "${arguments[n]}" = %u ] || arguments[n]=${arguments[n]//%%/%}
done

expected=(env "QUORVANEL_SERVICE_ORIGIN=$origin" "$runner" -- %u)
[ "${#arguments[@]}" = "${#expected[@]}" ] || fail "arguments: $(printf '[%s] ' "${arguments[@]}")"
for ((n = 0; n < ${#expected[@]}; n++)); do
  [ "${arguments[n]}" = "${expected[n]}" ] || fail "argument $n: [${arguments[n]}], wanted [${expected[n]}]"
done

# GLib, which the desktops use, reads it the same way: it starts the runner with the link after "--".
if command -v gio >/dev/null; then
  link="$scheme://login-callback?code=a%20b"
  "${clean_env[@]}" RUNNER_OUT="$work/out" gio launch "$entry" "$link"
  for _ in $(seq 50); do [ -s "$work/out" ] && break; sleep 0.1; done
  [ "$(cat "$work/out")" = "$(printf '%s\n' "$origin" -- "$link")" ] || fail "gio started: $(cat "$work/out")"
fi
echo "PASS"
