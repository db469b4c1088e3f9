#!/usr/bin/env bash
# Runs one case of the accessibility end-to-end tests on a private X server and session bus, with
# the accessibility bus started, so that the test drives zpk as a screen reader would.
# Usage: run_atspi.sh CASE ZPK ZPKCTL MRWSIMD SOURCE_DIR SCREENSHOT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- bash "$here/atspi_session.sh" "$@"
