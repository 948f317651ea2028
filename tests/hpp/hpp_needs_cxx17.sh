#!/bin/sh
# A host on C++14 is told, in one error, that the header needs C++17.
# Arguments: the C++ compiler, the include folder.
set -u
compiler=$1
include=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <tovak/tovak.hpp>\nint main() { return 0; }\n' >"$work/host.cpp"
if "$compiler" -std=c++14 -I"$include" -fsyntax-only "$work/host.cpp" 2>"$work/errors"; then
  echo "a C++14 host compiled"; exit 1
fi
cat "$work/errors"
errors=$(grep -c 'error:' "$work/errors")
grep -q 'needs C++17' "$work/errors" || { echo "no error says it needs C++17"; exit 1; }
[ "$errors" -eq 1 ] || { echo "$errors errors, not one"; exit 1; }
