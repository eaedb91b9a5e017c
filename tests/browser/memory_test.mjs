// Holds the page's drawing of the memory a first course goes on to, past
// arrays and pointers: the recorder's fixture programs of a 2-D walk, an
// array of strings walked by const char **, an array of structs through ->
// and a Point **, new[] and delete[] and a leak, a block given back whose
// address the next one takes, a list of three nodes, a vector across a
// reallocating push_back and a string, and a reference parameter. Each is recorded by the README's command and stepped by
// keyboard at 1280 and 375 px; at every step each arrow must end inside the
// cell, field, row or block it names, in a lane of its own with its name
// at its end, and wherever the program prints, the arrows and the words
// must stand where what it printed puts them, worked out here from the
// program and its output, never from the recording.
//
//   node tests/browser/memory_test.mjs chromium|firefox
//
// Exits 77, for a skip, when the browser, puppeteer-core, g++, gdb or
// python3 is missing.

import {execFileSync, spawn} from "node:child_process";
import {mkdtempSync, rmSync, symlinkSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

import {browserOf, check, equal, failures, onPath, puppeteerCore, recordingsIn, skip, tabsOf, waitingAt, walkSteps} from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const project = resolve(here, "../..");
const [engine] = process.argv.slice(2);
if (!["chromium", "firefox"].includes(engine)) {
	console.error("usage: memory_test.mjs chromium|firefox");
	process.exit(2);
}
const executable = browserOf(engine);
for (const tool of ["g++", "gdb", "python3"]) {
	if (!onPath(tool))
		skip("recording needs " + tool + ", not installed here");
}
const puppeteer = await puppeteerCore();

// Recorded as a learner would, from a folder like the project's, then one
// page holding them all.
const work = mkdtempSync(join(tmpdir(), "memory-test-"));
for (const folder of ["recorder", "viewer", "docs"])
	symlinkSync(join(project, folder), join(work, folder));
const fixtures = ["grid_walk", "words_walk", "points_walk", "heap_blocks", "heap_reused", "linked_list", "vector_string",
	"reference_parameter"];
await Promise.all(fixtures.map((name) => new Promise((done) => {
	const made = spawn("python3", ["recorder/runner.py", join(project, "tests", "recorder", name + ".cpp"), name + ".js"], {cwd: work});
	let said = "";
	made.stderr.on("data", (text) => said += text);
	made.on("close", (status) => {
		check(status === 0, "recording " + name + ".cpp failed: " + said);
		done();
	});
})));
writeFileSync(join(work, "make_page.py"), `
import sys
sys.path.insert(0, "recorder")
import page, trace_format
page.write("memory-steps", [trace_format.from_script(open(name).read()) for name in sys.argv[1:]])
`);
execFileSync("python3", ["make_page.py", ...fixtures.map((name) => name + ".js")], {cwd: work});
const pageUrl = pathToFileURL(join(work, "memory-steps", "index.html")).href;

// What the view shows: the output, each arrow with where it ends and what
// lies there, each variable's words, and the heap's blocks.
function shown(tab) {
	return tab.evaluate(() => {
		const $ = (id) => document.getElementById(id);
		const svg = $("general-arrows").getBoundingClientRect();
		// What was written, then what waits in the buffer.
		const output = $("output").cloneNode(true);
		output.querySelector(".waiting-text")?.remove();
		const waiting = $("output").querySelector(".held")?.textContent ?? "";
		const texts = (within) => [...within.querySelectorAll(".cell")].map((each) => each.textContent);
		const fields = (box) => Object.fromEntries([...box.querySelectorAll(":scope > .field")].map((field) =>
			[field.querySelector(".field-name").textContent, field.querySelector(".cell, .held")?.textContent]));
		const arrows = [...document.querySelectorAll("#general-arrows path.arrow")].map((path) => {
			const d = path.getAttribute("d");
			const end = d.trim().split(/\s+/).slice(-2).map(Number);
			const x = svg.left + end[0];
			const y = svg.top + end[1];
			const target = document.querySelector("[data-cell=\"" + CSS.escape(path.dataset.to) + "\"]");
			const box = target.getBoundingClientRect();
			const block = target.closest(".block");
			const label = [...document.querySelectorAll("#general-arrows .arrow-name")].find((each) => each.dataset.from === path.dataset.from);
			return {
				from: path.dataset.from, to: path.dataset.to, lane: Number(/Q (\S+)/.exec(d)[1]), end: x,
				inside: x >= box.left - 0.5 && x <= box.right + 0.5 && y >= box.top - 0.5 && y <= box.bottom + 0.5,
				text: target.classList.contains("cell") ? target.textContent : null,
				fields: target.classList.contains("struct") ? fields(target) : null,
				block: block ? {said: block.querySelector(".block-name").textContent, cells: texts(block)} : null,
				name: label ? label.textContent : null,
			};
		});
		const words = {};
		const cells = {};
		for (const frame of document.querySelectorAll("#general-stack .frame")) {
			for (const view of frame.querySelectorAll(":scope > .var")) {
				words[frame.dataset.frame + ":" + view.dataset.name] = view.innerText;
				cells[frame.dataset.frame + ":" + view.dataset.name] = texts(view);
			}
		}
		return {
			step: Number(/Step (\d+) of (\d+)/.exec($("position").textContent)[1]),
			steps: Number(/Step (\d+) of (\d+)/.exec($("position").textContent)[2]),
			frames: document.querySelectorAll("#general-stack .frame:not(.globals):not(.memory-area)").length,
			output: output.textContent + waiting,
			arrows, words, cells,
			changedFields: [...document.querySelectorAll("#general-stack .field.changed-field")].map((each) =>
				each.closest("[data-cell]").dataset.cell + "." + each.querySelector(".field-name").textContent),
			blocks: [...document.querySelectorAll("#general-stack .heap .block")].map((each) => ({
				address: each.dataset.heap, key: each.dataset.cell, said: each.querySelector(".block-name").textContent,
				leaked: each.classList.contains("leaked"), freed: each.classList.contains("freed")})),
			globals: [...document.querySelectorAll("#general-stack .globals .var")].map((each) => each.innerText),
		};
	});
}

const arrowFrom = (now, from) => now.arrows.find((each) => each.from === from);
const quotedChars = (word) => [...word].map((each) => "'" + each + "'").concat(["'\\0'"]);

// Each pointer of ends, one past the end of the array named, has its arrow
// end at a place drawn as past the end, and says so.
function pastTheEnd(now, where, ends, array) {
	for (const [from, to] of Object.entries(ends)) {
		const pointer = arrowFrom(now, from);
		if (check(pointer, from + ", one past the end of " + array + ", has an arrow, " + where)) {
			equal(pointer.to, to, from + " ends one past the end of " + array + ", " + where);
			equal(pointer.text, "past the end", "the place " + from + " ends at is drawn as past the end, " + where);
		}
		check(now.words[from].includes("past the end of " + array), from + "'s words say it is past the end, " + where + ": " + now.words[from]);
	}
}

// What each program's printed line says of where its pointers stand, and
// what must hold at its last step; now is the step the line first shows
// at, before the step before it.
const expected = {
	grid_walk: {
		printed(line, now, where) {
			const walk = /^e (\d) (\d)$/.exec(line);
			if (walk) {
				const [row, column] = [Number(walk[1]), Number(walk[2])];
				const e = arrowFrom(now, "0:e");
				if (check(e, "e has an arrow, " + where)) {
					equal(e.to, "0:grid[" + row + "][" + column + "]", "e ends in the cell its printed row and column name, " + where);
					equal(e.text, String(3 * row + column + 1), "the cell e ends in holds what the program wrote there, " + where);
				}
				check(now.words["0:e"].includes("grid[" + row + "][" + column + "]"), "e's words name its cell, " + where + ": " + now.words["0:e"]);
			}
			const rows = /^row (\d)$/.exec(line);
			if (rows) {
				const row = arrowFrom(now, "0:row");
				if (check(row, "row has an arrow, " + where))
					equal(row.to, "0:grid[" + rows[1] + "]", "row ends at the row it printed, " + where);
				check(now.words["0:row"].includes("grid[" + rows[1] + "]"), "row's words name its row, " + where + ": " + now.words["0:row"]);
			}
			// Both walks ended one past the grid's end: e past its last
			// row's last cell, row past its last row.
			if (line === "end")
				pastTheEnd(now, where, {"0:e": "0:grid[1][3]", "0:row": "0:grid[2]"}, "grid");
		},
	},
	words_walk: {
		printed(line, now, where) {
			const [index, letter, word] = line.split(" ");
			const w = arrowFrom(now, "0:w");
			if (check(w, "w has an arrow, " + where))
				equal(w.to, "0:words[" + index + "]", "w ends at the element it printed the index of, " + where);
			const element = arrowFrom(now, "0:words[" + index + "]");
			if (check(element, "words[" + index + "] has an arrow, " + where)) {
				check(/^constant:/.test(element.to), "words[" + index + "] ends in the constant data, " + where + ": " + element.to);
				equal(element.text, "'" + letter + "'", "**w is the first cell of the text words[" + index + "] ends at, " + where);
				equal(JSON.stringify(element.block?.cells), JSON.stringify(quotedChars(word)), "the text *w is drawn as its chars and '\\0', " + where);
			}
		},
	},
	points_walk: {
		printed(line, now, where, before) {
			const y = /^y (\d+)$/.exec(line);
			if (y) {
				const field = arrowFrom(now, "0:field");
				if (check(field, "field has an arrow, " + where)) {
					equal(field.to, "0:pts[1].y", "field ends in pts[1]'s y, " + where);
					equal(field.text, y[1], "the field it ends in holds what *field printed, " + where);
				}
				// The walk printed 0, 1 and 2, then stepped pp on once more.
				pastTheEnd(now, where, {"0:pp": "0:pts[3]"}, "pts");
				return;
			}
			const index = Number(line);
			const pp = arrowFrom(now, "0:pp");
			if (check(pp, "pp has an arrow, " + where)) {
				equal(pp.to, "0:pts[" + index + "]", "pp ends at the box of the struct it printed the index of, " + where);
				equal(pp.fields?.x, String(10 * index), "the box pp ends at holds the x that pp->x wrote, " + where);
			}
			const handle = arrowFrom(now, "0:handle");
			if (check(handle, "handle has an arrow, " + where))
				equal(handle.to, "0:pp", "handle ends at pp, " + where);
			check(before.changedFields.includes("0:pts[" + index + "].x"), "the x pp->x wrote is marked changed at the step after it, " + where +
				": " + before.changedFields.join(", "));
		},
		last(now, where) {
			equal(now.changedFields.length, 0, "no field is marked at a step whose line wrote none, " + where);
		},
	},
	heap_blocks: {
		printed(line, now, where, before, count) {
			if (count === 1) {
				const d = arrowFrom(now, "0:d");
				if (check(d, "d has an arrow, " + where)) {
					check(/^heap:/.test(d.to), "d ends in the heap, " + where + ": " + d.to);
					check(d.block?.said.includes(line + " bytes") && d.block.said.includes("new[]"),
						"the block d ends in says its " + line + " bytes and new[], " + where + ": " + d.block?.said);
					equal(d.block?.cells.length, 4, "new double[4]'s block has four cells, " + where);
				}
			} else if (count === 2) {
				const kept = arrowFrom(now, "0:kept");
				if (check(kept, "kept has an arrow, " + where)) {
					check(kept.block?.said.includes(line + " bytes"), "kept's block says its " + line + " bytes, " + where + ": " + kept.block?.said);
					equal(kept.text, "42", "kept's block holds 42, " + where);
				}
				check(now.words["0:d"].includes("deleted") && !arrowFrom(now, "0:d"), "after delete[] d dangles and has no arrow, " + where + ": " + now.words["0:d"]);
			}
		},
		last(now, where, walk) {
			const leaked = now.blocks.filter((each) => each.leaked);
			equal(leaked.length, 1, "one block is named leaked at the last step, " + where);
			const kept = arrowFrom(now, "0:kept");
			check(kept && leaked[0] && kept.to.startsWith("heap:" + leaked[0].address) && leaked[0].said.includes("leaked"),
				"the leaked block is kept's, and says so, " + where + ": " + JSON.stringify(leaked));
			check(walk.some((at) => at.blocks.some((each) => each.said.includes("freed by delete, which does not match new[]"))),
				"delete of new[]'s block is named as not matching at some step, " + where);
			check(walk.some((at) => at.blocks.some((each) => each.said.includes("malloc") && each.freed && each.said.includes("freed by free"))),
				"malloc's block is drawn freed by free, " + where);
		},
	},
	// The block malloc makes takes the address of the one delete gave back,
	// where the two printed addresses are one.
	heap_reused: {
		printed(line, now, where, before, count) {
			if (count !== 2 || parseInt(line, 16) !== parseInt(now.output.split("\n")[0], 16))
				return;
			const there = now.blocks.filter((each) => parseInt(each.address, 16) === parseInt(line, 16));
			equal(JSON.stringify(there.map((each) => each.freed)), "[true,false]",
				"the block given back is drawn freed, and malloc's block after it, at the one address, " + where);
			check(there[0]?.said.includes("freed by delete, which does not match new[]"),
				"the block given back still says delete did not match its new[], " + where + ": " + there[0]?.said);
			for (const from of ["0:pair", "0:bytes"]) {
				const pointer = arrowFrom(now, from);
				if (check(pointer, from + " has an arrow, " + where))
					check(pointer.block?.said.includes("malloc") && !pointer.block.said.includes("freed"),
						from + ", holding the address, ends in malloc's block, " + where + ": " + pointer.block?.said);
			}
			check(!now.words["0:pair"].includes("deleted"), "pair holds the new block's address and does not dangle, " + where + ": " + now.words["0:pair"]);
		},
	},
	linked_list: {
		printed(line, now, where) {
			const left = /^left (\d+)$/.exec(line);
			const from = left ? "0:second" : "0:at";
			const value = left ? left[1] : line;
			const pointer = arrowFrom(now, from);
			if (check(pointer, from + " has an arrow, " + where)) {
				check(/^heap:/.test(pointer.to), from + " ends in a node in the heap, " + where);
				equal(pointer.fields?.value, value, "the node " + from + " ends at holds the value printed, " + where);
			}
			if (line === "1") {
				// The list as the run linked it, followed from head.
				const values = [];
				let at = arrowFrom(now, "0:head");
				while (at && values.length < 5) {
					values.push(at.fields?.value);
					at = arrowFrom(now, at.to + ".next");
				}
				equal(values.join(" "), "1 2 3", "head's arrow, then each node's next, reach the nodes in the order printed, " + where);
			}
		},
		last(now, where) {
			const leaked = now.blocks.filter((each) => each.leaked);
			const second = arrowFrom(now, "0:second");
			equal(leaked.length, 1, "one node is named leaked at the last step, " + where);
			check(second && leaked[0] && second.to.startsWith("heap:" + leaked[0].address), "the leaked node is second's, " + where);
			equal(now.blocks.filter((each) => each.freed).length, 2, "the two deleted nodes are drawn freed, " + where);
			check(now.words["0:head"].includes("deleted"), "head dangles after delete head, " + where + ": " + now.words["0:head"]);
		},
	},
	vector_string: {
		printed(line, now, where, before, count) {
			const numbers = line.split(" ");
			if (count === 1) {
				for (const from of ["0:second", "0:at._M_current"]) {
					const pointer = arrowFrom(now, from);
					if (check(pointer, from + " has an arrow, " + where)) {
						check(/^heap:.*:\[1\]$/.test(pointer.to), from + " ends at the vector's element [1] in the heap, " + where + ": " + pointer.to);
						equal(pointer.text, numbers[1], from + "'s cell holds what *second printed, " + where);
					}
				}
				check(now.words["0:v"].includes("capacity " + numbers[0]), "v says its capacity, " + where + ": " + now.words["0:v"]);
				equal(JSON.stringify(arrowFrom(now, "0:v:storage")?.block?.cells), JSON.stringify(["10", "20"]), "v's storage holds its elements, " + where);
			} else if (count === 2) {
				check(now.words["0:v"].includes("capacity " + numbers[0]), "v says its new capacity, " + where + ": " + now.words["0:v"]);
				check(now.words["0:second"].includes("deleted") && !arrowFrom(now, "0:second"),
					"after the push_back that moved the storage, second dangles, " + where + ": " + now.words["0:second"]);
				equal(JSON.stringify(arrowFrom(now, "0:v:storage")?.block?.cells), JSON.stringify(["10", "20", "30"]),
					"v's new storage holds its three elements, " + where);
			} else {
				check(now.words["0:s"].includes("“" + line + "”") && JSON.stringify(now.cells["0:s"]) === JSON.stringify(quotedChars(line)),
					"s is drawn as its chars, changed in place, " + where + ": " + now.words["0:s"]);
			}
		},
	},
	reference_parameter: {
		// twice is given count, cells[1] and at.y in turn.
		each(now, where, calls) {
			if (now.frames < 2)
				return;
			const n = arrowFrom(now, "1:n");
			const referent = ["0:count", "0:cells:1", "0:at.y"][calls - 1];
			if (check(n, "n has an arrow, " + where))
				equal(n.to, referent, "n is another name for what call " + calls + " gave it, " + where);
		},
		last(now, where, walk, output) {
			const [count, cell, y, calls] = output.trim().split(" ");
			check(now.words["0:count"].includes(count), "count holds what twice made it, " + where);
			check(now.words["0:at"].includes(y), "at.y holds what twice made it, " + where + ": " + now.words["0:at"]);
			check(now.words["0:cells"].includes(cell), "cells[1] holds what twice made it, " + where);
			// The static is drawn while twice is on the stack, and holds the
			// count printed by the last call's end.
			const held = walk.flatMap((at) => at.globals.map((each) => /^calls\b[^]*?\n(\d+)/.exec(each)?.[1]).filter(Boolean));
			equal(held.at(-1), calls, "the static calls is drawn among the globals with the count printed, " + where);
		},
	},
};

async function walk(name, width) {
	const recording = recordingsIn(fileURLToPath(pageUrl).replace(/index\.html$/, "")).find((each) => each.program === name + ".cpp");
	const tab = await tabs.openTab({width, height: 800});
	await tab.goto(pageUrl + "?predict=off#" + name + ".cpp/x86-64/1");
	const rules = expected[name];
	const seen = [];
	let now = await shown(tab);
	let printed = 0;
	let calls = 0;
	await walkSteps(tab, {count: recording.steps.length,
		expected: (j) => ({line: recording.steps[j].line, recorded: recording.steps[j], waiting: waitingAt(recording, j)}),
		where: (j) => name + " at " + width + " px, step " + (j + 1)},
	async (j, where) => {
		if (j > 0)
			now = await shown(tab);
		for (const arrow of now.arrows) {
			check(arrow.inside, "the arrow from " + arrow.from + " ends inside " + arrow.to + ", " + where);
			check(arrow.name && arrow.from.endsWith(arrow.name), "the arrow from " + arrow.from + " has its name at its end, " + where + ": " + arrow.name);
		}
		const lanes = now.arrows.map((each) => each.lane);
		const ends = now.arrows.map((each) => each.to + " " + each.end);
		equal(new Set(ends).size, ends.length, "arrows into one place end side by side, " + where);
		const keys = now.blocks.map((each) => each.key);
		equal(new Set(keys).size, keys.length, "each block of the heap has a place of its own to end at, " + where + ": " + keys.join(", "));
		if (lanes.length <= 7)
			equal(new Set(lanes).size, lanes.length, "each arrow runs in a lane of its own, " + where);
		if (now.frames > (seen.at(-1)?.frames ?? 1))
			calls++;
		rules.each?.(now, where, calls);
		const lines = now.output.split("\n").filter((line) => line !== "");
		for (const line of lines.slice(printed))
			rules.printed?.(line, now, where + " (" + line + ")", seen.at(-1), ++printed);
		seen.push(now);
	});
	rules.last?.(now, name + " at " + width + " px, last step", seen, now.output);
	check(printed > 0 || !rules.printed, name + " printed what the test checks by");
	await tab.close();
}

// Predict, where a walking pointer moves on: the element it will point at
// is worked out from the place the program last printed for it, chosen in
// the picture, and must be taken as right; every other question is shown.
const movesOn = {
	grid_walk: {pointer: "e", printed: /^e (\d) (\d)$/, next: ([row, column]) => {
		const at = 3 * Number(row) + Number(column) + 1;
		return "0:grid[" + Math.floor(at / 3) + "][" + at % 3 + "]";
	}},
	points_walk: {pointer: "pp", printed: /^(\d)$/, next: ([index]) => "0:pts[" + (Number(index) + 1) + "]"},
};

async function predict(name) {
	const rules = movesOn[name];
	const tab = await tabs.openTab();
	await tab.goto(pageUrl + "?predict=on#" + name + ".cpp/x86-64/1");
	let asked = 0;
	for (let k = 0; k < 200; k++) {
		const now = await tab.evaluate(() => ({
			open: !document.getElementById("question").hidden,
			ask: document.getElementById("ask").textContent,
			output: (() => {
				const output = document.getElementById("output").cloneNode(true);
				output.querySelector(".waiting-text")?.remove();
				return output.textContent + (document.querySelector("#output .held")?.textContent ?? "");
			})(),
			last: /Step (\d+) of (\1)\b/.test(document.getElementById("position").textContent),
		}));
		if (!now.open) {
			if (now.last)
				break;
			await tab.keyboard.press("ArrowRight");
			continue;
		}
		const printed = now.output.split("\n").map((line) => rules.printed.exec(line)).filter(Boolean).at(-1);
		if (now.ask.includes("where will " + rules.pointer + " point") && printed) {
			const key = rules.next(printed.slice(1));
			await tab.evaluate((key) => document.querySelector("#general-stack [data-cell=\"" + CSS.escape(key) + "\"]")?.click(), key);
			const feedback = await tab.evaluate(() => document.getElementById("feedback").className + " " + document.getElementById("feedback").textContent);
			check(/right/.test(feedback), name + ": " + key + ", where the output puts " + rules.pointer + " next, answers “" + now.ask + "”: " + feedback);
			asked++;
		} else {
			await tab.click("#show-me");
		}
		await tab.keyboard.press("ArrowRight");
	}
	check(asked >= 2, name + ": Predict asked where " + rules.pointer + " will point as it moves on: " + asked + " times");
	await tab.close();
}

const tabs = tabsOf(engine, executable, puppeteer);
try {
	for (const width of [1280, 375])
		await Promise.all(fixtures.map((name) => walk(name, width)));
	await Promise.all(Object.keys(movesOn).map((name) => predict(name)));
} finally {
	await tabs.closeAll();
}
if (failures() === 0)
	rmSync(work, {recursive: true, force: true});
else
	console.log("the recordings are kept in " + work);
console.log(failures() === 0 ? "passed" : failures() + " failed");
process.exit(failures() === 0 ? 0 : 1);
