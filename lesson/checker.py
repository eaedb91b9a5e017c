#!/usr/bin/env python3
"""Checks the recordings of main.cpp that the step-through page shows
(docs/steps/recordings.js, which the copy command writes with
runner.py --layer) against main.cpp and the program:

    lesson/checker.py --build DIR --check MACHINE [--program PATH]
        what every toolchain's run must give: the steps main.cpp makes, the
        values it sets, the relations between the addresses, the output of
        the program at PATH and the output the tests expect, a sentence for
        every line and a gloss for every instruction; and, where the machine
        can be recorded here, a fresh recording compared on those parts only
    lesson/checker.py --build DIR --check-exact MACHINE
        records again and compares every byte; exit 77 unless this machine
        has the compiler, gdb (and emulator) versions it was recorded with.
        A run whose every stack address is moved by one amount, and nothing
        else, is the same run on a machine that starts the stack elsewhere:
        it passes, saying its addresses were not checked
    lesson/checker.py --build DIR --check-refusal
        that the runner does not start winedbg's stub beside any network
        interface but loopback; exit 77 where there is none

DIR is a build folder of this source tree (build, as BUILDING.md makes it):
its recorder.json says the program's sources for Linux and for Windows, the
file of the expected output and the command that brings every copy in line,
which a stale recording names; its facts.json what the build read of
main.cpp. The checks read the recordings as the page does, through the
lesson's view the recorder stored in each (lesson.view)."""

import ast
import html
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
RECORDER = os.path.join(ROOT, "recorder")
PAGE = os.path.join(ROOT, "docs", "steps")
RECORDINGS = os.path.join(PAGE, "recordings.js")
sys.path.insert(0, RECORDER)
import lesson  # noqa: E402
import runner  # noqa: E402
import trace_format  # noqa: E402

SKIPPED = 77
BUILD = {}
FACTS = {}
READ = lesson.READ
streamed = lesson.streamed


def take_from_build(folder):
    """Reads what the build in folder says for the checks; exits, saying
    what to do, where there is none."""
    try:
        with open(os.path.join(folder, "recorder.json")) as text:
            BUILD.update(json.load(text))
        with open(os.path.join(folder, "facts.json")) as text:
            FACTS.update(json.load(text))
    except FileNotFoundError:
        sys.exit("%s has no recorder.json and facts.json, which a build of this source tree for this machine, "
                 "with its tests, writes: configure one (cmake -S . -B build) and give its folder (--build build)"
                 % folder)
    BUILD["folder"] = folder


def committed():
    """The recordings recordings.js holds, each whole, by machine: main.cpp's,
    those with its lesson."""
    with open(RECORDINGS) as text:
        content = text.read()
    found = {}
    for part in content.split(trace_format.PREFIX)[1:]:
        recording = trace_format.expand(json.loads(part[:part.rindex(trace_format.SUFFIX)]))
        if recording.get("lesson"):
            found[recording["machine"]] = recording
    return found


def sources_of(machine):
    """The files the build compiles into the program on the machine's
    system, its .cpp files: main.cpp first, and the platform's file."""
    listed = BUILD["sources"]["windows" if machine == "windows" else "posix"]
    return [os.path.join(ROOT, name) for name in listed if name.endswith(".cpp")]


def record(machine):
    """A fresh recording of main.cpp for the machine, with its lesson."""
    main, *also = sources_of(machine)
    return runner.record(main, machine, also=also, layer=os.path.join(HERE, "lesson.py"),
                         facts=os.path.join(BUILD["folder"], "facts.json"))


def missing_tools(machine):
    return [tool for tool in runner.needed(runner.machines()[machine]) if shutil.which(tool) is None]


def main_cpp():
    with open(os.path.join(ROOT, "main.cpp")) as text:
        return text.read().split("\n")[:-1]


LISTING = re.compile(r"<!-- main.cpp, written by the copy command -->\n(.*?)<!-- end of main.cpp -->", re.S)


