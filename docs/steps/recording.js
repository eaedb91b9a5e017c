// Reads the recordings that recorder/runner.py wrote as scripts, which a
// page's recordings.js holds one after another: each pushes its compact form
// onto window.arrayReportRecordings, and expand() gives it back with every
// step whole, as the page shows them.
// A patch is a value that is neither an object nor a list, which replaces
// with itself, {"=": value}, {"+": text} (a string that grew), {"d": {key:
// patch}, "x": [dropped key]} or {"l": length, "i": {index: patch}}.
"use strict";

(function (global) {
	function apply(was, change) {
		if (change === null || typeof change !== "object")
			return change;
		if (Object.keys(change).length === 0)
			return was;
		if ("=" in change)
			return change["="];
		if ("+" in change)
			return was + change["+"];
		if ("d" in change || "x" in change) {
			const result = {};
			for (const key of Object.keys(was))
				if (!(change.x || []).includes(key))
					result[key] = was[key];
			for (const [key, sub] of Object.entries(change.d || {}))
				result[key] = apply(was[key], sub);
			return result;
		}
		const result = was.slice(0, "l" in change ? change.l : was.length);
		for (const [index, sub] of Object.entries(change.i || {}))
			result[Number(index)] = apply(result[Number(index)], sub);
		return result;
	}

	function expand(stored) {
		const steps = stored.first === null ? [] : [stored.first];
		for (const change of stored.changes)
			steps.push(apply(steps[steps.length - 1], change));
		const whole = {};
		for (const [key, value] of Object.entries(stored))
			if (key !== "first" && key !== "changes")
				whole[key] = value;
		whole.steps = steps;
		return whole;
	}

	global.arrayReportRecording = {apply, expand};
})(typeof window === "undefined" ? globalThis : window);
