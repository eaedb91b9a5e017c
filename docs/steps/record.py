#!/usr/bin/env python3
"""Records array-report's run, step by step, on real machines, for the page
beside this file, and checks the recorded runs.

    docs/steps/record.py --build DIR              record every machine whose tools are here
    docs/steps/record.py --build DIR MACHINE...   record only these
    docs/steps/record.py --build DIR --check MACHINE [--program PATH]
        check the committed trace for what every toolchain must give: the
        steps main.cpp makes, the values it sets, the relations between the
        addresses, the output of the program at PATH and the output the
        tests expect (tests/expected/output.txt), a sentence for every
        line and a gloss for every instruction; and, where the machine can
        be recorded here, a fresh recording compared on those parts only
    docs/steps/record.py --build DIR --check-exact MACHINE
        record again and compare every byte, addresses and instructions
        included; exit 77 unless this machine has the compiler, gdb (and
        emulator) versions the trace was recorded with
    docs/steps/record.py --build DIR --check-refusal
        check that winedbg's stub is not started beside any network
        interface but loopback; exit 77 where there is none

MACHINE is one of MACHINES. DIR is a build folder of this source tree for
the machine that runs this (build, as BUILDING.md makes it), from which the
recorder takes what the build says: the program's sources for Linux and for
Windows, and the command that brings every copy of what the program shows in
line, which it names when a trace is stale.

For each machine the program is compiled from the build's sources as a
static program, unoptimized and with debug information, with the compiler of
that machine's preset in CMakePresets.json, and run under gdb in a fixed
environment: directly for x86-64 and i686; under the preset's emulator for
s390x (qemu-s390x-static), which gdb reaches through its stub; under Wine for
the Windows .exe, in a fresh Wine prefix, which gdb reaches through
winedbg's stub, in a network namespace of its own with nothing but loopback,
since the stub listens on every interface. gdb steps through main with
`next` and records at each step the line about to run, i, p and its bytes,
the cells of balance (address, value and bytes in memory order), the cell
the step reads, through which name, and the sum of base and i x 8 its load
makes, the line's instructions with the gloss that fits each, the output
written so far and what waits in C's stdout buffer; each loop's last test,
with i at balance's length, is a step of its own. Each trace is written to
trace-MACHINE.js, which the page loads with a script tag, since a page
opened from file:// may not fetch files. The page's listing of main.cpp,
which it shows without scripts, is written into index.html at the same time.

Run by gdb (as `gdb -x record.py`), this same file does the recording; the
driver tells it what to do through the environment.
"""

import ast
import functools
import html
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Each machine: its name on the page, the preset the build makes it with
# (whose compiler, and emulator where there is one, build and run it here),
# the sources it takes, and how gdb runs it; how its instructions write a
# cell of main's frame
# ("memory", each with the offset as its group), call a function, pass an
# argument on the stack and name an address ("addresses": direct, or
# "through" a cell that holds it).
X86_MEMORY = [r"(-?0x[0-9a-f]+)?\(%{frame}\)"]
MACHINES = {
    "x86-64": {
        "title": "64-bit x86 (x86-64), little-endian",
        "preset": "gcc",
        "sources": "posix",
        "gdb": "gdb",
        "instruction_set": "x86-64",
        "byte_order": "little",
        "frame": "rbp",
        "slots": ["{hex}(%rbp)"],
        "scaling": r"\(,%\w+,8\)",
        "load": r"^\(%(\w+)\)",
        "memory": X86_MEMORY,
        "calls": ["call"],
        "stack_argument": None,
        "addresses": [(r"\$0x([0-9a-f]+)", "direct"), (r"# 0x([0-9a-f]+)", "direct")],
    },
    "i686": {
        "title": "32-bit x86 (i686), little-endian",
        "preset": "linux-i686",
        "sources": "posix",
        "gdb": "gdb",
        "instruction_set": "i686",
        "byte_order": "little",
        "frame": "ebp",
        "slots": ["{hex}(%ebp)"],
        "scaling": r"\(,%\w+,8\)",
        "load": r"^\(%(\w+)\)$",
        "memory": X86_MEMORY,
        "calls": ["call"],
        "stack_argument": r"(^|,)\(%esp\)$",
        "addresses": [(r"\$0x([0-9a-f]+)", "direct")],
    },
    "s390x": {
        "title": "IBM Z (s390x), big-endian",
        "preset": "linux-s390x",
        "sources": "posix",
        "gdb": "gdb-multiarch",
        "architecture": "s390:64-bit",
        "instruction_set": "s390x",
        "byte_order": "big",
        "frame": "r11",
        "slots": ["{dec}(%r11)", "%r11,{dec}"],
        "scaling": r"^sllg .*,3$",
        "load": r",0\(%(r\d+)\)$",
        "memory": [r"(-?\d+)\((?:\d+,)?%{frame}\)", r"%{frame},(-?\d+)$"],
        "calls": ["brasl"],
        "stack_argument": None,
        "addresses": [(r"^lgrl %r\d+,0x([0-9a-f]+)$", "through"), (r"^larl %r\d+,0x([0-9a-f]+)$", "direct")],
    },
}

# The home platform: the MinGW-w64 .exe, run under Wine, which gdb reaches
# through winedbg's stub. Its instructions are 32-bit x86's, written as for
# i686; its C library is Windows' msvcrt, whose stdout holds what waits.
MACHINES["windows"] = {
    **MACHINES["i686"],
    "title": "Windows on 32-bit x86 (the .exe under Wine), little-endian",
    "preset": "mingw",
    "sources": "windows",
    "gdb": "gdb-multiarch",
    "wine": True,
}

SKIPPED = 77

# The instructions that make an address from a register and an offset,
# rather than reading memory there.
ADDRESS_FORMING = {"lea", "la", "lay", "aghik"}

# How a line of main.cpp reads an element: *(p + i) or *(balance + i).
READ = re.compile(r"\*\((\w+) \+ i\)")

# What a line gives std::cout, piece by piece: a string, a name, std::endl.
STREAMED = re.compile(r'<<\s*("(?:[^"\\]|\\.)*"|[^;<]+?)\s*(?=<<|;)')


def streamed(text):
    """The pieces a line of main.cpp gives std::cout, in order."""
    return STREAMED.findall(text) if text.strip().startswith("std::cout") else []


