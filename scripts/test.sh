#!/usr/bin/env bash
# Builds everything and runs every test suite, side by side on all cores, the
# server tests against a private PostgreSQL cluster started here and stopped at
# the end. Prints the wall time of the build and of the tests last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${VORLIX_BUILD_DIR:-build/test}
jobs=$(nproc)

started=$SECONDS
# Line tables are all the debug information a test run needs (a backtrace names
# its lines); full debug information doubles the compile time.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build "$build" -j "$jobs"
build_time=$((SECONDS - started))

# The tests' companies, kept in memory by CMakeLists.txt, go with the server.
test_tmp=/dev/shm/vorlix-tests-$(printf %s "$(realpath "$build")" | md5sum | cut -c1-32)
eval "$(scripts/pg-server.sh start)"
trap 'scripts/pg-server.sh stop "$VORLIX_PG_DIR"; rm -rf "$test_tmp"' EXIT
started=$SECONDS
status=0
# A suite's cases wait on locks and on the server between their steps: with
# fewer than four suites at once, two cores sit idle. More suites than cores
# only make the server's processes and the test programs take turns.
ctest --test-dir "$build" --output-on-failure -j $((jobs > 4 ? jobs : 4)) || status=$?
test_time=$((SECONDS - started))

# Each suite runs its cases in one process; the count is of the cases listed.
cases=$(cat "$build"/*_cases.txt | grep -c '^  ')
echo "wall time: build ${build_time} s, tests ${test_time} s (${jobs} cores, ${cases} cases)"
exit $status
