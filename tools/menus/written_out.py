"""An instance of a content template written out in full: the objects the loader builds for
{"template": ..., <root members>, "overrides": [...]} (engine/content/template_instance.h).
The tests compare the two forms of a screen, so this stays the loader's rule in small."""
import copy

ROOT_MEMBERS = ("name", "tag", "active", "position", "rotation", "scale", "rect")


def _object_at(root, path):
    target = root
    for part in (p for p in path.split("/") if p not in ("", ".")):
        target = next(c for c in target.get("children", []) if c.get("name") == part)
    return target


def written_out(template, members, overrides=(), components=(), children=()):
    """The template's tree with each override applied (fields merged into the named component
    of the named object, children added after the object's own), then the instance's members
    on its root in place of the template's, its components and children after the root's."""
    tree = copy.deepcopy(template)
    for override in overrides:
        target = _object_at(tree, override.get("object", "."))
        if "component" in override:
            component = next(c for c in target["components"] if c["type"] == override["component"])
            component.update(copy.deepcopy(override.get("fields", {})))
        if override.get("children"):
            target.setdefault("children", []).extend(copy.deepcopy(override["children"]))
    for key in ROOT_MEMBERS:
        if key in members:
            tree[key] = copy.deepcopy(members[key])
    if components:
        tree.setdefault("components", []).extend(copy.deepcopy(list(components)))
    if children:
        tree.setdefault("children", []).extend(copy.deepcopy(list(children)))
    return tree


def instance(path, template, members, overrides, instanced=True):
    """An instance of the template at content path `path` (`template` builds its tree): the
    instance itself, or, when not `instanced`, the objects it stands for written out."""
    if instanced:
        return {"template": path, **members, "overrides": overrides}
    return written_out(template(), members, overrides)
