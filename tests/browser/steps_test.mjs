// Drives docs/steps/index.html in a real browser as a person would: opens it
// from file://, steps through every recorded step of every machine with the
// keyboard at a laptop's and a phone's size, and checks at each step that
// the controls, the marked line with a line on either side, the picture with
// p's box, the line's sentence and the newest output line are on the
// screen at once; that the step moved nothing but what it changed, and the
// code holds still through a loop; that p's arrow ends inside the cell p
// points at and a read's arrow inside the cell read at the step after its
// line, from beside p's box or from the array's name, in the picture's own
// geometry; that no instruction shows until it is asked for; and that the
// marked line, the cells, the values and the output are the trace's. With
// Predict on: a link to a value line asks before it draws, → waits for the
// answer, a wrong cell gets a hint in words, the right one draws the read,
// the tally counts, every question of every machine takes the trace's
// answer, with focus on it as it opens and the loop's test asked after each
// pass, a link with ?buffer=off asks nothing of the buffer, a copied trace
// that reads another cell wants that cell, and the switch is kept; at every
// step, at both sizes, the marked line, the open question and the newest
// output line are on the screen at once; no sentence is ill made or says
// as done what is still to run. Then: the last step against what the
// program prints; the page without scripts never drawn while they load; the keys,
// the slider and the buttons, and focus kept on a control; Tab in the order
// of the screen; links that name a step, a disclosure, or something the page
// has not, which it says; the copy control; nothing wider than the window
// with every disclosure open; wrapped code; a phone's controls; an
// accessibility audit (axe-core) in either colour scheme, at three widths,
// disclosures closed and open, and without scripts; a printed step on one
// sheet; that nothing is asked of the network and no error reaches the
// console; and that without scripts the page shows main.cpp, the picture and
// the twelve lines.
//
//   node tests/browser/steps_test.mjs chromium|firefox PROGRAM [--screenshots DIR]
//
// PROGRAM is the array-report whose output the page must show (the
// environment's ARRAY_REPORT_PROGRAM, when set, wins). The browser is the
// one on PATH (chromium; firefox-esr or firefox), or the one CHROMIUM or
// FIREFOX names; Firefox is driven over WebDriver BiDi. A check that one
// engine cannot make says "not checked: ..." and why. Exits 77, for a skip,
// when the browser or puppeteer-core (npm ci in tests/browser) is missing.

import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import vm from "node:vm";

import {audit, axeFound, browserOf, check, equal, failures, puppeteerCore, recordingsIn, tabsOf, walkSteps} from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const steps = resolve(here, "../../docs/steps");
const page = pathToFileURL(join(steps, "index.html")).href;

const args = process.argv.slice(2);
const screenshotsAt = args.indexOf("--screenshots");
const screenshots = screenshotsAt === -1 ? null : args.splice(screenshotsAt, 2)[1];
const [engine, programArgument] = args;
const program = process.env.ARRAY_REPORT_PROGRAM || programArgument;
if (!["chromium", "firefox"].includes(engine) || !program) {
	console.error("usage: steps_test.mjs chromium|firefox PROGRAM [--screenshots DIR]");
	process.exit(2);
}

const executable = browserOf(engine);const puppeteer = await puppeteerCore();
axeFound();

// The traces: the recordings that recordings.js holds, read by the page's
// reader, and of those with main.cpp's lesson the steps the lesson holds,
// each instruction looked up in its table.
const recordings = recordingsIn(steps);
// Each of the lesson's steps is a step of the recording, but for the test
// that ends a loop, which the recording passes over: there the recording
// has the step before.
const recordedBehind = (recording) => {
	let k = -1;
	return recording.lesson.steps.map((step) => recording.steps[step.loop_ends ? k : ++k]);
};
const traces = recordings.filter((each) => each.lesson).map(({lesson, ...recording}) => ({...recording, ...lesson,
	recorded: recordedBehind({lesson, ...recording}),
	steps: lesson.steps.map((step) => ({...step,
		instructions: step.instructions.map((address) => ({address, ...lesson.instructions[address]}))}))}));
// The machines in the order the page offers them: the order recordings.js
// holds main.cpp's recordings in, which the copy command writes.
const machines = recordings.filter((each) => each.lesson).map((each) => each.machine);
const expectedOutput = execFileSync(program, {env: {}, encoding: "utf8"});
const mainCpp = readFileSync(resolve(here, "../../main.cpp"), "utf8").split("\n").slice(0, -1);
// What the build read of main.cpp, which it writes beside the program.
const facts = JSON.parse(readFileSync(join(dirname(programArgument || program), "facts.json"), "utf8"));
// main.cpp's array, pointer and index, as the build read them: the checks
// below name them so, and hold whatever main.cpp calls them.
const named = facts.names;
// What the page's other scripts give it: what each line and instruction
// does.
const pageData = {};
for (const file of ["lines.js", "instructions.js"])
	vm.runInNewContext(readFileSync(join(steps, file), "utf8"), {window: pageData});
const inPageOrder = machines.map((name) => traces.find((each) => each.machine === name));

// An instruction as the disassembly writes it.
function asm(instruction) {
	return (instruction.mnemonic + " " + instruction.operands).trim();
}

function notChecked(what) {
	console.log("not checked: " + what);
}

// Every recording of main.cpp carries its lesson, so the page shows each.
equal(recordings.filter((each) => each.program === "main.cpp").map((each) => each.machine).join(" "),
	traces.map((each) => each.machine).join(" "), "the machines whose recordings of main.cpp the page shows");

// A walk through every step has a browser of its own, its lane, so that
// the walks run side by side, each window with its own focus.
const {openTab, closeAll} = tabsOf(engine, executable, puppeteer, {laneOf: () => "rest"});

// What the page shows now, and where.
function shown(tab) {
	return tab.evaluate((pointerName) => {
		const $ = (id) => document.getElementById(id);
		const current = [...document.querySelectorAll("#source li.current")];
		const read = [...document.querySelectorAll("#array tbody tr.read")];
		const rows = [...document.querySelectorAll("#array tbody tr")];
		const source = $("source").getBoundingClientRect();
		const marked = current[0];
		const box = (item) => item && item.getBoundingClientRect();
		const inPane = (rect) => !rect || (rect.top >= source.top - 1 && rect.bottom <= source.bottom + 1);
		// Wholly inside the window, as it is now.
		const inWindow = (rect) => !!rect && rect.height > 0 && rect.top >= -1 && rect.left >= -1 &&
			rect.bottom <= window.innerHeight + 1 && rect.right <= window.innerWidth + 1;
		const active = document.activeElement;
		// The picture's geometry, in its own units: each arrow's ends, each
		// cell's rectangle with the text drawn inside it, and p's box.
		const svg = $("picture");
		const rectOf = (shape) => shape && {x: shape.x.baseVal.value, y: shape.y.baseVal.value,
			width: shape.width.baseVal.value, height: shape.height.baseVal.value};
		const texts = [...svg.querySelectorAll("text")].map((text) => ({
			x: text.x.baseVal[0]?.value, y: text.y.baseVal[0]?.value, text: text.textContent,
		}));
		const cells = [...svg.querySelectorAll("rect.cell")].map((shape) => {
			const rect = rectOf(shape);
			const inside = texts.filter((text) => text.x > rect.x && text.x < rect.x + rect.width &&
				text.y > rect.y && text.y < rect.y + rect.height);
			return {...rect, text: inside.map((text) => text.text).join(" "), changed: shape.classList.contains("changed")};
		});
		const arrow = (id) => {
			const path = svg.getElementById ? svg.getElementById(id) : svg.querySelector("#" + id);
			if (!path)
				return null;
			const length = path.getTotalLength();
			const start = path.getPointAtLength(0);
			const end = path.getPointAtLength(length);
			return {start: {x: start.x, y: start.y}, end: {x: end.x, y: end.y}};
		};
		const output = $("output");
		const outputLines = [...output.querySelectorAll(".line")];
		// The newest line is what waits in the buffer where something does.
		const held = output.querySelector(".waiting-text");
		const newest = box(held || outputLines[outputLines.length - 1]);
		const outputBox = box(output);
		const top = (id) => $(id).getBoundingClientRect().top + window.scrollY;
		return {
			hash: window.location.hash,
			position: $("position").textContent,
			notice: $("notice").hidden ? "" : $("notice-text").textContent,
			slider: $("step").value,
			lines: current.map((item) => Number(item.dataset.line)),
			ran: [...document.querySelectorAll("#source li.ran")].map((item) => Number(item.dataset.line)),
			read: read.map((row) => Number(row.dataset.index)),
			pointer: rows.findIndex((row) => row.querySelector(".pointer").textContent.includes(pointerName)),
			output: outputLines.map((line) => line.textContent).join(""),
			held: output.querySelector(".held")?.textContent ?? "",
			addresses: rows.map((row) => row.querySelector(".address").textContent),
			bytes: rows.map((row) => row.querySelector(".bytes").textContent),
			values: rows.map((row) => row.querySelector(".value").textContent),
			printed: rows.map((row) => row.querySelector(".printed").textContent),
			facts: $("machine-facts").textContent,
			recorded: $("recorded").textContent,
			does: $("does").textContent,
			pCell: $("pointer-cell").textContent,
			stored: $("stored").textContent,
			arithmetic: $("arithmetic").textContent,
			emphasised: [...$("arithmetic").querySelectorAll("strong")].map((digit) => digit.textContent).join(""),
			sum: $("sum").textContent,
			compared: [...document.querySelectorAll("#compare .card")].map((card) =>
				[card.querySelector("h3").textContent, ...[...card.querySelectorAll("dd")].map((fact) => fact.textContent)]),
			// Every variable as the recording holds it, and why it may lag
			// the lesson's step.
			variables: Object.fromEntries([...document.querySelectorAll("#variables tbody tr")].map((row) =>
				[row.querySelector("th").textContent, row.querySelector("[data-label=value]").textContent])),
			variablesNote: $("variables-note").closest("[hidden]") ? "" : $("variables-note").textContent,
			lessonPanelsHidden: [...document.querySelectorAll("#detail .lesson-layer")].filter((each) => each.closest("[hidden]"))
				.map((each) => each.id || each.className),
			instructions: [...document.querySelectorAll("#instructions li")].map((item) => ({
				text: item.querySelector("code").textContent,
				gloss: item.querySelector(".gloss").textContent,
				marks: [...item.querySelectorAll(".mark")].map((mark) => mark.className.replace("mark ", "")),
			})),
			announced: $("announce").textContent,
			words: $("picture-words").textContent,
			// The boxes of fixed height that hold the sentences cut none.
			cut: ["picture-words", "about"].filter((id) => $(id).scrollHeight > $(id).clientHeight + 1),
			cells,
			pBox: rectOf(svg.querySelector("#pointer-box")),
			pBoxChanged: svg.querySelector("#pointer-box")?.classList.contains("changed"),
			arrowP: arrow("arrow-pointer"),
			arrowRead: arrow("arrow-read"),
			readLabel: svg.querySelector("#read-label")?.textContent ?? null,
			readSum: svg.querySelector("#read-sum")?.textContent ?? null,
			// The marked line and the lines on either side of it lie within
			// the pane's visible area and the window's.
			markedInView: marked !== undefined && [marked, marked.previousElementSibling, marked.nextElementSibling]
				.every((item) => !item || (inPane(box(item)) && inWindow(box(item)))),
			controlsInView: [...document.querySelectorAll(".controls button, .controls select, .controls input")]
				.every((control) => inWindow(box(control))),
			pictureInView: inWindow(box(svg)),
			aboutInView: inWindow(box($("about"))),
			pBoxInView: inWindow(box(svg.querySelector("#pointer-box"))),
			newestOutputInView: !newest || (inWindow(newest) && newest.top >= outputBox.top - 1 &&
				newest.bottom <= outputBox.bottom + 1),
			sourceScroll: $("source").scrollTop,
			layout: {height: document.documentElement.scrollHeight, source: top("source"),
				picture: top("picture"), output: top("output")},
			outputCount: $("output-count").textContent,
			outputWhole: output.scrollHeight <= output.clientHeight + 1,
			// How far the output's section, with its controls, ends above
			// the window's foot.
			outputRoomLeft: window.innerHeight - output.parentElement.getBoundingClientRect().bottom,
			scrolled: window.scrollY,
			wide: document.documentElement.scrollWidth,
			visibleText: document.body.innerText,
			focus: active === document.body || active === null ? "body" : active.id || active.tagName,
		};
	}, named.pointer);
}

