#!/usr/bin/env python3
"""Checks the step-through page that the build records (steps/ in the build
folder) against the programs themselves: it holds main.cpp and every
exercise in the README's order, each recording prints what its program
prints when this build's compiler builds it and it runs, an exercise meant
not to compile holds its compiler's message, and a few recordings show
what the lesson says of pointers, its expected values written here, and
each array's change in the facts makes the next step's array.

    page_test.py CASE PAGE COMPILER COMPILER_ID [EMULATOR]

COMPILER is the build's C++ compiler, COMPILER_ID CMake's name for it
(GNU, Clang), EMULATOR what runs its programs here, if anything, its words
joined by "|"."""

import glob
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "recorder"))
import page  # noqa: E402
import trace_format  # noqa: E402
sys.path.insert(0, os.path.join(ROOT, "tests"))
from checks import expect, verdict  # noqa: E402


def listed_exercises():
    """tests/exercises.txt's exercises, in the README's order, as (NAME,
    KIND, CULPRIT)."""
    with open(os.path.join(ROOT, "tests", "exercises.txt")) as text:
        rows = [line.rstrip("\n").split(" ", 2) for line in text if line.strip() and not line.startswith("#")]
    return [(row[0], row[1], row[2] if len(row) > 2 else "") for row in rows]


def exercises():
    """Every exercise in exercises/: the listed ones in their order, then
    any not listed yet, by name, as an output one."""
    listed = [row for row in listed_exercises() if os.path.isfile(source_of(row[0]))]
    names = {row[0] for row in listed}
    found = sorted(os.path.basename(path)[:-4] for path in glob.glob(os.path.join(ROOT, "exercises", "*.cpp")))
    return listed + [(name, "output", "") for name in found if name not in names]


def source_of(name):
    return os.path.join(ROOT, "exercises", name + ".cpp")


def lines_of(path):
    with open(path) as text:
        return text.read().splitlines()


def readme_block(what):
    """The README's block marked WHAT, without its fences."""
    with open(os.path.join(ROOT, "README.md")) as text:
        found = re.search(r"<!-- checked by the tests: %s -->\n```[^\n]*\n(.*?)```\n" % re.escape(what),
                          text.read(), re.S)
    return found.group(1) if found else ""


class Build:
    def __init__(self, arguments):
        self.page, self.compiler, self.compiler_id = arguments[:3]
        self.emulator = arguments[3].split("|") if len(arguments) > 3 and arguments[3] else []
        self.recordings = page.recordings(self.page)
        self.by_program = {recording["program"]: recording for recording in self.recordings}

    def own_run(self, source, work):
        """What the program prints and exits with, built by the build's
        compiler as the recorder builds it, unoptimized and statically, and
        run here; None, with the fault said, where it does not build."""
        program = os.path.join(work, os.path.basename(source)[:-4])
        built = subprocess.run([self.compiler, "-std=c++17", "-O0", "-static", "-o", program, source],
                               capture_output=True, text=True)
        if not expect(built.returncode == 0, "%s does not build:\n%s" % (source, built.stderr)):
            return None
        return subprocess.run(self.emulator + [program], capture_output=True, text=True, stdin=subprocess.DEVNULL)


def PageHoldsMainCppThenEveryExerciseInTheReadmesOrder(build):
    expected = ["main.cpp"] + [name + ".cpp" for name, _, _ in exercises()]
    shown = [recording["program"] for recording in build.recordings]
    expect(shown == expected, "the page holds %s, not %s" % (shown, expected))
    compiler = os.path.basename(build.compiler)
    for recording in build.recordings:
        expect(recording["compiler"].split(" ")[0] == compiler,
               "%s is recorded with %s, not the build's %s" % (recording["program"], recording["compiler"], compiler))


