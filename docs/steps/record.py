#!/usr/bin/env python3
"""Records array-report's run, step by step, on real machines, for the page
beside this file.

    docs/steps/record.py                 record every machine whose tools are here
    docs/steps/record.py MACHINE...      record only these
    docs/steps/record.py --check MACHINE record again and compare with the
                                         committed trace, exactly; exit 77
                                         when this machine's tools are missing

For each machine main.cpp is compiled as a static program, unoptimized and
with debug information, with that machine's compiler and run under gdb in a
fixed environment, which steps through main with `next`
and records at each step the line about to run, i, p, the cells of
balance (address, value and bytes in memory order), the cell the step
reads and through which name, and the output written so far. x86-64 and
i686 run under gdb directly; s390x runs under qemu-s390x-static, which gdb
reaches through its stub. Each trace is written to trace-MACHINE.js, which
the page loads with a script tag, since a page opened from file:// may not
fetch files. The page's listing of main.cpp, which it shows without scripts,
is written into index.html at the same time.

Run by gdb (as `gdb -x record.py`), this same file does the recording; the
driver tells it what to do through the environment.
"""

import html
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Each machine: its name on the page, the compiler that builds for it, and
# how gdb runs it.
MACHINES = {
    "x86-64": {
        "title": "64-bit x86 (x86-64), little-endian",
        "compiler": "g++",
        "gdb": "gdb",
        "instruction_set": "x86-64",
        "frame": "rbp",
        "slots": ["{hex}(%rbp)"],
        "scaling": r"\(,%\w+,8\)",
        "load": r"^\(%(\w+)\)",
    },
    "i686": {
        "title": "32-bit x86 (i686), little-endian",
        "compiler": "i686-linux-gnu-g++",
        "gdb": "gdb",
        "instruction_set": "i686",
        "frame": "ebp",
        "slots": ["{hex}(%ebp)"],
        "scaling": r"\(,%\w+,8\)",
        "load": r"^\(%(\w+)\)$",
    },
    "s390x": {
        "title": "IBM Z (s390x), big-endian",
        "compiler": "s390x-linux-gnu-g++",
        "gdb": "gdb-multiarch",
        "emulator": "qemu-s390x-static",
        "architecture": "s390:64-bit",
        "instruction_set": "s390x",
        "frame": "r11",
        "slots": ["{dec}(%r11)", "%r11,{dec}"],
        "scaling": r"^sllg .*,3$",
        "load": r",0\(%(r\d+)\)$",
    },
}

# The home platform's .exe, built with MinGW-w64 and read from its debug
# information without being run: the page shows its instructions beside
# the recorded machines'.
# Its instructions are 32-bit x86's, written as for i686.
WINDOWS = {
    "title": "The Windows .exe (32-bit x86), read from the .exe, not recorded from a run",
    "compiler": "i686-w64-mingw32-g++",
    "gdb": "gdb-multiarch",
    **{key: MACHINES["i686"][key] for key in ("instruction_set", "frame", "slots", "scaling")},
}

SKIPPED = 77

# The instructions that make an address from a register and an offset,
# rather than reading memory there.
ADDRESS_FORMING = {"lea", "la", "lay", "aghik"}

# How a line of main.cpp reads an element: *(p + i) or *(balance + i).
READ = re.compile(r"\*\((\w+) \+ i\)")


def line_instructions(architecture, at, line, end, setup, offsets):
    """The instructions from at to the end of the line, each marked where it
    touches p's own cell, forms balance's address, or scales i by 8; offsets
    are p's and balance's from the frame's base register. Run inside gdb."""
    import gdb  # noqa: F401, only there when gdb runs this file

    def slots(offset):
        sign = "-" if offset < 0 else ""
        return [form.format(hex="%s0x%x" % (sign, abs(offset)), dec=offset) for form in setup["slots"]]

    result = []
    # The line table may cut a line into several entries; the line goes on
    # for as long as the addresses that follow belong to it, in main.
    while not result or (at < end and gdb.find_pc_line(at).line == line):
        instruction = architecture.disassemble(at)[0]
        at += instruction["length"]
        text = re.sub(r"\s+", " ", instruction["asm"]).strip()
        mnemonic, _, operands = text.partition(" ")
        marks = []
        if any(slot in operands for slot in slots(offsets["p"])):
            marks.append("p")
        if mnemonic in ADDRESS_FORMING and any(slot in operands for slot in slots(offsets["balance"])):
            marks.append("balance")
        if re.search(setup["scaling"], text):
            marks.append("scale")
        result.append({"address": "0x%x" % instruction["addr"], "mnemonic": mnemonic,
                       "operands": operands, "marks": marks})
    return result


