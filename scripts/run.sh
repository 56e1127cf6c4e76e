#!/usr/bin/env bash
# Sets up, builds the program (not the tests) and starts Gloamhold.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Gloamhold on a virtual X server (xvfb-run)."
  exec xvfb-run -a build/bin/gloamhold "$@"
fi
exec build/bin/gloamhold "$@"
