#!/usr/bin/env python3
"""What the copy command does after a change to main.cpp, on a copy of the
source tree configured anew: a new title, or a sixth element, is brought
into every file that ships, leaving no old copy; a main.cpp whose second
section reads through the pointer is refused, naming the lesson's check,
with no file changed; a run that fails after rendering changes no file
either; and a renamed pointer is what the page's sentences and glosses are
found by, with no entry left under the old name.

    facts_copies_test.py CASE CMAKE CXX FACTS

CMAKE is the cmake to configure with, CXX the compiler this build has, and
FACTS the facts.json this build read of main.cpp, whose lines and names the
cases edit."""

import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from checks import expect, verdict  # noqa: E402

# The files a learner or a packager is given, as the copy command's check
# lists them, and the package's description as configuring writes it.
SHIPPED = ["README.md", "BUILDING.md", "docs/performance.md", "docs/memory.svg", "docs/steps/index.html",
           "packaging/README-windows.txt", "array-report.1"]
with open(os.path.join(ROOT, "tests", "expected", "title.txt")) as title_file:
    TITLE = title_file.read().strip()


def copy_of_tree(work):
    """The source tree, without build folders, what git keeps out or what
    Python leaves behind."""
    tree = os.path.join(work, "source")
    shutil.copytree(ROOT, tree, symlinks=True,
                    ignore=shutil.ignore_patterns("build", "out", ".git", "node_modules", "__pycache__"))
    return tree


def edit(tree, path, old, new):
    with open(os.path.join(tree, path)) as text:
        was = text.read()
    if not expect(old in was, "%s no longer holds %r" % (path, old)):
        return False
    with open(os.path.join(tree, path), "w") as out:
        out.write(was.replace(old, new))
    return True


def run(*command, cwd):
    return subprocess.run(list(command), capture_output=True, text=True, cwd=cwd, stdin=subprocess.DEVNULL)


def copies(tree, work):
    """The copy command's run, in a build of the tree configured anew, or
    None where the build cannot be made."""
    build = os.path.join(work, "build")
    configured = run(TOOLS[0], "-S", tree, "-B", build, "-DCMAKE_CXX_COMPILER=" + TOOLS[1], cwd=tree)
    if not expect(configured.returncode == 0, "the copy does not configure:\n" + configured.stderr):
        return None
    return run(TOOLS[0], "--build", build, "--target", "update-copies", "--parallel", "4", cwd=tree)


def files_of(tree):
    """Every file of the tree and what it holds, by its path, but what
    Python leaves behind."""
    held = {}
    for folder, folders, names in os.walk(tree):
        folders[:] = [name for name in folders if name != "__pycache__"]
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as data:
                held[os.path.relpath(path, tree)] = hashlib.sha256(data.read()).hexdigest()
    return held


def found(tree, paths, pattern):
    """Each line of PATHS that PATTERN finds, as "path:line: text"."""
    lines = []
    for path in paths:
        with open(os.path.join(tree, path), errors="replace") as text:
            for number, line in enumerate(text, 1):
                if re.search(pattern, line):
                    lines.append("%s:%d: %s" % (path, number, line.strip()[:160]))
    return lines


def left_as_it_was(said, what):
    """The copy command's reason for leaving WHAT as it was, or None."""
    match = re.search(r"left as it was: [^\n]*%s[^\n]*" % re.escape(what), said)
    return match.group(0) if match else None


def NewTitleLeavesNoCopyOfTheOldOne(work):
    tree = copy_of_tree(work)
    new = "another-title.example.net" if TITLE != "another-title.example.net" else "a-title.example.net"
    if not (edit(tree, "main.cpp", TITLE, new) and edit(tree, "tests/expected/title.txt", TITLE, new)):
        return
    done = copies(tree, work)
    if done is None or not expect(done.returncode == 0, "the copy command fails:\n" + done.stdout + done.stderr):
        return
    everything = list(files_of(tree))
    old = found(tree, everything, re.escape(TITLE))
    # A recording whose tools are not here keeps the title it was made with.
    unrecorded = left_as_it_was(done.stdout + done.stderr, "the page's recording")
    if unrecorded and all(line.startswith("docs/steps/recordings.js:") for line in old):
        print("skipped: the old title stays in a recording the copy command could not make: " + unrecorded)
        sys.exit(77)
    expect(not old, "the old title is left in:\n  " + "\n  ".join(old))
    expect(found(tree, SHIPPED, re.escape(new)), "the new title is in no shipped file")


