#!/usr/bin/env python3
"""The tool's PDF and HTML pages in every shipped language, read back.

For each language a set of a level 3 and a level 7 sheet with their keys is
printed as PDF and as HTML. The text of the pages (pdftotext; the HTML's
text) must hold the language's labels, and every question and answer of the
record, read with that language's digits and separators, must be on its
pages with the record's value. Persian and Arabic pages read from the right:
their heading stands at the right edge, where every other language's stands
at the left. Scripts beyond Latin embed their Noto fonts (pdffonts).

Usage: localized_pages_test.py TOVAK PO_DIR WORK_DIR
Exit 77 (skipped) without poppler-utils, unless CI is set.
"""
import collections
import decimal
import html.parser
import os
import re
import shutil
import subprocess
import sys

# How each language writes numbers (CLDR): digits, decimal and group separator.
LATIN = "0123456789"
SYMBOLS = {
    "en": (LATIN, ".", ","), "ja": (LATIN, ".", ","), "zh_CN": (LATIN, ".", ","),
    "ms": (LATIN, ".", ","), "hi": (LATIN, ".", ","),
    "es": (LATIN, ",", "."), "pt_BR": (LATIN, ",", "."), "de": (LATIN, ",", "."),
    "tr": (LATIN, ",", "."), "id": (LATIN, ",", "."), "fr": (LATIN, ",", "\u202f"),
    "fa": ("۰۱۲۳۴۵۶۷۸۹", "٫", "٬"), "ar": ("٠١٢٣٤٥٦٧٨٩", "٫", "٬"),
}
# The fonts a language's pages must embed beyond DejaVu.
FONTS = {"fa": "NotoSansArabic", "ar": "NotoSansArabic", "hi": "NotoSansDevanagari",
         "zh_CN": "NotoSansCJK", "ja": "NotoSansCJK"}
RIGHT_TO_LEFT = {"fa", "ar"}
# Marks of direction, which the pages and pdftotext put around right-to-left text.
BIDI_MARKS = dict.fromkeys(map(ord, "\u200e\u200f\u061c\u202a\u202b\u202c\u202d\u202e"
                                    "\u2066\u2067\u2068\u2069"))
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def catalog(path):
    """English -> translation of a .po file (one-line strings, as po/ has them)."""
    entries, msgid = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("msgid "):
                msgid = eval(line[6:])  # a C string literal
            elif line.startswith("msgstr ") and msgid:
                entries[msgid] = eval(line[7:])
    return entries


def number_pattern(lang):
    digits, point, group = SYMBOLS[lang]
    d = "[" + digits + "]"
    return re.compile("^[\u2212-]?" + d + "+(?:" + re.escape(group) + d + "+)*(?:" +
                      re.escape(point) + d + "+)?$")


def value_of(token, lang):
    """The value of a page's number token in the language's symbols, or None."""
    digits, point, group = SYMBOLS[lang]
    token = token.translate(BIDI_MARKS)
    if not number_pattern(lang).match(token):
        return None
    plain = token.replace(group, "").replace(point, ".").replace("\u2212", "-")
    plain = "".join(str(digits.index(c)) if c in digits else c for c in plain)
    return decimal.Decimal(plain)


def record_values(line):
    """The question texts and the answers of one line of the record's text."""
    groups = [g for g in line.split("#")[1:] if g]
    questions, answers = [], []
    for g in groups:
        fields = g.split("@")[:-1] if g.endswith("@") else g.split("@")
        questions += fields[:-1]
        answers.append(fields[-1])
    as_value = lambda t: decimal.Decimal(t.replace(",", ""))
    return [as_value(q) for q in questions], [as_value(a) for a in answers]


def tokens(text):
    # Not str.split(): the narrow no-break space inside French numbers is no
    # break between words.
    return [t for t in re.split(r"[ \t\n\f\r]+", text.translate(BIDI_MARKS)) if t]


def missing_values(expected, page_tokens, lang):
    found = collections.Counter(v for v in (value_of(t, lang) for t in page_tokens) if v is not None)
    need = collections.Counter(expected)
    return sorted((need - found).elements())


def page_words(pdf, number):
    """(x_min, y_min, x_max, y_max, text) of each word pdftotext finds on a page."""
    bbox = run(["pdftotext", "-f", str(number), "-l", str(number), "-bbox", pdf, "-"]).stdout
    width = float(re.search(r'<page width="([\d.]+)"', bbox).group(1))
    words = [(float(a), float(b), float(c), float(d), html.unescape(w)) for a, b, c, d, w in
             re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                        r'yMax="([\d.]+)">([^<]*)</word>', bbox)]
    return width, words


def french_words(pdf, number):
    """The page's words, a French number's groups joined again: pdftotext
    reads their narrow no-break space as a space between words. Groups stand
    a fraction of their height apart, neighbouring numbers much further."""
    _, words = page_words(pdf, number)
    joined = []
    for x0, y0, x1, y1, text in words:
        if joined:
            px0, py0, px1, py1, ptext = joined[-1]
            near = abs(py0 - y0) < 0.5 and 0 <= x0 - px1 < 0.35 * (y1 - y0)
            if near and re.fullmatch(r"[\d\u2212\u202f]+", ptext) and re.match(r"\d{3}", text):
                joined[-1] = (px0, py0, x1, y1, ptext + "\u202f" + text)
                continue
        joined.append((x0, y0, x1, y1, text))
    return "\n".join(w[4] for w in joined)


