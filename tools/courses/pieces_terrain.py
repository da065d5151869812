"""Pieces for sloped greens, bridges and jumps: embankments under raised greens, terrace faces between
tiers, plank bridges over the lake, kicker ramps with an open lip, and the landing face of a gap.

Every helper takes a Course, adds floor pieces, open rectangles or ready JSON objects to
`course.props`, and returns the course so calls chain.

What the building kit implies here:
- The green's collision mesh gives every vertex one height, so two pieces that share an edge must
  agree on the heights along it. A side slope (height varying across x) can only meet a flat piece
  along its left or right edge; its near and far edges need walls (or nothing) beyond them.
- Slabs are visual only and every one of them takes the band's ground look, so a raised flat green
  floats unless something stands under it, and a bridge would look like carpet without a deck.
- The lake lies under every course; where there is no floor the ball falls, splashes and goes back
  to the tee. An edge is only unwalled where `course.open` says so.

Units are decimetres; keep piece edges on the 0.5 grid so the wall outline lines up.
"""
from course import SLAB_DEPTH, Course, r

WATER_LEVEL = -8.0     # the lake's surface in the gameplay scene
_EPS = 0.01            # keeps an open rectangle off the neighbouring greens' edges
SLOPE_TINT = [0.78, 0.78, 0.78, 1]  # slopes a shade darker than the flat green, so they read from the tee


class TerrainCourse(Course):
    """A course whose sloped pieces are drawn a shade darker than its flat ones. Every piece still
    takes the band's ground look; the tint rides on top of it."""

    def _slab_objects(self):
        out = super()._slab_objects()
        for obj in out:
            if obj["name"].startswith("Ramp "):
                for component in obj["components"]:
                    if component["type"] == "MeshRenderer":
                        component["tint"] = SLOPE_TINT
        return out


def _box(name, x0, z0, x1, z1, bottom, top, material, collide=False):
    x0, x1 = min(x0, x1), max(x0, x1)
    z0, z1 = min(z0, z1), max(z0, z1)
    components = []
    if collide:
        components.append({"type": "BoxCollider", "size": [1, 1, 1], "material": "wall"})
    if material:
        components.append({"type": "MeshRenderer", "mesh": "box", "material": material})
    return {"name": name, "position": [r((x0 + x1) / 2), r((bottom + top) / 2), r((z0 + z1) / 2)],
            "scale": [r(x1 - x0), r(top - bottom), r(z1 - z0)], "components": components}


def embankment(course, x0, z0, x1, z1, top, bottom=0.0, material="wall_stone", name="Embankment"):
    """A solid-looking block under a raised floor piece, from its slab's bottom (`top` is the floor's
    height) down to the slab bottom of the level `bottom`. Visual only: walls keep the ball out."""
    hi, lo = top - SLAB_DEPTH, bottom - SLAB_DEPTH
    if hi - lo > 1e-3:
        course.props.append(_box(name, x0, z0, x1, z1, lo, hi, material))
    return course


def terrace_face(course, x0, z0, x1, z1, top, bottom=0.0, material="wall_stone", name="Terrace Face"):
    """Fills the walled-off space beside a narrow ramp between two tiers up to the upper tier's
    height, so the tiers read as one stepped green rather than two greens with a pit between."""
    course.props.append(_box(name, x0, z0, x1, z1, bottom - SLAB_DEPTH, top, material))
    return course


def planks(course, x0, z0, x1, z1, y, material="wood_floor", name="Deck"):
    """A wooden deck over a flat floor piece, a hair above it so it hides the band's carpet there."""
    course.props.append(_box(name, x0 - 0.02, z0 - 0.02, x1 + 0.02, z1 + 0.02, y - SLAB_DEPTH + 0.01, y + 0.01,
                             material))
    return course


