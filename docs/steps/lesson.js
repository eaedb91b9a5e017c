// Turns a recording of main.cpp that carries its lesson (recorder/lesson.py)
// into the steps the lesson's view shows: at each step i, p and its bytes,
// balance's cells, the cell the line reads and the sum that reaches it, the
// line's instructions from the one about to run, each with its gloss and
// marks, the output and what waits; and at each loop's end, a step of its
// own at the test, i at balance's length. A variable shows once it is set:
// its declaration sets it, or a line has written it (p = balance;).
"use strict";

(function (global) {
	function view(recording) {
		const lesson = recording.lesson;
		const code = recording.instructions.find((each) => /^main\b/.test(each.function)).code;
		const at = new Map(code.map(([address], k) => [address, k]));

		function listed([address, , text]) {
			const said = lesson.instructions[address] || {};
			const whole = said.text || text;
			const space = whole.indexOf(" ");
			const mnemonic = space < 0 ? whole : whole.slice(0, space);
			return {address, mnemonic, operands: space < 0 ? "" : whole.slice(space + 1),
				marks: said.marks || [], gloss: said.gloss || mnemonic, load: said.load};
		}

		// The line's instructions from pc on, for as long as they are the
		// line's.
		function instructionsFrom(pc, line) {
			const found = [];
			for (let k = at.get(pc); k !== undefined && k < code.length && (found.length === 0 || code[k][1] === line); k++)
				found.push(listed(code[k]));
			return found;
		}

		function pairs(hex) {
			return hex.match(/../g) || [];
		}

		const written = new Set();
		const steps = [];
		for (const each of recording.steps) {
			const variables = new Map(each.frames[0].variables.map((seen) => [seen.name, seen]));
			const shows = (name) => variables.has(name) && !variables.get(name).unset &&
				(written.has(name) || recording.source[variables.get(name).line - 1].includes("="));
			const i = variables.has("i") && !variables.get("i").unset ? Number(variables.get("i").value) : null;
			const balance = shows("balance") ? variables.get("balance").cells.map((cell) =>
				({address: cell.address, value: cell.value, bytes: pairs(cell.bytes)})) : null;
			const p = shows("p") ? variables.get("p") : null;
			const step = {line: each.line, i, p: p && p.value, p_bytes: p && pairs(p.bytes), balance, read: null,
				instructions: instructionsFrom(each.pc, each.line), output: each.stdout, waiting: each.waiting};
			const read = each.facts.find((fact) => fact.fact === "read" && fact.cell.name === "balance");
			if (read && balance) {
				const from = read.via.pointer || read.via.name;
				const cell = balance[read.cell.index];
				const load = step.instructions.find((instruction) => instruction.load);
				step.read = {via: from + " + i", index: read.cell.index, address: cell.address, value: cell.value,
					sum: {register: load && load.load, base: from === "p" ? step.p : lesson.cells.balance,
						offset: read.cell.index * lesson.sizeof.balance / balance.length, address: cell.address, from}};
			}
			steps.push(step);
			for (const fact of each.facts)
				if (fact.fact === "write")
					written.add(fact.cell.name);
		}
		// The last pass of a loop goes from its line to the line after the
		// loop: the test that ends it is a step between the two.
		const whole = [];
		steps.forEach((step, k) => {
			whole.push(step);
			const test = lesson.loop_tests[String(step.line)];
			if (test && step.i !== null && k + 1 < steps.length && steps[k + 1].line !== step.line + 1)
				whole.push({...step, i: step.i + 1, loop_ends: true, read: null, instructions: instructionsFrom(test, step.line)});
		});
		return {machine: recording.machine, title: recording.title, instruction_set: lesson.instruction_set,
			compiler: recording.compiler, debugger: recording.debugger, emulator: recording.emulator,
			sizeof: lesson.sizeof, cells: lesson.cells, slots: lesson.slots, source: recording.source, steps: whole};
	}

	// The lesson's recordings that a page's recordings.js holds, in its
	// order, each as its view shows it.
	function traces(recordings) {
		return recordings.map(global.arrayReportRecording.expand).filter((each) => each.lesson).map(view);
	}

	global.arrayReportLesson = {view, traces};
})(typeof window === "undefined" ? globalThis : window);
