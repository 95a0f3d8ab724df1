#!/usr/bin/env bash
# Renders the multi-row meter's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/multirow/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" Qiro2x8MeterControl "$here" multirow "$@"
