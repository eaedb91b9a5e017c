"""Records a run of a one-file C++ program step by step, from inside gdb
(gdb -q -batch -nx -x tracer.py PROGRAM), as the runner starts it. Each line
of the program's own file is a step: what stands on the stack then, every
local and parameter of every frame and which of them (and which cells) the
run has set, pointers resolved to the cell they hold the address of or to
the frame or block that is gone, the output so far, the memory the line's
instructions read and wrote, outside an array or of what is not set too,
a throw's catch and a call's return value. Everything comes from the debugger; the source is only
listed. The runner says what to do in the JSON file TRACER_CONFIG names, and
the tracer writes one JSON object a line to the file it names there, each
flushed, so that a run stopped from outside keeps its steps so far."""

import glob
import json
import os
import re
import signal
import sys

import gdb

# gdb runs this file as a script: its neighbours are imported from beside it.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import heap  # noqa: E402
import memory_model  # noqa: E402

# What the runner asked for, the machine's entry, the program's source and
# the trace file, once main() has read the runner's file.
CONFIG = MACHINE = SOURCE = OUT = None
# How the machine's disassembly writes a register: %rax, or r2.
REGISTER_PREFIX = "%"

SCALARS = {gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_FLT, gdb.TYPE_CODE_ENUM}
REFERENCES = {gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF}
TEXT_LIMIT = 2000
# Each variable's value as gdb gave it, in the order described, for the
# pointers whose target is none of the program's variables.
VALUES = []


def emit(record):
    OUT.write(encode(record) + "\n")
    OUT.flush()


def hexa(number):
    return "0x%x" % number


def in_source(pc):
    sal = gdb.find_pc_line(pc)
    return sal.symtab is not None and sal.line > 0 and sal.symtab.fullname() == SOURCE


def memory(address, size):
    return bytes(gdb.selected_inferior().read_memory(address, size))


def as_text(value, raw=False):
    try:
        text = value.format_string(raw=raw)
    except gdb.error as error:
        text = "<%s>" % error
    return text if len(text) <= TEXT_LIMIT else text[:TEXT_LIMIT] + "..."


# Each cell's text by its type and bytes: a cell is decoded from the array's
# bytes, read as one block, and gdb formats each value it has not seen yet
# once, rather than a value read per cell at every step.
CELL_TEXTS = {}
# The text of each variable that holds no pointer, by its place and type,
# with the bytes it was made from.
TEXTS = {}


def cell_text(element, data):
    key = (str(element), data)
    text = CELL_TEXTS.get(key)
    if text is None:
        text = CELL_TEXTS[key] = as_text(gdb.Value(data, element))
    return text