def EachRecordingPrintsWhatItsProgramPrints(build):
    with open(os.path.join(ROOT, "tests", "expected", "output.txt")) as text:
        twelve_lines = text.read()
    main = build.by_program.get("main.cpp", {"end": {}})
    expect(main["end"] == {"exit": 0, "stdout": twelve_lines, "stderr": ""},
           "main.cpp's recording ends %r, not with the twelve lines of tests/expected/output.txt" % main["end"])
    with tempfile.TemporaryDirectory(prefix="steps-test-") as work:
        for name, kind, culprit in exercises():
            recording = build.by_program.get(name + ".cpp")
            if not expect(recording is not None, "the page has no %s.cpp" % name):
                continue
            source = source_of(name)
            end = recording["end"]
            if kind == "compile-error":
                expect(recording["steps"] == [] and recording["source"] == lines_of(source),
                       "%s, meant not to compile, is recorded with %d steps or another listing"
                       % (name, len(recording["steps"])))
                message = end.get("compile_error", "")
                line = next((n for n, text in enumerate(lines_of(source), 1) if culprit in text), 0)
                expect(re.search(r"\b%s\.cpp:%d:" % (name, line), message) and "error" in message,
                       "%s's recorded message does not point at line %d, which holds %s: %r"
                       % (name, line, culprit, message))
                said = {"GNU": "g++: ", "Clang": "clang++: "}.get(build.compiler_id)
                for shown in readme_block("exercise " + name).split("\n"):
                    if said and shown.startswith(said):
                        expect(shown[len(said):] in message, "%s's recorded message does not say %r, as the README "
                               "does: %r" % (name, shown[len(said):], message))
                continue
            expect("compile_error" not in end, "%s is recorded as not compiling: %s" % (name, end.get("compile_error")))
            ran = build.own_run(source, work)
            if ran is None:
                continue
            if kind == "sanitizer-report":
                # It reads past the array's end, or subtracts pointers into
                # two arrays, so what it prints is whatever that run found:
                # only its exit and its count of lines are the program's own.
                expect(end.get("exit") == ran.returncode and
                       end.get("stdout", "").count("\n") == ran.stdout.count("\n"),
                       "%s's recording ends %r; its own run exits %d" % (name, end, ran.returncode))
                continue
            if kind == "warning":
                # It reads through a pointer that is not set or dangles:
                # whether it crashes may differ in gdb and out of it, and
                # the recording need only end, with an exit or a signal.
                expect("exit" in end or "signal" in end, "%s's recording ends %r" % (name, end))
                continue
            expect((end.get("stdout"), end.get("exit")) == (ran.stdout, ran.returncode),
                   "%s's recording prints %r and exits %s; the program prints %r and exits %d"
                   % (name, end.get("stdout"), end.get("exit"), ran.stdout, ran.returncode))


def cell(name, index, **more):
    return {"frame": 0, "name": name, "index": index, **more}


