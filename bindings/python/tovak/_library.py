"""Finding and loading the shared library, with every function's C types."""

from __future__ import annotations

import ctypes
import ctypes.util
import os
import sys
from typing import List, Optional, Union

from ._record import Worksheet

PathLike = Union[str, "os.PathLike[str]"]


class LibraryNotFoundError(OSError):
    """The tovak shared library could not be loaded from any place tried."""


def _bundled_library() -> Optional[str]:
    """The library a pip-installed package carries beside its modules."""
    here = os.path.dirname(os.path.abspath(__file__))
    for name in ("libtovak.so.0", "libtovak.0.dylib", "tovak.dll"):
        if os.path.isfile(os.path.join(here, name)):
            return os.path.join(here, name)
    return None


def _installed_library() -> Optional[str]:
    """The library `cmake --install` put next to this package, if it did."""
    try:
        from . import _paths  # written by cmake --install
    except ImportError:
        return None
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                         _paths.LIBRARY))


def _system_names() -> List[str]:
    found = ctypes.util.find_library("tovak")
    if sys.platform == "darwin":
        names = ["libtovak.0.dylib"]
    elif sys.platform == "win32":
        names = ["tovak.dll"]
    else:
        names = ["libtovak.so.0"]
    return ([found] if found else []) + names


_FUNCTIONS = ("GetLevel", "GetLevelWithSeed", "GetLevelToString", "GetLevelToStringWithSeed")


def _declare(lib: ctypes.CDLL) -> ctypes.CDLL:
    missing = [name for name in _FUNCTIONS if not hasattr(lib, name)]
    if missing:
        raise LibraryNotFoundError(f"not the tovak library: it lacks {', '.join(missing)}")
    record = ctypes.POINTER(Worksheet)
    lib.GetLevel.argtypes = [record, ctypes.c_int]
    lib.GetLevel.restype = record
    lib.GetLevelWithSeed.argtypes = [record, ctypes.c_int, ctypes.c_int]
    lib.GetLevelWithSeed.restype = record
    lib.GetLevelToString.argtypes = [ctypes.c_int, ctypes.c_char_p]
    lib.GetLevelToString.restype = ctypes.c_int
    lib.GetLevelToStringWithSeed.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    lib.GetLevelToStringWithSeed.restype = ctypes.c_int
    return lib


def load(path: Optional[PathLike] = None) -> ctypes.CDLL:
    """Loads the library: from `path` when given, else from the environment
    variable TOVAK_LIBRARY, else the one a pip-installed package carries, else
    from where `cmake --install` put it, else from the system's library path.
    Raises LibraryNotFoundError naming every place tried, also when a place
    holds a library that is not tovak's."""
    if path is not None:
        candidates = [(os.fspath(path), "the path given")]
    elif os.environ.get("TOVAK_LIBRARY"):
        candidates = [(os.environ["TOVAK_LIBRARY"], "TOVAK_LIBRARY")]
    else:
        candidates = []
        bundled = _bundled_library()
        if bundled:
            candidates.append((bundled, "the package's own"))
        installed = _installed_library()
        if installed:
            candidates.append((installed, "the installed location"))
        candidates += [(name, "the system's library path") for name in _system_names()]
    failures = []
    for candidate, origin in candidates:
        try:
            return _declare(ctypes.CDLL(candidate))
        except OSError as error:  # LibraryNotFoundError included
            failures.append(f"{candidate} ({origin}): {error}")
    raise LibraryNotFoundError(
        "cannot load the tovak library; tried " + "; ".join(failures) +
        ". Pass its path, set TOVAK_LIBRARY, or install it with cmake --install.")
