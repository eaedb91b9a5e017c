"""main.cpp's lesson: what the step-through page says of a recording of
main.cpp beyond what any program's recording holds. For each instruction of
main, the key of its gloss in docs/steps/instructions.js and whether it
touches the pointer's own cell, forms the array's address or scales the
index by the element's size; where the pointer and the array lie, their
sizes and the frame's slots; each loop's test, where the run stands when
the loop ends; and main.cpp's names for the array, the pointer and the
index, as the build's facts (facts.json) say them. The runner adds it as
the recording's "lesson" (runner.py --layer lesson/lesson.py --facts
facts.json); from_gdb runs inside gdb at main's first stop, for what only
the debugger can say, and of() makes the rest from the recording: the view
itself, step by step, as the page draws it, so that the page and the checks
read one model.

How a machine's instructions name main's frame and its cells is its
"lesson" table in recorder/machines.json: the frame's base register and the
ways an instruction writes a slot at an offset from it ("memory", with the
offset as its group), the scaling of the index by the element's size, the
load of a double through a register (which holds the element's address),
the calls, the instructions that form an address, an argument on the stack,
and an address named directly or "through" a cell that holds it. A machine
with no such table is recorded without the lesson, and shown as any
program is."""

import json
import os
import re

# What the recording holds under this layer's name.
NAME = "lesson"

MACHINES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "recorder", "machines.json")

# How a line of main.cpp reads an element: *(pointer + index) or
# *(array + index).
READ = re.compile(r"\*\((\w+) \+ \w+\)")

# What a line gives std::cout, piece by piece: a string, a name, std::endl.
STREAMED = re.compile(r'<<\s*("(?:[^"\\]|\\.)*"|[^;<]+?)\s*(?=<<|;)')


def table_of(machine):
    """The machine's lesson table from machines.json; None for a machine
    the lesson has none for."""
    with open(MACHINES) as text:
        return json.load(text).get(machine, {}).get("lesson")


def streamed(text):
    """The pieces a line of main.cpp gives std::cout, in order."""
    return STREAMED.findall(text) if text.strip().startswith("std::cout") else []


def main_code(instructions):
    return next(each["code"] for each in instructions if re.match(r"main\b", each["function"]))


def from_gdb(frame, instructions, source, machine):
    """What gdb says at main's first stop: every variable's cell in main's
    frame, each i's too, as [offset from the frame's base, size]; the
    object each instruction names by its address; and each call named as
    its line calls it."""
    import gdb

    setup = table_of(machine)
    if setup is None:
        return {}
    base = int(frame.read_register(setup["frame"]))
    code = main_code(instructions)
    slots, blocks = {}, []
    for address, _, _ in code:
        block = gdb.block_for_pc(int(address, 16))
        while block is not None and block.function is None:
            if block not in blocks:
                blocks.append(block)
            block = block.superblock
        if block is not None and block not in blocks:
            blocks.append(block)
    for block in blocks:
        for symbol in block:
            if symbol.is_variable:
                cell = [int(symbol.value(frame).address) - base, symbol.type.sizeof]
                if cell not in slots.setdefault(symbol.name, []):
                    slots[symbol.name].append(cell)
    named, called = {}, {}
    for address, line, text in code:
        mnemonic, _, operands = text.partition(" ")
        if mnemonic in setup["calls"]:
            renamed = named_as_called(operands, gdb.block_for_pc(int(address, 16)), source[line - 1] if line else "")
            if renamed != operands:
                called[address] = "%s %s" % (mnemonic, renamed)
        found = refers_to(setup, machine, text)
        if found:
            named[address] = found
    return {"slots": dict(sorted(slots.items())),
            "objects": named, "called": called}


def named_as_called(operands, block, text):
    """A call's operands with its target named as the line calls it. One
    function may have several names: libstdc++ on s390x gives
    operator<<(double) and operator<<(long double) one body, since its long
    double was once a double, and gdb shows either; the name that takes the
    type of what the line gives the stream is the one called."""
    import gdb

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


def refers_to(setup, machine, text):
    """The object at an address an instruction names, or that a cell it
    names holds: "std::cout" for `lgrl %r1,0x11ba358` on s390x, whose cell
    holds std::cout's address."""
    import gdb

    for form, how in setup["addresses"]:
        for found in re.finditer(form, text):
            address = int(found.group(1), 16)
            if how == "through":
                size = gdb.lookup_type("void").pointer().sizeof
                held = bytes(gdb.selected_inferior().read_memory(address, size))
                address = int.from_bytes(held, byte_order(machine))
            said = gdb.execute("info symbol 0x%x" % address, to_string=True)
            exact = re.match(r"^(.+?) in section ", said)
            if exact and not re.search(r" \+ \d+$", exact.group(1)):
                return object_name(exact.group(1))
    return ""


