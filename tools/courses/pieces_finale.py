"""Pieces for the late bands (71-100), where holes combine earlier ideas: tilted bridges over
water, jump kickers with a landing bank, and a course whose wood and stone floors keep their own
look when the band recolours the carpets.

Every helper takes a Course, adds floor pieces or ready JSON objects to `course.props` and returns
the course so calls chain. Units are decimetres, like course.py.
"""
from course import Course, Piece, r
from pieces_levels import WATER_LEVEL, base_block
from pieces_motion import floor_with_hole, sunken_funnel

# Floors that are not carpet: the band's ground look leaves them as they are, so a wooden bridge
# or a stone terrace still reads as one in every band.
KEEP_LOOKS = {"wood_floor", "stone_floor", "sand"}
_EPS = 0.01


class FinaleCourse(Course):
    """A course whose non-carpet floors (KEEP_LOOKS) keep their material in every band."""

    def _slab_objects(self):
        out = []
        for obj in super()._slab_objects():
            # "Slab n" and "Ramp n" draw piece n.
            piece = self.pieces[int(obj["name"].split()[-1]) - 1]
            if obj["name"].startswith("Ramp") and _twisted(piece):
                obj = _twisted_ramp(obj, piece)
            if (piece.material or self.material) in KEEP_LOOKS:
                obj["components"] = [c for c in obj["components"] if c["type"] != "ChangeMaterail"]
            out.append(obj)
        return out


def _twisted(piece):
    a, b, c, d = piece.heights
    return not (a == b and c == d) and not (a == c and b == d)


def _twisted_ramp(obj, piece):
    """Draws a twisted piece as the wedge along its steeper axis: close to the true surface for
    the short easing pieces it is used for."""
    a, b, c, d = piece.heights
    low, rise = min(piece.heights), max(piece.heights) - min(piece.heights)
    w, l = piece.x1 - piece.x0, piece.z1 - piece.z0
    along_z = abs((c + d) - (a + b)) >= abs((b + d) - (a + c))
    if along_z:
        angle, scale = (0 if c + d > a + b else 180), [w, rise, l]
    else:
        angle, scale = (90 if b + d > a + c else -90), [l, rise, w]
    out = dict(obj)
    out["position"] = [obj["position"][0], r(low + rise / 2), obj["position"][2]]
    out["rotation"] = [0, angle, 0]
    out["scale"] = [r(v) for v in scale]
    return out


def twist(course, x0, z0, x1, z1, heights, material=None):
    """A floor piece with its own height at each corner (near-left, near-right, far-left,
    far-right), to ease between a flat green and a leaning one without warping either."""
    course.pieces.append(Piece(x0, z0, x1, z1, tuple(heights), material))
    return course


def tilted_bridge(course, x0, z0, x1, z1, left, right, ends=0.0, ease=3.0, material="wood_floor", pier=True):
    """A bridge along z whose deck leans across it, from height `left` at x0 to `right` at x1,
    easing over `ease` at each end to the flat greens it joins at height `ends`. Its long sides
    are open over the water, so a ball that drifts off the low side is lost."""
    lo_x, hi_x, lo_z, hi_z = min(x0, x1), max(x0, x1), min(z0, z1), max(z0, z1)
    twist(course, lo_x, lo_z, hi_x, lo_z + ease, (ends, ends, left, right), material)
    course.side_slope(lo_x, lo_z + ease, hi_x, hi_z - ease, left, right, material=material)
    twist(course, lo_x, hi_z - ease, hi_x, hi_z, (left, right, ends, ends), material)
    course.open(lo_x, lo_z + _EPS, hi_x, hi_z - _EPS)
    if pier:
        base_block(course, x0, z0, x1, z1, min(left, right, ends), WATER_LEVEL, material="wood_dark",
                   name="Bridge Pier", collide=False)
    return course


def kicker(course, x0, z0, x1, z1, y, rise, gap, material=None):
    """A jump along +z: a ramp from height `y` at z0 up by `rise` at z1, then open water `gap`
    long. Returns the z where the landing green may start (put a shore under its near edge)."""
    course.slope(x0, z0, x1, z1, y, y + rise, material=material)
    course.open(min(x0, x1), z1, max(x0, x1), z1 + gap)
    return z1 + gap


def landing(course, x0, z0, x1, z1, y=0.0, material=None):
    """The green beyond a jump or a carry: its near edge (z0) is open towards the water and
    stands on a stone face down to the lake, so a short ball drops in instead of slipping under."""
    course.floor(x0, z0, x1, z1, y=y, material=material)
    course.open(min(x0, x1), z0, max(x0, x1), z0)
    base_block(course, x0, z0, x1, z0 + 0.5, y, WATER_LEVEL, material="wall_stone", name="Landing Face")
    return course


def bumper(course, cx, cz, radius=0.7, height=1.0, material="prop_red", name="Bumper"):
    """A round post with a springy face ("bumper": it gives back all of the ball's pace)."""
    base = course.height_at(cx, cz) or 0.0
    course.props.append({"name": name, "position": [r(cx), r(base + height / 2), r(cz)],
                         "scale": [r(radius * 2), r(height), r(radius * 2)],
                         "components": [{"type": "CylinderCollider", "radius": 0.5, "height": 1, "material": "bumper"},
                                        {"type": "MeshRenderer", "mesh": "cylinder", "material": material}]})
    return course


def funnel_island(course, x0, z0, x1, z1, cx, cz, half=3.0, y=0.0, material="sand", rock="wall_stone",
                  name="Island"):
    """A green standing in the lake with a sunken funnel at (cx, cz). The rock under it is solid
    everywhere but under the bowl, which would otherwise sit on it."""
    floor_with_hole(course, x0, z0, x1, z1, cx, cz, half, y=y, material=material)
    for n, (a0, b0, a1, b1) in enumerate(((x0, z0, cx - half, z1), (cx + half, z0, x1, z1),
                                          (cx - half, z0, cx + half, cz - half),
                                          (cx - half, cz + half, cx + half, z1))):
        base_block(course, a0, b0, a1, b1, y, WATER_LEVEL, material=rock, name=f"{name} Rock {n + 1}")
    base_block(course, cx - half, cz - half, cx + half, cz + half, y - 2.0, WATER_LEVEL, material=rock,
               name=f"{name} Rock Under", collide=False)
    return sunken_funnel(course, cx, cz, half=half, y=y)
