"""The blocks a program takes from the heap and gives back, as its own
lines call new, new[], malloc, calloc and realloc, and delete, delete[] and
free: each block's address and size read from the call's arguments and
result through gdb, the line that made it, how it was made and how it was
given back, so that a pointer into a block ends in it, one into a block
given back dangles, a block never given back is named as leaked, and a
delete that does not match its new is named."""

import re

import gdb

# Each call of the heap's by its name in the call's instruction, as gdb
# writes it demangled or not: what it does and its kind.
CALLS = [
    (re.compile(r"<(?:operator new\[\]|_Zna[jmy])"), "allocates", "new[]"),
    (re.compile(r"<(?:operator new\b|_Znw[jmy])"), "allocates", "new"),
    (re.compile(r"<(?:operator delete\[\]|_ZdaPv)"), "frees", "delete[]"),
    (re.compile(r"<(?:operator delete\b|_ZdlPv)"), "frees", "delete"),
    (re.compile(r"<(?:__libc_|_{0,2})malloc(?:@plt)?>"), "allocates", "malloc"),
    (re.compile(r"<(?:__libc_|_{0,2})calloc(?:@plt)?>"), "allocates", "calloc"),
    (re.compile(r"<(?:__libc_|_{0,2})realloc(?:@plt)?>"), "allocates", "realloc"),
    (re.compile(r"<(?:__libc_|_{0,2})free(?:@plt)?>"), "frees", "free"),
]
# What gives back what each way of allocating made.
MATCHING = {"new": "delete", "new[]": "delete[]", "malloc": "free", "calloc": "free", "realloc": "free"}
def call_of(text):
    """What a call instruction does to the heap, if anything: its action
    and kind."""
    for pattern, action, kind in CALLS:
        if pattern.search(text):
            return action, kind
    return None


class Heap:
    """The blocks of the run so far, in the order they were made; a block
    given back stays, freed, once a new one takes its address: the new one
    is a block of its own, after it. Of the blocks given back at one
    address only the last is kept, so that a loop that makes and gives back
    a block shows one of them, not every turn's."""

    def __init__(self, byte_order, pointer_size, calling):
        """calling is the machine's entry's: the registers a call's
        arguments go in, or the count of words on the stack, the result's
        register and the stack pointer's."""
        self.order, self.pointer_size, self.calling = byte_order, pointer_size, calling
        self.blocks = []
        self.pending = None
        self.said = []

    def arguments(self, frame):
        mask = (1 << 8 * self.pointer_size) - 1
        passed = self.calling["arguments"]
        if isinstance(passed, int):
            stack = int(frame.read_register(self.calling["stack"]))
            memory = gdb.selected_inferior().read_memory(stack, 2 * self.pointer_size)
            return [int.from_bytes(bytes(memory[k:k + self.pointer_size]), self.order)
                    for k in (0, self.pointer_size)]
        return [int(frame.read_register(register)) & mask for register in passed[:2]]

    def before(self, frame, text, line):
        """At a call the line makes, about to be stepped over: what it asks
        of the heap."""
        self.pending = None
        found = call_of(text)
        if found is None:
            return
        try:
            given = self.arguments(frame)
        except (gdb.error, gdb.MemoryError, ValueError):
            given = None
        if given is None:
            return
        action, kind = found
        self.pending = (action, kind, given, line)
        if action == "frees" or kind == "realloc" and given[0]:
            self.give_back(given[0], kind, line)

    def after(self, frame):
        """Once the call has returned: the block it made."""
        if self.pending is None or self.pending[0] != "allocates":
            self.pending = None
            return
        _, kind, given, line = self.pending
        self.pending = None
        try:
            start = int(frame.read_register(self.calling["result"])) & ((1 << 8 * self.pointer_size) - 1)
        except (gdb.error, ValueError):
            return
        if start == 0:
            return
        size = given[0] * given[1] if kind == "calloc" else given[1] if kind == "realloc" else given[0]
        last = next((block for block in reversed(self.blocks) if block["freed"] and block["start"] == start), None)
        self.blocks = [block for block in self.blocks if block is last or not (block["freed"] and block["start"] == start)]
        self.blocks.append({"start": start, "size": size, "by": kind, "line": line, "freed": False})

    def give_back(self, address, kind, line):
        if address == 0:
            return
        block = next((b for b in reversed(self.blocks) if b["start"] == address and not b["freed"]), None)
        if block is None:
            self.said.append({"fact": "freed", "address": "0x%x" % address, "by": kind, "unknown": True})
            return
        block.update(freed=True, freed_by=kind, freed_at=line)
        said = {"fact": "freed", "address": "0x%x" % address, "by": kind, "allocated_by": block["by"]}
        if MATCHING[block["by"]] != (kind if kind != "realloc" else "free"):
            said["mismatched"] = True
        self.said.append(said)

    def holding(self, address, freed=False):
        """The block an address lies in, live or, asked for, given back."""
        for block in reversed(self.blocks):
            if block["freed"] == freed and block["start"] <= address < block["start"] + max(block["size"], 1):
                return block
        return None