// Opens the page anew at a fragment, as a followed link would, asking no
// questions unless told to: predict is "on", "off", or null for a link that
// does not say.
async function goTo(tab, fragment, {predict = "off", at = page} = {}) {
	await tab.goto("about:blank");
	await tab.goto(at + (predict === null ? "" : "?predict=" + predict) + fragment);
}

function middle(trace) {
	return Math.ceil(trace.steps.length / 2);
}

// Whether a text shows an instruction, as a whole: "ret" is not in "stored".
function shows(text, instruction) {
	const escaped = instruction.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
	return new RegExp("(^|\\s)" + escaped + "($|\\s)").test(text);
}

// A sentence made of parts that do not fit: a comma before a full stop, a
// blank before a mark, or a count with the wrong number.
function illMade(text) {
	return /,\s*[.,]|\s[.,;:](\s|$)|\b1 (whole )?cells\b|\b1 steps\b/.exec(text);
}

// A sentence that says main has returned, or its variables are gone, as
// done, where its } is still to run.
function tooSoon(text) {
	return text.split(/(?<=\.)\s+/).find((sentence) => {
		const claim = /has returned|are gone/.exec(sentence);
		return claim && !/\bonce\b/.test(sentence.slice(0, claim.index));
	});
}

function inside(point, rect) {
	return point && rect && point.x > rect.x && point.x < rect.x + rect.width &&
		point.y > rect.y && point.y < rect.y + rect.height;
}

// Each element as the program prints it.
const printedValues = [];
const printedLine = new RegExp("^\\*\\(" + named.pointer + " \\+ (\\d+)\\) : (.*)$", "gm");
for (const match of expectedOutput.matchAll(printedLine))
	printedValues[Number(match[1])] = match[2];

