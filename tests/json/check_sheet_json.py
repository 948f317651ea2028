#!/usr/bin/env python3
"""Checks worksheet JSON against schema 1 (README, "JSON"), one object a line.

    check_sheet_json.py [FILE...]     (no FILE: standard input)

Every line must be one sheet object; exit status 0 when all are, 1 with one
message per fault otherwise. Uses nothing but the standard library and reads
every number itself, so it checks any writer, not only the Python package's.
"""

import json
import re
import sys
from decimal import Decimal
from fractions import Fraction

SCHEMA = 1
_TEXT = re.compile(r"-?(?:0|[1-9][0-9]{0,2}(?:,[0-9]{3})*)(?:\.([0-9]+))?")
_SHEET_KEYS = {"schema", "level", "seed", "chains", "products", "quotients"}
_QUESTION_KEYS = {"products": ("multiplicand", "multiplier", "product"),
                  "quotients": ("dividend", "divisor", "quotient")}


class Fault(Exception):
    pass


def _require(condition, where, message):
    if not condition:
        raise Fault(f"{where}: {message}")


def _is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _number(node, where, answer=False):
    """The exact value (Fraction) and places of a number object."""
    _require(isinstance(node, dict), where, "a number must be an object")
    allowed = {"text", "value", "rounded", "exact"} if answer else {"text", "value"}
    _require(set(node) <= allowed and {"text", "value"} <= set(node), where,
             f"members must be text and value{' (and rounded, exact)' if answer else ''}, "
             f"not {sorted(node)}")
    text, value = node["text"], node["value"]
    _require(isinstance(text, str), where, "text must be a string")
    match = _TEXT.fullmatch(text)
    _require(match is not None, where, f"text {text!r} is not a display text")
    places = len(match.group(1) or "")
    exact = Fraction(Decimal(text.replace(",", "")))
    if places == 0:
        _require(_is_int(value), where, f"value of {text!r} must be a JSON integer, not {value!r}")
    else:
        _require(isinstance(value, (int, Decimal)) and not isinstance(value, bool), where,
                 f"value of {text!r} must be a JSON number")
    _require(Fraction(value) == exact, where, f"value {value} is not the text {text!r} read back")
    return exact, places


def _answer(node, operands, exact, where):
    shown, places = _number(node, where, answer=True)
    decimal_question = places > 0 or any(p > 0 for _, p in operands)
    if "rounded" not in node:
        _require("exact" not in node, where, "exact without rounded")
        _require(not decimal_question, where, "a decimal question must say how it was rounded")
        _require(shown == exact, where, f"{node['text']} is not the exact answer {exact}")
        return
    _require(decimal_question, where, "a whole-number question is not rounded")
    _require(node["rounded"] in ("down", "up"), where, "rounded must be \"down\" or \"up\"")
    given = node.get("exact")
    _require(isinstance(given, dict) and set(given) == {"numerator", "denominator", "value"},
             where, "exact must be an object of numerator, denominator and value")
    numerator, denominator = given["numerator"], given["denominator"]
    _require(_is_int(numerator) and _is_int(denominator) and denominator > 0, where,
             "exact numerator and denominator must be integers, the denominator positive")
    _require(Fraction(numerator, denominator) == exact, where,
             f"exact {numerator}/{denominator} is not the operands' {exact}")
    _require(Fraction(numerator, denominator).denominator == denominator, where,
             "exact is not in lowest terms")
    value = given["value"]
    _require(isinstance(value, (int, Decimal)) and not isinstance(value, bool)
             and float(value) == float(exact), where,
             f"exact value {value} is not {numerator}/{denominator}")
    direction = "down" if shown <= exact else "up"
    _require(node["rounded"] == direction, where,
             f"{node['text']} against exact {float(exact)} is rounded {direction}")
    _require(abs(shown - exact) * 2 * 10 ** places <= 1, where,
             f"{node['text']} is not {float(exact)} rounded to {places} places")


def check_sheet(sheet):
    """Raises Fault at the first member that breaks the schema."""
    _require(isinstance(sheet, dict), "sheet", "must be an object")
    _require(set(sheet) == _SHEET_KEYS, "sheet", f"members must be {sorted(_SHEET_KEYS)}, "
             f"not {sorted(sheet)}")
    _require(sheet["schema"] == SCHEMA and _is_int(sheet["schema"]), "schema", f"must be {SCHEMA}")
    _require(_is_int(sheet["level"]) and 1 <= sheet["level"] <= 10, "level", "must be 1 to 10")
    _require(_is_int(sheet["seed"]) and 1 <= sheet["seed"] < 2**32, "seed",
             "must be 1 to 2**32 - 1")
    chains = sheet["chains"]
    _require(isinstance(chains, list) and 1 <= len(chains) <= 10, "chains", "must be 1 to 10")
    for c, chain in enumerate(chains):
        where = f"chains[{c}]"
        _require(isinstance(chain, dict) and set(chain) == {"terms", "answer"}, where,
                 "must be an object of terms and answer")
        terms = chain["terms"]
        _require(isinstance(terms, list) and 1 <= len(terms) <= 12, where, "1 to 12 terms")
        total = sum(_number(t, f"{where}.terms[{k}]")[0] for k, t in enumerate(terms))
        answer, _ = _number(chain["answer"], f"{where}.answer")
        _require(answer == total, where, f"answer {answer} is not the sum {total} of the terms")
    for section, names in _QUESTION_KEYS.items():
        questions = sheet[section]
        _require(isinstance(questions, list) and len(questions) <= 10, section, "0 to 10")
        for q, question in enumerate(questions):
            where = f"{section}[{q}]"
            _require(isinstance(question, dict) and set(question) == set(names), where,
                     f"members must be {list(names)}")
            operands = [_number(question[n], f"{where}.{n}") for n in names[:2]]
            (a, _), (b, _) = operands
            _require(section == "products" or b != 0, where, "divisor 0")
            exact = a * b if section == "products" else a / b
            _answer(question[names[2]], operands, exact, f"{where}.{names[2]}")


def check_line(line):
    """Checks one JSON line; raises Fault."""
    try:
        sheet = json.loads(line, parse_float=Decimal)
    except ValueError as error:
        raise Fault(f"not JSON: {error}")
    check_sheet(sheet)


def main(paths):
    faults = 0
    lines = 0
    for path in paths or ["-"]:
        stream = sys.stdin if path == "-" else open(path, encoding="utf-8")
        with stream:
            for number, line in enumerate(stream, 1):
                lines += 1
                try:
                    check_line(line)
                except Fault as fault:
                    faults += 1
                    print(f"{path}:{number}: {fault}", file=sys.stderr)
    if lines == 0:
        print("no JSON lines to check", file=sys.stderr)
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
