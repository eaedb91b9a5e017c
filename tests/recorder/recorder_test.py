#!/usr/bin/env python3
"""Checks the recorder (recorder/runner.py) as a learner runs it, on the
small programs beside this file and on every exercise: where pointers
point and which cells lines read, across frames; arrays of arrays, of
strings and of structs, the heap, a list, a vector and a string, where each
program prints where its pointers end; code inlined from a header; a step
limit, a crash, a program that does not compile, standard
input; under Wine, recordings that leave nothing for the next. Each check
reads the trace the runner wrote, through the format's own reader, and
finds a fixture's lines by their text.

    recorder_test.py [--compiler CXX] CASE MACHINE [PROGRAM]

MACHINE is one of recorder/machines.json's, recorded with its own compiler
or, given --compiler, with CXX, as a build records for its own machine with
the build's compiler. PROGRAM, for TraceOfEachProgramHoldsWhatItPrints, is
array-report as the build made it. Exits 77, saying why, where the
compiler, gdb or a static C++ library is missing. A case that fails shows
what the runner said of each recording it asked for."""

import concurrent.futures
import glob
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RUNNER = os.path.join(ROOT, "recorder", "runner.py")
sys.path.insert(0, os.path.join(ROOT, "recorder"))
import trace_format  # noqa: E402
sys.path.insert(0, os.path.join(ROOT, "tests"))
from checks import FAULTS, expect, verdict  # noqa: E402

with open(os.path.join(ROOT, "recorder", "machines.json")) as listed:
    MACHINES = json.load(listed)
MACHINE = {}
# How many programs TraceOfEachProgramHoldsWhatItPrints records at once:
# as many processors as its test asks CTest for.
RECORDINGS_AT_ONCE = int(os.environ.get("RECORDINGS_AT_ONCE", "1"))
# What the runner said each time it ran, for a case that fails.
RUNNER_SAID = []


def on_machine():
    """The runner's options for the machine and compiler the case records with."""
    return ["--machine", MACHINE["name"]] + (["--compiler", MACHINE["compiler"]] if MACHINE.get("given") else [])


def run(arguments):
    ran = subprocess.run([sys.executable, RUNNER] + arguments, capture_output=True, text=True,
                         stdin=subprocess.DEVNULL)
    RUNNER_SAID.append((" ".join(os.path.basename(argument) for argument in arguments), ran.returncode, ran.stderr))
    return ran


def show_what_the_runner_said():
    for arguments, status, said in RUNNER_SAID:
        print("runner.py %s exited with %d, saying:\n%s" % (arguments, status, said.rstrip() or "(nothing)"))


def record(work, program, *options):
    """The trace the runner writes of a fixture, read back, and what the
    runner said."""
    output = os.path.join(work, os.path.basename(program) + ".json")
    source = program if os.path.isabs(program) else os.path.join(HERE, program)
    ran = run(on_machine() + list(options) + [source, output])
    if ran.returncode != 0:
        sys.exit("runner.py did not record %s" % program)
    with open(output) as text:
        return trace_format.expand(json.load(text)), ran.stderr


def line_of(program, text):
    with open(os.path.join(HERE, program)) as source:
        return next(n for n, line in enumerate(source, 1) if text in line)


def lines_of(program, text):
    with open(os.path.join(HERE, program)) as source:
        return [n for n, line in enumerate(source, 1) if line.strip() == text]


def variable(step, name, frame=-1):
    return next(v for v in step["frames"][frame]["variables"] if v["name"] == name)


def steps_at(trace, line):
    return [step for step in trace["steps"] if step["line"] == line]


def after(trace, line):
    """The step right after the first one at line."""
    steps = trace["steps"]
    return steps[steps.index(steps_at(trace, line)[0]) + 1]


def facts(step, kind):
    return [fact for fact in step["facts"] if fact["fact"] == kind]


def PointerWalksAndReadsTheRightCells(work):
    name = "pointer_walk.cpp"
    trace, said = record(work, name)
    # The recording, and the runner's last words, name the compiler it was given.
    built_by = os.path.basename(MACHINE["compiler"])
    expect(trace["compiler"].startswith(built_by + " ") and said.rstrip().endswith("(built by %s)" % trace["compiler"]),
           "recorded with %s, the recording says %r and the runner %r" % (built_by, trace["compiler"], said))
    cells = lambda k: {"frame": 0, "name": "cells", "index": k}
    first_step = steps_at(trace, line_of(name, "int *p = cells;"))[0]
    expect(variable(first_step, "p")["target"] == {"unset": True},
           "p before its declaration runs: %s, not unset" % variable(first_step, "p")["target"])
    expect(variable(first_step, "none")["target"] == {"null": True}, "none is not said as null")
    read = steps_at(trace, line_of(name, "= *(p + 1);"))[0]
    expect({"fact": "read", "cell": cells(1), "via": {"pointer": "p", "frame": 0}} in read["facts"],
           "*(p + 1) reads %s, not cells[1] through p" % facts(read, "read"))
    expect({"fact": "changed", "frame": 0, "name": "second", "from": None, "to": "20"} in read["facts"],
           "*(p + 1) sets second: %s" % facts(read, "changed"))
    increments = [step for step in trace["steps"] if step["line"] in lines_of(name, "p++;")]
    expect(len(increments) == 2, "%d steps at p++, not 2" % len(increments))
    for k, step in enumerate(increments, 1):
        now = trace["steps"][trace["steps"].index(step) + 1]
        expect(variable(now, "p")["target"] == cells(k), "after p++ number %d p points at %s, not cells[%d]"
               % (k, variable(now, "p")["target"], k))
        expect({"fact": "points", "frame": 0, "name": "p", "target": cells(k)} in step["facts"],
               "p++ number %d has no fact that p now points at cells[%d]: %s" % (k, k, step["facts"]))
    third = steps_at(trace, line_of(name, "int third = *p;"))[0]
    expect({"fact": "read", "cell": cells(2), "via": {"pointer": "p", "frame": 0}} in third["facts"],
           "*p reads %s, not cells[2] through p" % facts(third, "read"))
    end = after(trace, line_of(name, "p = cells + 4;"))
    expect({"frame": 0, "name": "cells", "index": 4, "past_end": True}.items() <= variable(end, "p")["target"].items(),
           "p = cells + 4 points at %s, not one past cells' end" % variable(end, "p")["target"])
    expect(trace["end"] == {"exit": 0, "stdout": "50\n", "stderr": ""}, "the run ended %s" % trace["end"])
    # The page's script holds the same trace as the JSON.
    script = os.path.join(work, "pointer_walk.js")
    if expect(run([*on_machine(), os.path.join(HERE, name), script]).returncode == 0, "no .js written"):
        with open(script) as text:
            expect(trace_format.from_script(text.read()) == trace, "the .js holds another trace than the .json")