// Every step of every machine, by the keyboard, at a window size, with the
// window at the top: what a beginner needs is on the screen at once, a step
// moves nothing but what it changes, and the window stays where it is.
async function walk({width, height, full}) {
	const tab = await openTab({width, height, lane: "walk"});
	for (const machine of machines) {
		const trace = traces.find((each) => each.machine === machine);
		check(trace, "no trace for " + machine);
		if (!trace)
			continue;
		await goTo(tab, "#" + machine + "/1");
		await tab.evaluate(() => document.activeElement?.blur());
		let before = null;
		let sourceScroll = null;
		// The cells hold their values from the moment their line has run.
		const declared = facts.lines.declaration.number;
		const walked = await walkSteps(tab, {count: trace.steps.length,
			expected: (k) => ({line: trace.steps[k].line, recorded: trace.recorded[k], waiting: trace.steps[k].waiting}),
			where: (k) => machine + " step " + (k + 1) + " at " + width + "×" + height},
		async (k, at, failuresBefore) => {
			const expected = trace.steps[k];
			const now = await shown(tab);
			const code = trace.source[expected.line - 1].trim();
			equal(now.hash, "#" + machine + "/" + (k + 1), at + ", the fragment");
			check(now.controlsInView, at + ": a control is out of the window");
			check(now.markedInView, at + ": the marked line, or a line beside it, is out of the source pane's view or the window's");
			check(now.pictureInView, at + ": the picture is out of the window");
			check(now.aboutInView, at + ": the line's sentence is out of the window");
			check(now.pBoxInView, at + ": p's box is out of the window");
			check(now.newestOutputInView, at + ": the newest output line is out of the output pane's view or the window's");
			equal(now.scrolled, 0, at + ", the window's scroll position");
			check(now.wide <= width, at + ": the page is " + now.wide + " px wide");
			equal(now.cut.join(" "), "", at + ", the sentences cut short");
			check(!illMade(now.words + " " + now.does), at + ": a sentence is ill made (" + illMade(now.words + " " + now.does) + "): " + now.words + " " + now.does);
			check(!tooSoon(now.does), at + ": says as done what the line about to run does: " + tooSoon(now.does));
			if (before !== null)
				equal(JSON.stringify(now.layout), JSON.stringify(before), at + ", the page's height and the tops of the source, picture and output against the step before");
			before = now.layout;
			// Within a loop the code holds still while the mark moves, where
			// the loop's lines and one on either side fit the pane.
			if (k > 1 && trace.steps[k - 1].index !== null && expected.index !== null && trace.steps[k - 2].index !== null) {
				let first = k;
				while (first > 0 && trace.steps[first - 1].index !== null)
					first--;
				let last = k;
				while (last + 1 < trace.steps.length && trace.steps[last + 1].index !== null)
					last++;
				const lines = trace.steps.slice(first, last + 1).map((each) => each.line);
				const fits = await tab.evaluate((from, to) => {
					const pane = document.getElementById("source");
					const item = (number) => pane.querySelector("li[data-line=\"" + number + "\"]");
					return item(to).getBoundingClientRect().bottom - item(from).getBoundingClientRect().top + 8 <= pane.clientHeight;
				}, Math.min(...lines) - 1, Math.max(...lines) + 1);
				if (fits)
					equal(now.sourceScroll, sourceScroll, at + ", the code's scroll position inside the loop");
			}
			sourceScroll = now.sourceScroll;
			// The picture: a cell for each element, the values as printed, p's arrow
			// from its box into the cell it points at, and at a value line a
			// second arrow into the cell read.
			equal(now.cells.length, facts.count, at + ", the cells drawn");
			if (expected.array !== null) {
				equal(JSON.stringify(now.cells.map((cell) => cell.text.split(" ").pop())), JSON.stringify(printedValues),
					at + ", the values drawn in the cells");
			}
			if (expected.pointer !== null && expected.array !== null) {
				const index = expected.array.findIndex((cell) => cell.address === expected.pointer);
				check(now.arrowP !== null, at + ": no arrow from p");
				check(now.arrowP && inside(now.arrowP.start, now.pBox), at + ": p's arrow does not start in p's box");
				check(now.arrowP && inside(now.arrowP.end, now.cells[index]),
					at + ": p's arrow does not end inside balance[" + index + "]'s cell: " + JSON.stringify(now.arrowP?.end));
				const pointsAt = named.pointer + " points at " + named.array + "[" + index + "]";
				check(now.words.includes(pointsAt) || now.words.includes(pointsAt.replace(" points", " now points")),
					at + ", the picture's words on p: " + now.words);
			} else {
				equal(now.arrowP, null, at + ", an arrow from p before p is set");
				check(now.words.includes("whatever was there"), at + ": the words do not say p holds whatever was there: " + now.words);
			}
			// The read is drawn at the step after its line, beside what the
			// line printed; a read through p comes from beside p's box, one
			// through balance from the array's name, above the cells.
			const ran = k > 0 ? trace.steps[k - 1].read : null;
			if (ran) {
				const via = ran.via.replace(/i$/, String(ran.index));
				const value = expected.output.slice(trace.steps[k - 1].output.length).slice(trace.steps[k - 1].waiting.length).replace(/\n$/, "");
				check(now.arrowRead && inside(now.arrowRead.end, now.cells[ran.index]),
					at + ": the read's arrow does not end inside balance[" + ran.index + "]'s cell: " + JSON.stringify(now.arrowRead?.end));
				equal(now.readLabel, ran.via, at + ", the read arrow's label");
				equal(now.readSum, "= " + via, at + ", the read arrow's sum");
				check(now.words.includes("read " + named.array + "[" + ran.index + "] through " + via) && now.words.includes("printed " + value + "."),
					at + ", the picture's words on the read that just ran: " + now.words);
				check(expected.output.endsWith(" : " + value + "\n"), at + ": the read is drawn before its line's output");
				const start = now.arrowRead?.start;
				if (ran.via.startsWith(named.pointer + " "))
					check(start && start.y >= now.pBox.y - 4, at + ": the read through p does not start beside p's box: " + JSON.stringify(start));
				else
					check(start && start.y < now.cells[0].y && start.x < now.cells[1].x, at + ": the read through balance does not start from the array's name, away from p's box: " + JSON.stringify(start));
			} else {
				equal(now.arrowRead, null, at + ", a read arrow where the line that just ran read nothing");
			}
			// What the step changed is marked, and only that.
			const previous = trace.steps[k - 1];
			if (previous) {
				equal(!!now.pBoxChanged, previous.pointer !== expected.pointer, at + ", p's box marked as changed");
				const changedCells = now.cells.map((cell) => cell.changed);
				equal(JSON.stringify(changedCells), JSON.stringify([...Array(facts.count).keys()].map((index) => expected.array !== null &&
					(previous.array === null || previous.array[index].value !== expected.array[index].value))),
				at + ", the cells marked as changed");
				equal(JSON.stringify(now.ran), JSON.stringify(previous.line === expected.line ? [] : [previous.line]), at + ", the line that just ran");
			}
			// No instruction shows until its disclosure is opened.
			const listed = traces.flatMap((each) => (each.steps[k] || {instructions: []}).instructions.map(asm));
			const seen = listed.filter((text) => shows(now.visibleText, text));
			equal(seen.join(", "), "", at + ", instructions shown with their disclosures closed");
			if (full) {
				equal(now.position, "Step " + (k + 1) + " of " + trace.steps.length + ", line " + expected.line +
					": " + code, at + ", the position");
				equal(JSON.stringify(now.read), JSON.stringify(expected.read ? [expected.read.index] : []), at + ", the marked cell");
				equal(now.output, expected.output, at + ", the output");
				const filled = trace.steps.slice(0, k).some((earlier) => earlier.line === declared);
				const values = filled && expected.array ? expected.array.map((cell) => cell.value)
					: Array(facts.count).fill(filled ? "(the trace has none)" : "not filled yet");
				equal(JSON.stringify(now.values), JSON.stringify(values), at + ", the stored values of balance");
				if (expected.array)
					equal(JSON.stringify(now.printed), JSON.stringify(printedValues), at + ", the printed values of balance");
				if (expected.pointer !== null && expected.array !== null) {
					const index = expected.array.findIndex((cell) => cell.address === expected.pointer);
					equal(now.pointer, index, at + ", the cell p points at in the table");
				}
				const sentences = expected.loop_ends ? pageData.arrayReportLoopEnds || {} : pageData.arrayReportLines;
				const own = expected.loop_ends ? null : (pageData.arrayReportMachineLines?.[machine] || {})[code];
				const sentence = own || sentences[code] || "(lines.js has none)";
				check(now.does.startsWith(sentence), at + ", what the line does: " + now.does + ", want " + sentence);
				if (machine === "windows")
					check(!/Linux/.test(now.does), at + ": Windows' sentence speaks of Linux: " + now.does);
				if (k === trace.steps.length - 1)
					check(now.does.includes("exit status 0"), at + ": the last step does not say the program ended with exit status 0: " + now.does);
				// The recording's own variables: p and i as the lesson has them,
				// save at a loop's last test, which the recording passes over
				// before the i++ that leads to it.
				if (expected.pointer !== null)
					equal(now.variables[named.pointer], expected.pointer, at + ", " + named.pointer + " in the table of variables");
				if (expected.index !== null)
					equal(now.variables[named.index], String(expected.loop_ends ? expected.index - 1 : expected.index),
						at + ", " + named.index + " in the table of variables");
				equal(now.variablesNote !== "", !!expected.loop_ends, at + ", the note that the variables are the step before's: " + now.variablesNote);
				equal(now.lessonPanelsHidden.join(" "), "", at + ", the lesson's own panels of the detail hidden");
				check(now.recorded.includes(trace.title + ", built by " + trace.compiler) && now.recorded.includes(trace.debugger) &&
					now.recorded.endsWith(": " + trace.steps.length + " steps."), at + ", how the run was recorded: " + now.recorded);
				equal(now.held, expected.waiting, at + ", what waits in the buffer, in the output pane");
				check(expected.pointer_bytes === null ? now.pCell.includes("whatever was there")
					: now.pCell.includes("holding " + expected.pointer_bytes.join(" ")), at + ", p's own cell: " + now.pCell);
				// The double nearest 3.4, exactly, and gdb's 17 digits of it.
				if (expected.array)
					check(now.stored.includes("printed 3.4") && now.stored.includes("exactly 3.399999999999999911182158029987476766109466552734375") &&
						now.stored.includes("17 significant digits, 3.3999999999999999"), at + ", why 3.4 is stored otherwise: " + now.stored);
				// The line's instructions, each with its gloss and its marks.
				const glosses = pageData.arrayReportInstructions[trace.instruction_set];
				equal(JSON.stringify(now.instructions), JSON.stringify(expected.instructions.map((instruction) => ({
					text: asm(instruction),
					gloss: glosses[instruction.gloss || instruction.mnemonic] || "(instructions.js has none)",
					marks: instruction.marks,
				}))), at + ", the instructions");
				// A value line that reads through p reads p from its own cell;
				// one that reads through balance forms the array's address;
				// both scale i by 8.
				const via = code.match(new RegExp("\\*\\((\\w+) \\+ " + named.index + "\\)"));
				if (via && expected.index !== null && expected.read) {
					// Marks are named for the role they concern, not for main.cpp's names.
					const role = via[1] === trace.names.pointer ? "pointer" : "array";
					const marked = (kind) => now.instructions.filter((instruction) => instruction.marks.includes(kind));
					check(marked(role).length === 1, at + ": no single instruction marked for " + via[1]);
					check(marked("scale").length === 1, at + ": no single instruction marked as i × 8");
					check(marked(role === "pointer" ? "array" : "pointer").length === 0, at + ": the other read is marked too");
				}
				// The same step on every machine: sizes, byte order, bytes, and
				// the instructions that carry the read.
				const index = expected.read ? expected.read.index : 0;
				equal(JSON.stringify(now.compared.map((card) => card.slice(0, 5))), JSON.stringify(inPageOrder.map((each) => {
					const there = each.steps[Math.min(k, each.steps.length - 1)];
					return [each.machine, each.sizeof[named.pointer] + " bytes", /(\w+-endian)/.exec(each.title)[1],
						there.pointer_bytes ? there.pointer_bytes.join(" ") : "not set yet",
						there.array ? there.array[index].bytes.join(" ") : "not filled yet"];
				})), at + ", the machines side by side");
				// The address arithmetic, short: p + 2 = …eba0 + 2 × 8 = …ebb0,
				// the digits that change emphasised; and the machine's own sum.
				if (expected.read) {
					const sum = expected.read.sum;
					const cell = expected.array[expected.read.index];
					equal(sum.address, cell.address, at + ", the sum's address against balance[i]'s");
					equal(sum.base, sum.from === named.pointer ? expected.pointer : trace.cells[named.array], at + ", the sum's base");
					equal(sum.from, via[1], at + ", where the sum's base came from");
					const shorten = (address) => "…" + address.slice(-4);
					const wanted = expected.read.via.replace(/i$/, String(expected.read.index)) + " = " + shorten(sum.base) +
						" + " + expected.read.index + " × 8 = " + shorten(cell.address);
					check(now.arithmetic.startsWith(wanted), at + ", the arithmetic: " + now.arithmetic + ", want " + wanted);
					const changedDigits = [...cell.address.slice(-4)].filter((digit, place) => digit !== sum.base.slice(-4)[place]).join("");
					equal(now.emphasised, changedDigits, at + ", the digits emphasised");
					check(!/0x0000/.test(now.arithmetic + now.sum), at + ": an address padded with zeros");
					check(now.sum.includes(sum.register) && now.sum.includes("plus " + sum.offset + " bytes gives " + shorten(sum.address)),
						at + ", the machine's sum: " + now.sum);
				}
				// The label of a value line waits in the buffer until the
				// value line's std::endl, and is written with its value.
				if (via && expected.index !== null && expected.read) {
					const label = "*(" + via[1] + " + " + expected.index + ") : ";
					equal(expected.waiting, label, at + ", the label waiting before its value line runs");
					check(!expected.output.endsWith(label), at + ": the label is written before its value");
					const whole = expectedOutput.split("\n").find((line) => line.startsWith(label));
					check(trace.steps[k + 1]?.output.endsWith(whole + "\n"), at + ": the line is not written one step later");
				}
				if (k > 0 && expected.output.length > trace.steps[k - 1].output.length)
					check(now.announced.startsWith("New output: "), at + ": new output is not announced");
			}
			// One clear message for the first step that fails, not one for
			// every step after it.
			if (failures() > failuresBefore) {
				console.log("FAILED: the walk stops at " + at + "; where the program changed, " +
					"`cmake --build build --target update-copies` records the traces and writes the page's copies anew");
				return false;
			}
			return true;
		});
		if (!walked) {
			await tab.close();
			return false;
		}
		// → past the last step stays there.
		await tab.keyboard.press("ArrowRight");
		// At the last step every line is in view, or the pane says that it
		// scrolls; on a wide screen it hides lines only where it reaches the
		// window's foot.
		const end = await shown(tab);
		check(end.outputWhole || end.outputCount.includes("more above"),
			machine + " at " + width + "×" + height + ": the output pane hides lines without saying so: " + end.outputCount);
		if (width >= 1280)
			check(end.outputWhole || end.outputRoomLeft < 2 * 16, machine + " at " + width + "×" + height +
				": the last step's " + (2 * facts.count + 2) + " lines do not all show, with " + end.outputRoomLeft + " px of the window left below them");
		if (!full)
			continue;
		const last = end;
		equal(last.position.split(",")[0], "Step " + trace.steps.length + " of " + trace.steps.length, machine + ", past the last step");
		equal(last.output, expectedOutput, machine + ", the last step's output against the program's");
		equal(last.output.split("\n").length - 1, 2 * facts.count + 2, machine + ", the number of lines at the last step");
		if (machine === "s390x")
			equal(last.bytes[0], "40 8f 40 00 00 00 00 00", "s390x, the bytes of balance[0]");
		// p's bytes in memory: most significant first on big-endian IBM Z,
		// least significant first on x86.
		const set = trace.steps.find((each) => each.pointer_bytes !== null);
		const inOrder = machine === "s390x" ? set.pointer_bytes : [...set.pointer_bytes].reverse();
		equal("0x" + inOrder.join("").replace(/^0+/, ""), set.pointer, machine + ", p's bytes against its value");
		if (machine === "x86-64")
			equal(last.bytes[0], "00 00 00 00 00 40 8f 40", "x86-64, the bytes of balance[0]");
		if (machine === "i686") {
			check(last.addresses.every((address) => /^0x[0-9a-f]{8}$/.test(address)),
				"i686 addresses are not 32 bits wide: " + last.addresses.join(", "));
			check(last.facts.includes("sizeof " + named.pointer + " is 4 bytes"), "i686, sizeof p: " + last.facts);
		}
	}
	await tab.close();
	return true;
}


