#!/usr/bin/env bash
# Renders every control's demo scenes to PNG frames, one folder per control folder, through each
# folder's scenes/render-scenes.sh: the <prefix>-*.scene files of each library the folder builds.
# The benchmark*.scene files belong to the control benchmark and are not rendered.
# Usage: scripts/render-demo-scenes.sh [build dir] [output dir]
#   build dir:  a build made by scripts/run.sh or scripts/test.sh (default build/)
#   output dir: default <build dir>/pictures; controls/cells/pan's frames land in
#               <output dir>/cells/pan, controls/meters/panoverview's in <output dir>/meters/panoverview;
#               controls/cells/bandwidth's one folder deeper, one per library
#               (<output dir>/cells/bandwidth/QiroBwOctControl, ...)
# Gives the pictures a Wine session of their own (display, prefix, one wineserver), stopped at the end.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$source_dir/build}"
[ -d "$build_dir" ] || { echo "no build folder $build_dir: run scripts/run.sh or scripts/test.sh first" >&2; exit 1; }
build_dir="$(cd "$build_dir" && pwd)"
out="${2:-$build_dir/pictures}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
for needed in "$build_dir/tools/QiroRender.exe" "$build_dir/wine-run.sh"; do
  [ -f "$needed" ] || { echo "$needed is missing: build first (scripts/run.sh or scripts/test.sh)" >&2; exit 1; }
done
source "$source_dir/scripts/wine-session.sh"

failed=0
while IFS= read -r script; do
  folder="$(dirname "$(dirname "${script#"$source_dir/controls/"}")")"
  if ! "$script" "$build_dir" "$out/$folder" >/dev/null; then
    echo "failed: $script" >&2
    failed=1
  fi
done < <(find "$source_dir/controls" -path '*/scenes/render-scenes.sh' | sort)
echo "pictures in $out ($(find "$out" -name '*.png' | wc -l) frames)"
exit "$failed"
