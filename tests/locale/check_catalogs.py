#!/usr/bin/env python3
"""Checks the catalogs in po/ against the labels the code prints.

The labels are found as translators' tools find them, with xgettext over the
page sources (the keyword Tr); every one must be in po/tovak.pot and every
entry of the template used. Each catalog must hold exactly the template's
entries, translated, none fuzzy, with the English placeholders, and pass
msgfmt --check. Exit 77 (skipped) without gettext's tools.
"""
import ast
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile


def entries(path):
    """msgid -> (msgstr, flags) of a catalog, read by msgcat's own parser."""
    # msgcat rewrites the file in one line per string, which a few lines of
    # Python can then read safely.
    text = subprocess.run(["msgcat", "--no-wrap", "--force-po", path], check=True,
                          capture_output=True, text=True).stdout
    found, flags, msgid = {}, set(), None
    for line in text.splitlines():
        if line.startswith("#,"):
            flags = {f.strip() for f in line[2:].split(",")}
        elif line.startswith("msgid "):
            msgid = ast.literal_eval(line[6:])  # a C string literal, as Python reads it
        elif line.startswith("msgstr ") and msgid is not None:
            if msgid:
                found[msgid] = (ast.literal_eval(line[7:]), flags)
            flags, msgid = set(), None
    return found


def main():
    root = sys.argv[1]
    if not all(shutil.which(tool) for tool in ("xgettext", "msgfmt", "msgcat")):
        print("skipped: gettext's tools (Debian: gettext) are not installed")
        return 77
    failures = []
    sources = sorted(path for folder in ("page", "cli") for ext in ("cpp", "h")
                     for path in glob.glob(os.path.join(root, folder, "**", "*." + ext),
                                           recursive=True))
    with tempfile.TemporaryDirectory() as work:
        extracted = os.path.join(work, "code.pot")
        subprocess.run(["xgettext", "--language=C++", "--keyword=Tr", "--keyword=Label",
                        "--from-code=UTF-8",
                        "--force-po", "-o", extracted] + sources, check=True)
        in_code = set(entries(extracted))
    template = set(entries(os.path.join(root, "po", "tovak.pot")))
    for msgid in sorted(in_code - template):
        failures.append(f"printed but not in po/tovak.pot: {msgid!r}")
    for msgid in sorted(template - in_code):
        failures.append(f"in po/tovak.pot but printed nowhere: {msgid!r}")

    catalogs = sorted(glob.glob(os.path.join(root, "po", "*.po")))
    if not catalogs:
        failures.append("no catalogs in po/")
    for path in catalogs:
        name = os.path.basename(path)
        check = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path],
                               capture_output=True, text=True)
        if check.returncode != 0:
            failures.append(f"{name}: msgfmt --check: {check.stderr.strip()}")
        catalog = entries(path)
        for msgid in sorted(template - set(catalog)):
            failures.append(f"{name}: missing {msgid!r}")
        for msgid in sorted(set(catalog) - template):
            failures.append(f"{name}: not in the template: {msgid!r}")
        for msgid, (msgstr, flags) in sorted(catalog.items()):
            if "fuzzy" in flags:
                failures.append(f"{name}: fuzzy: {msgid!r}")
            if not msgstr:
                failures.append(f"{name}: untranslated: {msgid!r}")
            elif sorted(re.findall(r"\{\d\}", msgid)) != sorted(re.findall(r"\{\d\}", msgstr)):
                failures.append(f"{name}: placeholders differ: {msgid!r} -> {msgstr!r}")
    for failure in failures:
        print(failure)
    print(f"{len(in_code)} labels in the code, {len(catalogs)} catalogs checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