// Predict. The value line that reads balance[2] through p: a link to it
// asks before it draws; → and Next stay on it; a wrong cell gets a hint
// and keeps it; the right cell, by Enter, draws the read; the value asked
// next, answered, lets → step on; and the tally counts what was right the
// first time. The right answers here are read from the trace.
const x86 = traces.find((each) => each.machine === "x86-64");
const readAt = x86.steps.findIndex((each) => each.read && each.read.via.startsWith(named.pointer + " ") && each.index === 2);
const readStep = x86.steps[readAt];
const printedThere = expectedOutput.split("\n").find((line) => line.startsWith(readStep.waiting)).slice(readStep.waiting.length);
function asked(tab) {
	return tab.evaluate(() => {
		const $ = (id) => document.getElementById(id);
		const visible = (element) => !!element && element.getClientRects().length > 0 && !element.closest("[hidden]");
		const inWindow = (element) => {
			const rect = element.getBoundingClientRect();
			return rect.height > 0 && rect.top >= -1 && rect.bottom <= window.innerHeight + 1;
		};
		return {
			predict: $("predict").checked,
			question: visible($("ask")) ? $("ask").textContent : "",
			feedback: $("feedback").textContent,
			tally: visible($("tally")) ? $("tally-text").textContent : "",
			cells: [...document.querySelectorAll("#cells button")].filter(visible).map((button) => ({
				name: button.getAttribute("aria-label"), inView: inWindow(button)})),
			choices: [...document.querySelectorAll("#choices button")].filter(visible).map((button) => button.textContent),
			// The question, its choices, and a hint for a wrong answer to it;
			// the answer to the question before may run on below.
			questionInView: visible($("question")) && [$("ask"), $("choices"), $("feedback")]
				.filter((part) => visible(part) && part.getBoundingClientRect().height > 0 && (part.id !== "feedback" || part.classList.contains("wrong")))
				.every(inWindow),
			readCells: [...document.querySelectorAll("#picture rect.cell.read")].map((cell) => Number(cell.dataset.index)),
			// Where focus is: on one of the question's choices, or elsewhere.
			focus: document.activeElement?.closest("#cells, #choices") ? "question" : document.activeElement?.id || "body",
			wrongTried: $("feedback").classList.contains("wrong") || document.querySelector("#choices .tried, #cells .tried") !== null,
		};
	});
}
// One engine's first failure in this part stops it, with that message.
async function predicting({width, height}) {
	const where = "with Predict on at " + width + "×" + height;
	const tab = await openTab({width, height, lane: "predicting at " + width});
	const stop = async (message) => {
		check(false, where + ": " + message);
		await tab.close();
		return false;
	};
	const number = readAt + 1;
	await goTo(tab, "#x86-64/" + number, {predict: null});
	let now = await shown(tab);
	let question = await asked(tab);
	if (!question.predict)
		return stop("the switch is off on a first visit");
	if (now.arrowRead !== null || question.readCells.length > 0)
		return stop("the link to step " + number + " draws a read before it is answered");
	if (!question.question.includes("*(" + named.pointer + " + " + named.index + ")") || !question.questionInView)
		return stop("step " + number + " asks " + JSON.stringify(question.question) + (question.questionInView ? "" : ", out of the window"));
	if (question.cells.length !== readStep.array.length || !question.cells.every((cell, k) => cell.name.startsWith(named.array + "[" + k + "]") && cell.inView))
		return stop("the cells to choose: " + JSON.stringify(question.cells));
	await tab.keyboard.press("ArrowRight");
	await tab.click("#next");
	now = await shown(tab);
	if (now.hash !== "#x86-64/" + number)
		return stop("→ and Next step past the question, to " + now.hash);
	const wrong = readStep.read.index + 1;
	await tab.click("#cells button[data-index=\"" + wrong + "\"]");
	now = await shown(tab);
	question = await asked(tab);
	if (now.hash !== "#x86-64/" + number || now.arrowRead !== null)
		return stop("a wrong cell moved on or drew the read: " + now.hash);
	if (!/too far/.test(question.feedback) || !question.feedback.includes(named.pointer + " + 0 is " + named.array + "[0]"))
		return stop("a cell one too far says " + JSON.stringify(question.feedback));
	await tab.focus("#cells button[data-index=\"" + readStep.read.index + "\"]");
	await tab.keyboard.press("Enter");
	now = await shown(tab);
	question = await asked(tab);
	if (!now.arrowRead || !inside(now.arrowRead.end, now.cells[readStep.read.index]))
		return stop("the right cell does not draw the read into balance[" + readStep.read.index + "]: " + JSON.stringify(now.arrowRead));
	if (question.tally !== "0 of 1 right first time on x86-64")
		return stop("after a wrong cell and the right one, the tally is " + JSON.stringify(question.tally));
	if (!question.choices.includes(printedThere))
		return stop("the values to choose from: " + JSON.stringify(question.choices) + ", want " + printedThere + " among them");
	await tab.keyboard.press("ArrowRight");
	if ((await shown(tab)).hash !== "#x86-64/" + number)
		return stop("→ steps past the second question");
	const right = await tab.$$("#choices button");
	for (const button of right) {
		if (await button.evaluate((element) => element.textContent) === printedThere)
			await button.click();
	}
	question = await asked(tab);
	if (question.tally !== "1 of 2 right first time on x86-64")
		return stop("after the value right first time, the tally is " + JSON.stringify(question.tally));
	if (!question.feedback.includes("3.399999999999999911182158029987476766109466552734375") && printedThere === "3.4")
		return stop("the answer does not say what the cell holds exactly: " + question.feedback);
	await tab.keyboard.press("ArrowRight");
	now = await shown(tab);
	if (now.hash !== "#x86-64/" + (number + 1) || !now.arrowRead)
		return stop("once answered, → goes to " + now.hash + (now.arrowRead ? "" : ", and the read is not drawn"));
	// Show me answers, and counts as not right.
	await goTo(tab, "#x86-64/" + (number + 3), {predict: "on"});
	await tab.click("#show-me");
	question = await asked(tab);
	if (question.tally !== "0 of 1 right first time on x86-64" || (await shown(tab)).arrowRead === null)
		return stop("Show me leaves the tally at " + JSON.stringify(question.tally) + " or draws no read");
	await tab.click("#again");
	question = await asked(tab);
	if ((await shown(tab)).hash !== "#x86-64/1" || question.tally !== "0 of 0 right first time on x86-64")
		return stop("Start again goes to " + (await shown(tab)).hash + " with the tally " + JSON.stringify(question.tally));
	// A wrong cell is said to be wrong in words, with a hint whose counts
	// agree with their nouns: at i = 1, the cell before and the cell after.
	const readAtOne = x86.steps.findIndex((each) => each.read && each.read.via.startsWith(named.pointer + " ") && each.index === 1);
	for (const wrongCell of [0, 2]) {
		await goTo(tab, "#x86-64/" + (readAtOne + 1), {predict: "on"});
		await tab.click("#cells button[data-index=\"" + wrongCell + "\"]");
		question = await asked(tab);
		if (!question.feedback.startsWith("Not right") || illMade(question.feedback))
			return stop("at i = 1, balance[" + wrongCell + "] is answered " + JSON.stringify(question.feedback));
	}
	// Every question of a machine, from the first step to the last, with
	// the answer the trace gives, and → after each; the loop's test asked
	// after each pass of its body, Yes after all but the last.
	const answerEvery = async (trace, query) => {
		await goTo(tab, "#" + trace.machine + "/1", {predict: query});
		const answered = {asks: 0, yes: 0, no: 0, questions: []};
		for (let k = 0; k < trace.steps.length - 1; k++) {
			const at = trace.steps[k];
			const next = trace.steps[k + 1];
			for (let tries = 0; tries < 3; tries++) {
				question = await asked(tab);
				if (question.question === "")
					break;
				answered.asks++;
				answered.questions.push(question.question);
				// Stepped to by →, the step's question has focus.
				if (tries === 0 && k > 0 && question.focus !== "question")
					return stop(trace.machine + " step " + (k + 1) + ": the question opens with focus on " + question.focus);
				let pick;
				if (question.cells.length > 0) {
					const cell = at.read ? at.read.index : next.array.findIndex((each) => each.address === next.pointer);
					pick = "#cells button[data-index=\"" + cell + "\"]";
				} else {
					const loop = /the loop's body run again/.test(question.question);
					const text = at.read ? expectedOutput.split("\n").find((line) => line.startsWith(at.waiting)).slice(at.waiting.length)
						: loop ? (next.line === at.line + 1 ? "Yes, once more" : "No, the loop ends")
						: next.output === at.output ? "Nothing yet" : "The label";
					if (loop)
						answered[text.startsWith("Yes") ? "yes" : "no"]++;
					const index = question.choices.indexOf(text);
					if (index === -1)
						return stop(trace.machine + " step " + (k + 1) + " offers " + JSON.stringify(question.choices) + ", not " + text);
					pick = "#choices button:nth-child(" + (index + 1) + ")";
				}
				await tab.click(pick);
				if (question.cells.length > 0) {
					const words = await tab.evaluate(() => document.getElementById("picture-words").textContent);
					if (illMade(words))
						return stop(trace.machine + " step " + (k + 1) + ", the right cell chosen, says " + JSON.stringify(words));
				}
			}
			await tab.keyboard.press("ArrowRight");
			// Only where the page went is asked of it here.
			const hash = await tab.evaluate(() => window.location.hash);
			if (hash !== "#" + trace.machine + "/" + (k + 2))
				return stop(trace.machine + " step " + (k + 1) + ", answered as the trace says, stays: " + JSON.stringify(await asked(tab)));
		}
		question = await asked(tab);
		if (question.tally !== answered.asks + " of " + answered.asks + " right first time on " + trace.machine)
			return stop(trace.machine + ", every answer right: the tally says " + JSON.stringify(question.tally) + " after " + answered.asks + " questions");
		return answered;
	};
	for (const trace of traces) {
		const answered = await answerEvery(trace, "on");
		if (!answered)
			return false;
		// One for p = balance, three at each value line and its label, and
		// the loop's test after each pass: Yes after each but the last.
		const reads = trace.steps.filter((each) => each.read).length;
		const ends = trace.steps.filter((each) => each.loop_ends).length;
		if (answered.yes !== ends * (facts.count - 1) || answered.no !== ends)
			return stop(trace.machine + " asks whether the loop goes on with Yes " + answered.yes + " times and No " + answered.no +
				" times, want " + ends * (facts.count - 1) + " and " + ends);
		if (answered.asks !== 1 + 3 * reads + answered.yes + answered.no)
			return stop(trace.machine + " asked " + answered.asks + " questions, want " + (1 + 3 * reads + answered.yes + answered.no));
		// A teacher's link that leaves the buffer out asks the rest, and
		// nothing of what waits: one question fewer at each label line.
		if (trace.machine === "x86-64") {
			const skipping = await answerEvery(trace, "on&buffer=off");
			if (!skipping)
				return false;
			const onBuffer = skipping.questions.filter((text) => /buffer|waiting|output show/.test(text));
			if (onBuffer.length > 0 || skipping.asks !== answered.asks - reads)
				return stop("with ?buffer=off, " + skipping.asks + " questions, want " + (answered.asks - reads) +
					(onBuffer.length ? ", among them " + JSON.stringify(onBuffer[0]) : ""));
		}
	}
	// The question open, in the audit, in either scheme.
	await tab.close();
	for (const scheme of ["light", "dark"]) {
		const audited = await openTab({scheme, width, height, lane: "predicting at " + width});
		await goTo(audited, "#x86-64/" + number, {predict: "on"});
		await audited.click("#cells button[data-index=\"" + wrong + "\"]");
		await audit(audited, "a question open with a wrong answer, " + scheme + ", at " + width + " px");
		await goTo(audited, "#x86-64/" + (number - 1), {predict: "on"});
		await audit(audited, "the label line's question, " + scheme + ", at " + width + " px");
		await audited.close();
	}
	return true;
}

