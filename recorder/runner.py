#!/usr/bin/env python3
"""Records a C++ program of one file step by step, with this machine's
compiler and gdb, and writes the run for a page to load:

    recorder/runner.py [--stdin FILE] [--steps N] [--seconds S] [--machine NAME] [--compiler CXX]
                       [--with FILE.cpp] [--layer MODULE.py --facts FACTS.json] [--build DIR]
                       [--compile-error-recorded] PROGRAM.cpp OUTPUT

OUTPUT is a folder, which the runner makes a step-through page of its own
that opens from file://; or a .js file, which such a page loads with a
script tag; or a .json file. The program is compiled unoptimized, with debug
information (statically where its machine says so), and run under tracer.py
in gdb, its standard input FILE or none, for at most N steps (20000) and S
seconds (120) from its first line: a program stopped there keeps its steps
so far, and one that crashes ends at the line that crashed. A program that
does not compile gets its compiler's own message and exit status 1, and
OUTPUT is not written, whatever stood there before staying as it was; with
--compile-error-recorded, as the build records its exercises that are meant
not to compile, the recording is that message instead. The machines are
machines.json's; x86-64, this machine's own, is the default. --compiler
compiles with CXX (clang++, say) instead of the machine's own compiler,
with the machine's flags. --build DIR
takes the machine, its compiler, gdb and emulator from the CMake build in
DIR, which names them in recorder-tools.json, and the build's own compiler
flags before the machine's. --with compiles a file of the project's beside
the program, and --layer adds to the recording what the module MODULE.py
makes of it, given the build's facts FACTS.json: main.cpp's lesson is such
a layer (lesson/lesson.py), and a machine it has nothing for is recorded
without it. The recording, and what the runner says when it is done, name
the compiler that built the program, with its version.

The windows machine is the MinGW-w64 .exe run under Wine, in a fresh prefix,
which gdb reaches through winedbg's stub. Where RECORDER_WINE_PREFIX names a
prefix that runner.py --prepare-wine-prefix FOLDER booted, each recording
starts from a copy of that one instead, which is quicker and the same. The
stub listens on every interface, so the runner records in a network
namespace of its own with nothing but loopback (unshare --net), and refuses
to start the stub in one that has any other interface."""

import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import effects
import page
import trace_format

HERE = os.path.dirname(os.path.abspath(__file__))
ACCEPTED = "the recorder takes one C++ program in one file whose name ends in .cpp"
USAGE = ("usage: runner.py [--stdin FILE] [--steps N] [--seconds S] [--machine NAME] [--compiler CXX]\n"
         "                 [--with FILE.cpp] [--layer MODULE.py --facts FACTS.json] [--build DIR]\n"
         "                 [--compile-error-recorded]\n"
         "                 PROGRAM.cpp FOLDER|OUTPUT.js|OUTPUT.json\n"
         + ACCEPTED)
BUILT_TOOLS = "recorder-tools.json"


def machines():
    with open(os.path.join(HERE, "machines.json")) as text:
        return json.load(text)


def version(tool, compiler):
    if compiler:
        # Clang takes only the older of the two questions.
        said = subprocess.run([tool, "-dumpfullversion"], capture_output=True, text=True).stdout.strip() or \
            subprocess.run([tool, "-dumpversion"], capture_output=True, text=True).stdout.strip()
    else:
        first = subprocess.run([tool, "--version"], capture_output=True, text=True).stdout.split("\n")[0]
        # "GNU gdb (Debian 13.1-3) 13.1", "wine-8.0 (Debian 8.0~repack-4)",
        # "qemu-s390x version 7.2.22 (Debian ...)"
        found = re.match(r"^wine-(\S+)", first) or re.search(r" version (\S+)", first)
        said = found.group(1) if found else first.split()[-1] if first else ""
    return "%s %s" % (os.path.basename(tool), said)


class Refused(Exception):
    """A recording that cannot be made, said in a sentence, with the exit
    status the runner gives."""

    def __init__(self, sentence, status=1):
        super().__init__(sentence)
        self.status = status


