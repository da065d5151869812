"""Pieces for multi-level greens and water: plateaus with a cliff face, drop edges with a camera stop,
chutes, water gaps with visible water and a splash, causeways and islands.

Every helper takes a Course and adds floor pieces (course.floor / course.slope) or ready JSON objects
to `course.props`; each returns the course so calls chain.

Two facts of the building kit shape these helpers:
- The green's collision is one triangle mesh whose vertices take one height each. Two pieces that
  touch share their edge vertices, so a high piece next to a low one becomes a steep ramp, not a
  cliff. A true drop leaves GAP between the upper piece's edge and the lower piece beyond it (too
  narrow for the ball), and the upper piece stands on a solid base whose face is the cliff.
- The lake (water plane at y = -8 with a splash) lies under every course. Wherever there is no
  floor the ball falls into it, splashes and goes back to the tee, costing a shot. So a water
  hazard is simply a hole in the floor whose edges are marked open (no wall).

Units are decimetres; keep piece edges on the 0.5 grid (GAP offsets aside) so the wall outline
lines up.
"""
from course import SLAB_DEPTH, r

GAP = 0.05             # plan gap between an upper green's edge and the lower green beyond it
WATER_LEVEL = -8.0     # the lake's surface in the gameplay scene
_EPS = 0.01            # keeps an open rectangle off the neighbouring greens' edges
SOLID_CLEARANCE = 0.1  # a solid block stops this far under the floor it carries (the ball is 0.43 across)


def _unique(course, base):
    used = {p["name"] for p in course.props}
    n, name = 1, base
    while name in used:
        n += 1
        name = f"{base} {n}"
    return name


def _box(name, x0, z0, x1, z1, bottom, top, material, collide=True, trigger=False, extra=()):
    x0, x1 = min(x0, x1), max(x0, x1)
    z0, z1 = min(z0, z1), max(z0, z1)
    components = []
    if collide or trigger:
        collider = {"type": "BoxCollider", "size": [1, 1, 1]}
        if trigger:
            collider["isTrigger"] = True
        else:
            collider["material"] = "wall"
        components.append(collider)
    if material:
        components.append({"type": "MeshRenderer", "mesh": "box", "material": material})
    components += list(extra)
    return {"name": name, "position": [r((x0 + x1) / 2), r((bottom + top) / 2), r((z0 + z1) / 2)],
            "scale": [r(x1 - x0), r(top - bottom), r(z1 - z0)], "components": components}


def base_block(course, x0, z0, x1, z1, top, bottom, material="wall_stone", name="Base", collide=True):
    """A solid block under a floor piece (`top` is the floor's height) down to the slab bottom of
    the level `bottom`. Its faces are cliffs a ball bounces off; under a landing edge it gives the
    far side of a water gap a face, so a short ball drops into the water instead of slipping under
    the green. It is drawn below the piece's slab; its collider also fills the slab up to just
    under the floor, leaving no slot a ball could roll into."""
    hi = top - SLAB_DEPTH
    lo = bottom - SLAB_DEPTH
    if hi - lo <= 1e-3:
        return course
    block = _box(_unique(course, name), x0, z0, x1, z1, lo, hi, material, collide=False)
    if collide:
        solid_top = top - SOLID_CLEARANCE
        height = hi - lo
        block["components"].insert(0, {
            "type": "BoxCollider", "material": "wall",
            "size": [1, r((solid_top - lo) / height), 1],
            "center": [0, r(((lo + solid_top) / 2 - (lo + hi) / 2) / height), 0]})
    course.props.append(block)
    return course


def plateau(course, x0, z0, x1, z1, y, base=0.0, material=None, face="wall_stone", name="Plateau"):
    """A raised green at height `y` standing on a stone block down to the level `base` (the lower
    green's height). Leave GAP between its edge and any lower piece beyond a drop edge."""
    course.floor(x0, z0, x1, z1, y=y, material=material)
    return base_block(course, x0, z0, x1, z1, y, base, material=face, name=f"{name} Base")


