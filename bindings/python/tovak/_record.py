"""The library's 2048-byte Worksheet record, mirrored field for field."""

import ctypes

NUMBER_TEXT_SIZE = 10
TEXT_BUFFER_SIZE = 2048
MAX_CHAINS = 10
MAX_TERMS = 12
MAX_PRODUCTS = 10
MAX_QUOTIENTS = 10

_Text = ctypes.c_char * NUMBER_TEXT_SIZE


class ChainQuestion(ctypes.Structure):
    _fields_ = [
        ("term_count", ctypes.c_int32),
        ("terms", _Text * MAX_TERMS),
        ("answer", _Text),
        ("reserved", ctypes.c_uint8 * 2),
    ]


class ProductQuestion(ctypes.Structure):
    _fields_ = [("multiplicand", _Text), ("multiplier", _Text), ("product", _Text)]


class QuotientQuestion(ctypes.Structure):
    _fields_ = [("dividend", _Text), ("divisor", _Text), ("quotient", _Text)]


class Worksheet(ctypes.Structure):
    _fields_ = [
        ("level", ctypes.c_int32),
        ("chain_count", ctypes.c_int32),
        ("product_count", ctypes.c_int32),
        ("quotient_count", ctypes.c_int32),
        ("chains", ChainQuestion * MAX_CHAINS),
        ("products", ProductQuestion * MAX_PRODUCTS),
        ("quotients", QuotientQuestion * MAX_QUOTIENTS),
        ("reserved", ctypes.c_uint8 * 72),
    ]


# The same sizes and offsets the C header pins with static assertions.
_LAYOUT = {
    ChainQuestion: (136, {"term_count": 0, "terms": 4, "answer": 124, "reserved": 134}),
    ProductQuestion: (30, {"multiplicand": 0, "multiplier": 10, "product": 20}),
    QuotientQuestion: (30, {"dividend": 0, "divisor": 10, "quotient": 20}),
    Worksheet: (2048, {"level": 0, "chain_count": 4, "product_count": 8, "quotient_count": 12,
                       "chains": 16, "products": 1376, "quotients": 1676, "reserved": 1976}),
}
for _struct, (_size, _offsets) in _LAYOUT.items():
    assert ctypes.sizeof(_struct) == _size, f"{_struct.__name__} is {_size} bytes"
    for _name, _offset in _offsets.items():
        assert getattr(_struct, _name).offset == _offset, f"{_struct.__name__}.{_name} at {_offset}"


def field_text(field) -> str:
    """The text of a 10-byte field: up to its NUL, never past its end."""
    return bytes(field).split(b"\0", 1)[0].decode("ascii")
