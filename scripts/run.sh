#!/usr/bin/env bash
# Builds the system and boots the demo installation under Wine. Usage: scripts/run.sh [build-dir]
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$source_dir/build}"
"$source_dir/scripts/setup-machine.sh"
mkdir -p "$build_dir"
build_dir="$(cd "$build_dir" && pwd)"
source "$source_dir/scripts/configure-build.sh"
source "$source_dir/scripts/wine-session.sh"
program_dir="$build_dir/qiro"
if [ -x "$source_dir/scripts/boot-demo.sh" ]; then
  "$source_dir/scripts/boot-demo.sh" "$build_dir"
else
  echo "Installation built in $program_dir:"
  (cd "$program_dir" && find . -type f | sort)
fi
