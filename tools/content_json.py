"""Writes content JSON the way the repo keeps it: objects indented, short arrays and small
objects on one line, so templates stay readable and diff well."""
import json
import os

INLINE_WIDTH = 100


def _inline(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def format_json(value, indent=0):
    pad = "  " * indent
    text = _inline(value)
    if len(text) + len(pad) <= INLINE_WIDTH or not isinstance(value, (dict, list)):
        return text
    inner = "  " * (indent + 1)
    if isinstance(value, list):
        items = [inner + format_json(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [inner + json.dumps(k) + ": " + format_json(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def write(path, value):
    with open(path, "w", encoding="utf-8") as f:
        f.write(format_json(value) + "\n")


def stale_outputs(files, content_dir):
    """The relative paths of `files` (relative path -> tree) whose committed text differs."""
    stale = []
    for relative, tree in files.items():
        path = os.path.join(content_dir, relative)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current != format_json(tree) + "\n":
            stale.append(relative)
    return stale
