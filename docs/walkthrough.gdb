# Runs array-report to the moment p has been set, then shows where p and
# balance point, where each element lies, and how big each thing is:
#   gdb -q -batch -x docs/walkthrough.gdb build/array-report
# The stop is where main.cpp sets p, and the array's length is the
# program's own, so that editing main.cpp moves them along; gdb's own
# messages about starting the program are left out.
python
import json
import os
import re
import sys
# A program with no symbols at all has no main to find.
try:
    source = gdb.decode_line("main")[1][0].symtab
except gdb.error:
    source = None
if source is None:
    sys.stderr.write(
        "%s has no debug information, and the walkthrough needs it. A build given\n"
        "no build type has it:  cmake -S . -B build && cmake --build build\n"
        "and give gdb build/array-report instead.\n" % gdb.current_progspace().filename)
    gdb.execute("quit 1")
# GCC records its options in the debug information: optimized, values may
# still be in registers when gdb reads the array from memory.
if re.search(r" -O([1-9sz]|fast)", source.producer or ""):
    sys.stderr.write(
        "%s is optimized: gdb may show values not yet stored. A build given no build\n"
        "type is not:  cmake -S . -B build && cmake --build build\n" % gdb.current_progspace().filename)
# The build's facts.json, beside the program or above it, says where
# main.cpp sets p. A program built by hand, as in the Windows kit, has no
# build folder: there the line is the one main.cpp's reader looks for.
program = os.path.dirname(os.path.realpath(gdb.current_progspace().filename))
said = [os.path.join(folder, "facts.json") for folder in (program, os.path.dirname(program))]
found = [path for path in said if os.path.exists(path)]
if found:
    with open(found[0]) as text:
        assignment = json.load(text)["lines"]["assignment"]
    assigned, statement = assignment["number"], assignment["text"]
else:
    with open(source.fullname()) as text:
        assigned = next(n for n, line in enumerate(text, 1) if line.strip() == "p = balance;")
    statement = "p = balance;"
gdb.Breakpoint("%s:%d" % (source.filename, assigned + 1), internal=True, temporary=True)
gdb.execute("set suppress-cli-notifications on")
gdb.execute("run", to_string=True)
gdb.execute("set suppress-cli-notifications off")
print("stopped in main, right after line %d: %s" % (assigned, statement))
end
set $count = sizeof balance / sizeof balance[0]
print p
print &balance[0]
print &balance
print balance
set $i = 0
while $i < $count
  printf "p + %d = %p   &balance[%d] = %p   byte offset %d\n", $i, p + $i, $i, &balance[$i], (char *)(p + $i) - (char *)p
  set $i = $i + 1
end
print *(p + 2)
print sizeof balance
print sizeof p
print sizeof *p
# A pointer's size is the target's, whatever it points at: on a 64-bit
# target a double happens to have the same, and a char tells them apart.
print sizeof (char *)
print sizeof (char)
