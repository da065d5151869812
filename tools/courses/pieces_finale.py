"""Pieces for the late bands (71-100), where holes combine earlier ideas: jump kickers and their
landings, springy bumpers, greens standing in the lake (one with a funnel), and a course whose
wood, stone and sand floors keep their own look when the band recolours the carpets.

Every helper takes a Course, adds floor pieces or ready JSON objects to `course.props` and returns
the course so calls chain. Units are decimetres, like course.py.
"""
from course import Course, r
from pieces_levels import WATER_LEVEL, base_block
from pieces_motion import floor_with_hole, sunken_funnel

# Floors that are not carpet: the band's ground look leaves them as they are, so a wooden bridge
# or a stone terrace still reads as one in every band.
KEEP_LOOKS = {"wood_floor", "stone_floor", "sand"}


class FinaleCourse(Course):
    """A course whose non-carpet floors (KEEP_LOOKS) keep their material in every band."""

    def _slab_objects(self):
        out = []
        for obj in super()._slab_objects():
            # "Slab n" and "Ramp n" draw piece n.
            piece = self.pieces[int(obj["name"].split()[-1]) - 1]
            if (piece.material or self.material) in KEEP_LOOKS:
                obj.pop("template", None)  # no band looks: a plain piece
            out.append(obj)
        return out


def kicker(course, x0, z0, x1, z1, y, rise, gap, material=None):
    """A jump along +z: a ramp from height `y` at z0 up by `rise` at z1, then open water `gap`
    long. Returns the z where the landing green starts (see `landing`)."""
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


def _rock(course, x0, z0, x1, z1, y, material, name):
    """The rock under a green that stands in the lake, drawn only: a ball landing hard on the green
    sinks a little into it, and a solid rock just under the floor would throw it back up like a
    wall. Nothing rolls under a green in open water, so the rock needs no collision."""
    return base_block(course, x0, z0, x1, z1, y, WATER_LEVEL, material=material, name=name, collide=False)


def landing_island(course, x0, z0, x1, z1, y=0.0, material="sand", open_sides=(), rock="wall_stone",
                   name="Island"):
    """A green in the lake for a ball to land on from a drop or a carry. Its edges get walls except
    the sides named in `open_sides` ("near" z0, "far" z1, "left" x0, "right" x1)."""
    course.floor(x0, z0, x1, z1, y=y, material=material)
    lo_x, hi_x, lo_z, hi_z = min(x0, x1), max(x0, x1), min(z0, z1), max(z0, z1)
    edges = {"near": (lo_x, lo_z, hi_x, lo_z), "far": (lo_x, hi_z, hi_x, hi_z),
             "left": (lo_x, lo_z, lo_x, hi_z), "right": (hi_x, lo_z, hi_x, hi_z)}
    for side in open_sides:
        course.open(*edges[side])
    return _rock(course, x0, z0, x1, z1, y, rock, f"{name} Rock")


def funnel_island(course, x0, z0, x1, z1, cx, cz, half=3.0, y=0.0, material="sand", rock="wall_stone",
                  name="Island"):
    """A green standing in the lake with a sunken funnel at (cx, cz)."""
    floor_with_hole(course, x0, z0, x1, z1, cx, cz, half, y=y, material=material)
    # Its top sits below the bowl, which it would otherwise hide.
    _rock(course, x0, z0, x1, z1, y - 2.0, rock, f"{name} Rock")
    return sunken_funnel(course, cx, cz, half=half, y=y)