def built_tools(folder, machine):
    """The machine's table with what the CMake build in folder names for
    it: its compiler, its own flags, gdb and the emulator; and the
    machine's name."""
    try:
        with open(os.path.join(folder, BUILT_TOOLS)) as text:
            built = json.load(text)
    except (OSError, ValueError) as error:
        raise Refused("%s is not a build that names its tools for recording (%s): %s"
                      % (folder, BUILT_TOOLS, error), 2)
    if machine not in (None, built["machine"]):
        raise Refused("the build in %s is for %s, not %s" % (folder, built["machine"], machine), 2)
    table = machines()
    if built["machine"] not in table:
        raise Refused("the build in %s is for %s, which machines.json has no table for" % (folder, built["machine"]), 2)
    setup = table[built["machine"]]
    if setup.get("emulator") and not built["emulator"]:
        raise Refused("the build in %s names no emulator to run %s's programs" % (folder, built["machine"]))
    return {**setup, "compiler": built["compiler"], "flags": built["flags"] + setup["flags"],
            "gdb": built["gdb"], "emulator": built["emulator"] or None}, built["machine"]


def tools_of(machine, build=None, compiler=None):
    """The machine's table, with the build's tools where a build is named
    and the compiler given in place of its own; and the machine's name."""
    if build is not None:
        setup, machine = built_tools(build, machine)
    else:
        table = machines()
        if machine not in table:
            raise Refused("no machine %s; known: %s" % (machine, ", ".join(table)), 2)
        setup = table[machine]
    return ({**setup, "compiler": compiler} if compiler else setup), machine


def own_flags(compiler):
    """What the compiler is given beyond the machine's flags: -Wall, so
    that the recording holds the warnings a learner's build with it shows
    of what the run does, a pointer read before it is set among them, but
    not those of a name never used, which say nothing of the run and crowd
    the listing; and Clang leaves out of a program's debug information a
    class that another library instantiates, std::string among them, which
    gdb then cannot show, unless it is asked for every type the program
    uses."""
    said = subprocess.run([compiler, "--version"], capture_output=True, text=True, stdin=subprocess.DEVNULL).stdout
    return ["-Wall", "-Wno-unused"] + (["-fstandalone-debug"] if "clang" in said.split("\n")[0] else [])


def compile_error(setup, machine, source, message):
    """The recording of a program that does not compile: its listing and
    the compiler's message, with the file named as the page names it."""
    with open(source, errors="replace") as text:
        lines = text.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return {"program": os.path.basename(source), "machine": machine, "title": setup["title"],
            "compiler": version(setup["compiler"], True), "debugger": version(setup["gdb"], False),
            "source": lines, "instructions": [], "steps": [],
            "end": {"compile_error": message.replace(source, os.path.basename(source))}}


def record(source, machine="x86-64", stdin=None, limit=20000, seconds=120, also=(), layer=None, facts=None,
           build=None, compile_error_recorded=False, compiler=None):
    """The trace of a run of source, whole, every step in full, with the
    layer that the module at path layer makes of it, given the build's
    facts at path facts, where one is asked for."""
    asked = {"source": source, "machine": machine, "stdin": stdin, "limit": limit, "seconds": seconds,
             "also": list(also), "layer": layer, "facts": facts, "build": build,
             "compile_error_recorded": compile_error_recorded, "compiler": compiler}
    setup, machine = tools_of(machine, build, compiler)
    if setup.get("emulator") == "wine" and not ISOLATED:
        return record_isolated(asked)
    refuse_unrecordable(setup, source, stdin)
    # The folder's name has one length, under /tmp, so that the program's
    # path, which lies on its stack, and so every address, is the same
    # wherever it is recorded.
    with tempfile.TemporaryDirectory(prefix="recorder-", dir="/tmp") as work:
        program = os.path.join(work, "program.exe" if setup.get("emulator") == "wine" else "program")
        compiled = compile_program(setup, source, also, program, compile_error_recorded)
        if compiled.returncode != 0 and compile_error_recorded:
            return compile_error(setup, machine, source, compiled.stderr.decode(errors="replace"))
        if compiled.returncode != 0:
            raise Refused("%s does not compile: the compiler's message is above" % source)
        records, said, timed_out = run_under_gdb(setup, machine, source, stdin, limit, seconds, layer, program, work)
    trace = trace_of(records, said, timed_out, setup, machine, source, seconds)
    trace["warnings"] = warnings_of(compiled.stderr.decode(errors="replace"), source)
    if stdin is not None:
        with open(stdin, "rb") as given:
            trace["stdin"] = given.read(STDIN_LIMIT).decode(errors="replace")
    if setup.get("emulator"):
        trace["emulator"] = version(emulator_of(setup)[0], False)
    if layer:
        add_layer(trace, records, layer, facts)
    return trace