def listed_in_page():
    """The lines of main.cpp that index.html lists, for the page without
    scripts; None where it has no listing."""
    with open(os.path.join(PAGE, "index.html")) as text:
        found = LISTING.search(text.read())
    if not found:
        return None
    return [html.unescape(line) if line != " " else "" for line in re.findall(r"<li>(.*?)</li>", found.group(1))]


# A declaration that sets nothing, such as `double *p;`: gdb does not stop there.
BARE_DECLARATION = re.compile(r"^(?!return\b)[\w:]+[\s*&]+[A-Za-z_]\w*(\[\d*\])?;$")


def steps_of(source):
    """The steps every toolchain's run of main.cpp stops at, read from its
    text and the build's facts, as (line, index, loop_ends): each statement
    of main; each loop's line once to set the index from 0, after each pass
    to step it, and at the test that ends it; main's closing brace."""
    bounds = {each["number"]: each["bound"] for each in FACTS["loops"]}
    opening = next(n for n, line in enumerate(source, 1) if line.strip() == "int main()") + 1

    def closing(start):
        depth = 0
        for n in range(start, len(source) + 1):
            depth += source[n - 1].count("{") - source[n - 1].count("}")
            if depth == 0 and "}" in source[n - 1]:
                return n
        raise ValueError("main.cpp: no end to the block at line %d" % start)

    def statements(first, last):
        result = []
        n = first
        while n <= last:
            text = source[n - 1].strip()
            if n in bounds:
                end = closing(n)
                body = statements(n + 1, end - 1)
                result.append((n, None, False))
                bound = bounds[n]
                for i in range(bound):
                    result += [(line, i, False) for line, _, _ in body] + [(n, i, False)]
                result.append((n, bound, True))
                n = end + 1
                continue
            if text and not text.startswith("//") and text not in ("{", "}") and not BARE_DECLARATION.match(text):
                result.append((n, None, False))
            n += 1
        return result

    end = closing(opening)
    return statements(opening + 1, end - 1) + [(end, None, False)]


def stream_text(number):
    """A double as std::cout prints it by default: %g, six significant digits."""
    return "%g" % number


def output_of(source, steps, values):
    """What the run has written and what waits in C's stdout before each
    step, and the whole output, as main.cpp says with these values of the
    array: a line waits until its std::endl flushes it."""
    written, held = "", ""
    before = []
    for line, i, _ in steps:
        before.append((written, held))
        for piece in streamed(source[line - 1]):
            through = READ.fullmatch(piece)
            if piece.startswith('"'):
                held += ast.literal_eval(piece)
            elif piece == "std::endl":
                written, held = written + held + "\n", ""
            elif piece == FACTS["names"]["index"]:
                held += str(i)
            elif through:
                held += stream_text(values[i])
            else:
                raise ValueError("main.cpp line %d gives the stream %s, which the check cannot follow" % (line, piece))
    return before, written + held


def page_data(name, variable):
    """The JSON that a script of the page gives a window variable; {} where
    it gives none."""
    with open(os.path.join(PAGE, name)) as text:
        content = text.read()
    assignment = "window.%s = " % variable
    if assignment not in content:
        return {}
    return json.JSONDecoder().raw_decode(content, content.index(assignment) + len(assignment))[0]