def SixthElementLeavesNoStaleCount(work):
    tree = copy_of_tree(work)
    array, pointer, index = (FACTS["names"][role] for role in ("array", "pointer", "index"))
    if not (edit(tree, "main.cpp", "double %s[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};" % array,
                 "double %s[6] = {1000.0, 2.0, 3.4, 17.0, 50.0, 60.0};" % array)
            and edit(tree, "main.cpp", "%s < 5;" % index, "%s < 6;" % index)
            and all(edit(tree, "tests/expected/output.txt", "*(%s + 4) : 50\n" % name,
                         "*(%s + 4) : 50\n*(%s + 5) : 60\n" % (name, name)) for name in (pointer, array))):
        return
    done = copies(tree, work)
    if done is None or not expect(done.returncode == 0, "the copy command fails:\n" + done.stdout + done.stderr):
        return
    again = run(TOOLS[0], "--build", os.path.join(work, "build"), "--target", "update-copies", cwd=tree)
    expect(again.returncode == 0 and "wrote " not in again.stdout,
           "the copy command, run again, does not leave its copies as they are:\n" + again.stdout + again.stderr)
    # As a reader sees them: without the marks, the README's exercises,
    # which keep arrays of their own, or the benchmark's table, which it
    # writes when it measures.
    for path in SHIPPED:
        with open(os.path.join(tree, path)) as text:
            whole = text.read()
        whole = re.sub(r"\n## Exercises\n.*?\n## ", "\n## ", whole, flags=re.S)
        whole = re.sub(r"<!-- bench:begin -->.*?<!-- bench:end -->", "", whole, flags=re.S)
        whole = re.sub(r"<!--/?fact[^>]*-->|\{/?fact[^}]*\}", "", whole)
        with open(os.path.join(tree, path), "w") as out:
            out.write(whole)
    stale = found(tree, SHIPPED, r"(?i)\btwelve\b|\b12 lines\b|exactly 12\b|\bfive (values|doubles|double-precision|cells"
                  r"|giant|8-byte|`double`s)|\b40[ -]bytes?\b|is 40\b|double[^\n]{0,12}\[5\]|\w+ \+ 5\)?(`|</code>|</tspan>)? "
                  r"(may|must)|17 and 50\b|x/5fg|x/40xb|0x28")
    expect(not stale, "a stale count is left in:\n  " + "\n  ".join(stale))
    expect(found(tree, SHIPPED, r"\bfourteen\b") and found(tree, SHIPPED, r"\bsix\b"),
           "no shipped file says fourteen lines and six values")
    with open(os.path.join(work, "build", "CPackConfig.cmake")) as text:
        description = re.search(r'set\(CPACK_PACKAGE_DESCRIPTION "([^"]*)', text.read())
    expect(description and "holds six values" in description.group(1),
           "the package's description says %r" % (description.group(1) if description else None))


def SecondSectionReadingThroughPIsRefused(work):
    tree = copy_of_tree(work)
    last_read = FACTS["reads"][-1]["text"]
    array, pointer = FACTS["names"]["array"], FACTS["names"]["pointer"]
    if not edit(tree, "main.cpp", last_read, last_read.replace("*(%s + " % array, "*(%s + " % pointer)):
        return
    before = files_of(tree)
    done = copies(tree, work)
    if done is None:
        return
    said = done.stdout + done.stderr
    expect(done.returncode != 0, "the copy command takes a main.cpp whose second section reads through %s:\n"
           % pointer + said)
    expect("Lesson.OnlyTheFirstSectionReadsThroughP" in said, "the copy command does not name the lesson's check:\n"
           + said)
    after = files_of(tree)
    changed = sorted(path for path in set(before) | set(after) if before.get(path) != after.get(path))
    expect(not changed, "the refused copy command changed %s" % changed)


