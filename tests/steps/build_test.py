#!/usr/bin/env python3
"""Checks how the build makes its step-through page, on a copy of the
source tree configured anew: a new file in exercises/ gets its page with
no other edit, and only it is recorded; a build without the
recorder's gdb says so once and builds the rest; the tests of a machine
whose recording tools are missing are one skip that names them; and on a
machine main.cpp's lesson has no table for, main.cpp is recorded as any
program is, said once, and the build goes on.

    build_test.py CASE CMAKE CXX

CMAKE is the cmake to configure with, CXX the compiler this build has."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "recorder"))
import page  # noqa: E402
sys.path.insert(0, os.path.join(ROOT, "tests"))
from checks import expect, verdict  # noqa: E402

NOT_MADE = "The step-through pages (steps/ in the build folder) are not made"


def copy_of_tree(work):
    """The source tree, without build folders, what git keeps out or
    what Python leaves behind."""
    tree = os.path.join(work, "source")
    shutil.copytree(ROOT, tree, symlinks=True,
                    ignore=shutil.ignore_patterns("build", "out", ".git", "node_modules", "__pycache__"))
    return tree


def cmake(*arguments, cwd):
    return subprocess.run([CMAKE[0]] + list(arguments), capture_output=True, text=True, cwd=cwd,
                          stdin=subprocess.DEVNULL)


def configure(tree, build):
    return cmake("-S", tree, "-B", build, "-DBUILD_TESTING=OFF", "-DCMAKE_CXX_COMPILER=" + CMAKE[1], cwd=tree)


def NewExerciseFileGetsItsPageWithNoOtherEdit(work):
    tree, build = copy_of_tree(work), os.path.join(work, "build")
    configured = configure(tree, build)
    if not expect(configured.returncode == 0, "the copy does not configure:\n" + configured.stderr):
        return
    if NOT_MADE in configured.stdout:
        print("skipped: " + next(line for line in configured.stdout.split("\n") if NOT_MADE in line))
        sys.exit(77)
    built = cmake("--build", build, "--target", "steps", "--parallel", "4", cwd=tree)
    if not expect(built.returncode == 0, "the page is not made:\n" + built.stdout + built.stderr):
        return
    with open(os.path.join(tree, "exercises", "zz_added.cpp"), "w") as out:
        out.write('#include <iostream>\n\nint main()\n{\n\tstd::cout << "added\\n";\n\treturn 0;\n}\n')
    built = cmake("--build", build, "--target", "steps", cwd=tree)
    if not expect(built.returncode == 0, "the page is not made again:\n" + built.stdout + built.stderr):
        return
    recorded = [line for line in built.stdout.split("\n") if "Recording " in line]
    expect(len(recorded) == 1 and "exercises/zz_added.cpp" in recorded[0],
           "with one exercise added, the build recorded: %s" % recorded)
    shown = page.recordings(os.path.join(build, "steps"))
    expect(shown and shown[-1]["program"] == "zz_added.cpp" and shown[-1]["end"].get("stdout") == "added\n",
           "the page ends with %s" % ((shown[-1]["program"], shown[-1]["end"]) if shown else "nothing",))
    expect(len(shown) == len(os.listdir(os.path.join(tree, "exercises"))) + 1,
           "the page holds %d programs, for main.cpp and %d exercises"
           % (len(shown), len(os.listdir(os.path.join(tree, "exercises")))))


def BuildWithoutTheRecordersGdbSaysWhyOnceAndBuildsTheRest(work):
    """Without gdb, or with one older than the recorder needs."""
    old_gdb = os.path.join(work, "old-gdb")
    with open(old_gdb, "w") as out:
        out.write("#!/bin/sh\necho 'GNU gdb (Debian 10.1-1.7) 10.1.90.20210103-git'\n")
    os.chmod(old_gdb, 0o755)
    for gdb, why in [("gdb-that-is-not-installed", "gdb-that-is-not-installed is not installed"),
                     (old_gdb, "is 10.1.90.20210103-git, and the recorder needs gdb 12 or newer")]:
        own = os.path.join(work, "with-" + os.path.basename(gdb))
        tree, build = copy_of_tree(own), os.path.join(own, "build")
        listed = os.path.join(tree, "recorder", "machines.json")
        with open(listed) as text:
            machines = json.load(text)
        for machine in machines.values():
            machine["gdb"] = gdb
        with open(listed, "w") as out:
            json.dump(machines, out)
        configured = configure(tree, build)
        said = [line for line in (configured.stdout + configured.stderr).split("\n") if NOT_MADE in line]
        expect(len(said) == 1, "with %s, configuring says %d times that the pages are not made: %s"
               % (gdb, len(said), said))
        expect(said and (why in said[0] or "no machine" in said[0]),
               "with %s, configuring does not say %r: %s" % (gdb, why, said))
        built = cmake("--build", build, cwd=tree)
        expect(built.returncode == 0, "the build fails without the page:\n" + built.stdout + built.stderr)
        expect(os.path.isfile(os.path.join(build, "array-report")), "the program is not built")
        expect(not os.path.exists(os.path.join(build, "steps")), "a page is made with %s" % gdb)


def RecordingOnAMachineWithoutItsToolsIsOneSkipSayingWhich(work):
    tree, build = copy_of_tree(work), os.path.join(work, "build")
    listed = os.path.join(tree, "recorder", "machines.json")
    with open(listed) as text:
        machines = json.load(text)
    missing = "i686-g++-that-is-not-installed"
    machines["i686"]["compiler"] = missing
    with open(listed, "w") as out:
        json.dump(machines, out)
    configured = cmake("-S", tree, "-B", build, "-DCMAKE_CXX_COMPILER=" + CMAKE[1], "-DARRAY_REPORT_STEPS=OFF",
                       cwd=tree)
    if not expect(configured.returncode == 0, "the copy does not configure:\n" + configured.stderr):
        return
    ctest = os.path.join(os.path.dirname(CMAKE[0]), "ctest")
    listing = subprocess.run([ctest, "--test-dir", build, "-N"], capture_output=True, text=True)
    names = [line.split(": ", 1)[1] for line in listing.stdout.split("\n")
             if line.strip().startswith("Test") and ": " in line]
    if not names:
        print("skipped: the copy has no tests to list (is GoogleTest installed?)")
        sys.exit(77)
    of_i686 = [name for name in names if name.endswith(".i686") and name != "Page.Recorder.i686"
               and name.startswith(("Page.Recorder.", "Page.RecordingIsTheRunExactly."))]
    expect(of_i686 == [], "i686, which cannot be recorded, still has the tests %s" % of_i686)
    expect("Page.Recorder.i686" in names, "no one test says why i686 is not recorded: %s"
           % [name for name in names if "i686" in name])
    expect(any(name.endswith(".x86-64") and name.startswith("Page.Recorder.") for name in names),
           "x86-64's recorder cases are gone too")
    ran = subprocess.run([ctest, "--test-dir", build, "-R", r"^Page\.Recorder\.i686$", "-V"],
                         capture_output=True, text=True)
    expect(ran.returncode == 0 and "Skipped" in ran.stdout and missing in ran.stdout,
           "Page.Recorder.i686 does not skip naming %s:\n%s" % (missing, ran.stdout))


def MachineTheLessonHasNoTableForRecordsMainCppAndBuildsTheRest(work):
    """This machine's entry in the copy's machines.json without its lesson
    table, as a machine newly added by its entry alone."""
    tree, build = copy_of_tree(work), os.path.join(work, "build")
    listed = os.path.join(tree, "recorder", "machines.json")
    with open(listed) as text:
        machines = json.load(text)
    for entry in machines.values():
        entry.pop("lesson", None)
    with open(listed, "w") as out:
        json.dump(machines, out)
    configured = configure(tree, build)
    if not expect(configured.returncode == 0, "the copy does not configure:\n" + configured.stderr):
        return
    if NOT_MADE in configured.stdout:
        print("skipped: " + next(line for line in configured.stdout.split("\n") if NOT_MADE in line))
        sys.exit(77)
    built = cmake("--build", build, "--parallel", "4", cwd=tree)
    if not expect(built.returncode == 0, "the build does not go on:\n" + built.stdout + built.stderr):
        return
    said = [line for line in (built.stdout + built.stderr).split("\n") if "has nothing for" in line]
    expect(len(said) == 1 and "main.cpp" in said[0], "the build says of the lesson's missing table: %s" % said)
    shown = page.recordings(os.path.join(build, "steps"))
    main = [each for each in shown if each["program"] == "main.cpp"]
    if expect(len(main) == 1, "the page holds main.cpp %d times" % len(main)):
        expect("lesson" not in main[0], "main.cpp's recording carries a lesson the machine has no table for")
        expect(main[0]["steps"] and main[0]["end"].get("exit") == 0,
               "main.cpp is recorded as %d steps ending %s" % (len(main[0]["steps"]), main[0]["end"]))
    expect(len(shown) == len(os.listdir(os.path.join(tree, "exercises"))) + 1,
           "the page holds %d programs, for main.cpp and %d exercises"
           % (len(shown), len(os.listdir(os.path.join(tree, "exercises")))))
    expect(os.path.exists(os.path.join(build, "array-report")), "the program is not built")


CASES = [NewExerciseFileGetsItsPageWithNoOtherEdit, BuildWithoutTheRecordersGdbSaysWhyOnceAndBuildsTheRest,
         RecordingOnAMachineWithoutItsToolsIsOneSkipSayingWhich,
         MachineTheLessonHasNoTableForRecordsMainCppAndBuildsTheRest]
CMAKE = []


def main(arguments):
    cases = {case.__name__: case for case in CASES}
    if len(arguments) != 3 or arguments[0] not in cases:
        sys.exit("usage: build_test.py %s CMAKE CXX" % "|".join(cases))
    CMAKE.extend(arguments[1:])
    with tempfile.TemporaryDirectory(prefix="steps-build-test-") as work:
        cases[arguments[0]](work)
    return verdict(arguments[0])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
