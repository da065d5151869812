"""Moving obstacles and funnels: spinners, windmill sails, paddle wheels, hoops, rotating C-walls,
orbiting posts, and sunken funnels that catch the ball and spiral it into a centre cup.

Every helper takes a Course, appends ready JSON objects to `course.props` (and, for funnels, floor
pieces and an open rectangle) and returns the course so calls chain.

How the moving pieces work: a RotateRing turns its object every frame by `rotation` degrees per
second about the object's own axes. A collider on an object that moves becomes a kinematic obstacle
that pushes the ball, so each moving piece is a spinning pivot object with its collider-carrying
parts as children. The pivot's `rotation` (the starting angle) sets the phase at level start; the
bot takes each shot at a fixed moment, so any phase is replayable, but keep a gap open often and
the turn slow (30-90 degrees per second) so a person can time it too.

Angles: "compass" angles are degrees from +z (away from the tee) towards +x, the way the bot aims.
A positive spin about y turns +z towards +x as seen from above (clockwise on screen).

Units are decimetres, like course.py.
"""
import math

from course import BALL_RADIUS, r

PROP_PHYSICS = "wall"       # spinning parts and the props around them bounce like walls
FUNNEL_SEGMENTS = 32        # a multiple of 8: rim vertices land on the square cut's corners
FUNNEL_SINK = 0.3           # how far below resting on the bowl's floor the spiral ends
FUNNEL_SHADES = ["funnel_white", "funnel_light", "funnel_mid", "funnel_deep"]  # rim to middle


def _name(course, base):
    """A prop name not yet used in this course, so references by path stay unique."""
    used = {p["name"] for p in course.props}
    if base not in used:
        return base
    n = 2
    while f"{base} {n}" in used:
        n += 1
    return f"{base} {n}"


def _floor_y(course, x, z):
    y = course.height_at(x, z)
    return 0.0 if y is None else y


def _spin(rate):
    return {"type": "RotateRing", "rotation": [r(v) for v in rate], "rotationSpeed": 1}


def _solid(name, position, scale, mesh, material, rotation=None, collider=None, physics=PROP_PHYSICS, mesh_kind=None,
           **mesh_params):
    """A child object drawn as a primitive, colliding as `collider` ("box", "cylinder", "mesh" or None).
    A mesh collider takes the drawn primitive, or `mesh_kind` for one that is not drawn."""
    components = []
    if collider == "box":
        components.append({"type": "BoxCollider", "size": [1, 1, 1], "material": physics})
    elif collider == "cylinder":
        components.append({"type": "CylinderCollider", "radius": 0.5, "height": 1, "material": physics})
    elif collider == "mesh":
        components.append(dict({"type": "MeshCollider", "mesh": mesh or mesh_kind, "material": physics},
                               **{k: r(v) for k, v in mesh_params.items()}))
    if mesh:
        components.append(dict({"type": "MeshRenderer", "mesh": mesh, "material": material},
                               **{k: r(v) for k, v in mesh_params.items()}))
    out = {"name": name, "position": [r(v) for v in position]}
    if rotation is not None:
        out["rotation"] = [r(v) for v in rotation]
    out["scale"] = [r(v) for v in scale]
    out["components"] = components
    return out


# ---------------------------------------------------------------- spinners


