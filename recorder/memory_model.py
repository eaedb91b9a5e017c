"""A program's memory at a step as a model the page can draw: each
variable, heap block and piece of constant data decoded from its own bytes,
read as one block, through gdb's types (their fields, ranges, targets and
sizes), never from gdb's printed text; and every pointer, wherever it is
kept, resolved to the part of memory it ends at, by a path such as
grid[1][2], pts[0].x or grid[1] for a pointer to a row."""

import gdb

SCALARS = {gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_FLT, gdb.TYPE_CODE_ENUM}
STRUCTS = {gdb.TYPE_CODE_STRUCT, gdb.TYPE_CODE_UNION}
REFERENCES = {gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF}
CHARS = ("char", "signed char", "unsigned char", "char8_t")


def hexa(number):
    return "0x%x" % number


def plain(kind):
    """A type as the program names it, its typedefs and qualifiers gone."""
    return str(kind.strip_typedefs().unqualified())


def is_char(kind):
    stripped = kind.strip_typedefs()
    return stripped.code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR) and plain(stripped) in CHARS


def data_fields(kind):
    """A struct's fields that lie in its bytes, each with its offset: its
    bases first, as the compiler lays them out; a static member is kept
    elsewhere, and the vtable pointer is the compiler's own."""
    for field in kind.fields():
        if not hasattr(field, "bitpos") or field.artificial or field.type is None:
            continue
        yield field, field.bitpos // 8


POINTER_FREE = {}


def pointer_free(kind):
    """Whether a value of the type holds no pointer, reference or library
    container anywhere in it: its model is then its bytes' alone."""
    name = str(kind)
    found = POINTER_FREE.get(name)
    if found is None:
        stripped = kind.strip_typedefs()
        if stripped.code in SCALARS:
            found = True
        elif stripped.code == gdb.TYPE_CODE_ARRAY:
            found = pointer_free(stripped.target())
        elif stripped.code in STRUCTS and not library_kind(stripped):
            found = all(pointer_free(field.type) for field, _ in data_fields(stripped))
        else:
            found = False
        POINTER_FREE[name] = found
    return found


def library_kind(kind):
    """Which of the standard library's containers a type is, by its name."""
    name = plain(kind)
    for prefix in ("std::vector<", "std::__cxx11::basic_string<", "std::basic_string<", "std::array<"):
        if name.startswith(prefix):
            return prefix[5:-1].replace("__cxx11::", "")
    return None


class Decoder:
    """Decodes values from the bytes they occupy, by their types. Each
    pointer it meets, in a variable, a cell or a field, is kept with the
    node that shows it, for the step to resolve once every area is known;
    each container's storage, for the heap to show as a block."""

    def __init__(self, byte_order, text_of):
        self.order = byte_order
        self.text_of = text_of
        self.pointers = []
        self.storages = []

    def word(self, data):
        return int.from_bytes(data, self.order)

    def node(self, kind, data, address):
        stripped = kind.strip_typedefs()
        code = stripped.code
        if code in SCALARS:
            return {"value": self.text_of(stripped, data)}
        if code == gdb.TYPE_CODE_PTR or code in REFERENCES:
            value = self.word(data)
            node = {"pointer": hexa(value)}
            if code in REFERENCES:
                node["reference"] = True
            self.pointers.append((node, value, stripped.target(), address))
            return node
        if code == gdb.TYPE_CODE_ARRAY:
            element = stripped.target()
            size = element.sizeof
            count = stripped.sizeof // size if size else 0
            node = {"element_type": str(element.unqualified()),
                    "cells": [self.node(element, data[k * size:(k + 1) * size], address + k * size)
                              for k in range(count)]}
            if size == 1 and is_char(element):
                node["string"] = data.split(b"\0")[0].decode(errors="replace")
            return node
        if code in STRUCTS:
            library = library_kind(stripped)
            if library:
                found = self.container(library, stripped, data, address)
                if found is not None:
                    return found
            fields = []
            for field, offset in data_fields(stripped):
                size = field.type.sizeof
                if field.bitsize:
                    shown = {"value": self.text_of_field(stripped, data, field)}
                else:
                    shown = self.node(field.type, data[offset:offset + size], address + offset)
                # The node itself is kept, as a pointer's is for its target.
                shown.update(name=field.name or "", type=str(field.type))
                if field.is_base_class:
                    shown["base"] = True
                fields.append(shown)
            return {"fields": fields}
        return {"text": self.text_of(stripped, data)}

    def text_of_field(self, kind, data, field):
        try:
            return gdb.Value(data, kind)[field].format_string()
        except gdb.error as error:
            return "<%s>" % error

    def container(self, library, kind, data, address):
        """A vector, string or array as its elements in cells, read
        through the library's members: a vector's storage and a long
        string's are blocks of the heap, kept for the step to show."""
        try:
            value = gdb.Value(data, kind)
            if library == "array":
                elements = kind.fields()[0]
                return {"library": "array", **self.node(elements.type, data, address)}
            element = kind.template_argument(0).strip_typedefs()
            size = element.sizeof or 1
            if library == "vector":
                implementation = value["_M_impl"]
                start, finish, end = (int(implementation[name]) for name in
                                      ("_M_start", "_M_finish", "_M_end_of_storage"))
                count, capacity = (finish - start) // size, (end - start) // size
                node = {"library": "vector", "element_type": str(element), "size": count, "capacity": capacity,
                        "storage": hexa(start)}
                if start:
                    self.storages.append({"start": start, "size": end - start, "type": element, "count": count,
                                          "owner": address, "library": "vector"})
                return node
            pointer = int(value["_M_dataplus"]["_M_p"])
            length = int(value["_M_string_length"])
            local = pointer >= address and pointer < address + kind.sizeof
            text = bytes(gdb.selected_inferior().read_memory(pointer, length + 1)) if pointer else b""
            node = {"library": "string", "element_type": str(element), "size": length,
                    "string": text[:length].decode(errors="replace"), "storage": hexa(pointer)}
            if local:
                node["cells"] = [{"value": self.text_of(element, text[k:k + 1])} for k in range(length + 1)]
                node["in_place"] = True
            elif pointer:
                # A string on the heap keeps its capacity where a short one
                # keeps its characters.
                try:
                    capacity = int(value["_M_allocated_capacity"])
                except gdb.error:
                    capacity = length
                self.storages.append({"start": pointer, "size": capacity + 1, "type": element, "count": length + 1,
                                      "owner": address, "library": "string"})
            return node
        except (gdb.error, gdb.MemoryError, IndexError, RuntimeError, TypeError):
            return None


