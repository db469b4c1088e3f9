#!/usr/bin/env bash
# Installs what is missing, builds a release build and runs the main job: shows the adapter's
# configuration tree from the registry as a registry-editor file.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZPK_RUN_BUILD_DIR:-$here/build-release}
"$here/scripts/setup.sh" "$build_dir" release

# The demo keeps its own registry unless ZPK_REGISTRY names one.
export ZPK_REGISTRY=${ZPK_REGISTRY:-$build_dir/demo/registry.db}
zpkctl="$build_dir/src/cli/zpkctl"
config_key='HKLM\SYSTEM\CurrentControlSet\Services\MRW_CF'

# A store the installer never touched gets what the installer writes first: the request to
# normalise the configuration tree on the next start.
if ! "$zpkctl" reg query "$config_key" >/dev/null 2>&1; then
  "$zpkctl" reg add "$config_key\\MRWCF1\\Parms" InstallKey --type dword --data 1
fi

out_file="$build_dir/demo/MRW_CF.reg"
"$zpkctl" reg export "$config_key" "$out_file"
echo "Registry: $ZPK_REGISTRY"
echo "Exported $config_key to $out_file:"
echo
iconv -f UTF-16 -t UTF-8 "$out_file" | tr -d '\r'
