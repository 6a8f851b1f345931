#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs each; every program ends with lines
#   bench <name>: ratio <measured> (target <target>)
# and at the end a table of them all, each met or not; the script fails when one
# misses. --quick runs smaller sizes in under a minute. The client/server benchmark runs
# against VORLIX_TEST_PG when it is set; --pg starts a private server for it
# (scripts/pg-server.sh) and stops it at the end. Without either it is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
summary=$(mktemp)
own_server=""
trap 'rm -f "$summary"; [ -z "$own_server" ] || scripts/pg-server.sh stop "$own_server"' EXIT
for arg in "$@"; do
  case "$arg" in
    --quick) export VORLIX_BENCH_QUICK=1 ;;
    --pg) eval "$(scripts/pg-server.sh start)"; own_server=$VORLIX_PG_DIR ;;
    *) echo "usage: $0 [--quick] [--pg]" >&2; exit 2 ;;
  esac
done
scripts/deps.sh
# The benchmarks that show windows draw them offscreen: no display is needed.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench
status=0
crashed=()
for b in build/bench/*_bench; do
  "$b" | tee -a "$summary" || crashed+=("$(basename "$b")")
done
echo
# One table of every comparison; the run fails when one misses its target or a
# program does not finish.
# A name may hold spaces ("AP invoice posting"): the figures are read from the end.
grep '^bench ' "$summary" | awk '
  { target = $NF; sub(/\)$/, "", target); ratio = $(NF - 2)
    name = $0; sub(/^bench /, "", name); sub(/: ratio [^ ]+ \(target [^ ]+\)$/, "", name)
    met = (ratio + 0 >= target + 0) ? "met" : "NOT MET"; if (met != "met") missed++
    printf "%-44s %7s %7s  %s\n", name, ratio, target, met }
  BEGIN { printf "%-44s %7s %7s  %s\n", "benchmark", "ratio", "target", "" }
  END { printf "%d of %d at target\n", NR - missed, NR; exit missed > 0 }' || status=1
for c in "${crashed[@]}"; do echo "$c did not finish"; status=1; done
exit "$status"