def FailureLateInTheRunChangesNoFile(work):
    # A new title gives the copy command files to write; an exercise that
    # no longer builds stops it after it has rendered them. The title is
    # this case's own, so that the folder its gdb ran in can be told from
    # those of the other cases running beside it.
    tree = copy_of_tree(work)
    new = "a-stopped-copy.example.net" if TITLE != "a-stopped-copy.example.net" else "a-copy.example.net"
    if not (edit(tree, "main.cpp", TITLE, new) and edit(tree, "tests/expected/title.txt", TITLE, new)
            and edit(tree, "exercises/stays_an_array.cpp", "int main()", "int main() stops the build")):
        return
    before = files_of(tree)
    done = copies(tree, work)
    if done is None:
        return
    said = done.stdout + done.stderr
    expect(done.returncode != 0 and "exercises/stays_an_array.cpp does not build" in said,
           "the copy command does not stop at the exercise that does not build:\n" + said)
    after = files_of(tree)
    changed = sorted(path for path in set(before) | set(after) if before.get(path) != after.get(path))
    expect(not changed, "the copy command that stopped changed %s" % changed)
    left = [folder for folder in glob.glob("/tmp/array-report-copies-*")
            if new in read_or_empty(os.path.join(folder, "build", "facts.json"))]
    expect(not left, "the copy command that stopped left its gdb folder behind: %s" % left)


def page_table(tree, path, table):
    """The object that PATH, one of the page's scripts, gives window.TABLE."""
    with open(os.path.join(tree, path)) as text:
        whole = text.read()
    match = re.search(r"^window\.%s = (\{.*?\n\});$" % re.escape(table), whole, flags=re.S | re.M)
    return json.loads(match.group(1)) if expect(match, "%s gives no window.%s" % (path, table)) else {}


def RenamedPointerIsWhatThePageFindsItsSentencesBy(work):
    tree = copy_of_tree(work)
    old = FACTS["names"]["pointer"]
    new = "q" if old != "q" else "r"
    word = re.compile(r"(?<![A-Za-z0-9_])%s(?![A-Za-z0-9_])" % re.escape(old))
    # The two hand edits; the copy command does the rest.
    for path in ("main.cpp", "tests/expected/output.txt"):
        with open(os.path.join(tree, path)) as text:
            was = text.read()
        with open(os.path.join(tree, path), "w") as out:
            out.write(word.sub(new, was))
    done = copies(tree, work)
    if done is None or not expect(done.returncode == 0, "the copy command fails:\n" + done.stdout + done.stderr):
        return
    # The lines the page had a sentence for that name the pointer, as
    # main.cpp now spells them.
    renamed = [word.sub(new, line) for line in page_table(ROOT, "viewer/lines.js", "arrayReportLines")
               if word.search(line)]
    for folder in ("viewer", "docs/steps"):
        sentences = page_table(tree, folder + "/lines.js", "arrayReportLines")
        missing = [line for line in renamed if line not in sentences]
        expect(not missing, "%s/lines.js has no sentence for %s" % (folder, missing))
        said = [key + ": " + sentence for key, sentence in sentences.items() if word.search(key + " " + sentence)]
        expect(not said, "%s/lines.js still names %s in:\n  %s" % (folder, old, "\n  ".join(said)))
        glosses = page_table(tree, folder + "/instructions.js", "arrayReportInstructions")
        keys = [machine + ": " + key for machine, table in glosses.items() for key in table]
        expect(not [key for key in keys if key.endswith("/" + old)],
               "%s/instructions.js keeps glosses keyed by %s" % (folder, old))
        expect([key for key in keys if key.endswith("/" + new)],
               "%s/instructions.js has no gloss keyed by %s" % (folder, new))


def read_or_empty(path):
    try:
        with open(path) as text:
            return text.read()
    except OSError:
        return ""


CASES = [NewTitleLeavesNoCopyOfTheOldOne, SixthElementLeavesNoStaleCount, SecondSectionReadingThroughPIsRefused,
         FailureLateInTheRunChangesNoFile, RenamedPointerIsWhatThePageFindsItsSentencesBy]
TOOLS = []
FACTS = {}


def main(arguments):
    cases = {case.__name__: case for case in CASES}
    if len(arguments) != 4 or arguments[0] not in cases:
        sys.exit("usage: facts_copies_test.py %s CMAKE CXX FACTS" % "|".join(cases))
    TOOLS.extend(arguments[1:3])
    with open(arguments[3]) as text:
        FACTS.update(json.load(text))
    with tempfile.TemporaryDirectory(prefix="facts-copies-test-") as work:
        cases[arguments[0]](work)
    return verdict(arguments[0])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