def ShowsOtherKindsAsGdbPrintsThem(work):
    name = "other_kinds.cpp"
    trace, _ = record(work, name)
    step = steps_at(trace, line_of(name, "alias = 10;"))[0]
    shown = {seen["name"]: seen for seen in step["frames"][-1]["variables"]}
    for each, text in [("at", "{x = 1, y = 2}"), ("numbers", "{4, 5, 6}"), ("name", '"learner"'),
                       ("grid", "{{1, 2}, {3, 4}}")]:
        expect(shown[each]["kind"] == "text" and text in shown[each].get("text", ""),
               "%s is shown as %s %r, not as text holding %s" % (each, shown[each]["kind"], shown[each].get("text"), text))
    expect(shown["alias"]["target"] == {"frame": "global", "name": "counter"},
           "alias refers to %s, not the global counter" % shown["alias"]["target"])
    expect({"nowhere": True, "string": "hello"}.items() <= shown["text"]["target"].items(),
           "text points at %s, not at a string hello outside every variable" % shown["text"]["target"])
    expect({"nowhere": True, "text": "7"}.items() <= shown["heap"]["target"].items(),
           "heap points at %s, not at a 7 outside every variable" % shown["heap"]["target"])
    counter = next(seen for seen in step["globals"] if seen["name"] == "counter")
    expect(counter["value"] == "3", "counter is %s before alias = 10" % counter["value"])
    # One compiler stores through the reference, another, knowing what it
    # is bound to, to counter itself: the same write to counter.
    writes = [fact for fact in facts(step, "write") if fact["cell"] == {"frame": "global", "name": "counter"}]
    expect(len(writes) == 1 and writes[0].get("via") in ({"reference": "alias", "frame": 0},
                                                         {"name": "counter", "frame": "global"}),
           "alias = 10 writes %s, not counter, through alias or directly" % facts(step, "write"))
    expect({"fact": "changed", "frame": "global", "name": "counter", "from": "3", "to": "10"} in step["facts"],
           "alias = 10 has no fact that counter changed from 3 to 10: %s" % step["facts"])


def StepsThroughCodeInlinedFromAnotherFile(work):
    """A header's function the compiler puts into the line that calls it,
    as newer standard libraries do with a container's allocator, runs as
    part of that line: each line still has its step, and the listing gives
    no instruction a line of the header."""
    name = "inlined.cpp"
    trace, _ = record(work, name)
    body = [line_of(name, text) for text in ("int start = 4;", "int doubled = twice(start);",
                                             "int after = doubled + 1;", "return after - 9;", "}")]
    # GCC gives main's return to its closing brace, Clang to the line of
    # the return: the brace is a step of its own or none.
    stepped = [step["line"] for step in trace["steps"]]
    expect(stepped in (body, body[:-1]), "the steps are at lines %s, not %s" % (stepped, body))
    call = steps_at(trace, line_of(name, "int doubled = twice(start);"))
    expect(call and {"fact": "changed", "frame": 0, "name": "doubled", "from": None, "to": "8"} in call[0]["facts"],
           "the line that calls twice has no fact that doubled became 8: %s" % (call and call[0]["facts"]))
    expect(trace["end"] == {"exit": 0, "stdout": "", "stderr": ""}, "the run ended %s" % trace["end"])
    main = next(function for function in trace["instructions"] if function["function"].startswith("main"))
    outside = sorted({line for _, line, _ in main["code"]} - set(range(line_of(name, "{"), body[-1] + 1)))
    expect(not outside, "main's instructions are given lines %s, outside main" % outside)


def PageReaderExpandsAsThePythonReaderDoes(work):
    """The page's reader, recording.js, run by node on the scripts as a page
    loads them, gives every step as the Python reader does."""
    if shutil.which("node") is None:
        print("skipped: node is not installed")
        sys.exit(77)
    scripts = []
    # What waits in the buffer grows line by line in the walk.
    for source in [os.path.join(HERE, "pointer_parameter.cpp"), os.path.join(HERE, "other_kinds.cpp"),
                   os.path.join(HERE, "endless.cpp"), os.path.join(ROOT, "exercises", "walk.cpp")]:
        scripts.append(os.path.join(work, os.path.basename(source) + ".js"))
        expect(run([*on_machine(), "--steps", "40", source, scripts[-1]]).returncode == 0,
               "%s not recorded" % source)
    # A loop's passes, whose facts are stored against the last pass's.
    loop = os.path.join(work, "loop.cpp")
    with open(os.path.join(ROOT, "bench", "loop.cpp")) as text, open(loop, "w") as out:
        out.write(text.read().replace("cells = 1000;", "cells = 6;"))
    scripts.append(os.path.join(work, "loop.js"))
    expect(run([*on_machine(), loop, scripts[-1]]).returncode == 0, "the loop not recorded")
    # The page's committed recordings, as they were written before.
    committed = sorted(glob.glob(os.path.join(ROOT, "docs", "steps", "recordings*.js")))
    read = subprocess.run(["node", os.path.join(HERE, "expand.mjs")] + scripts + committed, capture_output=True,
                          text=True)
    expect(read.returncode == 0, "expand.mjs failed: %s" % read.stderr)
    by_page = json.loads(read.stdout) if read.returncode == 0 else []
    by_python = []
    for script in scripts + committed:
        with open(script) as text:
            held = text.read()
        # A file of the page's holds several recordings, one after another.
        for part in held.split(trace_format.PREFIX)[1:]:
            by_python.append(trace_format.from_script(trace_format.PREFIX + part))
    for k, (seen, expected) in enumerate(zip(by_page, by_python)):
        expect(seen == expected, "recording %d (%s): the page's reader and the Python reader differ"
               % (k, expected.get("program")))
    expect(len(by_page) == len(by_python), "the page's reader gave %d recordings of %d" % (len(by_page), len(by_python)))


def ParameterPointsIntoTheCallersFrame(work):
    name = "pointer_parameter.cpp"
    trace, _ = record(work, name)
    inside = steps_at(trace, line_of(name, "sum += values[k];"))
    expect(len(inside) == 3, "%d passes through the loop's body, not 3" % len(inside))
    for k, step in enumerate(inside):
        expect([frame["function"].split("(")[0] for frame in step["frames"]] == ["main", "total"],
               "the frames at the body are %s" % [frame["function"] for frame in step["frames"]])
        expect({"frame": 0, "name": "balance", "index": 0}.items() <= variable(step, "values")["target"].items(),
               "values points at %s, not main's balance[0]" % variable(step, "values")["target"])
        expect(variable(step, "word", 0).get("string") == "step", "main's word is not kept as \"step\"")
        reads = [fact for fact in facts(step, "read") if fact["cell"]["name"] == "balance"]
        expect(reads == [{"fact": "read", "cell": {"frame": 0, "name": "balance", "index": k},
                          "via": {"pointer": "values", "frame": 1}}],
               "values[%d] reads %s, not main's balance[%d] through values" % (k, reads, k))
    # Back in main at the line that called total, or first at total's
    # closing brace where the compiler gives the return to it, as GCC does.
    back = after(trace, line_of(name, "return sum;"))
    expect((len(back["frames"]), back["line"]) in ((2, line_of(name, "return sum;") + 1),
                                                   (1, line_of(name, "double result = total(balance, 3);"))),
           "after return sum the step is line %d, in %d frames" % (back["line"], len(back["frames"])))
    expect(trace["end"]["stdout"] == "step 7.5\n", "the output is %r" % trace["end"]["stdout"])