def RecordingsShowWhatTheLessonSaysOfPointers(build):
    """Each row: the exercise, the text of a line, and the facts that each
    pass through that line has, in order; or a variable's target in the
    frames of the first step at that line."""
    through_p = {"pointer": "p", "frame": 0}
    rows = [
        # p++ moves p one element on each time round; the fifth time it
        # points one past the end, where it may point and never read.
        ("walk", "p++;", [[{"fact": "points", "frame": 0, "name": "p", "target": cell("balance", k)}]
                          for k in range(1, 5)]
         + [[{"fact": "points", "frame": 0, "name": "p", "target": cell("balance", 5, past_end=True)}]]),
        # * binds tighter than +.
        ("parentheses", 'std::cout << "*p + 1 is "',
         [[{"fact": "read", "cell": cell("balance", 0), "via": through_p}]]),
        ("parentheses", 'std::cout << "*(p + 1) is "',
         [[{"fact": "read", "cell": cell("balance", 1), "via": through_p}]]),
        # A write through p lands in balance, not in its copy; the change
        # names the one cell written, not the whole array.
        ("same_storage", "*(p + 2) = 99.5;", [[
            {"fact": "write", "cell": cell("balance", 2), "via": through_p},
            {"fact": "changed", "frame": 0, "name": "balance", "cells": [2], "from": ["3.3999999999999999"],
             "to": ["99.5"]}]]),
        # *p++ reads, then moves p; (*p)++ moves nothing and adds one to
        # balance[1]; *++p moves p first, then reads.
        ("increment_and_read", "double a = *p++;", [[
            {"fact": "read", "cell": cell("balance", 0), "via": through_p},
            {"fact": "points", "frame": 0, "name": "p", "target": cell("balance", 1)}]]),
        ("increment_and_read", "double b = (*p)++;", [[
            {"fact": "write", "cell": cell("balance", 1), "via": through_p},
            {"fact": "changed", "frame": 0, "name": "balance", "cells": [1], "from": ["2"], "to": ["3"]}]]),
        ("increment_and_read", "double c = *++p;", [[
            {"fact": "read", "cell": cell("balance", 2), "via": through_p},
            {"fact": "points", "frame": 0, "name": "p", "target": cell("balance", 2)}]]),
    ]
    for name, text, passes in rows:
        seen = [step["facts"] for step in steps_at(build, name, text)]
        expect(len(seen) == len(passes), "%s: %d steps at %r, not %d" % (name, len(seen), text, len(passes)))
        for k, (facts, wanted) in enumerate(zip(seen, passes), 1):
            missing = [fact for fact in wanted if not any(holds(seen, fact) for seen in facts)]
            expect(not missing, "%s: pass %d through %r lacks %s; it has %s" % (name, k, text, missing, facts))
    moved = [fact for step in steps_at(build, "increment_and_read", "double b = (*p)++;")
             for fact in step["facts"] if fact["fact"] == "points"]
    expect(not moved, "(*p)++ moves p: %s" % moved)
    # An array passed to a function arrives as a pointer to its first
    # element, in the caller's frame.
    inside = steps_at(build, "array_parameter", 'std::cout << "in show, sizeof a is "')
    a = [variable for step in inside[:1] for variable in step["frames"][-1]["variables"] if variable["name"] == "a"]
    expect(a and a[0].get("kind") == "pointer" and a[0].get("target") == cell("balance", 0),
           "in show, a is %s, not a pointer to main's balance[0]" % a)


def ArrayChangesNameOnlyTheCellsTheyChange(build):
    """In every recording, each step's facts of its arrays, applied to the
    step's arrays, give the next step's: a fact names each cell the line
    changed, with its old and new value, and no cell it left as it was."""
    def arrays(step):
        found = {}
        for depth, frame in enumerate(step["frames"]):
            for seen in frame["variables"]:
                if seen["kind"] == "array":
                    found[(depth, seen["name"])] = None if seen.get("unset") else \
                        [cell.get("value") for cell in seen.get("cells", [])]
        return found

    for name, recording in sorted(build.by_program.items()):
        steps = recording["steps"]
        for k, (step, after) in enumerate(zip(steps, steps[1:]), 1):
            if [f["function"] for f in step["frames"]] != [f["function"] for f in after["frames"]]:
                continue
            made = arrays(step)
            for fact in step["facts"]:
                key = (fact.get("frame"), fact.get("name"))
                if fact["fact"] != "changed" or key not in made:
                    continue
                if fact["from"] is None or fact["to"] is None:
                    expect(fact["cells"] == list(range(len(fact["to"] or fact["from"]))),
                           "%s step %d: %s, wholly set or unset, names cells %s" % (name, k, key[1], fact["cells"]))
                    made[key] = fact["to"]
                    continue
                cells = made[key] or []
                expect(len(fact["cells"]) == len(fact["from"]) == len(fact["to"]),
                       "%s step %d: %s's change has cells %s, from %s, to %s"
                       % (name, k, key[1], fact["cells"], fact["from"], fact["to"]))
                for index, was, now in zip(fact["cells"], fact["from"], fact["to"]):
                    expect(index < len(cells) and cells[index] == was and was != now,
                           "%s step %d: %s[%d] changed from %r to %r, where it held %r"
                           % (name, k, key[1], index, was, now, cells[index] if index < len(cells) else "no cell"))
                    if index < len(cells):
                        cells[index] = now
            wanted = arrays(after)
            for key, cells in made.items():
                if key in wanted:
                    expect(cells == wanted[key], "%s step %d (line %d): its facts make %s %s, the next step has %s"
                           % (name, k, step["line"], key[1], cells, wanted[key]))


