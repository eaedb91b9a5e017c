// Steps through any program the recorder recorded, as recordings.js holds
// them: every one but main.cpp's lesson, which steps.js shows. The beginner's
// view comes first: the code with the line about to run, every frame on the
// stack with its variables (a scalar as a box, an array as a row of cells, a
// pointer as a box with an arrow into the cell it points at), the output,
// and what the line that just ran did, in sentences made from the step's
// facts; the machine's detail waits behind disclosures. With Predict on, a
// step whose line moves a pointer, reads a cell through a pointer or an
// array's name, prints, or tests a loop asks first, from the recording
// alone. The fragment #PROGRAM/MACHINE/STEP[/DETAIL] names the moment shown.
"use strict";

(function () {
	const page = window.arrayReportPage;
	const root = document.getElementById("general");
	if (!page || !root)
		return;
	const {element, drawn, functionName, codeLine, decoded} = page;
	const $ = (id) => document.getElementById(id);
	const recordings = page.recordings.filter((each) => !each.lesson);
	const programs = page.programs();
	const menu = $("program");
	const machineMenu = $("machine");
	const stack = $("general-stack");
	// The question box follows the code.
	const codeSection = $("code");
	const arrows = $("general-arrows");
	const predictSwitch = $("predict");
	const disclosures = page.detail.disclosuresOf({lesson: false});
	const heading = document.querySelector("h1");
	const lessonHeading = heading ? heading.firstChild.textContent : "";
	let recording = null;
	let step = 0;

	for (const name of programs)
		menu.append(element("option", {value: name}, name));
	// One program needs no menu.
	$("program-choice").hidden = programs.length < 2;

	function machinesOf(program) {
		return recordings.filter((each) => each.program === program);
	}

	// Reads the fragment; what it names that the page has not is said in
	// the notice, and the rest kept.
	function fromFragment() {
		const said = [];
		const parts = window.location.hash.replace(/^#/, "").split("/").map(decoded);
		const program = page.namedProgram();
		const all = machinesOf(program);
		// The program's name may be written in another case.
		const mine = (parts[0] || "").toLowerCase() === program.toLowerCase();
		if (parts[0] && !mine)
			said.push("This page has no program called “" + parts[0] + "”, so it shows " + program + ".");
		const name = mine ? parts[1] || "" : "";
		const named = all.find((each) => each.machine === name) ||
			all.find((each) => each.machine.toLowerCase() === name.toLowerCase());
		recording = named || all[0];
		if (name !== "" && !named)
			said.push(program + " has no recording on a machine called “" + name + "”, so it shows " + recording.machine + ".");
		const linked = controls.linkedStep(mine ? parts[2] || "" : "", recording.steps.length,
			program + " on " + recording.machine);
		step = linked.step;
		said.push(linked.said, controls.openLinked(mine ? (parts[3] || "").toLowerCase() : ""));
		return said.filter(Boolean).join(" ");
	}

	// How values, names and places are said. gdb writes a char as its code
	// and the character: 's' says enough; and a double to 17 digits, where
	// the fewest digits that give the same double back say it shorter (3.4
	// for 3.3999999999999999). The detail has gdb's own.
	function valueText(value) {
		if (value === null || value === undefined)
			return "?";
		if (/^-?\d+\.\d+(e[-+]?\d+)?$|^-?\d+e[-+]?\d+$/.test(String(value)) && Number.isFinite(Number(value)))
			return String(Number(value));
		const character = /^-?\d+ ('(?:[^'\\]|\\.+)')$/.exec(value);
		return character ? character[1].replace(/^'\\0+'$/, "'\\0'") : String(value);
	}

	function variablesOf(at) {
		const found = new Map();
		at.frames.forEach((frame, depth) => {
			for (const seen of frame.variables)
				found.set(depth + ":" + seen.name, seen);
		});
		for (const seen of at.globals || [])
			found.set("global:" + seen.name, seen);
		return found;
	}

	// A variable's name as said at a step: another frame's with its
	// function's name, a global's as such.
	function named(frame, name, at) {
		if (frame === "global")
			return "the global " + name;
		if (at.frames.length > 1 && frame !== at.frames.length - 1 && at.frames[frame])
			return functionName(at.frames[frame]) + "'s " + name;
		return name;
	}

	function cellWords(cell, at) {
		return named(cell.frame, cell.name, at) + (cell.index !== undefined ? "[" + cell.index + "]" : "");
	}

	function targetWords(target, at) {
		if (target.null)
			return "nothing: it is null";
		if (target.unset)
			return "nowhere yet: it is not set";
		if (target.dangling)
			return danglingWords(target);
		if (target.nowhere) {
			if (target.string !== undefined)
				return "the text “" + target.string + "”, which is none of the variables shown";
			if (target.text !== undefined)
				return "a value " + target.text + " that is none of the variables shown";
			return "an address none of the variables shown lies at";
		}
		let said = target.past_end
			? "one past the end of " + named(target.frame, target.name, at) + ", where no cell of it is (it may hold that address, never read there)"
			: cellWords(target, at) + (target.offset ? ", " + target.offset + " bytes into it" : "");
		if (target.also_past_end_of)
			said += " (an address that is also just past the end of " + named(target.also_past_end_of.frame, target.also_past_end_of.name, at) + ")";
		if (target.also_at)
			said += " (where " + cellWords(target.also_at, at) + " also lies)";
		return said;
	}

	function quoted(text) {
		return JSON.stringify(text);
	}

	function counted(count, noun) {
		return count + " " + noun + (count === 1 ? "" : "s");
	}

	// Output quoted in a sentence: a long one by its start and its end, so
	// that the sentence stays a sentence; the pane shows it whole.
	const excerptLength = 60;
	function excerpt(text) {
		if (text.length <= excerptLength)
			return quoted(text);
		return quoted(text.slice(0, excerptLength / 2)) + " … " + quoted(text.slice(-excerptLength / 4)) +
			" (" + counted(text.length, "character") + " in all)";
	}

	// A pointer whose target is gone: its address is kept, the place is
	// not the program's any more, and reading it is undefined behaviour.
	function danglingWords(target) {
		return target.dangling === "deleted"
			? "a block that was deleted: it dangles, and reading through it is undefined behaviour"
			: "where " + target.function.replace(/\(.*$/, "") + "'s " + target.name + " was, in a frame that has returned: it dangles, and reading through it is undefined behaviour";
	}

	// An access outside the array (or the one variable) its address was
	// made from, as the run made it: undefined behaviour, and what lay there.
	function outsideWords(fact, at) {
		const outside = fact.outside;
		const name = named(outside.frame, outside.name, at);
		const where = outside.count === 1 && outside.index !== 0 ? (outside.index < 0 ? "before " : "past ") + name
			: name + "[" + outside.index + "]";
		const side = outside.index < 0 ? "before the start of " : "past the end of ";
		const landed = fact.cell ? cellWords(fact.cell, at) + (fact.indeterminate ? ", which is not set yet," : "") + " lies there"
			: "none of the variables shown lies there";
		return "Undefined behaviour: the line " + (fact.fact === "read" ? "read " : "wrote ") + where + ", " + side + name +
			(outside.count > 1 ? ", which has " + outside.count + " cells" : "") + ". The run " +
			(fact.fact === "read" ? "read whatever was there" : "wrote there all the same") + ": " + landed + ".";
	}

	// A read of a cell no line has set in this lifetime of its frame, and,
	// where the cell is a pointer, the access the line made through the
	// address those bytes happened to hold.
	function indeterminateWords(fact, at, through) {
		const name = cellWords(fact.cell, at);
		return "Undefined behaviour: it read " + name + ", which is not set yet, so its value is " +
			"indeterminate: the run took whatever bytes were there" + (through
			? ", " + through.address + ", and " + (through.fact === "read" ? "read *" : "wrote *") + name +
				" through that address, where none of the variables shown lies."
			: ".");
	}

	// An access through a pointer not yet set, where its own read is not
	// one of the line's.
	function throughUnsetWords(fact, at) {
		const name = named(fact.via.frame, fact.via.pointer, at);
		return "Undefined behaviour: it " + (fact.fact === "read" ? "read *" : "wrote *") + name + " through " + name +
			", which is not set yet: the address it held, " + fact.address + ", is whatever bytes were there.";
	}

	// The lines each function's steps stood at, for the warnings about
	// what it returns.
	const linesOfFunction = new Map();
	function functionLines(name) {
		if (!linesOfFunction.has(name))
			linesOfFunction.set(name, new Set(recording.steps.filter((step) => step.frames[step.frames.length - 1].function === name)
				.map((step) => step.line)));
		return linesOfFunction.get(name);
	}

	// The compiler's warning that a function returns a local's address,
	// beside what this build returned in its place.
	function returnWarningWords(fact) {
		const lines = functionLines(fact.function);
		const warning = (recording.warnings || []).find((each) => lines.has(each.line) && /-Wreturn-(local-addr|stack-address)/.test(each.text));
		if (!warning)
			return "";
		return " The compiler warned at line " + warning.line + ": “" + warning.text + "”" +
			(fact.value !== undefined && /^0x0+$/.test(fact.value) ? "; this build returns a null pointer in that address's place." : ".");
	}

	// Where a pointer of a pair points, said as the array or block it is in.
	function pairedWords(pointer, at) {
		const target = pointer.target;
		const into = target.heap !== undefined ? "the block at " + target.heap : named(target.frame, target.name, at);
		return named(pointer.frame, pointer.pointer, at) + (target.past_end ? " points one past the end of " + into
			: " points into " + into);
	}

	// Two pointers into different arrays, or blocks, taken one from the
	// other or compared, as the run found them when the line did it.
	function pairWords(fact, at) {
		const [left, right] = fact.pointers.map((pointer) => named(pointer.frame, pointer.pointer, at));
		const where = pairedWords(fact.pointers[0], at) + " and " + pairedWords(fact.pointers[1], at);
		if (fact.operation === "subtract")
			return "Undefined behaviour: it took " + right + " from " + left + ", but " + where +
				": C++ subtracts only pointers into the same array, so the result is only how far apart this run placed the two.";
		return "It compared " + left + " and " + right + ", but " + where + ": the order of pointers into two " +
			"different arrays is unspecified (only == and != are defined), so the answer is only where this run placed the two.";
	}

	// How std::cin stands after a read: a failed one leaves what it read
	// into as it was.
	function streamWords(fact) {
		if (fact.state.length === 0)
			return "std::cin is good again: no error state is set.";
		const failed = fact.state.includes("failbit") || fact.state.includes("badbit");
		return (failed ? "The read failed: " : "") + "std::cin's state is now " + joined(fact.state) +
			(failed ? ", so what it was to read into keeps the value it had, and every read after fails until the state is cleared." : ".");
	}

	// A throw, followed to the catch that takes it.
	function thrownWords(fact) {
		const left = fact.left.map((name) => name.replace(/\(.*$/, ""));
		return "It throws: " + (left.length ? joined(left) + (left.length === 1 ? "'s frame leaves" : "'s frames leave") + " the stack, and " : "") +
			fact.caught_in.replace(/\(.*$/, "") + "'s catch takes it, at line " + fact.line + ".";
	}

	function joined(list) {
		return list.length < 2 ? list.join("") : list.slice(0, -1).join(", ") + " and " + list[list.length - 1];
	}

	// An access through an array's name that lands outside the array, as
	// a[3] of an array of three does: the cell the program named, and what
	// really lies there.
	function beyond(fact, at) {
		const all = variablesOf(at);
		const array = all.get(fact.via.frame + ":" + fact.via.name);
		const landed = all.get(fact.cell.frame + ":" + fact.cell.name);
		if (!array || array.kind !== "array" || !landed || !landed.address)
			return null;
		const address = fact.cell.index !== undefined && landed.cells ? parseInt(landed.cells[fact.cell.index].address, 16) : parseInt(landed.address, 16);
		const index = Math.floor((address - parseInt(array.address, 16)) / array.element);
		const name = named(fact.via.frame, fact.via.name, at);
		return name + "[" + index + "] lies " + (index < 0 ? "before the start of " : "past the end of ") + name +
			", which has " + array.count + " cells: the line " + (fact.fact === "read" ? "read " : "wrote ") +
			cellWords(fact.cell, at) + " there.";
	}

	// What a line did, from its facts, said of at, its step.
	function factSentences(facts, at) {
		const said = [];
		const throughPointer = new Set(facts.filter((fact) => fact.via && (fact.via.pointer || fact.via.reference))
			.map((fact) => fact.via.frame + ":" + (fact.via.pointer || fact.via.reference)));
		// A variable read both by its name and through a pointer, as
		// pts[0].x + pp->y reads two parts of pts, says which read is which.
		const readThrough = new Set(facts.filter((fact) => fact.fact === "read" && fact.cell && fact.via && (fact.via.pointer || fact.via.reference))
			.map((fact) => cellKey(fact.cell.frame, fact.cell.name, fact.cell.index)));
		// A store may fill several cells at once, which the access names by
		// its first: the array's change says each cell.
		const changedArrays = new Set(facts.filter((fact) => fact.fact === "changed" && Array.isArray(fact.to))
			.map((fact) => fact.frame + ":" + fact.name));
		const accesses = {read: [], write: []};
		const outsides = [];
		// An access through a pointer not yet set is said with the read
		// of the pointer that gave its address, where the line made both.
		const throughUnset = facts.filter((fact) => fact.through_unset);
		const unsetRead = (fact) => fact.fact === "read" && fact.indeterminate && fact.cell && fact.cell.index === undefined &&
			throughUnset.find((through) => through.via.frame === fact.cell.frame && through.via.pointer === fact.cell.name);
		for (const fact of facts.filter((each) => each.fact === "read" || each.fact === "write")) {
			const cell = fact.cell;
			const via = fact.via;
			if (fact.through_unset) {
				const said = facts.some((each) => unsetRead(each) === fact) ? null : throughUnsetWords(fact, at);
				if (said && !outsides.includes(said))
					outsides.push(said);
				continue;
			}
			if (fact.outside || !cell) {
				const said = fact.outside ? outsideWords(fact, at) : null;
				if (said && !outsides.includes(said))
					outsides.push(said);
				continue;
			}
			if (fact.indeterminate) {
				// The sentence says the read: the line's list of reads does not.
				const said = indeterminateWords(fact, at, unsetRead(fact));
				if (!outsides.includes(said))
					outsides.push(said);
				continue;
			}
			let words = cellWords(cell, at);
			const outside = via.name !== undefined && via.name !== cell.name ? beyond(fact, at) : null;
			if (outside) {
				if (!outsides.includes(outside))
					outsides.push(outside);
				continue;
			}
			if (via.pointer)
				words += " through the pointer " + named(via.frame, via.pointer, at);
			else if (via.reference)
				words += " through the reference " + named(via.frame, via.reference, at);
			else if (via.address)
				words += " through an address the line worked out";
			else if (cell.index !== undefined && fact.fact === "write" && changedArrays.has(cell.frame + ":" + cell.name))
				continue;
			else if (cell.index !== undefined)
				words += " by the array's name";
			else if (fact.fact === "read" && throughPointer.has(cell.frame + ":" + cell.name))
				continue;
			else if (fact.fact === "write")
				continue;
			else if (readThrough.has(cellKey(cell.frame, cell.name, cell.index)))
				words += " by its name";
			if (!accesses[fact.fact].includes(words))
				accesses[fact.fact].push(words);
		}
		const parts = [];
		if (accesses.read.length > 0)
			parts.push("read " + joined(accesses.read));
		if (accesses.write.length > 0)
			parts.push("wrote " + joined(accesses.write));
		if (parts.length > 0)
			said.push("It " + parts.join("; it ") + ".");
		said.push(...outsides);
		for (const fact of facts.filter((each) => each.fact === "pointers"))
			said.push(pairWords(fact, at));
		const pointed = new Set(facts.filter((fact) => fact.fact === "points").map((fact) => fact.frame + ":" + fact.name));
		for (const fact of facts) {
			if (fact.fact === "changed") {
				if (pointed.has(fact.frame + ":" + fact.name))
					continue;
				const who = named(fact.frame, fact.name, at);
				// An array's change names only the cells it changed, each
				// with its old and new value, in the order of cells.
				if (Array.isArray(fact.to)) {
					if (fact.from === null && fact.to.every((value) => value !== null && value !== undefined))
						said.push(who + " is filled: " + joined(fact.to.map(valueText)) + ".");
					else if (fact.from === null)
						said.push(joined(fact.to.map((value, n) => [value, fact.cells[n]]).filter(([value]) => value !== null && value !== undefined)
							.map(([value, k]) => who + "[" + k + "] is set to " + valueText(value))) + ".");
					else
						said.push(joined(fact.cells.map((k, n) => fact.from[n] === null || fact.from[n] === undefined
							? who + "[" + k + "] is set to " + valueText(fact.to[n])
							: who + "[" + k + "] changed from " + valueText(fact.from[n]) + " to " + valueText(fact.to[n]))) + ".");
				} else if (fact.from === null) {
					said.push(who + " is set to " + valueText(fact.to) + ".");
				} else {
					said.push(who + " changed from " + valueText(fact.from) + " to " + valueText(fact.to) + ".");
				}
			} else if (fact.fact === "points") {
				said.push(named(fact.frame, fact.name, at) + " now points at " + targetWords(fact.target, at) + ".");
			} else if (fact.fact === "written" && at === recording.steps[recording.steps.length - 1] && at.waiting !== "") {
				// The program's end flushes what waits; the line did not print it.
				said.push("As the program ends, what waits in the buffer is written: " + excerpt(fact.text) + " goes to the output.");
			} else if (fact.fact === "written") {
				said.push("It printed " + excerpt(fact.text) + ": written to the output.");
			} else if (fact.fact === "waiting" && fact.text !== "") {
				said.push(excerpt(fact.text) + " waits in the stream's buffer, not yet written.");
			} else if (fact.fact === "stderr") {
				said.push("It wrote " + excerpt(fact.text) + " to standard error.");
			} else if (fact.fact === "called") {
				said.push("It calls " + fact.function.replace(/\(.*$/, "") + ", whose frame goes on the stack under its caller's.");
			} else if (fact.fact === "returned") {
				said.push(fact.function.replace(/\(.*$/, "") + " returns" + (fact.value !== undefined ? " " + valueText(fact.value) : "") +
					": its frame leaves the stack." + returnWarningWords(fact));
			} else if (fact.fact === "threw") {
				said.push(thrownWords(fact));
			} else if (fact.fact === "stream") {
				said.push(streamWords(fact));
			} else if (fact.fact === "crashed") {
				said.push("It crashed the program: " + fact.what + " (" + fact.signal + ").");
			}
		}
		// A sentence may begin with a name: only "the" is capitalised.
		return said.map((sentence) => sentence.replace(/^the /, "The "));
	}

	// How the run ended, said at its last step.
	function endWords() {
		const end = recording.end;
		const last = recording.steps[recording.steps.length - 1];
		if (end.stopped === "limit")
			return "The recording stopped here, at its limit of " + counted(end.limit, "step") + ", before the program ended: the page holds the steps so far.";
		if (end.stopped === "time")
			return "The recording stopped after " + end.seconds + " seconds, at line " + last.line +
				", which had not finished: the page holds the steps so far.";
		if (end.lost)
			return "The recorder could not follow the run past line " + last.line + " (" + end.lost + "): the page holds the steps so far.";
		if (last.crash) {
			return "The program crashed at line " + last.line + ": " + last.crash.what + " (" + last.crash.signal + "), and ended there." +
				(last.waiting ? " " + excerpt(last.waiting) + " was still waiting in the buffer, so it was never written." : "");
		}
		return "Then the program has ended, with exit status " + (end.exit ?? 0) + ".";
	}

	function doesWords() {
		const current = recording.steps[step];
		const said = [];
		if (step === 0) {
			said.push("The program starts: " + functionName(current.frames[current.frames.length - 1]) +
				" is about to run line " + current.line + ".");
		} else {
			const previous = recording.steps[step - 1];
			const ran = factSentences(previous.facts, previous);
			said.push("Line " + previous.line + " ran. " + (ran.length > 0 ? ran.join(" ") : "It changed nothing shown here."));
		}
		if (step === recording.steps.length - 1) {
			const last = factSentences(current.facts, current);
			said.push("This is the last step: line " + current.line + (last.length > 0 ? ". " + last.join(" ") : "."), endWords());
		} else {
			said.push("Next: line " + current.line + ".");
		}
		return said.join(" ");
	}

	// Addresses are written short: the hex digits that every variable's
	// address in the recording shares are left out, keeping at least four.
	const shortCache = new Map();
	function shared(of) {
		if (!shortCache.has(of)) {
			const all = [];
			for (const at of of.steps) {
				for (const seen of variablesOf(at).values()) {
					if (seen.address)
						all.push(seen.address.replace(/^0x/, ""));
				}
			}
			const width = Math.max(0, ...all.map((each) => each.length));
			const padded = all.map((each) => each.padStart(width, "0"));
			let same = 0;
			while (same < width - 4 && padded.every((each) => each[same] === padded[0][same]))
				same++;
			shortCache.set(of, {width, prefix: padded.length ? padded[0].slice(0, same) : ""});
		}
		return shortCache.get(of);
	}

	function short(address) {
		const {width, prefix} = shared(recording);
		const digits = address.replace(/^0x/, "").padStart(width, "0");
		return prefix && digits.startsWith(prefix) ? "…" + digits.slice(prefix.length) : address;
	}

	// The picture: each frame, main's first, with its variables.
	function cellKey(frame, name, index) {
		return frame + ":" + name + (index === undefined || index === null ? "" : ":" + index);
	}

	function targetKey(target) {
		if (!target || target.frame === undefined)
			return null;
		return cellKey(target.frame, target.name, target.index);
	}

	// The cells the line that just ran read, by key.
	function readBy(previous) {
		const read = new Set();
		for (const fact of previous ? previous.facts : []) {
			if (fact.fact === "read" && fact.cell)
				read.add(cellKey(fact.cell.frame, fact.cell.name, fact.cell.index));
		}
		return read;
	}

	function sameFrame(at, other, frame) {
		return frame === "global" || other && other.frames[frame] && at.frames[frame] &&
			other.frames[frame].function === at.frames[frame].function;
	}

	function drawStack(current, previous, question) {
		const choosing = question && question.kind === "cell";
		const at = choosing ? progress() : null;
		const before = previous ? variablesOf(previous) : new Map();
		const read = readBy(previous);
		const pointers = [];
		for (const [key, seen] of variablesOf(current)) {
			if ((seen.kind === "pointer" || seen.kind === "reference") && seen.target)
				pointers.push({key, seen});
		}
		const memory = window.arrayReportMemory;
		const drawing = memory ? memory.context(short, previous, current) : null;
		// A part memory.js draws is chosen the way a cell is.
		if (drawing && choosing) {
			drawing.choose = (made, key, label) => {
				made.classList.add("choosable");
				if (made.tagName !== "BUTTON") {
					made.setAttribute("role", "button");
					made.setAttribute("tabindex", "0");
				}
				made.setAttribute("aria-label", label + (at.tried.includes(key) ? ", tried" : ""));
				if (at.tried.includes(key))
					made.classList.add("tried");
				made.addEventListener("click", (event) => {
					event.stopPropagation();
					choose(key);
				});
				made.addEventListener("keydown", (event) => {
					if (event.key === "Enter" || event.key === " ") {
						event.preventDefault();
						event.stopPropagation();
						choose(key);
					}
				});
			};
		}
		const pastEnds = new Set(pointers.filter(({seen}) => seen.target.past_end).map(({seen}) => cellKey(seen.target.frame, seen.target.name)));
		const cellTag = choosing ? "button" : "span";
		const makeCell = (key, text, label, classes) => {
			const made = element(cellTag, {class: classes.join(" "), "data-cell": key});
			made.textContent = text;
			if (choosing) {
				made.type = "button";
				made.setAttribute("aria-label", label + (at.tried.includes(key) ? ", tried" : ""));
				if (at.tried.includes(key))
					made.classList.add("tried");
				made.addEventListener("click", () => choose(key));
			}
			return made;
		};
		const variableView = (frame, seen) => {
			const key = cellKey(frame, seen.name);
			const was = sameFrame(current, previous, frame) ? before.get(frame + ":" + seen.name) : undefined;
			const view = element("div", {class: "var " + seen.kind, "data-name": seen.name});
			const label = element("p", {class: "var-name"});
			label.append(element("code", {class: "name"}, seen.name), " ", element("span", {class: "type"}, seen.type + (seen.parameter ? ", a parameter" : "")));
			view.append(label);
			const changedNow = was !== undefined && JSON.stringify(was.value ?? was.text ?? was.cells?.map((cell) => cell.value) ?? null) !==
				JSON.stringify(seen.value ?? seen.text ?? seen.cells?.map((cell) => cell.value) ?? null);
			if (seen.kind === "scalar") {
				const classes = ["cell", "scalar-cell"];
				// A cell the line read and then wrote shows as changed.
				if (changedNow)
					classes.push("changed");
				else if (read.has(key))
					classes.push("read");
				if (seen.unset)
					classes.push("unset");
				const box = makeCell(key, seen.unset ? "?" : valueText(seen.value), seen.name + (seen.unset ? ", not set yet" : ", holding " + valueText(seen.value)), classes);
				const row = element("div", {class: "scalar-row"});
				row.append(box);
				if (seen.unset)
					row.append(element("span", {class: "said"}, "not set yet"));
				if (seen.address)
					row.append(element("span", {class: "address"}, short(seen.address)));
				view.append(row);
			} else if (seen.kind === "array") {
				const row = element("div", {class: "cells-row"});
				const count = seen.count;
				for (let k = 0; k < count; k++) {
					const cell = seen.cells && !seen.cells[k].unset ? seen.cells[k] : null;
					const cellAddress = cell ? cell.address : "0x" + (parseInt(seen.address, 16) + k * seen.element).toString(16);
					const classes = ["cell"];
					if (cell && was && was.cells && was.cells[k] && was.cells[k].value !== cell.value || cell && was && !was.cells)
						classes.push("changed");
					else if (read.has(cellKey(frame, seen.name, k)))
						classes.push("read");
					if (!cell)
						classes.push("unset");
					const wrap = element("span", {class: "cell-wrap"});
					wrap.append(element("span", {class: "index"}, "[" + k + "]"),
						makeCell(cellKey(frame, seen.name, k), cell ? valueText(cell.value) : "?",
							seen.name + "[" + k + "]" + (cell ? ", holding " + valueText(cell.value) : ", not set yet"), classes),
						element("span", {class: "address"}, short(cellAddress)));
					row.append(wrap);
				}
				// One past the end: drawn where a pointer points there, and
				// for every array while a cell is to be chosen.
				if (pastEnds.has(key) || choosing) {
					const wrap = element("span", {class: "cell-wrap past-end"});
					const end = "0x" + (parseInt(seen.address, 16) + count * seen.element).toString(16);
					wrap.append(element("span", {class: "index"}, "[" + count + "]"),
						makeCell(cellKey(frame, seen.name, count), "past the end", "one past the end of " + seen.name, ["cell", "past-end-cell"]),
						element("span", {class: "address"}, short(end)));
					row.append(wrap);
				}
				view.append(row);
				if (seen.unset)
					view.append(element("p", {class: "said"}, "not set yet: its cells hold whatever was there"));
				else if (seen.string !== undefined)
					view.append(element("p", {class: "said string"}, "as text: " + quoted(seen.string)));
			} else if (seen.kind === "pointer" || seen.kind === "reference") {
				const target = seen.target || {};
				const row = element("div", {class: "pointer-row"});
				const classes = ["box", "pointer-box"];
				if (was && was.value !== seen.value)
					classes.push("changed");
				// A pointer's box is a cell too, which a pointer to it points into.
				const box = element("span", {class: classes.join(" "), "data-pointer": key, "data-cell": key});
				box.append(element("span", {class: "dot", "aria-hidden": "true"}),
					element("span", {class: "held"}, seen.unset ? "?" : target.null ? "null" : seen.value ? short(seen.value) : "?"));
				row.append(box);
				const words = seen.kind === "reference" ? "refers to " : "points at ";
				if (target.null)
					row.append(element("span", {class: "said"}, "null: points at nothing"));
				else if (target.unset || seen.unset)
					row.append(element("span", {class: "said"}, "not set yet: holds whatever was there"));
				else if (target.dangling)
					row.append(element("span", {class: "said dangling"}, "points " + danglingWords(target)));
				else if (memory && memory.words(target, current))
					row.append(element("span", {class: "said"}, words + memory.words(target, current)));
				else if (target.nowhere)
					row.append(element("span", {class: "said"}, words + (target.string !== undefined ? "the text " + quoted(target.string)
						: target.text !== undefined ? target.text : "memory") + ", none of the variables shown"));
				else if (target.past_end)
					row.append(element("span", {class: "said"}, "one past the end of " + target.name));
				else
					row.append(element("span", {class: "said"}, words + cellWords(target, current)));
				if (target.also_past_end_of)
					row.append(element("span", {class: "said also"}, "also just past the end of " + target.also_past_end_of.name));
				view.append(row);
				if (seen.text !== undefined)
					view.append(element("p", {class: "said"}, seen.text));
			} else if (memory && seen.model) {
				view.append(memory.variable(frame, seen, was, drawing));
			} else {
				// Structures, containers and the rest, as gdb printed them.
				view.append(element("code", {class: "as-printed"}, seen.text ?? ""));
			}
			return view;
		};
		const frames = current.frames.map((frame, depth) => {
			const view = element("section", {class: "frame", "data-frame": String(depth),
				"aria-label": functionName(frame) + "'s frame"});
			const title = element("h3", {}, functionName(frame) + "'s frame");
			if (depth < current.frames.length - 1)
				title.append(element("span", {class: "hint"}, " waits at line " + frame.line));
			else if (depth > 0)
				title.append(element("span", {class: "hint"}, " called from line " + current.frames[depth - 1].line));
			view.append(title);
			if (frame.variables.length === 0)
				view.append(element("p", {class: "said"}, "no variables"));
			view.append(...frame.variables.map((seen) => variableView(depth, seen)));
			return view;
		});
		if ((current.globals || []).length > 0) {
			const view = element("section", {class: "frame globals", "data-frame": "global", "aria-label": "globals"});
			view.append(element("h3", {}, "Globals"), ...current.globals.map((seen) => variableView("global", seen)));
			frames.push(view);
		}
		if (memory) {
			frames.push(...memory.areas(current, previous, drawing));
			pointers.push(...drawing.pointers);
		}
		// Cells to choose from listen for the choice, so they are made anew.
		if (memory && !choosing)
			memory.patch(stack, frames);
		else
			stack.replaceChildren(...frames);
		arrowsOf = {current, previous, pointers};
		drawArrows(current, previous, pointers);
	}

	// The arrows follow the frames wherever their layout moves them.
	let arrowsOf = null;
	if (window.ResizeObserver) {
		new ResizeObserver(() => {
			if (arrowsOf && !root.hidden)
				drawArrows(arrowsOf.current, arrowsOf.previous, arrowsOf.pointers);
		}).observe(stack);
	}

	// Each pointer's arrow, from the dot in its box into the cell it
	// points at, drawn over the frames once they are laid out.
	function drawArrows(current, previous, pointers) {
		const holder = stack.parentElement.getBoundingClientRect();
		arrows.setAttribute("width", String(Math.ceil(holder.width)));
		arrows.setAttribute("height", String(Math.ceil(holder.height)));
		const before = previous ? variablesOf(previous) : new Map();
		const parts = [drawn("defs")];
		const marker = drawn("marker", {id: "general-head", viewBox: "0 0 10 10", refX: 9, refY: 5,
			markerUnits: "userSpaceOnUse", markerWidth: 9, markerHeight: 9, orient: "auto-start-reverse"});
		marker.append(drawn("path", {d: "M0,0 L10,5 L0,10 z", class: "head"}));
		parts[0].append(marker);
		let drawnCount = 0;
		const endsAt = new Map();
		for (const {key, seen} of pointers) {
			const into = window.arrayReportMemory?.targetKey(seen.target) ?? targetKey(seen.target);
			const box = stack.querySelector("[data-pointer=\"" + CSS.escape(key) + "\"] .dot");
			const cell = into && stack.querySelector("[data-cell=\"" + CSS.escape(into) + "\"]");
			if (!box || !cell)
				continue;
			const from = box.getBoundingClientRect();
			const to = cell.getBoundingClientRect();
			const sx = from.left + from.width / 2 - holder.left;
			const sy = from.top + from.height / 2 - holder.top;
			// Into the cell near its left edge, clear of the address written
			// under it, from below it (or above, for a cell lower down).
			// Arrows into one cell end side by side, each named.
			const sharing = endsAt.get(into) || 0;
			endsAt.set(into, sharing + 1);
			const ex = to.left + 6 + 7 * sharing - holder.left;
			const above = to.top + to.height / 2 < from.top;
			const ey = (above ? to.bottom - 4 : to.top + 4) - holder.top;
			const around = (cell.closest(".cell-wrap, .scalar-row") || cell).getBoundingClientRect();
			// Out of the box to the left, along the stack's edge in a lane
			// of its own, and under (or over) the cell's row: across no other
			// cell.
			const gutter = 3 + 3.5 * (drawnCount++ % 7);
			const turn = (above ? Math.max(around.bottom, to.bottom + 14) + 2 : Math.min(around.top, to.top - 14) - 2) - holder.top;
			const was = before.get(key);
			const moved = !was || was.value !== seen.value;
			parts.push(drawn("path", {class: moved && previous ? "arrow changed" : "arrow",
				d: `M ${sx} ${sy} L ${gutter + 6} ${sy} Q ${gutter} ${sy}, ${gutter} ${sy + (above ? -6 : 6)} ` +
					`L ${gutter} ${turn + (above ? 6 : -6)} Q ${gutter} ${turn}, ${gutter + 6} ${turn} L ${ex - 8} ${turn} ` +
					`Q ${ex} ${turn}, ${ex} ${ey + (above ? 6 : -6)} L ${ex} ${ey}`,
				"marker-end": "url(#general-head)", "data-from": key, "data-to": into}));
			// Its name at its end, so that arrows into one row are told apart.
			parts.push(drawn("text", {class: "arrow-name", x: ex + 4, y: above ? ey - 3 - 10 * sharing : ey + 11 + 10 * sharing, "data-from": key},
				seen.name || key.replace(/^[^:]*:/, "")));
		}
		arrows.replaceChildren(...parts);
	}

	// Predict: the kinds of question any recording asks, said as this view
	// says names, cells and values.
	const words = {named, cellKey, targetKey, cellWords, targetWords, joined, quoted, valueText, variablesOf};
	const questionCache = new Map();
	function questionsAt(k) {
		const cacheKey = recording.program + "/" + recording.machine + "/" + k;
		if (!questionCache.has(cacheKey))
			questionCache.set(cacheKey, page.questions.questionsAt(page.questions.recordingKinds, page.questions.stepOf(recording, k, words)));
		return questionCache.get(cacheKey);
	}

	function predicting() {
		return predictSwitch.checked && recording.steps.length > 0;
	}

	const controls = page.stepControls({
		recording: () => recording.program + "/" + recording.machine,
		step: () => step,
		count: () => recording.steps.length,
		goTo: (to) => {
			step = to;
		},
		shown: () => !root.hidden && recording !== null,
		questions: () => questionsAt(step),
		predicting,
		show,
		focus: focusQuestion,
		tallyAfter: () => [],
		stage: () => root.querySelector(".stage"),
		disclosures,
		fragment: (detail) => "#" + encodeURIComponent(recording.program) + "/" + recording.machine +
			(recording.steps.length > 0 ? "/" + (step + 1) : "") + (detail ? "/" + detail : ""),
	});
	const {progress, openQuestion, choose, showQuestion, say, go, toFragment} = controls;

	// After an answer, focus stays with the question: on the next one's
	// first choice, or on Next once the step is answered.
	function focusQuestion() {
		const next = openQuestion();
		if (next) {
			const first = next.kind === "cell" ? stack.querySelector("button.cell") : $("choices").querySelector("button");
			first?.focus({preventScroll: true});
		} else if (!$("next").disabled) {
			$("next").focus({preventScroll: true});
		}
	}

	function showSource(current, previous) {
		const listing = page.drawListing(recording.program + "/" + recording.machine,
			recording.program + (current ? ", with the line about to run marked" : ""),
			() => recording.source.map((text, index) => withWarnings(codeLine(text, index + 1), index + 1)));
		page.markLines(listing, current, previous);
		// The marked line, with a line on either side, stays in view: where
		// one of them is out of it, the marked line goes a third of the way
		// down, as far as the three fit.
		const marked = listing.querySelector("li.current");
		if (marked) {
			const above = marked.previousElementSibling || marked;
			const below = marked.nextElementSibling || marked;
			const bottom = below.offsetTop + below.offsetHeight;
			if (above.offsetTop < listing.scrollTop || bottom > listing.scrollTop + listing.clientHeight)
				listing.scrollTop = Math.max(Math.min(marked.offsetTop - listing.clientHeight / 3, above.offsetTop - 4), bottom - listing.clientHeight + 4);
		}
	}

	// At the last step of a run that exited, what the exit flushed is
	// written: the page shows the output as the program left it.
	function flushedAtExit(current) {
		const end = recording.end;
		return current === recording.steps[recording.steps.length - 1] && !current.crash && !end.stopped &&
			typeof end.stdout === "string" && end.stdout.startsWith(current.stdout);
	}

	// The compiler's warnings, each under the line it is about.
	function withWarnings(item, line) {
		for (const warning of (recording.warnings || []).filter((each) => each.line === line))
			item.append(element("span", {class: "warning"}, "The compiler warns: " + warning.text));
		return item;
	}

	function showOutput(current) {
		const exited = flushedAtExit(current);
		const stdout = exited ? recording.end.stdout : current.stdout;
		const {count} = page.showWritten(recording.program + "/" + recording.machine, stdout, {waiting: exited ? "" : current.waiting});
		page.countOutput(count, {nothing: stdout === "", note: exited && current.stdout !== stdout ? ", written at its end" : ""});
		// Standard error apart, where the program writes to it.
		const any = recording.steps.some((at) => at.stderr !== "") || (recording.end.stderr || "") !== "";
		$("errors").hidden = !any;
		$("stderr").textContent = current.stderr;
		showInput(current);
	}

	// What the program was given to read, and how std::cin stands now.
	function showInput(current) {
		const reads = recording.stdin !== undefined || recording.steps.some((at) => at.stdin_state);
		$("input").hidden = !reads;
		if (!reads)
			return;
		$("stdin").textContent = recording.stdin ? recording.stdin : "(empty: every read finds the end of the input)";
		$("input-state").textContent = current.stdin_state ? "std::cin: " + joined(current.stdin_state) : "";
	}

	function showDetail(current) {
		page.detail.showVariables(current);
		page.detail.showInstructions(page.detail.lineInstructions(recording, current));
		page.detail.showWaiting(flushedAtExit(current) ? "" : current.waiting);
	}

	function showRecorded() {
		page.detail.showRecorded(recording.program + " on " + recording.title + ", built by " + recording.compiler +
			(recording.steps.length === 0 ? ": it did not compile."
				: " and recorded with " + recording.debugger + ": " + counted(recording.steps.length, "step") + "."));
	}

	function showCompileError() {
		showSource(null, null);
		$("compile").hidden = false;
		$("compiler-says").textContent = recording.end.compile_error ?? "";
		$("position").textContent = recording.program + " does not compile";
		for (const part of root.querySelectorAll(".runs"))
			part.hidden = true;
		page.detail.stepless();
		$("code-legend").hidden = true;
		$("out").hidden = true;
		controls.showControls(false, codeSection, "What the line did and does");
		$("tally").hidden = true;
	}

	function show() {
		menu.value = recording.program;
		machineMenu.replaceChildren(...machinesOf(recording.program).map((each) =>
			element("option", {value: each.machine, title: each.title}, each.machine)));
		machineMenu.dataset.view = "general";
		machineMenu.value = recording.machine;
		if (heading)
			heading.firstChild.textContent = recording.program + ", step by step";
		document.title = recording.program + ", step by step";
		page.takeCode(root.querySelector(".stage"), {lesson: false});
		page.detail.takeDetail(root, {lesson: false});
		showRecorded();
		page.takeOutput(root.querySelector(".stage > .memory"));
		if (recording.steps.length === 0) {
			showCompileError();
			toFragment();
			return;
		}
		for (const part of root.querySelectorAll(".runs"))
			part.hidden = false;
		controls.showControls(true, codeSection, "What the line did and does");
		const current = recording.steps[step];
		const previous = step > 0 ? recording.steps[step - 1] : null;
		controls.showPosition(current.line, recording.source[current.line - 1].trim());
		$("does").textContent = doesWords();
		const question = openQuestion();
		showSource(current, previous);
		showQuestion(question);
		drawStack(current, previous, question);
		showOutput(current);
		showDetail(current);
		toFragment();
	}

	// Shows this view where the fragment names one of its programs, and
	// leaves the page to the lesson's where it names main.cpp.
	function arrive() {
		const mine = !page.lessonShown() && page.namedProgram() !== null;
		root.hidden = !mine;
		$("static").hidden = mine || $("static").hidden;
		$("about-static").hidden = mine || $("about-static").hidden;
		const footer = document.querySelector("footer");
		if (footer)
			footer.hidden = mine;
		if (!mine) {
			menu.value = page.lessonProgram;
			if (heading)
				heading.firstChild.textContent = lessonHeading;
			return;
		}
		const said = fromFragment();
		show();
		say(said);
	}

	machineMenu.addEventListener("change", () => {
		if (root.hidden || !recording)
			return;
		recording = machinesOf(recording.program).find((each) => each.machine === machineMenu.value) || recording;
		go(Math.min(step, recording.steps.length - 1));
	});
	menu.addEventListener("change", () => {
		const chosen = menu.value;
		if (page.isLessonProgram(chosen)) {
			// The lesson's own link, on the machine it showed last.
			predictSwitch.checked = page.chosenPredict();
			const lessonMachine = page.lessonMachine && page.lessonMachine();
			window.location.hash = lessonMachine ? "#" + lessonMachine + "/1" : "#";
			return;
		}
		const all = machinesOf(chosen);
		const keep = recording && all.find((each) => each.machine === recording.machine);
		predictSwitch.checked = page.chosenPredict();
		window.location.hash = "#" + encodeURIComponent(chosen) + "/" + (keep || all[0]).machine + "/1";
	});
	window.addEventListener("hashchange", arrive);
	let drawnWidth = 0;
	window.addEventListener("resize", () => {
		if (!root.hidden && recording && recording.steps.length > 0 && stack.clientWidth !== drawnWidth) {
			drawnWidth = stack.clientWidth;
			show();
		}
	});

	if (recordings.length > 0)
		arrive();
	drawnWidth = stack.clientWidth;
})();
