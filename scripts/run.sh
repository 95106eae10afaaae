#!/usr/bin/env bash
# Sets up, builds and starts 가온별빛 on the sample data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/gaonbyeolbit
