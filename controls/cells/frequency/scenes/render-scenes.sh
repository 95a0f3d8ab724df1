#!/usr/bin/env bash
# Renders the frequency cells' demo scenes to PNG frames with the render tool.
# Usage: controls/cells/frequency/scenes/render-scenes.sh <build dir> [output dir]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
common="$here/../../../screens/common/render-scenes.sh"
"$common" QiroFrequencyControl "$here" frequency "$@"
"$common" QiroQuellFrequencyControl "$here" quellfrequency "$@"