def gloss_key(setup, instruction, slots):
    """The key of instruction's gloss in instructions.js: its mnemonic, or
    "mnemonic/what" where the instruction itself says what it works on: the
    function a call goes to (SetConsoleTitleA, or "stream" for one of the
    stream's), the object an address it names is (std::cout, std::endl),
    the variable whose cell it touches (slots: name to [offset, size] from
    the frame's base), or the stack, where an argument goes."""
    mnemonic, operands = instruction["mnemonic"], instruction["operands"]

    def key(what):
        return "%s/%s" % (mnemonic, what)

    if mnemonic in setup["calls"]:
        target = re.search(r"<([^>(+]+)", operands)
        if target and target.group(1).startswith("SetConsoleTitleA"):
            return key("SetConsoleTitleA")
        if target and target.group(1).startswith("std::"):
            return key("stream")
        return mnemonic
    if instruction.get("refers_to"):
        return key(object_name(instruction["refers_to"]))
    touched = set()
    for form in setup["memory"]:
        for found in re.finditer(form.format(frame=setup["frame"]), operands):
            offset = int(found.group(1) or "0", 0)
            touched |= {name for name, cells in slots.items()
                        for start, size in cells if start <= offset < start + size}
    if len(touched) == 1:
        return key(touched.pop())
    if setup["stack_argument"] and re.search(setup["stack_argument"], operands):
        return key("argument")
    return mnemonic


def object_name(symbol):
    """A symbol's name without its template arguments, parameters and
    return type: "std::endl" for std::endl<char, ...>(...)."""
    while re.search(r"<[^<>]*>", symbol):
        symbol = re.sub(r"<[^<>]*>", "", symbol)
    return re.sub(r"\(.*\)", "", symbol).split(" ")[-1]


def line_instructions(architecture, at, line, end, setup, offsets, text):
    """The instructions from at to the end of the line, each marked where it
    touches p's own cell, forms balance's address, or scales i by 8; offsets
    are p's and balance's from the frame's base register, text the line's.
    Run inside gdb."""
    import gdb  # noqa: F401, only there when gdb runs this file

    def slots(offset):
        sign = "-" if offset < 0 else ""
        return [form.format(hex="%s0x%x" % (sign, abs(offset)), dec=offset) for form in setup["slots"]]

    result = []
    # The line table may cut a line into several entries; the line goes on
    # for as long as the addresses that follow belong to it, in main.
    while not result or (at < end and gdb.find_pc_line(at).line == line):
        instruction = architecture.disassemble(at)[0]
        text_now = re.sub(r"\s+", " ", instruction["asm"]).strip()
        mnemonic, _, operands = text_now.partition(" ")
        if mnemonic in setup["calls"]:
            operands = named_as_called(operands, gdb.block_for_pc(at), text)
        marks = []
        if any(slot in operands for slot in slots(offsets["p"])):
            marks.append("p")
        if mnemonic in ADDRESS_FORMING and any(slot in operands for slot in slots(offsets["balance"])):
            marks.append("balance")
        if re.search(setup["scaling"], text_now):
            marks.append("scale")
        listed = {"address": "0x%x" % instruction["addr"], "mnemonic": mnemonic,
                  "operands": operands, "marks": marks}
        named = refers_to(setup, architecture, "%s %s" % (mnemonic, operands))
        if named:
            listed["refers_to"] = named
        result.append(listed)
        at += instruction["length"]
    return result


def named_as_called(operands, block, text):
    """A call's operands with its target named as the line calls it. One
    function may have several names: libstdc++ on s390x gives
    operator<<(double) and operator<<(long double) one body, since its long
    double was once a double, and gdb shows either; the name that takes the
    type of what the line gives the stream is the one called. Run inside
    gdb."""
    import gdb  # noqa: F401, only there when gdb runs this file

    target = re.search(r"^(.*?)0x([0-9a-f]+) <(.+)\((.*)\)>$", operands)
    if not target:
        return operands
    before, address, function, parameters = target.groups()
    for piece in streamed(text):
        through = READ.fullmatch(piece)
        name = through.group(1) if through else piece
        symbol = gdb.lookup_symbol(name, block)[0] if re.fullmatch(r"\w+", name) else None
        if symbol is None:
            continue
        kind = symbol.type.strip_typedefs()
        if through:
            kind = kind.target()
        if str(kind) == parameters:
            continue
        try:
            alias = int(gdb.parse_and_eval("&'%s(%s)'" % (function, kind)))
        except gdb.error:
            continue
        if alias == int(address, 16):
            return "%s0x%s <%s(%s)>" % (before, address, function, kind)
    return operands


SYMBOLS = {}


def refers_to(setup, architecture, text):
    """The object at an address an instruction names, or that a cell it
    names holds: "std::cout" for `lgrl %r1,0x11ba358` on s390x, whose cell
    holds std::cout's address. Run inside gdb."""
    import gdb  # noqa: F401, only there when gdb runs this file

    for form, how in setup["addresses"]:
        for found in re.finditer(form, text):
            address = int(found.group(1), 16)
            if how == "through":
                size = 8 if "64" in architecture.name() else 4
                held = bytes(gdb.selected_inferior().read_memory(address, size))
                address = int.from_bytes(held, setup["byte_order"])
            if address not in SYMBOLS:
                said = gdb.execute("info symbol 0x%x" % address, to_string=True)
                exact = re.match(r"^(.+?) in section ", said)
                SYMBOLS[address] = exact.group(1) if exact and not re.search(r" \+ \d+$", exact.group(1)) else ""
            if SYMBOLS[address]:
                return SYMBOLS[address]
    return ""


def with_glosses(setup, instructions, slots):
    for instruction in instructions:
        instruction["gloss"] = gloss_key(setup, instruction, slots)
    return instructions