def spinner(course, cx, cz, length, speed, phase=0.0, bars=1, width=0.45, height=0.8, material="prop_red",
            hub_material="wood_dark", name="Spinner"):
    """A sweeper turning flat over the green about a hub at (cx, cz), like a turnstile.

    `bars` full bars of `length` cross at the hub (1: a single bar, 2: a plus), turning `speed`
    degrees per second (negative: anticlockwise on screen). `phase` is the compass angle of the
    first bar at level start. The bars float 0.05 over the green and stand `height` tall, enough
    to stop a ball; the hub turns with them."""
    base = _floor_y(course, cx, cz)
    children = []
    for k in range(bars):
        children.append(_solid(f"Bar {k + 1}", (0, 0.05 + height / 2, 0), (width, height, length), "box",
                               material, rotation=(0, 180.0 * k / bars, 0), collider="box"))
        # A white stripe along its top, so the sweep reads from above.
        children.append(_solid(f"Bar {k + 1} Stripe", (0, 0.05 + height + 0.01, 0), (width * 0.45, 0.02, length - 0.3),
                               "box", "kerb_white", rotation=(0, 180.0 * k / bars, 0)))
    children.append(_solid("Hub", (0, (height + 0.3) / 2, 0), (0.9, height + 0.3, 0.9), "cylinder", hub_material,
                           collider="cylinder"))
    children.append(_solid("Hub Cap", (0, height + 0.31, 0), (0.6, 0.03, 0.6), "cylinder", "kerb_white"))
    course.props.append({"name": _name(course, name), "position": [r(cx), r(base), r(cz)],
                         "rotation": [0, r(phase), 0], "components": [_spin((0, speed, 0))],
                         "children": children})
    return course


def eggbeater(course, cx, cz, spacing, speed, phase=0.0, material="prop_yellow", name="Eggbeater"):
    """Two single-bar spinners side by side across the lane, `spacing` apart (hub to hub), turning
    opposite ways in step so their bars never meet. Each bar is 0.3 shorter than `spacing`, so the
    middle opens when both bars lie along the lane (at compass 0 and 180) and closes, too narrow for
    the ball, when both lie across it. `phase` is the bars' compass angle at level start (mirrored
    on the right one). Leave no more than 0.4 between a hub's sweep and the lane wall."""
    length = spacing - 0.3
    spinner(course, cx - spacing / 2, cz, length, speed, phase=phase, material=material, name=f"{name} Left")
    spinner(course, cx + spacing / 2, cz, length, -speed, phase=-phase, material=material, name=f"{name} Right")
    return course


def windmill(course, cx, cz, x0, x1, speed, door=1.8, depth=3.0, hub_height=2.3, sails=4, phase=0.0,
             body="wall_white", roof="prop_red", sail_material="wood", name="Windmill"):
    """A windmill across the lane from x0 to x1: a house whose front face stands at z = cz with a
    door `door` wide at x = cx, and sails turning in front of the door about the lane's axis.

    The ball passes the door under the hub when no sail hangs down in front of it. The sails reach
    to 0.08 over the green; `speed` is in degrees per second (positive: the lowest sail moves
    towards +x), `phase` turns the first sail from straight down at level start. The house is
    solid everywhere but the door, so keep x0 and x1 on the lane's walls."""
    base = _floor_y(course, cx, cz)
    wall_h = 1.9
    props = course.props
    left, right = cx - door / 2, cx + door / 2
    house = []
    for label, a, b in (("Left", x0, left), ("Right", right, x1)):
        if b - a > 1e-3:
            house.append(_solid(f"House {label}", ((a + b) / 2 - cx, wall_h / 2, depth / 2), (b - a, wall_h, depth),
                                "box", body, collider="box"))
    lintel_bottom = 1.0
    house.append(_solid("Lintel", (0, (lintel_bottom + wall_h) / 2, depth / 2), (door, wall_h - lintel_bottom, depth),
                        "box", body, collider="box"))
    # A gable roof from two ramps back to back, well above the ball.
    span = x1 - x0
    house.append(_solid("Roof Front", ((x0 + x1) / 2 - cx, wall_h + 0.6, depth / 4), (span, 1.2, depth / 2), "ramp",
                        roof))
    house.append(_solid("Roof Back", ((x0 + x1) / 2 - cx, wall_h + 0.6, 3 * depth / 4), (span, 1.2, depth / 2),
                        "ramp", roof, rotation=(0, 180, 0)))
    house.append(_solid("Ridge", ((x0 + x1) / 2 - cx, wall_h + 1.2, depth / 2), (span + 0.1, 0.14, 0.3), "box",
                        "kerb_white"))
    length = hub_height - 0.08
    arms = []
    for k in range(sails):
        # From the hub's edge (0.35) out to the tip, with a white spar down its middle so the
        # turning cross reads against the house.
        blade = _solid("Sail", (0, -(length + 0.35) / 2, 0), (0.7, length - 0.35, 0.16), "box", sail_material,
                       collider="box")
        spar = _solid("Spar", (0, -(length + 0.35) / 2, 0), (0.16, length - 0.35, 0.2), "box", "kerb_white")
        arms.append({"name": f"Arm {k + 1}", "rotation": [0, 0, r(phase + 360.0 * k / sails)],
                     "children": [blade, spar]})
    arms.append(_solid("Hub", (0, 0, 0), (0.7, 0.3, 0.7), "cylinder", "wood_dark", rotation=(90, 0, 0)))
    props.append({"name": _name(course, name), "position": [r(cx), r(base), r(cz)], "children": house + [
        {"name": "Sails", "position": [0, r(hub_height), -0.3], "components": [_spin((0, 0, speed))],
         "children": arms}]})
    return course


