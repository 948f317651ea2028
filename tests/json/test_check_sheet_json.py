"""The schema checker accepts a sheet written by hand to the schema and
refuses each way of breaking it."""

import copy
import json
import os
import sys
import unittest
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_sheet_json as checker  # noqa: E402

# 0.41 x 4.27 = 1.7507 shown 1.75; 6.46 x 0.02 = 0.1292 shown 0.13;
# 0.0256 / 0.06 = 0.4266... shown 0.43.
VALID = """{"schema": 1, "level": 3, "seed": 1,
 "chains": [{"terms": [{"text": "5,162", "value": 5162}, {"text": "-168", "value": -168}],
             "answer": {"text": "4,994", "value": 4994}},
            {"terms": [{"text": "5.95", "value": 5.95}, {"text": "-0.06", "value": -0.06}],
             "answer": {"text": "5.89", "value": 5.89}}],
 "products": [{"multiplicand": {"text": "97", "value": 97}, "multiplier": {"text": "54", "value": 54},
               "product": {"text": "5,238", "value": 5238}},
              {"multiplicand": {"text": "0.41", "value": 0.41}, "multiplier": {"text": "4.27", "value": 4.27},
               "product": {"text": "1.75", "value": 1.75, "rounded": "down",
                           "exact": {"numerator": 17507, "denominator": 10000, "value": 1.7507}}},
              {"multiplicand": {"text": "6.46", "value": 6.46}, "multiplier": {"text": "0.02", "value": 0.02},
               "product": {"text": "0.13", "value": 0.13, "rounded": "up",
                           "exact": {"numerator": 323, "denominator": 2500, "value": 0.1292}}}],
 "quotients": [{"dividend": {"text": "0.0256", "value": 0.0256}, "divisor": {"text": "0.06", "value": 0.06},
                "quotient": {"text": "0.43", "value": 0.43, "rounded": "up",
                             "exact": {"numerator": 32, "denominator": 75, "value": 0.4266666666666667}}},
               {"dividend": {"text": "3,558", "value": 3558}, "divisor": {"text": "593", "value": 593},
                "quotient": {"text": "6", "value": 6}}]}"""


def _set(path, value):
    def change(sheet):
        node = sheet
        for key in path[:-1]:
            node = node[key]
        if value is _DELETE:
            del node[path[-1]]
        else:
            node[path[-1]] = value
    return change


_DELETE = object()
_ROUNDED_PRODUCT = ("products", 1, "product")

BROKEN = {
    "no schema version": _set(("schema",), _DELETE),
    "another schema version": _set(("schema",), 2),
    "a member the schema lacks": _set(("title",), "x"),
    "level out of range": _set(("level",), 11),
    "seed 0": _set(("seed",), 0),
    "value not its text": _set(("chains", 0, "terms", 0, "value"), 5161),
    "whole value as a decimal": _set(("chains", 0, "terms", 0, "value"), Decimal("5162.0")),
    "value a string": _set(("chains", 1, "terms", 0, "value"), "5.95"),
    "text not a display text": _set(("chains", 0, "terms", 0, "text"), "5162"),
    "answer not the sum": _set(("chains", 0, "answer"), {"text": "4,995", "value": 4995}),
    "whole product wrong": _set(("products", 0, "product"), {"text": "5,239", "value": 5239}),
    "rounded question without rounded": _set(_ROUNDED_PRODUCT + ("rounded",), _DELETE),
    "wrong direction": _set(_ROUNDED_PRODUCT + ("rounded",), "up"),
    "direction neither": _set(_ROUNDED_PRODUCT + ("rounded",), "half"),
    "exact missing": _set(_ROUNDED_PRODUCT + ("exact",), _DELETE),
    "exact not the operands'": _set(_ROUNDED_PRODUCT + ("exact",),
                                    {"numerator": 17508, "denominator": 10000, "value": 1.7508}),
    "exact not in lowest terms": _set(("products", 2, "product", "exact"),
                                      {"numerator": 1292, "denominator": 10000, "value": 0.1292}),
    "exact value not the fraction": _set(_ROUNDED_PRODUCT + ("exact", "value"), Decimal("1.75")),
    "shown answer off by a place": _set(_ROUNDED_PRODUCT, {
        "text": "1.74", "value": Decimal("1.74"), "rounded": "down",
        "exact": {"numerator": 17507, "denominator": 10000, "value": Decimal("1.7507")}}),
    "a whole question rounded": _set(("quotients", 1, "quotient", "rounded"), "down"),
    "a question member missing": _set(("quotients", 0, "divisor"), _DELETE),
}


class CheckerTest(unittest.TestCase):
    def test_accepts_the_schema(self):
        checker.check_line(VALID.replace("\n", ""))

    def test_refuses_every_breach(self):
        sheet = json.loads(VALID, parse_float=Decimal)
        for name, change in BROKEN.items():
            broken = copy.deepcopy(sheet)
            change(broken)
            with self.subTest(name), self.assertRaises(checker.Fault):
                checker.check_sheet(broken)

    def test_refuses_what_is_not_json(self):
        with self.assertRaises(checker.Fault):
            checker.check_line('{"schema": 1,')


if __name__ == "__main__":
    unittest.main()