def in_gdb():
    """Steps through main and writes the trace as JSON; run inside gdb."""
    import gdb  # noqa: F401, only there when gdb runs this file

    source_path = os.environ["RECORD_SOURCE"]
    output_path = os.environ["RECORD_OUTPUT"]
    with open(source_path) as text:
        source = text.read().split("\n")
    if source and source[-1] == "":
        source.pop()

    def line_of(what, after=0):
        return next(n for n, line in enumerate(source, 1) if n > after and what in line)

    # The lines that fill balance, set p, loop and read an element (each
    # through the name it reads through), as the build read main.cpp.
    with open(os.environ["RECORD_FACTS"]) as text:
        facts = json.load(text)
    filled = facts["lines"]["declaration"]["number"]
    assigned = facts["lines"]["assignment"]["number"]
    reads = {read["number"]: read["through"] + " + i" for read in facts["reads"]}
    loops = [loop["number"] for loop in facts["loops"]]
    bodies = [(loop, min(n for n in reads if n > loop)) for loop in loops]

    setup = MACHINES[os.environ["RECORD_MACHINE"]]
    gdb.execute("set pagination off")
    gdb.execute("set print asm-demangle on")
    gdb.execute("set suppress-cli-notifications on")
    gdb.execute("set print inferior-events off")
    gdb.execute("break main", to_string=True)
    if os.environ.get("RECORD_REMOTE"):
        gdb.execute("target remote 127.0.0.1:" + os.environ["RECORD_REMOTE"], to_string=True)
        # winedbg's stub first stops in the thread that Windows starts to
        # break into the program, then in main.
        for _ in range(8):
            gdb.execute("continue", to_string=True)
            if gdb.selected_frame().name() == "main":
                break
    else:
        # The environment and the program's path lie on the stack above
        # main's frame, so the run gets the same ones wherever it is
        # recorded: gdb would pass on its own, with the recorder's PATH and
        # the LINES and COLUMNS of its terminal.
        gdb.execute("unset environment", to_string=True)
        gdb.execute("set environment TERM=dumb", to_string=True)
        gdb.execute("run >" + output_path, to_string=True)
    # MinGW-w64's main starts at its brace, calling __main, the C++
    # run-time's start-up, before the first statement; the other machines'
    # start at the first statement.
    if gdb.selected_frame().find_sal().line == line_of("int main()") + 1:
        gdb.execute("next", to_string=True)

    def value(expression):
        return gdb.parse_and_eval(expression)

    def address(expression):
        return "0x%x" % int(value(expression))

    inferior = gdb.selected_inferior()
    sizes = {"p": int(value("sizeof p")), "balance": int(value("sizeof balance"))}
    cells = {"p": address("&p"), "balance": address("&balance")}

    # Where p and balance lie from the frame's base register, written the
    # way the machine's instructions write them.
    base = int(value("$" + setup["frame"]))
    offsets = {name: int(value("(char *) &%s" % name)) - base for name in ("p", "balance")}
    # Every variable's cell in main's frame, each i's too, as the run
    # meets them: what the glosses say an instruction touches.
    slots = {}

    def note_slots():
        frame = gdb.selected_frame()
        block = frame.block()
        while block is not None:
            for symbol in block:
                if symbol.is_variable:
                    cell = [int(symbol.value(frame).address) - base, symbol.type.sizeof]
                    if cell not in slots.setdefault(symbol.name, []):
                        slots[symbol.name].append(cell)
            if block.function is not None:
                break
            block = block.superblock

    def instructions():
        """The instructions of the line about to run, from the next one to
        run to the end of the line."""
        frame = gdb.selected_frame()
        function = frame.block()
        while function.function is None:
            function = function.superblock
        line = frame.find_sal().line
        return line_instructions(frame.architecture(), frame.pc(), line, function.end, setup, offsets,
                                 source[line - 1])

    def address_sum(listed, via, index):
        """The sum the machine makes for a read, from the run's registers:
        runs the line to its load of the double, where the register that
        the load reads through holds the element's address, so that it is
        base + index * 8 with the base p's value or balance's address."""
        load = next(instruction for instruction in listed
                    if re.search(setup["load"], instruction["operands"]))
        register = re.search(setup["load"], load["operands"]).group(1)
        gdb.execute("advance *%s" % load["address"], to_string=True)
        element = int(gdb.selected_frame().read_register(register)) & ((1 << 8 * sizes["p"]) - 1)
        return {"register": register, "base": "0x%x" % (element - 8 * index),
                "offset": 8 * index, "address": "0x%x" % element,
                "from": "p" if via.startswith("p ") else "balance"}

    # What the stream has been given and not yet written: std::cout writes
    # through C's stdout, which holds it from _IO_write_base to
    # _IO_write_ptr until a flush, std::endl's at each line.
    # The two pointers are the FILE's fifth and sixth fields, after an int
    # padded to a pointer's size and three read pointers, where the
    # program's debug information does not describe the FILE.
    stdout = "((struct _IO_FILE *) &_IO_2_1_stdout_)"
    if setup.get("wine"):
        # On Windows C's stdout is msvcrt's, which MinGW-w64's stdio.h
        # reaches by __acrt_iob_func(1); it holds what waits from _base to
        # _ptr.
        stdout = "((struct _iobuf *) 0x%x)" % int(value("__acrt_iob_func(1)"))

    def waiting():
        if setup.get("wine"):
            start, end = int(value(stdout + "->_base")), int(value(stdout + "->_ptr"))
            return bytes(inferior.read_memory(start, end - start)).decode() if end > start else ""
        try:
            start = int(value(stdout + "->_IO_write_base"))
            end = int(value(stdout + "->_IO_write_ptr"))
        except gdb.error:
            at = int(value("(char *) &_IO_2_1_stdout_"))
            start, end = (int.from_bytes(bytes(inferior.read_memory(at + k * sizes["p"], sizes["p"])),
                                         setup["byte_order"]) for k in (4, 5))
        return bytes(inferior.read_memory(start, end - start)).decode() if end > start else ""

    def snapshot(line, i):
        step = {"line": line, "i": i, "p": None, "p_bytes": None, "balance": None, "read": None,
                "instructions": instructions()}
        if previous >= filled:
            memory = bytes(inferior.read_memory(int(value("&balance[0]")), sizes["balance"]))
            step["balance"] = [
                {
                    "address": address("&balance[%d]" % k),
                    "value": str(value("balance[%d]" % k)),
                    "bytes": ["%02x" % b for b in memory[8 * k : 8 * k + 8]],
                }
                for k in range(facts["count"])
            ]
        if previous > assigned or (previous == assigned and line != assigned):
            step["p"] = address("p")
            step["p_bytes"] = ["%02x" % b for b in
                               bytes(inferior.read_memory(int(value("&p")), sizes["p"]))]
        if line in reads and i is not None:
            via = reads[line]
            step["read"] = {
                "via": via,
                "index": i,
                "address": address(via),
                "value": str(value("*(%s)" % via)),
                "sum": address_sum(step["instructions"], via, i),
            }
        with open(output_path, "rb") as written:
            # Windows writes each line's end as \r\n, which the page
            # shows as the new line it is.
            step["output"] = written.read().decode().replace("\r\n", "\n")
        step["waiting"] = waiting()
        return step

    def to_loop_test(i):
        """Runs the loop line's increment, one instruction at a time, and
        stops at its test, where i has its new value."""
        line = gdb.selected_frame().find_sal().line
        for _ in range(64):
            gdb.execute("stepi", to_string=True)
            frame = gdb.selected_frame()
            if frame.name() != "main" or frame.find_sal().line != line or int(value("i")) != i:
                return frame.name() == "main" and frame.find_sal().line == line
        return False

    steps = []
    previous = 0
    while inferior.pid != 0 and gdb.selected_frame().name() == "main":
        line = gdb.selected_frame().find_sal().line
        note_slots()
        # i is in scope on its loop's line before it has been set; it counts
        # from the moment the loop has run its first line.
        i = None
        loop = None
        for start, end in bodies:
            if start < line <= end or (line == start and start < previous <= end):
                i = int(value("i"))
            if line == start and start < previous <= end:
                loop = (start, end)
        steps.append(snapshot(line, i))
        previous = line
        # The test that ends a loop is a step of its own, after the last
        # increment: each pass is stopped at its test, and the stop is kept
        # when `next` leaves the loop from there.
        if loop and to_loop_test(i):
            test = snapshot(line, int(value("i")))
            gdb.execute("next", to_string=True)
            after = gdb.selected_frame().find_sal().line if inferior.pid != 0 else 0
            if not loop[0] < after <= loop[1]:
                steps.append({"line": line, "loop_ends": True, **{k: v for k, v in test.items() if k != "line"}})
            continue
        gdb.execute("next", to_string=True)

    for step in steps:
        with_glosses(setup, step["instructions"], slots)
    with open(os.environ["RECORD_TRACE"], "w") as trace:
        json.dump({"sizeof": sizes, "cells": cells, "slots": dict(sorted(slots.items())),
                   "source": source, "steps": steps}, trace)
    if inferior.pid != 0:
        gdb.execute("kill", to_string=True)