// With Predict on, at every step, before and after its questions, the
// marked line with a line on either side, the open question and the newest
// output line are on the screen together, the window where it was.
async function everyStepPredicting({width, height}) {
	const tab = await openTab({width, height, lane: "every step predicting"});
	for (const trace of [x86, traces.find((each) => each.machine === "windows") || x86]) {
		await goTo(tab, "#" + trace.machine + "/1", {predict: "on"});
		for (let k = 0; k < trace.steps.length; k++) {
			for (let tries = 0; tries < 8; tries++) {
				const now = await shown(tab);
				const question = await asked(tab);
				// The heading's count is one line, cut with an ellipsis where
				// it does not fit.
				const headingCut = await tab.evaluate(() => {
					const heading = document.getElementById("output-title");
					return heading.scrollWidth > heading.clientWidth + 1;
				});
				const at = trace.machine + " step " + (k + 1) + " at " + width + "×" + height + " with Predict on" +
					(question.question ? ", asking " + JSON.stringify(question.question) : "");
				const out = [now.markedInView ? "" : "the marked line or a line beside it", now.newestOutputInView ? "" : "the newest output line",
					!question.question || question.questionInView ? "" : "the question", now.scrolled === 0 ? "" : "the window's top",
					headingCut ? "the end of the output's heading" : ""]
					.filter(Boolean);
				if (!check(out.length === 0, at + ": out of view: " + out.join(", "))) {
					await tab.close();
					return;
				}
				if (!question.question)
					break;
				// Answered wrongly first, then shown: clicked where they are,
				// as a thumb would, without scrolling to them.
				if (question.wrongTried)
					await tab.evaluate(() => document.getElementById("show-me").click());
				else
					await tab.evaluate(() => (document.querySelector("#choices button:last-child") || document.querySelector("#cells button:last-child")).click());
			}
			await tab.keyboard.press("ArrowRight");
		}
	}
	await tab.close();
}
// The walks through every step, side by side, and beside the checks that
// follow, each in browsers of its own. The narrow walk would stop at the
// same step for the same cause as the wide one; Predict's part at each
// size stops at its first failure there.
const walks = Promise.all([
	(async () => {
		if (await walk({width: 1280, height: 800, full: true}))
			await walk({width: 375, height: 740, full: false});
	})(),
	predicting({width: 1280, height: 800}),
	predicting({width: 375, height: 740}),
	(async () => {
		for (const size of [{width: 375, height: 740}, {width: 1280, height: 800}])
			await everyStepPredicting(size);
	})(),
]);

// The answer is the trace's: a copy of the page whose trace reads another
// cell at that step wants that cell.
{
	const copy = mkdtempSync(join(tmpdir(), "array-report-page-"));
	mkdirSync(join(copy, "steps"));
	writeFileSync(join(copy, "memory.svg"), readFileSync(resolve(steps, "../memory.svg")));
	for (const file of readdirSync(steps).filter((name) => /\.(html|css|js)$/.test(name)))
		writeFileSync(join(copy, "steps", file), readFileSync(join(steps, file)));
	// The lesson's step at that line and i reads the other cell, as the
	// recorder would have worked it out from a run that read it; every step
	// is written whole, as a patch that replaces the one before.
	const other = (readStep.read.index + 1) % readStep.array.length;
	const written = recordings.map((recording) => {
		const changed = JSON.parse(JSON.stringify(recording));
		if (changed.machine === "x86-64" && changed.lesson) {
			const at = changed.lesson.steps.find((each) => each.line === readStep.line && each.index === readStep.index && each.read);
			const cell = at.array[other];
			Object.assign(at.read, {index: other, address: cell.address, value: cell.value});
			Object.assign(at.read.sum, {address: cell.address, offset: at.read.sum.offset / readStep.read.index * other});
		}
		const {steps: all, ...rest} = changed;
		return "window.arrayReportRecordings = window.arrayReportRecordings || [];\nwindow.arrayReportRecordings.push(" +
			JSON.stringify({...rest, first: all[0], changes: all.slice(1).map((each) => ({"=": each}))}) + ");\n";
	});
	writeFileSync(join(copy, "steps", "recordings.js"), written.join(""));
	const tab = await openTab();
	await goTo(tab, "#x86-64/" + (readAt + 1), {predict: "on", at: pathToFileURL(join(copy, "steps", "index.html")).href});
	await tab.click("#cells button[data-index=\"" + readStep.read.index + "\"]");
	const before = await asked(tab);
	check(before.question.includes("*(" + named.pointer + " + " + named.index + ")") && before.feedback !== "" && before.readCells.length === 0,
		"with the trace reading balance[" + other + "], balance[" + readStep.read.index + "] is taken as right: " + JSON.stringify(before));
	const choice = await tab.$("#cells button[data-index=\"" + other + "\"]");
	if (choice) {
		await choice.click();
		const after = await shown(tab);
		check(after.arrowRead && inside(after.arrowRead.end, after.cells[other]),
			"with the trace reading balance[" + other + "], choosing it draws no read into it");
	}
	await tab.close();
	rmSync(copy, {recursive: true, force: true});
}