def trace_faults(machine, trace, source, program_output):
    """What the lesson's view of a recording shows that no run of main.cpp
    can: every fault found."""
    expected = steps_of(source)
    got = [(step["line"], step["index"], step.get("loop_ends", False)) for step in trace["steps"]]
    if got != expected:
        first = next((k for k, (a, b) in enumerate(zip(got, expected)) if a != b), min(len(got), len(expected)))
        return ["step %d is %s, and main.cpp makes it %s (line, i, loop ends)"
                % (first + 1, got[first] if first < len(got) else "missing",
                   expected[first] if first < len(expected) else "no step")]
    run = what_the_run_must_show(machine, trace)
    before, whole = output_of(source, expected, run["values"])
    faults = layout_faults(trace, run)
    has_run = set()
    for number, (step, (line, i, loop_ends), (written, held)) in enumerate(zip(trace["steps"], expected, before), 1):
        at = "step %d (line %d)" % (number, line)
        text = source[line - 1].strip()
        faults += said_faults(step, at, text, loop_ends, written, held, run)
        if run["filled"] in has_run:
            faults += cell_faults(step, at, run)
        elif step["array"] is not None:
            faults.append("%s: %s shows values before line %d has filled it" % (at, run["array"], run["filled"]))
        if run["assigned"] in has_run:
            faults += pointer_faults(step, at, run)
        elif step["pointer"] is not None:
            faults.append("%s: %s shows a value before line %d has set it" % (at, run["pointer"], run["assigned"]))
        through = READ.search(text)
        if through and i is not None and not loop_ends:
            faults += read_faults(step, at, through.group(1), i, written, program_output, run)
        elif step["read"] is not None:
            faults.append("%s: the step shows a read, and the line reads nothing" % at)
        faults += instruction_faults(step, at, through and through.group(1), i, loop_ends, run)
        has_run.add(line)
    return faults + output_faults(whole, program_output)


def what_the_run_must_show(machine, trace):
    """What the checks of a recording compare it with: the build's facts of
    main.cpp, the machine's byte order and the page's sentences and glosses."""
    names = FACTS["names"]
    order = "<" if runner.machines()[machine]["byte_order"] == "little" else ">"
    return {"array": names["array"], "pointer": names["pointer"], "index": names["index"],
            "size": FACTS["element_size"], "values": [float(value) for value in FACTS["values"]],
            "filled": FACTS["lines"]["declaration"]["number"], "assigned": FACTS["lines"]["assignment"]["number"],
            "order": order, "byte_order": "little" if order == "<" else "big",
            "base": int(trace["cells"][names["array"]], 16), "first_cell": trace["cells"][names["array"]],
            "pointer_size": trace["sizeof"][names["pointer"]], "instruction_set": trace["instruction_set"],
            # The marks an instruction that goes through the pointer or
            # the array carries.
            "marks": {names["pointer"]: lesson.MARKS["pointer"], names["array"]: lesson.MARKS["array"]},
            "said": page_data("lines.js", "arrayReportLines"), "ends": page_data("lines.js", "arrayReportLoopEnds"),
            "glosses": page_data("instructions.js", "arrayReportInstructions").get(trace["instruction_set"], {})}


def layout_faults(trace, run):
    """Where the array and the pointer lie, and how big they are."""
    array, pointer, base = run["array"], run["pointer"], run["base"]
    faults = []
    if trace["sizeof"][array] != FACTS["bytes"] or trace["sizeof"][pointer] not in (4, 8):
        faults.append("sizeof is %s: %s is %d doubles, and a pointer is 4 or 8 bytes"
                      % (trace["sizeof"], array, len(run["values"])))
    cell_p = int(trace["cells"][pointer], 16)
    if base <= cell_p < base + run["size"] * len(run["values"]):
        faults.append("&%s, %s, lies inside %s" % (pointer, trace["cells"][pointer], array))
    slots = trace["slots"]
    if cell_p - base != slots[pointer][0][0] - slots[array][0][0]:
        faults.append("the cells' addresses and their places in the frame disagree")
    return faults


def said_faults(step, at, text, loop_ends, written, held, run):
    """The step's sentence, and the output written and waiting before it."""
    faults = []
    if not loop_ends and text not in run["said"]:
        faults.append("%s: lines.js has no sentence for %s" % (at, text))
    if loop_ends and text not in run["ends"]:
        faults.append("%s: lines.js has no sentence for the test that ends %s" % (at, text))
    if step["output"] != written or step["waiting"] != held:
        faults.append("%s: written %r and waiting %r, where main.cpp has written %r and %r waiting"
                      % (at, step["output"], step["waiting"], written, held))
    return faults