# What the recorder takes from the build folder it is given: the file the
# build writes there for it, read once, and what the build read of main.cpp
# (facts.json).
BUILD = {}
FACTS = {}


def take_from_build(folder):
    """Reads what the build in folder says for the recorder; exits, saying
    what to do, where there is none."""
    said = os.path.join(folder, "recorder.json")
    try:
        with open(said) as text:
            BUILD.update(json.load(text))
    except FileNotFoundError:
        sys.exit("%s has no recorder.json, which a build of this source tree for this machine, with its "
                 "tests, writes: configure one (cmake -S . -B build) and give its folder (--build build)" % folder)
    BUILD["folder"] = folder
    BUILD["facts"] = os.path.abspath(os.path.join(folder, "facts.json"))
    with open(BUILD["facts"]) as text:
        FACTS.update(json.load(text))


def preset(name):
    """A configure preset's cache variables and toolchain file, with what
    it inherits as CMake reads them: a preset's own fields over the first
    of its inherits that has them, and so on down."""
    with open(os.path.join(ROOT, "CMakePresets.json")) as text:
        presets = {p["name"]: p for p in json.load(text)["configurePresets"]}

    def resolved(name):
        if name not in presets:
            sys.exit("CMakePresets.json has no configure preset %s, which record.py builds with" % name)
        found = presets[name]
        parents = found.get("inherits", [])
        variables, toolchain_file = {}, None
        for parent in reversed([parents] if isinstance(parents, str) else parents):
            inherited, inherited_file = resolved(parent)
            variables.update(inherited)
            toolchain_file = inherited_file or toolchain_file
        for key, value in found.get("cacheVariables", {}).items():
            value = value["value"] if isinstance(value, dict) else value
            variables[key] = ("TRUE" if value else "FALSE") if isinstance(value, bool) else value
        return variables, found.get("toolchainFile", toolchain_file)

    variables, toolchain_file = resolved(name)
    if toolchain_file:
        toolchain_file = os.path.join(ROOT, toolchain_file.replace("${sourceDir}", ROOT))
    return variables, toolchain_file


def toolchain(setup):
    return preset_tools(setup["preset"])


@functools.lru_cache(maxsize=None)
def preset_tools(name):
    """The compiler that a preset builds with, and the emulator it runs
    the machine's programs with (None where they run here): the preset's
    CMAKE_CXX_COMPILER, or the one its toolchain file sets, which CMake
    reads with the preset's cache variables; and its ARRAY_REPORT_EMULATOR."""
    variables, toolchain_file = preset(name)
    compiler = variables.get("CMAKE_CXX_COMPILER")
    if not compiler and toolchain_file:
        with tempfile.TemporaryDirectory(prefix="array-report-toolchain-") as work:
            script, answer = os.path.join(work, "compiler.cmake"), os.path.join(work, "compiler.txt")
            with open(script, "w") as out:
                out.write('include("${TOOLCHAIN}")\nfile(WRITE "${ANSWER}" "${CMAKE_CXX_COMPILER}")\n')
            subprocess.run([BUILD["cmake"]] + ["-D%s=%s" % item for item in sorted(variables.items())]
                           + ["-DTOOLCHAIN=" + toolchain_file, "-DANSWER=" + answer, "-P", script],
                           check=True, stdout=subprocess.DEVNULL, cwd=work)
            with open(answer) as text:
                compiler = text.read()
    if not compiler:
        sys.exit("the preset %s names no C++ compiler, neither itself nor in a toolchain file" % name)
    return {"compiler": compiler, "emulator": variables.get("ARRAY_REPORT_EMULATOR")}


def build_program(setup, program):
    """Compiles the program for a machine, unoptimized, with debug
    information and statically, from the files the build compiles into it
    on the machine's system (its list less the headers); exits, naming
    them, where they do not make the program."""
    compiler = toolchain(setup)["compiler"]
    listed = BUILD["sources"][setup["sources"]]
    sources = [os.path.join(ROOT, name) for name in listed if name.endswith(".cpp")]
    if not sources or subprocess.run([compiler, "-std=c++17", "-g", "-O0", "-static", "-o", program]
                                     + sources).returncode != 0:
        sys.exit("%s does not make the program of the build's %s sources, %s, as %s lists them"
                 % (compiler, setup["sources"], ", ".join(listed), os.path.join(BUILD["folder"], "recorder.json")))


def missing_tools(setup):
    """The tools that recording for a machine needs
    and this machine lacks."""
    wine = ["unshare", "ip", "wineboot", "wineserver", "winedbg"] if setup.get("wine") else []
    return [tool for tool in [tool for _, tool in tools_of(setup)] + wine if shutil.which(tool) is None]


def tools_of(setup):
    """Each tool the recording takes, by what the trace calls it."""
    tools = toolchain(setup)
    return [("compiler", tools["compiler"]), ("debugger", setup["gdb"])] + \
        ([("emulator", tools["emulator"])] if tools["emulator"] else []) + \
        ([("emulator", "wine")] if setup.get("wine") else [])


@functools.lru_cache(maxsize=None)
def version_of(role, tool):
    """A tool with its version, as "g++ 12.2.0" or "gdb 13.1"; asked once a
    run."""
    if role == "compiler":
        said = subprocess.run([tool, "-dumpfullversion"], capture_output=True, text=True).stdout.strip()
    else:
        first = subprocess.run([tool, "--version"], capture_output=True, text=True).stdout.split("\n")[0]
        # "GNU gdb (Debian 13.1-3) 13.1", "qemu-s390x version 7.2.22 (Debian ...)",
        # "wine-8.0 (Debian 8.0~repack-4)"
        found = re.search(r"version (\S+)", first) or re.search(r"^wine-(\S+)", first) or re.search(r"(\S+)$", first)
        said = found.group(1) if found else first
    return "%s %s" % (tool, said)


def recorded_with(setup):
    """What a trace says it was recorded with, by its keys."""
    return {role: version_of(role, tool) for role, tool in tools_of(setup)}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# Starts the program suspended, with its standard output the file named,
# prints its process id and lets it go once a debugger is attached: winedbg
# would start it in a console of its own, which Wine without a display
# cannot make, and where no write succeeds.
LAUNCHER = r"""
#include <windows.h>
#include <cstdio>

int main(int argc, char **argv)
{
	if (argc != 3)
		return 2;
	SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
	HANDLE output = CreateFileA(argv[2], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
	                            CREATE_ALWAYS, 0, nullptr);
	STARTUPINFOA start = {};
	start.cb = sizeof start;
	start.dwFlags = STARTF_USESTDHANDLES;
	start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
	start.hStdOutput = output;
	start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
	PROCESS_INFORMATION made;
	if (output == INVALID_HANDLE_VALUE ||
	    !CreateProcessA(nullptr, argv[1], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr, &start, &made))
		return 1;
	std::printf("%lu\n", made.dwProcessId);
	std::fflush(stdout);
	BOOL attached = FALSE;
	while (!attached) {
		Sleep(10);
		CheckRemoteDebuggerPresent(made.hProcess, &attached);
	}
	ResumeThread(made.hThread);
	WaitForSingleObject(made.hProcess, INFINITE);
	return 0;
}
"""

