#!/usr/bin/env bash
# Renders the network status screen's demo scenes to PNG frames with the render tool.
# Usage: controls/screens/status/tavlo/scenes/render-scenes.sh <build dir> [output dir]
# Needs a display for Wine (scripts/wine-session.sh gives one when sourced by the test script).
set -euo pipefail
scenes="$(cd "$(dirname "$0")" && pwd)"
build_dir="$(cd "${1:?build dir}" && pwd)"
out="${2:-$build_dir/pictures/tavlo}"
mkdir -p "$out"
to_windows() { echo "Z:$1" | tr / '\\'; }
for scene in "$scenes"/tavlo-*.scene; do
  name="$(basename "$scene" .scene)"
  "$build_dir/wine-run.sh" "$build_dir/tools/QiroRender.exe" \
    "$(to_windows "$build_dir/qiro/QiroTavloStatusScreenControl.dll")" \
    "$(to_windows "$scene")" "$(to_windows "$out/$name.png")"
done
echo "frames in $out"
