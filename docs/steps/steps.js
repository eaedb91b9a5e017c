// Steps through the recorded runs of array-report: the recordings that
// recordings.js holds, loaded before this one, those of main.cpp that carry
// its lesson, each with the view the recorder worked out for it and the
// names it gives the array, the pointer and the index. The beginner's view
// comes first: the code with the line about to run, a picture of the array
// and the pointer as the lines that have run left them, and the output; the
// machine's detail waits behind disclosures. With Predict on, a step whose line does
// something the learner can work out asks first, and every question, its
// choices, its answer and its hints are made from the trace. The fragment
// #MACHINE/STEP, or #MACHINE/STEP/DETAIL with a disclosure open, names the
// moment shown, STEP counting from 1, so that a teacher can link it; a link
// that names something the page does not have says so and shows what it
// can; ?predict=on or ?predict=off in a link says whether it asks.
"use strict";

(function () {
	const {element, drawn, codeLine, markLines, takeCode, drawListing, takeOutput, showWritten, countOutput, decoded, lessonShown, lessonProgram, stepControls, recordings} = window.arrayReportPage;
	// The recording's own step behind each of the lesson's: the lesson
	// has one more at the test that ends each loop, which the recording
	// passes over, so that one has the step before it.
	function recordedSteps(recording) {
		let k = -1;
		return recording.lesson.steps.map((step) => recording.steps[step.loop_ends ? k : ++k]);
	}

	// Each recording's lesson as the recorder worked it out, with the
	// recording's own machine, tools and source, and each step's
	// instructions looked up in the lesson's table of them.
	const traces = recordings.filter((each) => each.lesson).map((recording) => {
		const lesson = recording.lesson;
		const {array, pointer} = lesson.names;
		return {...lesson, machine: recording.machine, title: recording.title, compiler: recording.compiler,
			debugger: recording.debugger, emulator: recording.emulator, source: recording.source,
			cells: {array: lesson.cells[array], pointer: lesson.cells[pointer]},
			sizeof: {array: lesson.sizeof[array], pointer: lesson.sizeof[pointer]},
			recorded: recordedSteps(recording),
			steps: lesson.steps.map((step) => ({...step,
				instructions: step.instructions.map((address) => ({address, ...lesson.instructions[address]}))}))};
	});
	if (traces.length === 0)
		return;

	const $ = (id) => document.getElementById(id);
	const machineSelect = $("machine");
	const showBlanks = $("show-blanks");
	const source = $("source");
	const picture = $("picture");
	const detail = window.arrayReportPage.detail;
	const disclosures = detail.disclosuresOf({lesson: true});
	const predictSwitch = $("predict");
	let trace = traces[0];
	let step = 0;

	// The menu of machines, which the other view fills with its own while
	// it is shown.
	function showMachines() {
		if (machineSelect.dataset.view !== "lesson") {
			machineSelect.replaceChildren(...traces.map((each) =>
				element("option", {value: each.machine, title: each.title}, each.machine)));
			machineSelect.dataset.view = "lesson";
		}
		machineSelect.value = trace.machine;
	}

	// A sentence with the names the recording gives the array, the
	// pointer and the index in place of {array}, {pointer} and {index}.
	function named(text, of = trace) {
		return text.replace(/\{(array|pointer|index)\}/g, (all, role) => of.names[role]);
	}

	// A read's expression, p + i, with i's value in place of i.
	function withIndex(via, value, of = trace) {
		return via.slice(0, via.length - of.names.index.length) + String(value);
	}

	// The page's own words that name the array, the pointer or the index.
	function showNames() {
		for (const each of $("stepper").querySelectorAll("[data-role]"))
			each.textContent = trace.names[each.dataset.role];
		$("cells").setAttribute("aria-label", named("The cells of {array}, to choose from"));
	}

	// The program menu takes main.cpp to the machine the lesson showed last.
	window.arrayReportPage.lessonMachine = () => trace.machine;

	// The array's shape, as the trace has it: how many cells, and the
	// bytes of each.
	function cellCount(of) {
		const filled = of.steps.find((each) => each.array !== null);
		return filled ? filled.array.length : 0;
	}

	function cellSize(of) {
		return of.sizeof.array / cellCount(of);
	}

	const numberWords = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"];
	function inWords(count) {
		return numberWords[count] || String(count);
	}

	// Each element as the program prints it, read from what the recorded run
	// wrote by its last step: "3.4", where gdb shows 3.3999999999999999.
	const printedCache = new Map();
	function printed(of) {
		if (!printedCache.has(of)) {
			const values = [];
			const output = of.steps[of.steps.length - 1].output;
			const line = new RegExp("^\\*\\((?:" + of.names.pointer + "|" + of.names.array + ") \\+ (\\d+)\\) : (.*)$", "gm");
			for (const match of output.matchAll(line)) {
				if (values[Number(match[1])] === undefined)
					values[Number(match[1])] = match[2];
			}
			printedCache.set(of, values);
		}
		return printedCache.get(of);
	}

	function printedValue(k, cell) {
		return printed(trace)[k] ?? cell.value;
	}

	// A double's exact value in decimal, which every double has: gdb's
	// 17 digits are only enough to tell it from its neighbours.
	function exactly(text) {
		const view = new DataView(new ArrayBuffer(8));
		view.setFloat64(0, Number(text));
		const bits = view.getBigUint64(0);
		const exponent = Number((bits >> 52n) & 0x7ffn);
		let mantissa = bits & ((1n << 52n) - 1n);
		if (exponent === 0x7ff || !Number.isFinite(Number(text)))
			return text;
		if (exponent !== 0)
			mantissa |= 1n << 52n;
		const sign = bits >> 63n ? "-" : "";
		const power = (exponent === 0 ? 1 : exponent) - 1075;
		if (power >= 0)
			return sign + (mantissa << BigInt(power)).toString();
		const digits = (mantissa * 5n ** BigInt(-power)).toString().padStart(-power + 1, "0");
		const whole = digits.slice(0, digits.length + power);
		const fraction = digits.slice(digits.length + power).replace(/0+$/, "");
		return sign + whole + (fraction ? "." + fraction : "");
	}

	// The rows of the detailed table, made once for each number of cells
	// and filled at each step, so that a screen reader keeps its place in it.
	const columns = ["pointer", "element", "address", "printed", "value", "bytes"];
	let rows = [];
	function makeRows(count) {
		if (rows.length === count)
			return;
		rows = [];
		for (let k = 0; k < count; k++) {
			const row = document.createElement("tr");
			row.dataset.index = String(k);
			const cells = columns.map((column, index) => {
				const cell = document.createElement(index === 1 ? "th" : "td");
				if (index === 1)
					cell.scope = "row";
				cell.className = column;
				row.append(cell);
				return cell;
			});
			cells[1].textContent = cellName(k);
			rows.push({row, cells});
		}
		$("array").tBodies[0].replaceChildren(...rows.map((each) => each.row));
	}

	// Addresses are written short: the hex digits that every address shown
	// for this machine shares are left out, keeping at least four.
	function digits(address) {
		return address.replace(/^0x/, "");
	}

	function shortLength(of) {
		const all = [of.cells.pointer, of.cells.array];
		const filled = of.steps.find((each) => each.array !== null);
		if (filled)
			all.push(...filled.array.map((cell) => cell.address));
		const width = Math.max(...all.map((address) => digits(address).length));
		const padded = all.map((address) => digits(address).padStart(width, "0"));
		let shared = 0;
		while (shared < width && padded.every((each) => each[shared] === padded[0][shared]))
			shared++;
		return Math.max(4, width - shared);
	}

	function short(address) {
		const tail = digits(address).slice(-shortLength(trace));
		return "…" + tail;
	}

	// What the … of a short address stands for.
	function leftOut() {
		const whole = digits(trace.cells.array);
		return "0x" + whole.slice(0, whole.length - shortLength(trace));
	}

	// A short address with the digits that differ from another's emphasised.
	function shortAgainst(address, against) {
		const tail = short(address);
		const other = short(against);
		const made = element("code");
		for (let k = 0; k < tail.length; k++) {
			if (tail[k] !== other[k])
				made.append(element("strong", {}, tail[k]));
			else
				made.append(tail[k]);
		}
		return made;
	}

	function forgiving(name) {
		return name.toLowerCase().replace(/_/g, "-");
	}

	// Reads the fragment; what it names that the page has not is said in
	// the notice, and the rest kept.
	function fromFragment() {
		const said = [];
		const parts = window.location.hash.replace(/^#/, "").split("/");
		const name = decoded(parts[0] || "");
		const named = traces.find((each) => each.machine === name) ||
			traces.find((each) => forgiving(each.machine) === forgiving(name));
		trace = named || traces[0];
		if (name !== "" && (!named || named.machine !== name))
			said.push("This page has no machine called “" + name + "”, so it shows " + trace.machine + ".");
		const linked = controls.linkedStep(decoded(parts[1] || ""), trace.steps.length, trace.machine);
		step = linked.step;
		said.push(linked.said, controls.openLinked(decoded(parts[2] || "")));
		return said.filter(Boolean).join(" ");
	}

	// The code on a line, for announcing it.
	function code(line) {
		return trace.source[line - 1].trim();
	}

	function showSource(current, previous) {
		drawListing("lesson/" + trace.machine, lessonProgram + ", with the line about to run marked",
			() => trace.source.map((text, index) => codeLine(text, index + 1)));
		markLines(source, current, previous);
	}

	// What the step changed from the one before it.
	function changes(current, previous) {
		if (previous === null)
			return {cells: [], p: false, i: false};
		const cells = current.array === null ? [] : current.array.map((cell, k) =>
			previous.array === null || previous.array[k].value !== cell.value).flatMap((changed, k) => changed ? [k] : []);
		return {cells, pointer: current.pointer !== previous.pointer, index: current.index !== previous.index};
	}

	// The picture, drawn to the width it has, in the pixels it is shown in,
	// so that its text stays readable on a phone. It shows what the lines
	// that have run left: the cell the line that just ran read, beside what
	// it printed, and, once a prediction has named it, the cell the line
	// about to run reads.
	function showPicture(current, previous) {
		const width = Math.max(280, Math.floor(picture.parentElement.clientWidth));
		const narrow = width < 520;
		const count = cellCount(trace);
		const size = cellSize(trace);
		const changed = changes(current, previous);
		const margin = 8;
		const cellWidth = (width - 2 * margin) / count;
		const cellTop = narrow ? 38 : 48;
		const cellHeight = narrow ? 48 : 64;
		const cellBottom = cellTop + cellHeight;
		const rowTop = cellBottom + (narrow ? 24 : 44);
		const boxHeight = narrow ? 36 : 40;
		const height = rowTop + boxHeight + (narrow ? 2 : 6);
		picture.setAttribute("width", String(width));
		picture.setAttribute("height", String(height));
		picture.setAttribute("viewBox", "0 0 " + width + " " + height);
		const cellX = (k) => margin + k * cellWidth;
		const parts = [];
		parts.push(drawn("defs", {}, null));
		const arrowHead = (id) => {
			const marker = drawn("marker", {id, viewBox: "0 0 10 10", refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: "auto-start-reverse"});
			marker.append(drawn("path", {d: "M0,0 L10,5 L0,10 z", class: id}));
			return marker;
		};
		parts[0].append(arrowHead("head-pointer"), arrowHead("head-read"));

		// The read shown: the one that has run, or the one predicted.
		const ran = previous && previous.read;
		const foreseen = !ran && current.read && predicted() ? current.read : null;
		const read = ran || foreseen;
		const throughName = read && read.sum.from !== trace.names.pointer;
		const nameWidth = trace.names.array.length * 8.6;
		const heading = drawn("text", {x: margin, y: narrow ? 12 : 14, class: "label"});
		heading.append(drawn("tspan", {id: "array-name", class: "code strong"}, trace.names.array));
		if (!throughName) {
			heading.append(drawn("tspan", {class: "muted"}, "  " + inWords(count) + " doubles" +
				(narrow ? "" : ", " + size + " bytes each, one after another")));
		}
		parts.push(heading);
		const addresses = (current.array || trace.steps.find((each) => each.array !== null)?.array || []).map((cell) => cell.address);
		// Drawn over the arrows, which on a narrow screen cross them.
		const addressLabels = [];
		for (let k = 0; k < count; k++) {
			const centre = cellX(k) + cellWidth / 2;
			parts.push(drawn("text", {x: centre, y: cellTop - 6, class: "index code", "text-anchor": "middle"},
				narrow ? "[" + k + "]" : cellName(k)));
			const classes = ["cell"];
			if (changed.cells.includes(k))
				classes.push("changed");
			if (read && read.index === k)
				classes.push("read");
			parts.push(drawn("rect", {id: "cell-" + k, class: classes.join(" "), x: cellX(k), y: cellTop,
				width: cellWidth, height: cellHeight, "data-index": k}));
			const value = current.array ? printedValue(k, current.array[k]) : "?";
			parts.push(drawn("text", {x: centre, y: cellTop + cellHeight / 2 + 7,
				class: current.array ? "value code" : "value code muted", "text-anchor": "middle"}, value));
			if (addresses[k])
				addressLabels.push(drawn("text", {x: centre, y: cellBottom + 14, class: "address code muted", "text-anchor": "middle"}, short(addresses[k])));
		}

		// p's box, and i's at the right.
		parts.push(drawn("text", {x: margin, y: rowTop + 26, class: "name code"}, trace.names.pointer));
		const pBox = {x: margin + 20, y: rowTop, width: narrow ? 86 : 120, height: boxHeight};
		parts.push(drawn("rect", {id: "pointer-box", class: changed.pointer ? "box changed" : "box", ...pBox, rx: 4}));
		if (current.pointer === null) {
			parts.push(drawn("text", {x: pBox.x + pBox.width / 2, y: rowTop + 26, class: "value code muted", "text-anchor": "middle"}, "?"));
			parts.push(drawn("text", {x: pBox.x + pBox.width + 10, y: rowTop + 18, class: "small muted"}, "not set yet: holds"));
			parts.push(drawn("text", {x: pBox.x + pBox.width + 10, y: rowTop + 34, class: "small muted"}, "whatever was there"));
		}
		const iBox = {x: width - margin - (narrow ? 40 : 56), y: rowTop, width: narrow ? 40 : 56, height: boxHeight};
		if (current.pointer !== null || current.index !== null) {
			parts.push(drawn("text", {x: iBox.x - 14, y: rowTop + 26, class: "name code"}, trace.names.index));
			parts.push(drawn("rect", {id: "index-box", class: changed.index ? "box changed" : "box", ...iBox, rx: 4}));
			parts.push(drawn("text", {x: iBox.x + iBox.width / 2, y: rowTop + 27, class: current.index === null ? "value code muted" : "value code",
				"text-anchor": "middle"}, current.index === null ? "–" : String(current.index)));
		}
		const pointed = current.pointer !== null && current.array !== null
			? current.array.findIndex((cell) => cell.address === current.pointer) : -1;
		if (pointed !== -1) {
			const startX = pBox.x + 18;
			const startY = rowTop + boxHeight / 2;
			parts.push(drawn("circle", {cx: startX, cy: startY, r: 4, class: "dot"}));
			parts.push(drawn("text", {x: startX + 12, y: startY + 5, class: "small code muted"}, short(current.pointer)));
			const endX = cellX(pointed) + cellWidth * 0.11;
			const endY = cellBottom - 8;
			parts.push(drawn("path", {id: "arrow-pointer", class: changed.pointer ? "arrow-pointer changed" : "arrow-pointer",
				d: `M ${startX} ${startY} C ${startX} ${startY - 24}, ${endX} ${endY + 30}, ${endX} ${endY}`,
				"marker-end": "url(#head-pointer)", "data-from": "pointer-box", "data-to": pointed}));
		}
		if (read) {
			// Labelled as the code writes it, with the sum under it; a read
			// through p comes from beside p's box, one through the array's
			// name from the name, the start of the array.
			const label = read.via;
			const sum = "= " + withIndex(read.via, read.index);
			const endX = cellX(read.index) + cellWidth * 0.9;
			const classes = foreseen ? "arrow-read foreseen" : "arrow-read";
			if (throughName) {
				const labelX = margin + nameWidth + 12;
				const top = narrow ? 12 : 14;
				parts.push(drawn("text", {id: "read-label", x: labelX, y: top, class: "read-label code"}, label));
				parts.push(drawn("text", {id: "read-sum", x: labelX + label.length * 9.6 + 10, y: top, class: "small code"}, sum));
				const startX = margin + nameWidth / 2;
				const startY = top + 5;
				const run = top + 10;
				parts.push(drawn("circle", {cx: startX, cy: startY, r: 3, class: "dot-read"}));
				parts.push(drawn("path", {id: "arrow-read", class: classes,
					d: `M ${startX} ${startY} Q ${startX} ${run}, ${startX + 8} ${run} L ${endX - 8} ${run} Q ${endX} ${run}, ${endX} ${run + 8} L ${endX} ${cellTop + 12}`,
					"marker-end": "url(#head-read)", "data-from": "array-name", "data-to": read.index}));
			} else {
				const labelX = pBox.x + pBox.width + (narrow ? 14 : 24);
				const labelWidth = label.length * 9.6;
				parts.push(drawn("text", {id: "read-label", x: labelX, y: rowTop + 18, class: "read-label code"}, label));
				parts.push(drawn("text", {id: "read-sum", x: labelX, y: rowTop + 36, class: "small code"}, sum));
				const startX = labelX + labelWidth / 2;
				const startY = rowTop + 2;
				const endY = cellBottom - 8;
				parts.push(drawn("path", {id: "arrow-read", class: classes,
					d: `M ${startX} ${startY} C ${startX} ${startY - 14}, ${endX} ${endY + 56}, ${endX} ${endY}`,
					"marker-end": "url(#head-read)", "data-from": "pointer-box", "data-to": read.index}));
			}
		}
		picture.replaceChildren(...parts, ...addressLabels);
		$("picture-words").replaceChildren(...pictureWords(current, previous, changed, pointed, ran, foreseen));
		placeCellChoices({cellX, cellTop, cellWidth, cellHeight, count, current});
	}

	// What the picture draws, said as a teacher would.
	function pictureWords(current, previous, changed, pointed, ran, foreseen) {
		const said = [];
		const count = cellCount(trace);
		if (current.array === null && current.pointer === null) {
			said.push(named("Neither {array} nor {pointer} is set yet: each holds whatever was there."));
		} else if (changed.cells.length === count) {
			const values = printed(trace);
			said.push(named("{array} now holds ") + values.slice(0, -1).join(", ") + " and " + values[values.length - 1] + ".");
		} else if (current.array === null) {
			said.push(named("{array} is not filled yet: its cells hold whatever was there."));
		}
		if (current.pointer === null) {
			if (current.array !== null)
				said.push(named("{pointer} is not set yet: it holds whatever was there."));
		} else if (pointed !== -1) {
			said.push(named("{pointer} ") + (changed.pointer ? "now points" : "points") + " at " + cellName(pointed) + ".");
		}
		// A clause set off by commas before what follows, and by none at
		// the sentence's end.
		const through = (read, more) => withIndex(read.via, read.index) +
			(read.sum.from === trace.names.array ? named(", not through {pointer}") + (more ? "," : "") : "");
		if (ran) {
			const wrote = current.output.slice(previous.output.length).replace(/\r?\n$/, "").slice(previous.waiting.length);
			said.push("The line that just ran read " + cellName(ran.index) + " through " + through(ran, wrote !== "") +
				(wrote ? " and printed " + wrote + "." : "."));
		} else if (foreseen) {
			said.push("This line will read " + cellName(foreseen.index) + " through " + through(foreseen, false) + ".");
		}
		if (current.index !== null)
			said.push(named("{index} ") + (changed.index ? "is now " : "is ") + current.index + ".");
		else if (current.pointer !== null)
			said.push(named("No {index} is in scope here (in scope: where the name can be used): each loop's {index} lives only in its loop."));
		return [said.join(" ")];
	}

	// The words a beginner may not know, each explained at the step that
	// first uses it, in the order the run reaches them.
	const glossary = [
		{word: "address", test: /\baddress\b/, says: "an address is the number of a byte in memory"},
		{word: "buffer", test: /\bbuffer\b/, says: "a buffer is memory where output waits to be written"},
		{word: "flush", test: /\bflush/, says: "to flush is to write out what waits"},
		{word: "*", test: /\*\(\w+ \+ \w+\)/, says: "*(an address) is the value stored there"},
		{word: "&", test: /&/, says: "&x is the address of x"},
	];

	function sentenceOf(of, at) {
		const text = of.source[at.line - 1].trim();
		const own = (window.arrayReportMachineLines || {})[of.machine] || {};
		const sentences = at.loop_ends ? window.arrayReportLoopEnds || {} : window.arrayReportLines || {};
		return (at.loop_ends ? null : own[text]) || sentences[text] || "";
	}

	const firstUses = new Map();
	function firstUse(of) {
		if (!firstUses.has(of)) {
			firstUses.set(of, glossary.map((entry) => of.steps.findIndex((at) =>
				entry.test.test(sentenceOf(of, at) + " " + of.source[at.line - 1]))));
		}
		return firstUses.get(of);
	}

	// The line's sentence; at the last step, how the run ends: the } is
	// still to run, and main's variables are still there until it has.
	function doesWords(current) {
		const said = [sentenceOf(trace, current)];
		if (step === trace.steps.length - 1) {
			const returned = trace.steps.map((at) => /^return (\d+);$/.exec(trace.source[at.line - 1].trim())).find(Boolean);
			if (returned)
				said.push("This is the last step: return " + returned[1] + "; has run, and once this } runs main has returned " + returned[1] +
					" and the program has ended, with exit status " + returned[1] + ".");
		}
		const words = glossary.filter((entry, k) => firstUse(trace)[k] === step).map((entry) => entry.says);
		const made = [said.join(" ")];
		if (words.length > 0)
			made.push(element("span", {class: "words"}, " (" + words.join("; ") + ".)"));
		return made;
	}

	// Predict: the questions a step asks before its line runs, each made
	// from what the trace says the line does. A question is a cell of the
	// picture to choose, or one of a few choices; its hint for a wrong
	// answer is drawn from the answer given.
	function cellName(k, of = trace) {
		return of.names.array + "[" + k + "]";
	}

	// The lesson's kinds of question, over its layer's steps, said as the
	// lesson says its names, cells and values.
	const {questions} = window.arrayReportPage;
	const words = {named, withIndex, printed, cellName, cellSize, exactly, short};
	function questionsAt(of, k) {
		return questions.questionsAt(questions.lessonKinds, questions.lessonStepOf(of, k, words));
	}

	function predicting() {
		return predictSwitch.checked;
	}

	const controls = stepControls({
		recording: () => trace.machine,
		step: () => step,
		count: () => trace.steps.length,
		goTo: (to) => {
			step = to;
		},
		shown: () => !$("stepper").hidden,
		questions: () => questionsAt(trace, step),
		predicting,
		show,
		focus: focusQuestion,
		tallyAfter: () => [element("span", {class: "word"}, " on " + trace.machine)],
		stage: () => document.querySelector(".stage"),
		disclosures,
		fragment: (detail) => "#" + trace.machine + "/" + (step + 1) + (detail ? "/" + detail : ""),
	});
	const {progress, openQuestion, choose, showQuestion, say, go, toFragment} = controls;

	// Whether this step's cell question has been answered, so that the
	// picture may draw the read the line is about to make.
	function predicted() {
		if (!predicting())
			return false;
		const asked = questionsAt(trace, step);
		return asked.length > 0 && asked[0].kind === "cell" && progress().done > 0;
	}

	// After an answer, focus stays with the question: on the next one's
	// first choice, or on Next once the step is answered.
	function focusQuestion() {
		const next = openQuestion();
		if (next) {
			const first = next.kind === "cell" ? $("cells").querySelector("button") : $("choices").querySelector("button");
			first?.focus({preventScroll: true});
		} else if (!$("next").disabled) {
			$("next").focus({preventScroll: true});
		}
	}

	function placeCellChoices({cellX, cellTop, cellWidth, cellHeight, count, current}) {
		const holder = $("cells");
		const question = openQuestion();
		if (!question || question.kind !== "cell") {
			holder.replaceChildren();
			holder.hidden = true;
			return;
		}
		holder.hidden = false;
		const at = progress();
		holder.replaceChildren(...Array.from({length: count}, (unused, k) => {
			const value = current.array ? printedValue(k, current.array[k]) : "";
			const button = element("button", {type: "button", class: at.tried.includes(k) ? "cell-choice tried" : "cell-choice",
				"data-index": String(k), "aria-label": cellName(k) + (value ? ", holding " + value : "") +
				(at.tried.includes(k) ? ", tried" : "")});
			button.style.left = cellX(k) + "px";
			button.style.top = cellTop + "px";
			button.style.width = cellWidth + "px";
			button.style.height = cellHeight + "px";
			button.addEventListener("click", () => choose(k));
			return button;
		}));
	}


	// An instruction as the disassembly writes it.
	function asm(instruction) {
		return (instruction.mnemonic + " " + instruction.operands).trim();
	}

	function glossOf(instruction, glosses) {
		return glosses[instruction.gloss || instruction.mnemonic] || "";
	}

	// What an instruction's marks say, given where the pointer's own cell
	// and the array lie.
	function marksSaying(pointerCell, arrayAt) {
		return {
			pointer: named("{pointer}'s own cell, at ") + pointerCell + named(": this reads or writes {pointer} itself"),
			array: named("forms {array}'s address from the frame, ") + arrayAt + ": no pointer is read",
			scale: named("{index} × ") + cellSize(trace) + ", the size of a double",
		};
	}

	function showInstructions(current) {
		const glosses = (window.arrayReportInstructions || {})[trace.instruction_set] || {};
		const says = marksSaying(named("&{pointer} = ") + trace.cells.pointer, trace.cells.array);
		detail.showInstructions(current.instructions.map((instruction) => ({text: asm(instruction),
			gloss: glossOf(instruction, glosses), marks: instruction.marks.map((kind) => ({kind, says: says[kind]}))})));
	}

	// The same step on every machine: what differs in kind, the size of a
	// pointer and the order of the bytes, and, where the line reads an
	// element, the instructions that read the pointer or form the array's address.
	function kindOf(of) {
		return {
			pointer: named("reads {pointer} from its own cell", of),
			array: named("forms {array}'s address, reading no pointer", of),
			scale: named("{index} × the size of a double", of),
		};
	}

	function showComparison(current) {
		const index = current.read ? current.read.index : 0;
		$("compare").replaceChildren(...traces.map((each) => {
			const at = each.steps[Math.min(step, each.steps.length - 1)];
			const card = element("section", {class: each === trace ? "card current" : "card",
				"data-machine": each.machine, "aria-label": each.machine});
			card.append(element("h3", {}, each.machine), element("p", {class: "hint"}, each.title));
			const facts = element("dl");
			const fact = (term, text, className) => {
				facts.append(element("dt", {}, term), element("dd", {class: className}, text));
			};
			const order = /(\w+-endian)/.exec(each.title);
			fact(named("sizeof {pointer}", each), each.sizeof.pointer + " bytes", "size");
			fact("byte order", order ? order[1] : "", "order");
			fact(named("{pointer}'s bytes", each), at.pointer_bytes ? at.pointer_bytes.join(" ") : "not set yet", "pointer-bytes");
			fact(cellName(index, each) + "'s bytes", at.array ? at.array[index].bytes.join(" ") : "not filled yet", "cell-bytes");
			const marked = at.instructions.filter((instruction) => instruction.marks.length > 0);
			const kinds = element("dd", {class: "kinds"});
			kinds.append(at.instructions.length + " instructions");
			if (marked.length > 0) {
				const list = element("ul");
				for (const instruction of marked) {
					const item = element("li");
					item.append(element("code", {}, asm(instruction)), ": ",
						element("span", {class: "gloss"}, instruction.marks.map((mark) => kindOf(each)[mark]).join("; ")));
					list.append(item);
				}
				kinds.append(", among them", list);
			}
			facts.append(element("dt", {}, "the line"), kinds);
			card.append(facts);
			return card;
		}));
	}

	function showDetail(current) {
		$("machine-facts").textContent = named("sizeof {pointer} is ") +
			trace.sizeof.pointer + named(" bytes, sizeof {array} is ") + trace.sizeof.array + " bytes.";
		$("pointer-cell").textContent = current.pointer_bytes === null
			? named("{pointer} is not set yet: its ") + trace.sizeof.pointer + named(" bytes at &{pointer} = ") + trace.cells.pointer +
			  " hold whatever was there."
			: named("{pointer} is a variable of its own: ") + trace.sizeof.pointer + named(" bytes at &{pointer} = ") + trace.cells.pointer +
			  ", holding " + current.pointer_bytes.join(" ") + named(", lowest address first. {array} has ") +
			  named("no such cell: &{array} is its first byte, ") + trace.cells.array +
			  named(", and sizeof {array} is ") + trace.sizeof.array + ".";
		const pointed = current.pointer !== null && current.array !== null
			? current.array.findIndex((cell) => cell.address === current.pointer) : -1;
		makeRows(cellCount(trace));
		rows.forEach(({row, cells}, k) => {
			const cell = current.array && current.array[k];
			row.classList.toggle("read", current.read !== null && current.read.index === k);
			cells[0].textContent = k === pointed ? trace.names.pointer + " →" : "";
			cells[2].textContent = cell ? cell.address : "";
			cells[3].textContent = cell ? printedValue(k, cell) : "";
			cells[4].textContent = cell ? cell.value : "not filled yet";
			cells[5].textContent = cell ? cell.bytes.join(" ") : "";
		});
		// Why a value is printed other than it is stored.
		const values = current.array || trace.steps.find((each) => each.array !== null)?.array || [];
		const first = current.read && printedValue(current.read.index, values[current.read.index]) !== current.read.value
			? current.read.index : values.findIndex((cell, k) => printedValue(k, cell) !== cell.value);
		const shown = first === -1 ? "" : printedValue(first, values[first]);
		$("stored").textContent = first === -1 ? ""
			: cellName(first) + " is printed " + shown + ", but " + shown + " has no exact binary form, so its cell " +
			  "holds the nearest double, which is exactly " + exactly(values[first].value) + ". gdb shows that to 17 " +
			  "significant digits, " + values[first].value + "; std::cout prints 6 unless told otherwise, which give " + shown + ".";

		const arithmetic = $("arithmetic");
		const read = current.read;
		if (read) {
			const via = withIndex(read.via, read.index);
			const base = read.sum ? read.sum.base : current.array[0].address;
			arithmetic.replaceChildren(element("code", {}, via), " = ", element("code", {}, short(base)),
				" + " + read.index + " × " + cellSize(trace) + " = ", shortAgainst(read.address, base),
				", the address of " + cellName(read.index) + ".");
		} else if (current.pointer !== null) {
			arithmetic.replaceChildren(named("{pointer} holds "), element("code", {}, short(current.pointer)),
				", the address of " + cellName(0) + "; " + cellName("k") + " lies at ", element("code", {}, short(current.pointer)),
				" + k × " + cellSize(trace) + ".");
		} else {
			arithmetic.replaceChildren(named("{pointer} is not set yet; ") + cellName("k") + " lies at ",
				element("code", {}, short(trace.cells.array)), " + k × " + cellSize(trace) + ".");
		}
		const sum = read && read.sum;
		$("sum").textContent = !sum ? ""
			: "The machine makes the same sum in its register " + sum.register + ": " + short(sum.base) +
			  (sum.from === trace.names.pointer ? named(", the value of {pointer}, loaded from {pointer}'s own cell at ") + short(trace.cells.pointer)
				: named(", {array}'s address, formed from the frame with no pointer read")) +
			  ", plus " + sum.offset + " bytes gives " + short(sum.address) + ".";
		$("addresses").textContent = "Addresses are written short: " + short(trace.cells.array) + " is " +
			trace.cells.array + named("; the digits left out are the same for every cell, {pointer}'s too.");
		detail.showWaiting(current.waiting);
		detail.showVariables(trace.recorded[step]);
		$("variables-note").textContent = current.loop_ends
			? named("The loop's last test runs between two steps of the recording, which has the variables as the step before left them: {index}++ has made {index} ") +
			  current.index + " since."
			: "";
	}

	function showOutput(current) {
		const visible = (line) => showBlanks.checked ? line.replace(/ +$/, (blanks) => "␣".repeat(blanks.length)) : line;
		$("output").style.setProperty("--output-lines", String(trace.steps[trace.steps.length - 1].output.split("\n").length - 1));
		const {output, count} = showWritten("lesson/" + trace.machine, current.output, {waiting: current.waiting, visible});
		fitOutput();
		output.scrollTop = output.scrollHeight;
		const hidden = output.scrollHeight > output.clientHeight + 1;
		countOutput(count, {note: hidden ? ", more above" : ""});
	}

	// Where the window is too short for the whole output and the controls
	// under it, the pane ends at the window's foot, and never holds fewer
	// than three lines. What lies above the pane has the same height at
	// every step, so the pane's does too.
	function fitOutput() {
		const output = $("output");
		output.style.removeProperty("--output-room");
		const foot = output.parentElement.getBoundingClientRect().bottom + window.scrollY;
		const over = foot + 8 - window.innerHeight;
		if (over <= 0)
			return;
		const style = getComputedStyle(output);
		const least = 3 * parseFloat(style.lineHeight) + parseFloat(style.paddingTop) + parseFloat(style.paddingBottom) +
			output.offsetHeight - output.clientHeight;
		output.style.setProperty("--output-room", Math.max(least, output.offsetHeight - over) + "px");
	}

	function show() {
		const current = trace.steps[step];
		const previous = step > 0 ? trace.steps[step - 1] : null;
		showMachines();
		detail.takeDetail($("stepper"), {lesson: true});
		showNames();
		takeCode(document.querySelector("#stepper .stage"), {lesson: true});
		takeOutput(document.querySelector("#stepper .hex"), {blanks: true});
		detail.showRecorded(lessonProgram + " on " + trace.title + ", built by " + trace.compiler + " and recorded with " +
			trace.debugger + ": " + trace.steps.length + " steps.");
		controls.showControls(true, null, "The line about to run");
		controls.showPosition(current.line, code(current.line));
		$("print-step").textContent = ": " + trace.machine + ", step " + (step + 1) + " of " + trace.steps.length;
		$("does").replaceChildren(...doesWords(current));
		$("hex").textContent = "Addresses are hexadecimal, base 16, with a to f for 10 to 15; the … leaves out " +
			leftOut() + ", the digits every address here begins with.";
		showSource(current, previous);
		showQuestion(openQuestion());
		showPicture(current, previous);
		showOutput(current);
		showDetail(current);
		showInstructions(current);
		showComparison(current);
		scrollSource();
		toFragment();
	}

	// The source holds still while the marked line, with a line on either
	// side, is in view; otherwise the marked line goes a third of the way
	// down, with the line that just ran too where the line after the marked
	// one still fits. The pane scrolls, never the window.
	// The lines each loop runs, from the steps that have its i: a loop's
	// lines and one on either side are kept in view together.
	function loopLines(of) {
		const loops = [];
		let run = null;
		for (const at of of.steps) {
			if (at.index === null) {
				run = null;
				continue;
			}
			if (run === null) {
				run = {first: at.line, last: at.line};
				loops.push(run);
			}
			run.first = Math.min(run.first, at.line);
			run.last = Math.max(run.last, at.line);
		}
		return loops;
	}

	function scrollSource() {
		const marked = source.querySelector("li.current");
		const ran = source.querySelector("li.ran");
		if (marked) {
			const line = Number(marked.dataset.line);
			const loop = loopLines(trace).find((each) => line >= each.first && line <= each.last);
			const item = (number) => source.children[Math.max(0, Math.min(number, source.children.length) - 1)];
			const whole = loop && item(loop.last + 1).offsetTop + item(loop.last + 1).offsetHeight - item(loop.first - 1).offsetTop + 8 <= source.clientHeight;
			const above = whole ? item(loop.first - 1) : marked.previousElementSibling || marked;
			const below = whole ? item(loop.last + 1) : marked.nextElementSibling || marked;
			if (above.offsetTop >= source.scrollTop && below.offsetTop + below.offsetHeight <= source.scrollTop + source.clientHeight &&
				source.dataset.scrolled === trace.machine)
				return;
			source.dataset.scrolled = trace.machine;
			const bottom = below.offsetTop + below.offsetHeight;
			let top = Math.min(marked.offsetTop - source.clientHeight / 3, above.offsetTop - 4);
			if (bottom > top + source.clientHeight)
				top = Math.min(bottom - source.clientHeight + 4, above.offsetTop);
			if (ran && ran.offsetTop < top && bottom - ran.offsetTop + 8 <= source.clientHeight)
				top = ran.offsetTop - 4;
			source.scrollTop = top;
		}
		$("output").scrollTop = $("output").scrollHeight;
	}

	showBlanks.addEventListener("change", () => showOutput(trace.steps[step]));
	machineSelect.addEventListener("change", () => {
		if ($("stepper").hidden)
			return;
		trace = traces.find((each) => each.machine === machineSelect.value) || traces[0];
		go(Math.min(step, trace.steps.length - 1));
	});
	// Where the fragment names another program, the other view shows it.
	window.addEventListener("hashchange", () => {
		$("stepper").hidden = !lessonShown();
		if ($("stepper").hidden)
			return;
		const said = fromFragment();
		show();
		say(said);
	});
	let drawnWidth = 0;
	window.addEventListener("resize", () => {
		if (picture.parentElement.clientWidth !== drawnWidth) {
			drawnWidth = picture.parentElement.clientWidth;
			showPicture(trace.steps[step], step > 0 ? trace.steps[step - 1] : null);
		}
		fitOutput();
		$("output").scrollTop = $("output").scrollHeight;
	});

	$("static").hidden = true;
	$("about-static").hidden = true;
	if (!lessonShown())
		return;
	const said = fromFragment();
	$("stepper").hidden = false;
	drawnWidth = picture.parentElement.clientWidth;
	show();
	say(said);
})();
