#!/usr/bin/env bash
# Renders the dynamic-EQ band compressor/expander cell's demo scenes to PNG frames.
# Usage: controls/cells/quellcompexp/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../screens/common/render-scenes.sh" QiroQuellCompExpControl "$here" quellcompexp "$@"