// The names are the recording's: a copy whose lesson calls the array, the
// pointer and the index funds, q and k is drawn and said with those names,
// and with none of main.cpp's.
{
	const copy = mkdtempSync(join(tmpdir(), "array-report-page-"));
	mkdirSync(join(copy, "steps"));
	writeFileSync(join(copy, "memory.svg"), readFileSync(resolve(steps, "../memory.svg")));
	for (const file of readdirSync(steps).filter((name) => /\.(html|css|js)$/.test(name)))
		writeFileSync(join(copy, "steps", file), readFileSync(join(steps, file)));
	const renamed = {array: "funds", pointer: "q", index: "k"};
	const written = recordings.map((recording) => {
		const changed = JSON.parse(JSON.stringify(recording));
		if (changed.lesson) {
			const lesson = changed.lesson;
			const was = lesson.names;
			// Read both before writing either: a name the build already gave
			// may be one of the new ones.
			for (const table of [lesson.cells, lesson.sizeof]) {
				const kept = Object.fromEntries(["array", "pointer"].map((role) => [role, table[was[role]]]));
				for (const role of ["array", "pointer"])
					delete table[was[role]];
				for (const role of ["array", "pointer"])
					table[renamed[role]] = kept[role];
			}
			for (const step of lesson.steps.filter((each) => each.read)) {
				const role = step.read.sum.from === was.pointer ? "pointer" : "array";
				step.read.via = renamed[role] + " + " + renamed.index;
				step.read.sum.from = renamed[role];
			}
			lesson.names = renamed;
		}
		const {steps: all, ...rest} = changed;
		return "window.arrayReportRecordings = window.arrayReportRecordings || [];\nwindow.arrayReportRecordings.push(" +
			JSON.stringify({...rest, first: all[0], changes: all.slice(1).map((each) => ({"=": each}))}) + ");\n";
	});
	writeFileSync(join(copy, "steps", "recordings.js"), written.join(""));
	const tab = await openTab();
	await goTo(tab, "#x86-64/" + (readAt + 2), {at: pathToFileURL(join(copy, "steps", "index.html")).href});
	const said = await tab.evaluate(() => ({
		words: document.getElementById("picture-words").textContent,
		names: [...document.querySelectorAll("#picture text.name")].map((text) => text.textContent),
		heading: document.getElementById("array-name").textContent,
		legend: [...document.querySelectorAll("#stepper [data-role]")].map((each) => each.dataset.role + "=" + each.textContent),
		cell: document.getElementById("pointer-cell").textContent,
		row: document.querySelector("#array tbody th").textContent,
	}));
	const want = "The line that just ran read funds[" + readStep.read.index + "] through q + " + readStep.read.index;
	check(said.words.includes(want) && said.words.includes("q points at funds[0]") && said.words.includes("k is " + readStep.index),
		"with the lesson's names funds, q and k, the picture says " + JSON.stringify(said.words) + ", want " + JSON.stringify(want));
	equal(said.names.join(" "), "q k", "with the lesson's names funds, q and k, the picture's boxes are named");
	equal(said.heading + " " + said.row, "funds funds[0]", "with the lesson's names funds, q and k, the array's heading and first row");
	check(said.legend.length > 0 && said.legend.every((each) => each.endsWith("=" + renamed[each.split("=")[0]])),
		"with the lesson's names funds, q and k, the page's own words name " + JSON.stringify(said.legend));
	check(said.cell.startsWith("q is a variable of its own") && !/\b(p|balance)\b/.test(said.words + said.cell),
		"with the lesson's names funds, q and k, main.cpp's names are still said: " + JSON.stringify(said.words + " " + said.cell));
	await tab.close();
	rmSync(copy, {recursive: true, force: true});
}

// The switch: on for a first visit, the learner's choice kept for the next
// one, and a link's ?predict= over it.
{
	const tab = await openTab();
	await goTo(tab, "#x86-64/3", {predict: null});
	check((await asked(tab)).predict, "Predict is off on a first visit");
	await tab.click("#predict");
	check((await asked(tab)).question === "", "with Predict switched off, a question is still asked");
	await goTo(tab, "#x86-64/3", {predict: null});
	check(!(await asked(tab)).predict, "Predict switched off is not kept for the next visit");
	await goTo(tab, "#x86-64/3", {predict: "on"});
	check((await asked(tab)).predict && (await asked(tab)).question !== "", "a link's ?predict=on does not ask");
	await tab.click("#predict");
	await tab.click("#predict");
	await goTo(tab, "#x86-64/3", {predict: null});
	check((await asked(tab)).predict, "Predict switched on again is not kept");
	await tab.close();
}

const tab = await openTab();
const lastX86 = traces.find((each) => each.machine === "x86-64").steps.length;

// Step 1 comes before the first line of output.
await goTo(tab, "#x86-64/1");
equal((await shown(tab)).output, "", "#x86-64/1 shows output");

// The buttons, by click and by key, and where focus goes when the button
// that has it can no longer be pressed.
await tab.click("#last");
equal((await shown(tab)).hash, "#x86-64/" + lastX86, "the Last button");
await tab.click("#previous");
equal((await shown(tab)).hash, "#x86-64/" + (lastX86 - 1), "the Previous button");
await tab.click("#first");
equal((await shown(tab)).hash, "#x86-64/1", "the First button");
await tab.click("#next");
equal((await shown(tab)).hash, "#x86-64/2", "the Next button");
for (const [button, fragment] of [["last", "#x86-64/" + lastX86], ["first", "#x86-64/1"]]) {
	await tab.focus("#" + button);
	await tab.keyboard.press("Enter");
	const now = await shown(tab);
	equal(now.hash, fragment, "Enter on " + button);
	check(now.focus !== "body", "after Enter on " + button + ", focus fell to the body");
}
await goTo(tab, "#x86-64/" + (lastX86 - 1));
await tab.focus("#next");
await tab.keyboard.press("Enter");
check((await shown(tab)).focus !== "body", "after Enter on Next to the last step, focus fell to the body");

// The slider reaches any step, and keeps its own keys.
await goTo(tab, "#x86-64/1");
await tab.focus("#step");
await tab.keyboard.press("End");
equal((await shown(tab)).hash, "#x86-64/" + lastX86, "End on the slider");
await tab.keyboard.press("Home");
equal((await shown(tab)).hash, "#x86-64/1", "Home on the slider");
await tab.keyboard.press("ArrowRight");
equal((await shown(tab)).hash, "#x86-64/2", "→ on the slider");
await tab.evaluate(() => {
	const slider = document.getElementById("step");
	slider.value = "25";
	slider.dispatchEvent(new Event("input", {bubbles: true}));
});
equal((await shown(tab)).hash, "#x86-64/25", "the slider set to 25");

// ← and → step from the panes too; the menu keeps its own, and keys with a
// modifier or another key do not step.
for (const [what, focus, key, modifier, want] of [
	["→ in the source pane", "#source", "ArrowRight", null, 6],
	["← in the output pane", "#output", "ArrowLeft", null, 4],
	["→ on a disclosure", "#bytes summary", "ArrowRight", null, 6],
	["→ in the machine menu, once a machine is chosen", "#machine", "ArrowRight", null, 6],
	["← in the machine menu", "#machine", "ArrowLeft", null, 4],
	["Shift+→", null, "ArrowRight", "Shift", 5],
	["End on the page", null, "End", null, 5],
]) {
	await goTo(tab, "#x86-64/5");
	if (focus === "#machine") {
		await tab.select("#machine", "i686");
		await tab.select("#machine", "x86-64");
	}
	if (focus)
		await tab.focus(focus);
	else
		await tab.evaluate(() => document.activeElement?.blur());
	if (modifier)
		await tab.keyboard.down(modifier);
	await tab.keyboard.press(key);
	if (modifier)
		await tab.keyboard.up(modifier);
	const now = await shown(tab);
	check(new RegExp("^#[^/]+/" + want + "$").test(now.hash), what + " went to " + now.hash + ", want step " + want);
}

// Tab goes through the controls, the source, the output and the
// disclosures in the order they stand on the screen.
await goTo(tab, "#x86-64/13");
await tab.evaluate(() => document.activeElement?.blur());
const tabOrder = [];
for (let k = 0; k < 16; k++) {
	await tab.keyboard.press("Tab");
	tabOrder.push(await tab.evaluate(() => {
		const active = document.activeElement;
		const rect = active.getBoundingClientRect();
		return {id: active.id || active.parentElement.id || active.tagName, top: Math.round(rect.top + window.scrollY),
			left: Math.round(rect.left)};
	}));
}
const ids = tabOrder.map((each) => each.id);
for (const [earlier, later] of [["machine", "copy-link"], ["copy-link", "step"], ["step", "source"], ["source", "output"],
	["output", "show-blanks"], ["show-blanks", "bytes"]])
	check(ids.indexOf(earlier) !== -1 && ids.indexOf(earlier) < ids.indexOf(later), "Tab reaches " + earlier + " before " + later + ": " + ids.join(" "));
const stops = tabOrder.filter((each) => ["source", "output", "bytes", "address"].includes(each.id));
check(stops.every((each, k) => k === 0 || each.top >= stops[k - 1].top || each.left > stops[k - 1].left),
	"Tab goes up the page: " + JSON.stringify(stops));

// The trailing blanks of the headers, on request.
await goTo(tab, "#x86-64/" + lastX86);
await tab.click("#show-blanks");
const blanks = (await shown(tab)).output.split("\n");
equal(blanks[0], "Array values using pointer␣", "the first header with its blank shown");
equal(blanks[facts.count + 1], "Array values using balance as address␣", "the second header with its blank shown");

// Fragments: what a link names that the page has not is said, and the rest
// kept; malformed ones show a step without an error.
const s390xSteps = traces.find((each) => each.machine === "s390x").steps.length;
const i686Steps = traces.find((each) => each.machine === "i686").steps.length;
for (const [fragment, want, notice] of [
	["#s390x/9999", "#s390x/" + s390xSteps, "s390x has no step “9999”, so this is step " + s390xSteps + ", its last."],
	["#i686/99", "#i686/" + i686Steps, "i686 has no step “99”, so this is step " + i686Steps + ", its last."],
	["#x86_64/7", "#x86-64/7", "This page has no machine called “x86_64”, so it shows x86-64."],
	["#S390X/14", "#s390x/14", "This page has no machine called “S390X”, so it shows s390x."],
	["#sparc/3", "#x86-64/3", "This page has no machine called “sparc”, so it shows x86-64."],
	["#i686/0", "#i686/1", "i686 has no step “0”, so this is step 1, its first."],
	["#x86-64/three", "#x86-64/1", "x86-64 has no step “three”, so this is step 1, its first."],
	["#x86-64/13/bytes", "#x86-64/13/bytes", ""],
	["#x86-64/13/nothing", "#x86-64/13", "This page has no detail called “nothing”, so only the step is shown."],
	["#%ZZ/1", "#x86-64/1", "This page has no machine called “%ZZ”, so it shows x86-64."],
	["#%E0%A4%A/1", "#x86-64/1", "This page has no machine called"],
	["#x86-64/5", "#x86-64/5", ""],
	["#x86-64", "#x86-64/1", ""],
	["#windows", "#windows/1", ""],
	["", "#x86-64/1", ""],
]) {
	await goTo(tab, fragment);
	const now = await shown(tab);
	equal(now.hash, want, "the fragment " + JSON.stringify(fragment));
	check(notice === "" ? now.notice === "" : now.notice.includes(notice),
		"the fragment " + JSON.stringify(fragment) + " says " + JSON.stringify(now.notice) + ", want " + JSON.stringify(notice));
	check(now.lines.length === 1, "the fragment " + JSON.stringify(fragment) + " marks no line");
	// A notice is sentences, covers none of the code, and can be closed.
	if (notice !== "") {
		check(/^[A-Za-z0-9].*\.$/.test(now.notice), "the notice for " + JSON.stringify(fragment) + " is not a sentence: " + now.notice);
		const covers = await tab.evaluate(() => {
			const a = document.getElementById("notice").getBoundingClientRect();
			const b = document.getElementById("source").getBoundingClientRect();
			return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
		});
		check(!covers, "the notice for " + JSON.stringify(fragment) + " covers the code");
		await tab.click("#close-notice");
		equal((await shown(tab)).notice, "", "the notice for " + JSON.stringify(fragment) + " after Close");
	}
}
// A link with a disclosure open opens it, and opening one names it.
await goTo(tab, "#x86-64/13/bytes");
equal(await tab.evaluate(() => [...document.querySelectorAll("details[open]")].map((each) => each.id).join(" ")), "bytes",
	"#x86-64/13/bytes, the disclosures open");
