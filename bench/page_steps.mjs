// The page's step time as a learner feels it: each step-through page named
// is opened in headless Chromium at a laptop's size, and → pressed STEPS
// times; a step's time runs from the key's arrival to the first moment
// after the frame that shows it. Prints, for each page, the median step in
// milliseconds, in the order the pages were named. Exits 77, saying why,
// where Chromium or puppeteer-core (npm ci in tests/browser) is missing.
//
//   node bench/page_steps.mjs STEPS FOLDER...

import {join, resolve} from "node:path";
import {pathToFileURL} from "node:url";

import {browserOf, launchOptions, puppeteerCore} from "../tests/browser/harness.mjs";

const [count, ...folders] = process.argv.slice(2);
const steps = Number(count);
if (!(steps > 0) || folders.length === 0) {
	console.error("usage: page_steps.mjs STEPS FOLDER...");
	process.exit(2);
}
const executable = browserOf("chromium");
const puppeteer = await puppeteerCore();
const browser = await puppeteer.launch(launchOptions("chromium", executable, {protocolTimeout: 600000}))
	.catch((error) => {
		console.log("Chromium did not start: " + error.message.split("\n")[0]);
		process.exit(1);
	});

// Taken before the page's own listener, which draws the step: the key's
// time, then the time once the frame after it has been drawn.
function timeEachStep() {
	window.stepTimes = [];
	window.addEventListener("keydown", () => {
		const pressed = performance.now();
		requestAnimationFrame(() => setTimeout(() => window.stepTimes.push(performance.now() - pressed)));
	}, true);
}

try {
	for (const folder of folders) {
		const tab = await browser.newPage();
		await tab.setViewport({width: 1280, height: 800});
		await tab.evaluateOnNewDocument(timeEachStep);
		await tab.goto(pathToFileURL(join(resolve(folder), "index.html")).href + "?predict=off");
		await tab.waitForFunction(() => /Step 1 of/.test(document.getElementById("general-position")?.textContent));
		for (let k = 1; k <= steps; k++) {
			await tab.keyboard.press("ArrowRight");
			await tab.waitForFunction((done) => window.stepTimes.length >= done, {}, k);
		}
		const times = (await tab.evaluate(() => window.stepTimes)).sort((a, b) => a - b);
		console.log(times[Math.floor(times.length / 2)].toFixed(1));
		await tab.close();
	}
} finally {
	await browser.close();
}
