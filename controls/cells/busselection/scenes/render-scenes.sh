#!/usr/bin/env bash
# Renders the bus assignment cell's demo scenes to PNG frames with the render tool.
# Usage: controls/cells/busselection/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroBusSelectionControl "$here" busselection "$@"