// The toggle event comes after the click.
async function hashBecomes(tab, want) {
	await tab.waitForFunction((to) => window.location.hash === to, {timeout: 5000}, want).catch(() => {});
	return (await shown(tab)).hash;
}
await tab.click("#instructions-detail summary");
equal(await hashBecomes(tab, "#x86-64/13/instructions"), "#x86-64/13/instructions", "opening the instructions, the fragment");
await tab.keyboard.press("ArrowRight");
equal((await shown(tab)).hash, "#x86-64/14/instructions", "a step with the instructions open, the fragment");
await tab.click("#instructions-detail summary");
equal(await hashBecomes(tab, "#x86-64/14/bytes"), "#x86-64/14/bytes", "closing the instructions, the fragment");
// And the same when the fragment changes on a page already open.
await goTo(tab, "#i686/3");
await tab.evaluate(() => {
	window.location.hash = "#%ZZ/1";
});
await tab.waitForFunction(() => window.location.hash === "#x86-64/1", {timeout: 5000}).catch(() => {});
equal((await shown(tab)).hash, "#x86-64/1", "the fragment changed to #%ZZ/1");
// A notice goes at the next step.
await goTo(tab, "#i686/99");
await tab.click("#previous");
equal((await shown(tab)).notice, "", "the notice after a step");

// The copy control copies the step's link. Chromium gives a page from
// file:// the clipboard only by leave.
if (engine === "chromium") {
	await (await tab.browser().target().createCDPSession()).send("Browser.grantPermissions",
		{permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"]});
}
await goTo(tab, "#s390x/14/address");
await tab.click("#copy-link");
await tab.waitForFunction(() => document.getElementById("notice-text").textContent !== "", {timeout: 5000}).catch(() => {});
const copiedNotice = (await shown(tab)).notice;
check(copiedNotice.startsWith("Copied: ") && copiedNotice.endsWith("#s390x/14/address"), "the copy control says " + JSON.stringify(copiedNotice));
if (engine === "chromium") {
	const copied = await tab.evaluate(() => navigator.clipboard.readText()).catch((error) => "(unreadable: " + error.message + ")");
	equal(copied, page + "?predict=off#s390x/14/address", "the link on the clipboard");
} else {
	notChecked("the clipboard in " + engine + ": WebDriver BiDi cannot read it back");
}

// A choice of machine keeps the step where it can.
await goTo(tab, "#x86-64/5");
await tab.select("#machine", "i686");
equal((await shown(tab)).hash, "#i686/5", "choosing i686 at step 5");

// Printed, a step is one sheet, dark on white, whatever the scheme, with no
// controls, the whole source, the machine and step in its heading, and of
// the detail only what is open.
if (engine === "chromium") {
	const paper = await openTab({scheme: "dark"});
	// Both at once: each of puppeteer's calls for them resets the other.
	await (await paper.createCDPSession()).send("Emulation.setEmulatedMedia",
		{media: "print", features: [{name: "prefers-color-scheme", value: "dark"}]});
	for (const fragment of ["#x86-64/" + middle(traces[0]), "#x86-64/13/instructions"]) {
		await goTo(paper, fragment);
		const printed = await paper.evaluate(() => {
			const luminance = (colour) => {
				const [r, g, b] = colour.match(/[\d.]+/g).map(Number);
				return 0.2126 * r + 0.7152 * g + 0.0722 * b;
			};
			const source = document.getElementById("source");
			const style = (element) => getComputedStyle(element);
			const visible = (element) => element.getClientRects().length > 0;
			return {
				media: matchMedia("print and (prefers-color-scheme: dark)").matches,
				text: luminance(style(document.body).color),
				paper: luminance(style(document.body).backgroundColor),
				sourceText: luminance(style(source.querySelector("li")).color),
				controls: [...document.querySelectorAll("button, select, input")].filter(visible).map((control) => control.id),
				clipped: source.scrollHeight > source.clientHeight + 1,
				marked: source.querySelectorAll("li.current").length,
				lines: source.children.length,
				heading: document.querySelector("h1").textContent,
				picture: visible(document.getElementById("picture")),
				output: visible(document.getElementById("output")),
				details: [...document.querySelectorAll("details")].filter(visible).map((each) => each.id),
			};
		});
		const at = "printed " + fragment;
		check(printed.media, at + ": not in print media with the dark scheme");
		check(printed.text < 80 && printed.sourceText < 120 && printed.paper > 200,
			at + " in the dark scheme, the text is not dark on light: " + JSON.stringify(printed));
		equal(printed.controls.join(", "), "", at + ", the controls shown");
		check(!printed.clipped, at + ": the source list is clipped");
		equal(printed.marked, 1, at + ", the marked lines");
		equal(printed.lines, mainCpp.length, at + ", the lines of main.cpp");
		const number = fragment.split("/")[1];
		check(printed.heading.includes("x86-64, step " + number + " of "), at + ", the heading: " + printed.heading);
		check(printed.picture && printed.output, at + ": the picture or the output is missing");
		equal(printed.details.join(" "), fragment.endsWith("instructions") ? "instructions-detail" : "", at + ", the details printed");
		if (printed.details.length === 0) {
			const pdf = Buffer.from(await paper.pdf({format: "A4", printBackground: true}));
			equal((pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g) || []).length, 1, at + ", the sheets");
		}
	}
	await paper.close();
} else {
	notChecked("print media in " + engine + ": WebDriver BiDi cannot emulate it");
}

// With scripts, what the page shows without them is never drawn, not even
// before the scripts at its foot have run, as on a slow phone: a copy of
// the page measures it just before steps.js runs.
{
	const copy = mkdtempSync(join(tmpdir(), "array-report-page-"));
	mkdirSync(join(copy, "steps"));
	writeFileSync(join(copy, "memory.svg"), readFileSync(resolve(steps, "../memory.svg")));
	for (const file of readdirSync(steps).filter((name) => /\.(css|js)$/.test(name)))
		writeFileSync(join(copy, "steps", file), readFileSync(join(steps, file)));
	const html = readFileSync(join(steps, "index.html"), "utf8");
	check(html.includes("<script src=\"steps.js\">"), "index.html loads steps.js");
	writeFileSync(join(copy, "steps", "index.html"), html.replace("<script src=\"steps.js\">",
		"<script>window.fallbackDrawn = document.getElementById(\"static\").getClientRects().length;</script>\n<script src=\"steps.js\">"));
	const early = await openTab();
	await early.goto(pathToFileURL(join(copy, "steps", "index.html")).href + "?predict=off#x86-64/1");
	equal(await early.evaluate(() => window.fallbackDrawn), 0, "the boxes of the page without scripts drawn before steps.js runs");
	await early.close();
	rmSync(copy, {recursive: true, force: true});
}

// Without scripts: one main landmark, main.cpp, the picture and the twelve
// lines, and nothing that speaks of the controls.
const plain = await openTab({scripts: false});
await plain.goto(page);
const still = await plain.evaluate(() => ({
	mains: [...document.querySelectorAll("main")].filter((main) => main.getClientRects().length > 0).length,
	listing: [...document.querySelectorAll("#static ol.listing li")].map((item) => item.textContent),
	output: document.querySelector("#static pre.output")?.textContent,
	picture: document.querySelector("#static img")?.getAttribute("src"),
	visible: !document.getElementById("static").hidden,
	stepper: document.getElementById("stepper").getClientRects().length > 0,
}));
equal(still.mains, 1, "without scripts, the main landmarks shown");
equal(JSON.stringify(still.listing.map((line) => line === " " ? "" : line)), JSON.stringify(mainCpp),
	"without scripts, the listing of main.cpp");
equal(still.output, expectedOutput, "without scripts, the twelve lines");
equal(still.picture, "../memory.svg", "without scripts, the picture");
check(still.visible, "without scripts, the picture and output are hidden");
check(!still.stepper, "without scripts, the controls are shown");

// Every disclosure open, at each width: nothing reaches past the right
// edge, and the instructions show.
async function openAll(tab) {
	await tab.evaluate(() => document.querySelectorAll("details").forEach((each) => {
		each.open = true;
	}));
}
for (const width of [375, 768, 1280]) {
	await tab.setViewport({width, height: 800});
	for (const fragment of ["#x86-64/1", "#s390x/" + s390xSteps, "#i686/14", "#x86-64/13", "#s390x/24"]) {
		await goTo(tab, fragment);
		await openAll(tab);
		const now = await shown(tab);
		check(now.wide <= width, "at " + width + " px, " + fragment + " with every disclosure open is " + now.wide + " px wide: " + await tab.evaluate(() => [...document.querySelectorAll("*")].filter((e) => e.getBoundingClientRect().right > window.innerWidth + 1).slice(0, 4).map((e) => e.tagName + "#" + e.id + "." + e.className).join(" ")));
		const trace = traces.find((each) => each.machine === fragment.slice(1).split("/")[0]);
		const instructions = trace.steps[Number(fragment.split("/")[1]) - 1].instructions.map(asm);
		check(instructions.every((text) => shows(now.visibleText, text)), "at " + width + " px, " + fragment + ": the instructions opened are not shown");
	}
}
// Wrapped code goes on under its own line, and a string is never broken.
for (const width of [375, 768]) {
	await tab.setViewport({width, height: 800});
	await goTo(tab, "#x86-64/13");
	const wrapped = await tab.evaluate(() => [...document.querySelectorAll("#source li")].map((item) => {
		const range = document.createRange();
		range.selectNodeContents(item);
		const lines = [...range.getClientRects()].filter((rect) => rect.width > 0);
		const strings = [...item.querySelectorAll(".whole")].map((whole) => whole.getClientRects().length);
		const first = item.firstChild ? (() => {
			const start = document.createRange();
			start.setStart(item.firstChild, 0);
			start.setEnd(item.firstChild, Math.min(1, item.firstChild.length || 1));
			return start.getBoundingClientRect().left;
		})() : 0;
		const tops = [...new Set(lines.map((rect) => Math.round(rect.top)))];
		const later = lines.filter((rect) => Math.round(rect.top) !== tops[0]).map((rect) => rect.left);
		// Each word's right edge, blanks aside, which may hang past a row's
		// end, against the pane's inside, less any scroll bar.
		const sourcePane = document.getElementById("source");
		const paneRight = sourcePane.getBoundingClientRect().left + sourcePane.clientLeft + sourcePane.clientWidth;
		const words = [];
		const walker = document.createTreeWalker(item, NodeFilter.SHOW_TEXT);
		for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
			for (const match of node.textContent.matchAll(/\S+/g)) {
				const word = document.createRange();
				word.setStart(node, match.index);
				word.setEnd(node, match.index + match[0].length);
				words.push(...word.getClientRects());
			}
		}
		const right = Math.max(0, ...words.map((rect) => rect.right));
		return {line: item.dataset.line, rows: tops.length, strings, first, later: later.length ? Math.min(...later) : null,
			clipped: right > paneRight + 0.5};
	}));
	for (const each of wrapped) {
		check(each.strings.every((count) => count === 1), "at " + width + " px, line " + each.line + ": a string broken across rows");
		check(!each.clipped, "at " + width + " px, line " + each.line + " reaches past the source pane's edge");
		if (each.later !== null)
			check(each.later > each.first + 1, "at " + width + " px, line " + each.line + ": a wrapped row starts left of its line: " + JSON.stringify(each));
	}
	check(width > 700 || wrapped.some((each) => each.rows > 1), "at " + width + " px no line wraps, so the wrapping is unchecked");
}
// A phone's buttons are big enough for a thumb, the slider too, and the
// keys hint, of no use there, is hidden.
await tab.setViewport({width: 375, height: 740});
await goTo(tab, "#x86-64/13");
const thumbs = await tab.evaluate(() => ({
	small: [...document.querySelectorAll(".controls button, .controls select")].map((control) => {
		const rect = control.getBoundingClientRect();
		return {id: control.id, width: rect.width, height: rect.height};
	}).filter((rect) => rect.width < 44 || rect.height < 44),
	slider: document.getElementById("step").getBoundingClientRect().height,
	hint: document.querySelector(".keys").getClientRects().length,
}));
equal(JSON.stringify(thumbs.small), "[]", "at 375 px, controls smaller than 44×44");
check(thumbs.slider >= 40, "at 375 px, the slider is " + thumbs.slider + " px tall");
equal(thumbs.hint, 0, "at 375 px, the keys hint is shown");
await tab.setViewport({width: 1280, height: 800});
await goTo(tab, "#x86-64/13");
const hint = await tab.evaluate(() => document.querySelector(".keys").textContent.trim());
check(hint.split(/\s+/).length <= 5, "the keys hint is more than five words: " + hint);

