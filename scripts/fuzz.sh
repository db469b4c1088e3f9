#!/usr/bin/env bash
# Long fuzzing: builds the libFuzzer binaries with clang, runs every named target (all of them
# when none is named) at the same time for the given number of seconds, merges the new inputs
# that add coverage into fuzz/corpus/<target> (-merge=1), keeps every crashing input there as
# well, and prints executions and coverage per target.
# Usage: scripts/fuzz.sh [--seconds N] [--build-dir DIR] [--no-build] [TARGET...]
# Run it under `nice -n 19` on a shared machine; each target is one process (-workers=1 -jobs=1).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=600
build_dir=$here/build-fuzz
build=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --build-dir) build_dir=$(realpath -m "$2"); shift 2 ;;
    --no-build) build=0; shift ;;
    -h|--help) sed -n 2,7p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$here"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi
for target in "${targets[@]}"; do
  [ -f "$here/fuzz/${target}_fuzz.cpp" ] || { echo "no fuzz target: $target" >&2; exit 2; }
done

if [ "$build" -eq 1 ]; then
  CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$here" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZPK_FUZZ=ON -DZPK_SANITIZE=ON -DZPK_BUILD_WINDOW=OFF \
    >/dev/null
  cmake --build "$build_dir" -j"${ZPK_FUZZ_BUILD_JOBS:-2}" \
    --target "${targets[@]/%/_fuzzer}"
fi

run_root=$build_dir/fuzz-run
# One target: fuzz into a scratch directory, then merge what adds coverage into the corpus.
fuzz_one() {
  local target=$1
  local fuzzer=$build_dir/fuzz/${target}_fuzzer
  local corpus=$here/fuzz/corpus/$target
  local work=$run_root/$target
  rm -rf "$work"
  mkdir -p "$work/new" "$work/artifacts" "$corpus"
  cd "$work"
  # With -jobs the run's own output goes to fuzz-0.log in the working directory.
  "$fuzzer" -max_total_time="$seconds" -workers=1 -jobs=1 -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/new" "$corpus" >"$work/outer.log" 2>&1 || true
  # An input that ever crashed (or hung, leaked or ran out of memory) stays in the corpus for
  # good. Slow units are only reported: on a loaded machine they measure the load.
  local artifact
  for artifact in "$work"/artifacts/{crash,leak,timeout,oom}-*; do
    [ -f "$artifact" ] && cp "$artifact" "$corpus/"
  done
  "$fuzzer" -merge=1 -timeout=30 "$corpus" "$work/new" >"$work/merge.log" 2>&1 || true
}

pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid"
done

failed=0
printf '%-20s %12s %8s %8s %9s %9s  %s\n' target executions cov ft corpus added findings
for target in "${targets[@]}"; do
  work=$run_root/$target
  log=$work/fuzz-0.log
  [ -f "$log" ] || log=$work/outer.log
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  added=$(sed -n 's/.*MERGE-OUTER: \([0-9]*\) new files.*/\1/p' "$work/merge.log" | tail -1)
  artifacts=$(find "$work/artifacts" -type f ! -name 'slow-unit-*' -printf '%f ' 2>/dev/null)
  slow=$(find "$work/artifacts" -type f -name 'slow-unit-*' | wc -l)
  [ "$slow" -eq 0 ] || artifacts="${artifacts}(${slow} slow units)"
  size=$(find "$here/fuzz/corpus/$target" -type f | wc -l)
  printf '%-20s %12s %8s %8s %9s %9s  %s\n' "$target" "${executions:-?}" "${cov:-?}" "${ft:-?}" \
    "$size" "${added:-?}" "${artifacts:-none}"
  [ -z "$(find "$work/artifacts" -type f ! -name 'slow-unit-*')" ] || failed=1
done
exit "$failed"
