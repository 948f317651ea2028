"""Display texts ("4,742", "-0.05", "171.42") read as exact values."""

from __future__ import annotations

import re
from dataclasses import dataclass
from decimal import Decimal
from fractions import Fraction
from typing import Any, Dict, Union

# A minus, a whole part grouped in threes from 1,000 on, optional decimals.
_DISPLAY_TEXT = re.compile(r"-?(?:0|[1-9][0-9]{0,2}(?:,[0-9]{3})*)(?:\.([0-9]+))?")


@dataclass(frozen=True)
class Number:
    """A number of the sheet: its display text and its exact value, held as
    the integer `scaled` over 10 ** `places` (171.42 is 17142 with 2 places)."""

    text: str
    scaled: int
    places: int

    @classmethod
    def parse(cls, text: str) -> "Number":
        """Reads a display text as the library writes it; ValueError otherwise."""
        match = _DISPLAY_TEXT.fullmatch(text)
        if match is None:
            raise ValueError(f"not a display text: {text!r}")
        decimals = match.group(1) or ""
        return cls(text, int(text.replace(",", "").replace(".", "")), len(decimals))

    @property
    def value(self) -> Union[int, float]:
        """The value as JSON gives it: an int for whole numbers, else a float."""
        return self.scaled if self.places == 0 else float(self.decimal)

    @property
    def decimal(self) -> Decimal:
        """The exact value as a Decimal with `places` places."""
        return Decimal(self.scaled).scaleb(-self.places)

    @property
    def fraction(self) -> Fraction:
        """The exact value as a Fraction."""
        return Fraction(self.scaled, 10 ** self.places)

    def to_dict(self) -> Dict[str, Any]:
        """{"text": "171.42", "value": 171.42}"""
        return {"text": self.text, "value": self.value}