def StopsAtTheStepLimitKeepingTheSteps(work):
    trace, said = record(work, "endless.cpp", "--steps", "50")
    expect(len(trace["steps"]) == 50, "%d steps kept at a limit of 50" % len(trace["steps"]))
    expect(trace["end"] == {"stopped": "limit", "limit": 50}, "the end is %s" % trace["end"])
    expect("step limit" in said, "the runner said %r" % said)
    turns = [variable(step, "turns").get("value") for step in trace["steps"]
             if step["line"] == line_of("endless.cpp", "turns++;")]
    expect(turns[:3] == ["0", "1", "2"], "turns goes %s" % turns[:3])
    # A loop on one line: each jump back is a step, so the limit ends it;
    # and where a second is too short for the steps, the time does.
    trace, said = record(work, "endless_line.cpp", "--steps", "30")
    expect(trace["end"] == {"stopped": "limit", "limit": 30}, "the one-line loop ended %s" % trace["end"])
    trace, said = record(work, "endless_line.cpp", "--steps", "1000000", "--seconds", "1")
    expect(trace["end"] == {"stopped": "time", "seconds": 1}, "the one-line loop ended %s" % trace["end"])
    expect(trace["steps"] and trace["steps"][-1]["line"] == line_of("endless_line.cpp", "while (forever)"),
           "the last step kept is not the loop's line")
    # The seconds are main's: a start-up that takes longer is not counted.
    trace, said = record(work, "slow_start.cpp", "--steps", "1000000", "--seconds", "1")
    expect(trace["end"] == {"stopped": "time", "seconds": 1}, "the slow starter ended %s" % trace["end"])
    expect(trace["steps"] and trace["steps"][-1]["line"] == line_of("slow_start.cpp", "while (forever)"),
           "the slow starter's last step kept is not its loop's line")


def CrashEndsAtTheLineThatCrashed(work):
    trace, said = record(work, "crash.cpp")
    last = trace["steps"][-1]
    expect(last["line"] == line_of("crash.cpp", "*nowhere = 1;"), "the last step is line %d" % last["line"])
    expect(last.get("crash") == {"signal": "SIGSEGV", "what": "Segmentation fault"}, "the crash is %s" % last.get("crash"))
    expect({"fact": "crashed", "signal": "SIGSEGV", "what": "Segmentation fault"} in last["facts"],
           "no fact says the line crashed")
    # glibc writes a file's stdout a buffer at a time: the line waits, and
    # the crash loses it; Windows' msvcrt has written it.
    msvcrt = MACHINE.get("stdio") == "msvcrt"
    expect((last["stdout"], last["waiting"]) == (("before\n", "") if msvcrt else ("", "before\n")),
           "written %r and waiting %r at the crash" % (last["stdout"], last["waiting"]))
    expect("crashed at line %d" % last["line"] in said, "the runner said %r" % said)
    trace, _ = record(work, "aborts.cpp")
    last = trace["steps"][-1]
    expect(last["line"] == line_of("aborts.cpp", "std::abort();"), "the abort ends at line %d" % last["line"])
    # msvcrt's abort ends the process with status 3, where glibc's raises
    # SIGABRT.
    if msvcrt:
        expect(trace["end"].get("exit") == 3 and not last.get("crash"),
               "the abort ends with %s and %s" % (trace["end"], last.get("crash")))
    else:
        expect(last.get("crash", {}).get("signal") == "SIGABRT", "the abort ends with %s" % last.get("crash"))
    expect([frame["function"].split("(")[0] for frame in last["frames"]] == ["main", "give_up"],
           "the frames at the abort are %s" % [frame["function"] for frame in last["frames"]])


def RefusesWhatDoesNotCompileAndWritesNothing(work):
    output = os.path.join(work, "broken.js")
    ran = run([*on_machine(), os.path.join(HERE, "broken.cpp"), output])
    expect(ran.returncode == 1, "a program that does not compile exits %d" % ran.returncode)
    expect("broken.cpp:4" in ran.stderr and "error:" in ran.stderr and "undeclared" in ran.stderr,
           "the compiler's message is not passed on: %r" % ran.stderr)
    expect(not os.path.exists(output), "a program that does not compile leaves %s" % output)
    earlier = "an earlier recording\n"
    with open(output, "w") as out:
        out.write(earlier)
    ran = run([*on_machine(), os.path.join(HERE, "broken.cpp"), output])
    with open(output) as text:
        expect(ran.returncode == 1 and text.read() == earlier, "an earlier output is not left as it was")
    for arguments, said in [(["notes.txt", output], "ends in .cpp"), (["program.c", output], "ends in .cpp"),
                            ([os.path.join(HERE, "crash.cpp"), os.path.join(HERE, "aborts.cpp"), output], "one file"),
                            (["missing.cpp", output], "no such file")]:
        ran = run(arguments)
        expect(ran.returncode == 2 and said in ran.stderr,
               "%s: exit %d, said %r" % (" ".join(os.path.basename(a) for a in arguments), ran.returncode, ran.stderr))


def GivesStandardInputFromAFileOrNone(work):
    trace, _ = record(work, "reads_input.cpp")
    expect(trace["end"] == {"exit": 0, "stdout": "", "stderr": "no number\n"}, "with no input the run ended %s" % trace["end"])
    expect(trace["steps"][-1]["stderr"] == "no number\n", "standard error is not shown apart at the last step")
    given = os.path.join(work, "number.txt")
    with open(given, "w") as out:
        out.write("21\n")
    trace, _ = record(work, "reads_input.cpp", "--stdin", given)
    expect(trace["end"] == {"exit": 0, "stdout": "42\n", "stderr": ""}, "with 21 as input the run ended %s" % trace["end"])
    printed = [fact for step in trace["steps"] for fact in facts(step, "written") + facts(step, "waiting")]
    # glibc holds the line until the exit flushes it; msvcrt writes it.
    expect(printed == ([{"fact": "written", "text": "42\n"}] if MACHINE.get("stdio") == "msvcrt" else
                       [{"fact": "waiting", "text": "42\n"}, {"fact": "written", "text": "42\n"},
                        {"fact": "waiting", "text": ""}]),
           "what the run printed and held is said as %s" % printed)
    read = after(trace, line_of("reads_input.cpp", "if (std::cin >> number)"))
    expect(variable(read, "number")["value"] == "21", "number holds %s after reading" % variable(read, "number")["value"])


