#!/bin/sh
# The shared library exports exactly its four entry points.
set -eu
lib=$1
actual=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[TtWwDdBbRrVviu]$/ {print $3}' | sort)
expected=$(printf '%s\n' GetLevel GetLevelToString GetLevelToStringWithSeed GetLevelWithSeed)
if [ "$actual" != "$expected" ]; then
  echo "exported symbols differ from the four entry points:"
  echo "$actual"
  exit 1
fi
echo "exports: $(echo $actual)"
soname=$(readelf -d "$lib" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
case "$soname" in
  libtovak.so.[0-9]*) echo "soname: $soname" ;;
  *) echo "unexpected soname: $soname"; exit 1 ;;
esac