def camera_stop(course, x0, z0, x1, z1, bottom, top, name="Camera Stop"):
    """A CameraSwitchTrigger box: when the ball passes through it the camera stops following until
    the next ball reset. The lower green must be in view from where the camera then stands, and
    the ball must still be on screen where it comes to rest."""
    course.props.append(_box(_unique(course, name), x0, z0, x1, z1, bottom, top, None, trigger=True,
                             extra=[{"type": "CameraSwitchTrigger"}]))
    return course


def drop_stop(course, a0, a1, edge, direction, upper_y, lower_y, reach=10.0, skip=2.5,
              name="Drop Camera Stop"):
    """A camera stop just past a drop edge, in the air between the two levels.

    The edge runs from a0 to a1 along x (direction "+z" or "-z", edge at z = `edge`) or along z
    (direction "+x" or "-x", edge at x = `edge`); the ball leaves the upper green towards
    `direction`. The box spans from a little under the upper surface to above a ball resting on
    the lower green, so neither a ball waiting at the top nor one rolling below sets it off.

    It starts `skip` beyond the edge and reaches `reach` further. A ball that dribbles off the edge
    falls close to the cliff, where the cliff hides it from a camera behind: it misses the box and
    the camera follows it down. A ball that leaves with pace flies into the box, the camera stops,
    and the ball lands far enough out to stay in view."""
    bottom, top = lower_y + 0.6, upper_y - 0.05
    assert top - bottom > 0.2, "a drop needs at least 1 unit of height for its camera stop"
    sign = 1.0 if direction[0] == "+" else -1.0
    near, far = edge + sign * (GAP + skip), edge + sign * (GAP + skip + reach)
    if direction[1] == "z":
        return camera_stop(course, a0, near, a1, far, bottom, top, name)
    return camera_stop(course, near, a0, far, a1, bottom, top, name)


def splash_stop(course, x0, z0, x1, z1, y=0.0, name="Splash Camera Stop"):
    """A camera stop in open water just under the greens at height `y`: a ball that falls in passes
    it, so the view holds over the course while the ball splashes into the lake instead of
    following it down under the water. A ball carrying over the water stays above it."""
    return camera_stop(course, x0, z0, x1, z1, y - 4.0, y - SLAB_DEPTH - 0.2, name)


# The lake's look by level band, in the order ChangeMaterail picks ground looks: a water sheet
# given these always matches the lake the theme shows for the same level.
WATER_LOOKS = ["water_blue", "water_dusk", "water_mint", "water_violet", "water_night", "water_dusk", "water_violet",
               "water_mint"]
SHEET_DEPTH = 0.35     # a water sheet lies this far under the greens around it, nearly brim-full
SPLASH_DEPTH = 1.0     # its splash trigger starts this far under the greens: a carry that grazes the bank is no splash


def water_sheet(course, x0, z0, x1, z1, y=0.0, name="Channel Water"):
    """Water that shows in a narrow gap whose banks stand at height `y`: from the follow camera the
    lake 8 units down hides behind the far bank, so a gap narrower than that reads as a dark seam.
    The sheet lies SHEET_DEPTH under the banks and matches the lake's look by level band; a ball
    that sinks SPLASH_DEPTH under the banks splashes there (it falls on into the lake and returns
    to the tee as usual). Span it exactly between the banks."""
    name = _unique(course, name)
    splash = _unique(course, f"{name} Splash")
    x0, x1 = min(x0, x1), max(x0, x1)
    z0, z1 = min(z0, z1), max(z0, z1)
    level = y - SHEET_DEPTH
    course.props.append({
        "name": name, "position": [r((x0 + x1) / 2), r(level), r((z0 + z1) / 2)],
        "scale": [r(x1 - x0), 1, r(z1 - z0)],
        "components": [
            {"type": "MeshRenderer", "mesh": "quad", "material": WATER_LOOKS[0]},
            {"type": "ChangeMaterail", "Materials": WATER_LOOKS},
            {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, r(SHEET_DEPTH - SPLASH_DEPTH - 0.5), 0],
             "isTrigger": True},
            {"type": "WaterPartticlesHandler", "particlestoInstentiate": {"ref": f"../{splash}"},
             "trans": {"ref": f"../{splash}"}}]})
    course.props.append({
        "name": splash, "position": [r((x0 + x1) / 2), r(level), r((z0 + z1) / 2)],
        "components": [{"type": "ParticleSystem", "burstCount": 24, "lifetime": 0.8, "speed": 10,
                        "spreadDegrees": 30, "gravity": -60, "size": 0.22, "color": [0.85, 0.95, 1.0, 0.9]}]})
    return course


