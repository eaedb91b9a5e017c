# Runs array-report with a read watchpoint on p, from the moment p has been
# set to the end of main, and prints the line of every read of p and the i
# of the loop it was read in:
#   gdb -q -batch -x tests/posix/reads_of_p.gdb build/array-report
# The program's own output goes to /dev/null.
python
import sys

# A program with no symbols at all has no main to find.
try:
    source = gdb.decode_line("main")[1][0].symtab
except gdb.error:
    source = None
if source is None:
    sys.stderr.write("%s has no debug information\n" % gdb.current_progspace().filename)
    gdb.execute("quit 1")
with open(source.fullname()) as text:
    assigned = next(n for n, line in enumerate(text, 1) if "p = balance;" in line)
gdb.Breakpoint("%s:%d" % (source.filename, assigned + 1), internal=True, temporary=True)
gdb.execute("set suppress-cli-notifications on")
gdb.execute("set print inferior-events off")
gdb.execute("run >/dev/null", to_string=True)
# Watched by its address, which every compiler's debug information gives.
address = int(gdb.parse_and_eval("&p"))
watch = gdb.Breakpoint("*(double **) %d" % address, gdb.BP_WATCHPOINT, gdb.WP_READ, internal=True)
reads = []


def on_stop(event):
    # The last stop is the watchpoint going out of scope as main returns.
    if not isinstance(event, gdb.BreakpointEvent) or watch not in event.breakpoints:
        return
    if gdb.selected_frame().name() == "main":
        frame = gdb.selected_frame()
        reads.append((frame.find_sal().line, int(frame.read_var("i"))))


gdb.events.stop.connect(on_stop)
while gdb.selected_inferior().pid != 0:
    gdb.execute("continue", to_string=True)
for line, i in reads:
    print("p read at line %d with i = %d" % (line, i))
end
