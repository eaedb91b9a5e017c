# Watches main.cpp's pointer being read, from where docs/walkthrough.gdb
# stops, right after the pointer has been set, to the end of main, and
# prints the line of every read of it and the index of the loop it was read
# in, each by main.cpp's name for it, as the walkthrough found them:
#   gdb -q -batch -x docs/walkthrough.gdb -x lesson/pointer_reads.gdb build/array-report
python
gdb.execute("set suppress-cli-notifications on")
gdb.execute("set print inferior-events off")
# Watched by its address, which every compiler's debug information gives.
pointer = gdb.convenience_variable("pointer_name").string()
index = gdb.convenience_variable("index_name").string()
address = int(gdb.parse_and_eval("&" + pointer))
watch = gdb.Breakpoint("*(double **) %d" % address, gdb.BP_WATCHPOINT, gdb.WP_READ, internal=True)
reads = []


def on_stop(event):
    # The last stop is the watchpoint going out of scope as main returns.
    if not isinstance(event, gdb.BreakpointEvent) or watch not in event.breakpoints:
        return
    if gdb.selected_frame().name() == "main":
        frame = gdb.selected_frame()
        reads.append((frame.find_sal().line, int(frame.read_var(index))))


gdb.events.stop.connect(on_stop)
while gdb.selected_inferior().pid != 0:
    gdb.execute("continue", to_string=True)
for line, i in reads:
    print("%s read at line %d with %s = %d" % (pointer, line, index, i))
end
