#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked keyring in a throw-away home.
# Usage: dbus-run-session -- with_keyring.sh <command> [args…]
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Unlocking with a password creates the login keyring without asking anyone.
eval "$(printf 'throw-away' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@"
