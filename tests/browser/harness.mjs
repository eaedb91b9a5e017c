// What the page's browser tests share: finding the browser and
// puppeteer-core, or skipping (exit 77) where either is missing; checks
// that count their failures and go on; the options a browser starts with
// on a machine whose network is closed, as root or not; the tabs every test
// opens and their accessibility audit; and the walk through every step,
// with the checks that hold there for main.cpp's lesson and any other
// program alike.

import {existsSync, mkdtempSync, readFileSync, rmSync} from "node:fs";
import {createRequire} from "node:module";
import {tmpdir} from "node:os";
import {delimiter, join} from "node:path";
import vm from "node:vm";

export function skip(why) {
	console.log("skipped: " + why);
	process.exit(77);
}

export function onPath(name) {
	for (const folder of (process.env.PATH || "").split(delimiter)) {
		if (folder && existsSync(join(folder, name)))
			return join(folder, name);
	}
	return null;
}

// The engine's browser: the one CHROMIUM or FIREFOX names, else Debian's.
export function browserOf(engine) {
	const executable = engine === "chromium"
		? process.env.CHROMIUM || onPath("chromium") || onPath("chromium-browser")
		: process.env.FIREFOX || onPath("firefox-esr") || onPath("firefox");
	if (!executable)
		skip(engine === "chromium"
			? "no chromium on PATH (Debian: chromium), and CHROMIUM is not set"
			: "no firefox-esr or firefox on PATH (Debian: firefox-esr), and FIREFOX is not set");
	return executable;
}

export async function puppeteerCore() {
	try {
		return (await import("puppeteer-core")).default;
	} catch {
		skip("puppeteer-core is not installed; run npm ci in tests/browser");
	}
}

let failed = 0;
export function check(condition, message) {
	if (!condition) {
		failed++;
		console.log("FAILED: " + message);
	}
	return condition;
}
export function equal(actual, expected, message) {
	return check(actual === expected, message + ": got " + JSON.stringify(actual) + ", want " + JSON.stringify(expected));
}
export function failures() {
	return failed;
}

// How puppeteer starts the engine's browser: Chromium without what would
// reach for the network, which is closed here; Firefox with the
// preferences given.
export function launchOptions(engine, executable, {protocolTimeout, userDataDir, firefoxPreferences = {}} = {}) {
	const common = {executablePath: executable, protocolTimeout, ...(userDataDir ? {userDataDir} : {})};
	return engine === "chromium" ? {
		...common,
		args: [
			"--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
			"--disable-component-update", "--disable-sync",
			// Chromium will not start as root without it; users are not root.
			...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
		],
	} : {...common, browser: "firefox", extraPrefsFirefox: firefoxPreferences};
}

// The accessibility audit (axe-core) of what a tab shows, every violation
// a failure; hide names the elements left out of it, drawings over text
// whose contrast axe cannot measure. axeFound skips the test where
// axe-core is not installed.
let axeSource = null;
export function axeFound() {
	try {
		axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
	} catch {
		skip("axe-core is not installed; run npm ci in tests/browser");
	}
}

export async function audit(tab, what, {hide = []} = {}) {
	if (axeSource === null)
		axeFound();
	if (!await tab.evaluate(() => "axe" in window))
		await tab.evaluate(axeSource);
	const violations = await tab.evaluate(async (hidden) => {
		const left = hidden.map((id) => document.getElementById(id)).filter(Boolean);
		for (const each of left)
			each.style.display = "none";
		// Preloading would fetch the style sheets anew, which a page from
		// file:// may not.
		const result = await window.axe.run(document, {resultTypes: ["violations"], preload: false});
		for (const each of left)
			each.style.display = "";
		return result.violations.map((violation) => violation.id + " (" + violation.impact + ") at " +
			violation.nodes.map((node) => node.target.join(" ")).join(", "));
	}, hide);
	equal(violations.join("; "), "", "the audit of " + what);
}

// The recordings a built page holds, read by the page's own reader, each
// with every step whole.
export function recordingsIn(folder) {
	const reading = {};
	reading.window = reading;
	for (const file of ["recording.js", "recordings.js"])
		vm.runInNewContext(readFileSync(join(folder, file), "utf8"), reading);
	return reading.arrayReportRecordings.map(reading.arrayReportRecording.expand);
}

// The browsers a test opens, one for each kind of tab and each lane: a walk
// run beside others has a browser of its own, so that each window keeps its
// own focus and storage. Chromium takes a tab's colour scheme and scripts
// through CDP; over WebDriver BiDi, Firefox takes them as preferences, so it
// has a browser for each kind of tab. A tab fails every request that leaves
// file://, and every error the page meets fails the test.
export function tabsOf(engine, executable, puppeteer, {laneOf = () => ""} = {}) {
	const browsers = new Map();
	const profiles = [];
	async function browserFor({scheme, scripts, lane}) {
		const key = (engine === "chromium" ? "one" : scheme + "/" + scripts) + "/" + lane;
		if (!browsers.has(key)) {
			const profile = mkdtempSync(join(tmpdir(), "array-report-" + engine + "-"));
			profiles.push(profile);
			browsers.set(key, await puppeteer.launch(launchOptions(engine, executable, {
				protocolTimeout: 60000,
				userDataDir: profile,
				firefoxPreferences: {
					"layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1,
					"javascript.enabled": scripts,
				},
			})));
		}
		return browsers.get(key);
	}

	async function openTab({scheme = "light", scripts = true, width = 1280, height = 800, lane = laneOf()} = {}) {
		const tab = await (await browserFor({scheme, scripts, lane})).newPage();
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

	async function closeAll() {
		for (const browser of browsers.values())
			await browser.close();
		// Firefox's helper processes may still write to a profile as the
		// browser's close returns, so its removal is tried again a while.
		for (const profile of profiles)
			rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 200});
	}

	return {openTab, closeAll};
}

