#!/usr/bin/env bash
# Renders the MIDI events list's demo scenes to PNG frames.
# Usage: controls/screens/status/midievents/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroMIDIEventsListControl "$here" midievents "$@"