def cell_faults(step, at, run):
    """The array's cells once main.cpp has filled them: where each lies,
    its value and its bytes."""
    array, size = run["array"], run["size"]
    cells = step["array"] or []
    faults = []
    if len(cells) != len(run["values"]):
        faults.append("%s: %s has %d cells, not %d" % (at, array, len(cells), len(run["values"])))
    for k, (cell, value) in enumerate(zip(cells, run["values"])):
        if int(cell["address"], 16) != run["base"] + size * k:
            faults.append("%s: %s[%d] is at %s, not %d bytes past %s's %s"
                          % (at, array, k, cell["address"], size * k, array, run["first_cell"]))
        if float(cell["value"]) != value:
            faults.append("%s: %s[%d] holds %s, and main.cpp sets it to %r" % (at, array, k, cell["value"], value))
        if bytes.fromhex("".join(cell["bytes"])) != struct.pack(run["order"] + "d", float(cell["value"])):
            faults.append("%s: %s[%d]'s bytes %s are not %s as a %s-endian double"
                          % (at, array, k, " ".join(cell["bytes"]), cell["value"], run["byte_order"]))
    return faults


def pointer_faults(step, at, run):
    """The pointer once main.cpp has set it: the array's first address, in
    its bytes."""
    pointer, base = run["pointer"], run["base"]
    if step["pointer"] is None or int(step["pointer"], 16) != base:
        return ["%s: %s is %s, not %s[0]'s address %s" % (at, pointer, step["pointer"], run["array"], run["first_cell"])]
    if bytes.fromhex("".join(step["pointer_bytes"])) != base.to_bytes(run["pointer_size"], run["byte_order"]):
        return ["%s: %s's bytes %s are not its value %s" % (at, pointer, " ".join(step["pointer_bytes"]), step["pointer"])]
    return []


def read_faults(step, at, via, i, written, program_output, run):
    """The read of a line that reads *(via + index): through which name, at
    which address, by which sum, of which value, printed as the program
    printed it."""
    index, size, base, values = run["index"], run["size"], run["base"], run["values"]
    read = step["read"]
    if read is None:
        return ["%s: the line reads *(%s + %s), and the step shows no read" % (at, via, index)]
    faults = []
    cell = base + size * i
    sum_ = read["sum"]
    if read["via"] != "%s + %s" % (via, index) or read["index"] != i or sum_["from"] != via:
        faults.append("%s: the read goes through %s with index %s (the sum from %s), "
                      "and the line reads *(%s + %s) with %s = %d"
                      % (at, read["via"], read["index"], sum_["from"], via, index, index, i))
    if int(read["address"], 16) != cell or int(sum_["address"], 16) != cell or \
            int(sum_["base"], 16) != base or sum_["offset"] != size * i:
        faults.append("%s: the read's address %s = %s + %s is not %s[%d]'s, %d bytes past %s"
                      % (at, read["address"], sum_["base"], sum_["offset"], run["array"], i, size * i, run["first_cell"]))
    if not sum_["register"]:
        faults.append("%s: no instruction of the line loads the double through a register" % at)
    if float(read["value"]) != values[i]:
        faults.append("%s: the read gives %s, and %s[%d] is %r" % (at, read["value"], run["array"], i, values[i]))
    # The line this read's value ends, as the program printed it.
    shown = program_output.split("\n")[written.count("\n")] if program_output is not None else None
    if shown is not None and not shown.endswith(" " + stream_text(float(read["value"]))):
        faults.append("%s: the read gives %s, which std::cout prints as %s, and the program's line "
                      "shows %r" % (at, read["value"], stream_text(float(read["value"])), shown))
    return faults


