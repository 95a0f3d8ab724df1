#!/usr/bin/env bash
# Boots the demo installation in the plug-ins window mode under the caller's Wine session
# (scripts/run.sh sources scripts/wine-session.sh first), prints the start-up lines and each
# plug-in's state, saves the window as <build-dir>/boot-demo.bmp (and .png when ImageMagick's
# convert is installed) and ends the program with exit code 0. Usage: scripts/boot-demo.sh <build-dir>
set -euo pipefail
build_dir="$(cd "${1:?build folder}" && pwd)"
program_dir="$build_dir/qiro"
snapshot="$build_dir/boot-demo.bmp"
rm -f "$snapshot" "$build_dir/boot-demo.png"
windows_path() { echo "Z:$1" | tr / '\\'; }

echo "Booting $program_dir/StartQiro.exe /pluginswindow"
status=0
# The program ends itself once every plug-in has started (QIRO_DEMO_SNAPSHOT); the time limit
# only guards against a hang.
QIRO_DEMO_SNAPSHOT="$(windows_path "$snapshot")" timeout -k 5 120 \
  wine "$program_dir/StartQiro.exe" /pluginswindow </dev/null || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "StartQiro did not end within 120 s" >&2
  exit 1
fi
echo "StartQiro ended with exit code $status"
if [ ! -s "$snapshot" ]; then
  echo "No window snapshot was saved" >&2
  exit 1
fi
if command -v convert >/dev/null 2>&1 && convert "$snapshot" "$build_dir/boot-demo.png" 2>/dev/null; then
  echo "Window snapshot: $build_dir/boot-demo.png"
else
  echo "Window snapshot: $snapshot"
fi
exit "$status"
