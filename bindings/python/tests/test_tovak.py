"""The Python package against the library it wraps."""

import ctypes
import ctypes.util
import doctest
import json
import os
import subprocess
import sys
import time
import unittest
from decimal import Decimal
from fractions import Fraction

import tovak
from tovak import _record
from tovak import __main__ as command_line

GOLDEN = os.environ.get("TOVAK_GOLDEN_DIR", "")
SEEDS = (1, 2, 77, 1648, 4000000000)


def groups_of(sheet):
    """The sheet's texts in the order and grouping of the library's text form."""
    groups = [[t.text for t in c.terms] + [c.answer.text] for c in sheet.chains]
    groups += [[p.multiplicand.text, p.multiplier.text, p.product.text] for p in sheet.products]
    groups += [[q.dividend.text, q.divisor.text, q.quotient.text] for q in sheet.quotients]
    return groups


def text_of(number):
    """The display text of a value, written from scaled and places alone."""
    magnitude = abs(number.scaled)
    whole, decimals = divmod(magnitude, 10 ** number.places)
    text = ("-" if number.scaled < 0 else "") + f"{whole:,}"
    return text + (f".{decimals:0{number.places}d}" if number.places else "")


class RecordTest(unittest.TestCase):
    def test_raw_record_matches_the_text_function(self):
        lib = tovak._default_library()._lib
        for level in (1, 5, 10):
            record = _record.Worksheet()
            lib.GetLevelWithSeed(ctypes.byref(record), level, 9)
            self.assertEqual(record.level, level)
            first = record.chains[0]
            texts = [_record.field_text(first.terms[k]) for k in range(first.term_count)]
            self.assertEqual(tovak.encode(level, 9).split("#")[1].split("@")[:-1], texts)

    def test_every_function_is_declared(self):
        lib = tovak._default_library()._lib
        for name in ("GetLevel", "GetLevelWithSeed", "GetLevelToString",
                     "GetLevelToStringWithSeed"):
            self.assertIsNotNone(getattr(lib, name).argtypes, name)
        record = _record.Worksheet()
        self.assertEqual(lib.GetLevel(ctypes.byref(record), 10).contents.level, 10)
        buffer = ctypes.create_string_buffer(_record.TEXT_BUFFER_SIZE)
        self.assertEqual(lib.GetLevelToString(9, buffer), 0)
        self.assertTrue(buffer.value.startswith(b"9#"))