def path_in(kind, offset, want):
    """The path within an object of type kind to the part that lies offset
    bytes into it and that a pointer to want ends at: the innermost part of
    want's type starting there, or for a pointer to void the object itself;
    with the bytes into that part where the address is not its start."""
    path = ""
    stop = want.strip_typedefs().code == gdb.TYPE_CODE_VOID
    wanted = plain(want)
    while True:
        stripped = kind.strip_typedefs()
        if offset == 0 and (stop or plain(stripped) == wanted):
            return path, 0
        if stripped.code == gdb.TYPE_CODE_ARRAY and stripped.target().sizeof:
            size = stripped.target().sizeof
            k = offset // size
            if k >= stripped.sizeof // size:
                return path, offset
            path += "[%d]" % k
            offset -= k * size
            kind = stripped.target()
            continue
        if stripped.code in STRUCTS and not library_kind(stripped):
            inside = next(((field, at) for field, at in data_fields(stripped)
                           if at <= offset < at + field.type.sizeof and not field.bitsize), None)
            if inside is None:
                return path, offset
            field, at = inside
            if not field.is_base_class:
                path += "." + field.name
            offset -= at
            kind = field.type
            continue
        return path, offset


def path_past(kind, offset, want):
    """The path of one past the end of the innermost array of want's
    elements that ends offset bytes into an object of type kind, as the
    pointer that walked off it says: grid[1][3] for an int * past the last
    row; None where no such array ends there."""
    size = want.strip_typedefs().sizeof
    if size == 0 or offset < size:
        return None
    path, rest = path_in(kind, offset - size, want)
    if rest or not path.endswith("]"):
        return None
    head, _, index = path[:-1].rpartition("[")
    return "%s[%d]" % (head, int(index) + 1)


def cell_path(kind, offset):
    """The path of the innermost scalar (or pointer) that offset bytes
    into an object of type kind lie in, as an access names it."""
    path = ""
    while True:
        stripped = kind.strip_typedefs()
        if stripped.code == gdb.TYPE_CODE_ARRAY and stripped.target().sizeof:
            size = stripped.target().sizeof
            k = min(offset // size, stripped.sizeof // size - 1)
            path += "[%d]" % k
            offset -= k * size
            kind = stripped.target()
        elif stripped.code in STRUCTS and not library_kind(stripped):
            inside = next(((field, at) for field, at in data_fields(stripped)
                           if at <= offset < at + field.type.sizeof), None)
            if inside is None:
                return path
            field, at = inside
            if not field.is_base_class:
                path += "." + field.name
            offset -= at
            kind = field.type
        else:
            return path


class Places:
    """Every part of memory a step shows, each by its start, size and
    type: the variables of every frame and the globals, the heap's blocks
    as arrays of what points into them, the constant data pointers reach.
    A pointer's address is found in the innermost part it ends at."""

    def __init__(self):
        self.areas = []
        self.by_label = {}

    def add(self, start, kind, label, name=""):
        area = {"start": start, "size": kind.sizeof, "type": kind, "label": label, "name": name}
        self.areas.append(area)
        self.by_label[tuple(sorted(label.items()))] = area

    def area(self, label):
        return self.by_label.get(tuple(sorted(label.items())))

    def inside(self, area, address, want):
        path, rest = path_in(area["type"], address - area["start"], want)
        found = {**area["label"], "path": area["name"] + path}
        if not area["name"] and path.startswith("["):
            # A block's or a string's cells are counted from its start.
            found["index"] = int(path[1:path.index("]")])
        if rest:
            found["offset"] = rest
        return found

    def past(self, area, address, want):
        path = path_past(area["type"], address - area["start"], want)
        return None if path is None else {**area["label"], "past_end": True, "path": area["name"] + path}

    def find(self, address, want):
        """Where an address ends for a pointer to want: inside an area,
        else just past an array's end; None where no area holds it."""
        past = None
        for area in self.areas:
            start = area["start"]
            if start <= address < start + area["size"]:
                return self.inside(area, address, want)
            if address == start + area["size"] and past is None \
                    and area["type"].strip_typedefs().code == gdb.TYPE_CODE_ARRAY:
                past = self.past(area, address, want)
        return past

    def cell(self, label, address):
        """The path of the scalar an access at address touches within the
        area label names, or None where it names none."""
        area = self.area(label)
        if area is None or not area["start"] <= address < area["start"] + area["size"]:
            return None
        return area["name"] + cell_path(area["type"], address - area["start"])
