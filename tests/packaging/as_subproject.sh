#!/bin/sh
# tovak built inside a host project: it builds and links, and the host's
# install holds only the host's own files (TOVAK_INSTALL is off when tovak
# is not the top-level project), with no tests, tool or benchmark built.
set -eu
cmake=$1 generator=$2 source=$3 work=$4
rm -rf "$work"
"$cmake" -S "$source/tests/packaging/subproject" -B "$work/build" -G "$generator" \
  -DCMAKE_BUILD_TYPE=Release -DTOVAK_SOURCE_DIR="$source" >/dev/null
"$cmake" --build "$work/build" -j 4 >/dev/null
"$work/build/host_example" | grep -q '^level 10, 10 chains' || { echo "host printed the wrong sheet"; exit 1; }
for unwanted in tovak_tests tovak_bench tovak; do
  if [ -e "$work/build/tovak/tests/$unwanted" ] || [ -e "$work/build/tovak/bench/$unwanted" ] ||
     [ -e "$work/build/tovak/cli/$unwanted" ]; then
    echo "a sub-project build made $unwanted"; exit 1
  fi
done
"$cmake" --install "$work/build" --prefix "$work/prefix" >/dev/null
installed=$(cd "$work/prefix" && find . -type f | sort)
[ "$installed" = "./bin/host_example" ] || { echo "installed more than the host:"; echo "$installed"; exit 1; }
# Given no build type, the host keeps none: tovak chooses Release only as the
# top-level project.
"$cmake" -S "$source/tests/packaging/subproject" -B "$work/no-build-type" -G "$generator" \
  -DTOVAK_SOURCE_DIR="$source" >/dev/null
if grep -q '^CMAKE_BUILD_TYPE:[A-Z]*=.' "$work/no-build-type/CMakeCache.txt"; then
  echo "tovak set the host's build type:"; grep '^CMAKE_BUILD_TYPE' "$work/no-build-type/CMakeCache.txt"
  exit 1
fi
echo "as a sub-project: builds, links, installs nothing of its own, leaves the build type alone"
