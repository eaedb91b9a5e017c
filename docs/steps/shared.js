// What both of the page's views do alike: main.cpp's lesson (steps.js) and
// the view of any other recorded program (program.js). Here are the making
// of elements, the listing's lines, the Predict switch kept in the browser
// and the answers given under it, a link that leaves out the questions on
// the buffer, copying a link, the controls that step a view and say what
// a link names that it has not, and which program the fragment names:
// #PROGRAM/MACHINE/STEP for a program of recordings.js, and the lesson's own
// #MACHINE/STEP, so that links made before there was a program menu still
// show main.cpp.
"use strict";

(function () {
	const svgNS = "http://www.w3.org/2000/svg";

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

	// A frame as the page names it: its function's name, without the
	// parameters gdb gives.
	function functionName(frame) {
		return frame.function.replace(/\(.*$/, "");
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

	// A listing's line about to run marked, for the eye and the ear, and
	// the line that just ran; null for a step where nothing runs.
	function markLines(listing, current, previous) {
		for (const item of listing.children) {
			const line = Number(item.dataset.line);
			const isCurrent = current !== null && line === current.line;
			item.classList.toggle("current", isCurrent);
			item.classList.toggle("ran", !isCurrent && previous !== null && line === previous.line);
			if (isCurrent)
				item.setAttribute("aria-current", "step");
			else
				item.removeAttribute("aria-current");
		}
	}

	// What waits in the stream's buffer, shown where it will be written and
	// marked as not written yet.
	function waitingText(text) {
		const waiting = element("span", {class: "waiting-text"});
		waiting.append(element("span", {class: "visually-hidden"}, "Waiting in the buffer, not yet written: "),
			element("span", {class: "held"}, text),
			element("span", {class: "tag", "aria-hidden": "true"}, "waiting in the buffer, not written yet"));
		return waiting;
	}

	// The one code pane, which the view shown takes to the head of its
	// stage, named as that view names its program.
	function takeCode(stage, {lesson}) {
		const pane = document.getElementById("code");
		if (stage.firstElementChild !== pane)
			stage.prepend(pane);
		document.getElementById("lesson-name").hidden = !lesson;
		document.getElementById("program-name").hidden = lesson;
		document.getElementById("code-legend").hidden = false;
		document.getElementById("compile").hidden = true;
		return pane;
	}

	// The listing, drawn again only where it shows another program or
	// machine than it did (key), as either view last drew it.
	function drawListing(key, label, items) {
		const listing = document.getElementById("source");
		if (listing.dataset.shows !== key) {
			listing.replaceChildren(...items());
			listing.dataset.shows = key;
			listing.setAttribute("aria-label", label);
		}
		return listing;
	}

	// The one output pane, which the view shown takes into its stage after
	// the element given; only the lesson offers to show trailing blanks.
	function takeOutput(after, {blanks = false} = {}) {
		const pane = document.getElementById("out");
		if (pane.previousElementSibling !== after)
			after.after(pane);
		pane.hidden = false;
		document.getElementById("blanks").hidden = !blanks;
	}

	// What a step of a recording (key) has written: its lines, the newest
	// marked as new where there are more than the step shown before of the
	// same recording had, then a line not ended yet and what waits. Gives
	// the pane and how many lines it holds, for the view's count.
	let written = null;
	function showWritten(key, stdout, {waiting = "", visible} = {}) {
		const lines = stdout.split("\n");
		const rest = lines.pop();
		const isNew = written !== null && written.key === key && lines.length > written.count;
		written = {key, count: lines.length};
		return {output: writeOutput(lines, {rest, waiting, isNew, visible}), count: lines.length};
	}

	// The lines written so far, the newest marked and said where it is
	// new, then a line not ended yet and what waits in the buffer, each as
	// the view has it shown.
	function writeOutput(lines, {rest = "", waiting = "", isNew = false, visible = (line) => line} = {}) {
		const output = document.getElementById("output");
		output.replaceChildren(...lines.map((line, k) =>
			element("span", {class: isNew && k === lines.length - 1 ? "line new" : "line"}, visible(line) + "\n")));
		if (rest !== "")
			output.append(element("span", {class: "line"}, rest));
		if (waiting !== "")
			output.append(waitingText(visible(waiting)));
		if (isNew)
			document.getElementById("announce").textContent = "New output: " + lines[lines.length - 1];
		output.scrollTop = output.scrollHeight;
		return output;
	}

	// The count beside the output's heading, with what the view adds to it.
	function countOutput(count, {nothing = count === 0, note = ""} = {}) {
		document.getElementById("output-count").textContent = nothing ? "(none yet)"
			: "(" + count + (count === 1 ? " line" : " lines") + note + ")";
	}

	// Whether to ask: a link's ?predict=on or off, else the learner's own
	// choice, kept in the browser where it may be (a page from file:// may
	// be given no storage), else on. Both views keep the one choice.
	const predictKey = "array-report.predict";
	function chosenPredict() {
		const linked = new URLSearchParams(window.location.search).get("predict");
		if (linked === "on" || linked === "off")
			return linked === "on";
		try {
			const kept = window.localStorage.getItem(predictKey);
			if (kept === "on" || kept === "off")
				return kept === "on";
		} catch {
			// No storage: the default holds.
		}
		return true;
	}

	// A teacher who leaves flushing for later links with ?buffer=off: Predict
	// then asks nothing about what waits in the stream's buffer.
	function asksOfBuffer() {
		return new URLSearchParams(window.location.search).get("buffer") !== "off";
	}

	function remember(on) {
		try {
			window.localStorage.setItem(predictKey, on ? "on" : "off");
		} catch {
			// No storage: the choice lasts as long as the page.
		}
		const query = new URLSearchParams(window.location.search);
		if (query.has("predict")) {
			query.set("predict", on ? "on" : "off");
			history.replaceState(null, "", "?" + query.toString() + window.location.hash);
		}
	}

	async function copyLink(button, say) {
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
		button.focus();
		say(copied ? "Copied: " + link : "Could not copy; the link is in the address bar: " + link);
	}

	function decoded(text) {
		try {
			return decodeURIComponent(text);
		} catch {
			return text;
		}
	}

	// The recordings in the order recordings.js holds them, every step
	// whole; the lesson's are the ones that carry its curated layer.
	const recordings = (window.arrayReportRecordings || []).map((stored) =>
		window.arrayReportRecording ? window.arrayReportRecording.expand(stored) : stored);
	const lessonProgram = "main.cpp";
	const hasLesson = recordings.some((each) => each.lesson);

	// The programs in order, each once, the lesson's where its first
	// recording stands.
	function programs() {
		const names = [];
		for (const each of recordings) {
			const name = each.lesson ? lessonProgram : each.program;
			if (!names.includes(name))
				names.push(name);
		}
		return names;
	}

	// What the learner has answered to a view's Predict questions, for this
	// visit, kept per recording: at each step how many of its questions are
	// done, the choices tried at the one open, and the tally of those right
	// first time. The view says which recording and step it shows, what a
	// step asks, whether Predict is on, how to show itself again, where
	// focus goes after an answer, and the stage the question box stands in.
	function answerBook(view) {
		const answers = new Map();

		// A question whose line does more than one thing the question asks
		// about, as v[0] + v[1] reads two cells, takes each of them.
		function accepts(question, chosen) {
			return Array.isArray(question.right) ? question.right.includes(chosen) : chosen === question.right;
		}

		function answered() {
			const key = view.recording();
			if (!answers.has(key))
				answers.set(key, {steps: new Map(), right: 0, asked: 0});
			return answers.get(key);
		}

		function progress() {
			const all = answered();
			const step = view.step();
			if (!all.steps.has(step))
				all.steps.set(step, {done: 0, tried: [], said: "", good: null});
			return all.steps.get(step);
		}

		function openQuestion() {
			if (!view.predicting())
				return null;
			const asked = view.questions();
			const at = progress();
			return at.done < asked.length ? asked[at.done] : null;
		}

		function choose(chosen) {
			const question = openQuestion();
			if (!question)
				return;
			const at = progress();
			const all = answered();
			if (accepts(question, chosen)) {
				all.asked++;
				if (at.tried.length === 0)
					all.right++;
				at.done++;
				at.tried = [];
				at.said = question.answer;
				at.good = true;
			} else {
				if (!at.tried.includes(chosen))
					at.tried.push(chosen);
				// Said in words, not only by the colour of the box.
				at.said = "Not right. " + question.hint(chosen);
				at.good = false;
			}
			view.show();
			view.focus();
		}

		function showMe() {
			const question = openQuestion();
			if (!question)
				return;
			const at = progress();
			answered().asked++;
			at.done++;
			at.tried = [];
			at.said = question.answer.replace(/^Right: /, "The answer: ");
			at.good = null;
			view.show();
			view.focus();
		}

		// The question box: the open question and its choices, what the last
		// answer got, and the tally.
		function showQuestion(question) {
			const part = (id) => document.getElementById(id);
			const on = view.predicting();
			const at = on ? progress() : null;
			const box = part("question");
			box.hidden = !on || (question === null && (!at || at.said === ""));
			box.classList.toggle("open", question !== null);
			part("does").hidden = question !== null;
			part("ask").replaceChildren(...(question ? question.ask : []));
			part("ask").hidden = question === null;
			part("choices").replaceChildren(...(question && question.kind === "choice" ? question.choices.map((choice) => {
				const button = element("button", {type: "button", class: at.tried.includes(choice.id) ? "choice tried" : "choice"}, choice.label);
				button.addEventListener("click", () => choose(choice.id));
				return button;
			}) : []));
			part("show-me").hidden = question === null;
			const feedback = part("feedback");
			feedback.textContent = at ? at.said : "";
			feedback.className = at && at.good === false ? "feedback wrong" : at && at.good ? "feedback right" : "feedback";
			const all = answered();
			part("tally-text").replaceChildren(all.right + " of " + all.asked + " right first time", ...view.tallyAfter());
			part("tally").hidden = !on;
			view.stage().classList.toggle("predicting", on);
		}

		// Start again: the recording's answers are forgotten.
		function forget() {
			answers.delete(view.recording());
		}

		return {progress, openQuestion, choose, showMe, showQuestion, forget};
	}

	// The page's one set of controls, which step whichever view is shown:
	// the buttons and the slider, ← and → from anywhere but the slider and a
	// field (a menu keeps ↑ and ↓ for choosing), the notice, the copy
	// control, the Predict switch and the question box, which the view
	// takes into its stage where it names; the position above the code,
	// and the disclosure a link names. Beside what
	// answerBook takes, the view says how many steps it has, whether it is
	// shown, which step to show, its disclosures and its fragment with a
	// disclosure named.
	function stepControls(view) {
		const $ = (id) => document.getElementById(id);
		const nav = $("controls");
		const about = $("about");
		const slider = $("step");
		const buttons = ["first", "previous", "next", "last"].map($);
		const predictSwitch = $("predict");
		const book = answerBook(view);
		let linkedDetail = null;
		// Each view hears the controls only while it is shown.
		const whileShown = (handler) => (...given) => {
			if (view.shown())
				handler(...given);
		};

		function say(text) {
			$("notice-text").textContent = text;
			$("notice").hidden = text === "";
		}

		// The controls shown for this view, and its question box where it
		// puts it (after: the element it follows in the stage, or null for
		// its end); where it has no steps, only the controls that do not
		// step.
		function showControls(stepping, after, label) {
			nav.hidden = false;
			for (const each of nav.querySelectorAll(".runs"))
				each.hidden = !stepping;
			const stage = view.stage();
			if (about.parentElement !== stage || (after ? about.previousElementSibling !== after : about.nextElementSibling !== null)) {
				if (after)
					after.after(about);
				else
					stage.append(about);
			}
			about.setAttribute("aria-label", label);
			about.hidden = !stepping;
		}

		function toFragment() {
			const wanted = view.fragment(linkedDetail);
			if (window.location.hash !== wanted)
				history.replaceState(null, "", wanted);
		}

		// The step a link names, counting from 1: past the last, the last,
		// and anything else the first, said as not there.
		function linkedStep(wanted, count, owner) {
			if (/^\d+$/.test(wanted) && Number(wanted) >= 1 && Number(wanted) <= count)
				return {step: Number(wanted) - 1, said: ""};
			const step = /^\d+$/.test(wanted) && Number(wanted) > count ? Math.max(0, count - 1) : 0;
			return {step, said: wanted !== "" && count > 0 ? owner + " has no step “" + wanted + "”, so this is step " +
				(step + 1) + (step === 0 ? ", its first." : ", its last.") : ""};
		}

		// The disclosure a link names, opened.
		function openLinked(detail) {
			const opened = view.disclosures.find((each) => each.dataset.name === detail.toLowerCase());
			linkedDetail = null;
			if (opened) {
				opened.open = true;
				linkedDetail = detail.toLowerCase();
				return "";
			}
			return detail !== "" ? "This page has no detail called “" + detail + "”, so only the step is shown." : "";
		}

		// Where the step stands, with its line's code for the ear; a button
		// that is about to be disabled would drop its focus to the page, so
		// the slider takes it.
		function showPosition(line, code) {
			const step = view.step();
			const last = view.count() - 1;
			const position = "Step " + (step + 1) + " of " + view.count() + ", line " + line;
			slider.max = String(view.count());
			slider.value = String(step + 1);
			slider.setAttribute("aria-valuetext", position + ": " + code);
			$("position").replaceChildren(position, element("span", {class: "visually-hidden"}, ": " + code));
			const disabling = [step === 0, step === 0, step === last, step === last];
			if (buttons.some((button, k) => disabling[k] && document.activeElement === button))
				slider.focus();
			buttons.forEach((button, k) => {
				button.disabled = disabling[k];
			});
		}

		// A step with a question open stays until it is answered or shown.
		// Stepped to by a button or a key, a step that asks takes focus to
		// its question; the slider and the panes keep theirs.
		function go(to, {past = true} = {}) {
			say("");
			const step = view.step();
			const wanted = Math.max(0, Math.min(to, view.count() - 1));
			if (!past && wanted > step && book.openQuestion()) {
				const at = book.progress();
				at.said = "Answer first, or choose Show me.";
				at.good = false;
				book.showQuestion(book.openQuestion());
				return;
			}
			const active = document.activeElement;
			const stepping = !active || active === document.body || buttons.includes(active);
			view.goTo(wanted);
			view.show();
			if (wanted !== step && stepping && book.openQuestion())
				view.focus();
		}

		buttons[0].addEventListener("click", whileShown(() => go(0)));
		buttons[1].addEventListener("click", whileShown(() => go(view.step() - 1)));
		buttons[2].addEventListener("click", whileShown(() => go(view.step() + 1, {past: false})));
		buttons[3].addEventListener("click", whileShown(() => go(view.count() - 1)));
		slider.addEventListener("input", whileShown(() => go(Number(slider.value) - 1)));
		$("copy-link").addEventListener("click", whileShown(() => copyLink($("copy-link"), say)));
		$("close-notice").addEventListener("click", whileShown(() => say("")));
		$("show-me").addEventListener("click", whileShown(book.showMe));
		$("again").addEventListener("click", whileShown(() => {
			book.forget();
			go(0);
		}));
		predictSwitch.addEventListener("change", whileShown(() => {
			remember(predictSwitch.checked);
			view.show();
		}));
		for (const disclosure of view.disclosures) {
			disclosure.addEventListener("toggle", () => {
				if (!view.shown())
					return;
				const name = disclosure.dataset.name;
				if (disclosure.open)
					linkedDetail = name;
				else if (linkedDetail === name)
					linkedDetail = [...view.disclosures].reverse().find((each) => each.open)?.dataset.name || null;
				toFragment();
			});
		}
		document.addEventListener("keydown", (event) => {
			const target = event.target;
			if (!view.shown() || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey ||
				target === slider || target.tagName === "TEXTAREA" || (target.tagName === "INPUT" && target.type !== "checkbox"))
				return;
			const moves = {ArrowLeft: view.step() - 1, ArrowRight: view.step() + 1};
			if (event.key in moves && view.count() > 0) {
				event.preventDefault();
				go(moves[event.key], {past: event.key === "ArrowLeft"});
			}
		});
		predictSwitch.checked = chosenPredict();

		return {...book, say, go, toFragment, linkedStep, openLinked, showPosition, showControls};
	}

	function isLessonProgram(name) {
		return hasLesson && name === lessonProgram;
	}

	// The program the fragment names: its first part where that is a
	// program's name, else the lesson's (its own fragment names a machine
	// first), else the first program.
	function namedProgram() {
		const first = decoded(window.location.hash.replace(/^#/, "").split("/")[0] || "");
		const all = programs();
		const named = all.find((name) => name === first) ||
			all.find((name) => name.toLowerCase() === first.toLowerCase());
		if (named)
			return named;
		return hasLesson ? lessonProgram : all[0] || null;
	}

	function lessonShown() {
		return isLessonProgram(namedProgram());
	}

	// A link that names main.cpp first is the lesson's own link: the
	// program's name is dropped before the lesson reads it.
	function lessonFragment() {
		const parts = window.location.hash.replace(/^#/, "").split("/");
		if (hasLesson && decoded(parts[0]).toLowerCase() === lessonProgram) {
			const rest = parts.slice(1).join("/");
			history.replaceState(null, "", window.location.pathname + window.location.search + (rest ? "#" + rest : ""));
		}
	}
	lessonFragment();
	// Where neither view has anything to show, the page without scripts is
	// what there is.
	document.addEventListener("DOMContentLoaded", () => {
		if (document.getElementById("stepper")?.hidden !== false && document.getElementById("general")?.hidden !== false)
			document.documentElement.classList.remove("scripted");
	});
	// Registered before either view's, so that each reads it as dropped.
	window.addEventListener("hashchange", lessonFragment);

	window.arrayReportPage = {
		element, drawn, functionName, codeLine, markLines, waitingText, takeCode, drawListing, takeOutput, showWritten, countOutput, chosenPredict, asksOfBuffer, remember, copyLink, decoded, stepControls,
		recordings, programs, isLessonProgram, namedProgram, lessonShown, lessonProgram,
	};
})();
