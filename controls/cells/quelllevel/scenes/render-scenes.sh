#!/usr/bin/env bash
# Renders the dynamic-EQ band level cell's demo scenes to PNG frames with the render tool.
# Usage: controls/cells/quelllevel/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroQuellLevelControl "$here" quelllevel "$@"
