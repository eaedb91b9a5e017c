// Prints docs/worksheet.html and its answers, docs/worksheet-answers.html,
// as a teacher would, on A4 and on Letter with the sheet's own 15 mm
// margins, in Chromium's print layout: every exercise of tests/exercises.txt
// is on the worksheet and every answer in the other file, none on the
// worksheet, so that a double-sided print cannot put one on the back of a
// question; each fits on one sheet, so that no break cuts through a program
// or a box; nothing is wider than the sheet, no line of a program wraps
// (with a tenth of the width to spare, for another printer's font),
// and each box has room for as many handwritten lines, 5 mm each, as its
// answer's first block has, and one for its label.
//
//   node tests/browser/worksheet_test.mjs
//
// The browser is the chromium on PATH, or the one CHROMIUM names. Exits 77,
// for a skip, when it or puppeteer-core (npm ci in tests/browser) is
// missing.

import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

import {browserOf, check, failures, launchOptions, puppeteerCore} from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const sheet = pathToFileURL(resolve(here, "../../docs/worksheet.html")).href;
const answerSheet = pathToFileURL(resolve(here, "../../docs/worksheet-answers.html")).href;

const executable = browserOf("chromium");const puppeteer = await puppeteerCore();

const exercises = readFileSync(resolve(here, "../exercises.txt"), "utf8").split("\n")
	.filter((line) => line && !line.startsWith("#")).length;
const pixelsPerMm = 96 / 25.4;
const margin = 15;
const papers = [{name: "A4", width: 210, height: 297}, {name: "Letter", width: 215.9, height: 279.4}];


const profile = mkdtempSync(join(tmpdir(), "array-report-worksheet-"));
const browser = await puppeteer.launch(launchOptions("chromium", executable, {userDataDir: profile}));
try {
	for (const paper of papers) {
		const tab = await browser.newPage();
		const width = Math.floor((paper.width - 2 * margin) * pixelsPerMm);
		const height = Math.floor((paper.height - 2 * margin) * pixelsPerMm);
		await tab.setViewport({width, height});
		await tab.emulateMediaType("print");
		await tab.goto(answerSheet, {waitUntil: "load"});
		const answered = await tab.evaluate(() => ({
			widest: document.documentElement.scrollWidth,
			answers: [...document.querySelectorAll(".answer")].map((each) => ({
				title: each.querySelector("h3").textContent,
				height: each.getBoundingClientRect().height,
				kept: getComputedStyle(each).breakInside,
				lines: (each.querySelector("pre")?.textContent || "").split("\n").length - 1,
			})),
		}));
		const answersPdf = Buffer.from(await tab.pdf({format: paper.name, printBackground: false}));
		await tab.goto(sheet, {waitUntil: "load"});
		const laid = await tab.evaluate(() => ({
			widest: document.documentElement.scrollWidth,
			exercises: [...document.querySelectorAll(".exercise")].map((each) => {
				const program = each.querySelector(".program");
				// Unwrapped, a line that would wrap sticks out of the block;
				// a tenth is kept to spare for a wider monospace font.
				program.style.whiteSpace = "pre";
				const text = document.createRange();
				text.selectNodeContents(program);
				const style = getComputedStyle(program);
				const room = program.clientWidth - parseFloat(style.paddingLeft) -
					parseFloat(style.paddingRight);
				const wraps = text.getBoundingClientRect().width > 0.9 * room;
				program.style.whiteSpace = "";
				return {
					title: each.querySelector("h2").textContent,
					height: each.getBoundingClientRect().height,
					kept: getComputedStyle(each).breakInside,
					boxes: [...each.querySelectorAll(".prediction")].map((box) =>
						box.getBoundingClientRect().height),
					wraps,
				};
			}),
			answers: document.querySelectorAll(".answer, .answers").length,
		}));
		check(laid.exercises.length === exercises,
			`${paper.name}: ${laid.exercises.length} exercises, where tests/exercises.txt lists ${exercises}`);
		check(answered.answers.length === exercises,
			`${paper.name}: ${answered.answers.length} answers, where tests/exercises.txt lists ${exercises}`);
		check(laid.answers === 0, `${paper.name}: the worksheet holds answers, which may print behind a question`);
		check(laid.widest <= width, `${paper.name}: the sheet is ${laid.widest} px wide, the paper ${width}`);
		check(answered.widest <= width,
			`${paper.name}: the answers are ${answered.widest} px wide, the paper ${width}`);
		laid.exercises.forEach((each, at) => {
			check(each.kept === "avoid", `${paper.name}: a break may cut through exercise ${each.title}`);
			check(each.boxes.length === 1, `${paper.name}: exercise ${each.title} has no box for the prediction`);
			check(!each.wraps, `${paper.name}: a line of exercise ${each.title}'s program wraps`);
			check(each.height <= height,
				`${paper.name}: exercise ${each.title} is ${Math.round(each.height)} px high, a sheet ${height}`);
			const lines = answered.answers[at]?.lines ?? 0;
			const room = (lines + 1) * 5 * pixelsPerMm;
			check(each.boxes[0] >= room, `${paper.name}: exercise ${each.title}'s box is ` +
				`${Math.round(each.boxes[0])} px high, and its answer has ${lines} lines (${Math.round(room)} px)`);
		});
		for (const each of answered.answers) {
			check(each.kept === "avoid", `${paper.name}: a break may cut through answer ${each.title}`);
			check(each.height <= height,
				`${paper.name}: answer ${each.title} is ${Math.round(each.height)} px high, a sheet ${height}`);
		}
		const pdf = Buffer.from(await tab.pdf({format: paper.name, printBackground: false}));
		const sheets = (buffer) => (buffer.toString("latin1").match(/\/Type\s*\/Page[^s]/g) || []).length;
		console.log(`${paper.name}: ${laid.exercises.length} exercises on ${sheets(pdf)} sheets, ` +
			`their answers on ${sheets(answersPdf)}`);
		await tab.close();
	}
} finally {
	await browser.close();
	rmSync(profile, {recursive: true, force: true});
}
process.exit(failures() === 0 ? 0 : 1);
