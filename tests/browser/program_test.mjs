// Drives the step-through page's view of any recorded program in a real
// browser, from file://, as a learner uses it. A program nobody has seen is
// made at random: an array of random length and values, a function walking
// it with a pointer parameter and p++ to one past its end, a pointer into
// it, a null pointer and a char string, a function called twice whose
// second call never sets its pointer, cells never set, a pointer one past
// the end beside another variable and a read there; it is recorded by the README's own
// command, and its page must draw each pointer's arrow into the cell the
// program's own meaning puts it at, at each step, across frames, and print
// what the program prints, all worked out here from what was written, never
// from the recording. Then the recorder's fixtures: how each run ended, said
// at its last step (a crash, an abort, a step limit, a time limit, an exit),
// what gdb prints shown as text, standard error apart; a hand-made recording
// of a program that does not compile; small programs of what the page once
// said wrong (two cells read by one line, *x, two reads of one variable, a
// loop's test on pointers, endless output, one step); and Predict, every
// question of the random program answered, the first of each kind wrongly
// first, with focus on each as it opens, the tally and the kept switch, and
// at both sizes the marked line, the open question and the newest output
// line on the screen at every step, the output where it was; and a table of
// small programs, one for each thing C++ says that the page must say as the
// run did it (what is not set, where a pointer was made from or dangles, an
// access outside an array, an unused variable, a throw, a failed read, an
// array's cells written one at a time once it is set, and
// main.cpp by the README's command).
//
//   node tests/browser/program_test.mjs chromium|firefox [--seed N] [--screenshots DIR]
//
// The seed is printed, so that a failure can be had again. Exits 77, for a
// skip, when the browser, puppeteer-core (npm ci in tests/browser), g++,
// gdb or python3 is missing.

