#!/usr/bin/env bash
# The include check passes the tree as it is and names an include planted against the arrows.
set -euo pipefail
check=$1
src=$2
"$check" "$src"

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
cp -r "$src"/. "$fixture"
echo '#include "engine/widgets.h"' >>"$fixture/core/records.h"
echo '#include "lobby/context.h"' >>"$fixture/combat/battle.h"
if out=$("$check" "$fixture" 2>&1); then
  echo "planted includes were not refused" >&2
  exit 1
fi
grep -q 'core/records.h:.*core may not include engine' <<<"$out"
grep -q 'combat/battle.h:.*combat may not include lobby' <<<"$out"
