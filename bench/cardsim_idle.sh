#!/usr/bin/env bash
# What zor-cardsim costs while nobody talks to it: the CPU seconds per wall
# second of one instance serving two cards, measured after it has settled.
#
#   bench/cardsim_idle.sh [path/to/zor-cardsim] [seconds]   (default build/zor-cardsim, 10)
set -euo pipefail
cardsim=${1:-build/zor-cardsim}
seconds=${2:-10}
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$dir"' EXIT

"$cardsim" --dir "$dir/cards" --cards 0,1 >"$dir/out" &
pid=$!
# Up to 10 s, and no longer than the instance lives: one that cannot start ends.
for _ in $(seq 100); do
  grep -q serving "$dir/out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q serving "$dir/out" || { echo "cardsim_idle: $cardsim did not start" >&2; exit 1; }
sleep 1  # past the card threads' back-off

# utime + stime of the process, in clock ticks (fields 14 and 15 of its stat)
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
start_ticks=$(cpu_ticks)
start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(cpu_ticks)
end_ns=$(date +%s%N)

awk -v t="$((end_ticks - start_ticks))" -v hz="$(getconf CLK_TCK)" -v ns="$((end_ns - start_ns))" 'BEGIN {
  ratio = t / hz / (ns / 1e9)
  printf "zor-cardsim, two idle cards: %.4f CPU s per wall s (%.1f %% of one core)\n", ratio, 100 * ratio
}'
