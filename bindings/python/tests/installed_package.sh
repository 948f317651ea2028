#!/bin/sh
# cmake --install into a scratch prefix, then the installed package, with no
# TOVAK_LIBRARY and no library path set, must find the installed library.
set -eu
build=$1 work=$2 python=$3 package_dir=$4
rm -rf "$work"
"${CMAKE:-cmake}" --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work"
line=$(env -u TOVAK_LIBRARY -u LD_LIBRARY_PATH PYTHONPATH="$work/prefix/$package_dir" \
  "$python" -m tovak 3 --seed 77)
echo "$line" | grep -q '^{"schema":1,"level":3,"seed":77,' || { echo "unexpected: $line"; exit 1; }
where=$(env -u TOVAK_LIBRARY PYTHONPATH="$work/prefix/$package_dir" "$python" -c \
  'import tovak._library as l; print(l._installed_library())')
case $where in
  "$work/prefix/"*) ;;
  *) echo "the installed package points at $where, not into the prefix"; exit 1 ;;
esac
echo "installed package at $package_dir loads $where"
