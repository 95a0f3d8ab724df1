#!/usr/bin/env bash
# Renders the room size and diffusion cells' demo scenes to PNG frames with the render tool.
# Usage: controls/cells/fxsize/scenes/render-scenes.sh <build dir> [output dir]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
common="$here/../../../screens/common/render-scenes.sh"
"$common" QiroFxSizeControl "$here" fxsize "$@"
"$common" QiroFxDiffControl "$here" fxdiff "$@"