def paddle_wheel(course, cx, cz, span, speed, radius=2.0, paddles=6, phase=0.0, material="prop_blue",
                 name="Paddle Wheel"):
    """A wheel over the lane turning about an axle across it (along x), its paddles `span` wide
    sweeping down to 0.06 over the green at z = cz. With `speed` > 0 the lowest paddle moves towards
    the tee and knocks a mistimed ball back; the ball gets under when it arrives between two
    paddles. `phase` turns the wheel at level start, in degrees. Its rims turn just outside the
    lane, so give the lane walls (span + 0.3 apart) and nothing else beside them."""
    base = _floor_y(course, cx, cz)
    hub_y = radius + 0.06
    arms = []
    for k in range(paddles):
        paddle = _solid("Paddle", (0, -(radius + 0.45) / 2, 0), (span, radius - 0.45, 0.18), "box", material,
                        collider="box")
        arms.append({"name": f"Arm {k + 1}", "rotation": [r(phase + 360.0 * k / paddles), 0, 0], "children": [paddle]})
    arms.append(_solid("Axle", (0, 0, 0), (0.9, span + 2.0, 0.9), "cylinder", "wood_dark", rotation=(0, 0, 90)))
    # Rims just outside the lane's walls, so it reads as a wheel from above.
    size = 2 * radius
    for label, side in (("Left", -1), ("Right", 1)):
        arms.append(_solid(f"Rim {label}", (side * (span / 2 + 0.85), 0, 0), (size, size, size), "ring", "wood_dark",
                           rotation=(0, 0, 90), innerRadius=0.1 / size, segments=32))
    course.props.append({"name": _name(course, name), "position": [r(cx), r(base + hub_y), r(cz)],
                         "components": [_spin((speed, 0, 0))], "children": arms})
    return course


def hoop(course, cx, cz, speed, hole=1.1, tube=0.24, phase=0.0, material="ring_gold", name="Hoop"):
    """A standing ring turning about its upright axis at (cx, cz). Its hole (radius `hole`) reaches
    a little below the green, so a ball rolls straight through when the ring faces it; edge-on the
    ring is a thin fin with room on both sides. Leave at least hole + 2 * tube + 0.3 clear of walls
    around the axis. `phase` is the ring's facing at level start (0: facing the tee)."""
    base = _floor_y(course, cx, cz)
    outer = hole + 2 * tube
    size = 2 * outer
    centre_y = hole - 0.2
    ring = _solid("Ring", (0, 0, 0), (size, size, size), "ring", material, rotation=(90, 0, 0), collider="mesh",
                  segments=32, innerRadius=tube / size)
    post = _solid("Stand", (0, -centre_y + 0.03, 0), (0.8, 0.06, 0.8), "cylinder", "wood_dark")
    course.props.append({"name": _name(course, name), "position": [r(cx), r(base + centre_y), r(cz)],
                         "rotation": [0, r(phase), 0], "components": [_spin((0, speed, 0))],
                         "children": [ring, post]})
    return course