// What the panes every view has show at a step: where it stands, the
// marked line, and the machine's detail (every variable with its value,
// what waits in the buffer, the line's instructions).
export function panesOf(tab) {
	return tab.evaluate(() => {
		const $ = (id) => document.getElementById(id);
		const position = /^Step (\d+) of (\d+), line (\d+)/.exec($("position").textContent);
		return {
			step: position ? Number(position[1]) : null,
			steps: position ? Number(position[2]) : null,
			line: position ? Number(position[3]) : null,
			slider: $("step").value,
			hash: window.location.hash,
			marked: [...document.querySelectorAll("#source li.current")].map((item) => Number(item.dataset.line)),
			variables: [...document.querySelectorAll("#variables tbody tr")].map((row) =>
				[row.querySelector("[data-label=frame]").textContent, row.querySelector("th").textContent,
					row.querySelector("[data-label=value]").textContent, row.querySelector("[data-label=bytes]").textContent]),
			waiting: $("waiting").textContent,
			instructions: [...document.querySelectorAll("#instructions li code")].map((code) => code.textContent),
			wide: document.documentElement.scrollWidth,
			width: window.innerWidth,
		};
	});
}

// What waits in the buffer at step k of a recording, as a view says it: a
// run that exited has written it all by its last step.
export function waitingAt(recording, k) {
	const at = recording.steps[k];
	const exited = k === recording.steps.length - 1 && !at.crash && !recording.end.stopped && typeof recording.end.stdout === "string";
	return exited ? "" : at.waiting;
}

// What holds at step k (from 0) of any recording, in any view: the
// position and the marked line are the step's, the detail lists every
// variable of every frame and every global as the recording has them at
// the step it shows, with what waits in the buffer, and the page is no
// wider than the window. steps is how many the view has, recorded the
// recording's step whose variables the detail shows, and waiting what the
// view says waits (a run that exited has written it all at its end).
export function checkStep(now, {k, steps, line, recorded, waiting}, where) {
	equal(now.step, k + 1, where + ", the step in the position line");
	equal(now.steps, steps, where + ", the steps in the position line");
	equal(now.slider, String(k + 1), where + ", the slider");
	equal(now.line, line, where + ", the line in the position line");
	equal(JSON.stringify(now.marked), JSON.stringify([line]), where + ", the marked line");
	const name = (frame) => frame.function.replace(/\(.*$/, "");
	const recordedVariables = [...recorded.frames.flatMap((frame) => frame.variables.map((seen) => [name(frame), seen])),
		...(recorded.globals || []).map((seen) => ["global", seen])];
	equal(now.variables.map(([frame, named]) => frame + "/" + named).join(" "),
		recordedVariables.map(([frame, seen]) => frame + "/" + seen.name).join(" "), where + ", the variables in the detail");
	// A variable not set yet says so; one that is, the value and the bytes
	// gdb gave of it.
	const wrong = recordedVariables.filter(([, seen], j) => {
		const [, , value, bytes] = now.variables[j] || [];
		if (seen.unset)
			return value !== "not set yet";
		return (typeof seen.value === "string" && !seen.cells && value !== seen.value) ||
			(typeof seen.bytes === "string" && bytes !== seen.bytes);
	}).map(([frame, seen]) => frame + "/" + seen.name);
	equal(wrong.join(" "), "", where + ", the variables whose value or bytes the detail gives otherwise");
	equal(now.waiting, waiting === "" ? "nothing" : JSON.stringify(waiting), where + ", what waits in the buffer, in the detail");
	check(now.wide <= now.width, where + ": the page is " + now.wide + " px wide in a window of " + now.width);
}

// The walk every view's test takes: each step once, by →, from the first,
// which the tab shows. At each, what holds for any recording is checked,
// then visit(k, where, failed) checks what the test's own view adds, failed
// being the failures counted before the step; a visit that says false stops
// the walk there, and the walk says false too. expected(k) gives what
// checkStep wants of step k but for k and the count.
export async function walkSteps(tab, {count, expected, where}, visit) {
	for (let k = 0; k < count; k++) {
		if (k > 0)
			await tab.keyboard.press("ArrowRight");
		const at = where(k);
		const failed = failures();
		checkStep(await panesOf(tab), {k, steps: count, ...expected(k)}, at);
		if (await visit(k, at, failed) === false)
			return false;
	}
	return true;
}
