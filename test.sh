#!/usr/bin/env bash
# Installs what is missing, builds Ostrevane and Vertula, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dependencias.sh
# A compiler cache shared by every checkout of this machine (CI builds a new
# clone each time): paths inside the tree count as relative.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# Sources compiled through the precompiled headers are cached too.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# The tests need no debugger's tables nor -O2's longer compile (the programs
# run.sh builds and the benchmarks stay at -O2, in build folders of their
# own), and the benchmarks are built on demand: a fresh build on two cores
# stays short.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREVANE_PARTS=all \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DOSTREVANE_BENCH=OFF
cmake --build build
export QT_QPA_PLATFORM=offscreen
# Twice as many tests as cores: many wait on the disk (each commit's sync)
# or on another station's lock, and each has a data folder of its own.
ctest --test-dir build --output-on-failure -j "$((2 * $(nproc)))"