def rotating_wall(course, cx, cz, radius, speed, gap=70.0, gap_facing=180.0, gaps=1, height=1.0, thickness=0.4,
                  material="prop_purple", name="Rotating Wall"):
    """A round wall of `radius` (outer) centred at (cx, cz) with `gaps` openings `gap` degrees wide
    spread evenly round it, turning `speed` degrees per second about its centre. `gap_facing` is the
    compass direction the first opening faces at level start (180: towards the tee). Put the cup
    inside: the ball goes in when an opening comes round. Its collision is the drawn arcs, so the
    openings are exactly as seen."""
    base = _floor_y(course, cx, cz)
    share = 360.0 / gaps
    sweep = share - gap
    # The arc primitive sweeps from +x towards +z; the opening after it is centred at
    # sweep + gap / 2 in that frame. Turn it so the first opening faces the compass direction asked.
    opening = sweep + gap / 2
    size = 2 * radius
    arcs = []
    for k in range(gaps):
        yaw = opening - 90.0 + gap_facing + share * k
        arcs.append(_solid(f"Arc {k + 1}", (0, 0.02 + height / 2, 0), (size, height, size), "arc", material,
                           rotation=(0, yaw, 0), collider="mesh", segments=48,
                           innerRadius=0.5 * (radius - thickness) / radius, arcDegrees=sweep))
        # A white cap along its top, so the turning wall reads from above.
        cap = 2 * (radius - thickness / 4)
        arcs.append(_solid(f"Arc {k + 1} Cap", (0, 0.02 + height + 0.01, 0), (cap, 0.02, cap), "arc", "kerb_white",
                           rotation=(0, yaw, 0), segments=48, innerRadius=(radius - 3 * thickness / 4) / cap,
                           arcDegrees=sweep))
    course.props.append({"name": _name(course, name), "position": [r(cx), r(base), r(cz)],
                         "components": [_spin((0, speed, 0))], "children": arcs})
    return course


def orbiters(course, cx, cz, orbit, speed, count=2, post_radius=0.45, height=0.9, phase=0.0, material="prop_green",
             track=True, name="Orbiters"):
    """`count` posts circling (cx, cz) at radius `orbit`, `speed` degrees per second, the first at
    compass `phase` at level start. Nothing stands at the centre, so the cup can sit there: the
    ball slips in between two posts. A painted ring on the green marks their track."""
    base = _floor_y(course, cx, cz)
    posts = []
    for k in range(count):
        a = math.radians(360.0 * k / count)
        posts.append(_solid(f"Post {k + 1}", (orbit * math.sin(a), 0.03 + height / 2, orbit * math.cos(a)),
                            (2 * post_radius, height, 2 * post_radius), "cylinder", material, collider="cylinder"))
    course.props.append({"name": _name(course, name), "position": [r(cx), r(base), r(cz)],
                         "rotation": [0, r(phase), 0], "components": [_spin((0, speed, 0))], "children": posts})
    if track:
        size = 2 * (orbit + 0.1)
        course.props.append(_solid(_name(course, f"{name} Track"), (cx, base + 0.004, cz), (size, 0.01, size),
                                   "ring", "kerb_white", innerRadius=0.1 / size, segments=48))
    return course


# ---------------------------------------------------------------- funnels


def floor_with_hole(course, x0, z0, x1, z1, hx, hz, half, y=0.0, material=None):
    """A flat floor over the rectangle with a square hole of half-side `half` centred at (hx, hz),
    for a sunken funnel. The hole must lie inside the rectangle."""
    assert x0 < hx - half and hx + half < x1 and z0 < hz - half and hz + half < z1, "the hole must be inside"
    course.floor(x0, z0, hx - half, z1, y=y, material=material)
    course.floor(hx + half, z0, x1, z1, y=y, material=material)
    course.floor(hx - half, z0, hx + half, hz - half, y=y, material=material)
    course.floor(hx - half, hz + half, hx + half, z1, y=y, material=material)
    return course