class SheetTest(unittest.TestCase):
    def test_text_matches_golden_sheet(self):
        with open(os.path.join(GOLDEN, "L10_S5.txt")) as f:
            self.assertEqual(tovak.encode(10, seed=5), f.read().strip())

    def test_dataclasses_agree_with_the_record_at_every_level(self):
        for level in range(1, 11):
            for seed in SEEDS:
                sheet = tovak.generate(level, seed=seed)
                self.assertEqual((sheet.level, sheet.seed), (level, seed))
                text = f"{level}#" + "".join("@".join(g) + "#" for g in groups_of(sheet))
                self.assertEqual(tovak.encode(level, seed=seed), text)
                self.assertEqual(len(sheet.chains), 10)
                self.assertEqual(len(sheet.products), 10 if level <= 6 else 0)
                self.assertEqual(len(sheet.quotients), len(sheet.products))

    def test_every_value_is_its_text_read_back(self):
        for level in range(1, 11):
            sheet = tovak.generate(level, seed=77)
            numbers = [n for c in sheet.chains for n in (*c.terms, c.answer)]
            numbers += [n for p in sheet.products for n in (p.multiplicand, p.multiplier, p.product)]
            numbers += [n for q in sheet.quotients for n in (q.dividend, q.divisor, q.quotient)]
            for n in numbers:
                self.assertEqual(text_of(n), n.text)
                self.assertEqual(n.decimal, Decimal(n.text.replace(",", "")))
                self.assertEqual(n.to_dict(), {"text": n.text, "value": n.value})
                self.assertIsInstance(n.value, int if n.places == 0 else float)
            for chain in sheet.chains:
                self.assertEqual(sum(t.fraction for t in chain.terms), chain.answer.fraction)

    def test_rounded_answers_agree_with_their_operands(self):
        for level in range(1, 7):
            for seed in SEEDS:
                sheet = tovak.generate(level, seed=seed)
                positions = []
                for questions, exact_of in (
                        (sheet.products, lambda p: (p.multiplicand.decimal * p.multiplier.decimal,
                                                    p.product)),
                        (sheet.quotients, lambda q: (Fraction(q.dividend.decimal) /
                                                     Fraction(q.divisor.decimal), q.quotient))):
                    found = {}
                    for index, question in enumerate(questions):
                        exact, shown = exact_of(question)
                        self.assertEqual(question.exact, Fraction(exact))
                        if question.rounded is None:
                            self.assertEqual(shown.places, 0)
                            self.assertEqual(shown.fraction, question.exact)
                            continue
                        found[question.rounded] = index
                        error = shown.fraction - question.exact
                        self.assertEqual(question.rounded, "down" if error <= 0 else "up")
                        self.assertLessEqual(abs(error), Fraction(1, 200), (level, seed, shown))
                    positions.append(found)
                if level <= 4:
                    self.assertEqual(set(positions[0]), {"down", "up"}, (level, seed))
                    self.assertEqual(positions[0], positions[1], (level, seed))
                else:
                    self.assertEqual(positions, [{}, {}])

    def test_rounded_answers_carry_direction_and_exact_value_in_the_json_form(self):
        sheet = tovak.generate(3, seed=1)  # 0.41 x 4.27 = 1.75, exact 1.7507
        product = next(p for p in sheet.products if p.product.text == "1.75")
        self.assertEqual(product.to_dict()["product"], {
            "text": "1.75", "value": 1.75, "rounded": "down",
            "exact": {"numerator": 17507, "denominator": 10000, "value": 1.7507}})
        whole = next(p for p in sheet.products if p.rounded is None)
        self.assertEqual(set(whole.to_dict()["product"]), {"text", "value"})

    def test_the_seed_used_is_carried_and_makes_the_sheet_again(self):
        chosen = tovak.generate(6)
        self.assertTrue(1 <= chosen.seed < 2**32)
        self.assertEqual(tovak.generate(6, seed=chosen.seed), chosen)
        self.assertNotEqual(tovak.generate(6).seed, chosen.seed)
        before = int(time.time())
        clock = tovak.generate(9, seed=0)
        self.assertTrue(before <= clock.seed <= int(time.time()))
        self.assertEqual(tovak.generate(9, seed=clock.seed), clock)

    def test_unsigned_seed_is_the_same_32_bits(self):
        self.assertEqual(tovak.encode(10, seed=2**32 - 1), tovak.encode(10, seed=-1))
        self.assertEqual(tovak.generate(10, seed=-1).seed, 2**32 - 1)

    def test_bad_arguments_are_refused(self):
        for level in ("3", 2.0, None, True):
            with self.assertRaisesRegex(TypeError, "level must be an int"):
                tovak.generate(level, seed=1)
        for level in (0, 11, -3):
            with self.assertRaisesRegex(ValueError, "level must be from 1 to 10"):
                tovak.encode(level, seed=1)
        for seed in ("7", 1.5, False):
            with self.assertRaisesRegex(TypeError, "seed must be an int"):
                tovak.encode(10, seed=seed)
        for seed in (2**32, -2**31 - 1):
            with self.assertRaisesRegex(ValueError, "seed must fit 32 bits"):
                tovak.generate(10, seed=seed)

    def test_a_missing_library_is_a_clear_error(self):
        with self.assertRaisesRegex(tovak.LibraryNotFoundError, "no-such-libtovak.so.*path given"):
            tovak.Library("/no-such-libtovak.so")
        saved = os.environ["TOVAK_LIBRARY"]
        try:
            os.environ["TOVAK_LIBRARY"] = "/no-such-libtovak.so"
            with self.assertRaisesRegex(tovak.LibraryNotFoundError, "TOVAK_LIBRARY"):
                tovak.Library()
        finally:
            os.environ["TOVAK_LIBRARY"] = saved
        self.assertEqual(tovak.Library(saved).encode(10, 5), tovak.encode(10, 5))

    def test_a_library_that_is_not_tovaks_is_the_packages_own_error(self):
        other = ctypes.util.find_library("c") or "libc.so.6"
        with self.assertRaisesRegex(tovak.LibraryNotFoundError,
                                    "not the tovak library: it lacks GetLevel"):
            tovak.Library(other)

    def test_the_examples_in_help_are_true(self):
        failed, tried = doctest.testmod(tovak)
        self.assertGreater(tried, 0)
        self.assertEqual(failed, 0)

    def test_an_integer_of_another_type_is_an_int(self):
        class Seven:
            def __index__(self):
                return 7
        self.assertEqual(tovak.generate(Seven(), seed=Seven()), tovak.generate(7, seed=7))