# What Wine runs with, as the test suite's Wine runs: no display, none of
# its chatter, none of the helpers a fresh prefix would start.
WINE_ENVIRONMENT = {"TERM": "dumb", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe="}


def interfaces_besides_loopback():
    """The network interfaces this process's namespace has, other than lo."""
    with open("/proc/self/net/dev") as text:
        names = [line.split(":")[0].strip() for line in text.read().split("\n")[2:] if ":" in line]
    return [name for name in names if name != "lo"]


def refuse_stub_beside_others():
    """Exits, saying why, where this namespace has an interface but lo."""
    others = interfaces_besides_loopback()
    if others:
        sys.exit("record.py: refusing to start winedbg's stub, which listens on every interface, beside %s: "
                 "it runs in a network namespace with nothing but loopback" % ", ".join(others))


def check_refusal():
    """Checks that the recorder would not start winedbg's stub here, in a
    namespace with other interfaces than lo."""
    if not interfaces_besides_loopback():
        print("skipped: this network namespace has nothing but loopback, where the stub may start")
        return SKIPPED
    try:
        refuse_stub_beside_others()
    except SystemExit as refused:
        print(refused.code)
        return 0
    print("the recorder would start winedbg's stub beside %s" % ", ".join(interfaces_besides_loopback()))
    return 1


def record_in_namespace(machine):
    """The trace of a machine recorded under Wine: this recorder again, in a
    network namespace of its own (unprivileged, a user namespace with it),
    where winedbg's stub, listening on every interface, is reachable from
    nothing but the recorder."""
    isolate = ["unshare", "--net"] if os.geteuid() == 0 else ["unshare", "--map-root-user", "--net"]
    with tempfile.TemporaryDirectory(prefix="array-report-trace-", dir="/tmp") as work:
        answer = os.path.join(work, "trace.json")
        subprocess.run(isolate + [sys.executable, os.path.abspath(__file__), "--build", BUILD["folder"],
                                  "--record-isolated", machine, answer], check=True, stdin=subprocess.DEVNULL)
        with open(answer) as text:
            return json.load(text)


def wait_for(found, process, what):
    """What found() gives once it gives something, waiting for it while
    process runs; exits, saying what it waited for, when it never comes."""
    for _ in range(600):
        answer = found()
        if answer:
            return answer
        if process.poll() is not None:
            break
        time.sleep(0.1)
    sys.exit("record.py: no %s came" % what)


def first_line(path):
    with open(path) as text:
        return text.read().strip()


def listening_port():
    """The port of a TCP socket listening in this network namespace, in
    which nothing but winedbg's stub listens; None before it does."""
    with open("/proc/self/net/tcp") as text:
        for line in text.read().split("\n")[1:]:
            fields = line.split()
            if len(fields) > 3 and fields[3] == "0A":
                return str(int(fields[1].split(":")[1], 16))
    return None


def record_under_wine(machine):
    """The trace of the Windows .exe, run under Wine in a fresh prefix and
    attached to by winedbg's stub; refuses to start the stub where any
    network interface but loopback is up."""
    setup = MACHINES[machine]
    refuse_stub_beside_others()
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    compiler = toolchain(setup)["compiler"]
    with tempfile.TemporaryDirectory(prefix="array-report-steps-", dir="/tmp") as work:
        program = os.path.join(work, "array-report.exe")
        build_program(setup, program)
        launcher = os.path.join(work, "launch.exe")
        with open(launcher + ".cpp", "w") as out:
            out.write(LAUNCHER)
        subprocess.run([compiler, "-O1", "-static", "-o", launcher, launcher + ".cpp"], check=True)
        output = os.path.join(work, "output.txt")
        open(output, "w").close()
        wine = {"PATH": os.environ.get("PATH", ""), "HOME": work,
                "WINEPREFIX": os.path.join(work, "wine-prefix"), **WINE_ENVIRONMENT}
        quiet = {"env": wine, "cwd": work, "stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
                 "stderr": subprocess.DEVNULL}
        subprocess.run(["wineboot", "--init"], check=True, **quiet)
        subprocess.run(["wineserver", "--wait"], check=True, **quiet)
        started = []
        try:
            with open(os.path.join(work, "pid.txt"), "w") as said:
                started.append(subprocess.Popen(["wine", launcher, "array-report.exe",
                                                 "Z:" + output.replace("/", "\\")], **{**quiet, "stdout": said}))
            pid = wait_for(lambda: first_line(os.path.join(work, "pid.txt")), started[0],
                           "process id from the launcher")
            started.append(subprocess.Popen(["winedbg", "--gdb", "--no-start", pid], **quiet))
            port = wait_for(listening_port, started[1], "port from winedbg's stub")
            env = {"PATH": wine["PATH"], "HOME": work, "TERM": "dumb", "RECORD_MACHINE": machine,
                   "RECORD_SOURCE": os.path.join(ROOT, "main.cpp"), "RECORD_OUTPUT": output,
                   "RECORD_FACTS": BUILD["facts"],
                   "RECORD_REMOTE": port, "RECORD_TRACE": os.path.join(work, "trace.json")}
            subprocess.run([setup["gdb"], "-q", "-batch", "-nx", "-x", os.path.abspath(__file__), program],
                           env=env, cwd=work, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
            with open(env["RECORD_TRACE"]) as trace:
                recorded = json.load(trace)
        finally:
            for process in reversed(started):
                process.kill()
                process.wait()
            subprocess.run(["wineserver", "-k"], **quiet)
    return {"machine": machine, "title": setup["title"], "instruction_set": setup["instruction_set"],
            **recorded_with(setup), **recorded}


def record(machine):
    """The trace of one machine, as a dictionary."""
    setup = MACHINES[machine]
    if setup.get("wine"):
        return record_in_namespace(machine)
    tools = toolchain(setup)
    # The program's path, and the folder gdb starts it from through the
    # shell (which passes it on as PWD), have the same lengths everywhere,
    # for the same reason.
    with tempfile.TemporaryDirectory(prefix="array-report-steps-", dir="/tmp") as work:
        program = os.path.join(work, "array-report")
        build_program(setup, program)
        output = os.path.join(work, "output.txt")
        open(output, "w").close()
        env = {
            "PATH": os.environ.get("PATH", ""),
            "HOME": work,
            "TERM": "dumb",
            "RECORD_MACHINE": machine,
            "RECORD_SOURCE": os.path.join(ROOT, "main.cpp"),
            "RECORD_FACTS": BUILD["facts"],
            "RECORD_OUTPUT": output,
            "RECORD_TRACE": os.path.join(work, "trace.json"),
        }
        command = [setup["gdb"], "-q", "-batch", "-nx"]
        if "architecture" in setup:
            command += ["-ex", "set architecture " + setup["architecture"]]
        command += ["-x", os.path.abspath(__file__), program]
        emulator = None
        if tools["emulator"]:
            port = free_port()
            env["RECORD_REMOTE"] = str(port)
            with open(output, "w") as out:
                emulator = subprocess.Popen(
                    [tools["emulator"], "-g", str(port), program],
                    stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.DEVNULL,
                    env={"TERM": "dumb"}, cwd=work)
            time.sleep(0.3)
        try:
            subprocess.run(command, env=env, cwd=work, check=True, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL)
        finally:
            if emulator is not None:
                emulator.kill()
                emulator.wait()
        with open(env["RECORD_TRACE"]) as trace:
            recorded = json.load(trace)
    return {"machine": machine, "title": setup["title"], "instruction_set": setup["instruction_set"],
            **recorded_with(setup), **recorded}


@functools.lru_cache(maxsize=None)
def page_data(name, variable):
    """The JSON that a script of the page beside this file gives a window
    variable; {} where it gives none. Read once a run, and not to be
    changed by its callers."""
    with open(os.path.join(HERE, name)) as text:
        content = text.read()
    assignment = "window.%s = " % variable
    if assignment not in content:
        return {}
    return json.JSONDecoder().raw_decode(content, content.index(assignment) + len(assignment))[0]


def sentences():
    """What each line does, by the line's text."""
    return page_data("lines.js", "arrayReportLines")


def loop_end_sentences():
    """What the test that ends a loop does, by its for line's text."""
    return page_data("lines.js", "arrayReportLoopEnds")


def glosses():
    """What each instruction does, by instruction set and gloss key."""
    return page_data("instructions.js", "arrayReportInstructions")


def gloss_faults(setup, instructions, slots, where):
    """What is wrong with the glosses shown for the instructions: a key
    that is not the one the instruction calls for, or has no gloss."""
    known = glosses().get(setup["instruction_set"], {})
    faults = []
    for instruction in instructions:
        due = gloss_key(setup, instruction, slots)
        shown = instruction.get("gloss")
        text = "%s %s" % (instruction["mnemonic"], instruction["operands"])
        if shown != due:
            faults.append("%s: %s is glossed as %s, but it is %s" % (where, text, shown, due))
        elif due not in known:
            faults.append("%s: instructions.js has no gloss %s for %s on %s"
                          % (where, due, text, setup["instruction_set"]))
    return faults


def why_not_exactly(setup, committed, name):
    """Why an exact comparison cannot be made here: "" when it can."""
    missing = missing_tools(setup)
    if missing:
        return "%s cannot be made again here: %s not installed" % (name, ", ".join(missing))
    here = recorded_with(setup)
    differ = [key for key in here if committed.get(key) != here[key]]
    if differ:
        return "%s was recorded with %s, this machine has %s" % (
            name, ", ".join(str(committed.get(key)) for key in differ), ", ".join(here[key] for key in differ))
    return ""


def trace_path(machine):
    return os.path.join(HERE, "trace-%s.js" % machine)


PREFIX = "window.arrayReportTraces = window.arrayReportTraces || [];\nwindow.arrayReportTraces.push("
SUFFIX = ");\n"


def write(trace):
    with open(trace_path(trace["machine"]), "w") as out:
        out.write("// Recorded by docs/steps/record.py: do not edit.\n")
        out.write(PREFIX + json.dumps(trace, indent=1) + SUFFIX)


def read(machine):
    with open(trace_path(machine)) as text:
        content = text.read()
    start = content.index(PREFIX) + len(PREFIX)
    return json.loads(content[start : content.rindex(SUFFIX)])


PAGE = os.path.join(HERE, "index.html")
LISTING_START = "<!-- main.cpp, written by docs/steps/record.py -->\n"
LISTING_END = "<!-- end of main.cpp -->"
TRACES_START = "<!-- the traces, in MACHINES' order, written by docs/steps/record.py -->\n"
TRACES_END = "<!-- end of the traces -->"


def main_cpp():
    with open(os.path.join(ROOT, "main.cpp")) as text:
        return text.read().split("\n")[:-1]


def between(page, start_marker, end_marker, content):
    """The page with what stands between the two markers written anew:
    content(indent), given the indent of the line the start marker is on."""
    start = page.index(start_marker) + len(start_marker)
    end = page.index(end_marker, start)
    marker_at = start - len(start_marker)
    indent = page[page.rindex("\n", 0, marker_at) + 1 : marker_at]
    return page[:start] + content(indent) + page[end:]


def page_as_recorded():
    """index.html with main.cpp's listing as it is now, for the page
    without scripts, and a script for each machine's trace, in the order
    the page offers them."""
    with open(PAGE) as text:
        page = text.read()

    def scripts(indent):
        return "".join('%s<script src="%s"></script>\n' % (indent, os.path.basename(trace_path(machine)))
                       for machine in MACHINES)

    def listing(indent):
        items = "".join("%s  <li>%s</li>\n" % (indent, html.escape(line, quote=False) or " ")
                        for line in main_cpp())
        return '%s<ol class="source listing" aria-label="main.cpp">\n%s%s</ol>\n%s' % (
            indent, items, indent, indent)

    return between(between(page, TRACES_START, TRACES_END, scripts), LISTING_START, LISTING_END, listing)


def addresses(value):
    """Every address in a trace, in the order they appear."""
    if isinstance(value, dict):
        return [a for item in value.values() for a in addresses(item)]
    if isinstance(value, list):
        return [a for item in value for a in addresses(item)]
    if isinstance(value, str) and re.fullmatch(r"0x[0-9a-f]+", value):
        return [int(value, 16)]
    return []


LOOP = re.compile(r"^for \(int i = (\d+); i < \w+; i\+\+\) \{$")
# A declaration that sets nothing, such as `double *p;`: gdb does not stop there.
BARE_DECLARATION = re.compile(r"^(?!return\b)[\w:]+[\s*&]+[A-Za-z_]\w*(\[\d*\])?;$")


def steps_of(source):
    """The steps every toolchain's run of main.cpp stops at, read from its
    text, as (line, i, loop_ends): each statement of main; each loop's line
    once to set i, after each pass to step it, and at the test that ends
    it; main's closing brace."""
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
            loop = LOOP.match(text)
            if loop:
                end = closing(n)
                body = statements(n + 1, end - 1)
                result.append((n, None, False))
                bound = next(each["bound"] for each in FACTS["loops"] if each["number"] == n)
                for i in range(int(loop.group(1)), bound):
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


def initial_values():
    """balance's values as main.cpp sets them."""
    return [float(value) for value in FACTS["values"]]


def stream_text(number):
    """A double as std::cout prints it by default: %g, six significant digits."""
    return "%g" % number


def output_of(source, steps, values):
    """What the run has written and what waits in C's stdout before each
    step, and the whole output, as main.cpp says with these values of
    balance: a line waits until its std::endl flushes it."""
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
            elif piece == "i":
                held += str(i)
            elif through:
                held += stream_text(values[i])
            else:
                raise ValueError("main.cpp line %d gives the stream %s, which the check cannot follow" % (line, piece))
    return before, written + held


def every_toolchain(trace):
    """What every toolchain's recording of main.cpp gives, with no address,
    register or instruction of its own: each address as its distance from
    balance[0]."""
    base = int(trace["cells"]["balance"], 16)

    def at(address):
        return None if address is None else int(address, 16) - base

    steps = []
    for step in trace["steps"]:
        read = step["read"]
        steps.append({
            "line": step["line"], "i": step["i"], "loop_ends": step.get("loop_ends", False),
            "p": at(step["p"]),
            "balance": None if step["balance"] is None else
            [[at(cell["address"]), cell["value"], cell["bytes"]] for cell in step["balance"]],
            "read": None if read is None else
            {"via": read["via"], "index": read["index"], "address": at(read["address"]), "value": read["value"],
             "sum": {"from": read["sum"]["from"], "base": at(read["sum"]["base"]),
                     "offset": read["sum"]["offset"], "address": at(read["sum"]["address"])}},
            "output": step["output"], "waiting": step["waiting"],
        })
    cell_p = int(trace["cells"]["p"], 16)
    return {"sizeof": trace["sizeof"], "source": trace["source"], "steps": steps,
            "p outside balance": cell_p + trace["sizeof"]["p"] <= base
            or cell_p >= base + trace["sizeof"]["balance"]}


def trace_faults(machine, trace, source, program_output):
    """What the trace shows that no run of main.cpp can: every fault found."""
    setup = MACHINES[machine]
    faults = []
    order = "<" if setup["byte_order"] == "little" else ">"
    expected = steps_of(source)
    got = [(step["line"], step["i"], step.get("loop_ends", False)) for step in trace["steps"]]
    if got != expected:
        first = next((k for k, (a, b) in enumerate(zip(got, expected)) if a != b), min(len(got), len(expected)))
        faults.append("step %d is %s, and main.cpp makes it %s (line, i, loop ends)"
                      % (first + 1, got[first] if first < len(got) else "missing",
                         expected[first] if first < len(expected) else "no step"))
        return faults
    values = initial_values()
    before, whole = output_of(source, expected, values)
    filled = FACTS["lines"]["declaration"]["number"]
    assigned = FACTS["lines"]["assignment"]["number"]
    if trace["sizeof"]["balance"] != FACTS["bytes"] or trace["sizeof"]["p"] not in (4, 8):
        faults.append("sizeof is %s: balance is %d doubles, and a pointer is 4 or 8 bytes"
                      % (trace["sizeof"], len(values)))
    base = int(trace["cells"]["balance"], 16)
    cell_p = int(trace["cells"]["p"], 16)
    if base <= cell_p < base + 8 * len(values):
        faults.append("&p, %s, lies inside balance" % trace["cells"]["p"])
    slots = trace.get("slots", {})
    if slots.get("p") and slots.get("balance") and \
            cell_p - base != slots["p"][0][0] - slots["balance"][0][0]:
        faults.append("the cells' addresses and their places in the frame disagree")
    has_run = set()
    said, ends = sentences(), loop_end_sentences()
    for number, (step, (line, i, loop_ends), (written, held)) in enumerate(zip(trace["steps"], expected, before), 1):
        at = "step %d (line %d)" % (number, line)
        text = source[line - 1].strip()
        if not loop_ends and text not in said:
            faults.append("%s: lines.js has no sentence for %s" % (at, text))
        if loop_ends and text not in ends:
            faults.append("%s: lines.js has no sentence for the test that ends %s" % (at, text))
        if step["output"] != written or step["waiting"] != held:
            faults.append("%s: written %r and waiting %r, where main.cpp has written %r and %r waiting"
                          % (at, step["output"], step["waiting"], written, held))
        if filled in has_run:
            cells = step["balance"] or []
            if len(cells) != len(values):
                faults.append("%s: balance has %d cells, not %d" % (at, len(cells), len(values)))
            for k, (cell, value) in enumerate(zip(cells, values)):
                if int(cell["address"], 16) != base + 8 * k:
                    faults.append("%s: balance[%d] is at %s, not %d bytes past balance's %s"
                                  % (at, k, cell["address"], 8 * k, trace["cells"]["balance"]))
                if float(cell["value"]) != value:
                    faults.append("%s: balance[%d] holds %s, and main.cpp sets it to %r" % (at, k, cell["value"], value))
                if bytes.fromhex("".join(cell["bytes"])) != struct.pack(order + "d", float(cell["value"])):
                    faults.append("%s: balance[%d]'s bytes %s are not %s as a %s-endian double"
                                  % (at, k, " ".join(cell["bytes"]), cell["value"], setup["byte_order"]))
        elif step["balance"] is not None:
            faults.append("%s: balance shows values before line %d has filled it" % (at, filled))
        if assigned in has_run:
            if step["p"] is None or int(step["p"], 16) != base:
                faults.append("%s: p is %s, not balance[0]'s address %s" % (at, step["p"], trace["cells"]["balance"]))
            elif bytes.fromhex("".join(step["p_bytes"])) != base.to_bytes(trace["sizeof"]["p"], setup["byte_order"]):
                faults.append("%s: p's bytes %s are not its value %s" % (at, " ".join(step["p_bytes"]), step["p"]))
        elif step["p"] is not None:
            faults.append("%s: p shows a value before line %d has set it" % (at, assigned))
        through = READ.search(text)
        read = step["read"]
        if through and i is not None:
            via = through.group(1)
            if read is None:
                faults.append("%s: the line reads *(%s + i), and the step shows no read" % (at, via))
            else:
                cell = base + 8 * i
                sum_ = read["sum"]
                if read["via"] != via + " + i" or read["index"] != i or sum_["from"] != via:
                    faults.append("%s: the read goes through %s with index %s (the sum from %s), "
                                  "and the line reads *(%s + i) with i = %d"
                                  % (at, read["via"], read["index"], sum_["from"], via, i))
                if int(read["address"], 16) != cell or int(sum_["address"], 16) != cell or \
                        int(sum_["base"], 16) != base or sum_["offset"] != 8 * i:
                    faults.append("%s: the read's address %s = %s + %s is not balance[%d]'s, %d bytes past %s"
                                  % (at, read["address"], sum_["base"], sum_["offset"], i, 8 * i,
                                     trace["cells"]["balance"]))
                if float(read["value"]) != values[i]:
                    faults.append("%s: the read gives %s, and balance[%d] is %r" % (at, read["value"], i, values[i]))
                # The line this read's value ends, as the program printed it.
                shown = program_output.split("\n")[written.count("\n")] if program_output is not None else None
                if shown is not None and not shown.endswith(" " + stream_text(float(read["value"]))):
                    faults.append("%s: the read gives %s, which std::cout prints as %s, and the program's line "
                                  "shows %r" % (at, read["value"], stream_text(float(read["value"])), shown))
        elif read is not None:
            faults.append("%s: the step shows a read, and the line reads nothing" % at)
        if through and i is not None and not any(via_mark(instruction, through.group(1))
                                                 for instruction in step["instructions"]):
            faults.append("%s: no instruction of the line goes through %s" % (at, through.group(1)))
        if through and through.group(1) != "p" and any(via_mark(instruction, "p") for instruction in step["instructions"]):
            faults.append("%s: the line reads through %s, and an instruction of it touches p's cell"
                          % (at, through.group(1)))
        faults += gloss_faults(setup, step["instructions"], slots, at)
        has_run.add(line)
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


def via_mark(instruction, via):
    """Whether an instruction is the one that shows the name a read goes
    through: loading p from its cell, or forming balance's address."""
    return via in instruction["marks"]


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


def how_to_renew(machine=None):
    """What brings a machine's stale trace (the page's listing for none)
    in line: the build's command
    that writes every copy of what the program shows anew, this recorder's
    with them, or this recorder for the one alone."""
    if machine is None:
        what = "index.html's listing"
    else:
        what = os.path.basename(trace_path(machine))
    alone = " ".join(["docs/steps/record.py", "--build", BUILD["folder"]] + ([machine] if machine else []))
    return "bring every copy in line with: %s\n(or, for %s alone: %s)" % (BUILD["update_copies"], what, alone)


def check(machine, program):
    """Checks the committed trace for what every toolchain's run of
    main.cpp must give, and a fresh recording on those parts, where this
    machine can record it."""
    committed = read(machine)
    source = main_cpp()
    name = os.path.basename(trace_path(machine))
    missing = missing_tools(MACHINES[machine])
    if committed["source"] != source:
        if missing:
            print("skipped: %s is stale: it shows another main.cpp than the one here, and %s cannot be "
                  "recorded here: %s not installed" % (name, machine, ", ".join(missing)))
            return SKIPPED
        print("%s shows another main.cpp than the one here" % name)
        print(how_to_renew(machine))
        return 1
    with open(PAGE) as text:
        if text.read() != page_as_recorded():
            print("index.html lists another main.cpp, or loads other traces, than the ones here")
            print(how_to_renew())
            return 1
    printed = program_prints(program) if program else None
    if program and printed is None:
        return 1
    faults = trace_faults(machine, committed, source, printed)
    if faults:
        print("\n".join(faults[:12]))
        if len(faults) > 12:
            print("and %d more" % (len(faults) - 12))
        # What lines.js or instructions.js lack is written there by hand, and
        # so is the expected output; anything else is the trace's, recorded
        # again.
        if any("lines.js" not in fault and "instructions.js" not in fault
               and BUILD["expected_output"] not in fault for fault in faults):
            print(how_to_renew(machine))
        return 1
    print("%s holds what every toolchain's run of main.cpp must give" % name)
    if printed is None:
        print("not checked: %s against the program's output: no --program given" % name)
    if missing:
        print("not checked: %s against a fresh recording: %s not installed" % (name, ", ".join(missing)))
        return 0
    fresh = every_toolchain(record(machine))
    was = every_toolchain(committed)
    if fresh != was:
        say_first_difference(fresh["steps"], was["steps"], " from a fresh recording here")
        print(how_to_renew(machine))
        return 1
    print("and so does a fresh recording here")
    return 0


def say_first_difference(fresh_steps, committed_steps, where):
    """Says which step of a fresh recording first differs from the committed
    one, or that their numbers of steps do."""
    for number, (new, was) in enumerate(zip(fresh_steps, committed_steps), 1):
        if new != was:
            print("step %d differs%s:\n  recorded now: %s\n  committed:    %s" % (number, where, new, was))
            return
    print("the number of steps differs%s: %d recorded now, %d committed"
          % (where, len(fresh_steps), len(committed_steps)))


def check_exactly(machine):
    """Records again and compares with the committed trace, exactly: the run
    gets the same environment wherever it is recorded, so with the same
    tools it lies at the same addresses and runs the same instructions."""
    committed = read(machine)
    name = os.path.basename(trace_path(machine))
    unmade = why_not_exactly(MACHINES[machine], committed, name)
    if unmade:
        print("skipped: exact comparison not made: " + unmade)
        return SKIPPED
    if committed["source"] != main_cpp():
        print("%s shows another main.cpp than the one here" % name)
        print(how_to_renew(machine))
        return 1
    fresh = record(machine)
    if fresh == committed:
        print("%s is the run recorded here, byte for byte" % name)
        return 0
    say_first_difference(fresh["steps"], committed["steps"], "")
    shifts = {new - was for new, was in zip(addresses(fresh), addresses(committed))}
    if len(shifts) == 1 and shifts != {0}:
        print("every address differs from the committed one by the same %+#x: the stack "
              "starts elsewhere on this machine (its kernel places it), so no run here can "
              "give the committed addresses" % shifts.pop())
    print(how_to_renew(machine))
    return 1


def main(arguments):
    known = list(MACHINES)
    usage = ("usage: record.py --build DIR [MACHINE... | --check MACHINE [--program PATH] | --check-exact MACHINE]\n"
             "DIR: a build folder for this machine, such as build; MACHINE: " + "|".join(known))
    if "--build" not in arguments[:-1]:
        sys.exit(usage)
    at = arguments.index("--build")
    take_from_build(arguments[at + 1])
    arguments = arguments[:at] + arguments[at + 2:]
    if arguments[:1] == ["--check"]:
        if len(arguments) not in (2, 4) or arguments[1] not in known or arguments[2:3] not in ([], ["--program"]):
            sys.exit(usage)
        program = arguments[3] if len(arguments) == 4 else None
        return check(arguments[1], program)
    if arguments == ["--check-refusal"]:
        return check_refusal()
    if arguments[:1] == ["--record-isolated"] and len(arguments) == 3 and arguments[1] in known:
        with open(arguments[2], "w") as out:
            json.dump(record_under_wine(arguments[1]), out)
        return 0
    if arguments[:1] == ["--check-exact"]:
        if len(arguments) != 2 or arguments[1] not in known:
            sys.exit(usage)
        return check_exactly(arguments[1])
    machines = arguments or known
    page = page_as_recorded()
    with open(PAGE, "w") as out:
        out.write(page)
    for machine in machines:
        if machine not in MACHINES:
            sys.exit("unknown machine %s; known: %s" % (machine, ", ".join(MACHINES)))
        missing = missing_tools(MACHINES[machine])
        if missing:
            print("skipped %s: %s not installed" % (machine, ", ".join(missing)))
            continue
        write(record(machine))
        print("recorded %s" % trace_path(machine))
    return 0


if __name__ == "__main__":
    try:
        import gdb  # noqa: F401
    except ImportError:
        sys.exit(main(sys.argv[1:]))
    in_gdb()
