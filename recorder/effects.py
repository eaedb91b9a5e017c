"""What each step's line did, as facts a page turns into sentences: which
variable changed and from what to what, which cell was read or written and
through which name or pointer, what was printed and what went to wait in
the buffer, where a pointer now points, a read or write outside an array
or of what is not set, a throw, a return's value, std::cin's state, the
heap's blocks made, changed, given back and leaked. Each is
made from two steps in a row and the accesses the tracer saw the line make,
never from the source."""


def variables(step):
    """Every variable of a step by where it lives: (frame, name)."""
    found = {}
    for depth, frame in enumerate(step["frames"]):
        for seen in frame["variables"]:
            found[(depth, seen["name"])] = seen
    for seen in step.get("globals", []):
        found[("global", seen["name"])] = seen
    return found


# Each row of cells' values, by the row: a row the trace kept as it was
# from one step to the next is the same list, read once.
VALUES = {}


def shown(seen):
    """A variable's value as one comparable thing."""
    if seen.get("unset"):
        return None
    if seen["kind"] == "array":
        cells = seen.get("cells", [])
        known = VALUES.get(id(cells))
        if known is None or known[0] is not cells:
            known = VALUES[id(cells)] = (cells, [cell.get("value") for cell in cells])
        return known[1]
    return seen.get("value", seen.get("text"))


def cells_changed(was, now):
    """An array's change as the cells it changed, each with its old and new
    value, so that a step costs what it wrote rather than the array's size.
    An array that was not set before has every cell named, and from is
    None; one no longer set has only from, its cells' last values."""
    if was is None or now is None:
        whole = now if was is None else was
        return {"cells": list(range(len(whole or []))), "from": was, "to": now}
    cells = [k for k, (a, b) in enumerate(zip(was, now)) if a != b]
    return {"cells": cells, "from": [was[k] for k in cells], "to": [now[k] for k in cells]}


def leaves(node, path=""):
    """A model's scalars and pointers by their paths, each with what it
    holds: a value, or a pointer's address and target."""
    if node is None:
        return {}
    found = {}
    if "cells" in node:
        for k, cell in enumerate(node["cells"]):
            found.update(leaves(cell, "%s[%d]" % (path, k)))
    elif "fields" in node:
        for field in node["fields"]:
            found.update(leaves(field, path if field.get("base") else path + "." + field["name"]))
    elif "pointer" in node:
        found[path] = {"from": node["pointer"], "target": node.get("target")}
    elif "value" in node:
        found[path] = {"from": node["value"]}
    return found


def parts_changed(was, now, path):
    """The scalars and pointers of a model that changed, each by its path
    with its old and new value, and a pointer's new target. A part the
    trace kept as it was is the same object, and is passed over."""
    if was is now:
        return []
    if was is not None and now is not None:
        for key in ("cells", "fields"):
            if isinstance(was.get(key), list) and isinstance(now.get(key), list) \
                    and len(was[key]) == len(now[key]):
                parts = []
                for k, (a, b) in enumerate(zip(was[key], now[key])):
                    if a is b or a == b:
                        continue
                    if key == "cells":
                        parts += parts_changed(a, b, "%s[%d]" % (path, k))
                    else:
                        parts += parts_changed(a, b, path if b.get("base") else path + "." + b.get("name", ""))
                return parts
    before, after = leaves(was, path), leaves(now, path)
    parts = []
    for where, held in after.items():
        old = before.get(where)
        if old is not None and old == held:
            continue
        part = {"path": where, "from": old["from"] if old else None, "to": held["from"]}
        if "target" in held and (old is None or old.get("target") != held["target"]):
            part["target"] = held["target"]
        parts.append(part)
    return parts


def heap_facts(step, after):
    """What a line did to the heap's blocks: each block it made, each it
    gave back (and whether as it was made), each cell it changed."""
    facts = list(step.get("heap_calls", []))
    was = {block["address"]: block for block in step.get("heap", [])}
    for block in after.get("heap", []):
        before = was.get(block["address"])
        if before is None or before.get("freed") and not block.get("freed"):
            facts.append({"fact": "allocated", "heap": block["address"], "size": block["size"], "by": block["by"]})
            before = None
        if block.get("freed"):
            continue
        parts = parts_changed(before, block, "") if before is not None and "cells" in before else []
        if parts:
            facts.append({"fact": "changed", "heap": block["address"], "parts": parts})
    return facts


