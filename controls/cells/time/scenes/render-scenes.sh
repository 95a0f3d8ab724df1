#!/usr/bin/env bash
# Renders the time cells' demo scenes to PNG frames with the render tool.
# Usage: controls/cells/time/scenes/render-scenes.sh <build dir> [output dir]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
common="$here/../../../screens/common/render-scenes.sh"
"$common" QiroTimeControl "$here" time "$@"
"$common" QiroFXTimeControl "$here" fxtime "$@"
