"""A worksheet as dataclasses, read from the library's record."""

from __future__ import annotations

import ctypes
import struct
from dataclasses import dataclass
from fractions import Fraction
from typing import Any, Dict, Optional, Tuple

from ._numbers import Number
from ._record import (MAX_CHAINS, MAX_PRODUCTS, MAX_QUOTIENTS, MAX_TERMS, NUMBER_TEXT_SIZE,
                      ChainQuestion, ProductQuestion, Worksheet)

#: The version of the JSON form `Sheet.to_dict()` gives; see the README.
SCHEMA_VERSION = 1


def _rounding(first: Number, second: Number, shown: Number,
              exact: Fraction) -> Tuple[Optional[str], Fraction]:
    """How `shown` relates to `exact`: None for a whole-number question, whose
    answer is exact; "down" when the shown answer is at most the exact value,
    "up" when it is above it. Returns it with `exact`."""
    if first.places == 0 and second.places == 0 and shown.places == 0:
        return None, exact
    # shown <= exact, compared in whole numbers (a Fraction's denominator is
    # positive): building shown's Fraction would cost more than the question.
    at_most = shown.scaled * exact.denominator <= exact.numerator * 10 ** shown.places
    return ("down" if at_most else "up"), exact


def _question_dict(question: Any, names: Tuple[str, str, str]) -> Dict[str, Any]:
    """The JSON form of a product or quotient whose fields are `names`."""
    first, second, answer = (getattr(question, name) for name in names)
    shown = answer.to_dict()
    if question.rounded is not None:
        exact = question.exact
        shown["rounded"] = question.rounded
        shown["exact"] = {"numerator": exact.numerator, "denominator": exact.denominator,
                          "value": float(exact)}
    return {names[0]: first.to_dict(), names[1]: second.to_dict(), names[2]: shown}


@dataclass(frozen=True)
class Chain:
    """An addition-and-subtraction chain; a negative term is subtracted."""

    terms: Tuple[Number, ...]
    answer: Number

    def to_dict(self) -> Dict[str, Any]:
        """{"terms": [...], "answer": {...}}, each number {"text", "value"}."""
        return {"terms": [t.to_dict() for t in self.terms], "answer": self.answer.to_dict()}


@dataclass(frozen=True)
class Product:
    """multiplicand x multiplier = product. `exact` is the exact product of the
    operands; `rounded` is None, "down" or "up" (see the README)."""

    multiplicand: Number
    multiplier: Number
    product: Number
    rounded: Optional[str]
    exact: Fraction

    @classmethod
    def of(cls, multiplicand: Number, multiplier: Number, product: Number) -> "Product":
        # One Fraction made and reduced, not three.
        exact = Fraction(multiplicand.scaled * multiplier.scaled,
                         10 ** (multiplicand.places + multiplier.places))
        return cls(multiplicand, multiplier, product,
                   *_rounding(multiplicand, multiplier, product, exact))

    def to_dict(self) -> Dict[str, Any]:
        """The JSON form; a rounded product also has "rounded" and "exact"."""
        return _question_dict(self, ("multiplicand", "multiplier", "product"))


@dataclass(frozen=True)
class Quotient:
    """dividend / divisor = quotient. `exact` is the exact quotient of the
    operands; `rounded` is None, "down" or "up" (see the README)."""

    dividend: Number
    divisor: Number
    quotient: Number
    rounded: Optional[str]
    exact: Fraction

    @classmethod
    def of(cls, dividend: Number, divisor: Number, quotient: Number) -> "Quotient":
        # One Fraction made and reduced, not three; a zero divisor raises
        # ZeroDivisionError as the division of the two would.
        exact = Fraction(dividend.scaled * 10 ** divisor.places,
                         divisor.scaled * 10 ** dividend.places)
        return cls(dividend, divisor, quotient,
                   *_rounding(dividend, divisor, quotient, exact))

    def to_dict(self) -> Dict[str, Any]:
        """The JSON form; a rounded quotient also has "rounded" and "exact"."""
        return _question_dict(self, ("dividend", "divisor", "quotient"))


