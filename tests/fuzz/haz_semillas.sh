#!/usr/bin/env bash
# The seed corpus of each fuzz target (tests/fuzz/CMakeLists.txt): the
# workbooks the tests keep, one folder per format, in the folder given
# (build-fuzz/semillas by default), and workbooks of Excel 5.0 and 95
# written by haz_biff5.py.
set -euo pipefail
cd "$(dirname "$0")/../.."
destino="${1:-build-fuzz/semillas}"
for formato in xlsx ods xls; do
  mkdir -p "$destino/$formato"
  find tests -name "*.$formato" -type f -size -2M -exec cp -t "$destino/$formato" {} +
done
python3 tests/fuzz/haz_biff5.py "$destino/xls"
