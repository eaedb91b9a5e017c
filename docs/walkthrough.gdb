# Runs array-report to the moment its pointer has been set, then shows where
# the pointer and the array point, where each element lies, and how big
# each thing is:
#   gdb -q -batch -x docs/walkthrough.gdb build/array-report
# The stop is where main.cpp sets the pointer, and the names and the
# array's length are the program's own, so that editing main.cpp moves them
# along; gdb's own messages about starting the program are left out.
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
# main.cpp sets its pointer and what main.cpp names the array, the pointer
# and the loops' index. A program built by hand, as in the Windows kit, has no build
# folder: there the line is the one main.cpp's reader looks for, a pointer
# declared as double * and then set to the array.
program = os.path.dirname(os.path.realpath(gdb.current_progspace().filename))
said = [os.path.join(folder, "facts.json") for folder in (program, os.path.dirname(program))]
found = [path for path in said if os.path.exists(path)]
if found:
    with open(found[0]) as text:
        facts = json.load(text)
    assigned, statement = facts["lines"]["assignment"]["number"], facts["lines"]["assignment"]["text"]
    pointer, array, index = facts["names"]["pointer"], facts["names"]["array"], facts["names"]["index"]
else:
    with open(source.fullname()) as text:
        lines = [line.strip() for line in text]
    declared = [found.group(1) for found in (re.match(r"^double \*(\w+);$", line) for line in lines) if found]
    assigned, pointer, array = next((n, *found.groups()) for n, found in
                                    ((n, re.match(r"^(\w+) = (\w+);$", line)) for n, line in enumerate(lines, 1))
                                    if found and found.group(1) in declared)
    statement = "%s = %s;" % (pointer, array)
    index = next(found.group(1) for found in (re.match(r"^for \(int (\w+) = ", line) for line in lines) if found)
gdb.Breakpoint("%s:%d" % (source.filename, assigned + 1), internal=True, temporary=True)
gdb.execute("set suppress-cli-notifications on")
gdb.execute("run", to_string=True)
gdb.execute("set suppress-cli-notifications off")
print("stopped in main, right after line %d: %s" % (assigned, statement))
# What a learner would type, with main.cpp's own names.
def typed(command, **more):
    gdb.execute(command.format(p=pointer, a=array, **more))


for command in ("print {p}", "print &{a}[0]", "print &{a}", "print {a}"):
    typed(command)
for i in range(int(gdb.parse_and_eval("sizeof %s / sizeof %s[0]" % (array, array)))):
    typed('printf "{p} + %d = %p   &{a}[%d] = %p   byte offset %d\\n", {i}, {p} + {i}, {i}, &{a}[{i}], '
          "(char *)({p} + {i}) - (char *){p}", i=i)
for command in ("print *({p} + 2)", "print sizeof {a}", "print sizeof {p}", "print sizeof *{p}"):
    typed(command)
# Where the names come from, for the scripts run after this one.
gdb.set_convenience_variable("pointer_name", pointer)
gdb.set_convenience_variable("array_name", array)
gdb.set_convenience_variable("index_name", index)
end
# A pointer's size is the target's, whatever it points at: on a 64-bit
# target a double happens to have the same, and a char tells them apart.
print sizeof (char *)
print sizeof (char)
