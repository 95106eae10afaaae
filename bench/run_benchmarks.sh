#!/usr/bin/env bash
# Runs every benchmark against a fresh copy of the sample data folder (build/ must be built).
# Not part of the test suite: the numbers depend on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
copy() { rm -rf "$folder"/*; cp -r build/sample_data/. "$folder"/; }
for b in build/bench/*/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  case "$(basename "$b")" in
    bench_shell) copy; "$b" browser "$folder"; copy; "$b" startup "$folder"; copy; "$b" memory "$folder" ;;
    *) "$b" ;;
  esac
done
