#!/bin/sh
# Installs the build into a scratch prefix and builds the C++ host example
# against it, as C++17, with nothing from the source tree.
set -eu
build=$1 example=$2 work=$3 cxx=$4
rm -rf "$work"
"${CMAKE:-cmake}" --install "$build" --prefix "$work/prefix" >/dev/null
libdir=$(dirname "$(find "$work/prefix" -name 'libtovak.so.*' | head -n 1)")
"$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror -I"$work/prefix/include" "$example" \
  -L"$libdir" -ltovak -Wl,-rpath,"$libdir" -o "$work/host_example_cpp"
out=$("$work/host_example_cpp")
echo "$out"
echo "$out" | grep -q '^level 3, seed 77$' || { echo "the installed C++ host printed the wrong sheet"; exit 1; }