def instruction_faults(step, at, via, i, loop_ends, run):
    """The step's instructions: the one that goes through what the line
    reads through, none that touches the pointer's cell in a line that reads
    through the array, the loop's test of the index, and a gloss for each."""
    pointer, index = run["pointer"], run["index"]
    faults = []
    marked = {mark for instruction in step["instructions"] for mark in instruction["marks"]}
    if via and i is not None and run["marks"][via] not in marked:
        faults.append("%s: no instruction of the line goes through %s" % (at, via))
    if via and via != pointer and run["marks"][pointer] in marked:
        faults.append("%s: the line reads through %s, and an instruction of it touches %s's cell"
                      % (at, via, pointer))
    if loop_ends and not any(instruction["gloss"].endswith("/" + index) for instruction in step["instructions"]):
        faults.append("%s: the loop's test does not test %s" % (at, index))
    for instruction in step["instructions"]:
        if instruction["gloss"] not in run["glosses"]:
            faults.append("%s: instructions.js has no gloss %s for %s %s on %s"
                          % (at, instruction["gloss"], instruction["mnemonic"], instruction["operands"],
                             run["instruction_set"]))
    return faults


def output_faults(whole, program_output):
    """What the run ends having printed, against the program's output and
    the output the tests expect."""
    faults = []
    if program_output is not None and whole != program_output:
        faults.append("the program prints %r, and main.cpp, read with the values it sets, prints %r"
                      % (program_output, whole))
    expected_file = BUILD["expected_output"]
    with open(os.path.join(ROOT, expected_file)) as text:
        expected_output = text.read()
    if whole != expected_output:
        faults.append("the run ends having printed %r, and %s says the program prints %r"
                      % (whole, expected_file, expected_output))
    return faults


def program_prints(program):
    """What the program writes to a pipe, or None, said why, when it cannot
    run or fails."""
    try:
        run = subprocess.run([program], capture_output=True, stdin=subprocess.DEVNULL,
                             env={**os.environ, "TERM": "dumb"})
    except OSError as error:
        print("cannot run %s: %s" % (program, error))
        return None
    if run.returncode != 0:
        print("%s exited with %d" % (program, run.returncode))
        return None
    return run.stdout.decode()


def how_to_renew():
    return "bring every copy in line with: %s" % BUILD["update_copies"]


def every_toolchain(trace):
    """What every toolchain's recording of main.cpp gives, with no address,
    register or instruction of its own: each address as its distance from
    the array's first cell."""
    array, pointer = FACTS["names"]["array"], FACTS["names"]["pointer"]
    base = int(trace["cells"][array], 16)

    def at(address):
        return None if address is None else int(address, 16) - base

    steps = []
    for step in trace["steps"]:
        read = step["read"]
        steps.append({
            "line": step["line"], "index": step["index"], "loop_ends": step.get("loop_ends", False),
            "pointer": at(step["pointer"]),
            "array": None if step["array"] is None else
            [[at(cell["address"]), cell["value"], cell["bytes"]] for cell in step["array"]],
            "read": None if read is None else
            {"via": read["via"], "index": read["index"], "address": at(read["address"]), "value": read["value"],
             "sum": {"from": read["sum"]["from"], "base": at(read["sum"]["base"]),
                     "offset": read["sum"]["offset"], "address": at(read["sum"]["address"])}},
            "output": step["output"], "waiting": step["waiting"],
        })
    cell_p = int(trace["cells"][pointer], 16)
    return {"sizeof": trace["sizeof"], "source": trace["source"], "steps": steps,
            "pointer outside the array": cell_p + trace["sizeof"][pointer] <= base
            or cell_p >= base + trace["sizeof"][array]}


def say_first_difference(fresh_steps, committed_steps, where):
    for number, (new, was) in enumerate(zip(fresh_steps, committed_steps), 1):
        if new != was:
            print("step %d differs%s:\n  recorded now: %s\n  committed:    %s" % (number, where, new, was))
            return
    print("the number of steps differs%s: %d recorded now, %d committed"
          % (where, len(fresh_steps), len(committed_steps)))