import {AsyncLocalStorage} from "node:async_hooks";
import {execFileSync, spawnSync} from "node:child_process";
import {appendFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

import {audit, browserOf, check, equal, failures, onPath, puppeteerCore, recordingsIn, skip, tabsOf, waitingAt, walkSteps} from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const project = resolve(here, "../..");

const args = process.argv.slice(2);
function option(name) {
	const at = args.indexOf(name);
	return at === -1 ? null : args.splice(at, 2)[1];
}
const screenshots = option("--screenshots");
const seed = Number(option("--seed") ?? Math.floor(Math.random() * 2 ** 31));
const [engine] = args;
if (!["chromium", "firefox"].includes(engine) || !Number.isInteger(seed)) {
	console.error("usage: program_test.mjs chromium|firefox [--seed N] [--screenshots DIR]");
	process.exit(2);
}
console.log("seed " + seed + " (--seed " + seed + " makes this program again)");

const executable = browserOf(engine);for (const tool of ["g++", "gdb", "python3"]) {
	if (!onPath(tool)) {
		skip("recording needs " + tool + ", not installed here");
	}
}
const puppeteer = await puppeteerCore();

// A small generator of numbers, so that the seed makes the program again.
function random(state) {
	return () => {
		state = (state + 0x6d2b79f5) | 0;
		let t = Math.imul(state ^ (state >>> 15), 1 | state);
		t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
		return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
	};
}
const next = random(seed);
const between = (low, high) => low + Math.floor(next() * (high - low + 1));

// The program, and what it means: the lines of what it does, and what it
// prints, from the values written into it; its cells are ints or long
// longs.
function generate() {
	const count = between(2, 7);
	// 4-byte cells or 8-byte ones, whose bytes take a phone's whole width.
	const type = ["int", "long long"][between(0, 1)];
	const format = type === "int" ? "%d" : "%lld";
	const values = Array.from({length: count}, () => between(-40, 99));
	const picked = between(0, count - 1);
	const letters = "abcdefghijklmnopqrstuvwxyz";
	const word = Array.from({length: between(1, 5)}, () => letters[between(0, 25)]).join("");
	const room = word.length + 1 + between(0, 2);
	const names = {array: ["numbers", "marks", "scores", "heights"][between(0, 3)], walker: ["walk", "add_up", "total_of"][between(0, 2)]};
	const lines = [];
	const at = {};
	const add = (text, name) => {
		lines.push(text);
		if (name)
			at[name] = lines.length;
	};
	add("// Made at random by the page's test, seed " + seed + ".");
	add("#include <cstdio>");
	add("");
	add(type + " " + names.walker + "(const " + type + " *values, int count)", "walker");
	add("{");
	add("\t" + type + " total = 0;");
	add("\tconst " + type + " *p = values;", "setP");
	add("\tfor (int k = 0; k < count; k++) {", "loop");
	add("\t\ttotal += *p;", "read");
	add("\t\tp++;", "move");
	add("\t}");
	add("\treturn total;", "returned");
	add("}");
	add("");
	// Called twice: the second call never sets chosen, whatever the first
	// call left in its slot.
	add("const " + type + " *pick(const " + type + " *values, int count, int k)", "pick");
	add("{");
	add("\tconst " + type + " *chosen;");
	add("\tif (k < count) {");
	add("\t\tchosen = values + k;", "chosen");
	add("\t\treturn chosen;");
	add("\t}");
	add("\treturn nullptr;", "noPick");
	add("}");
	add("");
	add("int main()", "main");
	add("{");
	add("\t" + type + " " + names.array + "[" + count + "] = {" + values.join(", ") + "};", "array");
	add("\tchar word[" + room + "] = \"" + word + "\";", "word");
	add("\t" + type + " *none = nullptr;", "none");
	add("\t" + type + " *at = " + names.array + " + " + picked + ";", "at");
	add("\t" + type + " picked = *at;", "picked");
	// Cells never set, beside one that is.
	add("\t" + type + " spare[3];", "spare");
	add("\tspare[1] = picked;", "spareSet");
	add("\tconst " + type + " *first = pick(" + names.array + ", " + count + ", " + picked + ");", "first");
	add("\tconst " + type + " *second = pick(" + names.array + ", " + count + ", " + count + ");", "second");
	// One past the end, where another variable may lie, and a read there.
	add("\tconst " + type + " *end = " + names.array + " + " + count + ";", "end");
	add("\t" + type + " beyond = *end;", "beyond");
	add("\t" + type + " sum = " + names.walker + "(" + names.array + ", " + count + ");", "call");
	add("\tstd::printf(\"" + format + " " + format + " %s %d %d\\n\", picked, sum, word, first == " + names.array + " + " + picked +
		", second == nullptr);", "print");
	add("\treturn 0;");
	add("}");
	const sum = values.reduce((a, b) => a + b, 0);
	return {count, values, picked, word, room, names, lines, at, output: values[picked] + " " + sum + " " + word + " 1 1\n"};
}

// The README's command for a program of one's own, as it stands there.
const readme = readFileSync(join(project, "README.md"), "utf8");
const section = readme.split(/^## Step through a program of your own$/m)[1] || "";
const command = (/```sh\n(.*?)\n```/s.exec(section) || [])[1];
if (!check(command === "recorder/runner.py yours.cpp yours-steps", "the README's command is the one this test runs: " + command))
	process.exit(1);

const work = mkdtempSync(join(tmpdir(), "program-test-"));
// The README's command runs from the project's folder: its recorder, the
// viewer it copies and the picture beside them are there.
symlinkSync(join(project, "recorder"), join(work, "recorder"));
symlinkSync(join(project, "viewer"), join(work, "viewer"));
symlinkSync(join(project, "docs"), join(work, "docs"));

function record(source, folder, extra = []) {
	const made = spawnSync("python3", ["recorder/runner.py", ...extra, source, folder], {cwd: work, encoding: "utf8"});
	check(made.status === 0, "recording " + source + " failed: " + made.stderr);
	return made;
}

const program = generate();
writeFileSync(join(work, "yours.cpp"), program.lines.join("\n") + "\n");
const ran = spawnSync("sh", ["-c", command], {cwd: work, encoding: "utf8"});
if (!check(ran.status === 0, "the README's command failed: " + ran.stderr))
	process.exit(1);

// The recorder's fixtures, each recorded as a learner would, then one page
// holding them all, and one made by hand that does not compile.
const fixtures = join(project, "tests", "recorder");
const fixtureLine = (name, text) => readFileSync(join(fixtures, name), "utf8").split("\n").findIndex((line) => line.includes(text)) + 1;
const cases = [
	{file: "crash.cpp", extra: [], said: ["crashed at line " + fixtureLine("crash.cpp", "*nowhere = 1;"), "Segmentation fault", "\"before\\n\" was still waiting"]},
	{file: "aborts.cpp", extra: [], said: ["crashed at line " + fixtureLine("aborts.cpp", "std::abort()"), "Aborted"]},
	{file: "endless.cpp", extra: ["--steps", "25"], said: ["limit of 25 steps", "holds the steps so far"]},
	{file: "endless_line.cpp", extra: ["--seconds", "3", "--steps", "100000"], said: ["stopped after 3 seconds", "holds the steps so far"]},
	{file: "reads_input.cpp", extra: [], said: ["exit status 0"], stderr: "no number\n", stdout: ""},
	{file: "other_kinds.cpp", extra: [], said: ["exit status 0"], drawn: ["size 3, capacity 3", "as text: “learner”", "[1][0]", "“hello” at", "8 bytes; made by new", "12 bytes"]},
];
for (const each of cases)
	record(join(fixtures, each.file), each.file.replace(/\.cpp$/, ".js"), each.extra);
const broken = readFileSync(join(fixtures, "broken.cpp"), "utf8");
const message = spawnSync("g++", ["-fsyntax-only", join(fixtures, "broken.cpp")], {encoding: "utf8"}).stderr;
check(message.includes("undeclared"), "the broken fixture does not compile: " + message);
writeFileSync(join(work, "make_page.py"), `
import json, sys
sys.path.insert(0, "recorder")
import page, trace_format
traces = [trace_format.from_script(open(name).read()) for name in sys.argv[1:]]
traces.append({"program": "broken.cpp", "machine": "x86-64", "title": traces[0]["title"], "compiler": traces[0]["compiler"],
               "debugger": traces[0]["debugger"], "source": json.load(open("broken.json")), "instructions": [],
               "steps": [], "end": {"compile_error": open("message.txt").read()}})
page.write("fixtures-steps", traces)
`);
writeFileSync(join(work, "broken.json"), JSON.stringify(broken.split("\n").slice(0, -1)));
writeFileSync(join(work, "message.txt"), message);
execFileSync("python3", ["make_page.py", ...cases.map((each) => each.file.replace(/\.cpp$/, ".js"))], {cwd: work});

// Chromium takes a tab's colour scheme through CDP; Firefox takes it as a
// preference, so it gets a browser for each scheme.
// yours.cpp on a second machine, where its tools are: one program, two
// machines, one page.
const second = "i686";
let machines = null;
if (onPath("i686-linux-gnu-g++")) {
	record("yours.cpp", "yours-" + second + ".js", ["--machine", second]);
	record("yours.cpp", "yours-x86-64.js");
	writeFileSync(join(work, "machines_page.py"), `
import sys
sys.path.insert(0, "recorder")
import page, trace_format
page.write("machines-steps", [trace_format.from_script(open(name).read()) for name in sys.argv[1:]])
`);
	execFileSync("python3", ["machines_page.py", "yours-x86-64.js", "yours-" + second + ".js"], {cwd: work});
	machines = pathToFileURL(join(work, "machines-steps", "index.html")).href;
} else {
	console.log("not checked: yours.cpp on " + second + ": no i686-linux-gnu-g++");
}

// Each lane of the walks below has browsers of its own, so that the lanes
// run side by side, each window with its own focus and storage.
const lanes = new AsyncLocalStorage();
const tabs = tabsOf(engine, executable, puppeteer, {laneOf: () => lanes.getStore() || ""});
const openTab = (width = 1280, height = 800, scheme = "light") => tabs.openTab({width, height, scheme});

// What the general view shows now: the marked line, the sentences, the
// output, and every arrow with what lies at its two ends, read from the
// boxes and cells drawn there and their visible labels.
function shown(tab) {
	return tab.evaluate(() => {
		const $ = (id) => document.getElementById(id);
		const svg = $("general-arrows");
		const origin = svg.getBoundingClientRect();
		const labelOf = (found) => {
			if (!found)
				return null;
			const frame = found.closest(".frame");
			const variable = found.closest(".var");
			const wrap = found.closest(".cell-wrap");
			// A cell of constant data or of the heap is no variable's.
			return {
				frame: frame.querySelector("h3").firstChild.textContent.replace(/'s frame$/, ""),
				name: variable ? variable.querySelector(".var-name .name").textContent : null,
				index: wrap ? wrap.querySelector(".index").textContent : null,
			};
		};
		const containing = (selector, point) => [...document.querySelectorAll(selector)].find((each) => {
			const rect = each.getBoundingClientRect();
			return point.x > rect.left && point.x < rect.right && point.y > rect.top && point.y < rect.bottom;
		});
		const arrows = [...svg.querySelectorAll("path.arrow")].map((path) => {
			const length = path.getTotalLength();
			const start = path.getPointAtLength(0);
			const end = path.getPointAtLength(length);
			const from = {x: origin.left + start.x, y: origin.top + start.y};
			const to = {x: origin.left + end.x, y: origin.top + end.y};
			return {from: labelOf(containing("#general-stack .box", from)), to: labelOf(containing("#general-stack .cell", to))};
		});
		const variable = (frame, name) => {
			const frames = [...document.querySelectorAll("#general-stack .frame")];
			const found = frames.find((each) => each.querySelector("h3").firstChild.textContent === frame + "'s frame");
			const view = found && [...found.querySelectorAll(".var")].find((each) => each.querySelector(".var-name .name").textContent === name);
			return view ? view.innerText : null;
		};
		const position = /Step (\d+) of (\d+), line (\d+)/.exec($("position").textContent);
		return {
			step: position ? Number(position[1]) : null,
			steps: position ? Number(position[2]) : null,
			line: position ? Number(position[3]) : null,
			marked: [...document.querySelectorAll("#source li.current")].map((item) => Number(item.dataset.line)),
			does: $("does").textContent,
			// Everything in the output pane but what waits, which is marked.
			output: (() => {
				const copy = $("output").cloneNode(true);
				copy.querySelector(".waiting-text")?.remove();
				return copy.textContent;
			})(),
			waiting: $("output").querySelector(".held")?.textContent ?? "",
			stderr: $("errors").hidden ? null : $("stderr").textContent,
			arrows,
			texts: [...document.querySelectorAll("#general-stack .as-printed")].map((each) => each.textContent),
			drawing: $("general-stack").innerText,
			variable: {none: variable("main", "none"), at: variable("main", "at"), word: variable("main", "word"), chosen: variable("pick", "chosen")},
			spare: (() => {
				const main = [...document.querySelectorAll("#general-stack .frame")].find((each) => each.querySelector("h3").firstChild.textContent === "main's frame");
				const view = main && [...main.querySelectorAll(".var")].find((each) => each.querySelector(".var-name .name").textContent === "spare");
				return view ? [...view.querySelectorAll(".cell-wrap:not(.past-end) .cell")].map((each) => each.textContent) : null;
			})(),
			hash: window.location.hash,
			ask: $("question").hidden || $("ask").hidden ? "" : $("ask").textContent,
			feedback: $("feedback").textContent,
			feedbackKind: $("feedback").className,
			tally: $("tally").hidden ? null : $("tally-text").textContent,
			// Where focus is: on one of the open question's choices, or elsewhere.
			focus: document.activeElement?.closest("#choices, #general-stack") ? "question" : document.activeElement?.id || "body",
			outputCount: $("output-count").textContent,
			recorded: $("recorded").textContent,
			// The lesson's own panels of the detail, which no other program has.
			lessonPanels: [...document.querySelectorAll("#detail .lesson-layer")].filter((each) => !each.closest("[hidden]")).map((each) => each.id || each.className),
			// The output pane wraps what it holds, however long a line.
			outputWraps: $("output").scrollWidth <= $("output").clientWidth + 1,
			lessonShown: !$("stepper").hidden,
			generalShown: !$("general").hidden,
			wide: document.documentElement.scrollWidth,
			listing: $("source").children.length,
			compiler: $("compile").hidden ? null : $("compiler-says").textContent,
			stack: $("general-stack").closest(".runs").hidden ? null : $("general-stack").children.length,
			programs: [...$("program").options].map((each) => each.value),
			menuShown: !$("program-choice").hidden,
		};
	});
}

const arrowWords = (arrow) => JSON.stringify(arrow);
const yours = pathToFileURL(join(work, "yours-steps", "index.html")).href;
const cell = (frame, name, index) => ({frame, name, index: index === null ? null : "[" + index + "]"});

// The function a line is in: the walker, pick or main.
function functionAt(line) {
	const {at} = program;
	return line >= at.main ? "main" : line >= at.pick ? "pick" : "walker";
}

// What each step must draw, from the program's meaning: which arrows, from
// which box into which cell, given the line about to run, how many times
// p++ has run and how many calls of pick have begun. main calls pick twice,
// then the walker.
function expectedArrows(now, moved, calls) {
	const {at, names, count, picked} = program;
	const inside = functionAt(now.line);
	const expected = [];
	const ran = (line) => inside !== "main" || now.line > line;
	// at, once its line has run, stays on numbers[picked], in main's frame
	// all through the calls.
	if (ran(at.at))
		expected.push({from: cell("main", "at", null), to: cell("main", names.array, picked)});
	if (inside === "main" ? now.line > at.first : inside === "walker" || calls === 2)
		expected.push({from: cell("main", "first", null), to: cell("main", names.array, picked)});
	if (inside === "main" ? now.line > at.end : inside === "walker")
		expected.push({from: cell("main", "end", null), to: cell("main", names.array, count)});
	if (inside === "pick") {
		expected.push({from: cell("pick", "values", null), to: cell("main", names.array, 0)});
		if (calls === 1 && now.line > at.chosen)
			expected.push({from: cell("pick", "chosen", null), to: cell("main", names.array, picked)});
	}
	if (inside === "walker") {
		expected.push({from: cell(names.walker, "values", null), to: cell("main", names.array, 0)});
		if (now.line > at.setP)
			expected.push({from: cell(names.walker, "p", null), to: cell("main", names.array, Math.min(moved, count))});
	}
	return expected;
}

const sortArrows = (list) => list.map(arrowWords).sort();
// The first step at each line, as the walk finds them, for the links made
// later.
const firstStep = new Map();
const stepOf = (line) => firstStep.get(line);

async function walkTheRandomProgram(width, height, at = yours, fragment = "") {
	const machine = fragment ? fragment.split("/")[1] : "x86-64";
	const recording = recordingsIn(fileURLToPath(at).replace(/index\.html$/, "")).find((each) => each.machine === machine);
	const tab = await openTab(width, height);
	await tab.goto(at + "?predict=off" + fragment);
	let now = await shown(tab);
	check(now.generalShown && !now.lessonShown, "the general view, not the lesson's, shows yours.cpp");
	equal(now.lessonPanels.join(" "), "", "the lesson's own panels of the detail, in yours.cpp's");
	equal(now.menuShown, false, "a page of one program shows no program menu");
	if (fragment)
		check(now.hash.startsWith(fragment.replace(/\/1$/, "")), "the page shows " + fragment + ": " + now.hash);
	let moved = 0;
	let reads = 0;
	let calls = 0;
	let wasIn = "main";
	const total = now.steps;
	await walkSteps(tab, {count: total,
		expected: (j) => ({line: recording.steps[j].line, recorded: recording.steps[j], waiting: waitingAt(recording, j)}),
		where: (j) => (fragment || "x86-64") + ", " + width + " px, step " + (j + 1) + " (line " + recording.steps[j].line + ")"},
	async (j, where) => {
		const k = j + 1;
		if (k > 1)
			now = await shown(tab);
		if (!firstStep.has(now.line))
			firstStep.set(now.line, k);
		const inside = functionAt(now.line);
		if (inside === "pick" && wasIn !== "pick")
			calls++;
		wasIn = inside;
		const wanted = sortArrows(expectedArrows(now, moved, calls));
		if (!check(JSON.stringify(sortArrows(now.arrows)) === JSON.stringify(wanted),
			"the arrows at " + where + ": got " + sortArrows(now.arrows).join(" ") + ", want " + wanted.join(" ")))
			return false;
		const inMain = inside === "main";
		if (!inMain || now.line > program.at.none)
			check(/null/.test(now.variable.none || ""), "none is said to be null, " + where + ": " + now.variable.none);
		if (inMain && now.line <= program.at.at)
			check(/not set yet/.test(now.variable.at || ""), "at is said to be not set yet before its line has run, " + where);
		if (!inMain || now.line > program.at.word)
			check((now.variable.word || "").includes("as text: \"" + program.word + "\""), "word is shown as its text, " + where);
		if (inside === "pick" && calls === 2)
			check(/not set yet/.test(now.variable.chosen || ""), "chosen is not set in pick's second call, " + where + ": " + now.variable.chosen);
		// Of spare, only the cell its line sets is ever set.
		if (!inMain || now.line > program.at.spareSet)
			equal(JSON.stringify(now.spare?.filter((_, c) => c !== 1)), JSON.stringify(["?", "?"]), "spare[0] and spare[2] are never set, " + where);
		if (now.does.startsWith("Line " + program.at.beyond + " ran"))
			check(now.does.includes("Undefined behaviour") && now.does.includes(program.names.array + "[" + program.count + "], past the end of " + program.names.array),
				"the read through end is said to be past the end, " + where + ": " + now.does);
		// The line that just ran read the cell p pointed at, through p.
		if (reads > 0 && now.does.startsWith("Line " + program.at.read + " ran"))
			check(now.does.includes("main's " + program.names.array + "[" + (reads - 1) + "] through the pointer p"),
				"the sentence names the cell read through p, " + where + ": " + now.does);
		// The string's initializer stores several chars at once: the
		// sentence names each cell it filled, or none.
		if (now.does.startsWith("Line " + program.at.word + " ran")) {
			const named = (now.does.match(/\bword\[\d+\]/g) || []).length;
			check(named === 0 || named === program.room, "the sentence names all of word's cells or none, " + where + ": " + now.does);
		}
		if (now.line === program.at.read)
			reads++;
		if (now.line === program.at.move)
			moved++;
		// What it prints waits until the program's end flushes it: the last
		// step shows it written, and says the end wrote it, not the line.
		if (k === total) {
			equal(now.output, program.output, "what the program prints, written at its last step");
			equal(now.waiting, "", "what waits at the last step, once the exit has flushed it");
			check(!now.outputCount.includes("none"), "the output's count at the last step: " + now.outputCount);
			check(now.does.includes("exit status 0"), "the last step says the program ended with exit status 0: " + now.does);
			if (now.waiting !== "")
				check(!now.does.includes("It printed") && now.does.includes(JSON.stringify(now.waiting)),
					"the last step says the end writes what waits, not that its line printed it: " + now.does);
		}
	});
	equal(moved, program.count, "the steps show p++ once for each of the array's cells");
	check(now.wide <= width, "nothing is wider than the window at " + width + " px: " + now.wide);
	await tab.close();
}

// A learner's variation on the lesson: an if inside a loop, a pointer into
// an array of arrays, a loop that reads one past an array's end. Predict
// asks whether a loop runs (at all at its first test, again after) at its
// tests only, with the answers the program's meaning gives; each cell it
// asks for, the picture offers; and the read past the end is said as one,
// naming what lies there.
const variation = [
	"#include <cstdio>",
	"",
	"int main()",
	"{",
	"\tint marks[3] = {5, 9, 7};",
	"\tint best = marks[0];",
	"\tint grid[2][2] = {{1, 2}, {3, 4}};",
	"\tfor (int k = 1; k < 3; k++) {",
	"\t\tif (marks[k] > best)",
	"\t\t\tbest = marks[k];",
	"\t}",
	"\tint *corner = &grid[1][0];",
	"\tint sum = 0;",
	"\tfor (int k = 0; k <= 3; k++)",
	"\t\tsum += marks[k];",
	"\tstd::printf(\"%d %d %d\\n\", best, *corner, sum);",
	"\treturn 0;",
	"}",
];
writeFileSync(join(work, "variation.cpp"), variation.join("\n") + "\n");
record("variation.cpp", "variation-steps");

async function aLearnersVariation() {
	const lineOf = (text) => variation.indexOf(text) + 1;
	const firstLoop = lineOf("\tfor (int k = 1; k < 3; k++) {");
	const secondLoop = lineOf("\tfor (int k = 0; k <= 3; k++)");
	const summing = lineOf("\t\tsum += marks[k];");
	// k runs 1, 2 in the first loop and 0 to 3 in the second: the body
	// runs each time, and then the loop ends.
	const wanted = {[firstLoop]: ["yes", "yes", "no"], [secondLoop]: ["yes", "yes", "yes", "yes", "no"]};
	const answered = {[firstLoop]: [], [secondLoop]: []};
	const tab = await openTab();
	await tab.goto(pathToFileURL(join(work, "variation-steps", "index.html")).href + "?predict=on");
	let now = await shown(tab);
	const total = now.steps;
	let sums = 0;
	for (let k = 1; k <= total; k++) {
		if (k > 1) {
			await tab.keyboard.press("ArrowRight");
			now = await shown(tab);
		}
		const where = "variation.cpp, step " + k + " (line " + now.line + ")";
		if (now.does.startsWith("Line " + summing + " ran") && ++sums === 4) {
			// What lies where marks[3] would be, from the recording's
			// addresses: the page must say the line read it past the end.
			const there = await tab.evaluate((ran) => {
				const variables = window.arrayReportPage.recordings[0].steps[ran].frames[0].variables;
				const marks = variables.find((each) => each.name === "marks");
				const end = parseInt(marks.address, 16) + marks.size;
				const found = variables.find((each) => each.address && parseInt(each.address, 16) <= end &&
					end < parseInt(each.address, 16) + each.size);
				return found ? found.name : null;
			}, k - 2);
			if (there === null)
				console.log("not checked: the read past marks' end: no variable lies there on this machine");
			else
				check(now.does.includes("marks[3]") && now.does.includes("past the end") && now.does.includes(" " + there + " "),
					"the read of marks[3] is said to be past the end, where " + there + " lies, " + where + ": " + now.does);
		}
		for (let asked = 0; asked < 6 && now.ask !== ""; asked++) {
			if (/Will the loop run again|Will it run at all/.test(now.ask)) {
				if (!check(now.line in wanted, "a loop question at a loop's test only, " + where + ": " + now.ask)) {
					await tab.click("#show-me");
					now = await shown(tab);
					continue;
				}
				// The loop's first test asks whether its body runs at all.
				const first = answered[now.line].length === 0;
				check(first === /Will it run at all/.test(now.ask), "the loop's test asks " + (first ? "whether it runs at all" : "whether it runs again") +
					", " + where + ": " + now.ask);
				const right = wanted[now.line][answered[now.line].length] || "no";
				answered[now.line].push(right);
				await tab.evaluate((label) => [...document.querySelectorAll("#choices button")]
					.find((button) => button.textContent === label)?.click(),
				right === "no" ? "No, the loop ends" : first ? "Yes, its body runs" : "Yes, once more");
				now = await shown(tab);
				check(/right/.test(now.feedbackKind), "the loop question's answer is the program's, " + where + ": " + now.feedback);
			} else if (/Choose it in the picture/.test(now.ask)) {
				// Some cell of the picture must be the answer.
				const cells = await tab.$$eval("#general-stack button.cell", (all) => all.length);
				let right = false;
				for (let c = 0; c < cells && !right; c++) {
					await tab.evaluate((c) => document.querySelectorAll("#general-stack button.cell")[c]?.click(), c);
					right = /right/.test((await shown(tab)).feedbackKind);
				}
				check(right, "a cell the picture offers answers the question, " + where + ": " + now.ask);
				if (!right)
					await tab.click("#show-me");
				now = await shown(tab);
			} else {
				await tab.click("#show-me");
				now = await shown(tab);
			}
		}
	}
	for (const line of [firstLoop, secondLoop])
		equal(answered[line].join(), wanted[line].join(), "the loop questions at line " + line);
	await tab.close();
}

// Small programs, each of a thing the page once said wrong, with what it
// must say worked out from what they write: a line that reads two cells,
// a read through a pointer with nothing added, two reads of one array of
// structures, one by its name and one through a pointer, a loop whose test
// compares pointers; output that never ends; a run of one step.
const several = [
	"#include <cstdio>",
	"",
	"struct Point {",
	"\tint x;",
	"\tint y;",
	"};",
	"",
	"int first(const int *x)",
	"{",
	"\treturn *x;",
	"}",
	"",
	"int main()",
	"{",
	"\tint v[3] = {4, 6, 8};",
	"\tint s = v[0] + v[1];",
	"\tint f = first(v + 1);",
	"\tPoint pts[2] = {{1, 2}, {3, 4}};",
	"\tPoint *pp = &pts[1];",
	"\tint d = pts[0].x + pp->y;",
	"\tfor (const int *q = v; q != v + 3; q++)",
	"\t\ts += *q;",
	"\tstd::printf(\"%d %d %d\\n\", s, f, d);",
	"\treturn 0;",
	"}",
];
writeFileSync(join(work, "several.cpp"), several.join("\n") + "\n");
record("several.cpp", "several-steps");
writeFileSync(join(work, "chatty.cpp"), "#include <cstdio>\n\nint main()\n{\n\tfor (;;)\n\t\tstd::printf(\"abcdefghij\");\n}\n");
record("chatty.cpp", "chatty-steps", ["--steps", "300"]);
writeFileSync(join(work, "one.cpp"), "int main() { return 0; }\n");
const oneMade = record("one.cpp", "one-steps");
const oneSaid = oneMade.stdout + oneMade.stderr;

async function smallPrograms() {
	const lineOf = (text) => several.indexOf(text) + 1;
	const tab = await openTab();
	const at = pathToFileURL(join(work, "several-steps", "index.html")).href;
	// The first step at a line, from the page's own list of steps.
	const visit = async (line) => {
		await tab.goto("about:blank");
		await tab.goto(at + "?predict=on#several.cpp/x86-64/1");
		const number = await tab.evaluate((line) => window.arrayReportPage.recordings[0].steps.findIndex((each) => each.line === line) + 1, line);
		await tab.goto("about:blank");
		await tab.goto(at + "?predict=on#several.cpp/x86-64/" + number);
		return shown(tab);
	};
	const clickCell = (frame, name, index) => tab.evaluate(({frame, name, index}) => {
		const found = [...document.querySelectorAll("#general-stack button.cell")].find((button) =>
			button.closest(".frame").querySelector("h3").firstChild.textContent === frame + "'s frame" &&
			button.closest(".var").querySelector(".var-name .name").textContent === name &&
			button.closest(".cell-wrap")?.querySelector(".index").textContent === "[" + index + "]");
		found?.click();
		return !!found;
	}, {frame, name, index});
	// v[0] + v[1] reads both cells: either is right.
	for (const index of [0, 1]) {
		const now = await visit(lineOf("\tint s = v[0] + v[1];"));
		check(/Which cells? do/.test(now.ask) && await clickCell("main", "v", index), "several.cpp asks which cell v[0] + v[1] reads: " + now.ask);
		const after = await shown(tab);
		check(/right/.test(after.feedbackKind), "several.cpp: v[" + index + "] is a cell v[0] + v[1] reads, answered " + after.feedback);
	}
	// *x adds nothing: the hint speaks of no adding, and says it is wrong.
	let now = await visit(lineOf("\treturn *x;"));
	check(/Which cell does/.test(now.ask) && await clickCell("main", "v", 0), "several.cpp asks which cell *x reads: " + now.ask);
	now = await shown(tab);
	check(now.feedback.startsWith("Not right") && !/adding|added up/.test(now.feedback), "several.cpp, v[0] for *x is answered " + JSON.stringify(now.feedback));
	// The loop's test, answered wrongly: the hint names the test.
	now = await visit(lineOf("\tfor (const int *q = v; q != v + 3; q++)"));
	for (let tries = 0; tries < 3 && now.ask !== "" && !/Will it run at all/.test(now.ask); tries++) {
		await tab.click("#show-me");
		now = await shown(tab);
	}
	await tab.evaluate(() => [...document.querySelectorAll("#choices button")].find((button) => button.textContent === "No, the loop ends")?.click());
	now = await shown(tab);
	check(now.feedback.startsWith("Not right") && now.feedback.includes("q != v + 3"), "several.cpp, the loop's test answered wrongly: " + JSON.stringify(now.feedback));
	// Two reads of pts, told apart.
	now = await visit(lineOf("\tint d = pts[0].x + pp->y;") + 1);
	check(!/\bpts and pts through\b/.test(now.does) && /\bpts\b.* and pts through the pointer pp\b/.test(now.does),
		"several.cpp: the two reads of pts, one by its name and one through pp: " + now.does);
	await tab.close();
	// Output that never ends wraps, and a sentence quotes a bounded part of it.
	for (const [width, height] of [[375, 740], [1280, 800]]) {
		const chatty = await openTab(width, height);
		await chatty.goto(pathToFileURL(join(work, "chatty-steps", "index.html")).href + "?predict=off#chatty.cpp/x86-64/1");
		await chatty.click("#last");
		const end = await shown(chatty);
		const longest = Math.max(0, ...(end.does.match(/"(?:[^"\\]|\\.)*"/g) || []).map((text) => text.length));
		check(end.wide <= width && end.outputWraps && longest <= 64 && end.waiting.length > 1000,
			"chatty.cpp at its last step, " + width + " px: the page " + end.wide + " px wide, the output " + (end.outputWraps ? "wrapped" : "not wrapped") +
			", " + end.waiting.length + " characters waiting, the longest quote " + longest + " characters long: " + end.does.slice(0, 300));
		await chatty.close();
	}
	// One step is said as one.
	check(/\b1 step recorded\b/.test(oneSaid), "the runner on one.cpp says " + JSON.stringify(oneSaid));
	const one = await openTab();
	await one.goto(pathToFileURL(join(work, "one-steps", "index.html")).href + "?predict=off");
	const recorded = (await shown(one)).recorded;
	check(/\b1 step\./.test(recorded), "the page of one.cpp says " + JSON.stringify(recorded));
	await one.close();
}

// With Predict on, at every step of the random program, before and after
// its questions (each answered wrongly first, then shown), the marked line
// with a line on either side, the open question and the newest output line
// are on the screen together, the window where it was; and the output stays
// where it is as frames come and go.
async function everyStepPredicting(width, height) {
	const tab = await openTab(width, height);
	await tab.goto(yours + "?predict=on");
	const view = () => tab.evaluate(() => {
		const $ = (id) => document.getElementById(id);
		const inWindow = (rect) => rect.height > 0 && rect.top >= -1 && rect.left >= -1 && rect.bottom <= window.innerHeight + 1 && rect.right <= window.innerWidth + 1;
		const within = (rect, pane) => rect.top >= pane.top - 1 && rect.bottom <= pane.bottom + 1;
		const source = $("source");
		const marked = source.querySelector("li.current");
		const around = [marked, marked?.previousElementSibling, marked?.nextElementSibling].filter(Boolean).map((item) => item.getBoundingClientRect());
		const output = $("output");
		const lines = [...output.querySelectorAll(".line, .waiting-text")];
		const newest = lines[lines.length - 1]?.getBoundingClientRect();
		const open = !$("question").hidden && !$("ask").hidden;
		const question = [$("ask"), $("choices"), $("feedback")].filter((part) => part.getClientRects().length > 0 &&
			part.getBoundingClientRect().height > 0 && (part.id !== "feedback" || part.classList.contains("wrong")));
		return {
			ask: open ? $("ask").textContent : "",
			marked: !!marked && around.every((rect) => inWindow(rect) && within(rect, source.getBoundingClientRect())),
			question: !open || question.every((part) => inWindow(part.getBoundingClientRect())),
			newest: !newest || inWindow(newest) && within(newest, output.getBoundingClientRect()),
			scrolled: window.scrollY,
			outputTop: Math.round(output.getBoundingClientRect().top + window.scrollY),
			wrong: $("feedback").classList.contains("wrong"),
			steps: Number(/of (\d+)/.exec($("position").textContent)?.[1] ?? 0),
		};
	});
	let now = await view();
	const total = now.steps;
	const tops = new Map();
	for (let k = 1; k <= total; k++) {
		for (let tries = 0; tries < 8; tries++) {
			now = await view();
			const where = "yours.cpp step " + k + " at " + width + "×" + height + " with Predict on" + (now.ask ? ", asking " + JSON.stringify(now.ask) : "");
			const out = [now.marked ? "" : "the marked line or a line beside it", now.newest ? "" : "the newest output line",
				now.question ? "" : "the question", now.scrolled === 0 ? "" : "the window's top"].filter(Boolean);
			if (!check(out.length === 0, where + ": out of view: " + out.join(", "))) {
				await tab.close();
				return;
			}
			if (!tops.has(now.outputTop))
				tops.set(now.outputTop, "step " + k + (now.ask ? ", asking" : ""));
			if (now.ask === "")
				break;
			// Clicked where they are, as a thumb would, without scrolling.
			await tab.evaluate((wrong) => {
				const last = document.querySelector("#choices button:last-child") || [...document.querySelectorAll("#general-stack button.cell")].pop();
				(wrong ? document.getElementById("show-me") : last).click();
			}, now.wrong);
		}
		await tab.keyboard.press("ArrowRight");
	}
	check(tops.size === 1, "yours.cpp at " + width + "×" + height + " with Predict on: the output's top moves: " +
		[...tops].map(([top, where]) => top + " px at " + where).join(", "));
	await tab.close();
}

// What C++ says of small programs, each written for one thing the page
// must say as the run did it, and recorded by the README's command: the
// facts are worked out from what each program wrote, at lines found by
// their text, never from the recording.
const truths = [
	{
		file: "never_set.cpp",
		output: "111\n",
		checks: (at) => {
			// The second call of largest never runs best's line.
			const calls = at.steps.filter((now) => now.line === at.lineOf("if (n > 0) {"));
			equal(calls.length, 2, "never_set.cpp: largest is called twice");
			const second = at.steps.filter((now) => now.line === at.lineOf("return nullptr;"));
			check(second.length === 1, "never_set.cpp: the second call reaches return nullptr");
			for (const now of second) {
				check(/not set yet/.test(now.variables["largest/best"]?.text || ""), "never_set.cpp: best is not set in the second call: " + now.variables["largest/best"]?.text);
				check(!now.arrows.some((arrow) => arrow.from?.name === "best"), "never_set.cpp: best draws no arrow in the second call");
			}
			const first = at.steps.find((now) => now.line === at.lineOf("return best;"));
			check(first && first.arrows.some((arrow) => arrow.from?.name === "best" && arrow.to?.name === "v" && arrow.to.index === "[0]"),
				"never_set.cpp: in the first call best points at main's v[0]");
			// n[0] is the only cell of n the program sets.
			const summing = at.steps.find((now) => now.line === at.lineOf("int sum = n[0] + n[2];"));
			equal(JSON.stringify(summing?.variables["main/n"]?.cells), JSON.stringify(["1", "?", "?"]), "never_set.cpp: n's cells before the sum");
			const summed = at.ran("int sum = n[0] + n[2];");
			check(summed && /n\[2\], which is not set yet/.test(summed.does) && /indeterminate/.test(summed.does) && /Undefined behaviour/.test(summed.does),
				"never_set.cpp: the read of n[2] is said to be of an indeterminate value: " + summed?.does);
			check(summed && !/n\[0\], which is not set/.test(summed.does), "never_set.cpp: n[0] is set: " + summed?.does);
			const set = at.ran("n[0] = 1;");
			check(set && /n\[0\] is set to 1\./.test(set.does) && !/n\[[12]\]/.test(set.does), "never_set.cpp: n[0] alone is said set: " + set?.does);
		},
	},
	{
		file: "made_from.cpp",
		output: "1119\n",
		checks: (at) => {
			// The loop leaves w at names + 3, one past the end, where another
			// variable may lie.
			const after = at.steps.find((now) => now.line === at.lineOf("int *dangling = kept_address();"));
			check(after && /one past the end of names/.test(after.variables["main/w"]?.text || ""), "made_from.cpp: w is one past the end of names: " + after?.variables["main/w"]?.text);
			const fromW = after ? after.arrows.filter((arrow) => arrow.from?.name === "w") : [];
			check(fromW.every((arrow) => arrow.to?.name === "names"), "made_from.cpp: w's arrow ends at nothing but names: " + JSON.stringify(fromW));
			const kept = at.steps.find((now) => now.line === at.lineOf("int *substituted = local_address();"));
			check(kept && /dangles/.test(kept.variables["main/dangling"]?.text || "") && /kept_address's kept/.test(kept.variables["main/dangling"]?.text || ""),
				"made_from.cpp: dangling points into kept_address's frame, which has returned: " + kept?.variables["main/dangling"]?.text);
			check(kept && !kept.arrows.some((arrow) => arrow.from?.name === "dangling"), "made_from.cpp: a dangling pointer draws no arrow");
			check(/The compiler warns: .*local/.test(at.warnings[at.lineOf("return &local;")] || ""),
				"made_from.cpp: the compiler's warning is shown at its line: " + JSON.stringify(at.warnings));
			// The build returns a null pointer for the local's address: the words say why, from the warning.
			const substituted = at.steps.find((now) => /local_address returns/.test(now.does));
			check(substituted && substituted.does.includes("The compiler warned at line " + at.lineOf("return &local;") + ": “address of local") &&
				/returns a null pointer in that address's place/.test(substituted.does), "made_from.cpp: local_address's return says the warning: " + substituted?.does);
			const own = at.steps.find((now) => /kept_address returns/.test(now.does));
			check(own && !/warned/.test(own.does), "made_from.cpp: kept_address, not warned of, is said without a warning: " + own?.does);
			const deleted = at.ran("delete block;");
			check(deleted && /dangles/.test(deleted.variables["main/block"]?.text || "") && /deleted/.test(deleted.variables["main/block"]?.text || ""),
				"made_from.cpp: block dangles once deleted: " + deleted?.variables["main/block"]?.text);
		},
	},
	{
		file: "unset_pointer_read.cpp",
		output: null,
		checks: (at) => {
			const now = at.ran("double first = *q;");
			check(now && /Undefined behaviour: it read q, which is not set yet.*, and read \*q through that address/.test(now.does) &&
				(now.does.match(/read q\b/g) || []).length === 1, "unset_pointer_read.cpp: q's read and the read through it, said once: " + now?.does);
		},
	},
	{
		file: "pointers_across.cpp",
		output: "5 0\n",
		checks: (at) => {
			const into = "start points into copy and end points one past the end of balance";
			for (const [text, said] of [["long across = start - end;", "Undefined behaviour: it took end from start, but " + into],
				["bool before = start < end;", "It compared start and end, but " + into + ": the order of pointers into two different arrays is unspecified"]])
				check(at.ran(text)?.does.includes(said), "pointers_across.cpp: " + text + " is said from the pointers' targets: " + at.ran(text)?.does);
			for (const text of ["long within = end - first;", "bool same = start == end;"])
				check(at.ran(text) && !/different arrays/.test(at.ran(text).does), "pointers_across.cpp: " + text + " is defined: " + at.ran(text)?.does);
		},
	},
	{
		file: "outside.cpp",
		output: "11\n",
		checks: (at) => {
			for (const [line, said] of [["int past = *p;", /read a\[9\], past the end of a, which has 9 cells/],
				["int read = a[k];", /read a\[9\], past the end of a/],
				["int early = b[before];", /read b\[-3\], before the start of b/],
				["b[k] = 42;", /wrote b\[5\], past the end of b, which has 5 cells/]]) {
				const now = at.ran(line);
				check(now && /Undefined behaviour/.test(now.does) && said.test(now.does), "outside.cpp: " + line + " is said as undefined behaviour: " + now?.does);
			}
		},
	},
	{
		file: "outside_crash.cpp",
		output: null,
		checks: (at) => {
			const now = at.ran("a[-1] = 20;");
			check(now && /wrote main's a\[-1\], before the start of main's a/.test(now.does), "outside_crash.cpp: the write before a's start: " + now?.does);
			const last = at.steps[at.steps.length - 1];
			check(/crashed at line /.test(last.does) && last.line === at.lineOf("a[-100000000] = 20;") && /Segmentation fault/.test(last.does),
				"outside_crash.cpp: the crash ends the page at its line: " + last.does);
		},
	},
	{
		file: "unused.cpp",
		output: "",
		checks: (at) => {
			for (const now of at.steps) {
				for (const name of ["c", "count", "ratio"])
					check(/not set yet/.test(now.variables["main/" + name]?.text || ""), "unused.cpp: " + name + " is shown, not set, at line " + now.line);
			}
		},
	},
	{
		file: "throws.cpp",
		output: "caught too big\n42\n",
		checks: (at) => {
			const returned = at.steps.find((now) => /twice returns 42/.test(now.does));
			check(returned, "throws.cpp: twice's return value is said where it returns");
			const thrown = at.ran("throw std::runtime_error(\"too big\");");
			check(thrown && /It throws: inner and outer's frames leave the stack, and main's catch takes it/.test(thrown.does),
				"throws.cpp: the throw is followed to main's catch: " + thrown?.does);
			check(thrown && thrown.line >= at.lineOf("} catch (const std::runtime_error &caught) {") && thrown.line <= at.lineOf("std::cout << \"caught \""),
				"throws.cpp: the run goes on in the catch: line " + thrown?.line);
			check(!at.steps.some((now) => now.line === at.lineOf("not reached")), "throws.cpp: outer's line after the call never runs");
		},
	},
	{
		file: "rewrites_cells.cpp",
		output: "",
		checks: (at) => {
			// Each write says its own cell, from the value it held, and no other.
			const passes = (text) => at.steps.filter((now) => now.does.startsWith("Line " + at.lineOf(text) + " ran"));
			for (const [text, wanted] of [["marks[2] = 70;", ["marks[2] changed from 7 to 70."]],
				["marks[k]++;", ["marks[0] changed from 3 to 4.", "marks[2] changed from 70 to 71."]]]) {
				const said = passes(text).map((now) => now.does);
				equal(said.length, wanted.length, "rewrites_cells.cpp: passes through " + text);
				for (const [k, words] of wanted.entries())
					check(said[k]?.includes(words) && (said[k].match(/marks\[\d\] (changed|is set)/g) || []).length === 1,
						"rewrites_cells.cpp: pass " + (k + 1) + " through " + text + " says " + words + " alone: " + said[k]);
			}
		},
	},
	{
		file: "failed_read.cpp",
		output: "7 1\n",
		checks: (at) => {
			const now = at.ran("std::cin >> x;");
			check(now && /The read failed: std::cin's state is now eofbit and failbit/.test(now.does), "failed_read.cpp: the failed read is said: " + now?.does);
			check(now && /holding 7|\b7\b/.test(now.variables["main/x"]?.text || ""), "failed_read.cpp: x keeps its 7: " + now?.variables["main/x"]?.text);
			check(now && /empty/.test(now.input || ""), "failed_read.cpp: its input is shown beside the output, empty: " + now?.input);
		},
	},
];

async function everyStep(url) {
	const tab = await openTab();
	await tab.goto(url + "?predict=off");
	let now = await shown(tab);
	const steps = [];
	for (let k = 1; k <= now.steps; k++) {
		if (k > 1) {
			await tab.keyboard.press("ArrowRight");
			now = await shown(tab);
		}
		const more = await tab.evaluate(() => {
			const variables = {};
			for (const frame of document.querySelectorAll("#general-stack .frame")) {
				const function_ = frame.querySelector("h3").firstChild.textContent.replace(/'s frame$/, "");
				for (const view of frame.querySelectorAll(".var")) {
					variables[function_ + "/" + view.querySelector(".var-name .name").textContent] = {
						text: view.innerText,
						cells: [...view.querySelectorAll(".cell-wrap:not(.past-end) .cell")].map((each) => each.textContent),
					};
				}
			}
			const warnings = {};
			for (const item of document.querySelectorAll("#source li")) {
				const warning = item.querySelector(".warning");
				if (warning)
					warnings[item.dataset.line] = warning.textContent;
			}
			const input = document.getElementById("input");
			return {variables, warnings, input: input.hidden ? null : document.getElementById("stdin").textContent};
		});
		steps.push({...now, ...more});
	}
	await tab.close();
	return steps;
}

async function trueAtEveryStep() {
	for (const truth of truths) {
		const source = readFileSync(join(fixtures, truth.file), "utf8").split("\n");
		writeFileSync(join(work, truth.file), source.join("\n"));
		const folder = truth.file.replace(/\.cpp$/, "-steps");
		const made = spawnSync("python3", ["recorder/runner.py", truth.file, folder], {cwd: work, encoding: "utf8"});
		if (!check(made.status === 0, truth.file + ": the README's command makes its page: " + made.stderr))
			continue;
		const steps = await everyStep(pathToFileURL(join(work, folder, "index.html")).href);
		const lineOf = (text) => source.findIndex((line) => line.includes(text)) + 1;
		// The step right after the first one at a line: what that line did.
		const ran = (text) => steps.find((now) => now.does.startsWith("Line " + lineOf(text) + " ran"));
		const last = steps[steps.length - 1];
		if (truth.output !== null)
			equal(last.output + last.waiting, truth.output, truth.file + ": what it prints, at its last step");
		truth.checks({steps, lineOf, ran, warnings: last.warnings});
	}
	// main.cpp, from the project's folder, by the README's command as it
	// stands: its platform file comes with it.
	const made = spawnSync("python3", ["recorder/runner.py", "main.cpp", join(work, "main-steps")], {cwd: project, encoding: "utf8"});
	if (check(made.status === 0, "main.cpp: the README's command makes its page: " + made.stderr)) {
		const steps = await everyStep(pathToFileURL(join(work, "main-steps", "index.html")).href);
		const last = steps[steps.length - 1];
		equal(last.output + last.waiting, readFileSync(join(project, "tests", "expected", "output.txt"), "utf8"), "main.cpp: what it prints, at its last step");
	}
}

// The machine menu holds the program's machines, in the page's order, and
// a machine chosen keeps the step.
async function machineMenu() {
	if (!machines)
		return;
	const tab = await openTab();
	await tab.goto(machines + "?predict=off#yours.cpp/x86-64/4");
	equal(JSON.stringify(await tab.$$eval("#machine option", (all) => all.map((each) => each.value))),
		JSON.stringify(["x86-64", second]), "the machine menu, the program's machines in the page's order");
	await tab.select("#machine", second);
	const now = await shown(tab);
	check(now.step === 4 && now.hash === "#yours.cpp/" + second + "/4", "a machine chosen keeps the step: " + now.hash);
	await tab.close();
}

// A link that names what the page has not says so, and shows what it has.
async function linksSayWhatTheyLack() {
	const tab = await openTab();
	const notice = () => tab.evaluate(() => document.getElementById("notice").hidden ? "" : document.getElementById("notice-text").textContent);
	await tab.goto(yours + "?predict=off#yours.cpp/vax/999");
	const said = await notice();
	const now = await shown(tab);
	check(said.includes("no recording on a machine called “vax”") && said.includes("its last"),
		"a link to a machine and a step the page has not says so: " + said);
	check(now.step === now.steps && now.hash.startsWith("#yours.cpp/x86-64/" + now.steps), "and shows the last step it has: " + now.hash);
	await tab.goto("about:blank");
	await tab.goto(yours + "?predict=off#nothing.cpp/x86-64/2");
	check((await notice()).includes("no program called “nothing.cpp”"), "a link to a program the page has not says so: " + await notice());
	await tab.close();
}

// The fixtures: each one's last step, what is text, standard error apart;
// the program menu lists them in the page's order.
async function fixturesEnd() {
	const tab = await openTab();
	const page = pathToFileURL(join(work, "fixtures-steps", "index.html")).href;
	await tab.goto(page + "?predict=off");
	let now = await shown(tab);
	equal(now.programs.join(" "), [...cases.map((each) => each.file), "broken.cpp"].join(" "), "the program menu, in the recordings' order");
	check(now.menuShown, "a page of several programs shows its program menu");
	for (const each of cases) {
		await tab.goto("about:blank");
		await tab.goto(page + "?predict=off#" + each.file + "/x86-64/1");
		await tab.click("#last");
		now = await shown(tab);
		equal(now.step, now.steps, each.file + ": » goes to the last step");
		check(now.hash.startsWith("#" + each.file + "/x86-64/" + now.steps), each.file + ": the fragment names the moment: " + now.hash);
		for (const words of each.said)
			check(now.does.includes(words), each.file + ": the last step says “" + words + "”: " + now.does);
		for (const text of each.texts || [])
			check(now.texts.some((shown) => shown.includes(text)), each.file + ": " + text + " is shown as gdb printed it: " + now.texts.join(" | "));
		// What the recorder models is drawn: the vector's storage, the
		// string, the grid's index pairs, the literal and the heap's blocks.
		for (const text of each.drawn || [])
			check(now.drawing.includes(text), each.file + ": the picture shows " + text + ": " + now.drawing);
		if (each.stderr !== undefined) {
			equal(now.stderr, each.stderr, each.file + ": standard error, apart");
			equal(now.output + now.waiting, each.stdout, each.file + ": the output holds none of standard error");
		} else {
			equal(now.stderr, null, each.file + ": no standard error pane where the program wrote none");
		}
	}
	// A program that does not compile: its listing and the compiler's words.
	await tab.select("#program", "broken.cpp");
	await tab.waitForFunction(() => window.location.hash.startsWith("#broken.cpp"));
	now = await shown(tab);
	equal(now.listing, broken.split("\n").length - 1, "broken.cpp: its listing, every line");
	equal(now.compiler, message, "broken.cpp: the compiler's own message");
	equal(now.stack, null, "broken.cpp: no picture of a run that never was");
	await tab.close();
}

// Predict on the random program: every question answered, the first of
// each kind wrongly first; → waits for an answer; the tally counts those
// right first time; the switch is kept.
async function predictEverything() {
	const tab = await openTab();
	await tab.goto(yours + "?predict=on");
	let now = await shown(tab);
	const {at, names, count, picked} = program;
	let moved = 0;
	let reads = 0;
	let asked = 0;
	let right = 0;
	let firstVisits = 0;
	const kinds = new Set();
	const clickCell = (target) => tab.evaluate(({frame, name, index}) => {
		const found = [...document.querySelectorAll("#general-stack button.cell")].find((button) => {
			const wrap = button.closest(".cell-wrap");
			return button.closest(".frame").querySelector("h3").firstChild.textContent === frame + "'s frame" &&
				button.closest(".var").querySelector(".var-name .name").textContent === name &&
				(index === null ? !wrap : wrap && wrap.querySelector(".index").textContent === index);
		});
		if (found)
			found.click();
		return !!found;
	}, target);
	const clickChoice = (label) => tab.evaluate((label) => {
		const found = [...document.querySelectorAll("#choices button")].find((button) => button.textContent === label);
		if (found)
			found.click();
		return !!found;
	}, label);
	const wrongChoice = (label) => tab.evaluate((label) => {
		const found = [...document.querySelectorAll("#choices button")].find((button) => button.textContent !== label);
		if (found)
			found.click();
		return !!found;
	}, label);
	for (let k = 1; k <= now.steps; k++) {
		if (k > 1) {
			await tab.keyboard.press("ArrowRight");
			now = await shown(tab);
			equal(now.step, k, "→ steps on once the questions are answered");
			// Reached by →, a step's question has focus.
			if (now.ask !== "")
				equal(now.focus, "question", "where focus is as the question at step " + k + " opens");
		}
		const expected = [];
		if (now.line === at.setP)
			expected.push({kind: "points", cell: cell("main", names.array, 0)});
		if (now.line === at.at)
			expected.push({kind: "points", cell: cell("main", names.array, picked)});
		if (now.line === at.move)
			expected.push({kind: "points", cell: cell("main", names.array, moved + 1)});
		if (now.line === at.read)
			expected.push({kind: "reads", cell: cell("main", names.array, reads)});
		if (now.line === at.picked)
			expected.push({kind: "reads", cell: cell("main", names.array, picked)});
		if (now.line === at.print)
			expected.push({kind: "prints", label: program.output.replace(/\n/g, "↵")});
		if (now.line === at.chosen)
			expected.push({kind: "points", cell: cell("main", names.array, picked)});
		// first is set as the call returns, at its line's second step.
		if (now.line === at.first && ++firstVisits === 2)
			expected.push({kind: "points", cell: cell("main", names.array, picked)});
		if (now.line === at.end)
			expected.push({kind: "points", cell: cell("main", names.array, count)});
		if (now.line === at.loop)
			expected.push({kind: "loop", label: moved === 0 ? "Yes, its body runs" : moved < count ? "Yes, once more" : "No, the loop ends"});
		for (const question of expected) {
			const where = "step " + k + " (line " + now.line + ")";
			const words = {points: /which cell will \w+ point at/, reads: /Which cell does line \d+.* read/, prints: /give the output/, loop: moved === 0 ? /Will it run at all/ : /Will the loop run again/}[question.kind];
			if (!check(words.test(now.ask), "a " + question.kind + " question at " + where + ": " + JSON.stringify(now.ask)))
				continue;
			asked++;
			if (!kinds.has(question.kind)) {
				kinds.add(question.kind);
				if (question.cell) {
					const wrong = question.cell.index === "[0]" ? cell("main", names.array, 1) : cell("main", names.array, 0);
					check(await clickCell(wrong), "a cell to choose at " + where);
				} else {
					check(await wrongChoice(question.label), "a wrong choice at " + where);
				}
				now = await shown(tab);
				check(/wrong/.test(now.feedbackKind) && now.feedback !== "", "a wrong answer gets a hint at " + where + ": " + now.feedback);
				await tab.keyboard.press("ArrowRight");
				now = await shown(tab);
				equal(now.step, k, "→ waits for the answer at " + where);
			} else {
				right++;
			}
			check(question.cell ? await clickCell(question.cell) : await clickChoice(question.label),
				"the right answer is offered at " + where + ": " + JSON.stringify(question));
			now = await shown(tab);
			check(/right/.test(now.feedbackKind), "the right answer is taken at " + where + ": " + now.feedback);
		}
		check(expected.length > 0 || now.ask === "", "no question but the program's own at step " + k + " (line " + now.line + "): " + now.ask);

		if (now.ask !== "" && expected.length > 0)
			check(false, "a question left open at step " + k + ": " + now.ask);
		if (now.line === at.read)
			reads++;
		if (now.line === at.move)
			moved++;
	}
	console.log("Predict asked " + asked + " questions, of " + [...kinds].join(", "));
	equal(kinds.size, 4, "a question of each kind was asked");
	equal(now.tally, right + " of " + asked + " right first time", "the tally");
	// Start again forgets the answers and goes to the first step.
	await tab.click("#again");
	now = await shown(tab);
	equal(now.hash, "#yours.cpp/x86-64/1", "Start again goes to");
	equal(now.tally, "0 of 0 right first time", "the tally after Start again");
	// The switch is kept for the next visit that does not say.
	await tab.click("#predict");
	await tab.goto("about:blank");
	await tab.goto(yours);
	check(!(await tab.$eval("#predict", (box) => box.checked)), "Predict stays off once switched off");
	await tab.close();
}

// A page with main.cpp's lesson beside another program: the menu holds
// both, the lesson's own links (#MACHINE/STEP, and with main.cpp first)
// still show the lesson, a program's link its view, and each view's keys
// step only it.
async function besideTheLesson() {
	const steps = join(project, "docs", "steps");
	const combo = join(work, "combo", "steps");
	mkdirSync(combo, {recursive: true});
	writeFileSync(join(work, "combo", "memory.svg"), readFileSync(join(project, "docs", "memory.svg")));
	for (const file of readdirSync(steps).filter((name) => /\.(html|css|js)$/.test(name)))
		writeFileSync(join(combo, file), readFileSync(join(steps, file)));
	appendFileSync(join(combo, "recordings.js"), readFileSync(join(work, "yours-steps", "recordings.js")));
	const at = pathToFileURL(join(combo, "index.html")).href + "?predict=off";
	const tab = await openTab();
	const lesson = () => tab.evaluate(() => ({
		shown: !document.getElementById("stepper").hidden,
		position: document.getElementById("position").textContent,
		hash: window.location.hash,
	}));
	const visit = async (fragment) => {
		await tab.goto("about:blank");
		await tab.goto(at + fragment);
	};
	await visit("#x86-64/5");
	let now = await shown(tab);
	equal(now.programs[0], "main.cpp", "the lesson's program comes first in the menu");
	check(now.programs.includes("yours.cpp") && now.menuShown, "the menu holds yours.cpp beside main.cpp: " + now.programs.join(" "));
	let seen = await lesson();
	check(seen.shown && !now.generalShown && seen.position.startsWith("Step 5 of"), "#x86-64/5 shows the lesson's fifth step: " + JSON.stringify(seen));
	await visit("#main.cpp/x86-64/5");
	seen = await lesson();
	check(seen.shown && seen.position.startsWith("Step 5 of") && seen.hash === "#x86-64/5",
		"#main.cpp/x86-64/5 is the lesson's own link: " + JSON.stringify(seen));
	await visit("#yours.cpp/x86-64/2");
	now = await shown(tab);
	seen = await lesson();
	check(now.generalShown && !seen.shown && now.step === 2, "#yours.cpp/x86-64/2 shows yours.cpp's second step, and not the lesson");
	await tab.keyboard.press("ArrowRight");
	now = await shown(tab);
	check(now.step === 3 && now.hash.startsWith("#yours.cpp/x86-64/3"), "→ steps yours.cpp on, and the fragment follows: " + now.hash);
	await tab.select("#program", "main.cpp");
	await tab.waitForFunction(() => !document.getElementById("stepper").hidden);
	await tab.keyboard.press("ArrowRight");
	seen = await lesson();
	now = await shown(tab);
	check(!now.generalShown && seen.position.startsWith("Step 2 of") && /^#[\w-]+\/2$/.test(seen.hash),
		"main.cpp chosen in the menu shows the lesson, which → steps: " + JSON.stringify(seen));
	await tab.select("#program", "yours.cpp");
	await tab.waitForFunction(() => !document.getElementById("general").hidden);
	now = await shown(tab);
	check(now.step === 1 && !(await lesson()).shown, "yours.cpp chosen in the menu shows its first step");
	await tab.close();
}

// An accessibility audit (axe-core) of the general view in either scheme,
// at a phone's and a laptop's width: a step with a cell to choose, every
// disclosure open; and a program that does not compile.
async function audits() {
	const asking = "#yours.cpp/x86-64/0";
	for (const scheme of ["light", "dark"]) {
		for (const [width, height] of [[375, 740], [1280, 800]]) {
			const tab = await openTab(width, height, scheme);
			await tab.goto(yours + "?predict=on" + asking.replace(/0$/, String(stepOf(program.at.at))));
			const cells = await tab.$$eval("#general-stack button.cell", (all) => all.map((each) => each.getAttribute("aria-label")));
			check(cells.length > program.count && cells.every((label) => label && label.length > 2),
				"with a cell to choose, each cell is a button with a name, " + width + " px: " + cells.slice(0, 3).join(", "));
			await tab.evaluate(() => document.querySelectorAll("#general details").forEach((each) => {
				each.open = true;
			}));
			// The arrows lie over the text, which axe then cannot measure the
			// contrast of: the text is audited without them.
			await audit(tab, "yours.cpp, a cell to choose, " + scheme + ", " + width + " px", {hide: ["general-arrows"]});
			const wide = await tab.evaluate(() => document.documentElement.scrollWidth);
			check(wide <= width, "nothing is wider than the window with every disclosure open at " + width + " px: " + wide);
			await tab.goto("about:blank");
			await tab.goto(pathToFileURL(join(work, "fixtures-steps", "index.html")).href + "#broken.cpp");
			await audit(tab, "broken.cpp, " + scheme + ", " + width + " px", {hide: ["general-arrows"]});
			await tab.close();
		}
	}
}

async function screenshotsOf() {
	if (!screenshots)
		return;
	mkdirSync(screenshots, {recursive: true});
	const middle = "#yours.cpp/x86-64/";
	for (const [width, height] of [[375, 740], [1280, 800]]) {
		for (const scheme of ["light", "dark"]) {
			const tab = await openTab(width, height, scheme);
			await tab.goto(yours + "?predict=off" + middle + "1");
			const steps = (await shown(tab)).steps;
			const inside = Math.max(1, steps - 8);
			await tab.goto("about:blank");
			await tab.goto(yours + "?predict=off" + middle + inside);
			await tab.screenshot({path: join(screenshots, engine + "-" + width + "-" + scheme + ".png"), fullPage: true});
			await tab.close();
		}
	}
}

// Three lanes side by side: the random program walked, then the audit at
// the steps the walk found; Predict at every step and every question; and
// the rest.
try {
	await Promise.all([
		lanes.run("walks", async () => {
			await walkTheRandomProgram(1280, 800);
			await walkTheRandomProgram(375, 740);
			if (machines)
				await walkTheRandomProgram(1280, 800, machines, "#yours.cpp/" + second + "/1");
			await audits();
		}),
		lanes.run("predicting", async () => {
			await everyStepPredicting(375, 740);
			await everyStepPredicting(1280, 800);
			await predictEverything();
		}),
		lanes.run("rest", async () => {
			await aLearnersVariation();
			await smallPrograms();
			await trueAtEveryStep();
			await machineMenu();
			await linksSayWhatTheyLack();
			await fixturesEnd();
			await besideTheLesson();
			await screenshotsOf();
		}),
	]);
} finally {
	await tabs.closeAll();
	if (failures() === 0)
		rmSync(work, {recursive: true, force: true});
	else
		console.log("the recordings are kept in " + work);
}
console.log(failures() === 0 ? "passed" : failures() + " failed");
process.exit(failures() === 0 ? 0 : 1);
