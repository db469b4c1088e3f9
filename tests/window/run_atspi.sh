#!/usr/bin/env bash
# Runs one case of the accessibility end-to-end tests on a private X server and session bus, with
# the accessibility bus started, so that the test drives zpk as a screen reader would.
# Usage: run_atspi.sh CASE ZPK ZPKCTL MRWSIMD SOURCE_DIR SCREENSHOT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Each run searches for a free display from its own starting number: a server that the previous
# run stopped may still remove its socket for display :99 while the next run starts on it.
exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1024x768x24" \
  dbus-run-session -- bash "$here/atspi_session.sh" "$@"
