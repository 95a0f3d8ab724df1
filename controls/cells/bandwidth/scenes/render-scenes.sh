#!/usr/bin/env bash
# Renders the bandwidth/Q cell's demo scenes with each of its libraries, one folder each.
# Usage: controls/cells/bandwidth/scenes/render-scenes.sh <build dir> [output dir]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?build dir}"
out="${2:-$build/pictures/bandwidth}"
for control in QiroQuellBwOctControl QiroBwOctControl QiroQuellQControl; do
  "$here/../../../screens/common/render-scenes.sh" "$control" "$here" bandwidth "$build" "$out/$control"
done