def byte_order(machine):
    """The machine's byte order, as its machines.json entry says it."""
    with open(MACHINES) as text:
        return json.load(text)[machine]["byte_order"]


def object_name(symbol):
    """A symbol's name without its template arguments, parameters and
    return type: "std::endl" for std::endl<char, ...>(...)."""
    while re.search(r"<[^<>]*>", symbol):
        symbol = re.sub(r"<[^<>]*>", "", symbol)
    return re.sub(r"\(.*\)", "", symbol).split(" ")[-1]


def gloss_key(setup, mnemonic, operands, named, slots):
    """The key of an instruction's gloss in instructions.js: its mnemonic,
    or "mnemonic/what" where the instruction itself says what it works on:
    the function a call goes to (SetConsoleTitleA, or "stream" for one of
    the stream's), the object an address it names is (std::cout,
    std::endl), the variable whose cell it touches (slots: name to
    [offset, size] from the frame's base), or the stack, where an argument
    goes."""
    def key(what):
        return "%s/%s" % (mnemonic, what)

    if mnemonic in setup["calls"]:
        target = re.search(r"<([^>(+]+)", operands)
        if target and target.group(1).startswith("SetConsoleTitleA"):
            return key("SetConsoleTitleA")
        if target and target.group(1).startswith("std::"):
            return key("stream")
        return mnemonic
    if named:
        return key(named)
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


# The marks the page knows an instruction by, each named for the role it
# concerns: it touches the pointer's own cell, forms the array's address, or
# scales the index by the element's size.
MARKS = {"pointer": "pointer", "array": "array", "scale": "scale"}


def marks_of(setup, mnemonic, operands, text, offsets, element_size):
    """Whether an instruction touches the pointer's own cell, forms the
    array's address or scales the index by the element's size; offsets are
    the pointer's and the array's from the frame's base, by role."""
    def slots(offset):
        sign = "-" if offset < 0 else ""
        return [form.format(hex="%s0x%x" % (sign, abs(offset)), dec=offset) for form in setup["slots"]]

    # A shift scales by a power of two, written as its exponent.
    scaling = setup["scaling"].format(size=element_size, shift=element_size.bit_length() - 1)
    marks = []
    if any(slot in operands for slot in slots(offsets["pointer"])):
        marks.append(MARKS["pointer"])
    if mnemonic in setup["address_forming"] and any(slot in operands for slot in slots(offsets["array"])):
        marks.append(MARKS["array"])
    if re.search(scaling, text):
        marks.append(MARKS["scale"])
    return marks


def loop_tests(code, loops):
    """Each loop's test, by its line, where the run stands once the last pass
    has added 1 to the index: the first stretch of the loop's line sets the
    index and jumps there."""
    tests = {}
    for number in (loop["number"] for loop in loops):
        first = [k for k, (_, line, _) in enumerate(code) if line == number]
        stretch = [code[k] for k in first if k - first[0] == first.index(k)]
        tests[str(number)] = "0x" + re.search(r"\b0x([0-9a-f]+)\b", stretch[-1][2]).group(1)
    return tests


def facts_of(trace, gathered, facts):
    """What the lesson knows of a recording of main.cpp beyond the
    recording, with what gdb gathered and the build's facts: each
    instruction's gloss and marks, the names, cells, sizes and slots, and
    each loop's test; None on a machine the lesson has no table for."""
    setup = table_of(trace["machine"])
    if setup is None:
        return None
    names = facts["names"]
    code = main_code(trace["instructions"])
    slots = gathered["slots"]
    offsets = {role: slots[names[role]][0][0] for role in ("pointer", "array")}
    instructions = {}
    for address, line, text in code:
        text = gathered["called"].get(address, text)
        mnemonic, _, operands = text.partition(" ")
        said = {}
        if address in gathered["called"]:
            said["text"] = text
        gloss = gloss_key(setup, mnemonic, operands, gathered["objects"].get(address), slots)
        if gloss != mnemonic:
            said["gloss"] = gloss
        marks = marks_of(setup, mnemonic, operands, text, offsets, facts["element_size"])
        if marks:
            said["marks"] = marks
        load = re.search(setup["load"], operands)
        if load:
            said["load"] = load.group(1)
        if said:
            instructions[address] = said
    variables = {seen["name"]: seen for step in trace["steps"][:1] for seen in step["frames"][0]["variables"]}
    shown = (names["pointer"], names["array"])
    return {"instruction_set": setup["instruction_set"], "names": dict(names),
            "sizeof": {name: variables[name]["size"] for name in shown},
            "cells": {name: variables[name]["address"] for name in shown},
            "slots": slots, "instructions": instructions, "loop_tests": loop_tests(code, facts["loops"])}


