// The machine's detail: the one section under either view's stage, with
// what every recording has at a step (its variables and their bytes, what
// waits in the buffer, the line's instructions with their glosses and
// marks). The panels marked lesson-layer are what main.cpp's lesson adds to
// it; the view of any other program hides them.
"use strict";

(function () {
	const page = window.arrayReportPage;
	const section = document.getElementById("detail");
	if (!page || !section)
		return;
	const {element, functionName} = page;
	const $ = (id) => document.getElementById(id);
	const layer = [...section.querySelectorAll(".lesson-layer")];

	// The section under the view's stage, with the lesson's panels where
	// the view is the lesson's.
	function takeDetail(root, {lesson}) {
		if (section.parentElement !== root)
			root.append(section);
		section.hidden = false;
		for (const part of layer)
			part.hidden = !lesson;
		for (const part of section.querySelectorAll(".runs"))
			part.hidden = false;
	}

	// Where a recording has no steps, only the line saying how it was
	// recorded.
	function stepless() {
		for (const part of section.querySelectorAll(".runs, .lesson-layer"))
			part.hidden = true;
	}

	// The disclosures a link may open in a view: every one in the lesson's,
	// those of any recording in the other's.
	function disclosuresOf({lesson}) {
		return [...section.querySelectorAll("details[data-name]")]
			.filter((each) => lesson || !each.classList.contains("lesson-layer"));
	}

	function showRecorded(text) {
		$("recorded").textContent = text;
	}

	// Every variable of every frame at a step, and the globals; each cell
	// says what it is, for a phone, which shows a row as a block.
	function showVariables(at) {
		const rows = [];
		const add = (where, seen) => {
			const value = seen.unset ? "not set yet"
				: seen.cells ? seen.cells.map((cell) => cell.unset ? "not set yet" : cell.value).join(", ")
					: seen.value ?? seen.text ?? "";
			const bytes = seen.unset ? "not set yet"
				: seen.cells ? seen.cells.map((cell) => cell.unset ? "?" : cell.bytes).join(" ") : seen.bytes || "";
			const row = element("tr");
			row.append(element("td", {"data-label": "frame"}, where), element("th", {scope: "row"}, seen.name),
				element("td", {"data-label": "type"}, seen.type),
				element("td", {"data-label": "address"}, seen.address || "(a reference: no cell of its own shown)"),
				element("td", {"data-label": "size"}, String(seen.size)),
				element("td", {"data-label": "value"}, value),
				element("td", {"data-label": "bytes", class: "bytes"}, bytes));
			rows.push(row);
		};
		at.frames.forEach((frame) => frame.variables.forEach((seen) => add(functionName(frame), seen)));
		for (const seen of at.globals || [])
			add("global", seen);
		$("variables").tBodies[0].replaceChildren(...rows);
	}

	function showWaiting(text) {
		$("waiting").textContent = text === "" ? "nothing" : JSON.stringify(text);
	}

	// The line's instructions, each {text, gloss, marks: [{kind, says}]}: a
	// marked one is set off from the rest.
	function showInstructions(items) {
		$("instructions").replaceChildren(...items.map(({text, gloss = "", marks = []}) => {
			const item = element("li", marks.length > 0 ? {class: "marked"} : {});
			item.append(element("code", {}, text), " ", element("span", {class: "gloss"}, gloss));
			for (const mark of marks)
				item.append(" ", element("strong", {class: mark.kind ? "mark " + mark.kind : "mark"}, mark.says));
			return item;
		}));
	}

	// A recording's instructions on a line, from the recorder's listing of
	// each function, with the one at pc to run next.
	function lineInstructions(recording, at) {
		const fn = at.frames[at.frames.length - 1].function;
		return (recording.instructions.find((each) => each.function === fn) || {code: []}).code
			.filter(([, line]) => line === at.line)
			.map(([address, , text]) => ({text: address + "  " + text,
				marks: address === at.pc ? [{kind: "", says: "runs next"}] : []}));
	}

	page.detail = {takeDetail, stepless, disclosuresOf, showRecorded, showVariables, showWaiting, showInstructions, lineInstructions};
})();
