#!/usr/bin/env bash
# Renders the input overview's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/inputoverview/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroInputOverviewControl "$here" input "$@"
