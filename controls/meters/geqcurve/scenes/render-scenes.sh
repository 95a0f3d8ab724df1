#!/usr/bin/env bash
# Renders the graphic EQ curve's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/geqcurve/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroGEQCurveControl "$here" geq "$@"