def pilings(course, x0, z0, x1, z1, y, spacing=6.0, name="Piling"):
    """Wooden posts from under a bridge's deck down into the lake, in pairs along its length."""
    along_z = (z1 - z0) >= (x1 - x0)
    length = (z1 - z0) if along_z else (x1 - x0)
    count = max(2, int(length // spacing) + 1)
    top, bottom = y - SLAB_DEPTH, WATER_LEVEL - 1.0
    for n in range(count):
        t = (n + 0.5) / count
        for side in (0, 1):
            if along_z:
                cx, cz = (x0 + 0.3, x1 - 0.3)[side], z0 + t * (z1 - z0)
            else:
                cx, cz = x0 + t * (x1 - x0), (z0 + 0.3, z1 - 0.3)[side]
            course.props.append({"name": f"{name} {n + 1}{'ab'[side]}",
                                 "position": [r(cx), r((top + bottom) / 2), r(cz)],
                                 "scale": [0.4, r(top - bottom), 0.4],
                                 "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": "wood_dark"}]})
    return course


def bridge(course, x0, z0, x1, z1, y=0.0, deck=True, posts=True, name="Bridge"):
    """A flat plank bridge over the lake: its two long sides are open, its ends meet greens (which keep
    their walls beside it). Runs along whichever axis it is longer in."""
    x0, x1, z0, z1 = min(x0, x1), max(x0, x1), min(z0, z1), max(z0, z1)
    course.floor(x0, z0, x1, z1, y=y)
    if (z1 - z0) >= (x1 - x0):
        course.open(x0, z0 + _EPS, x1, z1 - _EPS)
    else:
        course.open(x0 + _EPS, z0, x1 - _EPS, z1)
    if deck:
        planks(course, x0, z0, x1, z1, y, name=f"{name} Deck")
    if posts:
        pilings(course, x0, z0, x1, z1, y, name=f"{name} Piling")
    return course


def ramp_planks(course, x0, z0, x1, z1, near, far, name="Ramp Deck"):
    """A wooden deck over a slope piece along z (heights `near` at z0, `far` at z1)."""
    low, rise = min(near, far), abs(far - near)
    course.props.append({"name": name, "position": [r((x0 + x1) / 2), r(low + rise / 2 + 0.01), r((z0 + z1) / 2)],
                         "rotation": [0, 0 if far > near else 180, 0],
                         "scale": [r(x1 - x0 + 0.04), r(rise), r(z1 - z0)],
                         "components": [{"type": "MeshRenderer", "mesh": "ramp", "material": "wood_floor"}]})
    return course


def kicker(course, x0, z0, x1, z1, near, lip, open_sides=False, name="Kicker"):
    """A ramp along +z from height `near` at z0 up to `lip` at z1, whose far edge is open: a ball fast
    enough leaves it flying. Put nothing beyond z1 (a gap) and a landing green after it. With
    `open_sides` it is the end of a bridge: no walls along its sides either."""
    course.slope(x0, z0, x1, z1, near, lip)
    # A white edge on the lip: from the tee the gap behind it is mostly hidden by the ramp.
    course.props.append(_box(f"{name} Lip", x0, z1, x1, z1 + 0.12, lip - SLAB_DEPTH, lip + 0.01, "kerb_white"))
    if open_sides:
        course.open(x0, z0 + _EPS, x1, z1)
        ramp_planks(course, x0, z0, x1, z1, near, lip, name=f"{name} Deck")
        return course
    return course.open(x0, z1, x1, z1)


def landing_face(course, x0, x1, z, y, name="Landing Face"):
    """Opens the near edge (at z) of a landing green beyond a gap along +z, across x0..x1, and makes
    its slab's face solid, so a ball that comes up short bounces off it and drops instead of slipping
    under the green. A white kerb marks the edge."""
    course.open(x0, z, x1, z)
    course.props.append(_box(name, x0, z, x1, z + 0.5, y - SLAB_DEPTH, y - 0.02, None, collide=True))
    course.props.append(_box(f"{name} Kerb", x0, z, x1, z + 0.3, y - SLAB_DEPTH - 0.01, y + 0.01, "kerb_white"))
    return course