def of(trace, gathered, facts):
    """The lesson's layer of a recording of main.cpp, as the runner stores
    it: the names, the cells, sizes and slots, each instruction of main
    once with its gloss and marks, and the steps the page shows, each
    naming its line's instructions by address; None on a machine the
    lesson has no table for. Each step holds the index as i, the pointer
    as p and the array as balance, whatever main.cpp names them, as the
    page reads them."""
    lesson = facts_of(trace, gathered, facts)
    if lesson is None:
        return None
    names = lesson["names"]
    code = main_code(trace["instructions"])
    at = {address: k for k, (address, _, _) in enumerate(code)}

    def listed(entry):
        address, _, text = entry
        said = lesson["instructions"].get(address, {})
        mnemonic, _, operands = said.get("text", text).partition(" ")
        return {"mnemonic": mnemonic, "operands": operands, "marks": said.get("marks", []),
                "gloss": said.get("gloss", mnemonic), **({"load": said["load"]} if "load" in said else {})}

    def instructions_from(pc, line):
        found, k = [], at.get(pc)
        while k is not None and k < len(code) and (not found or code[k][1] == line):
            found.append(code[k][0])
            k += 1
        return found

    def pairs(text):
        return [text[k:k + 2] for k in range(0, len(text), 2)]

    instructions = {entry[0]: listed(entry) for entry in code}
    written, steps = set(), []
    for each in trace["steps"]:
        variables = {seen["name"]: seen for seen in each["frames"][0]["variables"]}

        def shows(name):
            seen = variables.get(name)
            return seen is not None and not seen.get("unset") and (
                name in written or "=" in trace["source"][seen["line"] - 1])

        index = variables.get(names["index"])
        i = int(index["value"]) if index is not None and not index.get("unset") else None
        balance = [{"address": cell["address"], "value": cell["value"], "bytes": pairs(cell["bytes"])}
                   for cell in variables[names["array"]]["cells"]] if shows(names["array"]) else None
        p = variables[names["pointer"]] if shows(names["pointer"]) else None
        step = {"line": each["line"], "index": i, "pointer": p and p["value"],
                "pointer_bytes": p and pairs(p["bytes"]), "array": balance, "read": None, "instructions": instructions_from(each["pc"], each["line"]),
                "output": each["stdout"], "waiting": each["waiting"]}
        read = next((fact for fact in each["facts"] if fact["fact"] == "read"
                     and fact["cell"]["name"] == names["array"]), None)
        if read and balance:
            source = read["via"].get("pointer") or read["via"].get("name")
            cell = balance[read["cell"]["index"]]
            load = next((instructions[address]["load"] for address in step["instructions"]
                         if "load" in instructions[address]), None)
            base = step["pointer"] if source == names["pointer"] else lesson["cells"][names["array"]]
            step["read"] = {"via": "%s + %s" % (source, names["index"]), "index": read["cell"]["index"],
                            "address": cell["address"], "value": cell["value"],
                            "sum": {"register": load, "base": base,
                                    "offset": read["cell"]["index"] * lesson["sizeof"][names["array"]] // len(balance),
                                    "address": cell["address"], "from": source}}
        steps.append(step)
        written |= {fact["cell"]["name"] for fact in each["facts"] if fact["fact"] == "write"}
    # The last pass of a loop goes from its line to the line after the
    # loop: the test that ends it is a step between the two.
    whole = []
    for k, step in enumerate(steps):
        whole.append(step)
        test = lesson["loop_tests"].get(str(step["line"]))
        if test and step["index"] is not None and k + 1 < len(steps) and steps[k + 1]["line"] != step["line"] + 1:
            whole.append({**step, "index": step["index"] + 1, "loop_ends": True, "read": None,
                          "instructions": instructions_from(test, step["line"])})
    return {"names": lesson["names"], "instruction_set": lesson["instruction_set"], "sizeof": lesson["sizeof"],
            "cells": lesson["cells"], "slots": lesson["slots"], "instructions": instructions, "steps": whole}


def view(recording):
    """The steps the lesson's view shows, as the recording's lesson holds
    them, with the recording's own machine, tools and source and each
    step's instructions whole, for the checks of what every run of main.cpp
    must give."""
    lesson = recording["lesson"]
    steps = [{**step, "instructions": [{"address": address, **lesson["instructions"][address]}
                                       for address in step["instructions"]]} for step in lesson["steps"]]
    return {"machine": recording["machine"], "title": recording["title"],
            "instruction_set": lesson["instruction_set"], "compiler": recording["compiler"],
            "debugger": recording["debugger"], **({"emulator": recording["emulator"]} if "emulator" in recording else {}),
            "sizeof": lesson["sizeof"], "cells": lesson["cells"], "slots": lesson["slots"],
            "source": recording["source"], "steps": steps}
