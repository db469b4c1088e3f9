#!/usr/bin/env bash
# Runs one case of the accessibility end-to-end tests on a private X server and session bus, with
# the accessibility bus started, so that the test drives zpk as a screen reader would.
# Usage: run_atspi.sh CASE ZPK ZPKCTL MRWSIMD SOURCE_DIR SCREENSHOT_DIR
# ZPK_ATSPI_SCREEN gives the X server's screen (default 1024x768x24).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Each run searches for a free display from a starting number of its own: a server that an
# earlier run stopped may still remove its socket while the next run starts on that number.
run_case() {
  xvfb-run -a -n "$1" -s "-screen 0 ${ZPK_ATSPI_SCREEN:-1024x768x24}" \
    dbus-run-session -- bash "$here/atspi_session.sh" "${@:2}"
}
status=0
run_case $((100 + $$ % 800)) "$@" 2>&1 | tee "$log" || status=$?
# Now and then the fresh server refuses zpk's connection; that says nothing of the window, so the
# case runs once more on another display. Any other failure stands.
if [ "$status" -ne 0 ] && grep -q "could not connect to display" "$log"; then
  echo "run_atspi: the X server refused zpk; running the case again on another display"
  status=0
  run_case $((100 + RANDOM % 800)) "$@" || status=$?
fi
exit "$status"