class CommandLineTest(unittest.TestCase):
    def run_module(self, *arguments, **environment):
        env = dict(os.environ, **environment)
        return subprocess.run([sys.executable, "-m", "tovak", *arguments], env=env,
                              capture_output=True, text=True)

    def test_json_and_text_give_the_sheet_of_the_seed(self):
        result = self.run_module("3", "--seed", "77")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(json.loads(result.stdout), tovak.generate(3, seed=77).to_dict())
        self.assertEqual(result.stdout.count("\n"), 1)
        text = self.run_module("3", "--seed", "77", "--format", "text")
        self.assertEqual(text.stdout, tovak.encode(3, seed=77) + "\n")

    def test_without_a_seed_the_json_names_the_one_chosen(self):
        line = json.loads(self.run_module("8").stdout)
        self.assertEqual(line, tovak.generate(8, seed=line["seed"]).to_dict())

    def test_bad_command_lines_exit_2_with_a_message(self):
        for arguments in (["x"], ["11"], ["3", "--seed", "y"], ["3", "--format", "html"], []):
            result = self.run_module(*arguments)
            self.assertEqual(result.returncode, 2, arguments)
            self.assertIn("usage:", result.stderr)

    def test_a_missing_library_exits_1_with_a_message(self):
        result = self.run_module("3", "--library", "/no-such-libtovak.so")
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot load the tovak library", result.stderr)
        other = ctypes.util.find_library("c") or "libc.so.6"
        result = self.run_module("3", "--library", other)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("not the tovak library", result.stderr)
        self.assertNotIn("Traceback", result.stderr)


# Level and seed texts as the tool reads them: ASCII digits only (a seed may
# have a minus), leading zeros allowed. None means refused.
LEVEL_TEXTS = {"3": 3, "10": 10, "03": 3, "0000000000010": 10, "0": None, "11": None,
               "1_0": None, "\uff13": None, "\u0663": None, "\u0969": None, "+3": None,
               " 3 ": None, "3 ": None, "-3": None, "3.0": None, "0x3": None, "": None, "\u00b3": None}
SEED_TEXTS = {"7": 7, "-1": 2**32 - 1, "-2147483648": 2**31, "4294967295": 2**32 - 1,
              "0042": 42, "-2147483649": None, "4294967296": None, "1_000": None, "+5": None,
              " 5": None, "5\n": None, "\uff15": None, "\u0665": None, "--5": None, "-": None,
              "": None, "5e3": None, "99999999999999999999999": None}


class ArgumentTextTest(unittest.TestCase):
    def accepted(self, parse, text):
        try:
            return parse(text)
        except Exception:  # argparse's ArgumentTypeError
            return None

    def test_levels_and_seeds_are_read_as_the_tool_reads_them(self):
        for text, level in LEVEL_TEXTS.items():
            self.assertEqual(self.accepted(command_line._level_argument, text), level, repr(text))
        for text, seed in SEED_TEXTS.items():
            self.assertEqual(self.accepted(command_line._seed_argument, text), seed, repr(text))

    @unittest.skipUnless(os.environ.get("TOVAK_TOOL"), "TOVAK_TOOL names no tool to compare with")
    def test_the_tool_takes_exactly_the_same_texts(self):
        tool = os.environ["TOVAK_TOOL"]
        cases = [[text, "--seed", "1"] for text in LEVEL_TEXTS]
        cases += [["10", "--seed=" + text] for text in SEED_TEXTS]
        for arguments in cases:
            result = subprocess.run([tool, *arguments, "--format", "text"], capture_output=True)
            module = CommandLineTest.run_module(self, *arguments, "--format", "text")
            self.assertEqual(result.returncode == 0, module.returncode == 0,
                             f"{arguments!r}: tool {result.returncode}, module {module.returncode}")


if __name__ == "__main__":
    unittest.main()
