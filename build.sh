#!/bin/sh
# Builds KAPLOR from a fresh clone, installing what the build needs when it
# is missing (Debian):
#
#   ./build.sh example   the program alone (in build/), run on the bundled
#                        customer form; prints the generated program
#   ./build.sh test      the program and its tests, warnings as errors (in
#                        build-test/), and runs every test
set -eu
cd "$(dirname "$0")"

build_tools="cmake cmake make make g++ g++"

case ${1:-} in
  example)
    # shellcheck disable=SC2086
    scripts/ensure-packages $build_tools
    cmake -S . -B build -DKAPLOR_TESTS=OFF
    cmake --build build --parallel
    build/kaplor examples/customer build/customer
    cat build/customer.prg
    ;;
  test)
    # shellcheck disable=SC2086
    scripts/ensure-packages $build_tools /usr/include/gtest/gtest.h libgtest-dev
    # Tests ON, not AUTO: a build without them must fail here, not pass.
    cmake -S . -B build-test -DKAPLOR_TESTS=ON -DBUILD_TESTING=ON -DKAPLOR_WERROR=ON
    cmake --build build-test --parallel
    ctest --test-dir build-test --output-on-failure --no-tests=error
    ;;
  *)
    echo "usage: ./build.sh example | test" >&2
    exit 1
    ;;
esac
