#!/bin/sh
# Fuzzes the parsers of the program's files with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer: every target of tests/fuzz (code page 949 decoding, the user
# file, the promotion settings, the settings file, the name tables, the dream list, the rows
# of the stroke-combination table).
#
#   tools/fuzz.sh [SECONDS_EACH] [TARGET...]
#
# Builds the targets with clang into build-fuzz/ (GAON_FUZZ=ON), then runs each for
# SECONDS_EACH seconds (default 60), starting from its saved inputs in tests/fuzz/corpus/.
# Without a TARGET it runs every target tests/fuzz/CMakeLists.txt defines.
# New interesting inputs go to build-fuzz/corpus/<target>/; an input that fails is written to
# build-fuzz/artifacts/ and the script stops with an error. Copy such an input into
# tests/fuzz/corpus/<target>/ once fixed, so the test suite replays it from then on.
set -eu
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DGAON_FUZZ=ON -DGAON_BUILD_BENCH=OFF >/dev/null
targets=${*:-$(cat build-fuzz/fuzz_targets.txt)}
build_targets=
for t in $targets; do build_targets="$build_targets fuzz_$t"; done
# shellcheck disable=SC2086
cmake --build build-fuzz -j3 --target $build_targets

mkdir -p build-fuzz/artifacts
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
for t in $targets; do
    mkdir -p "build-fuzz/corpus/$t"
    echo "== fuzz_$t for ${seconds}s"
    "build-fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build-fuzz/artifacts/$t-" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t"
done
echo "fuzz.sh: no failure in $targets"
