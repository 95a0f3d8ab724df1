#!/usr/bin/env bash
# Renders the bus pan overview's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/panoverview/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroBusPanOverviewControl "$here" pan "$@"
