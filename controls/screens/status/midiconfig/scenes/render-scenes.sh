#!/usr/bin/env bash
# Renders the MIDI device page's demo scenes to PNG frames.
# Usage: controls/screens/status/midiconfig/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroMIDIDeviceConfigControl "$here" midiconfig "$@"
