#!/bin/sh
# Runs the first programs (one per source beside this script) built in
# BIN_DIR against a zor-cardsim of their own (its stand-ins on, card 0):
# the trace program once without a monitor and once more with a
# zor-trace-monitor, whose records it checks.  Fails on the first program
# that does not exit 0.
#
#   examples/first/run-on-cardsim.sh BIN_DIR ZOR_CARDSIM ZOR_TRACE_MONITOR
#
# The programs get a namespace of their own for the library's shared
# objects ($ZOR_MUTEX_NAMESPACE, removed at the end), so that their trace
# switches reach no other process of the user.
set -eu
[ $# -eq 3 ] || { echo "usage: $0 BIN_DIR ZOR_CARDSIM ZOR_TRACE_MONITOR" >&2; exit 2; }
bin=$1 cardsim=$2 monitor=$3
work=$(mktemp -d)
ns=first-examples-$$
cardsim_pid= monitor_pid=
stop() {  # pid
  if [ -n "$1" ]; then kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; fi
}
cleanup() {
  stop "$monitor_pid"
  stop "$cardsim_pid"
  rm -rf "$work"
  rm -f /dev/shm/zor."$(id -u)"."$ns".*
}
trap cleanup EXIT
fail() { echo "run-on-cardsim: $*" >&2; exit 1; }
# Waits up to 10 s for file $1 to hold $2.
await() {
  for _ in $(seq 100); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

export ZOR_MUTEX_NAMESPACE=$ns ZOR_TRACE_PIPE=$work/hook
"$cardsim" --dir "$work/cards" --cards 0 >"$work/cardsim.out" &
cardsim_pid=$!
await "$work/cardsim.out" serving || fail "zor-cardsim did not start"
export ZOR_DEVICE_DIR=$work/cards

for src in "$(dirname "$0")"/*.c; do
  name=$(basename "$src" .c)
  echo "+ $name"
  "$bin/$name" || fail "$name failed"
done

"$monitor" "$work/hook" >"$work/monitor.out" 2>"$work/monitor.err" &
monitor_pid=$!
await "$work/monitor.err" listening || fail "zor-trace-monitor did not start"
echo "+ trace, with zor-trace-monitor"
"$bin/trace" || fail "trace failed with a monitor"
stop "$monitor_pid"
monitor_pid=
for record in 'ZOR_GetAxPrfPos(cardIndex=0' 'ERROR .*ZOR_OpenCard(cardIndex=7)'; do
  grep -q "$record" "$work/monitor.out" || fail "the monitor received no record $record"
done
echo "run-on-cardsim: every program ran"
