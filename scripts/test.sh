#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test (unit tests, end-to-end tests and the fuzz corpus replays).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZPK_TEST_BUILD_DIR:-$here/build-test}
"$here/scripts/setup.sh" "$build_dir" sanitize
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)" --timeout 300