def in_exe():
    """Lists the instructions of each line of main.cpp that reads an element,
    from the Windows .exe's debug information, without running it, and
    writes them as JSON; run inside gdb."""
    import gdb  # noqa: F401, only there when gdb runs this file

    setup = WINDOWS
    with open(os.environ["RECORD_SOURCE"]) as text:
        source = text.read().split("\n")
    reads = [n for n, line in enumerate(source, 1) if READ.search(line)]
    gdb.execute("set print asm-demangle on")
    # Where p and balance lie from the frame's base, as the debug
    # information says: "DW_OP_breg5 -20 [$ebp]".
    scope = gdb.execute("info scope main.cpp:%d" % reads[0], to_string=True)
    offsets = {name: int(offset) for name, offset in
               re.findall(r"Symbol (\w+) is .*?DW_OP_breg\d+ (-?\d+) \[\$%s\]" % setup["frame"], scope, re.S)}
    main = gdb.lookup_global_symbol("main").value().address
    block = gdb.block_for_pc(int(main))
    while block.function is None:
        block = block.superblock
    architecture = gdb.selected_inferior().architecture()
    lines = {}
    for line in reads:
        start = min(sal.pc for sal in gdb.decode_line("main.cpp:%d" % line)[1])
        lines[str(line)] = line_instructions(architecture, start, line, block.end, setup, offsets)
    with open(os.environ["RECORD_TRACE"], "w") as out:
        json.dump({"offsets": offsets, "lines": lines}, out)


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

    filled = line_of("double balance[5]")
    assigned = line_of("p = balance;")
    # A line that reads an element says so in its own text, *(NAME + i),
    # and NAME is the name it reads through.
    reads = {n: match.group(1) + " + i" for n, line in enumerate(source, 1)
             for match in [READ.search(line)] if match}
    loops = [n for n, line in enumerate(source, 1) if "for (" in line]
    bodies = [(loop, min(n for n in reads if n > loop)) for loop in loops]

    setup = MACHINES[os.environ["RECORD_MACHINE"]]
    gdb.execute("set pagination off")
    gdb.execute("set print asm-demangle on")
    gdb.execute("set suppress-cli-notifications on")
    gdb.execute("set print inferior-events off")
    gdb.execute("break main", to_string=True)
    if os.environ.get("RECORD_REMOTE"):
        gdb.execute("target remote :" + os.environ["RECORD_REMOTE"], to_string=True)
        gdb.execute("continue", to_string=True)
    else:
        # The environment and the program's path lie on the stack above
        # main's frame, so the run gets the same ones wherever it is
        # recorded: gdb would pass on its own, with the recorder's PATH and
        # the LINES and COLUMNS of its terminal.
        gdb.execute("unset environment", to_string=True)
        gdb.execute("set environment TERM=dumb", to_string=True)
        gdb.execute("run >" + output_path, to_string=True)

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

    def instructions():
        """The instructions of the line about to run, from the next one to
        run to the end of the line."""
        frame = gdb.selected_frame()
        function = frame.block()
        while function.function is None:
            function = function.superblock
        return line_instructions(frame.architecture(), frame.pc(), frame.find_sal().line,
                                 function.end, setup, offsets)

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

    # What the stream has been given and not yet written: what std::cout's
    # buffer, standard_output.h's, holds.
    stream = "'(anonymous namespace)::standard_output'"

    def waiting():
        start = int(value(stream + ".buffer_").address)
        end = start + int(value(stream + ".held_"))
        return bytes(inferior.read_memory(start, end - start)).decode() if end > start else ""
    steps = []
    previous = 0
    while inferior.pid != 0 and gdb.selected_frame().name() == "main":
        line = gdb.selected_frame().find_sal().line
        # i is in scope on its loop's line before it has been set; it counts
        # from the moment the loop has run its first line.
        i = None
        for start, end in bodies:
            if start < line <= end or (line == start and start < previous <= end):
                i = int(value("i"))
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
                for k in range(5)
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
            step["output"] = written.read().decode()
        step["waiting"] = waiting()
        steps.append(step)
        previous = line
        gdb.execute("next", to_string=True)

    with open(os.environ["RECORD_TRACE"], "w") as trace:
        json.dump({"sizeof": sizes, "cells": cells, "source": source, "steps": steps}, trace)
    if inferior.pid != 0:
        gdb.execute("kill", to_string=True)


