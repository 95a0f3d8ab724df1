#!/usr/bin/env bash
# Renders the clipboard library page's demo scenes to PNG frames.
# Usage: controls/screens/status/clipboard/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroClipboardLibraryScreenControl "$here" clipboard "$@"
