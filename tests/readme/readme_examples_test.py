"""The README's C++ and Python host examples, run exactly as printed.

    readme_examples_test.py SOURCE_DIR BUILD_DIR WORK_DIR

Each example file must appear verbatim as a code block of the README; each
README shell block that runs one is run unchanged from a stand-in for the top
of the source tree (its include, examples and bindings, and "build" being the
build folder under test), and must print the README's output block after it.
"""

import os
import re
import subprocess
import sys

EXAMPLES = {"examples/host_example.cpp": "cpp", "examples/host_example.py": "python"}
_BLOCK = re.compile(r"^```(\w*)\n(.*?)^```$", re.MULTILINE | re.DOTALL)


def main(source, build, work):
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        blocks = _BLOCK.findall(f.read())
    failures = []
    os.makedirs(work, exist_ok=True)
    for name in ("include", "examples", "bindings"):
        link = os.path.join(work, name)
        if not os.path.islink(link):
            os.symlink(os.path.join(source, name), link)
    if not os.path.islink(os.path.join(work, "build")):
        os.symlink(build, os.path.join(work, "build"))
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "TOVAK_LIBRARY")}
    env["PWD"] = work
    for path, language in EXAMPLES.items():
        with open(os.path.join(source, path), encoding="utf-8") as f:
            code = f.read()
        if (language, code) not in blocks:
            failures.append(f"{path} is not shown verbatim in a {language} block of the README")
        runs = [i for i, (lang, text) in enumerate(blocks) if lang == "sh" and path in text]
        if len(runs) != 1:
            failures.append(f"the README has {len(runs)} shell blocks running {path}, not 1")
            continue
        command = blocks[runs[0]][1]
        expected = blocks[runs[0] + 1] if runs[0] + 1 < len(blocks) else ("", "")
        if expected[0] != "text":
            failures.append(f"no output block after the command running {path}")
            continue
        print(f"$ {command}", end="")
        result = subprocess.run(["sh", "-c", command], cwd=work, env=env,
                                capture_output=True, text=True)
        print(result.stdout + result.stderr, end="")
        if result.returncode != 0:
            failures.append(f"{path}: the README's command failed ({result.returncode})")
        elif result.stdout != expected[1]:
            failures.append(f"{path}: printed\n{result.stdout}instead of the README's\n{expected[1]}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
