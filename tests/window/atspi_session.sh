#!/usr/bin/env bash
# Inside the private X server and session bus: start the accessibility bus, run the case, stop
# the bus again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [ -x "$candidate" ]; then
    launcher=$candidate
    break
  fi
done
if [ -z "$launcher" ]; then
  echo "at-spi-bus-launcher not found (package at-spi2-core)" >&2
  exit 1
fi
"$launcher" --launch-immediately &
bus_pid=$!
status=0
/usr/bin/python3 "$here/atspi_e2e.py" "$@" || status=$?
kill "$bus_pid" 2>/dev/null || true
wait "$bus_pid" 2>/dev/null || true
exit "$status"
