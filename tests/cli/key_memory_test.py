"""A set's answer keys wait for its end: they must cost what the keys print,
not whole sheets. The peak memory of 2,000 PDF sheets with their keys is
compared with the same run without keys.

    key_memory_test.py TOVAK WORK_DIR
"""

import os
import resource
import subprocess
import sys

SHEETS = 2000
# A whole sheet held for each key came to about 8.7 KB a sheet (17 MB here);
# what the keys print, well under 1 KB.
MOST_PER_SHEET = 1500


def peak_kilobytes(command, work):
    """The peak resident memory of `command`, run alone in a fresh child."""
    probe = ("import resource, subprocess, sys; subprocess.run(sys.argv[1:], check=True, "
             "stdout=subprocess.DEVNULL); "
             "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    result = subprocess.run([sys.executable, "-c", probe] + command, cwd=work,
                            capture_output=True, text=True, check=True)
    return int(result.stdout)


def main(tovak, work):
    os.makedirs(work, exist_ok=True)
    run = [tovak, "10", "--seed", "1", "--count", str(SHEETS), "--jobs", "1", "-o", "set.pdf",
           "--force"]
    with_keys = peak_kilobytes(run, work)
    without = peak_kilobytes(run + ["--key", "none"], work)
    per_sheet = (with_keys - without) * 1024 / SHEETS
    print(f"peak {with_keys} KB with keys, {without} KB without: {per_sheet:.0f} bytes a key")
    if per_sheet > MOST_PER_SHEET:
        print(f"FAIL: the keys cost {per_sheet:.0f} bytes a sheet, more than {MOST_PER_SHEET}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