def check(machine, program):
    """Checks the committed recording for what every toolchain's run of
    main.cpp must give, and a fresh recording on those parts, where this
    machine can make it."""
    recordings = committed()
    missing = missing_tools(machine)
    name = "recordings.js's %s" % machine
    if machine not in recordings or recordings[machine]["source"] != main_cpp():
        what = "has no recording of main.cpp" if machine not in recordings else "shows another main.cpp than the one here"
        if missing:
            print("skipped: %s is stale: it %s, and %s cannot be recorded here: %s not installed"
                  % (name, what, machine, ", ".join(missing)))
            return SKIPPED
        print("recordings.js %s for %s" % (what, machine))
        print(how_to_renew())
        return 1
    if listed_in_page() != main_cpp():
        print("index.html lists another main.cpp than the one here")
        print(how_to_renew())
        return 1
    printed = program_prints(program) if program else None
    if program and printed is None:
        return 1
    was = lesson.view(recordings[machine])
    faults = trace_faults(machine, was, main_cpp(), printed)
    if faults:
        print("\n".join(faults[:12]))
        if len(faults) > 12:
            print("and %d more" % (len(faults) - 12))
        # What lines.js or instructions.js lack is written there by hand, and
        # so is the expected output; anything else is the recording's, made
        # again.
        if any("lines.js" not in fault and "instructions.js" not in fault
               and BUILD["expected_output"] not in fault for fault in faults):
            print(how_to_renew())
        return 1
    print("%s holds what every toolchain's run of main.cpp must give" % name)
    if printed is None:
        print("not checked: %s against the program's output: no --program given" % name)
    if missing:
        print("not checked: %s against a fresh recording: %s not installed" % (name, ", ".join(missing)))
        return 0
    fresh = every_toolchain(lesson.view(record(machine)))
    if fresh != every_toolchain(was):
        say_first_difference(fresh["steps"], every_toolchain(was)["steps"], " from a fresh recording here")
        print(how_to_renew())
        return 1
    print("and so does a fresh recording here")
    return 0


def recorded_with(recording):
    return {key: recording.get(key) for key in ("compiler", "debugger", "emulator")}


def check_exactly(machine):
    """Records again and compares with the committed recording, exactly:
    the run gets the same environment wherever it is recorded, so with the
    same tools it lies at the same addresses and runs the same
    instructions."""
    recordings = committed()
    name = "recordings.js's %s" % machine
    missing = missing_tools(machine)
    if missing:
        print("skipped: exact comparison not made: %s cannot be made again here: %s not installed"
              % (name, ", ".join(missing)))
        return SKIPPED
    if machine not in recordings or recordings[machine]["source"] != main_cpp():
        print("recordings.js has no recording of this main.cpp for %s" % machine)
        print(how_to_renew())
        return 1
    fresh = record(machine)
    here, there = recorded_with(fresh), recorded_with(recordings[machine])
    if here != there:
        print("skipped: exact comparison not made: %s was recorded with %s, this machine has %s"
              % (name, ", ".join(str(v) for v in there.values() if v), ", ".join(str(v) for v in here.values() if v)))
        return SKIPPED
    if trace_format.compact(fresh) == trace_format.compact(recordings[machine]):
        print("%s is the run recorded here, byte for byte" % name)
        return 0
    shifts = {new - was for new, was in zip(addresses(lesson.view(fresh)), addresses(lesson.view(recordings[machine])))}
    shift = shifts.pop() if len(shifts) == 1 and shifts != {0} else None
    order = runner.machines()[machine]["byte_order"]
    if shift is not None and moved_by(fresh, recordings[machine], shift, order):
        # The kernel, or Wine, places the stack: the same run elsewhere.
        print("%s is the run recorded here, step for step and byte for byte, but for where the stack lies"
              % name)
        print("not checked: where %s's stack lies: every address on it is %+#x from the committed one, as this "
              "machine starts the stack elsewhere" % (name, shift))
        return 0
    say_first_difference(lesson.view(fresh)["steps"], lesson.view(recordings[machine])["steps"], "")
    if shift is not None:
        print("every address differs from the committed one by the same %+#x: the stack "
              "starts elsewhere on this machine (its kernel places it), so no run here can "
              "give the committed addresses" % shift)
    print(how_to_renew())
    return 1


ADDRESS = re.compile(r"0x[0-9a-f]+")