def holds(found, wanted):
    """Whether found says all that wanted says: a cell found may say more
    of itself, such as another variable that lies at its address."""
    if isinstance(wanted, dict):
        return isinstance(found, dict) and all(key in found and holds(found[key], value)
                                               for key, value in wanted.items())
    return found == wanted


def steps_at(build, name, text):
    """The steps of an exercise's recording at the line that holds text."""
    recording = build.by_program.get(name + ".cpp")
    if not expect(recording is not None, "the page has no %s.cpp" % name):
        return []
    line = next((n for n, shown in enumerate(recording["source"], 1) if text in shown), 0)
    expect(line, "%s.cpp has no line holding %r" % (name, text))
    return [step for step in recording["steps"] if step["line"] == line]


def RunnerTakesItsToolsFromTheBuild(build):
    """runner.py --build, given the folder of this page's build, records
    with the build's compiler for the build's machine, and refuses another
    machine and a folder that is not a build."""
    runner = os.path.join(ROOT, "recorder", "runner.py")
    folder = os.path.dirname(os.path.abspath(build.page))
    machine = build.by_program["main.cpp"]["machine"] if "main.cpp" in build.by_program else None
    with tempfile.TemporaryDirectory(prefix="steps-test-") as work:
        output = os.path.join(work, "walk.js")
        ran = subprocess.run([sys.executable, runner, "--build", folder, source_of("walk"), output],
                             capture_output=True, text=True, stdin=subprocess.DEVNULL)
        if expect(ran.returncode == 0, "runner.py --build %s exits %d: %s" % (folder, ran.returncode, ran.stderr)):
            with open(output) as text:
                recorded = trace_format.from_script(text.read())
            expect(recorded["compiler"].split(" ")[0] == os.path.basename(build.compiler),
                   "runner.py --build records with %s, not the build's %s" % (recorded["compiler"], build.compiler))
            expect(recorded["machine"] == machine, "runner.py --build records for %s, the page for %s"
                   % (recorded["machine"], machine))
        other = "s390x" if machine != "s390x" else "i686"
        for arguments, said in [(["--build", folder, "--machine", other], "is for %s, not %s" % (machine, other)),
                                (["--build", work], "not a build")]:
            ran = subprocess.run([sys.executable, runner] + arguments + [source_of("walk"), output],
                                 capture_output=True, text=True, stdin=subprocess.DEVNULL)
            expect(ran.returncode == 2 and said in ran.stderr, "runner.py %s exits %d, saying %r"
                   % (" ".join(arguments), ran.returncode, ran.stderr))


CASES = [PageHoldsMainCppThenEveryExerciseInTheReadmesOrder, EachRecordingPrintsWhatItsProgramPrints,
         RecordingsShowWhatTheLessonSaysOfPointers, ArrayChangesNameOnlyTheCellsTheyChange,
         RunnerTakesItsToolsFromTheBuild]


def main(arguments):
    cases = {case.__name__: case for case in CASES}
    if len(arguments) < 4 or arguments[0] not in cases:
        sys.exit("usage: page_test.py %s PAGE COMPILER COMPILER_ID [EMULATOR]" % "|".join(cases))
    cases[arguments[0]](Build(arguments[1:]))
    return verdict(arguments[0])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
