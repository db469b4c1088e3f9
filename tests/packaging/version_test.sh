#!/usr/bin/env bash
# zpkctl, zpk and mrwsimd print the same version, which begins with the project's and which the
# Debian changelog carries.
# Usage: version_test.sh PROJECT_VERSION CHANGELOG PROGRAM...
set -euo pipefail
project_version=$1
changelog=$2
shift 2
failures=0
first=""
for program in "$@"; do
  printed=$(QT_QPA_PLATFORM=offscreen "$program" --version)
  version=${printed#"$(basename "$program") "}
  first=${first:-$version}
  if [[ $version != "$project_version" && $version != "$project_version"+* ]]; then
    echo "FAIL: $program prints \"$printed\", not the project version $project_version"
    failures=$((failures + 1))
  fi
  if [[ $version != "$first" ]]; then
    echo "FAIL: $program prints $version, another program $first"
    failures=$((failures + 1))
  fi
done
# "zpk (48.3.2.33) ..." or, with a Debian revision, "zpk (48.3.2.33-2) ...".
packaged=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$changelog")
packaged=${packaged%-*}
if [[ $packaged != "$project_version" ]]; then
  echo "FAIL: debian/changelog carries $packaged, the project is $project_version"
  failures=$((failures + 1))
fi
exit $((failures > 0))
