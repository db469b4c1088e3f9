#!/usr/bin/env bash
# Builds a release build (installing what is missing), starts the simulated adapter mrwsimd in
# the background on the default radio environment with a new registry store (the installer's
# values and the demo's "Office" profile imported into it), waits until its device answers and
# opens the window zpk on it. Without a display the window runs offscreen, saves a screenshot of
# its status page and prints the file's path. Then it shows the adapter's status with zpkctl. The
# simulator is stopped at the end unless --keep-running is given.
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
"$here/scripts/setup.sh" "$build_dir" release zpkctl mrwsimd zpk zpk_translations

state=$(mktemp -d "${TMPDIR:-/tmp}/zpk-demo.XXXXXX")
export ZPK_REGISTRY="$state/registry.db"
export ZPK_RUNTIME_DIR="$state/run"
zpkctl="$build_dir/src/cli/zpkctl"
mrwsimd="$build_dir/sim/mrwsimd"
zpk="$build_dir/src/app/zpk"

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

# Wait (at most 10 s) until the adapter has associated with the Office network (cardState 2 or 3).
for _ in $(seq 1 100); do
  if "$zpkctl" --json status 2>/dev/null | grep -q '"cardState": [23]'; then
    break
  fi
  sleep 0.1
done

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "The window is open. Close it (or press Ctrl+C here) to stop zpk and mrwsimd."
  "$zpk" || true
else
  echo "No display: running the window offscreen for a screenshot of its status page."
  QT_QPA_PLATFORM=offscreen "$zpk" --screenshot "$state/status-page.png" 2>"$state/zpk.log"
fi
echo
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
