#!/usr/bin/env python3
"""The module layering, checked against the sources.

Reads the quoted #include lines of engine/, sdk/ and game/, maps every file to the module of
its folder (the minigolf_module of that folder's CMakeLists.txt), and fails when
  - a module includes a module its line in layers.txt does not allow,
  - the modules include each other in a cycle (or the table itself has one),
  - a module's CMake links (DEPS, PRIVATE_DEPS, target_link_libraries) name other modules than
    the ones its files include.
Usage: check_layering.py [--graph] [--table FILE] [SOURCE_DIR]
  SOURCE_DIR     the tree to read (default: the repository this script lives in)
  --table FILE   the allowed table (default: layers.txt beside this script)
  --graph        prints the include graph of the sources in the table's form instead of checking
  --self-test    checks a small planted tree instead: an upward include must be found
"""
import pathlib
import re
import sys
import tempfile

ROOTS = ("engine", "sdk", "game")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
MODULE_CALL = re.compile(r"minigolf_module\s*\(([^)]*)\)", re.S)
LINK_CALL = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "DEPS", "PRIVATE_DEPS"}


def cmake_words(text):
    text = re.sub(r"#[^\n]*", "", text)
    return text.split()


def read_modules(source):
    """Folder -> module name, and module -> the internal-or-not targets it links."""
    folders, links = {}, {}
    for root in ROOTS:
        for lists in sorted((source / root).rglob("CMakeLists.txt")):
            text = lists.read_text()
            for call in MODULE_CALL.finditer(text):
                words = cmake_words(call.group(1))
                name = words[0]
                folders[lists.parent.relative_to(source).as_posix()] = name
                links.setdefault(name, set()).update(w for w in words[1:] if w not in LINK_KEYWORDS)
            for call in LINK_CALL.finditer(text):
                words = cmake_words(call.group(1))
                links.setdefault(words[0], set()).update(w for w in words[1:] if w not in LINK_KEYWORDS)
    return folders, links


def module_of(path, folders):
    folder = pathlib.PurePosixPath(path).parent.as_posix()
    return folders.get(folder)


def read_includes(source, folders):
    """Module -> {included module: [the first file that includes it, the include]}."""
    edges = {name: {} for name in folders.values()}
    for root in ROOTS:
        for path in sorted((source / root).rglob("*")):
            if path.suffix not in (".h", ".cpp", ".c", ".inl"):
                continue
            rel = path.relative_to(source).as_posix()
            owner = module_of(rel, folders)
            if owner is None:
                continue
            for included in INCLUDE.findall(path.read_text(errors="replace")):
                target = module_of(included, folders)
                if target is None or target == owner:
                    continue
                edges[owner].setdefault(target, (rel, included))
    return edges


def read_table(path):
    table, errors = {}, []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, colon, rest = line.partition(":")
        if not colon:
            errors.append(f"{path.name}:{number}: expected 'module: modules it may include'")
            continue
        name = name.strip()
        if name in table:
            errors.append(f"{path.name}:{number}: {name} has a second line")
        table[name] = set(rest.split())
    return table, errors


def find_cycle(graph):
    """One cycle of the graph as a list of nodes (first repeated at the end), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(source, table_path):
    folders, links = read_modules(source)
    modules = set(folders.values())
    edges = read_includes(source, folders)
    table, errors = read_table(table_path)

    for name in sorted(modules - table.keys()):
        errors.append(f"{table_path.name}: no line for the module {name}")
    for name in sorted(table.keys() - modules):
        errors.append(f"{table_path.name}: {name} is not a module")
    for name, allowed in sorted(table.items()):
        for other in sorted(allowed - modules):
            errors.append(f"{table_path.name}: {name} may include {other}, which is not a module")

    for owner in sorted(edges):
        for target, (where, included) in sorted(edges[owner].items()):
            if target not in table.get(owner, set()):
                errors.append(f'{where}: #include "{included}": {owner} may not include {target} '
                              f"(not in its line of {table_path.name})")

    cycle = find_cycle({owner: set(targets) for owner, targets in edges.items()})
    if cycle:
        errors.append("the modules include each other in a cycle: " + " -> ".join(cycle))
    cycle = find_cycle(table)
    if cycle:
        errors.append(f"{table_path.name} allows a cycle: " + " -> ".join(cycle))

    for owner in sorted(modules):
        linked = {target for target in links.get(owner, ()) if target in modules} - {owner}
        included = set(edges[owner])
        for target in sorted(included - linked):
            where, header = edges[owner][target]
            errors.append(f'{owner} includes {target} ({where}: "{header}") but its CMake DEPS do not name it')
        for target in sorted(linked - included):
            errors.append(f"{owner} links {target} in CMake, but none of its files includes it")
    return errors


def print_graph(source):
    folders, _ = read_modules(source)
    edges = read_includes(source, folders)
    for owner in sorted(edges):
        print(f"{owner}: {' '.join(sorted(edges[owner]))}".rstrip())


def self_test():
    """A two-module tree whose lower module includes the upper one: the include is refused,
    the cycle is named, and the CMake links that do not name the includes are reported."""
    files = {
        "engine/low/CMakeLists.txt": "minigolf_module(engine_low DEPS glm::glm)\n",
        "engine/low/low.h": '#pragma once\n#include "game/high/high.h"\n',
        "game/high/CMakeLists.txt": "minigolf_module(game_high DEPS engine_low)\n",
        "game/high/high.cpp": '#include "engine/low/low.h"\n#include "game/high/high.h"\n',
        "game/high/high.h": "#pragma once\n",
        "layers.txt": "# the engine below the game\nengine_low:\ngame_high: engine_low\n",
    }
    expected = [
        'engine/low/low.h: #include "game/high/high.h": engine_low may not include game_high',
        "the modules include each other in a cycle: engine_low -> game_high -> engine_low",
        "engine_low includes game_high",
    ]
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        errors = check(root, root / "layers.txt")
        missing = [line for line in expected if not any(e.startswith(line) for e in errors)]
        (root / "engine/low/low.h").write_text("#pragma once\n")
        left = check(root, root / "layers.txt")
    for line in missing:
        print(f"self-test: the planted tree should give: {line}")
    for line in left:
        print(f"self-test: the tree without the plant should pass, but: {line}")
    if missing or left:
        return 1
    print("layering self-test: the planted upward include is found")
    return 0


def main():
    args = sys.argv[1:]
    if "--self-test" in args:
        return self_test()
    graph = "--graph" in args
    args = [a for a in args if a != "--graph"]
    table = pathlib.Path(__file__).with_name("layers.txt")
    if "--table" in args:
        at = args.index("--table")
        table = pathlib.Path(args[at + 1])
        del args[at:at + 2]
    source = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parents[2]
    if graph:
        print_graph(source)
        return 0
    errors = check(source, table)
    for error in errors:
        print(error)
    if errors:
        print(f"layering: {len(errors)} problem(s)")
        return 1
    print(f"layering: every include and every CMake link follows {table.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
