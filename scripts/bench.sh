#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs each; every program ends with lines
#   bench <name>: ratio <measured> (target <target>)
# --quick runs smaller sizes in under a minute. The client/server benchmark runs
# against VORLIX_TEST_PG when it is set; --pg starts a private server for it
# (scripts/pg-server.sh) and stops it at the end. Without either it is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
for arg in "$@"; do
  case "$arg" in
    --quick) export VORLIX_BENCH_QUICK=1 ;;
    --pg) eval "$(scripts/pg-server.sh start)"; trap 'scripts/pg-server.sh stop "$VORLIX_PG_DIR"' EXIT ;;
    *) echo "usage: $0 [--quick] [--pg]" >&2; exit 2 ;;
  esac
done
scripts/deps.sh
# The benchmarks that show windows draw them offscreen: no display is needed.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench
summary=$(mktemp)
for b in build/bench/*_bench; do
  "$b" | tee -a "$summary"
done
echo
grep '^bench ' "$summary" || true
rm -f "$summary"
