#!/usr/bin/env bash
# Renders the show list page's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/showoverview/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroShowOverviewControl "$here" show "$@"
