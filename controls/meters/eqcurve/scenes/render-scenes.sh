#!/usr/bin/env bash
# Renders the EQ curve's demo scenes to PNG frames with the render tool.
# Usage: controls/meters/eqcurve/scenes/render-scenes.sh <build dir> [output dir] [resources dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroEQCurveControl "$here" eqcurve "$@"
