// Prints docs/worksheet.html as a teacher would, on A4 and on Letter with
// the sheet's own 15 mm margins, in Chromium's print layout: every exercise
// of tests/exercises.txt and every answer is there, each fits on one sheet,
// so that no break cuts through a program or a box, nothing is wider than
// the sheet, the answers start a sheet of their own, and the printed PDF
// holds more than one sheet.
//
//   node tests/browser/worksheet_test.mjs
//
// The browser is the chromium on PATH, or the one CHROMIUM names. Exits 77,
// for a skip, when it or puppeteer-core (npm ci in tests/browser) is
// missing.

import {existsSync, mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {delimiter, dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

const skipped = 77;
const here = dirname(fileURLToPath(import.meta.url));
const sheet = pathToFileURL(resolve(here, "../../docs/worksheet.html")).href;

function onPath(name) {
	for (const folder of (process.env.PATH || "").split(delimiter)) {
		if (folder && existsSync(join(folder, name)))
			return join(folder, name);
	}
	return null;
}
const executable = process.env.CHROMIUM || onPath("chromium") || onPath("chromium-browser");
if (!executable) {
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

const exercises = readFileSync(resolve(here, "../exercises.txt"), "utf8").split("\n")
	.filter((line) => line && !line.startsWith("#")).length;
const pixelsPerMm = 96 / 25.4;
const margin = 15;
const papers = [{name: "A4", width: 210, height: 297}, {name: "Letter", width: 215.9, height: 279.4}];

let failures = 0;
function check(condition, message) {
	if (!condition) {
		failures++;
		console.log("FAILED: " + message);
	}
}

const profile = mkdtempSync(join(tmpdir(), "array-report-worksheet-"));
const browser = await puppeteer.launch({
	executablePath: executable,
	userDataDir: profile,
	args: ["--disable-gpu", "--no-first-run", "--disable-background-networking",
		...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});
try {
	for (const paper of papers) {
		const tab = await browser.newPage();
		const width = Math.floor((paper.width - 2 * margin) * pixelsPerMm);
		const height = Math.floor((paper.height - 2 * margin) * pixelsPerMm);
		await tab.setViewport({width, height});
		await tab.emulateMediaType("print");
		await tab.goto(sheet, {waitUntil: "load"});
		const laid = await tab.evaluate(() => ({
			widest: document.documentElement.scrollWidth,
			exercises: [...document.querySelectorAll(".exercise")].map((each) => ({
				title: each.querySelector("h2").textContent,
				height: each.getBoundingClientRect().height,
				kept: getComputedStyle(each).breakInside,
				boxes: each.querySelectorAll(".prediction").length,
			})),
			answers: [...document.querySelectorAll(".answer")].map((each) => ({
				title: each.querySelector("h3").textContent,
				height: each.getBoundingClientRect().height,
				kept: getComputedStyle(each).breakInside,
			})),
			answersBreak: getComputedStyle(document.querySelector(".answers")).breakBefore,
		}));
		check(laid.exercises.length === exercises,
			`${paper.name}: ${laid.exercises.length} exercises, where tests/exercises.txt lists ${exercises}`);
		check(laid.answers.length === exercises,
			`${paper.name}: ${laid.answers.length} answers, where tests/exercises.txt lists ${exercises}`);
		check(laid.widest <= width, `${paper.name}: the sheet is ${laid.widest} px wide, the paper ${width}`);
		check(laid.answersBreak === "page", `${paper.name}: the answers do not start a sheet of their own`);
		for (const each of laid.exercises) {
			check(each.kept === "avoid", `${paper.name}: a break may cut through exercise ${each.title}`);
			check(each.boxes === 1, `${paper.name}: exercise ${each.title} has no box for the prediction`);
			check(each.height <= height,
				`${paper.name}: exercise ${each.title} is ${Math.round(each.height)} px high, a sheet ${height}`);
		}
		for (const each of laid.answers) {
			check(each.kept === "avoid", `${paper.name}: a break may cut through answer ${each.title}`);
			check(each.height <= height,
				`${paper.name}: answer ${each.title} is ${Math.round(each.height)} px high, a sheet ${height}`);
		}
		const pdf = Buffer.from(await tab.pdf({format: paper.name, printBackground: false}));
		const sheets = (pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g) || []).length;
		check(sheets >= 2, `${paper.name}: printed on ${sheets} sheet(s), and the answers need one of their own`);
		console.log(`${paper.name}: ${laid.exercises.length} exercises and their answers on ${sheets} sheets`);
		await tab.close();
	}
} finally {
	await browser.close();
	rmSync(profile, {recursive: true, force: true});
}
process.exit(failures === 0 ? 0 : 1);
