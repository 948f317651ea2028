"""python3 -m tovak LEVEL [--seed N] [--format json|text] [--library PATH]"""

from __future__ import annotations

import argparse
import json
import sys
from typing import List, Optional

from . import Library, LibraryNotFoundError, _seed


def _digits(text: str) -> Optional[int]:
    """The value of a text of ASCII digits alone, as the tool reads its numbers:
    int() would also take signs, spaces, "_" and the digits of other scripts."""
    if not text or any(c not in "0123456789" for c in text):
        return None
    return int(text)


def _level_argument(text: str) -> int:
    level = _digits(text)
    if level is None or not 1 <= level <= 10:
        raise argparse.ArgumentTypeError(f"must be a whole number from 1 to 10, not {text!r}")
    return level


def _seed_argument(text: str) -> int:
    negative = text.startswith("-")
    magnitude = _digits(text[1:] if negative else text)
    try:
        if magnitude is None:
            raise ValueError(text)
        return _seed(-magnitude if negative else magnitude)
    except ValueError:
        raise argparse.ArgumentTypeError(f"must be a whole number that fits 32 bits, not {text!r}")


def main(argv: Optional[List[str]] = None) -> int:
    parser = argparse.ArgumentParser(
        prog="python3 -m tovak",
        description="Print one worksheet: as one JSON line (schema 1, see the README) "
                    "or as the library's text form.")
    parser.add_argument("level", type=_level_argument, help="1 (hardest) to 10 (easiest)")
    parser.add_argument("--seed", type=_seed_argument,
                        help="makes the same sheet again (default: a random seed, "
                             "given in the JSON)")
    parser.add_argument("--format", choices=("json", "text"), default="json")
    parser.add_argument("--library", metavar="PATH", help="the tovak shared library to load")
    options = parser.parse_args(argv)
    try:
        library = Library(options.library)
    except LibraryNotFoundError as error:
        print(f"python3 -m tovak: {error}", file=sys.stderr)
        return 1
    seed = _seed(options.seed)
    if options.format == "json":
        sheet = library.generate(options.level, seed)
        print(json.dumps(sheet.to_dict(), separators=(",", ":")))
    else:
        print(library.encode(options.level, seed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
