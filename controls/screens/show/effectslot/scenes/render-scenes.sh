#!/usr/bin/env bash
# Renders the effect slot's demo scenes to PNG frames.
# Usage: controls/screens/show/effectslot/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroFXControl "$here" effectslot "$@"
