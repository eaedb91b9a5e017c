// Draws the memory a first course goes on to, as the recorder modelled it:
// arrays of arrays as grids, arrays of pointers and structs as cells and
// boxes, the program's constant text and its heap blocks in areas of their
// own, library containers as their elements. program.js draws each frame
// and asks this module for what is more than a row of cells; every cell
// drawn here carries the key an arrow ends at, so that the recording's own
// target (a path, a heap block, a constant) is where the arrow goes.
"use strict";

(function () {
	const page = window.arrayReportPage;
	if (!page)
		return;
	const {element} = page;

	// gdb writes a char as its code and the character: 'a' says enough.
	function valueText(value) {
		if (value === null || value === undefined)
			return "?";
		if (/^-?\d+\.\d+(e[-+]?\d+)?$/.test(String(value)) && Number.isFinite(Number(value)))
			return String(Number(value));
		const character = /^-?\d+ ('(?:[^'\\]|\\.+)')$/.exec(value);
		return character ? character[1].replace(/^'\\0+'$/, "'\\0'") : String(value);
	}

	// The key of what a target reaches, where the recording resolved it
	// to a part of a variable, a heap block or constant data; undefined
	// leaves it to the frame's own keys.
	function targetKey(target) {
		if (!target || target.dangling || target.null || target.unset)
			return undefined;
		if (target.heap !== undefined)
			return "heap:" + target.heap + (target.path ? ":" + target.path : "");
		if (target.constant !== undefined)
			return "constant:" + target.constant + (target.path ? ":" + target.path : "");
		if (target.frame !== undefined && target.path)
			return target.frame + ":" + target.path;
		return undefined;
	}

	function ownerOf(block, at) {
		for (const frame of at.frames) {
			const owner = frame.variables.find((seen) => seen.address === block.owner);
			if (owner)
				return owner.name;
		}
		return "a " + block.by;
	}

	function blockWords(block, at) {
		if (block.by === "vector" || block.by === "string")
			return ownerOf(block, at) + "'s storage";
		return "the block made by " + block.by + (block.line ? " at line " + block.line : "");
	}

	// A block given back keeps its place in the heap after a new block takes
	// its address; what the address reaches now is the newest block there.
	function liveAt(heap, address) {
		return heap.findLast((each) => each.address === address);
	}

	// The key of each block: the newest at an address is the one pointers
	// holding the address end at; the one given back before it (the
	// recording keeps only the last) has its own.
	function blockKeys(heap) {
		return heap.map((block, k) => "heap:" + block.address +
			(heap.slice(k + 1).some((later) => later.address === block.address) ? ":given-back" : ""));
	}

	// What a pointer says it points at, where this module draws the place.
	function words(target, at) {
		if (!target || target.dangling || target.null || target.unset || target.past_end)
			return null;
		if (target.heap !== undefined) {
			const block = liveAt(at.heap || [], target.heap);
			return (target.path ? target.path + " of " : "") + (block ? blockWords(block, at) : "a block of the heap") + ", in the heap";
		}
		if (target.constant !== undefined) {
			const text = (at.constants || []).find((each) => each.address === target.constant);
			return (target.path ? target.path + " of " : "") + "the constant text" + (text ? " “" + text.string + "”" : "");
		}
		if (target.frame !== undefined && target.path)
			return target.path;
		return null;
	}

	// Whether a block was given back the way it was made.
	const givenBackBy = {"new": "delete", "new[]": "delete[]", "malloc": "free", "calloc": "free", "realloc": "free"};
	function mismatched(block) {
		return block.freed && givenBackBy[block.by] !== undefined && block.freed_by !== undefined &&
			givenBackBy[block.by] !== block.freed_by;
	}

	function sameModel(was, now) {
		return JSON.stringify(was) === JSON.stringify(now);
	}

	// One model, drawn with its keys under prefix: a value a cell, a
	// pointer a box with its dot, an array its cells (an array of arrays
	// a grid of rows, each cell with its index pair), a struct a box of
	// named fields; was is the same part at the step before, for what
	// changed.
	function drawModel(model, path, prefix, context, was, indices = []) {
		const key = prefix + path;
		if (model.value !== undefined) {
			const classes = ["cell", "model-cell"];
			if (was && was.value !== model.value)
				classes.push("changed");
			else if (context.read.has(key))
				classes.push("read");
			// A cell to choose is a button, as the frame's own cells are.
			const cell = element(context.choose ? "button" : "span", {class: classes.join(" "), "data-cell": key}, valueText(model.value));
			if (context.choose) {
				cell.type = "button";
				context.choose(cell, key, path + ", holding " + valueText(model.value));
			}
			return cell;
		}
		if (model.pointer !== undefined) {
			const classes = ["box", "pointer-box", "model-pointer"];
			if (was && was.pointer !== model.pointer)
				classes.push("changed");
			const box = element("span", {class: classes.join(" "), "data-pointer": key, "data-cell": key});
			box.append(element("span", {class: "dot", "aria-hidden": "true"}),
				element("span", {class: "held"}, model.target && model.target.null ? "null" : context.short(model.pointer)));
			context.choose?.(box, key, path + ", a pointer");
			context.pointers.push({key, seen: {name: path.replace(/^\./, ""), value: model.pointer, target: model.target || {}}});
			if (model.target && model.target.dangling) {
				const wrap = element("span", {class: "model-pointer-wrap"});
				wrap.append(box, element("span", {class: "said dangling"}, "dangles: its block was given back"));
				return wrap;
			}
			return box;
		}
		if (model.library === "vector") {
			const view = element("div", {class: "library vector", "data-cell": key});
			const box = element("span", {class: "box pointer-box model-pointer", "data-pointer": key + ":storage"});
			box.append(element("span", {class: "dot", "aria-hidden": "true"}), element("span", {class: "held"}, context.short(model.storage)));
			context.pointers.push({key: key + ":storage", seen: {name: "storage", value: model.storage, target: {heap: model.storage}}});
			view.append(box, element("span", {class: "said"}, "size " + model.size + ", capacity " + model.capacity +
				": its elements are in its storage, a block of the heap"));
			return view;
		}
		if (model.library === "string" && !model.cells) {
			const view = element("div", {class: "library string", "data-cell": key});
			const box = element("span", {class: "box pointer-box model-pointer", "data-pointer": key + ":storage"});
			box.append(element("span", {class: "dot", "aria-hidden": "true"}), element("span", {class: "held"}, context.short(model.storage)));
			context.pointers.push({key: key + ":storage", seen: {name: "storage", value: model.storage, target: {heap: model.storage}}});
			view.append(box, element("span", {class: "said string"}, "size " + model.size + ", as text: “" + model.string + "”"));
			return view;
		}
		if (model.cells) {
			const grid = model.cells.some((cell) => cell.cells && !cell.library);
			const view = element("div", {class: grid ? "model-grid" : "cells-row model-row", "data-cell": key});
			// A row of a grid is chosen by its index.
			if (indices.length > 0)
				context.choose?.(view, key, path + ", a row");
			model.cells.forEach((cell, k) => {
				const at = [...indices, k];
				const part = drawModel(cell, path + "[" + k + "]", prefix, context, was && was.cells ? was.cells[k] : undefined, at);
				if (grid) {
					const line = element("div", {class: "grid-row"});
					line.append(element("span", {class: "index row-index"}, "[" + k + "]"), part);
					view.append(line);
				} else {
					const wrap = element("span", {class: "cell-wrap"});
					wrap.append(element("span", {class: "index"}, at.map((each) => "[" + each + "]").join("")), part);
					view.append(wrap);
				}
			});
			// One past the end, as a row of a grid or a cell of a row,
			// drawn where a pointer points there.
			const count = model.cells.length;
			const end = prefix + path + "[" + count + "]";
			if (context.pastEnds?.has(end)) {
				const wrap = element("span", {class: "cell-wrap past-end"});
				const index = grid ? "[" + count + "]" : [...indices, count].map((each) => "[" + each + "]").join("");
				wrap.append(element("span", {class: "index"}, index),
					element("span", {class: "cell past-end-cell", "data-cell": end}, "past the end"));
				if (grid) {
					const line = element("div", {class: "grid-row"});
					line.append(wrap);
					view.append(line);
				} else
					view.append(wrap);
			}
			if (model.library === "string" || model.string !== undefined) {
				const whole = element("div", {class: "model-string"});
				whole.append(view, element("p", {class: "said string"}, "as text: “" + model.string + "”" +
					(model.in_place ? ", held inside the string itself" : "")));
				return whole;
			}
			return view;
		}
		if (model.fields) {
			const changed = was && !sameModel(was, model);
			const view = element("div", {class: "struct" + (changed ? " changed-within" : ""), "data-cell": key});
			context.choose?.(view, key, (path || "the block") + ", a struct");
			for (const field of model.fields) {
				const row = element("div", {class: "field" + (field.base ? " base" : "")});
				const wasField = was && was.fields ? was.fields.find((each) => each.name === field.name) : undefined;
				const part = drawModel(field, path + "." + field.name, prefix, context, wasField);
				if (wasField && !sameModel(wasField, field))
					row.classList.add("changed-field");
				row.append(element("code", {class: "field-name"}, field.base ? "(" + field.name + ")" : field.name), part);
				view.append(row);
			}
			return view;
		}
		return element("code", {class: "as-printed"}, model.text ?? "");
	}

	function readKeys(previous) {
		const read = new Set();
		for (const fact of previous ? previous.facts || [] : []) {
			if (fact.fact !== "read" || !fact.cell || !fact.cell.path)
				continue;
			read.add(fact.cell.heap !== undefined ? "heap:" + fact.cell.heap + ":" + fact.cell.path : fact.cell.frame + ":" + fact.cell.path);
		}
		return read;
	}

	// A variable with a model, drawn under its frame's keys; null where it
	// has none, for program.js to draw as it does.
	function variable(frame, seen, was, context) {
		if (!seen.model)
			return null;
		return drawModel(seen.model, seen.name, frame + ":", context, was && was.model);
	}

	// The areas beside the frames: the program's constant text and its
	// heap, each drawn as the step holds it.
	function areas(current, previous, context) {
		const made = [];
		const constants = current.constants || [];
		if (constants.length > 0) {
			const view = element("section", {class: "frame memory-area constants", "data-frame": "constant", "aria-label": "constant data"});
			view.append(element("h3", {}, "Constant data"));
			for (const text of constants) {
				const block = element("div", {class: "block constant", "data-cell": "constant:" + text.address});
				block.append(element("p", {class: "block-name"}, "“" + text.string + "” at " + context.short(text.address)),
					drawModel({cells: text.cells}, "", "constant:" + text.address + ":", context));
				view.append(block);
			}
			made.push(view);
		}
		const heap = current.heap || [];
		if (heap.length > 0) {
			const earlier = previous && previous.heap || [];
			const before = new Map(blockKeys(earlier).map((key, k) => [key, earlier[k]]));
			const keys = blockKeys(heap);
			const leaked = new Set();
			for (const fact of current.facts || []) {
				if (fact.fact === "leaked")
					fact.blocks.forEach((each) => leaked.add(each.heap));
			}
			const view = element("section", {class: "frame memory-area heap", "data-frame": "heap", "aria-label": "the heap"});
			view.append(element("h3", {}, "The heap"));
			heap.forEach((block, k) => {
				const key = keys[k];
				// A block given back is never live again: a live one where it
				// was is new.
				let was = before.get(key) || before.get("heap:" + block.address);
				if (was && was.freed && !block.freed)
					was = undefined;
				const classes = ["block"];
				if (block.freed)
					classes.push("freed");
				if (leaked.has(block.address))
					classes.push("leaked");
				if (!was)
					classes.push("new-block");
				const view_ = element("div", {class: classes.join(" "), "data-cell": key, "data-heap": block.address});
				if (context.choose)
					context.choose(view_.appendChild(element("span", {class: "block-choice"}, "this block")), key, "the block at " + block.address);
				const said = [block.size + " bytes"];
				if (block.by === "vector" || block.by === "string")
					said.push(blockWords(block, current));
				else if (block.by === "library")
					said.push("storage the library gave back");
				else
					said.push("made by " + block.by + (block.line ? " at line " + block.line : ""));
				if (block.freed && block.freed_by)
					said.push("freed by " + block.freed_by + (mismatched(block) ? ", which does not match " + block.by : ""));
				else if (block.freed)
					said.push("freed");
				if (leaked.has(block.address))
					said.push("leaked: never given back");
				view_.append(element("p", {class: "block-name"}, context.short(block.address) + ": " + said.join("; ")));
				if (block.cells && !block.freed) {
					const cells = {cells: block.cells};
					view_.append(drawModel(cells, "", key + ":", context, was && !was.freed && was.cells ? {cells: was.cells} : undefined));
				}
				view.append(view_);
			});
			made.push(view);
		}
		return made;
	}

	// Brings what is drawn in line with a drawing made anew, keeping each
	// node that is already as it should be: the browser then lays out and
	// paints only what changed at the step, however many cells are shown.
	function sameKind(was, now) {
		return was.nodeType === now.nodeType && was.nodeName === now.nodeName;
	}

	function patch(into, made) {
		const old = [...into.childNodes];
		made.forEach((now, k) => {
			const was = old[k];
			if (!was)
				into.append(now);
			else if (was.isEqualNode(now))
				return;
			else if (!sameKind(was, now))
				into.replaceChild(now, was);
			else if (now.nodeType !== Node.ELEMENT_NODE) {
				if (was.nodeValue !== now.nodeValue)
					was.nodeValue = now.nodeValue;
			} else {
				for (const name of was.getAttributeNames()) {
					if (!now.hasAttribute(name))
						was.removeAttribute(name);
				}
				for (const name of now.getAttributeNames()) {
					if (was.getAttribute(name) !== now.getAttribute(name))
						was.setAttribute(name, now.getAttribute(name));
				}
				patch(was, [...now.childNodes]);
			}
		});
		for (const was of old.slice(made.length))
			was.remove();
	}

	// The places just past an array's end that the step's pointers reach,
	// by key: each is drawn after the array for the arrow to end at.
	function pastEndKeys(current) {
		const keys = new Set();
		const visit = (model) => {
			if (!model || typeof model !== "object")
				return;
			const target = model.target;
			if (target && target.past_end && target.path)
				keys.add((target.heap !== undefined ? "heap:" + target.heap : target.frame) + ":" + target.path);
			for (const part of model.cells || model.fields || [])
				visit(part);
		};
		for (const frame of current ? [...current.frames, {variables: current.globals || []}] : []) {
			for (const seen of frame.variables) {
				visit(seen);
				visit(seen.model);
			}
		}
		return keys;
	}

	function context(short, previous, current) {
		return {short, pointers: [], read: readKeys(previous), pastEnds: pastEndKeys(current)};
	}

	window.arrayReportMemory = {targetKey, words, variable, areas, context, patch};
})();
