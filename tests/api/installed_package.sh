#!/bin/sh
# Installs the build into a scratch prefix, then builds and runs the example
# host against it twice: through find_package(tovak) and through pkg-config.
set -eu
build=$1 examples=$2 work=$3 cc=$4
rm -rf "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
cmake -S "$examples" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" >/dev/null
cmake --build "$work/cmake" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libtovak.so.*' | head -n 1)")
out=$(LD_LIBRARY_PATH=$libdir "$work/cmake/host_example")
echo "$out"
echo "$out" | grep -q '^level 10, 10 chains' || { echo "cmake-built example printed the wrong sheet"; exit 1; }
pc=$(find "$prefix" -name tovak.pc | head -n 1)
flags=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --define-variable=prefix="$prefix" --cflags --libs tovak)
"$cc" -std=c99 -o "$work/host_example_pc" "$examples/host_example.c" $flags
out2=$(LD_LIBRARY_PATH=$libdir "$work/host_example_pc")
[ "$out" = "$out2" ] || { echo "pkg-config-built example differs"; exit 1; }
echo "installed package: find_package and pkg-config both work"
