#!/bin/sh
# A machine without GoogleTest and Google Benchmark: the project still
# configures, says what it skipped, and builds a tool that prints the same
# sheet as this build's tool.
set -eu
cmake=$1 generator=$2 source=$3 work=$4 tool=$5
rm -rf "$work"
"$cmake" -S "$source" -B "$work" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work.log" 2>&1 ||
  { cat "$work.log"; echo "configure failed without GoogleTest and Google Benchmark"; exit 1; }
grep -q 'GoogleTest not found.*skipped' "$work.log" || { echo "no word that the GoogleTest tests were skipped"; exit 1; }
grep -q 'Google Benchmark not found.*skipped' "$work.log" || { echo "no word that the benchmark was skipped"; exit 1; }
"$cmake" --build "$work" -j 4 >/dev/null
expected=$("$tool" 10 --seed 5)
actual=$("$work/cli/tovak" 10 --seed 5)
[ "$actual" = "$expected" ] || { echo "the tool built without test libraries prints another sheet"; exit 1; }
echo "without GoogleTest and Google Benchmark: configured, skipped what needs them, built the tool"
