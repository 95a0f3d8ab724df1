#!/usr/bin/env bash
# Renders the effect type selection screen's demo scenes to PNG frames.
# Usage: controls/screens/show/effecttypes/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroFXTypeSelectionScreenControl "$here" effecttypes "$@"
