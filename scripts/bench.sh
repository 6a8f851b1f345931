#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs each; every program ends with lines
#   bench <name>: ratio <measured> (target <target>)
# --quick runs smaller sizes in under a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--quick" ]; then export VORLIX_BENCH_QUICK=1; fi
scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench
summary=$(mktemp)
for b in build/bench/*_bench; do
  "$b" | tee -a "$summary"
done
echo
grep '^bench ' "$summary" || true
rm -f "$summary"