def label_found(label, text, lang):
    """Whether a label is in a page's text. pdftotext rebuilds right-to-left
    lines imperfectly: it moves spaces and punctuation, and gives the letters
    of a ligature (lam-alef) or a mark (hamza above) in another order. There
    each word of the label must be a word of the page with the same letters."""
    if lang not in RIGHT_TO_LEFT:
        return squeeze(label) in squeeze(text)
    letters = lambda w: "".join(sorted(c for c in w if c.isalpha()))
    words = lambda t: re.split(r"[\s\d\u202a-\u202e\u0660-\u0669\u06f0-\u06f9:.,،٫٬·]+", t)
    page = {letters(w) for w in words(text)}
    return all(letters(w) in page for w in words(label) if letters(w))


def squeeze(text):
    return re.sub(r"\s+", "", text.translate(BIDI_MARKS))


def run(args, env=None):
    return subprocess.run(args, capture_output=True, text=True, env=env)


class HtmlPages(html.parser.HTMLParser):
    """The text of each page section of the tool's HTML, and its first span."""

    def __init__(self):
        super().__init__()
        self.pages, self.in_span, self.depth = [], False, 0

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "section":
            self.pages.append({"class": attrs.get("class", ""), "dir": attrs.get("dir", ""),
                               "texts": []})
        elif tag == "span" and self.pages:
            self.in_span = True
            self.pages[-1]["texts"].append({"style": attrs.get("style", ""), "text": ""})

    def handle_endtag(self, tag):
        if tag == "span":
            self.in_span = False

    def handle_data(self, data):
        if self.in_span and self.pages:
            self.pages[-1]["texts"][-1]["text"] += data


SHEET_LABELS = ["Level {1}", "Sheet {1} of {2}", "Name", "Date", "Time", "Score",
                "Addition and subtraction", "Multiplication", "Division",
                "Add and subtract down each column. Write the answer in the box below it.",
                "Round decimal answers to two places, a half up: {1} is {2}, {3} is {4}.",
                "To print this sheet again:"]
KEY_LABELS = ["Answer key", "Level {1}", "Sheet {1} of {2}", "Addition and subtraction",
              "Multiplication", "Division"]


def filled(lang, english, pattern, index, level):
    """A label's text `pattern` (the translation of `english`) with its
    placeholders as the pages of `lang` fill them."""
    digits, point, _ = SYMBOLS[lang]
    count = lambda n: "".join(digits[int(c)] for c in str(n))
    number = lambda text: \
        "".join(digits[int(c)] if c.isdigit() else point for c in text)
    args = {"Level {1}": [count(level)], "Sheet {1} of {2}": [count(index + 1), count(2)],
            "Round decimal answers to two places, a half up: {1} is {2}, {3} is {4}.":
                [number("0.125"), number("0.13"), number("0.124"), number("0.12")]}
    for i, arg in enumerate(args.get(english, []), 1):
        pattern = pattern.replace("{%d}" % i, arg)
    return pattern


def labels_for(lang, tr, index, level, english_pages):
    """The labels a sheet (and its key) shows in `lang`: the translations of
    those the English pages of the same sheets show."""
    sheet_page, key_page = english_pages
    shown = lambda e, page: squeeze(filled("en", e, e, index, level)) in squeeze(page)
    sheet = [filled(lang, e, tr(e), index, level) for e in SHEET_LABELS if shown(e, sheet_page)]
    key = [filled(lang, e, tr(e), index, level) for e in KEY_LABELS if shown(e, key_page)]
    return sheet, key


# Chinese and Japanese PDFs embed CFF fonts, whose subsetter in cairo 1.16
# leaks (see the suppressions file): under LeakSanitizer those runs take it.
CFF_FONT_LANGUAGES = {"zh_CN", "ja"}


def environment_for(lang):
    if lang not in CFF_FONT_LANGUAGES or "LSAN_OPTIONS" not in os.environ:
        return None
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "lsan-cff-font-suppressions.txt")
    return dict(os.environ, LSAN_OPTIONS=f"suppressions={suppressions}:print_suppressions=0")