def chute(course, x0, z0, x1, z1, top, bottom, direction="+z", material=None):
    """A steep straight chute from height `top` down to `bottom`, running towards `direction`
    ("+z", "-z", "+x" or "-x"). It shares its edges with the greens above and below, so the ball
    runs on and off it without a bump; the walls along it step down with it."""
    if direction == "+z":
        course.slope(x0, z0, x1, z1, top, bottom, material=material)
    elif direction == "-z":
        course.slope(x0, z0, x1, z1, bottom, top, material=material)
    elif direction == "+x":
        course.side_slope(x0, z0, x1, z1, top, bottom, material=material)
    else:
        course.side_slope(x0, z0, x1, z1, bottom, top, material=material)
    return course


def water_gap(course, x0, z0, x1, z1):
    """Marks the rectangle of a gap in the floor as open water: the edges of the greens facing into
    it get no walls, so a ball that comes up short falls into the lake. Give the rectangle exactly
    the gap (the facing edges lie on its sides)."""
    return course.open(x0, z0, x1, z1)


def causeway(course, x0, z0, x1, z1, y=0.0, material="wood_floor", along="z", pier=True):
    """A narrow strip of floor with open sides over the water, joining greens at its two ends.
    `along` is the axis it runs on; only its long edges are open, so the greens it joins keep their
    walls beside it. With `pier` a stone pier holds it up out of the lake."""
    course.floor(x0, z0, x1, z1, y=y, material=material)
    lo_x, hi_x, lo_z, hi_z = min(x0, x1), max(x0, x1), min(z0, z1), max(z0, z1)
    if along == "z":
        course.open(lo_x, lo_z + _EPS, hi_x, hi_z - _EPS)
    else:
        course.open(lo_x + _EPS, lo_z, hi_x - _EPS, hi_z)
    if pier:
        base_block(course, x0, z0, x1, z1, y, WATER_LEVEL, material="wood_dark", name="Causeway Pier")
    return course


def island(course, x0, z0, x1, z1, y=0.0, material="sand", open_sides=(), rock="wall_stone",
           name="Island"):
    """A green standing alone in the lake on a rock that reaches down to the water. Its edges get
    walls except the sides named in `open_sides` ("near" z0, "far" z1, "left" x0, "right" x1),
    where a ball can come aboard or roll off into the water. The rock is solid, so a carry that
    comes up short bounces off it and drops into the lake."""
    course.floor(x0, z0, x1, z1, y=y, material=material)
    lo_x, hi_x, lo_z, hi_z = min(x0, x1), max(x0, x1), min(z0, z1), max(z0, z1)
    for side in open_sides:
        if side == "near":
            course.open(lo_x, lo_z, hi_x, lo_z)
        elif side == "far":
            course.open(lo_x, hi_z, hi_x, hi_z)
        elif side == "left":
            course.open(lo_x, lo_z, lo_x, hi_z)
        elif side == "right":
            course.open(hi_x, lo_z, hi_x, hi_z)
        else:
            raise ValueError(f"island side {side!r}: use near, far, left or right")
    return base_block(course, x0, z0, x1, z1, y, WATER_LEVEL, material=rock, name=f"{name} Rock")


def shore(course, x0, z0, x1, z1, y=0.0, material="wall_stone", name="Shore"):
    """A solid face under the edge strip of a green that borders water (the rectangle is the strip,
    about 0.5 deep), down to the lake: the far bank of a carry."""
    return base_block(course, x0, z0, x1, z1, y, WATER_LEVEL, material=material, name=name)
