// Drives docs/steps/index.html in headless Chromium as a person would: opens
// it from file://, steps through every recorded step of every machine with
// the keyboard, and checks at each step that the marked line, the marked
// cell and the output are the trace's; that the last step shows exactly
// what the program prints; that nothing is asked of the network and no
// error reaches the console; and that without scripts the page still shows
// the picture and the twelve lines.
//
//   node tests/browser/steps_test.mjs PROGRAM [--screenshots DIR]
//
// PROGRAM is the array-report whose output the page must show (the
// environment's ARRAY_REPORT_PROGRAM, when set, wins). Chromium is the one
// on PATH, or the one CHROMIUM names. Exits 77, for a skip, when Chromium or
// puppeteer-core (npm ci in tests/browser) is missing.

import {execFileSync} from "node:child_process";
import {existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync} from "node:fs";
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
const program = process.env.ARRAY_REPORT_PROGRAM || args[0];
if (!program) {
	console.error("usage: steps_test.mjs PROGRAM [--screenshots DIR]");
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

const chromium = process.env.CHROMIUM || onPath("chromium") || onPath("chromium-browser");
if (!chromium) {
	console.log("skipped: no chromium on PATH (Debian: chromium), and CHROMIUM is not set");
	process.exit(skipped);
}
let puppeteer;
try {
	puppeteer = (await import("puppeteer-core")).default;
} catch {
	console.log("skipped: puppeteer-core is not installed; run npm ci in tests/browser");
	process.exit(skipped);
}

// The traces, read the way the page reads them.
const traces = [];
for (const file of readdirSync(steps).filter((name) => /^trace-.*\.js$/.test(name)).sort())
	vm.runInNewContext(readFileSync(join(steps, file), "utf8"), {window: {arrayReportTraces: traces}});
const machines = ["x86-64", "i686", "s390x"];
const expectedOutput = execFileSync(program, {env: {}, encoding: "utf8"});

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

const profile = mkdtempSync(join(tmpdir(), "array-report-chromium-"));
const browser = await puppeteer.launch({
	executablePath: chromium,
	protocolTimeout: 30000,
	userDataDir: profile,
	args: [
		"--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
		"--disable-component-update", "--disable-sync",
		// Chromium will not start as root without it; users are not root.
		...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
	],
});

// A tab that records every request that leaves file:// and every error.
async function openTab({scripts = true} = {}) {
	const tab = await browser.newPage();
	await tab.setJavaScriptEnabled(scripts);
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
		return {
			hash: window.location.hash,
			position: document.getElementById("position").textContent,
			lines: current.map((item) => Number(item.dataset.line)),
			read: read.map((row) => Number(row.dataset.index)),
			pointer: rows.findIndex((row) => row.querySelector(".pointer").textContent.includes("p")),
			output: document.getElementById("output").textContent,
			addresses: rows.map((row) => row.querySelector(".address").textContent),
			bytes: rows.map((row) => row.querySelector(".bytes").textContent),
			values: rows.map((row) => row.querySelector(".value").textContent),
			facts: document.getElementById("machine-facts").textContent,
			announced: document.getElementById("announce").textContent,
		};
	});
}

// Opens the page anew at a fragment, as a followed link would.
async function goTo(tab, fragment) {
	await tab.goto("about:blank");
	await tab.goto(page + fragment);
}

const tab = await openTab();
await tab.setViewport({width: 1280, height: 900});

for (const machine of machines) {
	const trace = traces.find((each) => each.machine === machine);
	check(trace, "no trace for " + machine);
	if (!trace)
		continue;
	await goTo(tab, "#" + machine + "/1");
	await tab.focus("body");
	// The cells hold their values from the moment their line has run.
	const declared = trace.source.findIndex((text) => text.includes("double balance[5]")) + 1;
	for (let k = 0; k < trace.steps.length; k++) {
		const expected = trace.steps[k];
		const now = await shown(tab);
		const at = machine + " step " + (k + 1);
		const filled = trace.steps.slice(0, k).some((before) => before.line === declared);
		const values = filled && expected.balance ? expected.balance.map((cell) => cell.value)
			: Array(5).fill(filled ? "(the trace has none)" : "not filled yet");
		equal(JSON.stringify(now.values), JSON.stringify(values), at + ", the values of balance");
		equal(now.hash, "#" + machine + "/" + (k + 1), at + ", the fragment");
		equal(now.position, "Step " + (k + 1) + " of " + trace.steps.length + ", line " + expected.line, at + ", the position");
		equal(JSON.stringify(now.lines), JSON.stringify([expected.line]), at + ", the marked line");
		equal(JSON.stringify(now.read), JSON.stringify(expected.read ? [expected.read.index] : []), at + ", the marked cell");
		equal(now.output, expected.output, at + ", the output");
		if (expected.p !== null && expected.balance !== null) {
			const index = expected.balance.findIndex((cell) => cell.address === expected.p);
			equal(now.pointer, index, at + ", the cell p points at");
		}
		if (k > 0 && expected.output.length > trace.steps[k - 1].output.length)
			check(now.announced.startsWith("New output: "), at + ": new output is not announced");
		await tab.keyboard.press("ArrowRight");
	}
	const last = await shown(tab);
	equal(last.position.split(",")[0], "Step " + trace.steps.length + " of " + trace.steps.length, machine + ", past the last step");
	equal(last.output, expectedOutput, machine + ", the last step's output against the program's");
	equal(last.output.split("\n").length - 1, 12, machine + ", the number of lines at the last step");
	if (machine === "s390x")
		equal(last.bytes[0], "40 8f 40 00 00 00 00 00", "s390x, the bytes of balance[0]");
	if (machine === "x86-64")
		equal(last.bytes[0], "00 00 00 00 00 40 8f 40", "x86-64, the bytes of balance[0]");
	if (machine === "i686") {
		check(last.addresses.every((address) => /^0x[0-9a-f]{8}$/.test(address)),
			"i686 addresses are not 32 bits wide: " + last.addresses.join(", "));
		check(last.facts.includes("sizeof p is 4 bytes"), "i686, sizeof p: " + last.facts);
	}
	await tab.keyboard.press("Home");
	equal((await shown(tab)).hash, "#" + machine + "/1", machine + ", Home");
	await tab.keyboard.press("End");
	equal((await shown(tab)).hash, "#" + machine + "/" + trace.steps.length, machine + ", End");
}