@dataclass(frozen=True)
class Sheet:
    """One worksheet: its level (1 to 10), the seed that makes it again, and its
    questions. `to_dict()` gives its JSON form (schema SCHEMA_VERSION)."""

    level: int
    seed: int
    chains: Tuple[Chain, ...]
    products: Tuple[Product, ...]
    quotients: Tuple[Quotient, ...]

    def to_dict(self) -> Dict[str, Any]:
        """The JSON form (README, "JSON"): json.dumps(sheet.to_dict())."""
        return {"schema": SCHEMA_VERSION, "level": self.level, "seed": self.seed,
                "chains": [c.to_dict() for c in self.chains],
                "products": [p.to_dict() for p in self.products],
                "quotients": [q.to_dict() for q in self.quotients]}


# Offsets in the record, as _record lays it out.
_CHAIN_SIZE = ctypes.sizeof(ChainQuestion)
_QUESTION_SIZE = ctypes.sizeof(ProductQuestion)
_CHAINS_AT = Worksheet.chains.offset
_PRODUCTS_AT = Worksheet.products.offset
_QUOTIENTS_AT = Worksheet.quotients.offset
_TERMS_AT = ChainQuestion.terms.offset
_ANSWER_AT = ChainQuestion.answer.offset
_TERM_COUNT = struct.Struct("<i")  # ChainQuestion.term_count, at the chain's start

# Numbers by display text: the texts of a sheet come again and again (small
# terms, answers, operands), and a Number is immutable, so one object serves
# every sheet that shows the text. Bounded, so that a long run keeps no more
# than a few megabytes.
_NUMBERS: Dict[str, Number] = {}
_MOST_NUMBERS = 65536


def _number(raw: bytes, at: int) -> Number:
    """The Number of the 10-byte field at `at`: its text up to its NUL."""
    end = raw.find(b"\0", at, at + NUMBER_TEXT_SIZE)
    text = raw[at:at + NUMBER_TEXT_SIZE if end < 0 else end].decode("ascii")
    number = _NUMBERS.get(text)
    if number is None:
        if len(_NUMBERS) >= _MOST_NUMBERS:
            _NUMBERS.clear()
        number = _NUMBERS[text] = Number.parse(text)
    return number


def read_sheet(record: Worksheet, seed: int) -> Sheet:
    """The sheet a record the library wrote holds, `seed` having made it."""
    # The record's bytes read once and its fields cut from them: a ctypes
    # field read makes an object, and a sheet has some two hundred fields.
    raw = bytes(record)
    # range(...)[:count] counts as the slices of the record's arrays would.
    chains = []
    for c in range(MAX_CHAINS)[:record.chain_count]:
        at = _CHAINS_AT + c * _CHAIN_SIZE
        (term_count,) = _TERM_COUNT.unpack_from(raw, at)
        if term_count > MAX_TERMS:
            raise IndexError("invalid index")  # as the record's term array says
        chains.append(Chain(tuple(_number(raw, at + _TERMS_AT + k * NUMBER_TEXT_SIZE)
                                  for k in range(term_count)),
                            _number(raw, at + _ANSWER_AT)))
    products = []
    for p in range(MAX_PRODUCTS)[:record.product_count]:
        at = _PRODUCTS_AT + p * _QUESTION_SIZE
        products.append(Product.of(_number(raw, at), _number(raw, at + NUMBER_TEXT_SIZE),
                                   _number(raw, at + 2 * NUMBER_TEXT_SIZE)))
    quotients = []
    for q in range(MAX_QUOTIENTS)[:record.quotient_count]:
        at = _QUOTIENTS_AT + q * _QUESTION_SIZE
        quotients.append(Quotient.of(_number(raw, at), _number(raw, at + NUMBER_TEXT_SIZE),
                                     _number(raw, at + 2 * NUMBER_TEXT_SIZE)))
    return Sheet(record.level, seed, tuple(chains), tuple(products), tuple(quotients))
