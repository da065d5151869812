"""Writes content JSON the way the repo keeps it: objects indented, short arrays and small
objects on one line, long arrays of numbers (or of short number lists, such as a mesh's
vertices) packed many to a line, so templates stay readable and diff and grep well.

Every write is also noted for the manifest of generated files (content/GENERATED): when
MINIGOLF_CONTENT_MANIFEST names a file, each write appends "<path under content/>\t<generator>"
to it, and scripts/content sorts those lines into the manifest."""
import json
import os
import sys

INLINE_WIDTH = 100


def _inline(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _packable(items):
    """Numbers, or short lists of numbers: written many to a line rather than one each."""
    return all(_is_number(v) or (isinstance(v, list) and len(v) <= 4 and all(_is_number(x) for x in v))
               for v in items)


def _packed(items, indent):
    pad, inner = "  " * indent, "  " * (indent + 1)
    lines, line = [], ""
    for text in (_inline(v) for v in items):
        if line and len(inner) + len(line) + len(", ") + len(text) + len(",") > INLINE_WIDTH:
            lines.append(line + ",")
            line = ""
        line = line + ", " + text if line else text
    lines.append(line)
    return "[\n" + "\n".join(inner + text for text in lines) + "\n" + pad + "]"


def format_json(value, indent=0):
    pad = "  " * indent
    text = _inline(value)
    if len(text) + len(pad) <= INLINE_WIDTH or not isinstance(value, (dict, list)):
        return text
    inner = "  " * (indent + 1)
    if isinstance(value, list):
        if _packable(value):
            return _packed(value, indent)
        items = [inner + format_json(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [inner + json.dumps(k) + ": " + format_json(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


CONTENT_DIR = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))


def _destination(path):
    """Where a write lands: MINIGOLF_CONTENT_OUT, when set, takes the place of content/ (the
    check writes everything into a temporary folder and compares)."""
    out = os.environ.get("MINIGOLF_CONTENT_OUT")
    if not out:
        return path
    relative = os.path.relpath(os.path.realpath(path), CONTENT_DIR)
    if relative.startswith(".."):
        raise ValueError(f"{path} lies outside content/")
    target = os.path.join(out, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    return target


def _note_generated(path):
    manifest = os.environ.get("MINIGOLF_CONTENT_MANIFEST")
    if not manifest:
        return
    relative = os.path.relpath(os.path.realpath(path), CONTENT_DIR)
    generator = os.path.relpath(os.path.realpath(sys.argv[0]), os.path.dirname(CONTENT_DIR))
    with open(manifest, "a", encoding="utf-8") as f:
        f.write(f"{relative}\t{generator}\n")


def write(path, value):
    with open(_destination(path), "w", encoding="utf-8") as f:
        f.write(format_json(value) + "\n")
    _note_generated(path)


def stale_outputs(files, content_dir):
    """The relative paths of `files` (relative path -> tree) whose committed text differs."""
    stale = []
    for relative, tree in files.items():
        path = os.path.join(content_dir, relative)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current != format_json(tree) + "\n":
            stale.append(relative)
    return stale
