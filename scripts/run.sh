#!/usr/bin/env bash
# Builds a release build (installing what is missing), starts the simulated adapter mrwsimd in
# the background on the default radio environment with a new registry store (the installer's
# values and the demo's "Office" profile imported into it), waits until its device answers and
# shows the adapter's status. The simulator is stopped at the end unless --keep-running is given.
#
# Usage: scripts/run.sh [--keep-running] [BUILD_DIR]   (BUILD_DIR also from ZPK_RUN_BUILD_DIR)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
keep=0
if [ "${1:-}" = "--keep-running" ]; then
  keep=1
  shift
fi
build_dir=${1:-${ZPK_RUN_BUILD_DIR:-$here/build-release}}
"$here/scripts/setup.sh" "$build_dir" release zpkctl mrwsimd

state=$(mktemp -d "${TMPDIR:-/tmp}/zpk-demo.XXXXXX")
export ZPK_REGISTRY="$state/registry.db"
export ZPK_RUNTIME_DIR="$state/run"
zpkctl="$build_dir/src/cli/zpkctl"
mrwsimd="$build_dir/sim/mrwsimd"

"$zpkctl" reg import "$here/sim/installer.reg"
"$zpkctl" reg import "$here/sim/office_profile.reg"

"$mrwsimd" --env "$here/sim/default_environment.json" 2>"$state/mrwsimd.log" &
sim_pid=$!
stop_sim() {
  kill "$sim_pid" 2>/dev/null || true
  wait "$sim_pid" 2>/dev/null || true
}
if [ "$keep" -eq 0 ]; then
  trap stop_sim EXIT
fi

# The device answers once the driver returns a status (cardState other than 0, "Down").
for _ in $(seq 1 50); do
  if "$zpkctl" --json status 2>/dev/null | grep -q '"cardState": [1-9]'; then
    break
  fi
  sleep 0.1
done

"$zpkctl" status

if [ "$keep" -eq 1 ]; then
  echo
  echo "mrwsimd is still running (pid $sim_pid); stop it with: kill $sim_pid"
  echo "To use it: export ZPK_REGISTRY=$ZPK_REGISTRY ZPK_RUNTIME_DIR=$ZPK_RUNTIME_DIR"
  echo "Its log: $state/mrwsimd.log"
else
  echo
  echo "mrwsimd stopped (run with --keep-running to leave it running)."
fi
