#!/usr/bin/env bash
# Sets everything up, then builds and runs every test twice: once plain, once
# under AddressSanitizer and UndefinedBehaviorSanitizer; the plain build also
# under Xvfb with openbox. Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# Every source file keeps the repository's format.
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Tests never start the desktop's real handler.
export PATH="$PWD/tests/bin:$PATH"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
# The program itself on a real X server with a window manager, driven by real input.
bash tests/x11/real_display_test.sh build-test/vomlix

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVOMLIX_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
