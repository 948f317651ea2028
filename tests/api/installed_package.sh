#!/bin/sh
# Installs the build into a scratch prefix, then builds and runs the example
# host against it: through find_package(tovak), and through pkg-config as a
# host calls it (no variables overridden), before and after the installed
# tree is moved elsewhere.
set -eu
cmake=$1 build=$2 examples=$3 work=$4 cc=$5
rm -rf "$work"
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
"$cmake" -S "$examples" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" >/dev/null
"$cmake" --build "$work/cmake" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libtovak.so.*' | head -n 1)")
out=$(LD_LIBRARY_PATH=$libdir "$work/cmake/host_example")
echo "$out"
echo "$out" | grep -q '^level 10, 10 chains' || { echo "cmake-built example printed the wrong sheet"; exit 1; }

# Builds the example with the flags pkg-config gives for the tree at $1.
build_with_pkg_config() {
  pc=$(find "$1" -name tovak.pc | head -n 1)
  flags=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags --libs tovak)
  case "$flags" in
    *"$1"/*) ;;
    *) echo "pkg-config points outside $1: $flags"; exit 1 ;;
  esac
  "$cc" -std=c99 -o "$work/host_example_pc" "$examples/host_example.c" $flags
  out2=$(LD_LIBRARY_PATH=$(dirname "$(find "$1" -name 'libtovak.so.*' | head -n 1)") "$work/host_example_pc")
  [ "$out" = "$out2" ] || { echo "pkg-config-built example differs ($1)"; exit 1; }
}
build_with_pkg_config "$prefix"
mv "$prefix" "$work/moved"
build_with_pkg_config "$work/moved"
echo "installed package: find_package and pkg-config both work, also after a move"
