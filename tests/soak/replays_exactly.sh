#!/bin/sh
# Plays the same seed twice, a line a frame, and fails where the two plays part: a fault the soak
# prints must come back when its seed is played again.
set -eu
soak=$1
rooms=$2
seed=$3
out=${TMPDIR:-/tmp}/quelvaris-replay.$$
trap 'rm -f "$out".1 "$out".2' EXIT
"$soak" -t "$rooms" "$seed" | grep -v ' s real' > "$out".1
"$soak" -t "$rooms" "$seed" | grep -v ' s real' > "$out".2
if ! cmp -s "$out".1 "$out".2; then
  echo "two plays of seed $seed part:"
  diff "$out".1 "$out".2 | head -n 6
  exit 1
fi
echo "seed $seed, $rooms rooms: $(wc -l < "$out".1) frames alike"
