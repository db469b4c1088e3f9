#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test (unit tests, end-to-end tests and the fuzz corpus replays). Before that, the thread
# tests of the session and of the window run under ThreadSanitizer, in a small tree of their own
# (the sanitizers do not mix).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZPK_TEST_BUILD_DIR:-$here/build-test}
tsan_dir=${ZPK_TSAN_BUILD_DIR:-$here/build-tsan}
thread_tests=(session/session_threads_test pages/connection/connection_threads_test
  controls/window_threads_test)

# The thread tests first: the whole suite's summary then closes the output.
"$here/scripts/setup.sh" "$tsan_dir" tsan "${thread_tests[@]##*/}"
(
  export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}
  for test in "${thread_tests[@]}"; do
    echo "ThreadSanitizer: $test"
    "$tsan_dir/tests/$test"
  done
)

"$here/scripts/setup.sh" "$build_dir" sanitize
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)" --timeout 300
