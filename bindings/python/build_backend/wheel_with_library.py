"""Build backend of the tovak package: a wheel holding the package and the
shared library, built from this source tree with CMake, as a native package
carries its compiled part.

It needs nothing from a package index (only the standard library, CMake and a
C++ compiler), so `pip install bindings/python` works offline in a fresh
virtual environment.
"""

from __future__ import annotations

import base64
import hashlib
import os
import re
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import zipfile
from pathlib import Path
from typing import List, Optional, Tuple

_PACKAGE = Path(__file__).resolve().parent.parent
_SOURCE_TREE = _PACKAGE.parent.parent
# The names the loader looks for beside the package, per platform.
_LIBRARY_NAMES = ("libtovak.so.0", "libtovak.0.dylib", "tovak.dll")


def _version() -> str:
    text = (_PACKAGE / "tovak" / "__init__.py").read_text(encoding="utf-8")
    match = re.search(r'^__version__ = "([^"]+)"$', text, re.MULTILINE)
    if not match:
        raise RuntimeError("tovak/__init__.py states no __version__")
    return match.group(1)


def _tag() -> str:
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"py3-none-{platform}"


def _build_library(work: Path) -> Tuple[str, Path]:
    if not (_SOURCE_TREE / "CMakeLists.txt").is_file():
        raise RuntimeError(f"the tovak sources are not at {_SOURCE_TREE}: the package is built "
                           "from bindings/python inside the source tree")
    cmake = shutil.which("cmake")
    if cmake is None:
        raise RuntimeError("building the tovak library needs cmake (Debian: apt-get install cmake)")
    build = work / "build"
    options = ["-DCMAKE_BUILD_TYPE=Release", "-DTOVAK_BUILD_TESTS=OFF", "-DTOVAK_BUILD_CLI=OFF",
               "-DTOVAK_BUILD_BENCHMARKS=OFF", "-DTOVAK_BUILD_PAGE=OFF", "-DTOVAK_INSTALL=OFF"]
    # pip shows this output only when the build fails, or with --verbose.
    subprocess.run([cmake, "-S", str(_SOURCE_TREE), "-B", str(build)] + options,
                   check=True, stdout=sys.stderr)
    subprocess.run([cmake, "--build", str(build), "--target", "tovak", "-j",
                    str(min(4, os.cpu_count() or 1))], check=True, stdout=sys.stderr)
    for name in _LIBRARY_NAMES:
        for found in build.rglob(name):
            return name, found.resolve()
    raise RuntimeError(f"the build made none of {', '.join(_LIBRARY_NAMES)}")


def _record_line(name: str, data: bytes) -> str:
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{name},sha256={digest},{len(data)}"


def _metadata(version: str) -> str:
    return ("Metadata-Version: 2.1\nName: tovak\n"
            f"Version: {version}\n"
            "Summary: Worksheets of mental-arithmetic drill for abacus-style calculation\n"
            "Requires-Python: >=3.8\n")


def _files(library: Tuple[str, Path]) -> List[Tuple[str, bytes]]:
    files = []
    for path in sorted((_PACKAGE / "tovak").rglob("*.py")):
        if "__pycache__" in path.parts or path.name == "_paths.py":
            continue
        files.append((path.relative_to(_PACKAGE).as_posix(), path.read_bytes()))
    name, path = library
    files.append((f"tovak/{name}", path.read_bytes()))
    return files


def get_requires_for_build_wheel(config_settings: Optional[dict] = None) -> List[str]:
    return []


def build_wheel(wheel_directory: str, config_settings: Optional[dict] = None,
                metadata_directory: Optional[str] = None) -> str:
    version = _version()
    info = f"tovak-{version}.dist-info"
    name = f"tovak-{version}-{_tag()}.whl"
    with tempfile.TemporaryDirectory() as work:
        files = _files(_build_library(Path(work)))
    files.append((f"{info}/METADATA", _metadata(version).encode()))
    files.append((f"{info}/WHEEL", ("Wheel-Version: 1.0\nGenerator: tovak build_backend\n"
                                    f"Root-Is-Purelib: false\nTag: {_tag()}\n").encode()))
    record = "".join(_record_line(n, d) + "\n" for n, d in files) + f"{info}/RECORD,,\n"
    with zipfile.ZipFile(Path(wheel_directory) / name, "w", zipfile.ZIP_DEFLATED) as wheel:
        for file_name, data in files:
            entry = zipfile.ZipInfo(file_name, date_time=(1980, 1, 1, 0, 0, 0))
            # The library must stay executable once unpacked.
            entry.external_attr = (0o755 if file_name.endswith(_LIBRARY_NAMES) else 0o644) << 16
            wheel.writestr(entry, data, zipfile.ZIP_DEFLATED)
        wheel.writestr(f"{info}/RECORD", record)
    return name
