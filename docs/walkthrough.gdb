# Runs array-report to the moment p has been set, then shows where p and
# balance point, where each element lies, and how big each thing is:
#   gdb -q -batch -x docs/walkthrough.gdb build/array-report
# The stop is found by the source text, so that editing main.cpp moves it
# along; gdb's own messages about starting the program are left out.
python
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
with open(source.fullname()) as text:
    assigned = next(n for n, line in enumerate(text, 1) if "p = balance;" in line)
gdb.Breakpoint("%s:%d" % (source.filename, assigned + 1), internal=True, temporary=True)
gdb.execute("set suppress-cli-notifications on")
gdb.execute("run", to_string=True)
gdb.execute("set suppress-cli-notifications off")
print("stopped in main, right after line %d: p = balance;" % assigned)
end
print p
print &balance[0]
print &balance
print balance
set $i = 0
while $i < 5
  printf "p + %d = %p   &balance[%d] = %p   byte offset %d\n", $i, p + $i, $i, &balance[$i], (char *)(p + $i) - (char *)p
  set $i = $i + 1
end
print *(p + 2)
print sizeof balance
print sizeof p
print sizeof *p
