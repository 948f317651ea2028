"""The Python binding against the library it wraps."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tovak  # noqa: E402

GOLDEN = os.environ.get("TOVAK_GOLDEN_DIR", "")


class BindingTest(unittest.TestCase):
    def test_text_matches_golden_sheet(self):
        with open(os.path.join(GOLDEN, "L10_S5.txt")) as f:
            self.assertEqual(tovak.worksheet_text(10, seed=5), f.read().strip())

    def test_record_and_text_agree_for_every_level(self):
        for level in range(1, 11):
            sheet = tovak.worksheet(level, seed=3)
            self.assertEqual(sheet["level"], level)
            groups = [c["terms"] + [c["answer"]] for c in sheet["chains"]]
            groups += [[p["multiplicand"], p["multiplier"], p["product"]] for p in sheet["products"]]
            groups += [[q["dividend"], q["divisor"], q["quotient"]] for q in sheet["quotients"]]
            text = f"{level}#" + "".join("@".join(g) + "#" for g in groups)
            self.assertEqual(tovak.worksheet_text(level, seed=3), text)

    def test_unsigned_seed_is_the_same_32_bits(self):
        self.assertEqual(tovak.worksheet_text(10, seed=2**32 - 1), tovak.worksheet_text(10, seed=-1))

    def test_bad_arguments_are_refused(self):
        for level in (0, 11, "3", 2.0):
            with self.assertRaises(ValueError):
                tovak.worksheet(level, seed=1)
        for seed in (2**32, -2**31 - 1, "7"):
            with self.assertRaises(ValueError):
                tovak.worksheet_text(10, seed=seed)


if __name__ == "__main__":
    unittest.main()
