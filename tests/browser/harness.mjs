// What the page's browser tests share: finding the browser and
// puppeteer-core, or skipping (exit 77) where either is missing; checks
// that count their failures and go on; and the options a browser starts
// with on a machine whose network is closed, as root or not.

import {existsSync} from "node:fs";
import {delimiter, join} from "node:path";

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
