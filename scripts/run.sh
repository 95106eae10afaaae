#!/usr/bin/env bash
# Sets up, builds and starts 가온별빛 on the sample data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec build/bin/gaonbyeolbit
