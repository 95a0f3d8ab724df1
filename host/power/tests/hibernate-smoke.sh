#!/usr/bin/env bash
# Runs the hibernate-mode smoke test in a throw-away Wine prefix: a copy of the build's prefix
# with drive D: mapped to a fresh folder, the embedded-system key set and the MountVol stand-in
# in the system folder. The real machine is never involved: Wine's power calls do nothing.
# Usage: hibernate-smoke.sh <build-dir> <test-program> [gtest args...]
set -euo pipefail
build_dir="$(cd "${1:?build folder}" && pwd)"
test_program="${2:?test program}"
shift 2

work="$(mktemp -d "$build_dir/hibernate-smoke.XXXXXX")"
cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX="$work/prefix" wineserver -w >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# The build's prefix is made once by the test session; a copy is much faster than a new one.
"$(dirname "$0")/../../../scripts/wine-prefix.sh" "$build_dir" >/dev/null
if ! cp -a "$build_dir/wineprefix" "$work/prefix" 2>"$work/copy-errors"; then
  # Temporary files that tests running meanwhile remove vanish under the copy; nothing else may fail.
  if grep -v "No such file or directory" "$work/copy-errors" >&2; then exit 1; fi
fi
mkdir -p "$work/drive_d"
ln -sfn "$work/drive_d" "$work/prefix/dosdevices/d:"
cp "$build_dir/qiro/MountVol.exe" "$work/prefix/drive_c/windows/system32/MountVol.exe"
cp -a "$build_dir/qiro" "$work/installation"

export WINEPREFIX="$work/prefix"
wine reg add 'HKLM\SYSTEM\CurrentControlSet\Control\WindowsEmbedded' /f >/dev/null 2>&1 </dev/null

export QIRO_THROWAWAY_PREFIX=1
QIRO_HIBERNATE_INSTALLATION="$(winepath -w "$work/installation" 2>/dev/null)"
export QIRO_HIBERNATE_INSTALLATION
"$build_dir/wine-run.sh" "$test_program" "$@"
