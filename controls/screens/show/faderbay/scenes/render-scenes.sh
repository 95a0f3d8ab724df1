#!/usr/bin/env bash
# Renders the faderbay strip's demo scenes to PNG frames with the render tool.
# Usage: controls/screens/show/faderbay/scenes/render-scenes.sh <build dir> [output dir]
# Needs a display for Wine (scripts/wine-session.sh gives one when sourced by the test script).
set -euo pipefail
scenes="$(cd "$(dirname "$0")" && pwd)"
build_dir="$(cd "${1:?build dir}" && pwd)"
out="${2:-$build_dir/pictures/faderbay}"
mkdir -p "$out"
to_windows() { echo "Z:$1" | tr / '\\'; }
for scene in "$scenes"/faderbay-*.scene; do
  name="$(basename "$scene" .scene)"
  "$build_dir/wine-run.sh" "$build_dir/tools/QiroRender.exe" \
    "$(to_windows "$build_dir/qiro/QiroFaderbayEmulationControl.dll")" \
    "$(to_windows "$scene")" "$(to_windows "$out/$name.png")"
done
echo "frames in $out"