// The accessibility audit: the first, a middle and the last step of each
// machine, at three widths, in both colour schemes, with the disclosures
// closed and all open, and the page without its scripts (a copy of it
// without script elements, since an engine with scripts off runs none of
// the audit's either).
for (const scheme of ["light", "dark"]) {
	for (const width of [1280, 768, 375]) {
		const audited = await openTab({scheme, width});
		await goTo(audited, "#x86-64/1");
		// The panes that scroll have scroll bars of the scheme's colours,
		// which Firefox otherwise draws white in the dark.
		const bars = await audited.evaluate(() => ["source", "output"].map((id) => getComputedStyle(document.getElementById(id)).scrollbarColor));
		for (const bar of bars) {
			const track = (bar.match(/rgba?\([^)]*\)/g) || [])[1];
			const light = track && track.match(/[\d.]+/g).slice(0, 3).map(Number).reduce((sum, part) => sum + part, 0) / 3;
			check(track && (scheme === "dark" ? light < 80 : light > 180),
				"the scroll bars' colours in the " + scheme + " scheme at " + width + " px: " + bar);
		}
		// The line that just ran is marked at 3:1 or more against its pane,
		// with an edge as the line about to run has; the disclosures' names
		// are their words, with no glyph; the sentences are announced.
		await goTo(audited, "#x86-64/3");
		const marks = await audited.evaluate(() => {
			const rgb = (colour) => colour.match(/[\d.]+/g).slice(0, 3).map(Number);
			const luminance = (colour) => {
				const [r, g, b] = rgb(colour).map((part) => {
					const c = part / 255;
					return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
				});
				return 0.2126 * r + 0.7152 * g + 0.0722 * b;
			};
			const contrast = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
			const ran = document.querySelector("#source li.ran");
			const edge = getComputedStyle(ran).backgroundImage;
			const pane = getComputedStyle(document.getElementById("source")).backgroundColor;
			const edgeColour = (edge.match(/rgba?\([^)]*\)/) || [])[0];
			return {
				contrast: edgeColour ? contrast(edgeColour, pane) : 0,
				edge,
				glyphs: [...document.querySelectorAll("summary")].map((summary) => getComputedStyle(summary, "::before").content + summary.textContent)
					.filter((text) => /[▸▾►▼]/.test(text)),
				live: ["does", "picture-words", "feedback", "position"].filter((id) => !document.getElementById(id).getAttribute("aria-live")),
			};
		});
		check(marks.contrast >= 3, "the line that just ran, in the " + scheme + " scheme, is marked at " + marks.contrast.toFixed(2) + ":1 against its pane: " + marks.edge);
		equal(marks.glyphs.join(", "), "", "the disclosures' names with a glyph in them");
		equal(marks.live.join(" "), "", "the sentences not announced");
		for (const trace of traces) {
			for (const number of [1, middle(trace), trace.steps.length]) {
				// Followed within the page, which keeps the audit loaded.
				const fragment = "#" + trace.machine + "/" + number;
				await audited.evaluate(() => document.querySelectorAll("details").forEach((each) => {
					each.open = false;
				}));
				await audited.waitForFunction(() => window.location.hash.split("/").length === 2, {timeout: 5000});
				await audited.evaluate((to) => {
					window.location.hash = to;
				}, fragment);
				await audited.waitForFunction((to) => window.location.hash === to &&
					document.getElementById("position").textContent.startsWith("Step " + to.split("/")[1] + " "),
				{timeout: 5000}, fragment);
				await audit(audited, trace.machine + " step " + number + ", " + scheme + ", " + width + " px");
				await openAll(audited);
				await audit(audited, trace.machine + " step " + number + ", " + scheme + ", " + width + " px, every disclosure open");
			}
		}
		await audited.close();
	}
}
const copy = mkdtempSync(join(tmpdir(), "array-report-page-"));
mkdirSync(join(copy, "steps"));
writeFileSync(join(copy, "memory.svg"), readFileSync(resolve(steps, "../memory.svg")));
writeFileSync(join(copy, "steps", "steps.css"), readFileSync(join(steps, "steps.css")));
writeFileSync(join(copy, "steps", "index.html"),
	readFileSync(join(steps, "index.html"), "utf8").replace(/<script[^>]*>[^<]*<\/script>\n/g, ""));
const unscripted = await openTab();
await unscripted.goto(pathToFileURL(join(copy, "steps", "index.html")).href);
await audit(unscripted, "the page without scripts");
rmSync(copy, {recursive: true, force: true});

if (screenshots) {
	mkdirSync(screenshots, {recursive: true});
	for (const scheme of ["light", "dark"]) {
		for (const [width, height] of [[1280, 800], [768, 1000], [375, 740]]) {
			const shot = await openTab({scheme, width, height});
			for (const fragment of ["#x86-64/1", "#x86-64/4", "#x86-64/13", "#x86-64/14", "#s390x/" + s390xSteps, "#i686/32", "#x86-64/13/address"]) {
				await goTo(shot, fragment);
				const name = engine + "-" + scheme + "-" + width + "-" + fragment.slice(1).replaceAll("/", "-") + ".png";
				await shot.screenshot({path: join(screenshots, name), fullPage: fragment.split("/").length > 2});
			}
			// Predict: a question open, a wrong answer with its hint, and the
			// tally after a right one.
			await goTo(shot, "#x86-64/" + (readAt + 1), {predict: "on"});
			await shot.screenshot({path: join(screenshots, engine + "-" + scheme + "-" + width + "-predict-asked.png")});
			await shot.click("#cells button[data-index=\"" + (readStep.read.index + 1) + "\"]");
			await shot.screenshot({path: join(screenshots, engine + "-" + scheme + "-" + width + "-predict-wrong.png")});
			await shot.click("#cells button[data-index=\"" + readStep.read.index + "\"]");
			await shot.screenshot({path: join(screenshots, engine + "-" + scheme + "-" + width + "-predict-value.png")});
			await goTo(shot, "#x86-64/" + readAt, {predict: "on"});
			await shot.click("#choices button");
			await shot.screenshot({path: join(screenshots, engine + "-" + scheme + "-" + width + "-predict-tally.png")});
			await shot.close();
		}
	}
}

await walks;
await closeAll();
if (failures() === 0)
	console.log("the page shows every step of " + machines.join(", ") + " as recorded, in " + engine);
process.exit(failures() === 0 ? 0 : 1);