def missing_tools(setup):
    """The tools that recording for a machine (MACHINES' or WINDOWS) needs
    and this machine lacks."""
    tools = [setup["compiler"], setup["gdb"]] + ([setup["emulator"]] if "emulator" in setup else [])
    return [tool for tool in tools if shutil.which(tool) is None]


def compiler_with_version(compiler):
    version = subprocess.run([compiler, "-dumpfullversion"], capture_output=True, text=True).stdout.strip()
    return "%s %s" % (compiler, version)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def record(machine):
    """The trace of one machine, as a dictionary."""
    setup = MACHINES[machine]
    # The program's path, and the folder gdb starts it from through the
    # shell (which passes it on as PWD), have the same lengths everywhere,
    # for the same reason.
    with tempfile.TemporaryDirectory(prefix="array-report-steps-", dir="/tmp") as work:
        program = os.path.join(work, "array-report")
        subprocess.run(
            [setup["compiler"], "-std=c++17", "-g", "-O0", "-static", "-o", program,
             os.path.join(ROOT, "main.cpp"), os.path.join(ROOT, "platform_posix.cpp")],
            check=True)
        output = os.path.join(work, "output.txt")
        open(output, "w").close()
        env = {
            "PATH": os.environ.get("PATH", ""),
            "HOME": work,
            "TERM": "dumb",
            "RECORD_MACHINE": machine,
            "RECORD_SOURCE": os.path.join(ROOT, "main.cpp"),
            "RECORD_OUTPUT": output,
            "RECORD_TRACE": os.path.join(work, "trace.json"),
        }
        command = [setup["gdb"], "-q", "-batch", "-nx"]
        if "architecture" in setup:
            command += ["-ex", "set architecture " + setup["architecture"]]
        command += ["-x", os.path.abspath(__file__), program]
        emulator = None
        if "emulator" in setup:
            port = free_port()
            env["RECORD_REMOTE"] = str(port)
            with open(output, "w") as out:
                emulator = subprocess.Popen(
                    [setup["emulator"], "-g", str(port), program],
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
    recorded = {"machine": machine, "title": setup["title"],
                "instruction_set": setup["instruction_set"],
                "compiler": compiler_with_version(setup["compiler"]), **recorded}
    return recorded


def page_data(name, variable):
    """The JSON that a script of the page beside this file gives a window
    variable."""
    with open(os.path.join(HERE, name)) as text:
        content = text.read()
    start = content.index("window.%s = " % variable) + len("window.%s = " % variable)
    return json.loads(content[start : content.rindex(";")])


def sentences():
    """What each line does, by the line's text."""
    return page_data("lines.js", "arrayReportLines")


def glosses():
    """What each instruction does, by instruction set and mnemonic."""
    return page_data("instructions.js", "arrayReportInstructions")


def unglossed(instruction_set, instructions):
    """Why the instructions cannot all be explained: "" when each has a
    gloss for its instruction set."""
    missing = sorted({instruction["mnemonic"] for instruction in instructions}
                     - set(glosses().get(instruction_set, {})))
    return "instructions.js has no gloss for %s on %s" % (", ".join(missing), instruction_set) if missing else ""


EXE = os.path.join(HERE, "exe-windows.js")
EXE_PREFIX = "window.arrayReportExe = "


def read_exe():
    """The Windows .exe's instructions for the lines that read an element,
    as a dictionary."""
    with tempfile.TemporaryDirectory(prefix="array-report-exe-", dir="/tmp") as work:
        program = os.path.join(work, "array-report.exe")
        subprocess.run([WINDOWS["compiler"], "-std=c++17", "-g", "-O0", "-static", "-o", program,
                        os.path.join(ROOT, "main.cpp")],
                       check=True)
        env = {"PATH": os.environ.get("PATH", ""), "HOME": work, "RECORD_EXE": "1",
               "RECORD_SOURCE": os.path.join(ROOT, "main.cpp"),
               "RECORD_TRACE": os.path.join(work, "exe.json")}
        subprocess.run([WINDOWS["gdb"], "-q", "-batch", "-nx", "-x", os.path.abspath(__file__), program],
                       env=env, cwd=work, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        with open(env["RECORD_TRACE"]) as text:
            listed = json.load(text)
    return {"title": WINDOWS["title"], "compiler": compiler_with_version(WINDOWS["compiler"]),
            "instruction_set": WINDOWS["instruction_set"], **listed}


def write_exe(listed):
    with open(EXE, "w") as out:
        out.write("// Read from the Windows .exe by docs/steps/record.py: do not edit.\n")
        out.write(EXE_PREFIX + json.dumps(listed, indent=1) + ";\n")


def check_exe():
    missing = missing_tools(WINDOWS)
    if missing:
        print("skipped: cannot read the Windows .exe here: %s not installed" % ", ".join(missing))
        return SKIPPED
    committed = page_data("exe-windows.js", "arrayReportExe")
    why = unglossed(committed["instruction_set"],
                    [instruction for listed in committed["lines"].values() for instruction in listed])
    if why:
        print(why)
        return 1
    fresh = read_exe()
    if fresh == committed:
        print("exe-windows.js is what the compiler makes of main.cpp")
        return 0
    print("exe-windows.js differs from what %s makes of main.cpp here:\n  read now:  %s\n"
          "  committed: %s" % (fresh["compiler"], fresh, committed))
    print("run docs/steps/record.py to read it again")
    return 1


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


def check(machine):
    """Records again and compares with the committed trace, exactly: the run
    gets the same environment wherever it is recorded, so it lies at the
    same addresses."""
    with open(PAGE) as text:
        if text.read() != page_as_recorded():
            print("index.html lists another main.cpp, or loads other traces, than the ones here; "
                  "run docs/steps/record.py")
            return 1
    committed = read(machine)
    source = main_cpp()
    if committed["source"] != source:
        print("trace-%s.js shows another main.cpp than the one here; run docs/steps/record.py"
              % machine)
        return 1
    said = sentences()
    unsaid = sorted({step["line"] for step in committed["steps"]
                     if source[step["line"] - 1].strip() not in said})
    if unsaid:
        for line in unsaid:
            print("line %d, %s, has no sentence in lines.js" % (line, source[line - 1].strip()))
        return 1
    why = unglossed(committed["instruction_set"],
                    [instruction for step in committed["steps"] for instruction in step["instructions"]])
    if why:
        print(why)
        return 1
    missing = missing_tools(MACHINES[machine])
    if missing:
        print("skipped: cannot record %s here: %s not installed" % (machine, ", ".join(missing)))
        return SKIPPED
    fresh = record(machine)
    if fresh == committed:
        print("trace-%s.js is what the program does" % machine)
        return 0
    if fresh["compiler"] != committed["compiler"]:
        print("trace-%s.js was recorded with %s, and this machine has %s"
              % (machine, committed["compiler"], fresh["compiler"]))

    def without_instructions(trace):
        return [{key: value for key, value in step.items() if key != "instructions"}
                for step in trace["steps"]]

    if without_instructions(fresh) == without_instructions(committed):
        print("only the instructions differ: %s here compiles main.cpp to other instructions "
              "than the compiler that recorded trace-%s.js" % (fresh["compiler"], machine))
    for number, (new, was) in enumerate(zip(fresh["steps"], committed["steps"]), 1):
        if new != was:
            print("step %d differs:\n  recorded now: %s\n  committed:    %s" % (number, new, was))
            break
    else:
        print("the number of steps differs: %d recorded now, %d committed"
              % (len(fresh["steps"]), len(committed["steps"])))
    shifts = {new - was for new, was in zip(addresses(fresh), addresses(committed))}
    if len(shifts) == 1 and shifts != {0}:
        print("every address differs from the committed one by the same %+#x: the stack "
              "starts elsewhere on this machine (its kernel places it), so no run here can "
              "give the committed addresses" % shifts.pop())
    print("run docs/steps/record.py to record the traces again")
    return 1


def main(arguments):
    known = list(MACHINES) + ["windows"]
    if arguments[:1] == ["--check"]:
        if len(arguments) != 2 or arguments[1] not in known:
            sys.exit("usage: record.py --check " + "|".join(known))
        return check_exe() if arguments[1] == "windows" else check(arguments[1])
    machines = arguments or known
    page = page_as_recorded()
    with open(PAGE, "w") as out:
        out.write(page)
    if "windows" in machines:
        machines.remove("windows")
        missing = missing_tools(WINDOWS)
        if missing:
            print("skipped windows: %s not installed" % ", ".join(missing))
        else:
            write_exe(read_exe())
            print("read %s" % EXE)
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
    if os.environ.get("RECORD_EXE"):
        in_exe()
    else:
        in_gdb()