def leaked(step):
    """The blocks the program made and never gave back, as it ends."""
    blocks = [{"heap": block["address"], "size": block["size"], "by": block["by"], "line": block["line"]}
              for block in step.get("heap", []) if "line" in block and not block.get("freed")]
    return {"fact": "leaked", "blocks": blocks} if blocks else None


def facts_of(step, after):
    """The facts of step's line, with after the step it led to."""
    facts = []
    seen_access = set()
    for access in step.get("accesses", []):
        if access["access"] == "pointers":
            fact = {"fact": "pointers", "operation": access["operation"], "pointers": access["pointers"]}
            if fact not in facts:
                facts.append(fact)
            continue
        key = (access["access"], repr(access["cell"]), repr(access["via"]), repr(access.get("outside")))
        if key not in seen_access:
            seen_access.add(key)
            fact = {"fact": access["access"], "cell": access["cell"], "via": access["via"]}
            # Undefined behaviour, said with what the run did.
            for said in ("outside", "indeterminate", "address", "through_unset"):
                if access.get(said):
                    fact[said] = access[said]
            facts.append(fact)
    if after is None:
        return facts
    was, now = variables(step), variables(after)
    same_frames = [f["function"] for f in step["frames"]] == [f["function"] for f in after["frames"]]
    for key, seen in now.items():
        before = was.get(key)
        if before is None or not same_frames and key[0] != "global" and key[0] >= len(step["frames"]) - 1:
            continue
        if shown(before) != shown(seen):
            fact = {"fact": "changed", "frame": key[0], "name": key[1], "from": shown(before), "to": shown(seen)}
            if seen["kind"] == "array":
                fact.update(cells_changed(fact["from"], fact["to"]))
            elif "model" in seen:
                fact["parts"] = parts_changed(before.get("model"), seen["model"], key[1])
            facts.append(fact)
        if seen["kind"] in ("pointer", "reference") and seen.get("target") != before.get("target"):
            facts.append({"fact": "points", "frame": key[0], "name": key[1], "target": seen["target"]})
    facts += heap_facts(step, after)
    if after["stdout"] != step["stdout"]:
        facts.append({"fact": "written", "text": after["stdout"][len(step["stdout"]):]
                      if after["stdout"].startswith(step["stdout"]) else after["stdout"]})
    if after["waiting"] != step["waiting"]:
        facts.append({"fact": "waiting", "text": after["waiting"]})
    if after.get("stdin_state", []) != step.get("stdin_state", []):
        facts.append({"fact": "stream", "state": after.get("stdin_state", [])})
    if after["stderr"] != step["stderr"]:
        facts.append({"fact": "stderr", "text": after["stderr"][len(step["stderr"]):]})
    if step.get("threw"):
        # The frames the throw unwound, innermost first, to the one whose
        # catch took it.
        left = [frame["function"] for frame in step["frames"][len(after["frames"]):]]
        facts.append({"fact": "threw", "left": left[::-1], "caught_in": after["frames"][-1]["function"],
                      "line": after["line"]})
    elif len(after["frames"]) > len(step["frames"]):
        facts.append({"fact": "called", "function": after["frames"][-1]["function"]})
    elif len(after["frames"]) < len(step["frames"]):
        returned = {"fact": "returned", "function": step["frames"][-1]["function"]}
        if step.get("returned") is not None:
            returned["value"] = step["returned"]
        facts.append(returned)
    return facts


def with_facts(steps, end):
    """The steps, each with the facts of its line; the last one's are what
    the end of the run shows: the output it finished with, its crash."""
    for k, step in enumerate(steps):
        after = steps[k + 1] if k + 1 < len(steps) else None
        if after is None and end.get("stdout") is not None:
            after = {**step, "stdout": end["stdout"], "stderr": end["stderr"], "waiting": ""}
        step["facts"] = facts_of(step, after)
        if after is not None and k + 1 == len(steps) and leaked(step):
            step["facts"].append(leaked(step))
    VALUES.clear()
    for step in steps:
        # The accesses are in the facts now, once each.
        step.pop("accesses", None)
        step.pop("threw", None)
        step.pop("returned", None)
        step.pop("heap_calls", None)
        if step.get("crash"):
            step["facts"].append({"fact": "crashed", **step["crash"]})
    return steps