def moved_by(fresh, was, shift, byte_order):
    """Whether fresh is the recording was with its stack moved by shift and
    nothing else changed: each address in a text the same or moved by
    shift, as a code address and one on the stack are, and the bytes of a
    variable whose value is an address with it, as the machine's byte
    order lays them out."""
    if isinstance(fresh, dict) and isinstance(was, dict):
        if fresh.keys() != was.keys():
            return False
        if isinstance(fresh.get("value"), str) and ADDRESS.fullmatch(fresh["value"]) and "bytes" in fresh:
            if not isinstance(fresh["bytes"], str) or not isinstance(was["bytes"], str):
                return False
            now, then = (int.from_bytes(bytes.fromhex(each["bytes"]), byte_order) for each in (fresh, was))
            if now - then not in (0, shift):
                return False
        return all(moved_by(fresh[key], was[key], shift, byte_order) for key in fresh
                   if not (key == "bytes" and ADDRESS.fullmatch(str(fresh.get("value")))))
    if isinstance(fresh, list) and isinstance(was, list):
        return len(fresh) == len(was) and all(moved_by(a, b, shift, byte_order) for a, b in zip(fresh, was))
    if isinstance(fresh, str) and isinstance(was, str):
        if ADDRESS.split(fresh) != ADDRESS.split(was):
            return False
        return all(int(now, 16) in (int(then, 16), int(then, 16) + shift)
                   for now, then in zip(ADDRESS.findall(fresh), ADDRESS.findall(was)))
    return fresh == was


def addresses(value):
    """Every address of the stack in a view, in the order they appear."""
    if isinstance(value, dict):
        return [a for key, item in value.items() if key != "instructions" for a in addresses(item)]
    if isinstance(value, list):
        return [a for item in value for a in addresses(item)]
    if isinstance(value, str) and re.fullmatch(r"0x[0-9a-f]+", value):
        return [int(value, 16)]
    return []


def check_refusal():
    """Checks that the runner would not start winedbg's stub here, in a
    namespace with other interfaces than lo."""
    if not runner.interfaces_besides_loopback():
        print("skipped: this network namespace has nothing but loopback, where the stub may start")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="checker-") as work:
        asked = {"source": os.path.join(ROOT, "main.cpp"), "machine": "windows", "stdin": None, "limit": 10,
                 "seconds": 30, "also": [], "layer": None, "facts": None, "build": None,
                 "compile_error_recorded": False, "compiler": None, "answer": os.path.join(work, "trace.json")}
        ran = subprocess.run([sys.executable, os.path.join(RECORDER, "runner.py"), "--isolated", json.dumps(asked)],
                             capture_output=True, text=True, stdin=subprocess.DEVNULL)
        if ran.returncode != 0 and "refusing to start winedbg's stub" in ran.stderr and \
                not os.path.exists(asked["answer"]):
            print(ran.stderr.strip())
            return 0
    print("the runner would start winedbg's stub beside %s: it exited with %d, saying %r"
          % (", ".join(runner.interfaces_besides_loopback()), ran.returncode, ran.stderr))
    return 1


def main(arguments):
    known = list(runner.machines())
    usage = ("usage: checker.py --build DIR (--check MACHINE [--program PATH] | --check-exact MACHINE"
             " | --check-refusal)\n"
             "DIR: a build folder for this machine, such as build; MACHINE: " + "|".join(known))
    if "--build" not in arguments[:-1]:
        sys.exit(usage)
    at = arguments.index("--build")
    take_from_build(arguments[at + 1])
    arguments = arguments[:at] + arguments[at + 2:]
    if arguments[:1] == ["--check"] and len(arguments) in (2, 4) and arguments[1] in known \
            and arguments[2:3] in ([], ["--program"]):
        return check(arguments[1], arguments[3] if len(arguments) == 4 else None)
    if arguments[:1] == ["--check-exact"] and len(arguments) == 2 and arguments[1] in known:
        return check_exactly(arguments[1])
    if arguments == ["--check-refusal"]:
        return check_refusal()
    sys.exit(usage)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