class Rows:
    """Each array's cells as the step before showed them, by the array's
    place and type: a step builds anew only the cells whose bytes, or
    whether they are set, changed since, and keeps each row's encoding,
    so that a step over a large array costs the cells it changed."""

    def __init__(self):
        self.known = {}
        self.encoded = {}
        # What the trace file last holds of each row, and each row's
        # cells changed from the list before it.
        self.sent = {}
        self.changed = {}

    def cell(self, start, element, piece, is_set):
        if not is_set:
            return {"address": hexa(start), "unset": True}
        return {"address": hexa(start), "value": cell_text(element, piece), "bytes": piece.hex()}

    def cells(self, start, element, size, count, whole, cells_set):
        return self.row((start, str(element), count), size, count, whole, cells_set,
                        lambda k, piece, is_set: self.cell(start + k * size, element, piece, is_set))

    def model(self, decoder, start, kind, whole):
        """An array's model whose elements hold no pointer, as its row:
        each element decoded again only where its bytes changed."""
        element = kind.strip_typedefs().target()
        size = element.sizeof
        count = kind.sizeof // size
        cells = self.row((start, "model " + str(kind), count), size, count, whole, None,
                         lambda k, piece, is_set: decoder.node(element, piece, start + k * size))
        return {"element_type": str(element.unqualified()), "cells": cells}

    def row(self, key, size, count, whole, cells_set, make):
        was = self.known.get(key)
        setness = cells_set if cells_set is not None else (True,) * count
        if was is not None and was[0] == whole and was[1] == setness:
            return was[2]
        if was is None or was[1] != setness:
            changed = range(count)
        else:
            # The bytes that differ, found at once: the lowest and highest
            # set bits of the two rows' difference.
            difference = int.from_bytes(whole, "little") ^ int.from_bytes(was[0], "little")
            low = ((difference & -difference).bit_length() - 1) // 8
            high = (difference.bit_length() - 1) // 8
            changed = range(low // size, high // size + 1)
        cells = list(was[2]) if was is not None else [None] * count
        texts = list(was[3]) if was is not None else [None] * count
        for k in changed:
            piece = whole[k * size:(k + 1) * size]
            if was is None or was[1][k] != setness[k] or was[0][k * size:(k + 1) * size] != piece:
                cells[k] = make(k, piece, setness[k])
                texts[k] = json.dumps(cells[k])
        if was is not None:
            self.encoded.pop(id(was[2]), None)
            self.changed.pop(id(was[2]), None)
            self.changed[id(cells)] = (was[2], [k for k in changed if cells[k] is not was[2][k]])
        self.known[key] = (whole, setness, cells, texts)
        self.encoded[id(cells)] = (cells, key)
        return cells

    def written(self, cells):
        """A row as the trace file holds it: whole the first time, then
        only the cells changed since the file last held it, or nothing
        where none did, which trace_format.with_rows makes whole again."""
        key = self.encoded[id(cells)][1]
        texts = self.known[key][3]
        row = '{"row": %s' % json.dumps("%x:%s:%d" % key)
        last = self.sent.get(key)
        self.sent[key] = cells
        if last is cells:
            return row + "}"
        before = self.changed.get(id(cells))
        if last is not None and before is not None and before[0] is last:
            return row + ', "cells": {%s}}' % ", ".join('"%d": %s' % (k, texts[k]) for k in before[1])
        return row + ', "all": [%s]}' % ", ".join(texts)


ROWS = Rows()


def encode(record):
    """A record as JSON, each array's row of cells as what changed since
    the file last held it, each cell as it was encoded when it changed."""
    rows = []
    if record.get("kind") != "step":
        return json.dumps(record)

    # A step's rows are its variables' cells, their models' and the
    # heap's blocks'.
    def token(seen):
        if "cells" in seen:
            seen = {**seen, "cells": row_token(seen["cells"], rows)}
        if "cells" in seen.get("model", {}):
            seen = {**seen, "model": {**seen["model"], "cells": row_token(seen["model"]["cells"], rows)}}
        return seen

    frames = [{**frame, "variables": [token(seen) for seen in frame["variables"]]} for frame in record["frames"]]
    written = {**record, "frames": frames, "globals": [token(seen) for seen in record["globals"]]}
    if "heap" in record:
        written["heap"] = [token(block) for block in record["heap"]]
    return finished(json.dumps(written), rows)


def row_token(value, rows):
    """A row of cells as a token that stands for its text, or as it is."""
    known = ROWS.encoded.get(id(value))
    if known is not None and known[0] is value:
        rows.append(ROWS.written(value))
        return "\0row%d" % (len(rows) - 1)
    return value


def finished(text, rows):
    for k, row in enumerate(rows):
        text = text.replace('"\\u0000row%d"' % k, row, 1)
    return text


class Listing:
    """The program's own lines and the instructions of every function the
    file defines, each with its line, disassembled once."""

    def __init__(self, frame):
        symtab = frame.find_sal().symtab
        entries = sorted({(entry.pc, entry.line) for entry in symtab.linetable() if entry.line > 0})
        self.starts = {pc for pc, _ in entries}
        functions = {}
        for pc, _ in entries:
            block = gdb.block_for_pc(pc)
            while block is not None and block.function is None:
                block = block.superblock
            if block is not None:
                functions[block.start] = block
        architecture = frame.architecture()
        # Each function's instructions as [address, line, text].
        self.instructions = []
        self.first_range = {}
        for start in sorted(functions):
            block = functions[start]
            code = []
            at = block.start
            line = 0
            while at < block.end:
                found = architecture.disassemble(at)[0]
                # Code the compiler took from a header into the function is
                # the line's that it was put in, as a step runs it.
                sal = gdb.find_pc_line(at)
                if sal.symtab is None or sal.symtab.fullname() == SOURCE:
                    line = sal.line
                code.append([hexa(at), line, re.sub(r"\s+", " ", found["asm"]).strip()])
                at += found["length"]
            self.instructions.append({"function": block.function.print_name, "code": code})
        # Each line's first stretch of instructions in its function: a
        # declaration has run once the step has left it.
        pcs = [pc for pc, _ in entries]
        for k, (pc, line) in enumerate(entries):
            function = gdb.block_for_pc(pc).function
            key = (function.print_name if function else "", line)
            if key not in self.first_range:
                self.first_range[key] = (pc, pcs[k + 1] if k + 1 < len(pcs) else pc + 1)
        with open(SOURCE, errors="replace") as text:
            self.source = text.read().split("\n")
        if self.source and self.source[-1] == "":
            self.source.pop()


def symbols_of(frame):
    """The frame's parameters in their order, then its locals, innermost
    block first; a name an inner block shadows is shown once, as it reads
    at this line."""
    found, seen = [], set()
    block = frame.block()
    while block is not None:
        for symbol in block:
            # A function's static lives as long as the program, among
            # the globals.
            if symbol.addr_class == gdb.SYMBOL_LOC_STATIC and not symbol.is_argument:
                continue
            if (symbol.is_variable or symbol.is_argument) and symbol.name not in seen:
                seen.add(symbol.name)
                found.append(symbol)
        if block.function is not None:
            break
        block = block.superblock
    return [s for s in found if s.is_argument] + sorted((s for s in found if not s.is_argument),
                                                        key=lambda s: s.line)


def globals_of(frames):
    """The variables the program's own file defines outside any function,
    then the statics of the functions on the stack, each once."""
    found = []
    for block in (frames[-1].block().global_block, frames[-1].block().static_block):
        for symbol in block:
            if symbol.is_variable and symbol.symtab is not None and symbol.symtab.fullname() == SOURCE:
                found.append(symbol)
    statics = []
    for frame in frames:
        inner = frame.block()
        while inner is not None:
            statics += [symbol for symbol in inner if symbol.addr_class == gdb.SYMBOL_LOC_STATIC
                        and symbol.is_variable and symbol not in statics]
            if inner.function is not None:
                break
            inner = inner.superblock
    return sorted(found, key=lambda s: s.line) + statics


def describe(symbol, frame, lives, is_set=True, decoder=None):
    """A variable as the page shows it: a scalar, a one-dimensional array
    of scalars, a pointer or reference, or else gdb's own text. lives says
    which of its cells this lifetime of its frame has set; a parameter and
    a global are set, a reference once its line has run. What gdb prints
    as text has its model too, decoded from its bytes."""
    try:
        value = symbol.value(frame) if frame is not None else symbol.value()
    except gdb.error:
        value = None
    kind = (value.type if value is not None else symbol.type).strip_typedefs()
    VALUES.append(value)
    seen = {"name": symbol.name, "type": str(value.type if value is not None else symbol.type), "line": symbol.line,
            "size": kind.sizeof}
    if symbol.is_argument:
        seen["parameter"] = True
    if kind.code in SCALARS:
        seen["kind"] = "scalar"
    elif kind.code == gdb.TYPE_CODE_ARRAY and kind.target().strip_typedefs().code in SCALARS \
            and kind.range()[0] == 0 and kind.target().sizeof > 0:
        element = kind.target().strip_typedefs()
        seen.update(kind="array", element=element.sizeof, count=kind.range()[1] + 1,
                    element_type=str(element.unqualified()))
    elif kind.code == gdb.TYPE_CODE_PTR or kind.code in REFERENCES:
        seen["kind"] = "pointer" if kind.code == gdb.TYPE_CODE_PTR else "reference"
        seen["target_type"] = str(kind.target().strip_typedefs().unqualified())
    else:
        seen["kind"] = "text"
        # An array of pointers or structures is shown as gdb prints it, and
        # still has an end a pointer may reach.
        if kind.code == gdb.TYPE_CODE_ARRAY and kind.range()[0] == 0 and kind.target().sizeof > 0:
            element = kind.target().strip_typedefs()
            seen.update(element=element.sizeof, count=kind.range()[1] + 1, element_type=str(element.unqualified()))
    # A variable the program never uses has no place: the compiler gave it
    # none, and nothing ever sets it.
    if value is None or value.is_optimized_out:
        seen.update(unset=True, unused=True)
        return seen
    # gdb gives a reference the address of what it refers to: its own cell
    # is not known.
    if value.address is not None and kind.code not in REFERENCES:
        seen["address"] = hexa(int(value.address))
    cells_set = None
    if seen["kind"] == "reference" or "address" not in seen:
        is_set = is_set or symbol.is_argument
    elif not symbol.is_argument and frame is not None:
        cell = seen["element"] if seen["kind"] == "array" else None
        life = lives.life(symbol, int(value.address), kind.sizeof, cell)
        cells_set = life.cells_set()
        is_set = any(cells_set)
    if not is_set:
        seen["unset"] = True
        if seen["kind"] != "reference":
            return seen
    try:
        if seen["kind"] == "scalar":
            seen["value"] = as_text(value)
            seen["bytes"] = memory(int(value.address), kind.sizeof).hex() if value.address is not None else None
        elif seen["kind"] == "array":
            whole = memory(int(value.address), kind.sizeof)
            size = seen["element"]
            seen["cells"] = ROWS.cells(int(value.address), element, size, seen["count"], whole, cells_set)
            # gdb gives C++'s char the code of an integer.
            if size == 1 and str(element.unqualified()) in ("char", "signed char", "unsigned char", "char8_t"):
                seen["string"] = whole.split(b"\0")[0].decode(errors="replace")
        elif seen["kind"] == "pointer":
            seen["value"] = hexa(int(value))
            seen["bytes"] = memory(int(value.address), kind.sizeof).hex() if value.address is not None else None
            if kind.target().strip_typedefs().code == gdb.TYPE_CODE_FUNC:
                seen["text"] = as_text(value)
        elif seen["kind"] == "reference":
            seen["value"] = hexa(int(value.referenced_value().address))
        elif "address" in seen and memory_model.pointer_free(kind):
            # What holds no pointer is its bytes alone: its text and model
            # are made again only when they change.
            start = int(value.address)
            whole = memory(start, kind.sizeof)
            known = TEXTS.get((start, str(kind)))
            if known is None or known[0] != whole:
                known = TEXTS[(start, str(kind))] = (whole, as_text(value, raw=True))
            seen["text"] = known[1]
            if decoder is not None:
                modelled(seen, decoder, value.type, whole, start)
        else:
            seen["text"] = as_text(value)
            if decoder is not None and "address" in seen:
                start = int(value.address)
                modelled(seen, decoder, value.type, memory(start, kind.sizeof), start)
    except (gdb.MemoryError, gdb.error) as error:
        seen["text"] = "<%s>" % error
    return seen


class Life:
    """One lifetime of a variable of a frame or block: the bytes its place
    held as it began, and the cells the program's instructions have
    written since."""

    def __init__(self, start, size, cell):
        self.start, self.size, self.cell = start, size, cell or size
        self.written = set()
        self.newly = set()
        self.last = None
        try:
            self.first = memory(start, size)
        except gdb.MemoryError:
            self.first = None

    def count(self):
        return max(1, self.size // self.cell) if self.size else 1

    def cells_set(self):
        """Each cell's whether it is set: written, or a byte of it changed,
        as a library call that filled it changes it, at any step of its
        lifetime so far. Worked out again only when the bytes or the cells
        written have changed since."""
        try:
            now = memory(self.start, self.size)
        except gdb.MemoryError:
            return (True,) * self.count()
        if self.first is None:
            return (True,) * self.count()
        c = self.cell
        if self.last is None:
            again = range(self.count())
        elif self.last[0] == now and not self.newly:
            return self.last[1]
        else:
            # The cells whose bytes differ from the last time, found at
            # once from the two blocks' difference, and those written since.
            again = set(self.newly)
            difference = int.from_bytes(now, "little") ^ int.from_bytes(self.last[0], "little")
            if difference:
                low = ((difference & -difference).bit_length() - 1) // 8
                again.update(range(low // c, (difference.bit_length() - 1) // 8 // c + 1))
        found = list(self.last[1]) if self.last is not None else [False] * self.count()
        # A cell once set stays set for the rest of its lifetime, whatever
        # it is set to again, the bytes it first held among them.
        for k in again:
            found[k] = found[k] or k in self.written or now[k * c:(k + 1) * c] != self.first[k * c:(k + 1) * c]
        found = tuple(found)
        self.newly = set()
        self.last = (now, found)
        return found

    def wrote(self, start, end):
        first = max(0, (start - self.start) // self.cell)
        last = min(self.count() - 1, (end - 1 - self.start) // self.cell)
        self.written.update(range(first, last + 1))
        self.newly.update(range(first, last + 1))

    def holds(self, address):
        return self.start <= address < self.start + self.size


def modelled(seen, decoder, kind, whole, start):
    """A variable with its model, or where it cannot be made, why."""
    try:
        seen["model"] = model_of(decoder, kind, whole, start)
    except Exception as error:
        seen["model_lost"] = "%s: %s" % (type(error).__name__, error)


def model_of(decoder, kind, whole, start):
    """A value's model: an array of elements that hold no pointer as a row
    that costs what changed, anything else decoded whole."""
    stripped = kind.strip_typedefs()
    if stripped.code == gdb.TYPE_CODE_ARRAY and stripped.target().sizeof and stripped.sizeof \
            and memory_model.pointer_free(stripped.target()):
        return ROWS.model(decoder, start, stripped, whole)
    return decoder.node(kind, whole, start)


class Lifetimes:
    """Which variables, and which cells of an array, the run has set in
    this lifetime of their frame or block. A frame is known by gdb's own
    frame identity while it stands on the stack, so a function called again
    starts with nothing set, whatever its slots hold; a block's variable
    starts again each time it comes back into view. What a frame that has
    returned held is kept, so that a pointer into it is known to dangle."""

    def __init__(self):
        self.frames = []
        self.current = None
        self.gone = []

    def begin(self, frames):
        kept = []
        for entry in self.frames:
            if any(entry["frame"] == frame for frame in frames):
                kept.append(entry)
            else:
                self.gone += [{"function": entry["function"], "name": key[0], "start": life.start,
                               "end": life.start + life.size} for key, life in entry["lives"].items()]
        self.gone = self.gone[-256:]
        self.frames = kept
        self.depths = []
        for frame in frames:
            entry = next((e for e in self.frames if e["frame"] == frame), None)
            if entry is None:
                if frame.name() != "main":
                    try:
                        Returned(frame, internal=True)
                    except (gdb.error, ValueError):
                        pass
                entry = {"frame": frame, "function": frame.function().print_name if frame.function() else frame.name(),
                         "lives": {}, "listed": set()}
                self.frames.append(entry)
            entry["was_listed"], entry["listed"] = entry["listed"], set()
            self.depths.append(entry)

    def at(self, depth):
        self.current = self.depths[depth]
        return self

    def life(self, symbol, start, size, cell):
        entry = self.current
        key = (symbol.name, symbol.line)
        found = entry["lives"].get(key)
        if found is None or key not in entry["was_listed"] or found.start != start:
            found = entry["lives"][key] = Life(start, size, cell)
        entry["listed"].add(key)
        return found

    def lives(self):
        for entry in self.depths:
            for key, life in entry["lives"].items():
                if key in entry["listed"]:
                    yield life

    def wrote(self, start, end):
        for life in self.lives():
            life.wrote(start, end)

    def is_set(self, address):
        """Whether the cell at address is set; None where no lifetime holds
        it, as a parameter's, a global's or another block's."""
        for life in self.lives():
            if life.holds(address):
                k = (address - life.start) // life.cell
                return life.cells_set()[min(k, life.count() - 1)]
        return None

    def filled(self, addresses):
        """A library call given a variable's address may have filled it,
        as std::cin >> x does, whatever it wrote: the variable, or the
        array's cell at that address, is set. Of addresses into one array,
        the highest is a range's end, as std::fill(first, last, v) is
        given, and its cell is none of the range."""
        for life in self.lives():
            inside = sorted({address for address in addresses if life.holds(address)})
            if life.cell != life.size and len(inside) > 1:
                inside.pop()
            for address in inside:
                life.wrote(address, address + 1 if life.cell != life.size else life.start + life.size)

    def dangling(self, address):
        """The returned frame's variable an address lies in, if any."""
        for gone in reversed(self.gone):
            if gone["start"] <= address < gone["end"]:
                return gone
        return None


LIFETIMES = Lifetimes()

def calling():
    """How the machine's calls pass their first arguments and give back
    their result, from its entry: the registers, or the count of words on
    the stack from the stack pointer on, the result's register, the stack
    pointer's."""
    return MACHINE["calling"]


def first_argument():
    """Where a function's first argument is as it starts: its register, or
    the stack above the return address."""
    passed = calling()["arguments"]
    if isinstance(passed, int):
        return "*(unsigned int *) ($%s + 4)" % calling()["stack"]
    return "$" + passed[0]


def arguments_of(frame, given):
    """The words a call is about to be given as its first arguments, of
    those the line set before it: a register or a stack slot that still
    holds what an earlier line put there is no argument of this call."""
    registers, slots = given
    passed = calling()["arguments"]
    found = []
    try:
        if isinstance(passed, int):
            stack = int(frame.read_register(calling()["stack"]))
            for slot in range(stack, stack + 4 * passed, 4):
                if slot in slots:
                    found.append(int.from_bytes(memory(slot, 4), MACHINE["byte_order"]))
        else:
            found = [int(frame.read_register(name)) & ((1 << 64) - 1) for name in passed if name in registers]
    except (gdb.error, gdb.MemoryError, ValueError):
        pass
    return found
ALLOCATES = re.compile(r"<(?:operator new|_Zn[wa]|malloc|calloc|realloc)\b")


class Freed:
    """The blocks the program gave back (free, and delete, which calls it),
    each until the program's own allocation gets it again."""

    def __init__(self):
        self.blocks = set()
        self.argument = None
        self.result = None

    def watch(self):
        self.argument = first_argument()
        self.result = "$" + calling()["result"]
        freed = self

        class Free(gdb.Breakpoint):
            def stop(self):
                try:
                    freed.blocks.add(int(gdb.parse_and_eval(freed.argument)) & ((1 << 64) - 1))
                except gdb.error:
                    pass
                return False

        # delete calls free, which a DLL may hold where gdb has no symbol
        # of it: delete's own entries too.
        for name in ("free", "_ZdlPv", "_ZdaPv"):
            try:
                Free(name, internal=True)
            except gdb.error:
                pass

    def called(self, text):
        """After a call of the program's, stepped over: an allocation's
        block is live again."""
        if self.blocks and self.result and ALLOCATES.search(text):
            try:
                self.blocks.discard(int(gdb.parse_and_eval(self.result)) & ((1 << 64) - 1))
            except gdb.error:
                pass


FREED = Freed()
# The blocks the program's own lines take from the heap and give back.
HEAP = None


class Returned(gdb.FinishBreakpoint):
    """The value a call of the program's own function returns, caught as
    it returns to its caller."""

    def stop(self):
        try:
            if self.return_value is not None:
                RETURNED.append(as_text(self.return_value))
        except gdb.error:
            pass
        return False

    def out_of_scope(self):
        pass


RETURNED = []


def pointee(value):
    """What a pointer that points at no variable points at, as gdb prints
    it: a string's text, a cell of the heap."""
    try:
        target = value.type.strip_typedefs().target().strip_typedefs().unqualified()
        if str(target) == "char":
            found = memory(int(value), 256).split(b"\0")
            return {"string": found[0].decode(errors="replace")} if len(found) > 1 else {}
        return {"text": as_text(value.dereference())}
    except (gdb.error, gdb.MemoryError):
        return {}


def resolve(variables, pointer, origins):
    """Where a pointer points, from the addresses alone: into which
    variable (and cell) of which frame, one past an array's end, null,
    not yet set, or nowhere the program's variables lie."""
    if pointer.get("unset"):
        return {"unset": True}
    if "value" not in pointer:
        return {"nowhere": True}
    address = int(pointer["value"], 16)
    if address == 0 and pointer["kind"] == "pointer":
        return {"null": True}
    inside, past = None, None
    for where, seen in variables:
        if "address" not in seen or seen["size"] == 0:
            continue
        start = int(seen["address"], 16)
        if start <= address < start + seen["size"]:
            inside = {"frame": where, "name": seen["name"], "type": seen.get("element_type", seen["type"]),
                      "start": start}
            if "count" in seen:
                inside["index"] = (address - start) // seen["element"]
                if (address - start) % seen["element"]:
                    inside["offset"] = (address - start) % seen["element"]
            elif address != start:
                inside["offset"] = address - start
        elif address == start + seen["size"] and "count" in seen:
            past = {"frame": where, "name": seen["name"], "index": seen["count"], "past_end": True,
                    "element_type": seen["element_type"], "start": start}
    # Where one array's end is another variable's start, the pointer is in
    # the one its address was made from, or else the one of its own type;
    # the other is said beside it.
    origin = origins.get(int(pointer["address"], 16)) if "address" in pointer else None
    in_past = past is not None and (inside is None or origin == past["start"] or origin != inside["start"]
                                    and past["element_type"] == pointer["target_type"] != inside["type"])
    for found in (inside, past):
        if found is not None:
            for key in ("type", "element_type", "start"):
                found.pop(key, None)
    if in_past:
        if inside:
            past["also_at"] = inside
        return past
    if inside and past:
        inside["also_past_end_of"] = {"frame": past["frame"], "name": past["name"]}
    if inside:
        return inside
    gone = LIFETIMES.dangling(address)
    if gone is not None:
        return {"dangling": "returned", "function": gone["function"], "name": gone["name"]}
    # An address given back and taken again is the new block's, however
    # the call that took it was named.
    if address in FREED.blocks and HEAP.holding(address) is None:
        return {"dangling": "deleted"}
    return {"nowhere": True}


class Declarations:
    """Which of the variables whose own cell gdb does not give, as a
    reference's, have been set: a parameter always; a local once the frame
    has run past its declaration's line, or left the first stretch of that
    line's instructions (a loop's counter, back at its line). A frame is
    known by gdb's own frame identity, and forgotten once it returns."""

    def __init__(self, listing):
        self.listing = listing
        self.frames = []

    def tracker(self, frame):
        live = []
        for known, done in self.frames:
            if known.is_valid():
                live.append((known, done))
        self.frames = live
        for known, done in self.frames:
            if known == frame:
                return done
        done = set()
        self.frames.append((frame, done))
        return done

    def is_set(self, frame, symbol, innermost):
        if symbol.is_argument:
            return True
        done = self.tracker(frame)
        key = (symbol.name, symbol.line)
        line = frame.find_sal().line
        function = frame.function().print_name if frame.function() else ""
        first = self.listing.first_range.get((function, symbol.line))
        if key in done or line > symbol.line:
            done.add(key)
            return True
        if line == symbol.line and innermost and first and not first[0] <= frame.pc() < first[1]:
            done.add(key)
            return True
        return False


def program_frames():
    """The frames that run the program's own code, main's first."""
    frames = []
    frame = gdb.newest_frame()
    while frame is not None:
        if in_source(frame.pc() - (0 if frame == gdb.newest_frame() else 1)):
            frames.append(frame)
        if frame.name() == "main":
            break
        frame = frame.older()
    return list(reversed(frames))


MSVCRT_STDOUT = []


def waiting(pointer_size):
    """What waits in C's stdout buffer: glibc's FILE holds it from
    _IO_write_base to _IO_write_ptr, its fifth and sixth fields, after an
    int padded to a pointer's size and three read pointers; Windows' msvcrt,
    whose stdout MinGW-w64 reaches by __acrt_iob_func(1), from _base to
    _ptr, its third and first fields."""
    try:
        if MACHINE.get("stdio") == "msvcrt":
            if not MSVCRT_STDOUT:
                MSVCRT_STDOUT.append(int(gdb.parse_and_eval("(char *) __acrt_iob_func(1)")))
            at = MSVCRT_STDOUT[0]
            end, start = (int.from_bytes(memory(at + k * pointer_size, pointer_size), MACHINE["byte_order"])
                          for k in (0, 2))
            return memory(start, end - start).decode(errors="replace") if end > start else ""
        at = int(gdb.parse_and_eval("(char *) &_IO_2_1_stdout_"))
        start, end = (int.from_bytes(memory(at + k * pointer_size, pointer_size), MACHINE["byte_order"])
                      for k in (4, 5))
        return memory(start, end - start).decode(errors="replace") if end > start else ""
    except gdb.error:
        return ""


CIN = []
STREAM_STATES = ((1, "badbit"), (2, "eofbit"), (4, "failbit"))


def stream_state(pointer_size):
    """std::cin's state bits, by name, where any is set. The library has no
    debug information, so they are read as the C++ ABI lays the stream
    out: its virtual base, the ios_base, lies at the offset its vtable
    holds three pointers before its start, and the state follows the
    ios_base's vtable pointer, precision, width, flags and exceptions."""
    try:
        if not CIN:
            CIN.append(int(gdb.parse_and_eval("(char *) &'std::cin'")))
        at = CIN[0]
        if at == 0:
            return []
        order = MACHINE["byte_order"]
        table = int.from_bytes(memory(at, pointer_size), order)
        base = int.from_bytes(memory(table - 3 * pointer_size, pointer_size), order, signed=True)
        state = int.from_bytes(memory(at + base + 3 * pointer_size + 8, 4), order)
    except (gdb.error, gdb.MemoryError):
        CIN[:] = [0]
        return []
    return [name for bit, name in STREAM_STATES if state & bit]


def read_file(path):
    with open(path, "rb") as text:
        return text.read().decode(errors="replace").replace("\r\n", "\n")


# The constant data the run's pointers have reached, by its start: a
# string literal's bytes, its '\0' last.
CONSTANTS = {}
# Every container's storage seen, by its start and size: once the library
# gives it back, a pointer into it dangles.
STORAGES = {}


def snapshot(declarations, pointer_size, origins):
    frames = program_frames()
    LIFETIMES.begin(frames)
    step = {"frames": [], "globals": []}
    variables = []
    VALUES.clear()
    decoder = memory_model.Decoder(MACHINE["byte_order"], cell_text)
    for depth, frame in enumerate(frames):
        innermost = depth == len(frames) - 1
        shown = [describe(symbol, frame, LIFETIMES.at(depth), declarations.is_set(frame, symbol, innermost), decoder)
                 for symbol in symbols_of(frame)]
        step["frames"].append({"function": frame.function().print_name if frame.function() else frame.name(),
                               "line": frame.find_sal().line, "variables": shown})
        variables += [(depth, seen) for seen in shown]
    if frames:
        step["globals"] = [describe(symbol, None, None, True, decoder) for symbol in globals_of(frames)]
        variables += [("global", seen) for seen in step["globals"]]
    places = memory_model.Places()
    pointers = []
    for (where, seen), value in zip(variables, VALUES):
        if value is not None and "address" in seen:
            places.add(int(seen["address"], 16), value.type, {"frame": where, "name": seen["name"]}, seen["name"])
        if seen["kind"] in ("pointer", "reference") and "value" in seen:
            pointers.append((int(seen["value"], 16), value.type.strip_typedefs().target()))
    pointers += [(address, want) for _, address, want, _ in decoder.pointers]
    # The model is drawn beside what the page has always shown: where it
    # cannot be made, the step says why and keeps the rest.
    try:
        step["heap"] = show_heap(decoder, places, pointers)
        if frames:
            step["constants"] = show_constants(decoder, places, pointers, frames[-1])
    except Exception as error:
        step["heap"], step["model_lost"] = [], "%s: %s" % (type(error).__name__, error)
    for (_, seen), value in zip(variables, VALUES):
        if seen["kind"] in ("pointer", "reference"):
            seen["target"] = resolve(variables, seen, origins)
            if seen["target"].get("nowhere") and seen["kind"] == "pointer" and "text" not in seen and value is not None:
                seen["target"].update(pointee(value))
            if "value" in seen and "model_lost" not in step:
                try:
                    placed(seen["target"], int(seen["value"], 16), value.type.strip_typedefs().target(), places)
                except Exception as error:
                    step["model_lost"] = "%s: %s" % (type(error).__name__, error)
    for node, address, want, _ in decoder.pointers:
        try:
            node["target"] = node_target(address, want, places)
        except Exception as error:
            step["model_lost"] = "%s: %s" % (type(error).__name__, error)
    if not step["heap"]:
        del step["heap"]
    if not step.get("constants"):
        step.pop("constants", None)
    step["line"] = step["frames"][-1]["line"] if frames else 0
    step["pc"] = hexa(frames[-1].pc()) if frames else None
    step["stdout"] = read_file(CONFIG["stdout"])
    step["waiting"] = waiting(pointer_size)
    step["stderr"] = read_file(CONFIG["stderr"])
    state = stream_state(pointer_size)
    if state:
        step["stdin_state"] = state
    return step, variables, places


def show_heap(decoder, places, pointers):
    """The heap's blocks as the step shows them, each live one in cells of
    the type the first pointer into it points at, and the blocks of the
    containers' storage; each shown block is a place a pointer may end in,
    and the pointers its cells hold lead on to further blocks."""
    shown, typed = [], {}
    # A container's storage may take the address of a block given back.
    reused = {storage["start"] for storage in decoder.storages}
    HEAP.blocks = [block for block in HEAP.blocks if not (block["freed"] and block["start"] in reused)]
    for block in HEAP.blocks[-256:]:
        entry = {"address": hexa(block["start"]), "size": block["size"], "by": block["by"], "line": block["line"]}
        if block["freed"]:
            entry.update(freed=True, freed_by=block["freed_by"])
        shown.append(entry)
        typed[block["start"]] = (block, entry)
    storages, taken = list(decoder.storages), len(decoder.storages)
    queue = list(pointers)
    k = 0
    while k < len(queue) or storages:
        if storages:
            storage = storages.pop(0)
            start, want, count = storage["start"], storage["type"], storage["count"]
            STORAGES[start] = storage["size"]
            entry = {"address": hexa(start), "size": storage["size"], "by": storage["library"],
                     "owner": hexa(storage["owner"])}
            shown.append(entry)
        else:
            address, want = queue[k]
            k += 1
            block = HEAP.holding(address)
            if block is None or block["start"] not in typed or typed[block["start"]][1].get("cells") is not None \
                    or want.sizeof == 0 or want.strip_typedefs().code in (gdb.TYPE_CODE_VOID, gdb.TYPE_CODE_FUNC):
                continue
            start, entry = block["start"], typed[block["start"]][1]
            count = max(1, block["size"] // want.sizeof)
            counted = array_cookie(block, address, want)
            if counted:
                start, count = address, counted
                entry["count_before"] = counted
        kind = want.array(max(count, 1) - 1)
        seen = len(decoder.pointers)
        try:
            node = model_of(decoder, kind, memory(start, count * want.sizeof), start) if count else {"cells": []}
        except gdb.MemoryError:
            continue
        entry.update(node, element_type=str(want.unqualified()))
        places.add(start, kind, {"heap": entry["address"]})
        queue += [(address, target) for _, address, target, _ in decoder.pointers[seen:]]
        storages += decoder.storages[taken:]
        taken = len(decoder.storages)
    # A storage the library gave back, as a vector that grew does, is
    # shown freed while no block takes its address.
    live = {area["start"] for area in places.areas}
    for start, size in list(STORAGES.items())[-16:]:
        if start not in live and start in FREED.blocks and HEAP.holding(start) is None:
            shown.append({"address": hexa(start), "size": size, "by": "library", "freed": True})
    for block in HEAP.blocks[-256:]:
        if not block["freed"] and block["start"] not in live:
            places.add(block["start"], gdb.lookup_type("unsigned char").array(max(block["size"], 1) - 1),
                       {"heap": hexa(block["start"])})
    return shown


def array_cookie(block, address, want):
    """The count new[] stored before the elements of a class with a
    destructor, for delete[] to destroy them all, when the pointer into the
    block starts after it and what it says fills the block; else 0."""
    skipped = address - block["start"]
    size_t = HEAP.pointer_size
    if block["by"] != "new[]" or skipped < size_t or skipped >= block["size"]:
        return 0
    count = int.from_bytes(bytes(memory(address - size_t, size_t)), MACHINE["byte_order"])
    return count if count * want.sizeof == block["size"] - skipped else 0


def show_constants(decoder, places, pointers, frame):
    """The constant data the step's pointers to char reach, outside every
    variable and block and the stack: a string literal's cells, its '\0'
    last."""
    try:
        stack = int(frame.read_register("sp"))
    except (gdb.error, ValueError):
        stack = None
    for address, want in pointers:
        if not memory_model.is_char(want) or address == 0 or places.find(address, want) is not None:
            continue
        if stack is not None and stack - 4096 <= address < stack + (1 << 24):
            continue
        if any(start <= address < start + len(data) for start, data in CONSTANTS.items()):
            continue
        if HEAP.holding(address, freed=True) or LIFETIMES.dangling(address):
            continue
        try:
            data = memory(address, 256)
        except gdb.MemoryError:
            continue
        if b"\0" in data:
            CONSTANTS[address] = data[:data.index(b"\0") + 1]
    char = gdb.lookup_type("char")
    shown = []
    for start in sorted(CONSTANTS):
        data = CONSTANTS[start]
        kind = char.array(len(data) - 1)
        node = decoder.node(kind, data, start)
        shown.append({"address": hexa(start), **node})
        places.add(start, kind, {"constant": hexa(start)})
    return shown


def freed_place(address):
    """The block given back, or the container's storage the library gave
    back, that an address lies in, by its start."""
    block = HEAP.holding(address, freed=True)
    if block is not None:
        return block["start"]
    for start, size in STORAGES.items():
        if start <= address < start + size and start in FREED.blocks:
            return start
    return None


def placed(target, address, want, places):
    """A pointer's target with the path it ends at: within its variable,
    or the heap's block or constant data that holds it, or the block it
    dangles into."""
    if "frame" in target:
        # A row of cells, or a single variable, is named by its index
        # already; an array of arrays, a struct and the like by a path.
        area = places.area({"frame": target["frame"], "name": target["name"]})
        kind = area["type"].strip_typedefs() if area is not None else None
        if kind is not None and (kind.code == gdb.TYPE_CODE_ARRAY and kind.target().strip_typedefs().code in SCALARS
                                 or kind.code in SCALARS | {gdb.TYPE_CODE_PTR}):
            return
        if area is not None:
            found = places.past(area, address, want) if target.get("past_end") else places.inside(area, address, want)
            if found:
                target["path"] = found["path"]
        return
    if target.get("nowhere"):
        found = places.find(address, want)
        if found is not None:
            target.update({key: value for key, value in found.items() if key != "offset"})
            return
        gone = freed_place(address)
        if gone is not None:
            target.clear()
            target.update(dangling="deleted", heap=hexa(gone))
    elif target.get("dangling") == "deleted":
        gone = freed_place(address)
        if gone is not None:
            target["heap"] = hexa(gone)


def node_target(address, want, places):
    """Where a pointer kept in a cell or a field ends."""
    if address == 0:
        return {"null": True}
    found = places.find(address, want)
    if found is not None:
        return found
    gone = LIFETIMES.dangling(address)
    if gone is not None:
        return {"dangling": "returned", "function": gone["function"], "name": gone["name"]}
    freed = freed_place(address)
    if freed is not None or address in FREED.blocks:
        return {"dangling": "deleted", "heap": hexa(freed if freed is not None else address)}
    return {"nowhere": True}


class Stops:
    """How the last command left the program: stopped, by a signal, or
    exited with its status."""

    def __init__(self):
        self.signal = None
        self.exit_code = None
        self.caught = False
        self.catch = None
        gdb.events.stop.connect(self.stopped)
        gdb.events.exited.connect(self.exited)

    def stopped(self, event):
        if isinstance(event, gdb.SignalEvent):
            self.signal = event.stop_signal
        elif isinstance(event, gdb.BreakpointEvent) and self.catch in event.breakpoints:
            self.caught = True

    def watch_catches(self):
        """A throw goes on to the catch that takes it, in whatever frame:
        the run stops where the handler starts, and steps on from there."""
        try:
            self.catch = gdb.Breakpoint("__cxa_begin_catch", internal=True)
        except gdb.error:
            self.catch = None

    def exited(self, event):
        self.exit_code = getattr(event, "exit_code", 0)


REGISTER_FAMILY = {}
# The registers of the machine by gdb's names, which a machine that writes
# them with no prefix writes bare.
REGISTER_NAMES = set()


def family(register):
    """A register's 64-bit name: %eax and %al are %rax."""
    if REGISTER_PREFIX and register.startswith(REGISTER_PREFIX):
        register = register[len(REGISTER_PREFIX):]
    return REGISTER_FAMILY.get(register, register)


def is_register(operand):
    """Whether an operand is a register, by the machine's way of writing
    one: a prefix, or where it has none, a register's name."""
    if REGISTER_PREFIX:
        return operand.startswith(REGISTER_PREFIX)
    return operand in REGISTER_NAMES or operand in REGISTER_FAMILY


def operands_of(text):
    """An instruction's mnemonic and operands, split at the commas outside
    parentheses, with gdb's trailing comment dropped."""
    text = re.sub(r"\s+", " ", text.split("#")[0]).strip()
    mnemonic, _, rest = text.partition(" ")
    parts, depth, current = [], 0, ""
    for c in rest:
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
            continue
        depth += c == "("
        depth -= c == ")"
        current += c
    if current.strip():
        parts.append(current.strip())
    return mnemonic, parts


FRAME = {"frame's own": True}


class Accesses:
    """The memory one line's instructions read and write, each access's
    address made from the registers as the instruction is about to run,
    and the name it goes through: the variable itself where the address is
    made from the frame's base, or the pointer a register was loaded from.
    Each pointer's origin, the variable whose address it was made from, is
    kept from step to step: where one array's end is another variable's
    start, it says which the pointer is in. The machine's table says how
    its instructions are written: which operand is the one written (the
    last in AT&T's syntax, the first on s390x), which instructions only
    read, only store, form an address, copy or add to a register."""

    def __init__(self, pointer_size):
        self.pointer_size = pointer_size
        rules = MACHINE["instructions"]
        self.written_first = rules["written"] == "first"
        self.memory = re.compile(rules["memory"])
        self.frame_registers = set(rules["frame_registers"])
        self.kinds = {kind: re.compile(rules[kind]) for kind in
                      ("ignored", "reads_only", "stores", "forms_address", "copies", "keeps_pointer", "calls")}
        # The instructions that take one pointer from another or compare
        # two, and those after a comparison that ask only whether they are
        # equal, where the machine's entry says.
        self.pairs = {kind: re.compile(rules[kind]) for kind in ("subtracts", "compares", "equality_tests")
                      if kind in rules}
        for name, members in rules["register_families"].items():
            for member in members:
                REGISTER_FAMILY[member] = name
        self.origins = {}
        self.places = None
        self.reset()

    def note_set(self, frame, mnemonic, operands, pc, length):
        """The registers and stack slots the line sets, which a call it
        makes may take as its arguments."""
        if mnemonic.startswith("push"):
            try:
                stack = int(frame.read_register(calling()["stack"]))
                self.set_slots.add(stack - self.pointer_size)
            except (gdb.error, ValueError):
                pass
            return
        if not operands or self.calls(mnemonic):
            return
        target = operands[0 if self.written_first else len(operands) - 1]
        if is_register(target):
            self.set_registers.add(family(target))
            return
        found = self.memory_operand(target)
        if found and found.group("base") and family(found.group("base")) == calling()["stack"]:
            self.set_slots.add(self.address(frame, found, pc, length))

    def reset(self):
        self.set_registers, self.set_slots = set(), set()
        self.given = (set(), set())
        self.found = []
        self.held = {}
        self.origin = {}
        self.frame_indexed = {}
        self.pending = None

    def destination(self, frame):
        try:
            register = "rdi" if self.pointer_size == 8 else "edi"
            return int(frame.read_register(register)) & ((1 << 8 * self.pointer_size) - 1)
        except (gdb.error, ValueError):
            return None

    def after(self, frame):
        """An address made from the frame's base is known once made: the
        register holds it after the instruction, and the variable it lies
        in (or just past) is where a pointer stored from it starts."""
        if self.filling is not None:
            now = self.destination(frame)
            if now is not None:
                LIFETIMES.wrote(min(now, self.filling), max(now, self.filling))
        if self.pending and self.held.get(self.pending) is FRAME and self.origin.get(self.pending) is None:
            value = int(frame.read_register(self.pending)) & ((1 << 8 * self.pointer_size) - 1)
            self.origin[self.pending] = start_of(self.variables, value)
        self.pending = None

    def hold(self, register, via, origin):
        self.held[register] = via
        self.origin[register] = origin
        self.frame_indexed.pop(register, None)

    def drop(self, register):
        self.held.pop(register, None)
        self.origin.pop(register, None)
        self.frame_indexed.pop(register, None)

    def calls(self, mnemonic):
        return self.kinds["calls"].match(mnemonic)

    def address(self, frame, found, pc, length):
        parts = found.groupdict()
        total = int(parts["disp"], 0) if parts.get("disp") else 0
        if parts.get("base"):
            total += pc + length if family(parts["base"]) == "rip" else int(frame.read_register(family(parts["base"])))
        if parts.get("index"):
            total += int(frame.read_register(family(parts["index"]))) * int(parts.get("scale") or 1)
        return total & ((1 << 8 * self.pointer_size) - 1)

    def indexed(self, frame, found, address):
        """The address an indexed operand's index starts from."""
        parts = found.groupdict()
        if not parts.get("index"):
            return address
        step = int(frame.read_register(family(parts["index"]))) * int(parts.get("scale") or 1)
        return (address - step) & ((1 << 8 * self.pointer_size) - 1)

    def memory_operand(self, operand):
        found = self.memory.fullmatch(operand)
        return found if found and not found.groupdict().get("segment") else None

    def before(self, frame, instruction, variables):
        pc, length = frame.pc(), instruction["length"]
        self.variables = variables
        mnemonic, operands = operands_of(instruction["asm"])
        self.note_set(frame, mnemonic, operands, pc, length)
        # A string store fills from the destination register on, one
        # element a step, as an array's initialiser of zeros does.
        self.filling = None
        if "stos" in instruction["asm"]:
            self.filling = self.destination(frame)
        if self.calls(mnemonic):
            self.given = (self.set_registers, self.set_slots)
            self.set_registers, self.set_slots = set(), set()
            self.held, self.origin = {}, {}
            return
        if self.kinds["ignored"].match(mnemonic):
            return
        self.pair_across(frame, mnemonic, operands, variables, pc, length)
        kind = next((k for k in ("forms_address", "reads_only", "stores") if self.kinds[k].match(mnemonic)), None)
        registers = [k for k, operand in enumerate(operands) if is_register(operand)]
        written = (0 if self.written_first else len(operands) - 1) if operands else None
        stored = False
        for position, operand in enumerate(operands):
            found = self.memory_operand(operand)
            if not found:
                continue
            address = self.address(frame, found, pc, length)
            base = family(found.group("base")) if found.group("base") else None
            if kind == "forms_address":
                into = family(operands[written]) if written in registers else None
                if into:
                    if base in self.frame_registers:
                        # An element's address, indexed from the array's
                        # start: it was made from the array.
                        self.hold(into, FRAME, start_of(variables, self.indexed(frame, found, address)))
                    else:
                        self.hold(into, self.held.get(base), self.origin.get(base))
                return
            target = cell_at(variables, address, self.places)
            via = self.held.get(base) if base is not None and base not in self.frame_registers else FRAME
            # The variable the address was made from, by its start: an
            # access that lands outside it is undefined behaviour.
            made_from = self.origin.get(base) if base is not None and base not in self.frame_registers else None
            outside = None
            if via is FRAME:
                # An array indexed from the frame's base goes through the
                # array's name, even where the index takes it past the end.
                named, parts = target, found.groupdict()
                indexed = None
                if parts.get("index"):
                    indexed = self.indexed(frame, found, address)
                elif base in self.frame_indexed:
                    indexed = (self.frame_indexed[base] + (int(parts["disp"], 0) if parts.get("disp") else 0)) \
                        & ((1 << 8 * self.pointer_size) - 1)
                if indexed is not None:
                    named = cell_at(variables, indexed) or target
                    made_from = start_of(variables, indexed)
                outside = outside_of(variables, made_from, address)
                if outside is not None:
                    named = outside
                if named is None or "name" not in named:
                    continue
                via = {"name": named["name"], "frame": named["frame"]}
            else:
                outside = outside_of(variables, made_from, address)
            unset = pointer_of(variables, via)
            if unset is not None and unset.get("unset"):
                # The address a pointer not yet set holds is whatever its
                # bytes were: the access through it is said with it.
                writes = kind == "stores" or kind is None and position == written
                self.found.append({"access": "write" if writes else "read", "cell": target,
                                   "address": hexa(address), "via": via, "through_unset": True})
                continue
            if target is None and outside is None:
                continue
            via = via or {"address": True}
            # A store writes its memory operand (a move the first of two);
            # an instruction that writes its written operand reads it too
            # unless it only copies into it.
            writes = (kind == "stores" and not stored) or (kind is None and position == written)
            stored = stored or writes
            if not writes or kind is None and not self.kinds["copies"].match(mnemonic):
                read = {"access": "read", "cell": target, "via": via}
                if outside:
                    read["outside"] = outside
                if target is not None and LIFETIMES.is_set(address) is False:
                    read["indeterminate"] = True
                self.found.append(read)
            if writes:
                wrote = {"access": "write", "cell": target, "via": via}
                if outside:
                    wrote["outside"] = outside
                self.found.append(wrote)
                LIFETIMES.wrote(address, address + (store_width(mnemonic, operands) or 1))
                source = [k for k in registers if k != written] if kind is None else registers[:1]
                if source and self.kinds["copies"].match(mnemonic) or kind == "stores" and source:
                    self.origins[address] = self.origin.get(family(operands[source[0]]))
        if kind not in ("stores", "reads_only") and written in registers:
            self.track(mnemonic, operands, written, variables, frame, pc, length)

    def pointer_in(self, frame, operand, variables, pc, length):
        """The pointer variable an operand holds the value of: a register
        loaded from it, or its own cell."""
        if is_register(operand):
            return pointer_of(variables, self.held.get(family(operand)))
        found = self.memory_operand(operand)
        if not found:
            return None
        address = self.address(frame, found, pc, length)
        return next((seen for _, seen in variables if seen["kind"] == "pointer" and "address" in seen
                     and int(seen["address"], 16) == address), None)

    def pair_across(self, frame, mnemonic, operands, variables, pc, length):
        """Two pointers into different arrays, or blocks, taken one from
        the other or compared: C++ defines neither, save == and !=."""
        operation = next((name for name, kind in (("subtract", "subtracts"), ("compare", "compares"))
                          if kind in self.pairs and self.pairs[kind].match(mnemonic)), None)
        if operation is None or len(operands) < 2:
            return
        # The operands in the line's order, start - end: a machine that
        # writes its result first names the two after it, or takes the
        # second from the first; AT&T's syntax takes the first from the last.
        if len(operands) > 2:
            pair = operands[1:3] if self.written_first else operands[:2]
        else:
            pair = operands[:2] if self.written_first else operands[1::-1]
        pointers = [self.pointer_in(frame, operand, variables, pc, length) for operand in pair]
        if None in pointers:
            return
        places = [place_of(pointer.get("target", {})) for pointer in pointers]
        if None in places or places[0] == places[1]:
            return
        if operation == "compare" and "equality_tests" in self.pairs:
            following = frame.architecture().disassemble(pc + length)[0]["asm"].split()[0]
            if self.pairs["equality_tests"].match(following):
                return
        where = {id(seen): w for w, seen in variables}
        self.found.append({"access": "pointers", "operation": operation,
                           "pointers": [{"pointer": pointer["name"], "frame": where[id(pointer)],
                                         "target": pointer["target"]} for pointer in pointers]})

    def track(self, mnemonic, operands, written, variables, frame, pc, length):
        """Which registers hold an address taken from a pointer: loaded
        from the pointer's own cell, copied, or moved on by an addition."""
        into = family(operands[written])
        sources = [operand for k, operand in enumerate(operands) if k != written]
        source = sources[0] if sources else None
        found = self.memory_operand(source) if source else None
        adds = self.kinds["keeps_pointer"].match(mnemonic)
        if found and (self.kinds["copies"].match(mnemonic) or adds and self.held.get(into) is None):
            address = self.address(frame, found, pc, length)
            held = next((seen for where, seen in variables if seen["kind"] == "pointer"
                         and "address" in seen and int(seen["address"], 16) == address), None)
            if held is None and cell_at(variables, address) is None:
                # gdb gives a reference the address it refers to, not its
                # own cell's: a cell of the frame that holds that address.
                try:
                    loaded = hexa(int.from_bytes(memory(address, self.pointer_size), MACHINE["byte_order"]))
                except gdb.MemoryError:
                    loaded = None
                held = next((seen for where, seen in variables if seen["kind"] == "reference"
                             and seen.get("value") == loaded), None)
            if held:
                where = next(w for w, seen in variables if seen is held)
                origin = self.origins.get(address)
                if origin is None and "value" in held:
                    origin = start_of(variables, int(held["value"], 16))
                self.hold(into, {held["kind"]: held["name"], "frame": where}, origin)
                return
        from_register = [family(operand) for operand in sources if is_register(operand)]
        if from_register and self.kinds["copies"].match(mnemonic) and not found:
            self.hold(into, self.held.get(from_register[0]), self.origin.get(from_register[0]))
            return
        if adds:
            indexes_held = any(self.held.get(register) for register in from_register
                               if register not in self.frame_registers)
            if self.held.get(into) is None:
                for register in from_register:
                    if register in self.frame_registers:
                        self.hold(into, FRAME, None)
                    elif self.held.get(register) is not None:
                        self.hold(into, self.held[register], self.origin.get(register))
                # The frame's base plus an index, as mips64el indexes an
                # array: the access's displacement then says which array.
                base = [register for register in from_register if register in self.frame_registers]
                if self.held.get(into) is FRAME and base and len(from_register) > 1 and not indexes_held:
                    self.frame_indexed[into] = int(frame.read_register(base[0])) & ((1 << 8 * self.pointer_size) - 1)
                    return
            # An address made from the base and moved on is in the variable
            # it first lands in: s390x makes one from the frame's end.
            if self.held.get(into) is FRAME and self.origin.get(into) is None:
                self.pending = into
            return
        self.drop(into)


def pointer_of(variables, via):
    """The pointer variable an access goes through, if it goes through one."""
    if not isinstance(via, dict) or "pointer" not in via:
        return None
    return next((seen for where, seen in variables if where == via["frame"] and seen["name"] == via["pointer"]
                 and seen["kind"] == "pointer"), None)


def place_of(target):
    """The array, variable or block a pointer's target lies in, one past
    the end included; None where it points at none."""
    if target.get("heap"):
        return ("heap", target["heap"])
    if "name" in target and "frame" in target and not target.get("dangling"):
        return (target["frame"], target["name"])
    return None


def start_of(variables, address):
    """The address of the variable an address lies in, or just past the
    end of, where it is an array's."""
    past = None
    for _, seen in variables:
        if "address" in seen and seen["kind"] != "reference":
            start = int(seen["address"], 16)
            if start <= address < start + seen["size"]:
                return start
            if "count" in seen and address == start + seen["size"] and past is None:
                past = start
    # Just past an array's end is where the address was made from only
    # where no variable starts there.
    return past


def outside_of(variables, start, address):
    """The array, or the single variable, that starts at start, and the
    index an address has in it, where the address lies outside it."""
    if start is None:
        return None
    for where, seen in variables:
        if seen.get("address") is None or int(seen["address"], 16) != start or seen["kind"] == "reference":
            continue
        if "count" not in seen and seen["kind"] not in ("scalar", "pointer"):
            return None
        if start <= address < start + seen["size"]:
            return None
        element = seen.get("element", seen["size"]) or 1
        return {"frame": where, "name": seen["name"], "index": (address - start) // element,
                "count": seen.get("count", 1)}
    return None


# The width of an x86 register by its name, and of a store by its
# mnemonic where no register says it: AT&T's suffixes, x87's, s390x's.
REGISTER_WIDTH = [(r"%[xy]mm\d+", None), (r"%r\d+d", 4), (r"%r\d+w", 2), (r"%r\d+b", 1), (r"%r\w+", 8),
                  (r"%e\w+", 4), (r"%(?:[a-d]x|si|di|bp|sp)", 2), (r"%(?:[a-d][lh]|sil|dil)", 1)]
STORE_WIDTH = [(r"v?movs?d$|v?movq$|fstpl|fstl|fistpll|stg|std|stdy|mvghi", 8),
               (r"v?movss$|v?movd$|fstps|fsts|fistpl|fistl|st$|sty|ste|mvhi", 4),
               (r"fstpt", 10), (r"fistps|fists|sth|mvhhi", 2), (r"stc|mvi", 1), (r"v?mov[au]p[sd]|v?movdq[au]", 16),
               (r"\w+q$", 8), (r"\w+l$", 4), (r"\w+w$", 2), (r"\w+b$", 1)]


def store_width(mnemonic, operands):
    """How many bytes a store writes, or None where it cannot be told: by
    the machine's entry where it says, else by x86's and s390x's ways."""
    for pattern, width in MACHINE["instructions"].get("store_widths", []):
        if re.match(pattern, mnemonic):
            return width
    for pattern, width in STORE_WIDTH[:6]:
        if re.match(pattern, mnemonic):
            return width
    for operand in operands:
        for pattern, width in REGISTER_WIDTH:
            if re.fullmatch(pattern, operand):
                return width or (32 if operand.startswith("%y") else 16)
    for pattern, width in STORE_WIDTH[6:]:
        if re.match(pattern, mnemonic):
            return width
    return None


def cell_at(variables, address, places=None):
    """The variable, and the cell of an array, an address lies in; given
    the step's places, the path of the cell or field within a variable
    that is more than a row of cells, or the cell of a heap's block."""
    for where, seen in variables:
        if "address" not in seen or seen["kind"] == "reference":
            continue
        start = int(seen["address"], 16)
        if start <= address < start + seen["size"]:
            cell = {"frame": where, "name": seen["name"]}
            if seen["kind"] == "array":
                cell["index"] = (address - start) // seen["element"]
            elif seen["kind"] == "text" and places is not None:
                path = places.cell(cell, address)
                if path:
                    cell["path"] = path
            return cell
    if places is not None:
        for area in places.areas:
            if "heap" in area["label"] and area["start"] <= address < area["start"] + area["size"]:
                return {"heap": area["label"]["heap"], "path": places.cell(area["label"], address)}
    return None


def call_target(frame, text):
    """Where a call goes: the address it names, or the register it goes
    through, as a call through a function pointer does."""
    operands = text.split("#")[0]
    through = re.search(r"[\s,*]%s(\w+)\s*$" % re.escape(REGISTER_PREFIX), operands)
    if through and is_register(REGISTER_PREFIX + through.group(1)):
        return int(frame.read_register(family(through.group(1))))
    found = re.search(r"\b0x([0-9a-f]+)\b", operands)
    return int(found.group(1), 16) if found else None


def in_main():
    """Whether a thread of the program stands in main, which it then
    selects."""
    for thread in gdb.selected_inferior().threads():
        thread.switch()
        if gdb.newest_frame().name() == "main":
            return True
    return False


def run():
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    gdb.execute("set print asm-demangle on")
    gdb.execute("set print inferior-events off")
    gdb.execute("set suppress-cli-notifications on")
    gdb.execute("set width 0")
    # A static program has no libstdc++.so to load the standard library's
    # printers with; GCC installs them beside gdb's own data.
    shared = os.path.dirname(os.path.dirname(gdb.PYTHONDIR))
    sys.path[:0] = sorted(glob.glob(os.path.join(shared, "gcc*", "python")))
    try:
        import libstdcxx.v6
        libstdcxx.v6.register_libstdcxx_printers(None)
    except ImportError:
        pass
    stops = Stops()
    gdb.execute("break main", to_string=True)
    if CONFIG.get("remote"):
        # The emulator runs the program, its files already given, and
        # waits for gdb at its stub, whose answers a busy machine delays
        # past gdb's two seconds.
        gdb.execute("set remotetimeout 60")
        gdb.execute("target remote 127.0.0.1:%d" % CONFIG["remote"], to_string=True)
        gdb.execute("continue", to_string=True)
        # winedbg's stub first stops in the thread that Windows starts to
        # break into the program, and a busy machine may report the
        # program's other threads stopping before its main thread reaches
        # main: the recording follows the thread that did.
        for _ in range(64):
            if in_main():
                break
            gdb.execute("continue", to_string=True)
    else:
        # The environment and the program's path lie on the stack above
        # main's frame, so a run gets the same ones wherever it is recorded.
        gdb.execute("unset environment", to_string=True)
        gdb.execute("set environment TERM=dumb", to_string=True)
        quote = lambda path: "'" + path.replace("'", "'\\''") + "'"
        gdb.execute("run <%s >%s 2>%s" % (quote(CONFIG["stdin"]), quote(CONFIG["stdout"]), quote(CONFIG["stderr"])),
                    to_string=True)
    gdb.execute("delete", to_string=True)
    stops.watch_catches()
    FREED.watch()
    global HEAP, REGISTER_NAMES
    HEAP = heap.Heap(MACHINE["byte_order"], gdb.lookup_type("void").pointer().sizeof, calling())
    REGISTER_NAMES = {register.name for register in gdb.newest_frame().architecture().registers()}
    # MinGW-w64's main starts at its brace, calling __main, the C++
    # run-time's start-up, before the first statement, where the other
    # machines' main starts.
    traced = gdb.selected_thread()
    brace = None
    for _ in range(64):
        traced.switch()
        frame = gdb.newest_frame()
        if frame.name() != "main":
            # Stopped inside __main by another thread's stop.
            gdb.execute("finish", to_string=True)
        elif re.search(r"<__main>", frame.architecture().disassemble(frame.pc())[0]["asm"]):
            brace = frame.find_sal().line
            gdb.execute("next", to_string=True)
        elif frame.find_sal().line == brace:
            # Back from __main, still on the brace's line.
            gdb.execute("next", to_string=True)
        else:
            break
    frame = gdb.selected_frame()
    listing = Listing(frame)
    emit({"kind": "listing", "source": listing.source, "instructions": listing.instructions})
    if CONFIG.get("lesson"):
        # A lesson's layer asks gdb what the recording cannot say: where
        # each variable lies from the frame's base, what an address names.
        layer = lesson_hook(CONFIG["lesson"], CONFIG.get("lesson_call", "from_gdb"))
        emit({"kind": "lesson", **layer(frame, listing.instructions, listing.source, CONFIG["name"])})
    pointer_size = gdb.lookup_type("void").pointer().sizeof
    declarations = Declarations(listing)
    accesses = Accesses(pointer_size)
    inferior = gdb.selected_inferior()
    count = 0
    while True:
        step, variables, places = snapshot(declarations, pointer_size, accesses.origins)
        accesses.places = places
        count += 1
        if count > CONFIG["limit"]:
            emit({"kind": "end", "stopped": "limit", "limit": CONFIG["limit"]})
            break
        # The step is written before its line runs, and what the line did
        # after it: a line that never finishes still shows.
        emit({"kind": "step", **step})
        STEPPED.append(count)
        accesses.reset()
        stops.caught = False
        RETURNED.clear()
        end = advance(listing, accesses, stops, inferior, step["line"], variables)
        did = {"kind": "did", "accesses": accesses.found}
        if stops.caught:
            did["threw"] = True
        if RETURNED:
            did["returned"] = RETURNED[-1]
        if HEAP.said:
            did["heap_calls"] = HEAP.said
            HEAP.said = []
        # A crash is the line's that made it: the step shows the line, and
        # what the program had done before it.
        if end is not None and end.get("signal"):
            did["crash"] = {"signal": end["signal"], "what": end["what"]}
        emit(did)
        if end is not None:
            emit({"kind": "end", **end})
            break
    if inferior.pid != 0:
        gdb.execute("kill", to_string=True)


# Each instruction the run has stepped, by its address: the program's
# code does not change as it runs.
DISASSEMBLED = {}


def advance(listing, accesses, stops, inferior, line, variables):
    """Runs the line about to run, one instruction at a time, stepping over
    calls into code that is not the program's own and into calls that are,
    to the next step: the start of another line, a jump back to the start
    of this one, or another function. Says how the run ended, if it did."""
    started = gdb.newest_frame()
    traced = gdb.selected_thread()
    while True:
        frame = gdb.newest_frame()
        pc = frame.pc()
        instruction = DISASSEMBLED.get(pc)
        if instruction is None:
            instruction = DISASSEMBLED[pc] = frame.architecture().disassemble(pc)[0]
        mnemonic = instruction["asm"].split()[0]
        accesses.before(frame, instruction, variables)
        stops.signal = None
        target = None
        if accesses.calls(mnemonic):
            target = call_target(frame, instruction["asm"])
            command = "step" if target is not None and in_source(target) else "nexti"
        else:
            command = "stepi"
        given = arguments_of(frame, accesses.given) if command == "nexti" and accesses.calls(mnemonic) else []
        called = instruction["asm"]
        if command == "nexti" and target is not None and "<" not in called and hasattr(gdb, "format_address"):
            # A call through a register, as mips64el calls the C library,
            # is named by where it goes.
            called += " " + gdb.format_address(target)
        if command == "nexti":
            HEAP.before(frame, called, line)
        gdb.execute(command, to_string=True)
        if command == "nexti" and inferior.pid != 0 and stops.exit_code is None and not stops.signal:
            out_of_stub(frame)
            FREED.called(called)
            HEAP.after(gdb.newest_frame())
            # A read of a failed stream writes nothing.
            if given and "failbit" not in stream_state(accesses.pointer_size):
                LIFETIMES.filled(given)
        if inferior.pid != 0 and stops.exit_code is None and not stops.signal and gdb.selected_thread() != traced:
            # Another thread's stop, which Wine's threads can report while
            # the program's own is stepped: the program's thread goes on
            # from where it is.
            traced.switch()
            continue
        if command == "stepi" and inferior.pid != 0 and stops.exit_code is None and not stops.signal:
            accesses.after(gdb.newest_frame())
        if inferior.pid == 0 or stops.exit_code is not None:
            return {"exit": stops.exit_code if stops.exit_code is not None else 0,
                    "stdout": read_file(CONFIG["stdout"]), "stderr": read_file(CONFIG["stderr"])}
        if stops.signal:
            return {"signal": stops.signal, "what": signal.strsignal(getattr(signal, stops.signal, 0)) or
                    stops.signal}
        if command == "step":
            return None
        now = gdb.newest_frame()
        if not in_source(now.pc()):
            # Code of another file inlined into the program's own function,
            # as newer standard libraries make a container's allocator even
            # unoptimized, is part of the line that holds it.
            if inlined_into_program(now):
                continue
            if now.older() is None or not any(in_source(f.pc()) for f in walk(now)):
                # main has returned into the C library, which exits.
                gdb.execute("continue", to_string=True)
                if stops.signal:
                    return {"signal": stops.signal, "what": stops.signal}
                return {"exit": stops.exit_code if stops.exit_code is not None else 0,
                        "stdout": read_file(CONFIG["stdout"]), "stderr": read_file(CONFIG["stderr"])}
            gdb.execute("finish", to_string=True)
            continue
        if now != started:
            return None
        # A jump back, to the start of the line or into it, is the loop's
        # next pass and a step of its own.
        at = now.pc()
        if at in listing.starts and gdb.find_pc_line(at).line != line or at < pc:
            return None


def out_of_stub(caller):
    """Back in the caller from a call that stopped in a stub: a static
    program reaches the C library's memset, memcpy and strlen through a
    table of the functions it chose at start-up, and gdb, unable to unwind
    the table's nameless jump, stops nexti there as if in the caller. The
    jump leads into the function itself, whose frame gdb unwinds. Only a
    stop in such a nameless place is a stub's: a stop in library code
    inlined into the caller, as newer compilers inline a container's
    allocator even unoptimized, is the caller's own line going on."""
    stepped = False
    for _ in range(STUB_LENGTH):
        frame = gdb.newest_frame()
        if frame.name() is not None or in_source(frame.pc()):
            break
        gdb.execute("stepi", to_string=True)
        stepped = True
    frame = gdb.newest_frame()
    if stepped and frame != caller and frame.type() != gdb.INLINE_FRAME and frame.older() == caller:
        gdb.execute("finish", to_string=True)


# The instructions a stub takes at most to jump on, past which a nameless
# place is code the recorder does not step through.
STUB_LENGTH = 4


def inlined_into_program(frame):
    """Whether the frame is code inlined into a function of the program's
    own file, seen from that function at a line of it."""
    if frame.type() != gdb.INLINE_FRAME:
        return False
    while frame is not None and frame.type() == gdb.INLINE_FRAME:
        frame = frame.older()
    sal = frame.find_sal() if frame is not None else None
    return sal is not None and sal.symtab is not None and sal.symtab.fullname() == SOURCE


def walk(frame):
    while frame is not None:
        yield frame
        frame = frame.older()


def lesson_hook(path, name):
    """The function a lesson's layer gives gdb's frame to, by the file the
    runner names and the function's name there."""
    import runpy
    sys.path.insert(0, os.path.dirname(os.path.abspath(path)))
    return runpy.run_path(path)[name]


def configure(path):
    """Reads what the runner asks for from the file it names, opens the
    trace and starts the run's state afresh."""
    global CONFIG, MACHINE, SOURCE, OUT, REGISTER_PREFIX, LIFETIMES, FREED, ROWS
    with open(path) as text:
        CONFIG = json.load(text)
    MACHINE = CONFIG["machine"]
    SOURCE = os.path.realpath(CONFIG["source"])
    REGISTER_PREFIX = MACHINE.get("instructions", {}).get("register_prefix", "%")
    LIFETIMES, FREED, ROWS = Lifetimes(), Freed(), Rows()
    for state in (VALUES, CELL_TEXTS, TEXTS, RETURNED, MSVCRT_STDOUT, CIN, CONSTANTS, STORAGES, REGISTER_FAMILY,
                  DISASSEMBLED, STEPPED):
        state.clear()
    OUT = open(CONFIG["trace"], "w")


# Each step's number once written: once the program has steps, whatever
# stops the recorder ends the recording there, and the page shows the steps
# so far and why it stopped.
STEPPED = []


def main():
    configure(os.environ["TRACER_CONFIG"])
    try:
        run()
    except Exception as error:
        if not STEPPED:
            emit({"kind": "end", "failed": str(error)})
        else:
            emit({"kind": "end", "lost": "%s: %s" % (type(error).__name__, error)
                  if not isinstance(error, gdb.error) else str(error)})
    OUT.close()


if __name__ == "__main__":
    main()
