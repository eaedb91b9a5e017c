"""The floor a recording is measured against: gdb itself stepping the
program from main's first line with next, as the recorder does, and
reading each local's value once a step, from gdb's Python API, and nothing
more. It stops where main returns, or at FLOOR_STEPS steps, and says the
number of steps it took ("floor steps: N") after what gdb printed.

    FLOOR_STEPS=N gdb -q -batch -nx -x bench/gdb_floor.py PROGRAM"""

import os

import gdb

limit = int(os.environ.get("FLOOR_STEPS", "5000"))
gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("break main", to_string=True)
gdb.execute("run", to_string=True)
steps = 0
while steps < limit:
    frame = gdb.selected_frame()
    if frame.name() != "main":
        break
    steps += 1
    block = frame.block()
    while block is not None:
        for symbol in block:
            if symbol.is_variable or symbol.is_argument:
                frame.read_var(symbol, block).fetch_lazy()
        if block.function is not None:
            break
        block = block.superblock
    try:
        gdb.execute("next", to_string=True)
    except gdb.error:
        break
print("floor steps: %d" % steps)