def check_language(tovak, lang, tr, work, sets, english):
    pdf, page_html = os.path.join(work, lang + ".pdf"), os.path.join(work, lang + ".html")
    base = [tovak, "3,7", "--seed", "11", "--lang", lang]
    for out in (pdf, page_html):
        done = run(base + ["-o", out], env=environment_for(lang))
        if done.returncode != 0:
            fail(f"{lang}: {' '.join(base)} -o {out}: {done.stderr.strip()}")
            return
    # PDF: two sheets, then their keys.
    pages = []
    for number in range(1, 4):
        text = run(["pdftotext", "-f", str(number), "-l", str(number), "-enc", "UTF-8", pdf,
                    "-"]).stdout
        if lang == "fr":
            text = french_words(pdf, number)
        pages.append(text)
    keys = pages[2]
    if lang == "en":
        english.extend([pages, None])
    for index, (level, (questions, answers)) in enumerate(sets):
        sheet_labels, key_labels = labels_for(lang, tr, index, level,
                                              (english[0][index], english[0][2]))
        for label in sheet_labels:
            if not label_found(label, pages[index], lang):
                fail(f"{lang}: PDF sheet of level {level} lacks {label!r}")
        for label in key_labels:
            if not label_found(label, keys, lang):
                fail(f"{lang}: PDF key lacks {label!r}")
        absent = missing_values(questions, tokens(pages[index]), lang)
        if absent:
            fail(f"{lang}: PDF sheet of level {level} lacks the values {absent[:5]}")
        absent = missing_values(answers, tokens(keys), lang)
        if absent:
            fail(f"{lang}: PDF key of level {level} lacks the answers {absent[:5]}")
    # Where the heading stands: the tallest type of the first page.
    width, words = page_words(pdf, 1)
    tallest = max(y1 - y0 for _, y0, _, y1, _ in words)
    heading = [w for w in words if w[3] - w[1] > 0.95 * tallest]
    if not heading:
        fail(f"{lang}: no heading on the first page")
    else:
        x_min, x_max = min(w[0] for w in heading), max(w[2] for w in heading)
        if lang in RIGHT_TO_LEFT and not x_max > 0.8 * width:
            fail(f"{lang}: heading at {x_min:.0f}-{x_max:.0f} of {width:.0f} pt, not at the right")
        if lang not in RIGHT_TO_LEFT and not x_min < 0.2 * width:
            fail(f"{lang}: heading at {x_min:.0f}-{x_max:.0f} of {width:.0f} pt, not at the left")
    fonts = run(["pdffonts", pdf]).stdout
    if lang in FONTS and not re.search(FONTS[lang] + r".*\byes\b", fonts):
        fail(f"{lang}: the PDF does not embed {FONTS[lang]}:\n{fonts}")

    # HTML: the same pages, the same checks on their text.
    parser = HtmlPages()
    with open(page_html, encoding="utf-8") as f:
        parser.feed(f.read())
    sheets = [p for p in parser.pages if "sheet" in p["class"]]
    key_pages = [p for p in parser.pages if "keys" in p["class"]]
    if len(sheets) != 2 or not key_pages:
        fail(f"{lang}: HTML has {len(sheets)} sheets and {len(key_pages)} key pages")
        return
    key_text = " ".join(t["text"] for p in key_pages for t in p["texts"])
    for index, (level, (questions, answers)) in enumerate(sets):
        page = sheets[index]
        text = " ".join(t["text"] for t in page["texts"])
        sheet_labels, key_labels = labels_for(lang, tr, index, level,
                                              (english[0][index], english[0][2]))
        for label in sheet_labels:
            if squeeze(label) not in squeeze(text):
                fail(f"{lang}: HTML sheet of level {level} lacks {label!r}")
        for label in key_labels:
            if squeeze(label) not in squeeze(key_text):
                fail(f"{lang}: HTML key lacks {label!r}")
        absent = missing_values(questions, [t["text"] for t in page["texts"]] + tokens(text), lang)
        if absent:
            fail(f"{lang}: HTML sheet of level {level} lacks the values {absent[:5]}")
        absent = missing_values(answers, tokens(key_text), lang)
        if absent:
            fail(f"{lang}: HTML key of level {level} lacks the answers {absent[:5]}")
        right_to_left = page["dir"] == "rtl"
        if right_to_left != (lang in RIGHT_TO_LEFT):
            fail(f"{lang}: HTML sheet has dir={page['dir']!r}")
        first = page["texts"][0]["style"]  # the heading is the page's first text
        side = "right" if lang in RIGHT_TO_LEFT else "left"
        anchored = re.search(r"(^|;)" + side + r":0(\.0+)?mm", first.replace(" ", ""))
        if not anchored:
            fail(f"{lang}: HTML heading placed {first!r}")


def main():
    tovak, po_dir, work = sys.argv[1:4]
    for tool in ("pdftotext", "pdffonts"):
        if shutil.which(tool) is None:
            if os.environ.get("CI"):
                print(f"FAIL: {tool} not found (Debian package poppler-utils)")
                return 1
            print(f"SKIPPED: {tool} not found (Debian package poppler-utils)")
            return 77
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    text = run([tovak, "3,7", "--seed", "11", "--format", "text"]).stdout.splitlines()
    sets = [(int(line.split("#")[0]), record_values(line)) for line in text]
    languages = ["en"] + sorted(os.path.splitext(f)[0] for f in os.listdir(po_dir)
                                if f.endswith(".po"))
    english = []  # the English PDF's pages, which say what each sheet shows
    for lang in languages:
        entries = {} if lang == "en" else catalog(os.path.join(po_dir, lang + ".po"))
        check_language(tovak, lang, lambda text: entries.get(text, text), work, sets, english)
    print(f"{len(languages)} languages, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