def TraceOfEachProgramHoldsWhatItPrints(work, program=None):
    """Each exercise that compiles, recorded, holds what it prints when it
    runs; one that is meant not to compile is refused; main.cpp, with its
    platform file where it needs one, holds what array-report prints."""
    with open(os.path.join(ROOT, "tests", "exercises.txt")) as text:
        listed = [line.split() for line in text if line.strip() and not line.startswith("#")]
    # The .exe runs under Wine in a prefix of the test's own.
    wine = {**os.environ, "WINEPREFIX": os.path.join(work, "wine-prefix"), "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe="} if MACHINE.get("emulator") == "wine" else None
    # What each program prints, run one after another, so that the first
    # run alone makes the Wine prefix, or takes a copy of the one the
    # recordings start from.
    if wine and os.environ.get("RECORDER_WINE_PREFIX"):
        shutil.copytree(os.environ["RECORDER_WINE_PREFIX"], wine["WINEPREFIX"], symlinks=True)
    recordings = []
    for name, kind, *_ in listed:
        source = os.path.join(ROOT, "exercises", name + ".cpp")
        # What these print is undefined, and may differ in gdb and out.
        if kind in ("sanitizer-report", "warning"):
            continue
        if kind == "compile-error":
            ran = run([*on_machine(), source, os.path.join(work, name + ".js")])
            expect(ran.returncode == 1 and "error:" in ran.stderr, "%s: exit %d" % (name, ran.returncode))
            continue
        built = os.path.join(work, name + (".exe" if wine else ""))
        subprocess.run([MACHINE["compiler"]] + MACHINE["flags"] + ["-o", built, source], check=True,
                       stderr=subprocess.DEVNULL)
        emulator = [MACHINE["emulator"]] if MACHINE.get("emulator") else []
        ran = subprocess.run(emulator + [built], capture_output=True, text=True, stdin=subprocess.DEVNULL,
                             env=wine or None)
        # The trace shows Windows' line ends as the new lines they are.
        recordings.append((name, source, ran.stdout.replace("\r\n", "\n"), ran.returncode, []))
    if program:
        ran = subprocess.run([program], capture_output=True, text=True, stdin=subprocess.DEVNULL)
        # Windows has the title call itself; Linux takes it from the platform file.
        recordings.append(("main.cpp", os.path.join(ROOT, "main.cpp"), ran.stdout, ran.returncode,
                           [] if wine else ["--with", os.path.join(ROOT, "platform_posix.cpp")]))

    # Each recording runs in a folder, and under Wine a prefix, of its own:
    # a few at once.
    def holds_what_it_prints(name, source, prints, status, options):
        trace, _ = record(work, source, *options)
        expect(trace["end"].get("stdout") == prints, "%s: the trace's output is %r, the program prints %r"
               % (name, trace["end"].get("stdout"), prints))
        expect(trace["end"].get("exit") == status, "%s: the trace's run exits %s, the program %d"
               % (name, trace["end"].get("exit"), status))
        expect(trace["steps"][-1]["stdout"] + trace["steps"][-1]["waiting"] in (prints, ""),
               "%s: the last step holds %r" % (name, trace["steps"][-1]["stdout"]))

    with concurrent.futures.ThreadPoolExecutor(RECORDINGS_AT_ONCE) as pool:
        for done in [pool.submit(holds_what_it_prints, *each) for each in recordings]:
            done.result()


def RecordingsUnderWineLeaveNothingForTheNext(work):
    """Recordings under Wine that start from the one prepared prefix are
    each the recording a fresh prefix gives: a file the program leaves in
    its prefix is gone for the next, and the prepared prefix stays as it
    was."""
    prepared = os.environ.get("RECORDER_WINE_PREFIX")
    if not prepared:
        prepared = os.path.join(work, "prepared")
        expect(run(["--prepare-wine-prefix", prepared]).returncode == 0, "no prefix prepared")
    before = contents_of(prepared)
    recorded = []
    for starts_from in (prepared, prepared, None):
        os.environ.pop("RECORDER_WINE_PREFIX", None)
        if starts_from:
            os.environ["RECORDER_WINE_PREFIX"] = starts_from
        trace, _ = record(work, "leaves_a_file.cpp")
        expect(trace["end"].get("stdout") == "none\n", "the run %s found what an earlier run left: it printed %r"
               % ("from the prepared prefix" if starts_from else "in a fresh prefix", trace["end"].get("stdout")))
        with open(os.path.join(work, "leaves_a_file.cpp.json"), "rb") as written:
            recorded.append(written.read())
    expect(recorded[0] == recorded[1], "two recordings from the prepared prefix differ")
    expect(recorded[0] == recorded[2], "the recording from the prepared prefix differs from a fresh prefix's")
    expect(contents_of(prepared) == before, "a recording changed the prepared prefix")


def contents_of(folder):
    """Every name under folder with what it holds, or where it leads."""
    held = {}
    for place, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(place, name)
            if os.path.islink(path):
                held[os.path.relpath(path, folder)] = "-> " + os.readlink(path)
            elif os.path.isfile(path):
                with open(path, "rb") as content:
                    held[os.path.relpath(path, folder)] = hashlib.sha256(content.read()).hexdigest()
            else:
                held[os.path.relpath(path, folder)] = "folder"
    return held

def ran_at(trace, text, program):
    """The facts of the first step at the line holding text: what it did."""
    return steps_at(trace, line_of(program, text))[0]["facts"]


