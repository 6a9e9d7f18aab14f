#!/usr/bin/env bash
# Two builds that ./test.sh leaves out, each in a folder of its own:
#  build-san/  every test built with AddressSanitizer and
#              UndefinedBehaviorSanitizer, then run: any invalid read or
#              write, double free, use after free or undefined operation
#              ends the test that met it;
#  build-lto/  both programs and the test program that links every library
#              (tests/todo) built with link-time optimisation, where GCC's
#              -Wodr, made an error, stops the link on one name given to two
#              different types in two folders;
#  build-fuzz/ the workbook reader's fuzz targets (tests/fuzz), one for each
#              format, built by clang with libFuzzer and both sanitizers,
#              each run over its seed corpus (the tests' workbooks) and
#              FUZZ_SEGUNDOS (60) of inputs of its own; any report, crash,
#              10-second input or 2 GB of memory stops it;
#  build-fuzz-ajustes/ the fuzz target of the settings files' reader
#              (tests/fuzz_ajustes), built and run the same way over its seeds.
# Usage: scripts/sanitizers.sh [san|lto|fuzz|fuzz-ajustes] (all when not told);
# JOBS=N caps the parallel jobs (8 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dependencias.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
jobs="${JOBS:-8}"
que="${1:-todo}"

if [ "$que" = todo ] || [ "$que" = san ]; then
  # -O1 keeps the run short and the reports readable; one fault stops the
  # program (no recovery), so a test cannot pass over it.
  san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREVANE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_FLAGS="$san" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
  cmake --build build-san -j "$jobs"
  # Leaks are not looked for: Qt, fontconfig and the SQLite connections kept
  # for the process's life are all left to the end of the process.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export QT_QPA_PLATFORM=offscreen
  ctest --test-dir build-san --output-on-failure -j "$jobs"
fi

if [ "$que" = todo ] || [ "$que" = fuzz ]; then
  CXX=clang++ cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build-fuzz -j "$jobs"
  tests/fuzz/haz_semillas.sh build-fuzz/semillas
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  for formato in xlsx ods xls; do
    mkdir -p "build-fuzz/corpus/$formato"
    "build-fuzz/lector_${formato}_fuzz" -timeout=10 -rss_limit_mb=2048 -max_total_time="${FUZZ_SEGUNDOS:-60}" \
      "build-fuzz/corpus/$formato" "build-fuzz/semillas/$formato"
  done
fi

if [ "$que" = todo ] || [ "$que" = fuzz-ajustes ]; then
  CXX=clang++ cmake -S tests/fuzz_ajustes -B build-fuzz-ajustes -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build-fuzz-ajustes -j "$jobs"
  mkdir -p build-fuzz-ajustes/corpus
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    build-fuzz-ajustes/ajustes_fuzz -timeout=10 -rss_limit_mb=2048 -max_total_time="${FUZZ_SEGUNDOS:-60}" \
    build-fuzz-ajustes/corpus tests/fuzz_ajustes/semillas
fi

if [ "$que" = todo ] || [ "$que" = lto ]; then
  odr="-Wodr -Werror=odr"
  cmake -S . -B build-lto -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREVANE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
    -DCMAKE_CXX_FLAGS="$odr" -DCMAKE_EXE_LINKER_FLAGS="$odr"
  cmake --build build-lto -j "$jobs" --target ostrevane vertula tests_todo
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-lto --output-on-failure -R '^todo/'
fi
