"""The compact form of a recorded run, which a page loads from file:// with
a script tag: the program's listing and instructions once, the first step
whole, and every later step only as what changed since the one before.
Each step's facts are patched against those of the last step before it
at the same instruction, where there is one ("facts_from": "same pc").
A change is a patch: a value that is neither an object nor a list replaces
with itself, {"=": value} replaces with an object or a list, {"+": text}
extends a string, {"d": {key: patch}, "x": [key, ...]} changes and drops an
object's keys, {"l": length, "i": {index: patch}} resizes a list and changes
its items.

A step's memory, beside what gdb prints:
- Where the model cannot be made, a variable or a step says why in
  "model_lost", and keeps what it has always held.
- A variable that is more than a row of cells (an array of arrays, of
  pointers or of structs, a struct or class, a library container) keeps its
  "text" and has a "model": a scalar is {"value": text}; a pointer
  {"pointer": address, "target": target}, a reference with "reference":
  true; an array {"element_type": type, "cells": [model, ...]}, a char array
  with its "string"; a struct {"fields": [{"name", "type", ...model}]}, a
  base class's field marked "base". A std::vector is {"library": "vector",
  "element_type", "size", "capacity", "storage": address}, its elements in
  the heap's block at that address; a std::string {"library": "string",
  "size", "string", "storage"}, with its "cells" and "in_place" where the
  string holds its characters inside itself; a std::array is its array.
- "globals" holds the file's globals and the statics of the functions on
  the stack; "heap" the blocks the program's own lines made, each
  {"address", "size", "by": "new" | "new[]" | "malloc" | "calloc" |
  "realloc", "line"}, with "element_type" and "cells" once a pointer says
  what it holds, or "freed" and "freed_by" once given back; a container's
  storage is a block "by" "vector" or "string" with its "owner"'s address,
  and one the library gave back is "by" "library", freed. "constants" holds
  the constant data pointers to char reach, each {"address", "string",
  "cells"}, its '\0' the last cell.
- A target names a variable by "frame" and "name" (with "index" in an
  array, "offset" into a part, "past_end"); where the variable is more than
  a row of cells, its "path" too, such as grid[1][2], pts[0].x or grid[1].
  A target in a block or in constant data keeps "nowhere" and what the
  pointer reaches ("text" or "string"), and adds "heap" or "constant", the
  block's address, with the "index" of its cell and the "path" within it.
  A pointer into a block given back is {"dangling": "deleted", "heap"}.
- A cell an access reads or writes has its "path" where its variable has a
  model, or is {"heap", "path"} in a block.
- The facts of the heap: {"fact": "allocated", "heap", "size", "by"};
  {"fact": "freed", "address", "by", "allocated_by"}, "mismatched" where
  the way it was given back is not the one that matches how it was made;
  {"fact": "changed", "heap", "parts"}; and at the last step
  {"fact": "leaked", "blocks": [{"heap", "size", "by", "line"}]}. A
  variable with a model that changed says its "parts": each {"path",
  "from", "to"}, and a pointer's new "target"."""

import json

PREFIX = "window.arrayReportRecordings = window.arrayReportRecordings || [];\nwindow.arrayReportRecordings.push("
SUFFIX = ");\n"


def replaced(value):
    """A replacement: a value that is not an object or a list stands for
    itself, the others are wrapped, since a patch is an object."""
    return {"=": value} if isinstance(value, (dict, list)) else value


def patch(was, now):
    """What turns was into now. Where they are equal it is None, which a
    whole step's patch stores as {}: a step is an object."""
    if was == now:
        return None
    if isinstance(was, dict) and isinstance(now, dict):
        changed = {key: patch(was[key], value) if key in was else replaced(value)
                   for key, value in now.items() if key not in was or was[key] != value}
        dropped = [key for key in was if key not in now]
        result = {"d": changed} if changed else {}
        if dropped:
            result["x"] = dropped
        return result
    if isinstance(was, list) and isinstance(now, list):
        changed = {str(k): patch(was[k], now[k]) if k < len(was) else replaced(now[k])
                   for k in range(len(now)) if k >= len(was) or was[k] != now[k]}
        result = {"i": changed} if changed else {}
        if len(now) != len(was):
            result["l"] = len(now)
        return result
    if isinstance(was, str) and isinstance(now, str) and was and now.startswith(was):
        return {"+": now[len(was):]}
    return replaced(now)


