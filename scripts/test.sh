#!/usr/bin/env bash
# Builds everything, the hardened control libraries included, and runs every test under Wine.
# Usage: scripts/test.sh [build-dir] [ctest args...]
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$source_dir/build}"
shift || true
"$source_dir/scripts/setup-machine.sh"
mkdir -p "$build_dir"
build_dir="$(cd "$build_dir" && pwd)"
source "$source_dir/scripts/configure-build.sh"
# The hardened flavour of the control libraries, which the fuzz and replay tests load; the run
# command does not build it.
cmake --build "$build_dir" -j "${QIRO_BUILD_JOBS:-$(nproc)}" --target hardened_controls
source "$source_dir/scripts/wine-session.sh"
cd "$build_dir"
ctest --output-on-failure -j "${QIRO_BUILD_JOBS:-$(nproc)}" "$@"