def SaysWhatCppSaysOfEachRun(work):
    """Small programs, each written for one thing C++ says of a run: the
    facts the trace must hold are worked out from each program's text."""
    name = "never_set.cpp"
    trace, _ = record(work, name)
    for step in steps_at(trace, line_of(name, "return nullptr;")):
        expect(variable(step, "best").get("unset"),
               "%s: best is set in the second call: %s" % (name, variable(step, "best")))
    best = variable(steps_at(trace, line_of(name, "return best;"))[0], "best")
    expect(best["target"].get("name") == "v" and best["target"].get("index") == 0,
           "%s: in the first call best points at %s, not v[0]" % (name, best["target"]))
    n = variable(steps_at(trace, line_of(name, "int sum = n[0] + n[2];"))[0], "n")
    expect([cell.get("unset", False) for cell in n["cells"]] == [False, True, True] and n["cells"][0]["value"] == "1",
           "%s: n before the sum is %s, not 1 and two cells not set" % (name, n["cells"]))
    reads = [fact for fact in ran_at(trace, "int sum = n[0] + n[2];", name) if fact["fact"] == "read"]
    expect([(fact["cell"]["index"], fact.get("indeterminate", False)) for fact in reads] == [(0, False), (2, True)],
           "%s: the sum's reads are %s, not n[0] and n[2], indeterminate" % (name, reads))

    name = "made_from.cpp"
    trace, _ = record(work, name)
    w = variable(steps_at(trace, line_of(name, "int *dangling = kept_address();"))[0], "w")
    expect({"name": "names", "index": 3, "past_end": True}.items() <= w["target"].items(),
           "%s: w after the loop points at %s, not one past the end of names" % (name, w["target"]))
    dangling = variable(steps_at(trace, line_of(name, "int *substituted = local_address();"))[0], "dangling")
    expect(dangling["target"] == {"dangling": "returned", "function": "kept_address()", "name": "kept"},
           "%s: dangling points at %s, not into kept_address's frame, returned" % (name, dangling["target"]))
    expect([warning["line"] for warning in trace.get("warnings", [])] == [line_of(name, "return &local;")],
           "%s: the compiler's warnings are %s" % (name, trace.get("warnings")))
    block = variable(after(trace, line_of(name, "delete block;")), "block")
    expect(block["target"].get("dangling") == "deleted",
           "%s: block once deleted points at %s" % (name, block["target"]))

    name = "unset_pointer_read.cpp"
    trace, _ = record(work, name)
    reads = [(fact["cell"] or {}).get("name") if not fact.get("through_unset") else "*" + fact["via"]["pointer"]
             for fact in ran_at(trace, "double first = *q;", name) if fact["fact"] == "read"]
    indeterminate = [fact for fact in ran_at(trace, "double first = *q;", name) if fact.get("indeterminate")]
    expect(reads == ["q", "*q"] and [fact["cell"]["name"] for fact in indeterminate] == ["q"],
           "%s: the line reads %s, not q, which is not set, and *q through it" % (name, reads))
    # Where q's bytes held no address the program may read, the run
    # crashes at the read, its facts said all the same.
    expect(not any(fact.get("through_unset") for step in steps_at(trace, line_of(name, "double second = *q;"))
                   for fact in step["facts"]),
           "%s: the read through q once set is said as through a pointer not set" % name)
    expect(line_of(name, "double first = *q;") in [warning["line"] for warning in trace.get("warnings", [])],
           "%s: the compiler's warnings, as -Wall gives them, are %s" % (name, trace.get("warnings")))

    name = "pointers_across.cpp"
    trace, _ = record(work, name)
    for text, wanted in [("long within = end - first;", []),
                         ("long across = start - end;", [("subtract", "start", "copy", "end", "balance")]),
                         ("bool before = start < end;", [("compare", "start", "copy", "end", "balance")]),
                         ("bool same = start == end;", [])]:
        # A comparison's operands come in the order the compiler chose.
        in_order = lambda fact: fact["pointers"] if fact["operation"] == "subtract" else \
            sorted(fact["pointers"], key=lambda pointer: pointer["pointer"], reverse=True)
        pairs = [(fact["operation"],) + tuple(part for pointer in in_order(fact)
                                              for part in (pointer["pointer"], pointer["target"].get("name")))
                 for fact in ran_at(trace, text, name) if fact["fact"] == "pointers"]
        expect(pairs == wanted, "%s: %s is said as %s, not %s" % (name, text, pairs, wanted))

    name = "outside.cpp"
    trace, _ = record(work, name)
    for text, access, array, index, count in [("int past = *p;", "read", "a", 9, 9),
                                              ("int read = a[k];", "read", "a", 9, 9),
                                              ("int early = b[before];", "read", "b", -3, 5),
                                              ("b[k] = 42;", "write", "b", 5, 5)]:
        outside = [fact.get("outside") for fact in ran_at(trace, text, name)
                   if fact["fact"] == access and fact.get("outside")]
        expect(outside == [{"frame": 0, "name": array, "index": index, "count": count}],
               "%s: %s is outside %s as %s" % (name, text, array, outside))

    name = "outside_crash.cpp"
    trace, _ = record(work, name)
    outside = [fact.get("outside") for fact in ran_at(trace, "a[-1] = 20;", name) if fact["fact"] == "write"]
    expect(outside == [{"frame": 0, "name": "a", "index": -1, "count": 3}], "%s: a[-1] writes %s" % (name, outside))
    expect(trace["steps"][-1]["line"] == line_of(name, "a[-100000000] = 20;") and trace["steps"][-1].get("crash"),
           "%s: the recording ends at line %d with %s" % (name, trace["steps"][-1]["line"], trace["end"]))

    name = "unused.cpp"
    trace, _ = record(work, name)
    for step in trace["steps"]:
        shown = {seen["name"]: seen for seen in step["frames"][-1]["variables"]}
        expect(all(shown.get(each, {}).get("unset") for each in ("c", "count", "ratio")),
               "%s: at line %d the unused variables are %s" % (name, step["line"], sorted(shown)))

    name = "throws.cpp"
    trace, _ = record(work, name)
    returned = [fact for step in trace["steps"] for fact in step["facts"] if fact["fact"] == "returned"]
    expect({"fact": "returned", "function": "twice(int)", "value": "42"} in returned,
           "%s: the returns are %s" % (name, returned))
    threw = [fact for fact in ran_at(trace, 'throw std::runtime_error("too big");', name) if fact["fact"] == "threw"]
    expect(len(threw) == 1 and threw[0]["left"] == ["inner(int)", "outer(int)"] and threw[0]["caught_in"] == "main()",
           "%s: the throw is %s" % (name, threw))
    expect(not steps_at(trace, line_of(name, "not reached")), "%s: the line after the throwing call ran" % name)
    expect(trace["end"].get("stdout") == "caught too big\n42\n", "%s: the run ended %s" % (name, trace["end"]))

    name = "failed_read.cpp"
    trace, _ = record(work, name)
    stream = [fact for fact in ran_at(trace, "std::cin >> x;", name) if fact["fact"] == "stream"]
    expect(stream == [{"fact": "stream", "state": ["eofbit", "failbit"]}],
           "%s: the read on no input says %s" % (name, stream))
    expect(variable(after(trace, line_of(name, "std::cin >> x;")), "x")["value"] == "7", "%s: x changed" % name)
    y = variable(after(trace, line_of(name, "std::cin >> y;")), "y")
    expect(y.get("unset"), "%s: y is set by a read of a failed stream: %s" % (name, y))

    name = "reads_zero_twice.cpp"
    given = os.path.join(work, "zeros.txt")
    with open(given, "w") as out:
        out.write("0 0\n")
    trace, _ = record(work, name, "--stdin", given)
    expect(trace.get("stdin") == "0 0\n", "%s: the input shown is %r" % (name, trace.get("stdin")))
    read = [step for step in trace["steps"] if step["line"] == line_of(name, "return got;")]
    expect(len(read) == 2 and all(variable(step, "got").get("value") == "0" for step in read),
           "%s: got after each read is %s, not 0" % (name, [variable(step, "got") for step in read]))

    # main.cpp as the README records it, with no option.
    trace, said = record(work, os.path.join(ROOT, "main.cpp"))
    expect(trace["end"].get("exit") == 0 and "Array values using pointer" in trace["end"].get("stdout", ""),
           "main.cpp by the README's command ended %s: %s" % (trace["end"], said))


def pointers_in(node):
    """The pointers a model holds, anywhere in it."""
    if "pointer" in node:
        return [node]
    return [leaf for part in node.get("cells", []) + node.get("fields", []) for leaf in pointers_in(part)]


def printed(trace):
    return trace["end"].get("stdout", "").split("\n")[:-1]


def block_at(step, address):
    return next((block for block in step.get("heap", []) if block["address"] == address), None)


def field(node, name):
    return next(each for each in node["fields"] if each["name"] == name)


