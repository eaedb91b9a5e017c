// Predict's questions: what a step asks before its line runs, each made
// from what the recording says the line does. A kind of question is a
// function of the step that gives the questions of that kind there, and
// questionsAt asks every kind a view has, in order. The kinds of any
// recording read the step's facts; main.cpp's lesson brings kinds of its
// own, over the steps its layer holds, asked on its picture's cells.
"use strict";

(function () {
	const page = window.arrayReportPage;
	if (!page)
		return;
	const {element, asksOfBuffer} = page;

	function questionsAt(kinds, at) {
		return kinds.flatMap((kind) => kind(at));
	}

	// The step k of a recording as its kinds read it, with words: how the
	// view says names, cells and values.
	function stepOf(recording, k, words) {
		const now = recording.steps[k];
		return {recording, k, now, next: recording.steps[k + 1], line: now.line, words,
			lineCode: () => element("code", {}, recording.source[now.line - 1].trim())};
	}

	// What a line gives the output, all but what it writes at the run's end.
	function givenText(recording, now, next) {
		const before = now.stdout + now.waiting;
		const after = next ? next.stdout + next.waiting : recording.end.stdout;
		if (after === undefined || after === null || !after.startsWith(before))
			return "";
		return after.slice(before.length);
	}

	function visible(text) {
		return text.replace(/\n/g, "↵");
	}

	// Where the run goes back, frame by frame: the loops it ran, each as
	// the lines from the one it went back to to the furthest one it went
	// back from. Going back to one line is one loop, however many ways its
	// body has to get there: an if in the body is not the loop's end.
	const loopCache = new Map();
	function loops(of) {
		if (!loopCache.has(of)) {
			const found = [];
			of.steps.forEach((at, k) => {
				const next = of.steps[k + 1];
				if (next && next.frames.length === at.frames.length && next.line <= at.line &&
					next.frames[next.frames.length - 1].function === at.frames[at.frames.length - 1].function) {
					const fn = at.frames[at.frames.length - 1].function;
					const same = found.find((each) => each.function === fn && each.first === next.line);
					if (same)
						same.last = Math.max(same.last, at.line);
					else
						found.push({function: fn, first: next.line, last: at.line});
				}
			});
			loopCache.set(of, found);
		}
		return loopCache.get(of);
	}

	// A loop's test is a line at the loop's end or start from which the run
	// sometimes goes on in the loop and sometimes leaves it.
	function loopAt(of, k) {
		const now = of.steps[k];
		const next = of.steps[k + 1];
		if (!next || next.frames.length !== now.frames.length)
			return null;
		const fn = now.frames[now.frames.length - 1].function;
		// A line that heads one loop and ends the one around it is the
		// test of the loop it heads.
		const mine = loops(of).filter((region) => region.function === fn);
		for (const region of [...mine.filter((each) => each.first === now.line), ...mine.filter((each) => each.last === now.line)]) {
			const visits = of.steps.map((at, j) => ({at, after: of.steps[j + 1]})).filter(({at, after}) =>
				after && at.line === now.line && at.frames.length === now.frames.length && after.frames.length === at.frames.length &&
				at.frames[at.frames.length - 1].function === fn);
			const inside = (line) => line >= region.first && line <= region.last;
			const stays = visits.some(({after}) => inside(after.line));
			const leaves = visits.some(({after}) => !inside(after.line));
			// Come to from outside the loop, the test is its first.
			const before = of.steps[k - 1];
			const entering = !before || before.frames.length !== now.frames.length || !inside(before.line);
			if (stays && leaves)
				return {region, again: inside(next.line), next: next.line, entering};
		}
		return null;
	}

	function numbersOf(at, variablesOf) {
		const found = [];
		for (const seen of variablesOf(at).values()) {
			const values = seen.kind === "scalar" && !seen.unset ? [seen.value]
				: seen.kind === "array" && seen.cells ? seen.cells.filter((cell) => !cell.unset).map((cell) => cell.value) : [];
			for (const value of values) {
				if (/^-?\d+(\.\d+)?(e[-+]?\d+)?$/.test(String(value)) && !found.includes(String(value)))
					found.push(String(value));
			}
		}
		return found;
	}

	// Where a pointer the line sets will point.
	function pointsAt({now, next, line, lineCode, words}) {
		const {named, targetKey, targetWords, variablesOf} = words;
		const asked = [];
		// Asked only where the cell is one the picture lets be chosen: a
		// scalar's box or an array's cell, not a part of a structure or of
		// an array drawn as text, nor a pointer's own box.
		const memory = window.arrayReportMemory;
		const drawnByMemory = (target) => memory && !target.past_end && memory.targetKey(target) !== undefined;
		const choosable = (target) => {
			if (drawnByMemory(target))
				return true;
			const seen = variablesOf(now).get(target.frame + ":" + target.name);
			return seen && !target.offset && (seen.kind === "scalar" ? target.index === undefined
				: seen.kind === "array" && target.index !== undefined);
		};
		const points = now.facts.find((fact) => fact.fact === "points" && (fact.target.frame !== undefined || drawnByMemory(fact.target)) &&
			choosable(fact.target));
		if (points && next && drawnByMemory(points.target)) {
			// An element, a row, a field or a block of the heap.
			const right = memory.targetKey(points.target);
			const who = named(points.frame, points.name, now);
			asked.push({
				kind: "cell",
				ask: ["Once line " + line + ", ", lineCode(), ", has run, where will " + who +
					" point: which element, row, field or block? Choose it in the picture."],
				right,
				hint: () => points.target.heap !== undefined
					? who.replace(/^the /, "The ") + " will point into a block of the heap: follow what the line gives it."
					: who.replace(/^the /, "The ") + " will point into " + named(points.target.frame, points.target.name, now) +
						": count the whole elements the line moves it on.",
				answer: "Right: " + who + " now points at " + (memory.words(points.target, next) || targetWords(points.target, next)) + ".",
			});
		} else if (points && next) {
			const right = targetKey(points.target);
			const who = named(points.frame, points.name, now);
			asked.push({
				kind: "cell",
				ask: ["Once line " + line + ", ", lineCode(), ", has run, which cell will " + who + " point at? Choose it in the picture."],
				right,
				hint: (chosen) => {
					const [chosenFrame, chosenName, chosenIndex] = chosen.split(":");
					if (chosenFrame === String(points.target.frame) && chosenName === points.target.name && chosenIndex !== undefined)
						return "The line makes " + who + " hold the address of a cell " +
							(Number(chosenIndex) < points.target.index ? "further on." : "nearer the start.");
					return who.replace(/^the /, "The ") + " will point into " + named(points.target.frame, points.target.name, now) + ".";
				},
				answer: "Right: " + who + " now points at " + targetWords(points.target, next) + ".",
			});
		}
		return asked;
	}

	// Which cell the line reads, through a pointer or an array's name.
	function readsAt({now, next, line, lineCode, words}) {
		const {named, cellKey, targetKey, cellWords, joined, variablesOf} = words;
		const asked = [];
		const readsACell = (fact) => fact.fact === "read" && fact.cell && fact.cell.index !== undefined &&
			!fact.outside && !fact.indeterminate &&
			(fact.via.pointer || fact.via.reference || fact.via.address || fact.via.name === fact.cell.name);
		const read = now.facts.find(readsACell);
		if (read && next) {
			// Every cell the line reads the way its first read does, as
			// v[0] + v[1] reads two by the array's name, is a right answer.
			const reads = now.facts.filter((fact) => readsACell(fact) && JSON.stringify(fact.via) === JSON.stringify(read.via));
			const keys = [...new Set(reads.map((fact) => cellKey(fact.cell.frame, fact.cell.name, fact.cell.index)))];
			const indexes = reads.filter((fact) => fact.cell.frame === read.cell.frame && fact.cell.name === read.cell.name)
				.map((fact) => fact.cell.index);
			const through = read.via.pointer ? "through the pointer " + named(read.via.frame, read.via.pointer, now)
				: read.via.reference ? "through " + named(read.via.frame, read.via.reference, now)
				: read.via.address ? "through an address it works out" : "by the array's name " + named(read.cell.frame, read.cell.name, now);
			// A read through a pointer with nothing added, as *x is, reads
			// the cell the pointer points at.
			const pointer = read.via.pointer ? variablesOf(now).get(read.via.frame + ":" + read.via.pointer) : null;
			const atItsTarget = pointer && keys.length === 1 && targetKey(pointer.target) === keys[0];
			asked.push({
				kind: "cell",
				ask: ["Which " + (keys.length > 1 ? "cells do" : "cell does") + " line " + line + ", ", lineCode(), ", read " + through + "? " +
					(keys.length > 1 ? "Choose one of them in the picture." : "Choose it in the picture.")],
				right: keys.length > 1 ? keys : keys[0],
				hint: (chosen) => {
					const [chosenFrame, chosenName, chosenIndex] = chosen.split(":");
					if (atItsTarget)
						return "With nothing added, a read through " + read.via.pointer + " reads the cell " + read.via.pointer + " points at: follow its arrow.";
					if (chosenFrame === String(read.cell.frame) && chosenName === read.cell.name && chosenIndex !== undefined)
						return indexes.includes(Number(chosenIndex) - 1) ? "One cell too far: counting starts at 0, at the cell the address starts from."
							: indexes.includes(Number(chosenIndex) + 1) ? "One cell short: adding n moves on n whole cells."
							: "Work out the address the line adds up, a whole cell of " + read.cell.name + " for each 1 added.";
					return "The line reads " + (keys.length > 1 ? "cells" : "a cell") + " of " + named(read.cell.frame, read.cell.name, now) + ".";
				},
				answer: "Right: it reads " + joined([...new Set(reads.map((fact) => cellWords(fact.cell, now)))]) + " " + through + ".",
			});
		}
		return asked;
	}

	// What the line gives the output, among what else it might.
	function givesAt({recording, now, next, line, lineCode, words}) {
		const {quoted, variablesOf} = words;
		const asked = [];
		const given = givenText(recording, now, next);
		if (given !== "") {
			const choices = [given];
			const token = /-?\d+(\.\d+)?(e[-+]?\d+)?(?!.*\d)/s.exec(given);
			if (token) {
				for (const other of numbersOf(now, variablesOf)) {
					const made = given.slice(0, token.index) + other + given.slice(token.index + token[0].length);
					if (!choices.includes(made) && choices.length < 4)
						choices.push(made);
				}
			}
			for (let j = 0; j < recording.steps.length && choices.length < 4; j++) {
				const other = givenText(recording, recording.steps[j], recording.steps[j + 1]);
				if (other !== "" && !choices.includes(other))
					choices.push(other);
			}
			if (choices.length > 1) {
				const order = choices.slice().sort();
				const written = next ? next.stdout.length > now.stdout.length : true;
				asked.push({
					kind: "choice",
					ask: ["What does line " + line + ", ", lineCode(), ", give the output? (↵ is a line's end.)"],
					choices: order.map((text) => ({id: text, label: visible(text)})),
					right: given,
					hint: () => "Look at what the line gives the stream, and the values it reads now.",
					answer: "Right: it gives " + quoted(given) + (written ? "." : ", which waits in the buffer, not yet written."),
				});
			}
		}
		return asked;
	}

	// Whether a loop's test lets its body run (again).
	function testsAt({recording, k, now, next, line, lineCode, words}) {
		const {joined, valueText, variablesOf} = words;
		const asked = [];
		const loop = loopAt(recording, k);
		if (loop) {
			// The values the test compares: the variables the line reads, as
			// the line leaves them (a for loop's k++ runs before its test).
			const tested = now.facts.filter((fact) => fact.fact === "read" && fact.cell && fact.cell.index === undefined)
				.map((fact) => variablesOf(next).get(fact.cell.frame + ":" + fact.cell.name))
				.filter((seen) => seen && seen.kind === "scalar" && !seen.unset)
				.map((seen) => seen.name + " is " + valueText(seen.value));
			// The test as the line writes it, where it is a for's or a while's.
			const code = recording.source[line - 1];
			const written = /\bfor\s*\([^;]*;([^;]*);/.exec(code) || /\bwhile\s*\((.*)\)/.exec(code);
			const test = written && written[1].trim() !== "" ? written[1].trim() : null;
			asked.push({
				kind: "choice",
				ask: loop.entering ? ["Line " + line + ", ", lineCode(), ", decides whether the loop's body runs. Will it run at all?"]
					: ["Line " + line + ", ", lineCode(), ", decides whether the loop goes on. Will the loop run again?"],
				choices: [{id: "yes", label: loop.entering ? "Yes, its body runs" : "Yes, once more"}, {id: "no", label: "No, the loop ends"}],
				right: loop.again ? "yes" : "no",
				hint: () => "Work out the test" + (test ? " " + test : " this line makes") +
					(tested.length ? ": once the line has run, " + joined([...new Set(tested)]) + "." : ", with the values the picture shows."),
				answer: "Right: " + (loop.again ? (loop.entering ? "its body runs, from line " : "the loop runs again, at line ") + loop.next + "."
					: "the loop ends, and the run goes on at line " + loop.next + "."),
			});
		}
		return asked;
	}

	// The kinds of any recording, each asked of every step.
	const recordingKinds = [pointsAt, readsAt, givesAt, testsAt];

	function cells(count, whole = false) {
		return count + (whole ? " whole" : "") + (count === 1 ? " cell" : " cells");
	}

	// The first line of a loop's body: the line run right after the for
	// line first ran.
	function bodyLine(of, forLine) {
		const first = of.steps.findIndex((each) => each.line === forLine);
		return first === -1 || !of.steps[first + 1] ? null : of.steps[first + 1].line;
	}

	// The lesson's kinds, over the steps of its layer, asked on its
	// picture's cells; words say names, cells and values as the lesson does.
	// Which cell the lesson's read takes, and what it prints.
	function lessonReads({of, k, now, next, words}) {
		const {named, withIndex, printed, cellName, cellSize, exactly} = words;
		if (now.read) {
			const read = now.read;
			const name = read.via.split(" ")[0];
			const sum = withIndex(read.via, now.index, of);
			const {array, pointer, index} = of.names;
			const base = name === pointer && now.array ? now.array.findIndex((cell) => cell.address === now.pointer) : 0;
			const earlier = of.steps.slice(0, k).find((each) => each.read && each.read.index === read.index &&
				each.read.via !== read.via);
			const wrote = next.output.slice(now.output.length).slice(now.waiting.length).replace(/\r?\n$/, "");
			const values = [...new Set(printed(of).filter((value) => value !== undefined))];
			if (!values.includes(wrote))
				values.push(wrote);
			const stored = now.array ? now.array[read.index].value : wrote;
			return [{
				kind: "cell",
				ask: ["Which cell does ", element("code", {}, "*(" + read.via + ")"), " read, with " + index + " = " + now.index +
					"? Choose it in the picture."],
				right: read.index,
				hint: (chosen) => {
					const said = [];
					if (name !== pointer) {
						said.push(earlier
							? sum + " is the cell " + withIndex(earlier.read.via, now.index, of) + named(" was: the name {array} stands for &{array}[0], the address (& is “the address of”) of its first cell, as {pointer} did.", of)
							: named("The name {array} stands for &{array}[0], the address (& is “the address of”) of its first cell.", of));
					}
					if (chosen === read.index + 1)
						said.push("One cell too far: " + name + " + 0 is " + cellName(base) + ", so the count starts at 0.");
					else if (chosen === read.index - 1)
						said.push("One cell short: " + sum + " is " + cells(now.index, true) + " of " + cellSize(of) + " bytes on from " + cellName(base) + ".");
					else if (chosen === base)
						said.push("That is " + name + " + 0, " + cellName(base) + ": adding " + index + " = " + now.index + " moves on " + cells(now.index) + ", and " + name + " itself stays put.");
					else
						said.push(sum + " counts " + cells(now.index) + " of " + cellSize(of) + " bytes on from " + cellName(base) + ".");
					return said.join(" ");
				},
				answer: "Right: " + sum + " is " + cellName(read.index) + ", " + now.index + " × " + cellSize(of) + " bytes on from " + cellName(base) + "." +
					(name === pointer ? "" : " No pointer is read: the name stands for the address."),
			}, {
				kind: "choice",
				ask: ["And what will the line print after the " + (asksOfBuffer() ? "waiting " : "") + "label ", element("code", {}, now.waiting.trim()), "?"],
				choices: values.map((value) => ({id: value, label: value})),
				right: wrote,
				hint: (chosen) => {
					const other = printed(of).indexOf(chosen);
					return (other === -1 ? "" : "That is " + cellName(other) + "'s value. ") + sum + " reads " + cellName(read.index) + ".";
				},
				answer: "Right: " + cellName(read.index) + " prints " + wrote + "." +
					(exactly(stored) !== wrote ? " Its cell holds exactly " + exactly(stored) + ", the double nearest " + wrote +
						"; std::cout prints 6 significant digits unless told otherwise, which give " + wrote + "." : ""),
			}];
		}
		return [];
	}

	// Which cell the pointer will point at, once the line has set it.
	function lessonPoints({of, now, next, text, words}) {
		const {named, cellName, short} = words;
		if (now.array && next.pointer !== null && next.pointer !== now.pointer) {
			const right = next.array.findIndex((cell) => cell.address === next.pointer);
			if (right === -1)
				return [];
			return [{
				kind: "cell",
				ask: ["Once ", element("code", {}, text), named(" has run, which cell will {pointer} point at? Choose it in the picture.", of)],
				right,
				hint: () => named("The name {array}, used as a value, stands for &", of) + cellName(right, of) +
					named(", the address (& is “the address of”) of its first cell: that is what {pointer} gets.", of),
				answer: named("Right: {pointer} gets the address of ", of) + cellName(right, of) + ", " + short(next.pointer) + ".",
			}];
		}
		return [];
	}

	// What a label the stream is given shows, where it waits in the buffer.
	function lessonBuffer({now, next}) {
		if (asksOfBuffer() && next.read && (next.output + next.waiting).length > (now.output + now.waiting).length) {
			const gave = (next.output + next.waiting).slice((now.output + now.waiting).length);
			const written = next.output.slice(now.output.length);
			const right = written === "" ? "nothing" : written === gave ? "label" : "both";
			const label = gave.trim();
			return [{
				kind: "choice",
				ask: ["What will the output show once the marked line has run?"],
				choices: [
					{id: "nothing", label: "Nothing yet"},
					{id: "label", label: "The label"},
					{id: "both", label: "Label and value"},
				],
				right,
				hint: (chosen) => right === "nothing"
					? (chosen === "both" ? "This line reads no value, and no" : "No") +
					  " std::endl ends it: nothing flushes (writes out) the buffer, where output waits, so the label waits there."
					: "Here the stream writes " + (right === "label" ? "the label at once." : "more than the label."),
				answer: right === "nothing"
					? "Right: the label " + label + " waits in the buffer, not yet written, until std::endl flushes the line."
					: "Right: the output shows " + JSON.stringify(written) + ".",
			}];
		}
		return [];
	}

	// Whether the loop's test lets its body run again.
	function lessonTests({of, now, next, text}) {
		// The loop's test, asked where it lets the body run again as well as
		// where it ends the loop: back at the for line from the body, i++
		// runs and then the test, which goes on into the body; the test that
		// ends the loop is a step of its own, after the last i++.
		const loop = /for \([^;]*;\s*([^;]*);\s*([^)]*)\)/.exec(text);
		const body = loop ? bodyLine(of, now.line) : null;
		const again = loop && !now.loop_ends && !next.loop_ends && now.index !== null && next.index !== null && next.index !== now.index && next.line === body;
		if (loop && now.index !== null && (now.loop_ends || again)) {
			const condition = loop[1].trim();
			const stepping = loop[2].trim();
			const tested = now.loop_ends ? now.index : next.index;
			const filled = condition.replace(/\bi\b/, String(tested));
			const right = next.line === body ? "yes" : "no";
			const {index} = of.names;
			const made = now.loop_ends ? "with " + index + " = " + tested + " that is " : stepping + " makes " + index + " " + tested + ", so that is ";
			return [{
				kind: "choice",
				ask: now.loop_ends ? [index + " is " + now.index + ". Does the loop's body run again?"]
					: [index + " is " + now.index + ". Once ", element("code", {}, stepping), " has run, does the loop's body run again?"],
				choices: [{id: "yes", label: "Yes, once more"}, {id: "no", label: "No, the loop ends"}],
				right,
				hint: () => "The test is " + condition + ": " + made + filled + ", which is " + (right === "yes" ? "true." : "false."),
				answer: "Right: " + (now.loop_ends ? "" : stepping + " makes " + index + " " + tested + ", and ") + filled + " is " +
					(right === "yes" ? "true, so the body runs again." : "false, so the loop ends."),
			}];
		}
		return [];
	}

	// The lesson's last step asks nothing: its line is main's }.
	const lessonKinds = [lessonReads, lessonPoints, lessonBuffer, lessonTests].map((kind) => (at) => at.next ? kind(at) : []);

	// The step k of the lesson's layer as its kinds read it.
	function lessonStepOf(of, k, words) {
		const now = of.steps[k];
		return {of, k, now, next: of.steps[k + 1], text: of.source[now.line - 1].trim(), words};
	}

	page.questions = {questionsAt, stepOf, lessonStepOf, recordingKinds, lessonKinds};
})();
