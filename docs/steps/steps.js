// Steps through the recorded runs of array-report: the trace-*.js files,
// loaded before this one, each push one machine's trace. The fragment
// #MACHINE/STEP names the moment shown, STEP counting from 1, so that a link
// can point at it; a step past the end shows the last, and anything else
// unknown falls back to the first machine's first step.
"use strict";

(function () {
	const traces = window.arrayReportTraces || [];
	if (traces.length === 0)
		return;

	const $ = (id) => document.getElementById(id);
	const machineSelect = $("machine");
	const showBlanks = $("show-blanks");
	let trace = traces[0];
	let step = 0;
	let shownOutput = null;

	for (const each of traces) {
		const option = document.createElement("option");
		option.value = each.machine;
		option.textContent = each.title;
		machineSelect.append(option);
	}

	// An address as wide as a pointer of its machine.
	function padded(address) {
		const digits = address.replace(/^0x/, "");
		return "0x" + digits.padStart(2 * trace.sizeof.p, "0");
	}

	function fromFragment() {
		const match = /^#([^/]+)\/(\d+)$/.exec(window.location.hash);
		const named = match && traces.find((each) => each.machine === decodeURIComponent(match[1]));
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

	function showSource(current) {
		const list = $("source");
		if (list.dataset.machine !== trace.machine) {
			list.replaceChildren(...trace.source.map((text, index) => {
				const item = document.createElement("li");
				item.dataset.line = String(index + 1);
				item.textContent = text === "" ? " " : text;
				return item;
			}));
			list.dataset.machine = trace.machine;
		}
		for (const item of list.children) {
			const isCurrent = Number(item.dataset.line) === current.line;
			item.classList.toggle("current", isCurrent);
			if (isCurrent) {
				item.setAttribute("aria-current", "step");
				item.scrollIntoView({block: "nearest"});
			} else {
				item.removeAttribute("aria-current");
			}
		}
	}

	function showMemory(current) {
		$("machine-facts").textContent = trace.title + ", built by " + trace.compiler + ": sizeof p is " +
			trace.sizeof.p + " bytes, sizeof balance is " + trace.sizeof.balance + " bytes.";
		$("p-value").textContent = current.p === null ? "not set yet"
			: "= " + padded(current.p) + " (" + trace.sizeof.p + " bytes)";
		$("i-value").textContent = current.i === null ? "not in use" : "= " + current.i;

		const pointed = current.p !== null && current.balance !== null
			? current.balance.findIndex((cell) => cell.address === current.p) : -1;
		const rows = [];
		for (let k = 0; k < 5; k++) {
			const cell = current.balance && current.balance[k];
			const row = document.createElement("tr");
			row.dataset.index = String(k);
			const isRead = current.read !== null && current.read.index === k;
			row.classList.toggle("read", isRead);
			const cells = [
				k === pointed ? "p →" : "",
				"balance[" + k + "]",
				cell ? padded(cell.address) : "",
				"+" + 8 * k,
				cell ? cell.value : "not filled yet",
				cell ? cell.bytes.join(" ") : "",
			];
			const columns = ["pointer", "element", "address", "offset", "value", "bytes"];
			const labels = ["", "", "address", "offset", "value", "bytes"];
			cells.forEach((text, column) => {
				const td = document.createElement(column === 1 ? "th" : "td");
				if (column === 1)
					td.scope = "row";
				td.textContent = text;
				td.className = columns[column];
				td.dataset.label = labels[column];
				row.append(td);
			});
			rows.push(row);
		}
		$("balance").tBodies[0].replaceChildren(...rows);

		$("reading").textContent = current.read === null ? ""
			: "This line reads balance[" + current.read.index + "] as *(" + current.read.via + "), at " +
			  padded(current.read.address) + ": " + current.read.value;
	}

	function showOutput(current) {
		const lines = current.output.split("\n");
		lines.pop();
		const visible = (line) => showBlanks.checked ? line.replace(/ +$/, (blanks) => "␣".repeat(blanks.length)) : line;
		$("output").textContent = lines.map(visible).join("\n") + (lines.length ? "\n" : "");
		if (shownOutput !== null && shownOutput.machine === trace.machine &&
			lines.length > shownOutput.count)
			$("announce").textContent = "New output: " + lines[lines.length - 1];
		shownOutput = {machine: trace.machine, count: lines.length};
	}

	function show() {
		const current = trace.steps[step];
		machineSelect.value = trace.machine;
		$("position").textContent = "Step " + (step + 1) + " of " + trace.steps.length + ", line " + current.line;
		$("first").disabled = $("previous").disabled = step === 0;
		$("next").disabled = $("last").disabled = step === trace.steps.length - 1;
		showSource(current);
		showMemory(current);
		showOutput(current);
		toFragment();
	}

	function go(to) {
		step = Math.max(0, Math.min(to, trace.steps.length - 1));
		show();
	}

	$("first").addEventListener("click", () => go(0));
	$("previous").addEventListener("click", () => go(step - 1));
	$("next").addEventListener("click", () => go(step + 1));
	$("last").addEventListener("click", () => go(trace.steps.length - 1));
	showBlanks.addEventListener("change", () => showOutput(trace.steps[step]));
	machineSelect.addEventListener("change", () => {
		trace = traces.find((each) => each.machine === machineSelect.value) || traces[0];
		go(Math.min(step, trace.steps.length - 1));
	});
	document.addEventListener("keydown", (event) => {
		if (event.altKey || event.ctrlKey || event.metaKey || event.target === machineSelect)
			return;
		const moves = {ArrowLeft: step - 1, ArrowRight: step + 1, Home: 0, End: trace.steps.length - 1};
		if (event.key in moves) {
			event.preventDefault();
			go(moves[event.key]);
		}
	});
	window.addEventListener("hashchange", () => {
		fromFragment();
		show();
	});

	$("static").hidden = true;
	$("stepper").hidden = false;
	fromFragment();
	show();
})();