def grid_walk(trace, name):
    """Each pointer ends at the row or element the program printed it at,
    and once past the end at one past the last of each."""
    lines = printed(trace)
    elements = [tuple(map(int, line.split()[1:])) for line in lines if line.startswith("e ")]
    rows = [int(line.split()[1]) for line in lines if line.startswith("row ")]
    at_e = steps_at(trace, line_of(name, 'std::printf("e %d %d\\n"'))
    expect(len(at_e) == len(elements) == 6, "%s: %d steps print e, %d lines" % (name, len(at_e), len(elements)))
    for step, (r, c) in zip(at_e, elements):
        target = variable(step, "e")["target"]
        expect(target.get("path") == "grid[%d][%d]" % (r, c) and target.get("name") == "grid",
               "%s: e printed at [%d][%d] ends at %s" % (name, r, c, target))
    at_row = steps_at(trace, line_of(name, 'std::printf("row %d\\n"'))
    expect(len(at_row) == len(rows) == 2, "%s: %d steps print row, %d lines" % (name, len(at_row), len(rows)))
    for step, r in zip(at_row, rows):
        target = variable(step, "row")["target"]
        expect(target.get("path") == "grid[%d]" % r, "%s: row printed at %d ends at %s" % (name, r, target))
    end = steps_at(trace, line_of(name, 'std::printf("end\\n");'))[0]
    last_r, last_c = elements[-1]
    for pointer, path in (("e", "grid[%d][%d]" % (last_r, last_c + 1)), ("row", "grid[%d]" % (rows[-1] + 1))):
        target = variable(end, pointer)["target"]
        expect(target.get("past_end") and target.get("path") == path,
               "%s: %s after its loop ends at %s, not one past the end at %s" % (name, pointer, target, path))
    cells = [[cell["value"] for cell in row["cells"]] for row in variable(end, "grid")["model"]["cells"]]
    expect(cells == [["1", "2", "3"], ["4", "5", "6"]], "%s: grid's cells are %s" % (name, cells))


def words_walk(trace, name):
    """The pointer to the pointers ends at the word it printed, and that
    word's pointer at the first of its characters in constant data, which
    end with a '\\0'."""
    lines = [line.split() for line in printed(trace)]
    at = steps_at(trace, line_of(name, "std::printf("))
    expect(len(at) == len(lines) == 3, "%s: %d steps print, %d lines" % (name, len(at), len(lines)))
    for step, (index, letter, word) in zip(at, lines):
        target = variable(step, "w")["target"]
        expect(target.get("path") == "words[%s]" % index, "%s: w printed at %s ends at %s" % (name, index, target))
        cell = variable(step, "words")["model"]["cells"][int(index)]
        constant = next((each for each in step.get("constants", [])
                         if each["address"] == cell.get("target", {}).get("constant")), None)
        expect(constant is not None and cell["target"].get("index") == 0,
               "%s: words[%s] ends at %s, not the first of a string's cells" % (name, index, cell.get("target")))
        if constant:
            expect(constant["string"] == word and len(constant["cells"]) == len(word) + 1
                   and constant["cells"][0]["value"].endswith("'%s'" % letter)
                   and constant["cells"][-1]["value"].startswith("0 "),
                   "%s: words[%s]'s string is %s, not %s and its '\\0'" % (name, index, constant, word))


def points_walk(trace, name):
    """-> writes the field of the struct the walking pointer ends at, which
    the pointer to it moves on; a pointer to a field ends at that field."""
    indexes = [int(line) for line in printed(trace) if not line.startswith("y ")]
    at = steps_at(trace, line_of(name, "pp->x = 10 * k;"))
    expect(len(at) == len(indexes) == 3, "%s: %d steps at pp->x, %d lines" % (name, len(at), len(indexes)))
    for step, k in zip(at, indexes):
        expect(variable(step, "pp")["target"].get("path") == "pts[%d]" % k,
               "%s: pp printed at %d ends at %s" % (name, k, variable(step, "pp")["target"]))
        # Where pp lies just past pts, as on some machines, that is said beside it.
        expect({key: value for key, value in variable(step, "handle")["target"].items()
                if key in ("frame", "name", "index", "path")} == {"frame": 0, "name": "pp"},
               "%s: handle ends at %s, not pp" % (name, variable(step, "handle")["target"]))
        path = "pts[%d].x" % k
        writes = [fact["cell"] for fact in facts(step, "write") if fact["cell"].get("name") == "pts"]
        expect(writes == [{"frame": 0, "name": "pts", "path": path}], "%s: pp->x writes %s, not %s" % (name, writes, path))
        parts = [part for fact in facts(step, "changed") if fact["name"] == "pts" for part in fact.get("parts", [])]
        expect([(part["path"], part["to"]) for part in parts] == [(path, str(10 * k))],
               "%s: the change of %s is said as %s" % (name, path, parts))
        expect(field(variable(after(trace, step["line"]) if k == 0 else trace["steps"][trace["steps"].index(step) + 1],
                              "pts")["model"]["cells"][k], "x")["value"] == str(10 * k),
               "%s: %s is not %d after the write" % (name, path, 10 * k))
    y = steps_at(trace, line_of(name, 'std::printf("y %d'))[0]
    expect(variable(y, "field")["target"].get("path") == "pts[1].y",
           "%s: field ends at %s, not pts[1].y" % (name, variable(y, "field")["target"]))
    expect(printed(trace)[-1] == "y " + field(variable(y, "pts")["model"]["cells"][1], "y")["value"],
           "%s: pts[1].y is not what the program read through field" % name)


def heap_blocks(trace, name):
    """Each block is made at its line with the size the program printed,
    its cells written through the pointer, given back with the pointer
    left dangling; the delete that does not match its new is named, and
    the block never given back is leaked."""
    sizes = [int(line) for line in printed(trace)[:2]]
    made = after(trace, line_of(name, "double *d = new double[n];"))
    d = variable(made, "d")["target"]
    block = block_at(made, d.get("heap"))
    expect(block is not None and d.get("index") == 0 and block["size"] == sizes[0] and block["by"] == "new[]",
           "%s: d after new[] ends at %s in %s, not the first cell of a block of %d bytes" % (name, d, block, sizes[0]))
    written = after(trace, line_of(name, "d[2] = 2.5;"))
    cells = [cell["value"] for cell in block_at(written, d.get("heap"))["cells"]] if block else []
    expect(len(cells) == 4 and cells[2] == "2.5", "%s: d's block after d[2] = 2.5 is %s" % (name, cells))
    changes = [(fact["heap"], [(part["path"], part["to"]) for part in fact["parts"]])
               for fact in ran_at(trace, "d[2] = 2.5;", name) if fact["fact"] == "changed" and "heap" in fact]
    expect(changes == [(d.get("heap"), [("[2]", "2.5")])], "%s: d[2] = 2.5 is said as %s" % (name, changes))
    gone = after(trace, line_of(name, "delete[] d;"))
    expect(variable(gone, "d")["target"] == {"dangling": "deleted", "heap": d.get("heap")},
           "%s: d after delete[] ends at %s" % (name, variable(gone, "d")["target"]))
    expect((block_at(gone, d.get("heap")) or {}).get("freed"), "%s: d's block is not freed after delete[]" % name)
    freed = {(fact["by"], fact["allocated_by"], fact.get("mismatched", False))
             for step in trace["steps"] for fact in facts(step, "freed")}
    expect(freed == {("delete[]", "new[]", False), ("delete", "new[]", True), ("free", "malloc", False)},
           "%s: the blocks given back are said as %s" % (name, freed))
    last = trace["steps"][-1]
    kept = variable(last, "kept")
    leaked = facts(last, "leaked")
    expect(leaked == [{"fact": "leaked", "blocks": [{"heap": kept["value"], "size": sizes[1], "by": "new",
                                                     "line": line_of(name, "int *kept = new int(42);")}]}],
           "%s: the leak is said as %s" % (name, leaked))
    expect(block_at(last, kept["value"])["cells"][0]["value"] == printed(trace)[2],
           "%s: kept's block does not hold what the program printed" % name)


