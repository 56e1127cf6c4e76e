#!/usr/bin/env bash
# Sets up, builds and runs every test headless.
# With --sanitize: every test again, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), leak detection on; any report fails the test.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--sanitize" ]; then
  bash scripts/setup.sh --sanitize
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
  ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
  exit 0
fi
bash scripts/setup.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