// Step 1 comes before the first line of output.
await goTo(tab, "#x86-64/1");
equal((await shown(tab)).output, "", "#x86-64/1 shows output");

// The buttons, by click.
await tab.click("#last");
const lastX86 = traces.find((each) => each.machine === "x86-64").steps.length;
equal((await shown(tab)).hash, "#x86-64/" + lastX86, "the Last button");
await tab.click("#previous");
equal((await shown(tab)).hash, "#x86-64/" + (lastX86 - 1), "the Previous button");
await tab.click("#first");
equal((await shown(tab)).hash, "#x86-64/1", "the First button");
await tab.click("#next");
equal((await shown(tab)).hash, "#x86-64/2", "the Next button");

// The trailing blanks of the headers, on request.
await goTo(tab, "#x86-64/" + lastX86);
await tab.click("#show-blanks");
const blanks = (await shown(tab)).output.split("\n");
equal(blanks[0], "Array values using pointer␣", "the first header with its blank shown");
equal(blanks[6], "Array values using balance as address␣", "the second header with its blank shown");

// Fragments that name too much, or nothing known, without an error.
const s390xSteps = traces.find((each) => each.machine === "s390x").steps.length;
for (const [fragment, want] of [
	["#s390x/9999", "#s390x/" + s390xSteps],
	["#sparc/3", "#x86-64/1"],
	["#x86-64/0", "#x86-64/1"],
	["#x86-64/three", "#x86-64/1"],
	["", "#x86-64/1"],
]) {
	await goTo(tab, fragment);
	equal((await shown(tab)).hash, want, "the fragment " + JSON.stringify(fragment));
}

// A choice of machine keeps the step where it can.
await goTo(tab, "#x86-64/5");
await tab.select("#machine", "i686");
equal((await shown(tab)).hash, "#i686/5", "choosing i686 at step 5");

// Without scripts: the picture and the twelve lines.
const plain = await openTab({scripts: false});
await plain.goto(page);
const still = await plain.evaluate(() => ({
	output: document.querySelector("#static pre.output")?.textContent,
	picture: document.querySelector("#static img")?.getAttribute("src"),
	visible: !document.getElementById("static").hidden,
}));
equal(still.output, expectedOutput, "without scripts, the twelve lines");
equal(still.picture, "../memory.svg", "without scripts, the picture");
check(still.visible, "without scripts, the picture and output are hidden");

// From 375 px wide up, nothing reaches past the right edge.
for (const viewport of [375, 800, 1280]) {
	await tab.setViewport({width: viewport, height: 800});
	for (const fragment of ["#x86-64/1", "#s390x/" + s390xSteps, "#i686/14"]) {
		await goTo(tab, fragment);
		const width = await tab.evaluate(() => document.documentElement.scrollWidth);
		check(width <= viewport, "at " + viewport + " px, " + fragment + " is " + width + " px wide");
	}
}

if (screenshots) {
	mkdirSync(screenshots, {recursive: true});
	for (const scheme of ["light", "dark"]) {
		await tab.emulateMediaFeatures([{name: "prefers-color-scheme", value: scheme}]);
		for (const width of [1280, 375]) {
			await tab.setViewport({width, height: 900});
			for (const fragment of ["#x86-64/1", "#s390x/" + s390xSteps, "#i686/14"]) {
				await goTo(tab, fragment);
				const name = scheme + "-" + width + "-" + fragment.slice(1).replace("/", "-") + ".png";
				await tab.screenshot({path: join(screenshots, name), fullPage: true});
			}
		}
	}
}

await browser.close();
rmSync(profile, {recursive: true, force: true});
if (failures === 0)
	console.log("the page shows every step of " + machines.join(", ") + " as recorded");
process.exit(failures === 0 ? 0 : 1);
