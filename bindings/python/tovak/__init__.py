"""Worksheets of mental-arithmetic drill from the tovak library.

A worksheet of level 1 (hardest) to 10 (easiest) holds ten addition-and-
subtraction chains and, at levels 1 to 6, ten multiplications and ten
divisions. Every number comes as its display text and its exact value:

    >>> import tovak
    >>> sheet = tovak.generate(3, seed=77)
    >>> sheet.level, sheet.seed, len(sheet.chains), len(sheet.products)
    (3, 77, 10, 10)
    >>> sheet.chains[0].answer
    Number(text='5,984', scaled=5984, places=0)
    >>> product = sheet.products[0]
    >>> product.multiplicand.text, product.multiplier.text, product.product.text
    ('0.26', '2.71', '0.70')
    >>> product.rounded, product.exact, float(product.exact)
    ('down', Fraction(3523, 5000), 0.7046)
    >>> sheet.to_dict()["products"][0]["product"]["rounded"]
    'down'
    >>> tovak.encode(10, seed=5)[:20]
    '10#1@5@8@14#5@6@1@12'

At levels 1 to 4, two multiplications and two divisions show their answer
rounded to two decimals: `rounded` says which way, `exact` (a Fraction) is
the exact value computed from the operands.

The same seed and level always give the same sheet; `sheet.seed` is the seed
used, also when the call chose it. On the command line:
`python3 -m tovak LEVEL [--seed N] [--format json|text]`.

The shared library is loaded from the path given to `Library`, else from
the environment variable TOVAK_LIBRARY, else the one a pip-installed package
carries, else from where `cmake --install` put it, else from the system's
library path.
"""

from __future__ import annotations

import ctypes
import operator
import secrets
import time
from typing import Optional

from ._library import LibraryNotFoundError, PathLike, load
from ._numbers import Number
from ._record import TEXT_BUFFER_SIZE, Worksheet
from ._sheet import SCHEMA_VERSION, Chain, Product, Quotient, Sheet, read_sheet

__version__ = "0.1.0"
__all__ = ["generate", "encode", "Library", "Sheet", "Chain", "Product", "Quotient", "Number",
           "LibraryNotFoundError", "SCHEMA_VERSION"]


def _integer(value: int, name: str) -> int:
    if not isinstance(value, bool):
        try:
            return operator.index(value)
        except TypeError:
            pass
    raise TypeError(f"{name} must be an int, not {type(value).__name__}")


def _level(level: int) -> int:
    level = _integer(level, "level")
    if not 1 <= level <= 10:
        raise ValueError(f"level must be from 1 to 10, not {level}")
    return level


def _seed(seed: Optional[int]) -> int:
    """The seed to use, as an unsigned 32-bit value, never 0."""
    if seed is None:
        chosen = 0
        while chosen == 0:
            chosen = secrets.randbits(32)
        return chosen
    seed = _integer(seed, "seed")
    if not -2**31 <= seed < 2**32:
        raise ValueError(f"seed must fit 32 bits (-2**31 to 2**32 - 1), not {seed}")
    if seed == 0:  # the calendar clock, as the library itself would take it
        return int(time.time()) & 0xFFFFFFFF
    return seed & 0xFFFFFFFF


def _c_seed(seed: int) -> int:
    return seed - 2**32 if seed >= 2**31 else seed


class Library:
    """One loaded tovak shared library. `Library(path)` loads the file at
    `path`; `Library()` searches TOVAK_LIBRARY, the installed location and the
    system's library path. Raises LibraryNotFoundError when it cannot load."""

    def __init__(self, path: Optional[PathLike] = None) -> None:
        self._lib = load(path)

    def generate(self, level: int, seed: Optional[int] = None) -> Sheet:
        """The worksheet of `level` (an int from 1 to 10) made from `seed`.

        seed None: a random non-zero seed is chosen here; 0: the calendar time
        in whole seconds. Either way `Sheet.seed` is the seed used (0 to
        2**32 - 1; a negative seed is taken as its unsigned 32 bits).
        Raises TypeError for a level or seed that is not an int, ValueError
        for one out of range."""
        level, seed = _level(level), _seed(seed)
        record = Worksheet()
        self._lib.GetLevelWithSeed(ctypes.byref(record), level, _c_seed(seed))
        return read_sheet(record, seed)

    def encode(self, level: int, seed: Optional[int] = None) -> str:
        """The worksheet of `level` in the library's text form, "3#720@9@...#";
        the same sheet as generate(level, seed) for the same non-None seed."""
        level, seed = _level(level), _seed(seed)
        buffer = ctypes.create_string_buffer(TEXT_BUFFER_SIZE)
        self._lib.GetLevelToStringWithSeed(level, buffer, _c_seed(seed))
        return buffer.value.decode("ascii")


_default: Optional[Library] = None


def _default_library() -> Library:
    global _default
    if _default is None:
        _default = Library()
    return _default


def generate(level: int, seed: Optional[int] = None) -> Sheet:
    """The worksheet of `level` (1 to 10) made from `seed` (None: chosen at
    random; `Sheet.seed` tells which). See Library.generate."""
    return _default_library().generate(level, seed)


def encode(level: int, seed: Optional[int] = None) -> str:
    """The worksheet of `level` in the library's text form. See Library.encode."""
    return _default_library().encode(level, seed)