def sunken_funnel(course, cx, cz, half=3.0, depth=1.4, bottom=0.75, y=0.0, material="funnel_white",
                  name="Funnel"):
    """A funnel sunk into a square hole (half-side `half`, centred at (cx, cz)) in a floor at height
    `y`: lay the floor round it with floor_with_hole. Sets the course's cup at the funnel's centre.

    The bowl's rim passes through the hole's corners, so at the middle of each edge the green ends
    in a small step down into the bowl (a hidden skirt stops a ball rolling back under the green).
    A catch trigger fills the lower bowl: a ball that rolls down into it is taken over by the
    funnel (CircularMotionManager), orbits and drifts into the centre, where a win sphere
    (SphereManager) waits for the ball's middle collider. The cup sits on a small flat floor at the
    bottom, so a ball that rolls down without being caught still drops into the hole."""
    rim = half * math.sqrt(2.0)
    floor_y = y - depth
    step = depth * (rim - half) / (rim - bottom)
    assert step < 0.6, "the step at the hole's edge must stay within the green's slab"
    course.floor(cx - bottom, cz - bottom, cx + bottom, cz + bottom, y=floor_y)
    course.open(cx - half - 0.01, cz - half - 0.01, cx + half + 0.01, cz + half + 0.01)
    course.cup(cx, cz)
    # The bowl collides as one cone; it draws as rings darkening towards the middle, so it
    # reads as a bowl from above.
    parts = [_solid("Bowl", (0, -depth / 2, 0), (2 * rim, depth, 2 * rim), None, None, collider="mesh",
                    physics="green", mesh_kind="funnel", segments=FUNNEL_SEGMENTS, innerRadius=bottom / (2 * rim))]
    cone_y = lambda radius: -depth + depth * (radius - bottom) / (rim - bottom)
    edges = [rim - (rim - bottom) * k / len(FUNNEL_SHADES) for k in range(len(FUNNEL_SHADES) + 1)]
    for k, shade in enumerate([material] + FUNNEL_SHADES[1:]):
        outer, inner = edges[k], edges[k + 1]
        top, low = cone_y(outer), cone_y(inner)
        parts.append(_solid(f"Bowl Ring {k + 1}", (0, (top + low) / 2, 0), (2 * outer, top - low, 2 * outer), "funnel",
                            shade, segments=FUNNEL_SEGMENTS, innerRadius=inner / (2 * outer)))
    # A white lip round the square cut marks where the green ends and the bowl begins.
    for label, sx, sz, w, l in (("West", -half + 0.1, 0, 0.2, 2 * half), ("East", half - 0.1, 0, 0.2, 2 * half),
                                ("South", 0, -half + 0.1, 2 * half, 0.2), ("North", 0, half - 0.1, 2 * half, 0.2)):
        parts.append(_solid(f"Lip {label}", (sx, 0.005, sz), (w, 0.03, l), "box", "kerb_white"))
    skirt_top, skirt_bottom = -0.01, -step - 0.15
    for label, sx, sz, w, l in (("West", -half - 0.15, 0, 0.3, 2 * half), ("East", half + 0.15, 0, 0.3, 2 * half),
                                ("South", 0, -half - 0.15, 2 * half, 0.3), ("North", 0, half + 0.15, 2 * half, 0.3)):
        parts.append(_solid(f"Skirt {label}", (sx, (skirt_top + skirt_bottom) / 2, sz),
                            (w, skirt_top - skirt_bottom, l), None, None, collider="box"))
    # The catch waits below the deepest step, so a caught ball already lies on the bowl and its
    # spiral (a straight line to the centre while orbiting) hugs the surface instead of floating.
    catch_top = -max(step + 0.1, 0.4 * depth)
    catch = {"name": "Catch", "position": [0, r((catch_top - depth) / 2), 0],
             "components": [{"type": "CylinderCollider", "radius": r(rim), "height": r(depth + catch_top),
                             "isTrigger": True},
                            {"type": "CircularMotionManager", "isCircular": True, "target": {"ref": "../Centre"}}]}
    # The spiral ends a little way down the cup, so the caught ball is seen to sink into it.
    centre = {"name": "Centre", "position": [0, r(-depth + BALL_RADIUS - FUNNEL_SINK), 0],
              "components": [{"type": "SphereCollider", "radius": 0.3, "isTrigger": True},
                             {"type": "SphereManager"}]}
    course.props.append({"name": _name(course, name), "position": [r(cx), r(y), r(cz)],
                         "children": parts + [catch, centre]})
    return course
