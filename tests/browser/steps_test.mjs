// Drives docs/steps/index.html in a real browser as a person would: opens it
// from file://, steps through every recorded step of every machine with the
// keyboard, and checks at each step that the marked line, the marked cell,
// the values and the output are the trace's, that the marked line is in
// view in the source pane and that the window never scrolls; that the last
// step shows exactly what the program prints; that the keys, the slider and
// the buttons step and keep focus on a control; that any fragment shows a
// step; that an accessibility audit (axe-core) finds nothing in either
// colour scheme, at three widths and without scripts; that a printed step is
// dark on white with no controls and the whole source; that nothing is asked
// of the network and no error reaches the console; and that without scripts
// the page shows main.cpp, the picture and the twelve lines.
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
import {existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from "node:fs";
import {createRequire} from "node:module";
import {tmpdir} from "node:os";
import {delimiter, dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import vm from "node:vm";

const skipped = 77;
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

function onPath(name) {
	for (const folder of (process.env.PATH || "").split(delimiter)) {
		const candidate = join(folder, name);
		if (folder && existsSync(candidate))
			return candidate;
	}
	return null;
}

const executable = engine === "chromium"
	? process.env.CHROMIUM || onPath("chromium") || onPath("chromium-browser")
	: process.env.FIREFOX || onPath("firefox-esr") || onPath("firefox");
if (!executable) {
	console.log(engine === "chromium"
		? "skipped: no chromium on PATH (Debian: chromium), and CHROMIUM is not set"
		: "skipped: no firefox-esr or firefox on PATH (Debian: firefox-esr), and FIREFOX is not set");
	process.exit(skipped);
}
let puppeteer;
let axeSource;
try {
	puppeteer = (await import("puppeteer-core")).default;
	axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
} catch {
	console.log("skipped: puppeteer-core or axe-core is not installed; run npm ci in tests/browser");
	process.exit(skipped);
}

// The traces, read the way the page reads them.
const traces = [];
for (const file of readdirSync(steps).filter((name) => /^trace-.*\.js$/.test(name)).sort())
	vm.runInNewContext(readFileSync(join(steps, file), "utf8"), {window: {arrayReportTraces: traces}});
// The machines in the order the page offers them: the order it loads their
// traces in, which the recorder writes.
const machines = [...readFileSync(join(steps, "index.html"), "utf8").matchAll(/<script src="trace-(.+?)\.js">/g)]
	.map((match) => match[1]);
const expectedOutput = execFileSync(program, {env: {}, encoding: "utf8"});
const mainCpp = readFileSync(resolve(here, "../../main.cpp"), "utf8").split("\n").slice(0, -1);
// What the page's other scripts give it: what each line and instruction
// does, and the Windows .exe's instructions.
const pageData = {};
for (const file of ["lines.js", "instructions.js", "exe-windows.js"])
	vm.runInNewContext(readFileSync(join(steps, file), "utf8"), {window: pageData});
const inPageOrder = machines.map((name) => traces.find((each) => each.machine === name));

// An instruction as the disassembly writes it.
function asm(instruction) {
	return (instruction.mnemonic + " " + instruction.operands).trim();
}

let failures = 0;
function check(condition, message) {
	if (!condition) {
		failures++;
		console.log("FAILED: " + message);
	}
}
function equal(actual, expected, message) {
	check(actual === expected, message + ": got " + JSON.stringify(actual) + ", want " + JSON.stringify(expected));
}
function notChecked(what) {
	console.log("not checked: " + what);
}

equal([...machines].sort().join(" "), traces.map((each) => each.machine).sort().join(" "),
	"the machines whose traces the page loads");

// Chromium takes a tab's colour scheme and scripts through CDP; over
// WebDriver BiDi, Firefox takes them as preferences, so it gets a browser for
// each kind of tab.
const profiles = [];
const browsers = new Map();
async function browserFor({scheme, scripts}) {
	const key = engine === "chromium" ? "one" : scheme + "/" + scripts;
	if (!browsers.has(key)) {
		const profile = mkdtempSync(join(tmpdir(), "array-report-" + engine + "-"));
		profiles.push(profile);
		browsers.set(key, await puppeteer.launch(engine === "chromium" ? {
			executablePath: executable,
			protocolTimeout: 30000,
			userDataDir: profile,
			args: [
				"--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
				"--disable-component-update", "--disable-sync",
				// Chromium will not start as root without it; users are not root.
				...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
			],
		} : {
			browser: "firefox",
			executablePath: executable,
			protocolTimeout: 30000,
			userDataDir: profile,
			extraPrefsFirefox: {
				"layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1,
				"javascript.enabled": scripts,
			},
		}));
	}
	return browsers.get(key);
}

// A tab that fails every request that leaves file:// and every error.
async function openTab({scheme = "light", scripts = true, width = 1280, height = 800} = {}) {
	const tab = await (await browserFor({scheme, scripts})).newPage();
	if (engine === "chromium") {
		await tab.setJavaScriptEnabled(scripts);
		await tab.emulateMediaFeatures([{name: "prefers-color-scheme", value: scheme}]);
	}
	await tab.setViewport({width, height});
	await tab.setRequestInterception(true);
	tab.on("request", (request) => {
		if (request.url().startsWith("file://")) {
			request.continue();
		} else {
			check(false, "the page asked the network for " + request.url());
			request.abort();
		}
	});
	tab.on("console", (message) => {
		if (message.type() === "error")
			check(false, "console error: " + message.text());
	});
	tab.on("pageerror", (error) => check(false, "page error: " + error.message));
	return tab;
}

// What the page shows now.
function shown(tab) {
	return tab.evaluate(() => {
		const current = [...document.querySelectorAll("#source li.current")];
		const read = [...document.querySelectorAll("#balance tbody tr.read")];
		const rows = [...document.querySelectorAll("#balance tbody tr")];
		const source = document.getElementById("source").getBoundingClientRect();
		const marked = current[0];
		const around = (item) => item && item.getBoundingClientRect();
		const inPane = (box) => !box || (box.top >= source.top - 1 && box.bottom <= source.bottom + 1);
		const active = document.activeElement;
		return {
			hash: window.location.hash,
			position: document.getElementById("position").textContent,
			slider: document.getElementById("step").value,
			lines: current.map((item) => Number(item.dataset.line)),
			read: read.map((row) => Number(row.dataset.index)),
			pointer: rows.findIndex((row) => row.querySelector(".pointer").textContent.includes("p")),
			output: document.getElementById("output").textContent,
			addresses: rows.map((row) => row.querySelector(".address").textContent),
			bytes: rows.map((row) => row.querySelector(".bytes").textContent),
			values: rows.map((row) => row.querySelector(".value").textContent),
			facts: document.getElementById("machine-facts").textContent,
			does: document.getElementById("does").textContent,
			waiting: document.getElementById("waiting").textContent,
			pCell: document.getElementById("p-cell").textContent,
			sum: document.getElementById("sum").textContent,
			compared: [...document.querySelectorAll("#compare tbody tr")].map((row) =>
				[...row.children].map((cell) => (cell.classList.contains("differs") ? "*" : "") + cell.textContent)),
			exe: document.getElementById("exe").hidden ? null
				: [...document.querySelectorAll("#exe-instructions li")].map((item) => ({
					text: item.querySelector("code").textContent,
					marks: [...item.querySelectorAll(".mark")].map((mark) => mark.className.replace("mark ", "")),
				})),
			instructions: [...document.querySelectorAll("#instructions li")].map((item) => ({
				text: item.querySelector("code").textContent,
				gloss: item.querySelector(".gloss").textContent,
				marks: [...item.querySelectorAll(".mark")].map((mark) => mark.className.replace("mark ", "")),
			})),
			announced: document.getElementById("announce").textContent,
			// The marked line and the lines on either side of it lie within
			// the pane's visible area.
			markedInView: marked !== undefined && inPane(around(marked)) &&
				inPane(around(marked.previousElementSibling)) && inPane(around(marked.nextElementSibling)),
			newestOutputInView: (() => {
				const output = document.getElementById("output");
				return output.scrollTop + output.clientHeight >= output.scrollHeight - 1;
			})(),
			scrolled: window.scrollY,
			focus: active === document.body || active === null ? "body" : active.id || active.tagName,
		};
	});
}

// Opens the page anew at a fragment, as a followed link would.
async function goTo(tab, fragment) {
	await tab.goto("about:blank");
	await tab.goto(page + fragment);
}

function middle(trace) {
	return Math.ceil(trace.steps.length / 2);
}

// Every step of every machine, by the keyboard, at a window size, with the
// window scrolled down a little to begin with: the window must stay where
// the learner left it.
async function walk({width, height, full}) {
	const tab = await openTab({width, height});
	for (const machine of machines) {
		const trace = traces.find((each) => each.machine === machine);
		check(trace, "no trace for " + machine);
		if (!trace)
			continue;
		await goTo(tab, "#" + machine + "/1");
		const scrolled = await tab.evaluate(() => {
			window.scrollTo(0, Math.min(120, document.documentElement.scrollHeight - window.innerHeight));
			document.activeElement?.blur();
			return window.scrollY;
		});
		// The cells hold their values from the moment their line has run.
		const declared = trace.source.findIndex((text) => text.includes("double balance[5]")) + 1;
		for (let k = 0; k < trace.steps.length; k++) {
			const expected = trace.steps[k];
			const now = await shown(tab);
			const at = machine + " step " + (k + 1) + " at " + width + "×" + height;
			equal(now.hash, "#" + machine + "/" + (k + 1), at + ", the fragment");
			check(now.markedInView, at + ": the marked line, or a line beside it, is out of the source pane's view");
			check(now.newestOutputInView, at + ": the newest output is out of the output pane's view");
			equal(now.scrolled, scrolled, at + ", the window's scroll position");
			if (full) {
				const code = trace.source[expected.line - 1].trim();
				equal(now.position, "Step " + (k + 1) + " of " + trace.steps.length + ", line " + expected.line +
					": " + code, at + ", the position");
				equal(now.slider, String(k + 1), at + ", the slider");
				equal(JSON.stringify(now.lines), JSON.stringify([expected.line]), at + ", the marked line");
				equal(JSON.stringify(now.read), JSON.stringify(expected.read ? [expected.read.index] : []), at + ", the marked cell");
				equal(now.output, expected.output, at + ", the output");
				const filled = trace.steps.slice(0, k).some((before) => before.line === declared);
				const values = filled && expected.balance ? expected.balance.map((cell) => cell.value)
					: Array(5).fill(filled ? "(the trace has none)" : "not filled yet");
				equal(JSON.stringify(now.values), JSON.stringify(values), at + ", the values of balance");
				if (expected.p !== null && expected.balance !== null) {
					const index = expected.balance.findIndex((cell) => cell.address === expected.p);
					equal(now.pointer, index, at + ", the cell p points at");
				}
				equal(now.does, pageData.arrayReportLines[code] || "(lines.js has none)", at + ", what the line does");
				equal(now.waiting, expected.waiting === "" ? "nothing" : "\"" + expected.waiting + "\"",
					at + ", what waits in the stream's buffer");
				check(expected.p_bytes === null ? now.pCell === "" : now.pCell.includes("holding " + expected.p_bytes.join(" ")),
					at + ", p's own cell: " + now.pCell);
				// The line's instructions, each with its gloss and its marks.
				const glosses = pageData.arrayReportInstructions[trace.instruction_set];
				equal(JSON.stringify(now.instructions), JSON.stringify(expected.instructions.map((instruction) => ({
					text: asm(instruction),
					gloss: glosses[instruction.mnemonic] || "(instructions.js has none)",
					marks: instruction.marks,
				}))), at + ", the instructions");
				// A value line that reads through p reads p from its own cell;
				// one that reads through balance forms the array's address;
				// both scale i by 8.
				const via = code.match(/\*\((\w+) \+ i\)/);
				if (via && expected.i !== null) {
					const marked = (kind) => now.instructions.filter((instruction) => instruction.marks.includes(kind));
					check(marked(via[1]).length === 1, at + ": no single instruction marked for " + via[1]);
					check(marked("scale").length === 1, at + ": no single instruction marked as i × 8");
					check(marked(via[1] === "p" ? "balance" : "p").length === 0, at + ": the other read is marked too");
				}
				// The Windows .exe's instructions beside them, for a line that
				// reads an element, and marked the same way.
				const exe = pageData.arrayReportExe.lines[String(expected.line)];
				equal(JSON.stringify(now.exe), JSON.stringify(exe ? exe.map((instruction) => ({
					text: asm(instruction),
					marks: instruction.marks,
				})) : null), at + ", the Windows .exe's instructions");
				if (via && exe) {
					check(exe.filter((instruction) => instruction.marks.includes(via[1])).length === 1,
						at + ": the .exe has no single instruction marked for " + via[1]);
				}
				// The same step on every machine, side by side, a cell that
				// differs from the first machine's marked.
				const columns = (each) => {
					const there = each.steps[k];
					return [each.title, each.sizeof.p + " bytes", there.p_bytes ? there.p_bytes.join(" ") : "not set yet",
						there.balance ? there.balance[0].bytes.join(" ") : "not filled yet",
						there.instructions.map(asm).join("\n")];
				};
				const firstColumns = columns(inPageOrder[0]);
				equal(JSON.stringify(now.compared), JSON.stringify(inPageOrder.map((each) => columns(each).map((text, index) =>
					(index > 0 && text !== firstColumns[index] ? "*" : "") + text))), at + ", the machines side by side");
				// The sum the machine made for the read: the base is p's
				// value or balance's address, and the address balance[i]'s.
				if (expected.read) {
					const sum = expected.read.sum;
					const cell = expected.balance[expected.read.index];
					equal(sum.address, cell.address, at + ", the sum's address against balance[i]'s");
					equal(sum.base, sum.from === "p" ? expected.p : trace.cells.balance, at + ", the sum's base");
					equal(sum.from, via[1], at + ", where the sum's base came from");
					check(now.sum.includes(" + " + expected.i + " × 8 = " + 8 * expected.i + " gives ") &&
						now.sum.includes(now.addresses[expected.read.index]), at + ", the sum shown: " + now.sum);
				}
				// The label of a value line waits in the buffer until the
				// value line's std::endl, and is written with its value.
				if (via && expected.i !== null) {
					const label = "*(" + via[1] + " + " + expected.i + ") : ";
					equal(expected.waiting, label, at + ", the label waiting before its value line runs");
					check(!expected.output.endsWith(label), at + ": the label is written before its value");
					const whole = expectedOutput.split("\n").find((line) => line.startsWith(label));
					check(trace.steps[k + 1]?.output.endsWith(whole + "\n"), at + ": the line is not written one step later");
				}
				if (k > 0 && expected.output.length > trace.steps[k - 1].output.length)
					check(now.announced.startsWith("New output: "), at + ": new output is not announced");
			}
			await tab.keyboard.press("ArrowRight");
		}
		if (!full)
			continue;
		const last = await shown(tab);
		equal(last.position.split(",")[0], "Step " + trace.steps.length + " of " + trace.steps.length, machine + ", past the last step");
		equal(last.output, expectedOutput, machine + ", the last step's output against the program's");
		equal(last.output.split("\n").length - 1, 12, machine + ", the number of lines at the last step");
		if (machine === "s390x")
			equal(last.bytes[0], "40 8f 40 00 00 00 00 00", "s390x, the bytes of balance[0]");
		// p's bytes in memory: most significant first on big-endian IBM Z,
		// least significant first on x86.
		const p = trace.steps.find((each) => each.p_bytes !== null);
		const inOrder = machine === "s390x" ? p.p_bytes : [...p.p_bytes].reverse();
		equal("0x" + inOrder.join("").replace(/^0+/, ""), p.p, machine + ", p's bytes against its value");
		if (machine === "x86-64")
			equal(last.bytes[0], "00 00 00 00 00 40 8f 40", "x86-64, the bytes of balance[0]");
		if (machine === "i686") {
			check(last.addresses.every((address) => /^0x[0-9a-f]{8}$/.test(address)),
				"i686 addresses are not 32 bits wide: " + last.addresses.join(", "));
			check(last.facts.includes("sizeof p is 4 bytes"), "i686, sizeof p: " + last.facts);
		}
	}
	await tab.close();
}

await walk({width: 1280, height: 800, full: true});
await walk({width: 375, height: 740, full: false});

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

// Keys that belong to the control with focus, or to the page, do not step.
for (const [what, focus, key, modifier] of [
	["→ in the source pane", "#source", "ArrowRight", null],
	["→ in the pane of every machine", "#compare-pane", "ArrowRight", null],
	["→ in the machine menu", "#machine", "ArrowRight", null],
	["Shift+→", null, "ArrowRight", "Shift"],
	["End on the page", null, "End", null],
]) {
	await goTo(tab, "#x86-64/5");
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
	check(/^#[^/]+\/5$/.test(now.hash), what + " stepped, to " + now.hash);
}

// The trailing blanks of the headers, on request.
await goTo(tab, "#x86-64/" + lastX86);
await tab.click("#show-blanks");
const blanks = (await shown(tab)).output.split("\n");
equal(blanks[0], "Array values using pointer␣", "the first header with its blank shown");
equal(blanks[6], "Array values using balance as address␣", "the second header with its blank shown");

// Fragments that name too much, nothing known, or nothing decodable, without
// an error.
const s390xSteps = traces.find((each) => each.machine === "s390x").steps.length;
for (const [fragment, want] of [
	["#s390x/9999", "#s390x/" + s390xSteps],
	["#sparc/3", "#x86-64/1"],
	["#x86-64/0", "#x86-64/1"],
	["#x86-64/three", "#x86-64/1"],
	["#%ZZ/1", "#x86-64/1"],
	["#%E0%A4%A/1", "#x86-64/1"],
	["", "#x86-64/1"],
]) {
	await goTo(tab, fragment);
	const now = await shown(tab);
	equal(now.hash, want, "the fragment " + JSON.stringify(fragment));
	check(now.lines.length === 1, "the fragment " + JSON.stringify(fragment) + " marks no line");
}
// And the same when the fragment changes on a page already open.
await goTo(tab, "#i686/3");
await tab.evaluate(() => {
	window.location.hash = "#%ZZ/1";
});
await tab.waitForFunction(() => window.location.hash === "#x86-64/1", {timeout: 5000}).catch(() => {});
equal((await shown(tab)).hash, "#x86-64/1", "the fragment changed to #%ZZ/1");

// A choice of machine keeps the step where it can.
await goTo(tab, "#x86-64/5");
await tab.select("#machine", "i686");
equal((await shown(tab)).hash, "#i686/5", "choosing i686 at step 5");

// Printed, a step is dark on white, whatever the scheme, with no controls
// and the whole source.
if (engine === "chromium") {
	const paper = await openTab({scheme: "dark"});
	// Both at once: each of puppeteer's calls for them resets the other.
	await (await paper.createCDPSession()).send("Emulation.setEmulatedMedia",
		{media: "print", features: [{name: "prefers-color-scheme", value: "dark"}]});
	await goTo(paper, "#x86-64/" + middle(traces[0]));
	const printed = await paper.evaluate(() => {
		const luminance = (colour) => {
			const [r, g, b] = colour.match(/[\d.]+/g).map(Number);
			return 0.2126 * r + 0.7152 * g + 0.0722 * b;
		};
		const source = document.getElementById("source");
		const style = (element) => getComputedStyle(element);
		return {
			media: matchMedia("print and (prefers-color-scheme: dark)").matches,
			text: luminance(style(document.body).color),
			paper: luminance(style(document.body).backgroundColor),
			sourceText: luminance(style(source.querySelector("li")).color),
			controls: [...document.querySelectorAll("button, select, input")]
				.filter((control) => control.getClientRects().length > 0).map((control) => control.id),
			clipped: source.scrollHeight > source.clientHeight + 1,
			marked: source.querySelectorAll("li.current").length,
			lines: source.children.length,
		};
	});
	check(printed.media, "the printed page is not in print media with the dark scheme");
	check(printed.text < 80 && printed.sourceText < 120 && printed.paper > 200,
		"printed in the dark scheme, the text is not dark on light: " + JSON.stringify(printed));
	equal(printed.controls.join(", "), "", "printed, the controls shown");
	check(!printed.clipped, "printed, the source list is clipped");
	equal(printed.marked, 1, "printed, the marked lines");
	equal(printed.lines, mainCpp.length, "printed, the lines of main.cpp");
	await paper.close();
} else {
	notChecked("print media in " + engine + ": WebDriver BiDi cannot emulate it");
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
	howToStep: document.getElementById("how-to-step").getClientRects().length > 0,
}));
equal(still.mains, 1, "without scripts, the main landmarks shown");
equal(JSON.stringify(still.listing.map((line) => line === " " ? "" : line)), JSON.stringify(mainCpp),
	"without scripts, the listing of main.cpp");
equal(still.output, expectedOutput, "without scripts, the twelve lines");
equal(still.picture, "../memory.svg", "without scripts, the picture");
check(still.visible, "without scripts, the picture and output are hidden");
check(!still.howToStep, "without scripts, the page still tells how to step");

// From 375 px wide up, nothing reaches past the right edge.
for (const width of [375, 768, 1280]) {
	await tab.setViewport({width, height: 800});
	for (const fragment of ["#x86-64/1", "#s390x/" + s390xSteps, "#i686/14"]) {
		await goTo(tab, fragment);
		const scrollWidth = await tab.evaluate(() => document.documentElement.scrollWidth);
		check(scrollWidth <= width, "at " + width + " px, " + fragment + " is " + scrollWidth + " px wide");
	}
}

// The accessibility audit: the first, a middle and the last step of each
// machine, at three widths, in both colour schemes, and the page without
// its scripts (a copy of it without script elements, since an engine with
// scripts off runs none of the audit's either).
async function audit(tab, what) {
	if (!await tab.evaluate(() => "axe" in window))
		await tab.evaluate(axeSource);
	const violations = await tab.evaluate(async () => {
		// Preloading would fetch the style sheets anew, which a page from
		// file:// may not.
		const result = await window.axe.run(document, {resultTypes: ["violations"], preload: false});
		return result.violations.map((violation) => violation.id + " (" + violation.impact + ") at " +
			violation.nodes.map((node) => node.target.join(" ")).join(", "));
	});
	equal(violations.join("; "), "", "the audit of " + what);
}
for (const scheme of ["light", "dark"]) {
	for (const width of [1280, 768, 375]) {
		const audited = await openTab({scheme, width});
		await goTo(audited, "#x86-64/1");
		for (const trace of traces) {
			for (const number of [1, middle(trace), trace.steps.length]) {
				// Followed within the page, which keeps the audit loaded.
				const fragment = "#" + trace.machine + "/" + number;
				await audited.evaluate((to) => {
					window.location.hash = to;
				}, fragment);
				await audited.waitForFunction((to) => window.location.hash === to &&
					document.getElementById("position").textContent.startsWith("Step " + to.split("/")[1] + " "),
				{timeout: 5000}, fragment);
				await audit(audited, trace.machine + " step " + number + ", " + scheme + ", " + width + " px");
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
	readFileSync(join(steps, "index.html"), "utf8").replace(/<script[^>]*><\/script>\n/g, ""));
const unscripted = await openTab();
await unscripted.goto(pathToFileURL(join(copy, "steps", "index.html")).href);
await audit(unscripted, "the page without scripts");
rmSync(copy, {recursive: true, force: true});

if (screenshots) {
	mkdirSync(screenshots, {recursive: true});
	for (const scheme of ["light", "dark"]) {
		for (const [width, height] of [[1280, 800], [768, 1000], [375, 740]]) {
			const shot = await openTab({scheme, width, height});
			for (const fragment of ["#x86-64/1", "#x86-64/" + middle(traces[0]), "#s390x/" + s390xSteps, "#i686/14"]) {
				await goTo(shot, fragment);
				const name = engine + "-" + scheme + "-" + width + "-" + fragment.slice(1).replace("/", "-") + ".png";
				await shot.screenshot({path: join(screenshots, name)});
			}
			await shot.close();
		}
	}
}

for (const browser of browsers.values())
	await browser.close();
for (const profile of profiles)
	rmSync(profile, {recursive: true, force: true});
if (failures === 0)
	console.log("the page shows every step of " + machines.join(", ") + " as recorded, in " + engine);
process.exit(failures === 0 ? 0 : 1);
