// Prints docs/worksheet.html and its answers, docs/worksheet-answers.html,
// as a teacher would, on A4 and on Letter with the sheet's own 15 mm
// margins, in Chromium's print layout: every exercise of tests/exercises.txt
// is on the worksheet and every answer in the other file, none on the
// worksheet, so that a double-sided print cannot put one on the back of a
// question; each fits on one sheet, so that no break cuts through a program
// or a box; nothing is wider than the sheet, no line of a program wraps
// (with a tenth of the width to spare, for another printer's font),
// and each box has room for as many handwritten lines, 5 mm each, as its
// answer's first block has, and one for its label. No piece of code in the
// text breaks inside a word (as "g++ -" and "Wall"), no more than one sheet
// of each print is more than half blank (the sheets as the print lays them
// out, whole exercises moved to the next sheet, and as many as the PDF
// has), every sheet of the worksheet asks for a name and every sheet of
// both has its number, and neither names a part of README.md, which is
// not on them.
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
const readmeParts = readFileSync(resolve(here, "../../README.md"), "utf8").split("\n")
	.filter((line) => /^#{2,4} /.test(line)).map((line) => line.replace(/^#+ /, "").replace(/`/g, ""));
const pixelsPerMm = 96 / 25.4;

// What the page's own layout shows of a print in the open tab: the sheets,
// each blocks of main laid on it in turn, a block that does not fit moved
// whole to the next as its break-inside asks; each sheet as how full it is.
// Also each piece of code that breaks inside a word, the parts of README.md
// the text names, and what the page's @page rules print in the margins.
function printed(height, parts) {
	const blocks = [...document.querySelector("main").children].map((each) => {
		const box = each.getBoundingClientRect();
		return {top: box.top + scrollY, bottom: box.bottom + scrollY};
	});
	const sheets = [];
	let start = null;
	let end = null;
	for (const block of blocks) {
		if (start === null) {
			start = block.top;
		} else if (block.bottom - start > height) {
			sheets.push((end - start) / height);
			start = block.top;
		}
		end = block.bottom;
	}
	sheets.push((end - start) / height);
	const words = [...document.querySelectorAll("code:not(.words), code.words > span")];
	const broken = words.filter((each) => each.getClientRects().length > 1)
		.map((each) => each.textContent);
	const text = document.body.innerText;
	const named = parts.filter((part) => text.includes(`"${part}"`));
	const margins = {};
	for (const sheet of document.styleSheets) {
		for (const rule of sheet.cssRules) {
			if (!(rule instanceof CSSPageRule))
				continue;
			for (const margin of rule.cssRules || []) {
				const content = margin.style.getPropertyValue("content");
				margins[`${rule.selectorText || "every"} ${margin.name}`] = content;
			}
		}
	}
	return {sheets, broken, named, margins, asksName: !!document.querySelector(".name")};
}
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
		const answersPrint = await tab.evaluate(printed, height, readmeParts);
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
		const sheetPrint = await tab.evaluate(printed, height, readmeParts);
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
		for (const [what, whose, print, buffer] of [["the worksheet", "the worksheet's", sheetPrint, pdf],
			["the answers", "the answers'", answersPrint, answersPdf]]) {
			check(print.sheets.length === sheets(buffer), `${paper.name}: ${what} print on ` +
				`${sheets(buffer)} sheets, where their layout fills ${print.sheets.length}`);
			const blank = print.sheets.filter((full) => full < 0.5).length;
			check(blank <= 1, `${paper.name}: ${blank} of ${whose} ${print.sheets.length} sheets are ` +
				`more than half blank (${print.sheets.map((full) => Math.round(100 * full) + "%").join(", ")})`);
			check(print.broken.length === 0,
				`${paper.name}: in ${what}, code breaks inside a word: ${print.broken.join(", ")}`);
			check(print.named.length === 0,
				`${paper.name}: ${what} name parts of README.md that they do not hold: ${print.named.join(", ")}`);
			const number = print.margins["every bottom-center"] || "";
			check(/counter\(page\)/.test(number), `${paper.name}: ${what} print no number on each sheet`);
		}
		const name = sheetPrint.margins["every top-right"] || "";
		check(/Name:/.test(name), `${paper.name}: the worksheet asks for no name on each sheet`);
		const first = sheetPrint.margins[":first top-right"];
		check(sheetPrint.asksName && first === "none",
			`${paper.name}: the worksheet's first sheet does not ask for the name once, in its text`);
		console.log(`${paper.name}: ${laid.exercises.length} exercises on ${sheets(pdf)} sheets, ` +
			`their answers on ${sheets(answersPdf)}`);
		await tab.close();
	}
} finally {
	await browser.close();
	rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 200});
}
process.exit(failures() === 0 ? 0 : 1);