def refuse_unrecordable(setup, source, stdin):
    """Refuses, saying why, a program the runner does not take, an input
    that is not there, or a machine whose tools are not installed here."""
    if not source.endswith(".cpp") or not os.path.isfile(source):
        raise Refused("%s: %s" % (source, ACCEPTED) if os.path.isfile(source) or not source.endswith(".cpp")
                      else "%s: no such file; %s" % (source, ACCEPTED), 2)
    if stdin is not None and not os.path.isfile(stdin):
        raise Refused("%s: no such file to give the program as its standard input" % stdin, 2)
    missing = [tool for tool in needed(setup) if shutil.which(tool) is None]
    if missing:
        raise Refused("recording needs %s, not installed here" % " and ".join(missing))


def compile_program(setup, source, also, program, compile_error_recorded):
    """The compiler's run that built program from source and also, its
    message passed on unless a program that does not compile is recorded
    as that message."""
    compile_command = ([setup["compiler"]] + setup["flags"] + own_flags(setup["compiler"])
                       + ["-o", program, source] + list(also))
    compiled = subprocess.run(compile_command, stdin=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if compiled.returncode != 0 and b"undefined reference" in compiled.stderr and companions(source, also):
        # What the program declares and does not define may be in the
        # sources beside it that share its headers, as main.cpp's
        # platform file gives it the console's title.
        linked = subprocess.run(compile_command + companions(source, also), stdin=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
        if linked.returncode == 0:
            compiled = linked
    if not compile_error_recorded:
        sys.stderr.write(compiled.stderr.decode(errors="replace"))
    return compiled


def run_under_gdb(setup, machine, source, stdin, limit, seconds, layer, program, work):
    """The program run under tracer.py in the machine's gdb, on its emulator
    where it has one: the records the tracer wrote, what gdb said on its
    standard error, and whether the run was stopped for its time."""
    paths = {name: os.path.join(work, name) for name in ("stdout", "stderr", "trace.jsonl")}
    for path in paths.values():
        open(path, "w").close()
    config = {"name": machine, "machine": setup, "source": os.path.abspath(source), "trace": paths["trace.jsonl"],
              "stdin": os.path.abspath(stdin) if stdin else os.devnull,
              "stdout": paths["stdout"], "stderr": paths["stderr"], "limit": limit}
    if layer:
        # What the layer asks gdb at the program's first stop.
        config["lesson"] = os.path.abspath(layer)
    emulator = (start_wine if setup.get("emulator") == "wine" else start_emulator)(setup, program, config, work)
    with open(os.path.join(work, "config.json"), "w") as out:
        json.dump(config, out)
    env = {"PATH": os.environ.get("PATH", ""), "HOME": work, "TERM": "dumb",
           "TRACER_CONFIG": os.path.join(work, "config.json")}
    command = [setup["gdb"], "-q", "-batch", "-nx"]
    if setup.get("architecture"):
        command += ["-ex", "set architecture " + setup["architecture"]]
    said_path = os.path.join(work, "gdb.stderr")
    with open(said_path, "w") as said_file:
        gdb = subprocess.Popen(command + ["-x", os.path.join(HERE, "tracer.py"), program],
                               env=env, cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=said_file, start_new_session=True)
    try:
        # A line that never ends (a loop on one line): the steps so far.
        timed_out = not finished_in_time(gdb, paths["trace.jsonl"], seconds)
    finally:
        stop_all(gdb, emulator, setup, config)
    with open(said_path, "rb") as text:
        said = text.read().decode(errors="replace").strip()
    records, rows = [], {}
    with open(paths["trace.jsonl"]) as text:
        for line in text:
            if line.endswith("\n"):
                records.append(trace_format.with_rows(json.loads(line), rows))
    return records, said, timed_out


def stop_all(gdb, emulator, setup, config):
    """Ends gdb, if it still runs, and whatever was started for the program:
    the emulator, Wine and its server."""
    if gdb.poll() is None:
        os.killpg(gdb.pid, signal.SIGKILL)
        gdb.wait()
    for started in reversed(emulator if isinstance(emulator, list) else [emulator] if emulator else []):
        started.kill()
        started.wait()
    if setup.get("emulator") == "wine":
        subprocess.run(["wineserver", "-k"], env=config["wine"], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def trace_of(records, said, timed_out, setup, machine, source, seconds):
    """The trace the tracer's records make: the listing, each step with the
    facts of its line, and the end; refused, saying why, where gdb did not
    bring the program to its first line or could not follow it."""
    listing = next((r for r in records if r["kind"] == "listing"), None)
    if listing is None and timed_out:
        raise Refused("gdb did not bring %s to its first line in %d seconds%s" % (
            source, START_SECONDS, ": " + said if said else ""))
    if listing is None:
        failed = next((r["failed"] for r in records if r.get("failed")), None)
        raise Refused("gdb did not run %s: %s" % (source, failed or said))
    steps = []
    for found in records:
        if found["kind"] == "step":
            steps.append({**{k: v for k, v in found.items() if k != "kind"}, "accesses": []})
        elif found["kind"] == "did":
            steps[-1].update({k: v for k, v in found.items() if k != "kind"})
    end = next((r for r in records if r["kind"] == "end"), None)
    if timed_out:
        end = {"stopped": "time", "seconds": seconds}
    elif end is None:
        raise Refused("the recording of %s stopped without an end: %s" % (source, said))
    end = {k: v for k, v in end.items() if k != "kind"}
    if end.get("failed"):
        raise Refused("gdb could not follow %s: %s" % (source, end["failed"]))
    if end.get("lost") and steps:
        steps[-1]["lost"] = end["lost"]
    return {"program": os.path.basename(source), "machine": machine, "title": setup["title"],
            "compiler": version(setup["compiler"], True), "debugger": version(setup["gdb"], False),
            "source": listing["source"], "instructions": listing["instructions"],
            "steps": effects.with_facts(steps, end), "end": end}


def add_layer(trace, records, layer, facts):
    """The layer the module at path layer makes of the trace, with what it
    asked gdb and the build's facts at path facts, under the module's NAME;
    a machine the layer has nothing for is left as any program's trace."""
    folder, module = os.path.split(os.path.abspath(layer))
    sys.path.insert(0, folder)
    made = __import__(module[:-3] if module.endswith(".py") else module)
    try:
        with open(facts) as text:
            given = json.load(text)
    except (OSError, TypeError, ValueError) as error:
        raise Refused("the layer %s needs the build's facts (--facts FACTS.json): %s" % (layer, error), 2)
    gathered = next((r for r in records if r["kind"] == "lesson"), None)
    try:
        found = made.of(trace, gathered, given) if gathered else None
    except KeyError as missing:
        raise Refused("%s is not what the layer %s speaks of: it lacks %s" % (trace["program"], layer, missing))
    if found is None:
        sys.stderr.write("runner.py: the layer %s has nothing for %s: the recording is %s's without it\n"
                         % (layer, trace["machine"], trace["program"]))
    else:
        trace[made.NAME] = found


# How much of the standard input a recording shows beside the output.
STDIN_LIMIT = 4000


def companions(source, also):
    """The .cpp files beside source, other than itself and those already
    given, that include one of the headers source includes with quotes."""
    folder = os.path.dirname(os.path.abspath(source))
    included = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
    with open(source, errors="replace") as text:
        headers = set(included.findall(text.read()))
    found = []
    given = {os.path.abspath(each) for each in also} | {os.path.abspath(source)}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".cpp") and path not in given:
            with open(path, errors="replace") as text:
                if headers & set(included.findall(text.read())):
                    found.append(path)
    return found


def warnings_of(said, source):
    """The compiler's warnings about the program's own file, each at its
    line."""
    mark = re.compile(r"^(?:.*/)?%s:(\d+):(?:\d+:)? warning: (.*)$" % re.escape(os.path.basename(source)), re.M)
    return [{"line": int(line), "text": text} for line, text in mark.findall(said)]


# How long gdb may take to bring the program to main's first line: reaching
# an emulator's stub, Wine's launcher letting the program go, its start-up
# before main. On a busy machine that takes seconds, none of them the
# program's own steps.
START_SECONDS = 120


def finished_in_time(gdb, trace, seconds):
    """Whether gdb ends within seconds of the program's first step, which
    the listing before it in trace marks, and within START_SECONDS of its
    start before that."""
    deadline = time.monotonic() + START_SECONDS
    started = False
    while True:
        try:
            gdb.wait(timeout=0.1)
            return True
        except subprocess.TimeoutExpired:
            pass
        if not started and os.path.getsize(trace) > 0:
            started = True
            deadline = time.monotonic() + seconds
        if time.monotonic() > deadline:
            return False


def needed(setup):
    """The tools that recording for a machine takes."""
    return [setup["compiler"], setup["gdb"]] + emulator_of(setup)[:1] + setup.get("also_needs", [])


def emulator_of(setup):
    """The command that runs the machine's programs here, as a list: a
    build names its emulator with its options; [] where they run as they
    are."""
    emulator = setup.get("emulator")
    return list(emulator) if isinstance(emulator, list) else [emulator] if emulator else []


# Set in the network namespace the runner makes for a recording under Wine.
ISOLATED = False


def record_isolated(asked):
    """The recording record() was asked for, made by this runner again, in a
    network namespace of its own (unprivileged, in a user namespace with
    it), where winedbg's stub, which listens on every interface, is
    reachable from nothing but the recorder."""
    missing = [tool for tool in needed(tools_of(asked["machine"], asked["build"], asked["compiler"])[0])
               if shutil.which(tool) is None]
    if missing:
        raise Refused("recording needs %s, not installed here" % " and ".join(missing))
    with tempfile.TemporaryDirectory(prefix="recorder-isolated-") as work:
        answer = os.path.join(work, "trace.json")
        paths = {name: os.path.abspath(asked[name]) if asked[name] else None
                 for name in ("source", "stdin", "layer", "facts", "build")}
        arguments = {**asked, **paths, "also": [os.path.abspath(each) for each in asked["also"]], "answer": answer}
        # The runner in the namespace says what went wrong itself.
        ran = subprocess.run(isolation() + [sys.executable, os.path.abspath(__file__), "--isolated", json.dumps(arguments)],
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        if ran.returncode != 0 or not os.path.exists(answer):
            raise Refused("", ran.returncode or 1)
        with open(answer) as text:
            return json.load(text)


def isolation():
    """The command that runs a command in a network namespace of its own."""
    return ["unshare", "--net"] if os.geteuid() == 0 else ["unshare", "--map-root-user", "--net"]


def in_namespace(arguments):
    """Records as record_isolated asked, inside the namespace it made."""
    global ISOLATED
    ISOLATED = True
    asked = json.loads(arguments)
    others = interfaces_besides_loopback()
    if others:
        raise Refused("refusing to start winedbg's stub, which listens on every interface, beside %s: "
                      "it runs in a network namespace with nothing but loopback" % ", ".join(others))
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    if "prepare" in asked:
        prepare_prefix(asked["prepare"])
        return
    answer = asked.pop("answer")
    trace = record(**asked)
    with open(answer, "w") as out:
        json.dump(trace, out)


def interfaces_besides_loopback():
    """The network interfaces this process's namespace has, other than lo."""
    with open("/proc/self/net/dev") as text:
        names = [line.split(":")[0].strip() for line in text.read().split("\n")[2:] if ":" in line]
    return [name for name in names if name != "lo"]


# Starts the program suspended, with its standard streams the files named,
# prints its process id and lets it go once a debugger is attached and the
# thread that attaching starts in it, to stop it for the debugger, has
# ended: that thread's stop, on a busy machine, would otherwise come while
# the program's own thread is being stepped. winedbg would start the
# program in a console of its own, which Wine without a display cannot
# make, and where no write succeeds.
LAUNCHER = r"""
#include <windows.h>
#include <cstdio>
#include <tlhelp32.h>

static int threads_of(DWORD process)
{
	HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
	THREADENTRY32 entry = {};
	entry.dwSize = sizeof entry;
	int count = 0;
	for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
		count += entry.th32OwnerProcessID == process;
	CloseHandle(snapshot);
	return count;
}

static HANDLE opened(const char *path, DWORD access, DWORD disposition)
{
	SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
	return CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition, 0, nullptr);
}

int main(int argc, char **argv)
{
	if (argc != 5)
		return 2;
	STARTUPINFOA start = {};
	start.cb = sizeof start;
	start.dwFlags = STARTF_USESTDHANDLES;
	start.hStdInput = opened(argv[2], GENERIC_READ, OPEN_EXISTING);
	start.hStdOutput = opened(argv[3], GENERIC_WRITE, CREATE_ALWAYS);
	start.hStdError = opened(argv[4], GENERIC_WRITE, CREATE_ALWAYS);
	PROCESS_INFORMATION made;
	if (start.hStdOutput == INVALID_HANDLE_VALUE || start.hStdError == INVALID_HANDLE_VALUE ||
	    !CreateProcessA(nullptr, argv[1], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr, &start, &made))
		return 1;
	// Counted while the program is suspended, before its id lets the
	// debugger attach.
	int own = threads_of(made.dwProcessId);
	std::printf("%lu\n", made.dwProcessId);
	std::fflush(stdout);
	BOOL attached = FALSE;
	while (!attached) {
		Sleep(10);
		CheckRemoteDebuggerPresent(made.hProcess, &attached);
	}
	// Each wait is bounded, so that a Wine that starts no such thread, or
	// a debugger that never lets it go, still runs the program.
	for (int waited = 0; threads_of(made.dwProcessId) <= own && waited < 1000; waited++)
		Sleep(10);
	for (int waited = 0; threads_of(made.dwProcessId) > own && waited < 12000; waited++)
		Sleep(10);
	ResumeThread(made.hThread);
	WaitForSingleObject(made.hProcess, INFINITE);
	return 0;
}
"""

# What Wine runs with, as the test suite's Wine runs: no display, none of
# its chatter, none of the helpers a fresh prefix would start. The prefix
# is a 32-bit Windows, as the program is, whether or not this Wine could
# also run 64-bit programs: a 64-bit prefix runs it elsewhere in memory.
WINE_ENVIRONMENT = {"TERM": "dumb", "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=",
                    "WINEARCH": "win32"}


# Names a prefix that runner.py --prepare-wine-prefix FOLDER booted, which
# each recording under Wine then starts from, in a copy of its own, in
# place of booting a prefix of its own: the boot is most of a short
# recording's time, and a suite that records many programs prepares one.
PREPARED_PREFIX = "RECORDER_WINE_PREFIX"


def boot_prefix(wine):
    """Boots the prefix that the Wine environment names, and waits for its
    server to end."""
    quiet = {"env": wine, "cwd": wine["HOME"], "stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
             "stderr": subprocess.DEVNULL}
    subprocess.run(["wineboot", "--init"], check=True, **quiet)
    subprocess.run(["wineserver", "--wait"], check=True, **quiet)


def prepare_prefix(folder):
    """Boots a prefix in folder as a recording boots its own, its home the
    folder itself, in a namespace as a recording's is, so that its user is
    the one a recording runs as."""
    if shutil.which("wineboot") is None:
        raise Refused("preparing a Wine prefix needs wineboot, not installed here")
    if not ISOLATED:
        ran = subprocess.run(isolation() + [sys.executable, os.path.abspath(__file__), "--isolated",
                                            json.dumps({"prepare": os.path.abspath(folder)})], stdin=subprocess.DEVNULL)
        if ran.returncode != 0:
            raise Refused("", ran.returncode)
        return
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    boot_prefix({"PATH": os.environ.get("PATH", ""), "HOME": folder, "WINEPREFIX": folder, **WINE_ENVIRONMENT})


def copy_prefix(prepared, prefix, home):
    """The prepared prefix copied to prefix, whole, so that nothing a
    recording does reaches the next, with its links to the folder it was
    prepared in, its user's folders, leading to home."""
    shutil.copytree(prepared, prefix, symlinks=True)
    for folder, folders, files in os.walk(prefix):
        for link in [os.path.join(folder, name) for name in folders + files]:
            if os.path.islink(link) and os.readlink(link) == prepared:
                os.remove(link)
                os.symlink(home, link)


def start_wine(setup, program, config, work):
    """Wine running the program under the launcher in a fresh prefix, and
    winedbg's stub attached to it, waiting for gdb at the port config then
    names: the processes started, to be ended after the recording."""
    launcher = os.path.join(work, "launch.exe")
    with open(os.path.join(work, "launch.cpp"), "w") as out:
        out.write(LAUNCHER)
    subprocess.run([setup["compiler"], "-O1", "-static", "-o", launcher, os.path.join(work, "launch.cpp")],
                   check=True, stdin=subprocess.DEVNULL)
    config["wine"] = {"PATH": os.environ.get("PATH", ""), "HOME": work,
                      "WINEPREFIX": os.path.join(work, "wine-prefix"), **WINE_ENVIRONMENT}
    quiet = {"env": config["wine"], "cwd": work, "stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
             "stderr": subprocess.DEVNULL}
    prepared = os.environ.get(PREPARED_PREFIX)
    if prepared:
        copy_prefix(prepared, config["wine"]["WINEPREFIX"], work)
    else:
        boot_prefix(config["wine"])
    windows = lambda path: "Z:" + path.replace("/", "\\")
    said = os.path.join(work, "pid.txt")
    started = []
    with open(said, "w") as out:
        started.append(subprocess.Popen(["wine", launcher, os.path.basename(program), windows(config["stdin"]),
                                         windows(config["stdout"]), windows(config["stderr"])],
                                        **{**quiet, "stdout": out}))
    pid = wait_for(lambda: open(said).read().strip(), started[0], "process id from the launcher")
    started.append(subprocess.Popen(["winedbg", "--gdb", "--no-start", pid], **quiet))
    config["remote"] = int(wait_for(stub_port, started[1], "port from winedbg's stub"))
    return started


def wait_for(found, process, what):
    """What found() gives once it gives something, waiting for it while
    process runs."""
    for _ in range(600):
        answer = found()
        if answer:
            return answer
        if process.poll() is not None:
            break
        time.sleep(0.1)
    raise Refused("no %s came" % what)


def stub_port():
    """The port of the TCP socket listening in this network namespace, in
    which nothing but winedbg's stub listens; None before it does."""
    with open("/proc/self/net/tcp") as text:
        for line in text.read().split("\n")[1:]:
            fields = line.split()
            if len(fields) > 3 and fields[3] == "0A":
                return str(int(fields[1].split(":")[1], 16))
    return None


def start_emulator(setup, program, config, work):
    """The machine's emulator running the program with its files, waiting
    for gdb at a port of its stub, which config then names; None for a
    machine that runs here."""
    if not setup.get("emulator"):
        return None
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        config["remote"] = probe.getsockname()[1]
    with open(config["stdin"]) as stdin, open(config["stdout"], "w") as stdout, open(config["stderr"], "w") as stderr:
        emulator = subprocess.Popen(emulator_of(setup) + ["-g", str(config["remote"]), program], stdin=stdin,
                                    stdout=stdout, stderr=stderr, env={"TERM": "dumb"}, cwd=work)
    # The stub takes one connection, gdb's: it is waited for listening.
    for _ in range(250):
        if listening(config["remote"]) or emulator.poll() is not None:
            break
        time.sleep(0.02)
    return emulator


def listening(port):
    """Whether a TCP socket listens at port on this machine."""
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        try:
            with open(table) as text:
                rows = [line.split() for line in text.read().split("\n")[1:] if line.strip()]
        except OSError:
            continue
        if any(row[3] == "0A" and int(row[1].rsplit(":", 1)[1], 16) == port for row in rows):
            return True
    return False


def write(trace, output):
    """Writes the trace where it is asked for, whole or not at all."""
    if output.endswith(".js"):
        text = trace_format.as_script(trace)
    else:
        text = json.dumps(trace_format.compact(trace), separators=(",", ":")) + "\n"
    folder = os.path.dirname(os.path.abspath(output))
    os.makedirs(folder, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", dir=folder, delete=False, suffix=".part") as out:
        out.write(text)
    umask = os.umask(0)
    os.umask(umask)
    os.chmod(out.name, 0o666 & ~umask)
    os.replace(out.name, output)


def said_of(trace):
    """What the runner says of a recording, in a sentence, which names the
    compiler that built the program."""
    return "%s (built by %s)" % (what_happened(trace), trace["compiler"])


def what_happened(trace):
    end, count = trace["end"], len(trace["steps"])
    steps = "%d step%s" % (count, "" if count == 1 else "s")
    last = trace["steps"][-1] if trace["steps"] else {"line": 0}
    if "compile_error" in end:
        return "%s does not compile: its compiler's message is recorded" % trace["program"]
    if end.get("stopped") == "limit":
        return "stopped at the step limit, %d steps: the steps so far are recorded" % end["limit"]
    if end.get("stopped") == "time":
        return "stopped after %d seconds, at line %d, which had not finished: the steps so far (%d) are recorded" % (
            end["seconds"], last["line"], count)
    if end.get("lost"):
        return "the recorder could not follow the run past line %d (%s): the steps so far (%d) are recorded" % (
            last["line"], end["lost"], count)
    if last.get("crash"):
        return "the program crashed at line %d: %s (%s); %s recorded" % (
            last["line"], last["crash"]["what"], last["crash"]["signal"], steps)
    return "%s recorded; the program exited with %d" % (steps, end.get("exit", 0))


def refusing(action, *arguments):
    """The runner's exit status for action done with arguments: 0, or the
    status a refusal gives, with its sentence said."""
    try:
        action(*arguments)
    except Refused as refused:
        if str(refused):
            print("runner.py: %s" % refused, file=sys.stderr)
        return refused.status
    return 0


def parsed(arguments):
    """What the command line asks record() for, and the output it names;
    None for a command line the runner does not take."""
    options = {"--stdin": None, "--steps": "20000", "--seconds": "120", "--machine": None, "--with": None,
               "--layer": None, "--facts": None, "--build": None, "--compiler": None}
    switches = {"--compile-error-recorded": False}
    rest = []
    k = 0
    while k < len(arguments):
        if arguments[k] in switches:
            switches[arguments[k]] = True
            k += 1
        elif arguments[k] in options and k + 1 < len(arguments):
            options[arguments[k]] = arguments[k + 1]
            k += 2
        else:
            rest.append(arguments[k])
            k += 1
    if len(rest) != 2 or not re.fullmatch(r"\d+", options["--steps"]) or not re.fullmatch(r"\d+", options["--seconds"]):
        return None
    source, output = rest
    asked = {"source": source, "machine": options["--machine"] or (None if options["--build"] else "x86-64"),
             "stdin": options["--stdin"], "limit": int(options["--steps"]), "seconds": int(options["--seconds"]),
             # --with names the project's own platform file, which its
             # main.cpp is built with; a learner's program is one file.
             "also": [options["--with"]] if options["--with"] else [],
             "layer": options["--layer"], "facts": options["--facts"], "build": options["--build"],
             "compile_error_recorded": switches["--compile-error-recorded"], "compiler": options["--compiler"]}
    return asked, output


def record_and_write(asked, output):
    """Records as asked and writes the recording to output, saying what
    happened."""
    trace = record(**asked)
    if output.endswith((".js", ".json")):
        write(trace, output)
    else:
        page.write(output, [trace])
    print("%s: %s" % (output, said_of(trace)), file=sys.stderr)


def main(arguments):
    special = {"--isolated": in_namespace, "--prepare-wine-prefix": prepare_prefix}
    if len(arguments) == 2 and arguments[0] in special:
        return refusing(special[arguments[0]], arguments[1])
    found = parsed(arguments)
    if found is None:
        print(USAGE, file=sys.stderr)
        return 2
    return refusing(record_and_write, *found)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
