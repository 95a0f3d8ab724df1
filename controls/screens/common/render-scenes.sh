#!/usr/bin/env bash
# Renders a screen's demo scenes (<scene dir>/<prefix>-*.scene) to PNG frames with the render tool.
# Usage: controls/screens/common/render-scenes.sh <control name> <scene dir> <prefix> <build dir> [output dir]
#        [resources dir] (the resources default to the demo installation's; the tool names any colour they lack).
# Needs a display for Wine (scripts/wine-session.sh gives one when sourced by the test script).
set -euo pipefail
control="${1:?control name}"
scenes="$(cd "${2:?scene dir}" && pwd)"
prefix="${3:?scene prefix}"
build_dir="$(cd "${4:?build dir}" && pwd)"
out="${5:-$build_dir/pictures/$prefix}"
mkdir -p "$out"
to_windows() { echo "Z:$1" | tr / '\\'; }
resources=()
if [ -n "${6:-}" ]; then resources=(--resources "$(to_windows "$(cd "$6" && pwd)")"); fi
for scene in "$scenes/$prefix"-*.scene; do
  name="$(basename "$scene" .scene)"
  "$build_dir/wine-run.sh" "$build_dir/tools/QiroRender.exe" "$(to_windows "$build_dir/qiro/$control.dll")" \
    "$(to_windows "$scene")" "$(to_windows "$out/$name.png")" "${resources[@]}"
done
echo "frames in $out"
