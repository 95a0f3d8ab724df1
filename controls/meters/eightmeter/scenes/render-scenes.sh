#!/usr/bin/env bash
# Renders the eight-meter bridge's and the mix meter's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/eightmeter/scenes/render-scenes.sh <build dir> [output dir]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
common="$here/../../../screens/common/render-scenes.sh"
"$common" Qiro8MeterControl "$here" eightmeter "$@"
"$common" QiroMixMeterControlKyx000 "$here" mixmeter "$@"
