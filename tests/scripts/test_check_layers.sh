#!/bin/sh
# The layer check passes on a sound tree and fails naming each include that reaches upwards.
set -eu
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/app/contract" "$tree/app/state" "$tree/app/ui/home" "$tree/demo-service"
echo '#include "contract/wire.h"' > "$tree/app/state/store.h"
echo '#include "state/store.h"' > "$tree/app/ui/home/home.h"
echo '#include "contract/wire.h"' > "$tree/demo-service/routes.cpp"
touch "$tree/app/contract/wire.h"
python3 "$check" "$tree" || { echo "a sound tree was refused"; exit 1; }

echo '#include "home.h"' > "$tree/app/state/reaches_ui.cpp"
echo '#include "state/store.h"' > "$tree/demo-service/uses_core.cpp"
if out=$(python3 "$check" "$tree"); then echo "an upward include passed"; exit 1; fi
echo "$out" | grep -q 'app/state/reaches_ui.cpp:1: the core layer includes "home.h" of the ui layer' \
  || { echo "not named: $out"; exit 1; }
echo "$out" | grep -q 'demo-service/uses_core.cpp:1: the demo-service layer includes "state/store.h" of the core layer' \
  || { echo "not named: $out"; exit 1; }
