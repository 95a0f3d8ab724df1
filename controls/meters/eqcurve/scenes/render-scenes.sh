#!/usr/bin/env bash
# Renders the EQ curve's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/eqcurve/scenes/render-scenes.sh <build dir> [output dir] [resources dir]
# (the resources default to the demo installation's; the tool names any colour they lack).
# Needs a display for Wine (scripts/wine-session.sh gives one when sourced by the test script).
set -euo pipefail
scenes="$(cd "$(dirname "$0")" && pwd)"
build_dir="$(cd "${1:?build dir}" && pwd)"
out="${2:-$build_dir/pictures/eqcurve}"
mkdir -p "$out"
to_windows() { echo "Z:$1" | tr / '\\'; }
resources=()
if [ -n "${3:-}" ]; then resources=(--resources "$(to_windows "$(cd "$3" && pwd)")"); fi
for scene in "$scenes"/eqcurve-*.scene; do
  name="$(basename "$scene" .scene)"
  "$build_dir/wine-run.sh" "$build_dir/tools/QiroRender.exe" "$(to_windows "$build_dir/qiro/QiroEQCurveControl.dll")" \
    "$(to_windows "$scene")" "$(to_windows "$out/$name.png")" "${resources[@]}"
done
echo "frames in $out"
