#!/usr/bin/env bash
# Renders the faderbay strip's demo scenes to PNG frames.
# Usage: controls/screens/show/faderbay/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroFaderbayEmulationControl "$here" faderbay "$@"