def heap_reused(trace, name):
    """A block given back stays in the heap, freed as it was given back,
    when the next block takes its address; the pointer left holding the
    address dangles until then, and ends in the new block after, as the run
    holds it."""
    made, taken = [int(line, 16) for line in printed(trace)]
    old, new = "0x%x" % made, "0x%x" % taken
    freed = after(trace, line_of(name, "delete pair;"))
    expect(variable(freed, "pair")["target"] == {"dangling": "deleted", "heap": old},
           "%s: pair after delete ends at %s" % (name, variable(freed, "pair")["target"]))
    for step, given_back in [(after(trace, line_of(name, "std::malloc(8);")), None), (trace["steps"][-1], "free")]:
        blocks = [(block["address"], block["by"], block.get("freed_by")) for block in step.get("heap", [])]
        expect(blocks == [(old, "new[]", "delete"), (new, "malloc", given_back)],
               "%s: the heap at line %d is %s, not new[]'s block freed by delete and malloc's after it"
               % (name, step["line"], blocks))
    if made != taken:
        print("skipped: %s: this heap gave the block given back's address to no new block (%s, then %s)"
              % (name, old, new))
        return
    target = variable(after(trace, line_of(name, "std::malloc(8);")), "pair")["target"]
    expect(target.get("heap") == new and "dangling" not in target,
           "%s: pair, holding the new block's address, ends at %s" % (name, target))


def linked_list(trace, name):
    """The walking pointer ends at the node whose value it printed, each
    node's next at the node after it; the node never given back leaks."""
    values = [line for line in printed(trace) if not line.startswith("left")]
    at = steps_at(trace, line_of(name, 'std::printf("%d\\n", at->value);'))
    expect(len(at) == len(values) == 3, "%s: %d steps print, %d lines" % (name, len(at), len(values)))
    for k, (step, value) in enumerate(zip(at, values)):
        target = variable(step, "at")["target"]
        node = block_at(step, target.get("heap"))
        expect(node is not None and target.get("index") == 0 and field(node["cells"][0], "value")["value"] == value,
               "%s: at printed %s ends at %s, in %s" % (name, value, target, node))
        if node is not None:
            following = field(node["cells"][0], "next")["target"]
            later = variable(at[k + 1], "at")["target"].get("heap") if k + 1 < len(at) else None
            expect(following.get("heap") == later if later else following == {"null": True},
                   "%s: the next of the node of %s ends at %s" % (name, value, following))
    last = trace["steps"][-1]
    leaked = facts(last, "leaked")
    second = variable(last, "second")["value"]
    expect(len(leaked) == 1 and [block["heap"] for block in leaked[0]["blocks"]] == [second],
           "%s: the leak is said as %s, not the second node's block" % (name, leaked))
    expect("left " + field(block_at(last, second)["cells"][0], "value")["value"] == printed(trace)[-1],
           "%s: the node left does not hold what the program printed last" % name)
    expect(variable(last, "head")["target"].get("dangling") == "deleted",
           "%s: head after delete ends at %s" % (name, variable(last, "head")["target"]))


def vector_string(trace, name):
    """A pointer into a vector ends at its element in the vector's storage
    until a push_back moves it, and dangles after; a string changed in
    place holds its new text."""
    first, grown, text = printed(trace)
    capacity, value, through = map(int, first.split())
    before = steps_at(trace, line_of(name, "v.push_back(30);"))[0]
    v = variable(before, "v")["model"]
    target = variable(before, "second")["target"]
    storage = block_at(before, v.get("storage"))
    expect(v.get("capacity") == capacity and target.get("heap") == v.get("storage") and target.get("index") == 1,
           "%s: second ends at %s, v is %s, not element 1 of its storage of capacity %d" % (name, target, v, capacity))
    # The iterator is the library's struct around a pointer to the element.
    iterator = [leaf.get("target") for leaf in pointers_in(variable(before, "at")["model"])]
    expect(len(iterator) == 1 and iterator[0].get("heap") == v.get("storage") and iterator[0].get("index") == 1
           and storage is not None and storage["cells"][1]["value"] == str(through),
           "%s: the iterator ends at %s, not element 1 of v's storage" % (name, iterator))
    expect(storage is not None and storage["cells"][1]["value"] == str(value),
           "%s: v's storage is %s, not holding %d" % (name, storage, value))
    moved = after(trace, line_of(name, "v.push_back(30);"))
    v = variable(moved, "v")["model"]
    target = variable(moved, "second")["target"]
    expect(v.get("capacity") == int(grown) and v.get("size") == 3, "%s: v after push_back is %s" % (name, v))
    expect(target.get("dangling") == "deleted", "%s: second after the storage moved ends at %s" % (name, target))
    iterator = [leaf.get("target") for leaf in pointers_in(variable(moved, "at")["model"])]
    expect([each.get("dangling") for each in iterator] == ["deleted"],
           "%s: the iterator after the storage moved ends at %s" % (name, iterator))
    changed = after(trace, line_of(name, "s[0] = 'b';"))
    s = variable(changed, "s")["model"]
    expect(s.get("string") == text and s.get("in_place"), "%s: s after s[0] = 'b' is %s, not %s" % (name, s, text))


def reference_parameter(trace, name):
    """The reference is another name for what it was given, in the
    caller's frame, and a write through it writes there."""
    at = steps_at(trace, line_of(name, "n *= 2;"))
    expected = [{"frame": 0, "name": "count"}, {"frame": 0, "name": "cells", "index": 1},
                {"frame": 0, "name": "at", "path": "at.y"}]
    expect(len(at) == 3, "%s: %d steps at n *= 2" % (name, len(at)))
    for step, target in zip(at, expected):
        seen = variable(step, "n")
        # What else lies at the address (the end of cells, before count) is said beside it.
        named = {key: value for key, value in seen["target"].items() if key in ("frame", "name", "index", "path")}
        expect(seen["kind"] == "reference" and named == target,
               "%s: n refers to %s, not %s" % (name, seen["target"], target))
        writes = [fact["cell"] for fact in facts(step, "write")]
        expect(target in writes, "%s: n *= 2 writes %s, not %s" % (name, writes, target))
    count, cell, y, calls = map(int, printed(trace)[0].split())
    expect((count, cell, y) == (42, 4, 10), "%s: the program printed %s" % (name, printed(trace)))
    # The function's static lives among the globals, counting every call.
    for k, step in enumerate(at):
        static = [seen for seen in step["globals"] if seen["name"] == "calls"]
        expect([seen.get("value") for seen in static] == [str(k)]
               and all(seen["name"] != "calls" for seen in step["frames"][-1]["variables"]),
               "%s: at call %d of %d the static is %s among the globals, the frame holding %s"
               % (name, k + 1, calls, static, [seen["name"] for seen in step["frames"][-1]["variables"]]))


