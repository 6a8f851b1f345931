#!/usr/bin/env bash
# Builds everything and runs every test, the server tests against a private
# PostgreSQL cluster started here and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${VORLIX_BUILD_DIR:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"
eval "$(scripts/pg-server.sh start)"
trap 'scripts/pg-server.sh stop "$VORLIX_PG_DIR"' EXIT
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
