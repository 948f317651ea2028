"""A worksheet as dataclasses, read from the library's record."""

from __future__ import annotations

from dataclasses import dataclass
from fractions import Fraction
from typing import Any, Dict, Optional, Tuple

from ._numbers import Number
from ._record import Worksheet, field_text

#: The version of the JSON form `Sheet.to_dict()` gives; see the README.
SCHEMA_VERSION = 1


def _rounding(first: Number, second: Number, shown: Number,
              exact: Fraction) -> Tuple[Optional[str], Fraction]:
    """How `shown` relates to `exact`: None for a whole-number question, whose
    answer is exact; "down" when the shown answer is at most the exact value,
    "up" when it is above it. Returns it with `exact`."""
    if all(n.places == 0 for n in (first, second, shown)):
        return None, exact
    return ("down" if shown.fraction <= exact else "up"), exact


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
        return cls(multiplicand, multiplier, product,
                   *_rounding(multiplicand, multiplier, product,
                              multiplicand.fraction * multiplier.fraction))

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
        return cls(dividend, divisor, quotient,
                   *_rounding(dividend, divisor, quotient, dividend.fraction / divisor.fraction))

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


def read_sheet(record: Worksheet, seed: int) -> Sheet:
    """The sheet a record the library wrote holds, `seed` having made it."""
    def number(field) -> Number:
        return Number.parse(field_text(field))

    chains = tuple(Chain(tuple(number(c.terms[k]) for k in range(c.term_count)),
                         number(c.answer))
                   for c in record.chains[:record.chain_count])
    products = tuple(Product.of(number(p.multiplicand), number(p.multiplier), number(p.product))
                     for p in record.products[:record.product_count])
    quotients = tuple(Quotient.of(number(q.dividend), number(q.divisor), number(q.quotient))
                      for q in record.quotients[:record.quotient_count])
    return Sheet(record.level, seed, chains, products, quotients)
