"""Python access to the tovak library through ctypes.

    import tovak
    sheet = tovak.worksheet(10, seed=5)
    sheet["chains"][0]   # {'terms': ['1', '5', '8'], 'answer': '14'}
    tovak.worksheet_text(10, seed=5)   # '10#1@5@8@14#...'

The shared library is looked up in TOVAK_LIBRARY, then as libtovak.so.0 on
the system's library path.
"""

import ctypes
import os

_TEXT = 10
_BUFFER = 2048


class _Chain(ctypes.Structure):
    _fields_ = [
        ("term_count", ctypes.c_int32),
        ("terms", (ctypes.c_char * _TEXT) * 12),
        ("answer", ctypes.c_char * _TEXT),
        ("reserved", ctypes.c_uint8 * 2),
    ]


class _Triple(ctypes.Structure):
    _fields_ = [("first", ctypes.c_char * _TEXT),
                ("second", ctypes.c_char * _TEXT),
                ("third", ctypes.c_char * _TEXT)]


class _Worksheet(ctypes.Structure):
    _fields_ = [
        ("level", ctypes.c_int32),
        ("chain_count", ctypes.c_int32),
        ("product_count", ctypes.c_int32),
        ("quotient_count", ctypes.c_int32),
        ("chains", _Chain * 10),
        ("products", _Triple * 10),
        ("quotients", _Triple * 10),
        ("reserved", ctypes.c_uint8 * 72),
    ]


assert ctypes.sizeof(_Chain) == 136 and ctypes.sizeof(_Worksheet) == 2048

_library = None


def _lib():
    global _library
    if _library is None:
        lib = ctypes.CDLL(os.environ.get("TOVAK_LIBRARY", "libtovak.so.0"))
        lib.GetLevelWithSeed.argtypes = [ctypes.POINTER(_Worksheet), ctypes.c_int, ctypes.c_int]
        lib.GetLevelWithSeed.restype = ctypes.POINTER(_Worksheet)
        lib.GetLevelToStringWithSeed.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        lib.GetLevelToStringWithSeed.restype = ctypes.c_int
        _library = lib
    return _library


def _seed(seed):
    if not isinstance(seed, int) or not -2**31 <= seed < 2**32:
        raise ValueError("seed must be a 32-bit integer")
    return seed - 2**32 if seed >= 2**31 else seed


def _level(level):
    if not isinstance(level, int) or not 1 <= level <= 10:
        raise ValueError("level must be a whole number from 1 to 10")
    return level


def _text(field):
    return bytes(field).split(b"\0", 1)[0].decode("ascii")


def worksheet(level, seed=0):
    """The worksheet of `level` (1 to 10) as a dict; seed 0 means the clock."""
    w = _Worksheet()
    _lib().GetLevelWithSeed(ctypes.byref(w), _level(level), _seed(seed))
    chains = [{"terms": [_text(c.terms[k]) for k in range(c.term_count)],
               "answer": _text(c.answer)}
              for c in w.chains[:w.chain_count]]
    products = [{"multiplicand": _text(p.first), "multiplier": _text(p.second),
                 "product": _text(p.third)} for p in w.products[:w.product_count]]
    quotients = [{"dividend": _text(q.first), "divisor": _text(q.second),
                  "quotient": _text(q.third)} for q in w.quotients[:w.quotient_count]]
    return {"level": w.level, "chains": chains, "products": products, "quotients": quotients}


def worksheet_text(level, seed=0):
    """The worksheet of `level` in the library's "#"/"@" text form."""
    buffer = ctypes.create_string_buffer(_BUFFER)
    _lib().GetLevelToStringWithSeed(_level(level), buffer, _seed(seed))
    return buffer.value.decode("ascii")
