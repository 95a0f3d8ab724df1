#!/usr/bin/env bash
# Renders the messages screen's demo scenes to PNG frames.
# Usage: controls/screens/status/messages/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroMessagesScreenControl "$here" messages "$@"
