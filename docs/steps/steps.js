// Steps through the recorded runs of array-report: the trace-*.js files,
// loaded before this one, each push one machine's trace. The fragment
// #MACHINE/STEP names the moment shown, STEP counting from 1, so that a link
// can point at it; a step past the end shows the last, and anything else,
// however malformed, falls back to the first machine's first step.
"use strict";

(function () {
	const traces = window.arrayReportTraces || [];
	if (traces.length === 0)
		return;

	const $ = (id) => document.getElementById(id);
	const machineSelect = $("machine");
	const slider = $("step");
	const showBlanks = $("show-blanks");
	const source = $("source");
	const buttons = ["first", "previous", "next", "last"].map($);
	let trace = traces[0];
	let step = 0;
	let shownOutput = null;

	for (const each of traces) {
		const option = document.createElement("option");
		option.value = each.machine;
		option.textContent = each.title;
		machineSelect.append(option);
	}

	// The five rows of balance, made once and filled at each step, so that
	// a screen reader keeps its place in the table.
	const columns = ["pointer", "element", "address", "offset", "value", "bytes"];
	const labels = ["", "", "address", "offset", "value", "bytes"];
	const rows = [];
	for (let k = 0; k < 5; k++) {
		const row = document.createElement("tr");
		row.dataset.index = String(k);
		const cells = columns.map((column, index) => {
			const cell = document.createElement(index === 1 ? "th" : "td");
			if (index === 1)
				cell.scope = "row";
			cell.className = column;
			cell.dataset.label = labels[index];
			row.append(cell);
			return cell;
		});
		cells[1].textContent = "balance[" + k + "]";
		cells[3].textContent = "+" + 8 * k;
		rows.push({row, cells});
	}
	$("balance").tBodies[0].replaceChildren(...rows.map((each) => each.row));

	// An address as wide as a pointer of its machine.
	function padded(address) {
		const digits = address.replace(/^0x/, "");
		return "0x" + digits.padStart(2 * trace.sizeof.p, "0");
	}

	function decoded(text) {
		try {
			return decodeURIComponent(text);
		} catch {
			return null;
		}
	}

	function fromFragment() {
		const match = /^#([^/]+)\/(\d+)$/.exec(window.location.hash);
		const named = match && traces.find((each) => each.machine === decoded(match[1]));
		if (!named || Number(match[2]) < 1) {
			trace = traces[0];
			step = 0;
			return;
		}
		trace = named;
		step = Math.min(Number(match[2]), trace.steps.length) - 1;
	}

	function toFragment() {
		const fragment = "#" + trace.machine + "/" + (step + 1);
		if (window.location.hash !== fragment)
			history.replaceState(null, "", fragment);
	}

	// The code on a line, for announcing it.
	function code(line) {
		return trace.source[line - 1].trim();
	}

	function showSource(current) {
		if (source.dataset.machine !== trace.machine) {
			source.replaceChildren(...trace.source.map((text, index) => {
				const item = document.createElement("li");
				item.dataset.line = String(index + 1);
				item.textContent = text === "" ? " " : text;
				return item;
			}));
			source.dataset.machine = trace.machine;
		}
		for (const item of source.children) {
			const isCurrent = Number(item.dataset.line) === current.line;
			item.classList.toggle("current", isCurrent);
			if (isCurrent) {
				item.setAttribute("aria-current", "step");
			} else {
				item.removeAttribute("aria-current");
			}
		}
	}

	// An instruction as the disassembly writes it.
	function asm(instruction) {
		return (instruction.mnemonic + " " + instruction.operands).trim();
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
			const text = document.createElement("code");
			text.textContent = asm(instruction);
			const gloss = document.createElement("span");
			gloss.className = "gloss";
			gloss.textContent = glosses[instruction.mnemonic] || "";
			item.append(text, " ", gloss);
			for (const mark of instruction.marks) {
				const note = document.createElement("strong");
				note.className = "mark " + mark;
				note.textContent = says[mark];
				item.append(" ", note);
			}
			item.classList.toggle("marked", instruction.marks.length > 0);
			return item;
		});
	}

	function showInstructions(current) {
		const glosses = window.arrayReportInstructions || {};
		$("instructions").replaceChildren(
			...instructionItems(current.instructions, glosses[trace.instruction_set] || {},
				marksSaying("&p = " + padded(trace.cells.p), padded(trace.cells.balance))));
		// The same line in the home platform's .exe, where it reads an element.
		const exe = window.arrayReportExe;
		const listed = exe && exe.lines[String(current.line)];
		$("exe").hidden = !listed;
		if (!listed)
			return;
		$("exe-title").textContent = exe.title;
		$("exe-facts").textContent = "Built by " + exe.compiler + ", unoptimized: p lies " +
			-exe.offsets.p + " bytes below the frame's base, ebp, and balance " + -exe.offsets.balance + ".";
		$("exe-instructions").replaceChildren(...instructionItems(listed, glosses[exe.instruction_set] || {},
			marksSaying("ebp" + exe.offsets.p, "ebp" + exe.offsets.balance)));
	}

	// The same step on every machine; a cell that differs from the first
	// machine's is marked.
	function showComparison() {
		const columns = (each) => {
			const at = each.steps[Math.min(step, each.steps.length - 1)];
			return [
				each.title,
				each.sizeof.p + " bytes",
				at.p_bytes ? at.p_bytes.join(" ") : "not set yet",
				at.balance ? at.balance[0].bytes.join(" ") : "not filled yet",
				at.instructions.map(asm).join("\n"),
			];
		};
		const first = columns(traces[0]);
		$("compare").tBodies[0].replaceChildren(...traces.map((each) => {
			const row = document.createElement("tr");
			row.classList.toggle("current", each === trace);
			columns(each).forEach((text, index) => {
				const cell = document.createElement(index === 0 ? "th" : "td");
				if (index === 0)
					cell.scope = "row";
				if (index === 4) {
					const code = document.createElement("pre");
					code.textContent = text;
					cell.append(code);
				} else {
					cell.textContent = text;
				}
				cell.classList.toggle("differs", index > 0 && text !== first[index]);
				row.append(cell);
			});
			return row;
		}));
	}

	function showMemory(current) {
		$("machine-facts").textContent = trace.title + ", built by " + trace.compiler + ": sizeof p is " +
			trace.sizeof.p + " bytes, sizeof balance is " + trace.sizeof.balance + " bytes.";
		$("p-value").textContent = current.p === null ? "not set yet"
			: "= " + padded(current.p) + " (" + trace.sizeof.p + " bytes)";
		$("i-value").textContent = current.i === null ? "not in use" : "= " + current.i;
		$("p-cell").textContent = current.p_bytes === null ? ""
			: "p is a variable of its own: " + trace.sizeof.p + " bytes at &p = " + padded(trace.cells.p) +
			  ", holding " + current.p_bytes.join(" ") + " in the order the machine stores them. balance has " +
			  "no such cell: &balance is its first byte, " + padded(trace.cells.balance) +
			  ", and sizeof balance is " + trace.sizeof.balance + ".";

		const pointed = current.p !== null && current.balance !== null
			? current.balance.findIndex((cell) => cell.address === current.p) : -1;
		rows.forEach(({row, cells}, k) => {
			const cell = current.balance && current.balance[k];
			row.classList.toggle("read", current.read !== null && current.read.index === k);
			cells[0].textContent = k === pointed ? "p →" : "";
			cells[2].textContent = cell ? padded(cell.address) : "";
			cells[4].textContent = cell ? cell.value : "not filled yet";
			cells[5].textContent = cell ? cell.bytes.join(" ") : "";
		});

		const sum = current.read && current.read.sum;
		$("sum").textContent = !sum ? ""
			: "The machine's sum, read from its register " + sum.register + " at the load: " + padded(sum.base) +
			  (sum.from === "p" ? " (the value of p, loaded from p's own cell at " + padded(trace.cells.p) + ")"
				: " (balance's address, formed from the frame)") +
			  " + " + current.read.index + " × 8 = " + sum.offset + " gives " + padded(sum.address) +
			  ", the address of balance[" + current.read.index + "].";
		$("reading").textContent = current.read === null ? ""
			: "This line reads balance[" + current.read.index + "] as *(" + current.read.via + "), at " +
			  padded(current.read.address) + ": " + current.read.value;
	}

	function showOutput(current) {
		const lines = current.output.split("\n");
		lines.pop();
		const visible = (line) => showBlanks.checked ? line.replace(/ +$/, (blanks) => "␣".repeat(blanks.length)) : line;
		const output = $("output");
		output.textContent = lines.map(visible).join("\n") + (lines.length ? "\n" : "");
		$("waiting").textContent = current.waiting === "" ? "nothing"
			: "\"" + current.waiting + "\"";
		if (shownOutput !== null && shownOutput.machine === trace.machine &&
			lines.length > shownOutput.count)
			$("announce").textContent = "New output: " + lines[lines.length - 1];
		shownOutput = {machine: trace.machine, count: lines.length};
	}

	function show() {
		const current = trace.steps[step];
		const last = trace.steps.length - 1;
		const position = "Step " + (step + 1) + " of " + trace.steps.length + ", line " + current.line;
		machineSelect.value = trace.machine;
		slider.max = String(trace.steps.length);
		slider.value = String(step + 1);
		slider.setAttribute("aria-valuetext", position + ": " + code(current.line));
		// The code is for the ear; the eye has the marked line.
		const spoken = document.createElement("span");
		spoken.className = "visually-hidden";
		spoken.textContent = ": " + code(current.line);
		$("position").replaceChildren(position, spoken);
		// A button that is about to be disabled would drop its focus to the
		// page; the slider takes it.
		const disabling = [step === 0, step === 0, step === last, step === last];
		if (buttons.some((button, k) => disabling[k] && document.activeElement === button))
			slider.focus();
		buttons.forEach((button, k) => {
			button.disabled = disabling[k];
		});
		$("does").textContent = (window.arrayReportLines || {})[code(current.line)] || "";
		showSource(current);
		showInstructions(current);
		showMemory(current);
		showComparison();
		showOutput(current);
		scrollPanes();
		toFragment();
	}

	// The marked line a third of the way down the source, with the lines
	// before it in view, and the newest output in view, scrolling the panes
	// alone and never the window.
	function scrollPanes() {
		const marked = source.querySelector("li.current");
		if (marked)
			source.scrollTop = marked.offsetTop - source.clientHeight / 3;
		$("output").scrollTop = $("output").scrollHeight;
	}

	function go(to) {
		step = Math.max(0, Math.min(to, trace.steps.length - 1));
		show();
	}

	$("first").addEventListener("click", () => go(0));
	$("previous").addEventListener("click", () => go(step - 1));
	$("next").addEventListener("click", () => go(step + 1));
	$("last").addEventListener("click", () => go(trace.steps.length - 1));
	slider.addEventListener("input", () => go(Number(slider.value) - 1));
	showBlanks.addEventListener("change", () => showOutput(trace.steps[step]));
	machineSelect.addEventListener("change", () => {
		trace = traces.find((each) => each.machine === machineSelect.value) || traces[0];
		go(Math.min(step, trace.steps.length - 1));
	});
	// ← and → step from anywhere but the controls that have keys of their
	// own: the menu, the slider, and the panes that scroll.
	const ownKeys = new Set([machineSelect, slider, source, $("output"), $("compare-pane")]);
	document.addEventListener("keydown", (event) => {
		if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || ownKeys.has(event.target))
			return;
		const moves = {ArrowLeft: step - 1, ArrowRight: step + 1};
		if (event.key in moves) {
			event.preventDefault();
			go(moves[event.key]);
		}
	});
	window.addEventListener("hashchange", () => {
		fromFragment();
		show();
	});

	fromFragment();
	show();
	$("static").hidden = true;
	$("how-to-step").hidden = false;
	$("stepper").hidden = false;
	// Drawn while hidden, the panes had no height to scroll in.
	scrollPanes();
})();
