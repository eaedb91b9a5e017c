// Steps through the recorded runs of array-report: the trace-*.js files,
// loaded before this one, each push one machine's trace. The beginner's view
// comes first: the code with the line about to run, a picture of balance and
// p, and the output; the machine's detail waits behind disclosures. The
// fragment #MACHINE/STEP, or #MACHINE/STEP/DETAIL with a disclosure open,
// names the moment shown, STEP counting from 1, so that a teacher can link
// it; a link that names something the page does not have says so and shows
// what it can.
"use strict";

(function () {
	const traces = window.arrayReportTraces || [];
	if (traces.length === 0)
		return;

	const svgNS = "http://www.w3.org/2000/svg";
	const $ = (id) => document.getElementById(id);
	const machineSelect = $("machine");
	const slider = $("step");
	const showBlanks = $("show-blanks");
	const source = $("source");
	const picture = $("picture");
	const buttons = ["first", "previous", "next", "last"].map($);
	const disclosures = [...document.querySelectorAll("details[data-name]")];
	let trace = traces[0];
	let step = 0;
	let shownOutput = null;
	// The disclosure a link to this step opens: the last one opened.
	let linkedDetail = null;

	for (const each of traces) {
		const option = document.createElement("option");
		option.value = each.machine;
		option.textContent = each.machine;
		option.title = each.title;
		machineSelect.append(option);
	}

	// A machine as a sentence names it: "IBM Z", "64-bit x86".
	function spokenName(of) {
		return of.title.split(" (")[0];
	}

	function element(name, attributes = {}, text = null) {
		const made = document.createElement(name);
		for (const [key, value] of Object.entries(attributes))
			made.setAttribute(key, value);
		if (text !== null)
			made.textContent = text;
		return made;
	}

	function drawn(name, attributes = {}, text = null) {
		const made = document.createElementNS(svgNS, name);
		for (const [key, value] of Object.entries(attributes))
			made.setAttribute(key, String(value));
		if (text !== null)
			made.textContent = text;
		return made;
	}

	// Each element as the program prints it, read from what the recorded run
	// wrote by its last step: "3.4", where gdb shows 3.3999999999999999.
	const printedCache = new Map();
	function printed(of) {
		if (!printedCache.has(of)) {
			const values = [];
			const output = of.steps[of.steps.length - 1].output;
			for (const match of output.matchAll(/^\*\((?:p|balance) \+ (\d+)\) : (.*)$/gm)) {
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

	// The five rows of the detailed table, made once and filled at each
	// step, so that a screen reader keeps its place in it.
	const columns = ["pointer", "element", "address", "printed", "value", "bytes"];
	const rows = [];
	for (let k = 0; k < 5; k++) {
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
		cells[1].textContent = "balance[" + k + "]";
		rows.push({row, cells});
	}
	$("balance").tBodies[0].replaceChildren(...rows.map((each) => each.row));

	// Addresses are written short: the hex digits that every address shown
	// for this machine shares are left out, keeping at least four.
	function digits(address) {
		return address.replace(/^0x/, "");
	}

	function shortLength(of) {
		const all = [of.cells.p, of.cells.balance];
		const filled = of.steps.find((each) => each.balance !== null);
		if (filled)
			all.push(...filled.balance.map((cell) => cell.address));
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

	function decoded(text) {
		try {
			return decodeURIComponent(text);
		} catch {
			return text;
		}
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
			said.push("no machine " + name + ": showing " + trace.machine);
		const wanted = decoded(parts[1] || "");
		const count = trace.steps.length;
		if (/^\d+$/.test(wanted) && Number(wanted) >= 1 && Number(wanted) <= count) {
			step = Number(wanted) - 1;
		} else {
			step = /^\d+$/.test(wanted) && Number(wanted) > count ? count - 1 : 0;
			if (name !== "")
				said.push("no step " + (wanted || "given") + " on " + spokenName(trace) + ": showing step " + (step + 1));
		}
		const detail = decoded(parts[2] || "");
		const opened = disclosures.find((each) => each.dataset.name === detail.toLowerCase());
		linkedDetail = null;
		if (opened) {
			opened.open = true;
			linkedDetail = detail.toLowerCase();
		} else if (detail !== "") {
			said.push("no detail " + detail + ": showing the step");
		}
		return said.join("; ");
	}

	function fragment() {
		return "#" + trace.machine + "/" + (step + 1) + (linkedDetail ? "/" + linkedDetail : "");
	}

	function toFragment() {
		if (window.location.hash !== fragment())
			history.replaceState(null, "", fragment());
	}

	function say(text) {
		$("notice").textContent = text;
		$("notice").hidden = text === "";
	}

	// The code on a line, for announcing it.
	function code(line) {
		return trace.source[line - 1].trim();
	}

	// A line of code with its indent as a number of tabs, and its string
	// literals kept whole when the line wraps.
	function codeLine(text, number) {
		const item = element("li", {"data-line": String(number)});
		const indent = /^\t*/.exec(text)[0].length;
		item.style.setProperty("--indent", String(indent));
		const rest = text.slice(indent);
		if (rest === "")
			item.textContent = " ";
		for (const part of rest.split(/("(?:[^"\\]|\\.)*")/)) {
			if (part === "")
				continue;
			// A string right after a bracket may go to the next row whole.
			if (part.startsWith("\"") && item.lastChild !== null && !/\s$/.test(item.lastChild.textContent))
				item.append(element("wbr"));
			if (part.startsWith("\""))
				item.append(element("span", {class: "whole"}, part));
			else
				item.append(part);
		}
		return item;
	}

	function showSource(current, previous) {
		if (source.dataset.machine !== trace.machine) {
			source.replaceChildren(...trace.source.map((text, index) => codeLine(text, index + 1)));
			source.dataset.machine = trace.machine;
		}
		for (const item of source.children) {
			const line = Number(item.dataset.line);
			const isCurrent = line === current.line;
			item.classList.toggle("current", isCurrent);
			item.classList.toggle("ran", !isCurrent && previous !== null && line === previous.line);
			if (isCurrent)
				item.setAttribute("aria-current", "step");
			else
				item.removeAttribute("aria-current");
		}
	}

	// What the step changed from the one before it.
	function changes(current, previous) {
		if (previous === null)
			return {cells: [], p: false, i: false};
		const cells = current.balance === null ? [] : current.balance.map((cell, k) =>
			previous.balance === null || previous.balance[k].value !== cell.value).flatMap((changed, k) => changed ? [k] : []);
		return {cells, p: current.p !== previous.p, i: current.i !== previous.i};
	}

	// The picture, drawn to the width it has, in the pixels it is shown in,
	// so that its text stays readable on a phone.
	function showPicture(current, previous) {
		const width = Math.max(280, Math.floor(picture.parentElement.clientWidth));
		const narrow = width < 520;
		const height = narrow ? 176 : 206;
		picture.setAttribute("width", String(width));
		picture.setAttribute("height", String(height));
		picture.setAttribute("viewBox", "0 0 " + width + " " + height);
		const changed = changes(current, previous);
		const margin = 8;
		const cellWidth = (width - 2 * margin) / 5;
		const cellTop = 40;
		const cellHeight = narrow ? 54 : 64;
		const cellX = (k) => margin + k * cellWidth;
		const parts = [];
		parts.push(drawn("defs", {}, null));
		const arrowHead = (id) => {
			const marker = drawn("marker", {id, viewBox: "0 0 10 10", refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: "auto-start-reverse"});
			marker.append(drawn("path", {d: "M0,0 L10,5 L0,10 z", class: id}));
			return marker;
		};
		parts[0].append(arrowHead("head-p"), arrowHead("head-read"));

		const heading = drawn("text", {x: margin, y: 16, class: "label"});
		heading.append(drawn("tspan", {class: "code strong"}, "balance"),
			drawn("tspan", {class: "muted"}, narrow ? "  five doubles" : "  five doubles, 8 bytes each, one after another"));
		parts.push(heading);
		const read = current.read;
		for (let k = 0; k < 5; k++) {
			const centre = cellX(k) + cellWidth / 2;
			parts.push(drawn("text", {x: centre, y: 34, class: "index code", "text-anchor": "middle"},
				narrow ? "[" + k + "]" : "balance[" + k + "]"));
			const classes = ["cell"];
			if (changed.cells.includes(k))
				classes.push("changed");
			if (read && read.index === k)
				classes.push("read");
			parts.push(drawn("rect", {id: "cell-" + k, class: classes.join(" "), x: cellX(k), y: cellTop,
				width: cellWidth, height: cellHeight, "data-index": k}));
			const value = current.balance ? printedValue(k, current.balance[k]) : "?";
			parts.push(drawn("text", {x: centre, y: cellTop + cellHeight / 2 + 7,
				class: current.balance ? "value code" : "value code muted", "text-anchor": "middle"}, value));
		}

		// p's box, and i's at the right.
		const rowTop = cellTop + cellHeight + (narrow ? 34 : 44);
		const boxHeight = 40;
		parts.push(drawn("text", {x: margin, y: rowTop + 26, class: "name code"}, "p"));
		const pBox = {x: margin + 20, y: rowTop, width: narrow ? 86 : 120, height: boxHeight};
		parts.push(drawn("rect", {id: "p-box", class: changed.p ? "box changed" : "box", ...pBox, rx: 4}));
		if (current.p === null) {
			parts.push(drawn("text", {x: pBox.x + pBox.width / 2, y: rowTop + 26, class: "value code muted", "text-anchor": "middle"}, "?"));
			parts.push(drawn("text", {x: pBox.x + pBox.width + 10, y: rowTop + 18, class: "small muted"}, "not set yet: holds"));
			parts.push(drawn("text", {x: pBox.x + pBox.width + 10, y: rowTop + 34, class: "small muted"}, "whatever was there"));
		}
		const iBox = {x: width - margin - (narrow ? 40 : 56), y: rowTop, width: narrow ? 40 : 56, height: boxHeight};
		if (current.p !== null || current.i !== null) {
			parts.push(drawn("text", {x: iBox.x - 14, y: rowTop + 26, class: "name code"}, "i"));
			parts.push(drawn("rect", {id: "i-box", class: changed.i ? "box changed" : "box", ...iBox, rx: 4}));
			parts.push(drawn("text", {x: iBox.x + iBox.width / 2, y: rowTop + 27, class: current.i === null ? "value code muted" : "value code",
				"text-anchor": "middle"}, current.i === null ? "–" : String(current.i)));
		}
		const cellBottom = cellTop + cellHeight;
		const pointed = current.p !== null && current.balance !== null
			? current.balance.findIndex((cell) => cell.address === current.p) : -1;
		if (pointed !== -1) {
			const startX = pBox.x + 18;
			const startY = rowTop + boxHeight / 2;
			parts.push(drawn("circle", {cx: startX, cy: startY, r: 4, class: "dot"}));
			parts.push(drawn("text", {x: startX + 12, y: startY + 5, class: "small code muted"}, short(current.p)));
			const endX = cellX(pointed) + cellWidth * 0.3;
			const endY = cellBottom - 8;
			parts.push(drawn("path", {id: "arrow-p", class: changed.p ? "arrow-p changed" : "arrow-p",
				d: `M ${startX} ${startY} C ${startX} ${startY - 24}, ${endX} ${endY + 24}, ${endX} ${endY}`,
				"marker-end": "url(#head-p)", "data-from": "p-box", "data-to": pointed}));
		}
		if (read) {
			// Labelled as the code writes it, with this step's sum under it.
			const label = read.via;
			const labelX = pBox.x + pBox.width + (narrow ? 14 : 24);
			const labelWidth = label.length * 9.6;
			parts.push(drawn("text", {id: "read-label", x: labelX, y: rowTop + 18, class: "read-label code"}, label));
			parts.push(drawn("text", {id: "read-sum", x: labelX, y: rowTop + 36, class: "small code"},
				"= " + read.via.replace(/\bi$/, String(read.index))));
			const startX = labelX + labelWidth / 2;
			const startY = rowTop + 2;
			const endX = cellX(read.index) + cellWidth * 0.68;
			const endY = cellBottom - 8;
			parts.push(drawn("path", {id: "arrow-read", class: "arrow-read",
				d: `M ${startX} ${startY} C ${startX} ${startY - 20}, ${endX} ${endY + 20}, ${endX} ${endY}`,
				"marker-end": "url(#head-read)", "data-to": read.index}));
		}
		picture.replaceChildren(...parts);
		$("picture-words").replaceChildren(...pictureWords(current, changed, pointed));
	}

	// What the picture draws, said as a teacher would.
	function pictureWords(current, changed, pointed) {
		const said = [];
		if (current.balance === null && current.p === null) {
			said.push("Neither balance nor p is set yet: each holds whatever was there.");
		} else if (changed.cells.length === 5) {
			said.push("balance now holds " + printed(trace).slice(0, 4).join(", ") + " and " + printed(trace)[4] + ".");
		} else if (current.balance === null) {
			said.push("balance is not filled yet: its cells hold whatever was there.");
		}
		if (current.p === null) {
			if (current.balance !== null)
				said.push("p is not set yet: it holds whatever was there.");
		} else if (pointed !== -1) {
			said.push("p " + (changed.p ? "now points" : "points") + " at balance[" + pointed + "]" +
				(current.read ? ";" : "."));
		}
		if (current.read) {
			const via = current.read.via.replace(/\bi$/, String(current.read.index));
			said.push("this line reads balance[" + current.read.index + "] through " + via +
				(current.read.via.startsWith("balance") ? ", without reading p." : "."));
		}
		if (current.i !== null)
			said.push("i " + (changed.i ? "is now " : "is ") + current.i + ".");
		else if (current.p !== null)
			said.push("No i is in scope here: each loop's i lives only in its loop.");
		return [said.join(" ")];
	}

	// An instruction as the disassembly writes it.
	function asm(instruction) {
		return (instruction.mnemonic + " " + instruction.operands).trim();
	}

	function glossOf(instruction, glosses) {
		return glosses[instruction.gloss || instruction.mnemonic] || "";
	}

	// What an instruction's marks say, given where p's cell and balance lie.
	function marksSaying(pCell, balanceAt) {
		return {
			p: "p's own cell, at " + pCell + ": this reads or writes p itself",
			balance: "forms balance's address from the frame, " + balanceAt + ": no pointer is read",
			scale: "i × 8, the size of a double",
		};
	}

	// A list of instructions, each with its gloss and what its marks say.
	function instructionItems(instructions, glosses, says) {
		return instructions.map((instruction) => {
			const item = document.createElement("li");
			const gloss = element("span", {class: "gloss"}, glossOf(instruction, glosses));
			item.append(element("code", {}, asm(instruction)), " ", gloss);
			for (const mark of instruction.marks)
				item.append(" ", element("strong", {class: "mark " + mark}, says[mark]));
			item.classList.toggle("marked", instruction.marks.length > 0);
			return item;
		});
	}

	function showInstructions(current) {
		const glosses = window.arrayReportInstructions || {};
		$("instructions").replaceChildren(
			...instructionItems(current.instructions, glosses[trace.instruction_set] || {},
				marksSaying("&p = " + trace.cells.p, trace.cells.balance)));
	}

	// The same step on every machine: what differs in kind, the size of a
	// pointer and the order of the bytes, and, where the line reads an
	// element, the instructions that read p or form balance's address.
	const kindOf = {
		p: "reads p from its own cell",
		balance: "forms balance's address, reading no pointer",
		scale: "i × 8, the size of a double",
	};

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
			fact("sizeof p", each.sizeof.p + " bytes", "size");
			fact("byte order", order ? order[1] : "", "order");
			fact("p's bytes", at.p_bytes ? at.p_bytes.join(" ") : "not set yet", "p-bytes");
			fact("balance[" + index + "]'s bytes", at.balance ? at.balance[index].bytes.join(" ") : "not filled yet", "cell-bytes");
			const marked = at.instructions.filter((instruction) => instruction.marks.length > 0);
			const kinds = element("dd", {class: "kinds"});
			kinds.append(at.instructions.length + " instructions");
			if (marked.length > 0) {
				const list = element("ul");
				for (const instruction of marked) {
					const item = element("li");
					item.append(element("code", {}, asm(instruction)), ": ",
						element("span", {class: "gloss"}, instruction.marks.map((mark) => kindOf[mark]).join("; ")));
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
		$("machine-facts").textContent = trace.title + ", built by " + trace.compiler + ": sizeof p is " +
			trace.sizeof.p + " bytes, sizeof balance is " + trace.sizeof.balance + " bytes.";
		$("p-cell").textContent = current.p_bytes === null
			? "p is not set yet: its " + trace.sizeof.p + " bytes at &p = " + trace.cells.p + " hold whatever was there."
			: "p is a variable of its own: " + trace.sizeof.p + " bytes at &p = " + trace.cells.p +
			  ", holding " + current.p_bytes.join(" ") + ", lowest address first. balance has " +
			  "no such cell: &balance is its first byte, " + trace.cells.balance +
			  ", and sizeof balance is " + trace.sizeof.balance + ".";
		const pointed = current.p !== null && current.balance !== null
			? current.balance.findIndex((cell) => cell.address === current.p) : -1;
		rows.forEach(({row, cells}, k) => {
			const cell = current.balance && current.balance[k];
			row.classList.toggle("read", current.read !== null && current.read.index === k);
			cells[0].textContent = k === pointed ? "p →" : "";
			cells[2].textContent = cell ? cell.address : "";
			cells[3].textContent = cell ? printedValue(k, cell) : "";
			cells[4].textContent = cell ? cell.value : "not filled yet";
			cells[5].textContent = cell ? cell.bytes.join(" ") : "";
		});
		// Why a value is printed other than it is stored.
		const values = current.balance || trace.steps.find((each) => each.balance !== null)?.balance || [];
		const first = current.read && printedValue(current.read.index, values[current.read.index]) !== current.read.value
			? current.read.index : values.findIndex((cell, k) => printedValue(k, cell) !== cell.value);
		$("stored").textContent = first === -1 ? ""
			: "balance[" + first + "] is printed " + printedValue(first, values[first]) + " but stored as " +
			  values[first].value + ": " + printedValue(first, values[first]) + " has no exact binary form, so its cell " +
			  "holds the nearest double, a hair away. gdb shows a double to 17 significant digits; std::cout " +
			  "prints 6 unless told otherwise, which round it back.";

		const arithmetic = $("arithmetic");
		const read = current.read;
		if (read) {
			const via = read.via.replace(/\bi$/, String(read.index));
			const base = read.sum ? read.sum.base : current.balance[0].address;
			arithmetic.replaceChildren(element("code", {}, via), " = ", element("code", {}, short(base)),
				" + " + read.index + " × 8 = ", shortAgainst(read.address, base),
				", the address of balance[" + read.index + "].");
		} else if (current.p !== null) {
			arithmetic.replaceChildren("p holds ", element("code", {}, short(current.p)),
				", the address of balance[0]; balance[k] lies at ", element("code", {}, short(current.p)), " + k × 8.");
		} else {
			arithmetic.replaceChildren("p is not set yet; balance[k] lies at ",
				element("code", {}, short(trace.cells.balance)), " + k × 8.");
		}
		const sum = read && read.sum;
		$("sum").textContent = !sum ? ""
			: "The machine makes the same sum in its register " + sum.register + ": " + short(sum.base) +
			  (sum.from === "p" ? ", the value of p, loaded from p's own cell at " + short(trace.cells.p)
				: ", balance's address, formed from the frame with no pointer read") +
			  ", plus " + sum.offset + " bytes gives " + short(sum.address) + ".";
		$("addresses").textContent = "Addresses are written short: " + short(trace.cells.balance) + " is " +
			trace.cells.balance + "; the digits left out are the same for every cell, p's too.";
		$("waiting").textContent = current.waiting === "" ? "nothing" : "\"" + current.waiting + "\"";
	}

	function showOutput(current) {
		const lines = current.output.split("\n");
		lines.pop();
		const visible = (line) => showBlanks.checked ? line.replace(/ +$/, (blanks) => "␣".repeat(blanks.length)) : line;
		const output = $("output");
		const isNew = shownOutput !== null && shownOutput.machine === trace.machine && lines.length > shownOutput.count;
		output.replaceChildren(...lines.map((line, k) =>
			element("span", {class: isNew && k === lines.length - 1 ? "line new" : "line"}, visible(line) + "\n")));
		if (isNew)
			$("announce").textContent = "New output: " + lines[lines.length - 1];
		shownOutput = {machine: trace.machine, count: lines.length};
		output.scrollTop = output.scrollHeight;
		const hidden = output.scrollHeight > output.clientHeight + 1;
		$("output-count").textContent = lines.length === 0 ? "(none yet)"
			: "(" + lines.length + (lines.length === 1 ? " line" : " lines") + (hidden ? ", scroll up for more" : "") + ")";
	}

	function show() {
		const current = trace.steps[step];
		const previous = step > 0 ? trace.steps[step - 1] : null;
		const last = trace.steps.length - 1;
		const position = "Step " + (step + 1) + " of " + trace.steps.length + ", line " + current.line;
		machineSelect.value = trace.machine;
		slider.max = String(trace.steps.length);
		slider.value = String(step + 1);
		slider.setAttribute("aria-valuetext", position + ": " + code(current.line));
		// The code is for the ear; the eye has the marked line.
		$("position").replaceChildren(position, element("span", {class: "visually-hidden"}, ": " + code(current.line)));
		$("print-step").textContent = ": " + trace.machine + ", step " + (step + 1) + " of " + trace.steps.length;
		// A button that is about to be disabled would drop its focus to the
		// page; the slider takes it.
		const disabling = [step === 0, step === 0, step === last, step === last];
		if (buttons.some((button, k) => disabling[k] && document.activeElement === button))
			slider.focus();
		buttons.forEach((button, k) => {
			button.disabled = disabling[k];
		});
		const sentences = current.loop_ends ? window.arrayReportLoopEnds || {} : window.arrayReportLines || {};
		$("does").textContent = sentences[code(current.line)] || "";
		showSource(current, previous);
		showPicture(current, previous);
		showOutput(current);
		showDetail(current);
		showInstructions(current);
		showComparison(current);
		scrollSource();
		toFragment();
	}

	// The marked line a third of the way down the source, with the lines
	// before it in view, and the line that just ran too where the line
	// after the marked one still fits; the pane scrolls, never the window.
	function scrollSource() {
		const marked = source.querySelector("li.current");
		const ran = source.querySelector("li.ran");
		if (marked) {
			let top = marked.offsetTop - source.clientHeight / 3;
			const after = marked.nextElementSibling;
			const bottom = marked.offsetTop + marked.offsetHeight + (after ? after.offsetHeight : 0);
			if (ran && ran.offsetTop < top && bottom - ran.offsetTop + 8 <= source.clientHeight)
				top = ran.offsetTop - 4;
			source.scrollTop = top;
		}
		$("output").scrollTop = $("output").scrollHeight;
	}

	function go(to) {
		say("");
		step = Math.max(0, Math.min(to, trace.steps.length - 1));
		show();
	}

	async function copyLink() {
		const link = window.location.href;
		try {
			await navigator.clipboard.writeText(link);
			say("Copied: " + link);
			return;
		} catch {
			// A page from file:// may not be given the clipboard; a selected
			// field still copies.
		}
		const field = element("textarea", {"aria-hidden": "true", class: "visually-hidden"});
		field.value = link;
		document.body.append(field);
		field.select();
		const copied = document.execCommand("copy");
		field.remove();
		$("copy-link").focus();
		say(copied ? "Copied: " + link : "Could not copy; the link is in the address bar: " + link);
	}

	$("first").addEventListener("click", () => go(0));
	$("previous").addEventListener("click", () => go(step - 1));
	$("next").addEventListener("click", () => go(step + 1));
	$("last").addEventListener("click", () => go(trace.steps.length - 1));
	$("copy-link").addEventListener("click", copyLink);
	$("notice").addEventListener("click", () => say(""));
	slider.addEventListener("input", () => go(Number(slider.value) - 1));
	showBlanks.addEventListener("change", () => showOutput(trace.steps[step]));
	machineSelect.addEventListener("change", () => {
		trace = traces.find((each) => each.machine === machineSelect.value) || traces[0];
		go(Math.min(step, trace.steps.length - 1));
	});
	for (const disclosure of disclosures) {
		disclosure.addEventListener("toggle", () => {
			const name = disclosure.dataset.name;
			if (disclosure.open)
				linkedDetail = name;
			else if (linkedDetail === name)
				linkedDetail = [...disclosures].reverse().find((each) => each.open)?.dataset.name || null;
			toFragment();
		});
	}
	// ← and → step from anywhere but the controls that have those keys of
	// their own: the menu and the slider, which steps with them itself.
	document.addEventListener("keydown", (event) => {
		const target = event.target;
		if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || target === machineSelect ||
			target === slider || target.tagName === "TEXTAREA" || (target.tagName === "INPUT" && target.type !== "checkbox"))
			return;
		const moves = {ArrowLeft: step - 1, ArrowRight: step + 1};
		if (event.key in moves) {
			event.preventDefault();
			go(moves[event.key]);
		}
	});
	window.addEventListener("hashchange", () => {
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
	});

	const said = fromFragment();
	$("static").hidden = true;
	$("about-static").hidden = true;
	$("stepper").hidden = false;
	drawnWidth = picture.parentElement.clientWidth;
	show();
	say(said);
})();