def apply(was, change):
    """was with a patch applied, was left as it is."""
    if not isinstance(change, dict):
        return change
    if not change:
        return was
    if "=" in change:
        return change["="]
    if "+" in change:
        return was + change["+"]
    if "d" in change or "x" in change:
        result = {key: value for key, value in was.items() if key not in change.get("x", [])}
        for key, sub in change.get("d", {}).items():
            result[key] = apply(was.get(key), sub)
        return result
    result = list(was[:change.get("l", len(was))])
    for index, sub in change.get("i", {}).items():
        k = int(index)
        if k < len(result):
            result[k] = apply(result[k], sub)
        else:
            result.append(apply(None, sub))
    return result


# How a stored recording's facts are patched: against those of the last
# step before at the same instruction, where there is one, since a loop's
# line says nearly what it said at its last pass.
FACTS_FROM = "same pc"


def compact(trace):
    """The trace with each step after the first as its patch: its facts
    against those of the last step at its instruction, the rest against
    the step before."""
    steps = trace["steps"]
    changes, last_at = [], {}
    for k, now in enumerate(steps[1:], 1):
        was = steps[k - 1]
        last_at[was.get("pc")] = was.get("facts")
        base = last_at.get(now.get("pc"))
        changes.append(patch(was if base is None else {**was, "facts": base}, now) or {})
    stored = {k: v for k, v in trace.items() if k != "steps"}
    return {**stored, "first": steps[0] if steps else None, "changes": changes, "facts_from": FACTS_FROM}


def expand(stored):
    """The whole trace again, every step in full."""
    steps = [] if stored["first"] is None else [stored["first"]]
    by_pc = stored.get("facts_from") == FACTS_FROM
    last_at = {}
    for change in stored["changes"]:
        was = steps[-1]
        if by_pc:
            last_at[was.get("pc")] = was.get("facts")
            # The step's instruction is its predecessor's as its change
            # leaves it.
            pc = apply(was.get("pc"), change["d"]["pc"]) if "pc" in change.get("d", {}) else was.get("pc")
            base = last_at.get(pc)
            if base is not None:
                was = {**was, "facts": base}
        steps.append(apply(was, change))
    return {**{k: v for k, v in stored.items() if k not in ("first", "changes", "facts_from")}, "steps": steps}


def with_rows(record, rows):
    """A step the tracer wrote with each row of cells (a variable's, its
    model's or a heap block's) whole again: the tracer writes a row once whole ({"row": key, "all": cells}), then as
    the cells that changed since ({"row": key, "cells": {index: cell}}) or
    as no change ({"row": key}). rows holds each row as last made whole;
    a row left as it was is the same list from step to step."""

    def whole(seen):
        if isinstance(seen.get("cells"), dict):
            seen["cells"] = row(seen["cells"])
        if isinstance(seen.get("model", {}).get("cells"), dict):
            seen["model"]["cells"] = row(seen["model"]["cells"])

    def row(written):
        if "all" in written:
            rows[written["row"]] = written["all"]
        elif "cells" in written:
            cells = list(rows[written["row"]])
            for index, cell in written["cells"].items():
                cells[int(index)] = cell
            rows[written["row"]] = cells
        return rows[written["row"]]

    if record.get("kind") == "step":
        for seen in [seen for frame in record["frames"] for seen in frame["variables"]] + record["globals"] \
                + record.get("heap", []):
            whole(seen)
    return record


def as_script(trace):
    return ("// Recorded by recorder/runner.py: do not edit.\n" + PREFIX
            + json.dumps(compact(trace), separators=(",", ":")) + SUFFIX)


def from_script(text):
    start = text.index(PREFIX) + len(PREFIX)
    return expand(json.loads(text[start:text.rindex(SUFFIX)]))