def row_rewritten(trace, name):
    """Each time the row is shown, its cells in the recording are the ones
    the program printed, a cell or two changed at a time."""
    lines = [line.split() for line in printed(trace)]
    at = [step for step in trace["steps"] if len(step["frames"]) == 2
          and step["line"] == line_of(name, 'std::printf("%d %d %d')]
    expect(len(at) == len(lines[:-1]) == 4, "%s: %d steps show the row, %d lines" % (name, len(at), len(lines)))
    for step, values in zip(at, lines):
        cells = [cell.get("value") for cell in variable(step, "row", 0)["cells"]]
        expect(cells == values, "%s: the row is %s where the program printed %s" % (name, cells, values))
    # Each fill leaves the last cell as it was: never set.
    for row, fill, values in [("filled", "std::fill_n(filled, 3, 7);", lines[-1][1:4]),
                              ("ranged", "std::fill(ranged, ranged + 2, 5);", lines[-1][4:])]:
        cells = variable(after(trace, line_of(name, fill)), row)["cells"]
        expect([cell.get("value") for cell in cells[:-1]] == values and [cell.get("unset", False) for cell in cells]
               == [False] * len(values) + [True], "%s: the %s row is %s where the program printed %s and left its"
               " last cell" % (name, row, cells, values))


def library_calls(trace, name):
    """The run is recorded to its end through the C library's calls, each
    leaving the cells the program printed; new[]'s block holds the
    elements, not the count stored before them."""
    length, letter = printed(trace)[0].split()
    expect(steps_at(trace, line_of(name, "return 0;")),
           "%s: the recording ends at line %d, before main returns" % (name, trace["steps"][-1]["line"]))
    text = variable(after(trace, line_of(name, "std::memset(")), "text")["cells"]
    expect([cell.get("value", "").split()[-1] for cell in text] == ["'x'"] * 8,
           "%s: text after memset is %s" % (name, text))
    copy = variable(after(trace, line_of(name, "std::memcpy(")), "copy")["cells"]
    expect([cell.get("value", "").split()[-1] for cell in copy] == ["'%s'" % letter] * 7 + ["'\\000'"],
           "%s: copy after memcpy is %s" % (name, copy))
    expect(variable(after(trace, line_of(name, "std::strlen(")), "length").get("value") == length,
           "%s: length is not the %s printed" % (name, length))
    shown = steps_at(trace, line_of(name, 'std::printf("%d %d %d'))[0]
    target = variable(shown, "counted")["target"]
    block = block_at(shown, target.get("heap"))
    values = [field(cell, "value")["value"] for cell in block["cells"]] if block else []
    expect(target.get("index") == 0 and values == printed(trace)[1].split(),
           "%s: counted ends at %s in a block of %s, not the first of the elements printed" % (name, target, values))


def FollowsPointersThroughAFirstCoursesMemory(work):
    """Small programs of a first course's memory, each printing what says
    where its pointers must end: arrays of arrays, of strings and of
    structs, the heap and a list built on it, a vector and a string, a
    reference parameter, the C library's calls and new[] of a class."""
    for name, check in [("grid_walk.cpp", grid_walk), ("words_walk.cpp", words_walk),
                        ("points_walk.cpp", points_walk), ("heap_blocks.cpp", heap_blocks),
                        ("heap_reused.cpp", heap_reused),
                        ("linked_list.cpp", linked_list), ("vector_string.cpp", vector_string),
                        ("reference_parameter.cpp", reference_parameter), ("row_rewritten.cpp", row_rewritten),
                        ("library_calls.cpp", library_calls)]:
        trace, _ = record(work, name)
        expect(trace["end"].get("exit") == 0, "%s: the run ended %s" % (name, trace["end"]))
        try:
            check(trace, name)
        except (KeyError, IndexError, StopIteration, TypeError, ValueError) as error:
            expect(False, "%s: the recording lacks what the check reads: %s: %s" % (name, type(error).__name__, error))


def cannot_build():
    """Why the machine's compiler cannot build a C++ program as the
    recorder does, with its flags; "" when it can."""
    with tempfile.TemporaryDirectory() as work:
        probe = os.path.join(work, "probe.cpp")
        with open(probe, "w") as out:
            out.write("#include <iostream>\nint main() { std::cout << 1; }\n")
        built = subprocess.run([MACHINE["compiler"]] + MACHINE["flags"] + ["-o", probe + ".out", probe],
                               capture_output=True, text=True)
        return built.stderr.strip().split("\n")[-1] if built.returncode != 0 else ""


CASES = [PointerWalksAndReadsTheRightCells, ShowsOtherKindsAsGdbPrintsThem, StepsThroughCodeInlinedFromAnotherFile,
         ParameterPointsIntoTheCallersFrame, StopsAtTheStepLimitKeepingTheSteps,
         CrashEndsAtTheLineThatCrashed, RefusesWhatDoesNotCompileAndWritesNothing, GivesStandardInputFromAFileOrNone,
         TraceOfEachProgramHoldsWhatItPrints, PageReaderExpandsAsThePythonReaderDoes,
         RecordingsUnderWineLeaveNothingForTheNext, SaysWhatCppSaysOfEachRun, FollowsPointersThroughAFirstCoursesMemory]


def main(arguments):
    cases = {case.__name__: case for case in CASES}
    compiler = None
    if arguments[:1] == ["--compiler"] and len(arguments) > 1:
        compiler, arguments = arguments[1], arguments[2:]
    if len(arguments) < 2 or arguments[0] not in cases or arguments[1] not in MACHINES:
        sys.exit("usage: recorder_test.py [--compiler CXX] %s %s [PROGRAM]" % ("|".join(cases), "|".join(MACHINES)))
    MACHINE.update(MACHINES[arguments[1]], name=arguments[1])
    if compiler:
        MACHINE.update(compiler=compiler, given=True)
    missing = [tool for tool in (MACHINE["compiler"], MACHINE["gdb"], MACHINE.get("emulator"))
               if tool and shutil.which(tool) is None]
    if missing:
        print("skipped: recording for %s needs %s, not installed" % (arguments[1], " and ".join(missing)))
        return 77
    why = cannot_build()
    if why:
        print("skipped: %s cannot build a program as the recorder does here: %s" % (MACHINE["compiler"], why))
        return 77
    print("recording for %s with %s" % (arguments[1], MACHINE["compiler"]))
    with tempfile.TemporaryDirectory(prefix="recorder-test-") as work:
        try:
            cases[arguments[0]](work, *arguments[2:])
        except BaseException:
            show_what_the_runner_said()
            raise
    if FAULTS:
        show_what_the_runner_said()
    return verdict(arguments[0])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
