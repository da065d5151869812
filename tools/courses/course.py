"""Course building blocks: a course is floor pieces, walls, props, a tee and a cup. `Course.template()`
turns it into the JSON template the game loads ("Levels/Level N").

World units are decimetres (1 unit = 10 cm): the ball's radius is 0.2135, a lane is 8-12 units wide,
walls are 1.2 units high. x runs to the right of the tee's view, z away from it, y up; the floor's top
is at y = 0 unless a piece says otherwise.

The green's collision is one triangle mesh over every floor piece, triangulated on the grid of all
piece edges, so neighbouring pieces share whole edges and the ball rolls across seams without a bump.
Walls are found from the outline of the floor: every edge of the floor with nothing beyond it gets a
wall, unless the course marks it open (out of bounds on purpose).
"""
import math

from views import STANDARD_VIEW, VIEWS

BALL_RADIUS = 0.2135
WALL_HEIGHT = 1.2
WALL_THICKNESS = 0.5
SLAB_DEPTH = 0.6          # greens are slightly raised slabs
# Ground looks by level band (ChangeMaterail): 1-7 are the bands; index 0 is never applied
# (levels 1-10 keep each course's own material). Every floor piece nests the one template
# GROUND_LOOKS_TEMPLATE rather than repeating the list.
BAND_GROUNDS = ["carpet_blue", "carpet_red", "carpet_purple", "carpet_orange", "carpet_teal", "carpet_pink",
                "carpet_yellow"]
GROUND_LOOKS = "Shared/Ground Looks"
GROUND_LOOKS_TEMPLATE = {"name": "Ground Looks",
                         "components": [{"type": "ChangeMaterail", "Materials": ["carpet_green"] + BAND_GROUNDS}]}


def with_ground_looks(obj):
    """The floor piece `obj` with the band looks: it nests the shared template, which brings the
    ChangeMaterail; the piece's own components are added beside it."""
    return {"template": GROUND_LOOKS, **obj}
GRID = 0.5                # outline resolution
# The cup: a real hole in the green (108 mm across, 90 mm deep) inside a square tile of the
# slab. Its rim has one vertex per CUP_SEGMENTS step, the same in the drawn tile and the
# collision mesh; the count is a multiple of 8 so circle points sit under the tile's corners.
HOLE_RADIUS = 0.54
CUP_DEPTH = 0.9
CUP_TILE = 1.5
CUP_SEGMENTS = 32


class Piece:
    def __init__(self, x0, z0, x1, z1, heights, material):
        self.x0, self.z0, self.x1, self.z1 = min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1)
        self.heights = heights  # (near-left, near-right, far-left, far-right): (x0,z0) (x1,z0) (x0,z1) (x1,z1)
        self.material = material

    def contains(self, x, z, eps=1e-6):
        return self.x0 - eps <= x <= self.x1 + eps and self.z0 - eps <= z <= self.z1 + eps

    def height(self, x, z):
        u = 0.0 if self.x1 == self.x0 else (x - self.x0) / (self.x1 - self.x0)
        v = 0.0 if self.z1 == self.z0 else (z - self.z0) / (self.z1 - self.z0)
        a, b, c, d = self.heights
        return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v

    def flat(self):
        return len(set(self.heights)) == 1


def r(v):
    """Rounds for the JSON: short numbers, stable diffs."""
    v = round(v, 4)
    return int(v) if v == int(v) else v


class Course:
    def __init__(self, number, title, idea, material="carpet_green"):
        self.number = number
        self.title = title
        self.idea = idea
        self.material = material
        self.pieces = []
        self.walls = []      # (x0, z0, x1, z1, base, height, thickness, material)
        self.props = []      # ready JSON objects
        self.open_edges = []  # rectangles in which outline edges get no wall
        self.tee_at = None
        self.cup_at = None

    # ---------------------------------------------------------------- authoring
    def floor(self, x0, z0, x1, z1, y=0.0, material=None):
        self.pieces.append(Piece(x0, z0, x1, z1, (y, y, y, y), material))
        return self

    def slope(self, x0, z0, x1, z1, near, far, material=None):
        """A piece whose height runs from `near` at z0 to `far` at z1."""
        self.pieces.append(Piece(x0, z0, x1, z1, (near, near, far, far), material))
        return self

    def side_slope(self, x0, z0, x1, z1, left, right, material=None):
        """A piece whose height runs from `left` at x0 to `right` at x1."""
        self.pieces.append(Piece(x0, z0, x1, z1, (left, right, left, right), material))
        return self

    def open(self, x0, z0, x1, z1):
        """No walls on outline edges inside this rectangle: the ball can leave the course here."""
        self.open_edges.append((min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1)))
        return self

    def wall(self, x0, z0, x1, z1, height=WALL_HEIGHT, thickness=WALL_THICKNESS, base=None, material="wall_white"):
        """A straight wall along the segment, standing on the floor."""
        self.walls.append((x0, z0, x1, z1, base, height, thickness, material))
        return self

    def block(self, cx, cz, w, l, height=WALL_HEIGHT, material="wall_white", name="Block", angle=0.0):
        """A free-standing bumper block centred at (cx, cz), turned `angle` degrees about y."""
        base = self.height_at(cx, cz) or 0.0
        self.props.append({"name": name, "position": [r(cx), r(base + height / 2), r(cz)],
                           "rotation": [0, r(angle), 0], "scale": [r(w), r(height), r(l)],
                           "components": [{"type": "BoxCollider", "size": [1, 1, 1], "material": "wall"},
                                          {"type": "MeshRenderer", "mesh": "box", "material": material}]})
        return self

    def post(self, cx, cz, radius=0.5, height=WALL_HEIGHT, material="wood", name="Post"):
        base = self.height_at(cx, cz) or 0.0
        self.props.append({"name": name, "position": [r(cx), r(base + height / 2), r(cz)],
                           "scale": [r(radius * 2), r(height), r(radius * 2)],
                           "components": [{"type": "CylinderCollider", "radius": 0.5, "height": 1, "material": "wall"},
                                          {"type": "MeshRenderer", "mesh": "cylinder", "material": material}]})
        return self

    def tee(self, x, z):
        self.tee_at = (x, z)
        return self

    def cup(self, x, z):
        self.cup_at = (x, z)
        return self

    # ---------------------------------------------------------------- geometry
    def height_at(self, x, z):
        for p in reversed(self.pieces):
            if p.contains(x, z):
                return p.height(x, z)
        return None

    def _grid_lines(self):
        xs = sorted({v for p in self.pieces for v in (p.x0, p.x1)})
        zs = sorted({v for p in self.pieces for v in (p.z0, p.z1)})
        return xs, zs

    def cup_square(self):
        """The tile round the cup: (x0, z0, x1, z1)."""
        h = CUP_TILE / 2
        return self.cup_at[0] - h, self.cup_at[1] - h, self.cup_at[0] + h, self.cup_at[1] + h

    def _check_cup_ground(self):
        x0, z0, x1, z1 = self.cup_square()
        y = self.height_at(*self.cup_at)
        for x, z in ((x0, z0), (x1, z0), (x0, z1), (x1, z1), (self.cup_at[0], z0), (self.cup_at[0], z1),
                     (x0, self.cup_at[1]), (x1, self.cup_at[1])):
            h = self.height_at(x, z)
            assert h is not None and abs(h - y) < 1e-6, f"course {self.number}: the cup's tile must be flat floor"

    def green_mesh(self):
        """One conforming triangle mesh over all floor pieces, with the cup cut into it."""
        xs, zs = self._grid_lines()
        cup = self.cup_square()
        xs = sorted(set(xs) | {cup[0], cup[2]})
        zs = sorted(set(zs) | {cup[1], cup[3]})
        self._check_cup_ground()
        index = {}
        positions = []
        triangles = []

        def vertex(x, z, y=None):
            key = (r(x), r(z), y)
            if key not in index:
                index[key] = len(positions)
                positions.append([r(x), r(self.height_at(x, z) if y is None else y), r(z)])
            return index[key]

        for i in range(len(xs) - 1):
            for j in range(len(zs) - 1):
                cx, cz = (xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2
                if self.height_at(cx, cz) is None or (cup[0] < cx < cup[2] and cup[1] < cz < cup[3]):
                    continue
                a, b = vertex(xs[i], zs[j]), vertex(xs[i + 1], zs[j])
                c, d = vertex(xs[i], zs[j + 1]), vertex(xs[i + 1], zs[j + 1])
                # Counter-clockwise seen from above: the normals point up.
                triangles += [a, c, b, b, c, d]
        triangles += self._cup_triangles(vertex, positions, xs, zs)
        return positions, triangles

    def _cup_triangles(self, vertex, positions, xs, zs):
        """The tile's top less the hole, the cup's wall and its bottom, all facing the ball. Each
        side of the tile is zipped to its quarter of the rim by angle, through every grid line that
        meets the side, so the cells round the tile share its vertices (no T-junctions)."""
        cx, cz = self.cup_at
        y = self.height_at(cx, cz)
        x0, z0, x1, z1 = self.cup_square()
        n, quarter = CUP_SEGMENTS, CUP_SEGMENTS // 4
        rim_angle = lambda k: 2 * math.pi * k / n
        on_rim = lambda k, depth=0.0: vertex(cx + HOLE_RADIUS * math.cos(rim_angle(k)),
                                             cz + HOLE_RADIUS * math.sin(rim_angle(k)), y - depth)
        out = []

        def up_facing(a, b, c, want_up=True):
            pa, pb, pc = positions[a], positions[b], positions[c]
            # y of (b - a) x (c - a)
            ny = (pb[2] - pa[2]) * (pc[0] - pa[0]) - (pb[0] - pa[0]) * (pc[2] - pa[2])
            return [a, b, c] if (ny > 0) == want_up else [a, c, b]

        inner = lambda vs, lo, hi: [v for v in vs if lo + 1e-6 < v < hi - 1e-6]
        # Sides by increasing angle from their first corner: north (45..135 degrees), west, south, east.
        sides = [[(x, z1) for x in [x1] + inner(xs, x0, x1)[::-1] + [x0]],
                 [(x0, z) for z in [z1] + inner(zs, z0, z1)[::-1] + [z0]],
                 [(x, z0) for x in [x0] + inner(xs, x0, x1) + [x1]],
                 [(x1, z) for z in [z0] + inner(zs, z0, z1) + [z1]]]
        for s, side in enumerate(sides):
            base = 45 + 90 * s
            side_angles = [(math.degrees(math.atan2(z - cz, x - cx)) - base + 180) % 360 - 180 + base for x, z in side]
            side_angles[-1] = base + 90
            rim_ks = [n // 8 + quarter * s + k for k in range(quarter + 1)]
            rim_angles = [base + 90 * k / quarter for k in range(quarter + 1)]
            i = j = 0
            while i < len(side) - 1 or j < len(rim_ks) - 1:
                outer = vertex(*side[i])
                # Each outer point fans the rim up to half way to the next outer point.
                rim_next = j < len(rim_ks) - 1 and (i == len(side) - 1 or
                                                    rim_angles[j + 1] <= (side_angles[i] + side_angles[i + 1]) / 2 + 1e-6)
                if not rim_next:
                    out += up_facing(outer, on_rim(rim_ks[j] % n), vertex(*side[i + 1]))
                    i += 1
                else:
                    out += up_facing(outer, on_rim(rim_ks[j] % n), on_rim(rim_ks[j + 1] % n))
                    j += 1
        for k in range(n):
            # The wall looks at the cup's axis.
            out += [on_rim(k), on_rim(k, CUP_DEPTH), on_rim(k + 1, CUP_DEPTH),
                    on_rim(k), on_rim(k + 1, CUP_DEPTH), on_rim(k + 1)]
        bottom = vertex(cx, cz, y - CUP_DEPTH)
        for k in range(n):
            out += up_facing(bottom, on_rim(k + 1, CUP_DEPTH), on_rim(k, CUP_DEPTH))
        return out

    def _is_floor(self, x, z):
        return self.height_at(x, z) is not None

    def _is_open(self, x, z):
        return any(x0 - 1e-6 <= x <= x1 + 1e-6 and z0 - 1e-6 <= z <= z1 + 1e-6 for x0, z0, x1, z1 in self.open_edges)

    def outline_walls(self):
        """Walls along every floor edge that has no floor beyond it, merged into long runs."""
        xs, zs = self._grid_lines()
        x_min, x_max, z_min, z_max = xs[0], xs[-1], zs[0], zs[-1]
        nx = int(round((x_max - x_min) / GRID))
        nz = int(round((z_max - z_min) / GRID))
        cell = lambda i, j: self._is_floor(x_min + (i + 0.5) * GRID, z_min + (j + 0.5) * GRID)
        runs = []
        # Edges along x (facing -z or +z).
        for j in range(nz + 1):
            for side in (-1, 1):
                run = None
                for i in range(nx + 1):
                    inside = i < nx and cell(i, j if side > 0 else j - 1) and not cell(i, j - 1 if side > 0 else j)
                    x = x_min + (i + 0.5) * GRID
                    z = z_min + j * GRID
                    if inside and self._is_open(x, z):
                        inside = False
                    h = self.height_at(x, z + side * GRID / 2) if inside else None
                    if inside and self._extends(run, h):
                        run = self._extend(run, i, h)
                    else:
                        if run:
                            runs.append(("x", j, side) + self._ends(run))
                        run = [i, i + 1, h, None, h] if inside else None
                if run:
                    runs.append(("x", j, side) + self._ends(run))
        # Edges along z (facing -x or +x).
        for i in range(nx + 1):
            for side in (-1, 1):
                run = None
                for j in range(nz + 1):
                    inside = j < nz and cell(i if side > 0 else i - 1, j) and not cell(i - 1 if side > 0 else i, j)
                    x = x_min + i * GRID
                    z = z_min + (j + 0.5) * GRID
                    if inside and self._is_open(x, z):
                        inside = False
                    h = self.height_at(x + side * GRID / 2, z) if inside else None
                    if inside and self._extends(run, h):
                        run = self._extend(run, j, h)
                    else:
                        if run:
                            runs.append(("z", i, side) + self._ends(run))
                        run = [j, j + 1, h, None, h] if inside else None
                if run:
                    runs.append(("z", i, side) + self._ends(run))
        walls = []
        t = WALL_THICKNESS
        for axis, line, side, a, b, h0, h1 in runs:
            # Corners: extend runs by the wall thickness so they close, along the run's slope.
            rise = (h1 - h0) / ((b - a) * GRID) * t
            if axis == "x":
                z = z_min + line * GRID - side * t / 2
                x0, x1 = x_min + a * GRID, x_min + b * GRID
                walls.append((x0 - t, z, x1 + t, z, h0 - rise, h1 + rise))
            else:
                x = x_min + line * GRID - side * t / 2
                z0, z1 = z_min + a * GRID, z_min + b * GRID
                walls.append((x, z0 - t, x, z1 + t, h0 - rise, h1 + rise))
        return walls

    # A run of outline cells: [first, end, first height, height step per cell, last height].
    # Cells join a run while the floor beside them keeps one slope, so a kerb along a slope is
    # one straight wall following it rather than a stair of short ones.
    @staticmethod
    def _extends(run, h):
        if not run:
            return False
        step = h - run[4]
        if run[3] is None:
            return abs(step) <= GRID  # steeper than 45 degrees is a step in the floor, not a slope
        return abs(step - run[3]) < 1e-6

    @staticmethod
    def _extend(run, cell, h):
        step = h - run[4] if run[3] is None else run[3]
        return [run[0], cell + 1, run[2], step, h]

    @staticmethod
    def _ends(run):
        """(first, end, height at the run's start edge, height at its end edge)."""
        step = run[3] or 0.0
        return run[0], run[1], run[2] - step / 2, run[4] + step / 2

    # ---------------------------------------------------------------- output
    def _wall_object(self, name, x0, z0, x1, z1, base, height, thickness, material, base_end=None):
        """A wall from (x0, z0) to (x1, z1) standing on `base`; with `base_end` its foot runs
        straight from `base` to `base_end` (a kerb along a slope), pitched to follow it."""
        run = math.hypot(x1 - x0, z1 - z0)
        angle = math.degrees(math.atan2(x1 - x0, z1 - z0))
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        if base is None:
            base = self.height_at(cx, cz) or 0.0
        rise = 0.0 if base_end is None else base_end - base
        length = math.hypot(run, rise)
        # A positive turn about x tips the wall's far end down.
        pitch = -math.degrees(math.atan2(rise, run))
        return {"name": name, "position": [r(cx), r(base + rise / 2 + height / 2), r(cz)],
                "rotation": [r(pitch), r(angle), 0], "scale": [r(thickness), r(height), r(length)],
                "components": [{"type": "BoxCollider", "size": [1, 1, 1], "material": "wall"},
                               {"type": "MeshRenderer", "mesh": "box", "material": material}]}

    @staticmethod
    def _slab(name, x0, z0, x1, z1, top, material, mesh="box", **params):
        components = [dict({"type": "MeshRenderer", "mesh": mesh, "material": material}, **params)]
        return with_ground_looks({
            "name": name, "position": [r((x0 + x1) / 2), r(top - SLAB_DEPTH / 2), r((z0 + z1) / 2)],
            "scale": [r(x1 - x0), r(SLAB_DEPTH), r(z1 - z0)], "components": components})

    def _slabs_round_cup(self, n, p, material):
        """A flat piece under the cup's tile: the tile with its hole, and up to four slabs round it
        (named "... Slab n" like the piece's own slab)."""
        x0, z0, x1, z1 = self.cup_square()
        top = p.heights[0]
        out = []
        if p.contains(*self.cup_at) and self.height_at(*self.cup_at) == top:
            out.append(self._slab(f"Cup Slab {n + 1}", x0, z0, x1, z1, top, material, mesh="holed_box",
                                  segments=CUP_SEGMENTS, innerRadius=r(HOLE_RADIUS / CUP_TILE)))
        for name, a, b, c, d in (("West", p.x0, p.z0, min(x0, p.x1), p.z1), ("East", max(x1, p.x0), p.z0, p.x1, p.z1),
                                 ("South", max(x0, p.x0), p.z0, min(x1, p.x1), min(z0, p.z1)),
                                 ("North", max(x0, p.x0), max(z1, p.z0), min(x1, p.x1), p.z1)):
            if c - a > 1e-6 and d - b > 1e-6:
                out.append(self._slab(f"{name} Slab {n + 1}", a, b, c, d, top, material))
        return out

    @staticmethod
    def _slope_marks(n, p):
        """Chevrons lying on a sloped piece, pointing uphill, so the rise reads at a glance: a
        light mark every few units along the slope, in one column, or two on a wide piece."""
        near, far, left, right = p.heights[0], p.heights[2], p.heights[0], p.heights[1]
        along_z = near != far
        run = (p.z1 - p.z0) if along_z else (p.x1 - p.x0)
        across = (p.x1 - p.x0) if along_z else (p.z1 - p.z0)
        rise = (far - near) if along_z else (right - left)
        length = math.hypot(run, rise)
        if length < 2.0 or across < 2.0:
            return None
        # Local z runs uphill along the surface, x across it.
        yaw = (0 if rise > 0 else 180) if along_z else (90 if rise > 0 else -90)
        pitch = -math.degrees(math.atan2(abs(rise), run))
        count = max(1, int(length // 3.5))
        columns = [0.0] if across < 7 else [-across / 4, across / 4]
        half, depth = 0.8, 0.4
        bars = []
        for k in range(count):
            z = -length / 2 + (k + 0.5) * length / count
            for x in columns:
                for side in (-1, 1):
                    x0, z0, x1, z1 = x + side * half, z - depth, x, z + depth
                    bars.append({"name": f"Mark {len(bars) + 1}",
                                 "position": [r((x0 + x1) / 2), 0, r((z0 + z1) / 2)],
                                 "rotation": [0, r(math.degrees(math.atan2(x1 - x0, z1 - z0))), 0],
                                 "scale": [0.24, 0.02, r(math.hypot(x1 - x0, z1 - z0) + 0.12)],
                                 "components": [{"type": "MeshRenderer", "mesh": "box", "material": "slope_mark"}]})
        cx, cz = (p.x0 + p.x1) / 2, (p.z0 + p.z1) / 2
        return {"name": f"Slope Marks {n + 1}", "position": [r(cx), r((near + far) / 2 if along_z else (left + right) / 2) + 0.02,
                                                              r(cz)],
                "rotation": [r(pitch), yaw, 0], "children": bars}

    def _overlaps_cup(self, p):
        x0, z0, x1, z1 = self.cup_square()
        return p.flat() and p.x0 < x1 - 1e-6 and x0 + 1e-6 < p.x1 and p.z0 < z1 - 1e-6 and z0 + 1e-6 < p.z1

    def _slab_objects(self):
        out = []
        for n, p in enumerate(self.pieces):
            material = p.material or self.material
            w, l = p.x1 - p.x0, p.z1 - p.z0
            cx, cz = (p.x0 + p.x1) / 2, (p.z0 + p.z1) / 2
            low = min(p.heights)
            if self._overlaps_cup(p):
                out += self._slabs_round_cup(n, p, material)
                continue
            out.append(self._slab(f"Slab {n + 1}", p.x0, p.z0, p.x1, p.z1, low, material))
            if not p.flat():
                marks = self._slope_marks(n, p)
                if marks:
                    out.append(marks)
                near, far = p.heights[0], p.heights[2]
                left, right = p.heights[0], p.heights[1]
                if near != far:
                    rise = abs(far - near)
                    out.append(with_ground_looks({
                        "name": f"Ramp {n + 1}", "position": [r(cx), r(low + rise / 2), r(cz)],
                        "rotation": [0, 0 if far > near else 180, 0], "scale": [r(w), r(rise), r(l)],
                        "components": [{"type": "MeshRenderer", "mesh": "ramp", "material": material}]}))
                else:
                    rise = abs(right - left)
                    out.append(with_ground_looks({
                        "name": f"Ramp {n + 1}", "position": [r(cx), r(low + rise / 2), r(cz)],
                        "rotation": [0, 90 if right > left else -90, 0], "scale": [r(l), r(rise), r(w)],
                        "components": [{"type": "MeshRenderer", "mesh": "ramp", "material": material}]}))
        return out

    def template(self, shots):
        assert self.tee_at and self.cup_at, f"course {self.number} needs a tee and a cup"
        tee_y = self.height_at(*self.tee_at)
        cup_y = self.height_at(*self.cup_at)
        assert tee_y is not None and cup_y is not None, f"course {self.number}: tee and cup must be on the floor"
        positions, triangles = self.green_mesh()
        children = [
            {"name": "Tee", "position": [r(self.tee_at[0]), r(tee_y + BALL_RADIUS), r(self.tee_at[1])]},
            {"name": "Cup", "position": [r(self.cup_at[0]), r(cup_y + BALL_RADIUS), r(self.cup_at[1])]},
            {"name": "Green", "tag": "Ground",
             "components": [{"type": "MeshCollider", "vertices": positions, "triangles": triangles,
                             "material": "green"}],
             "children": self._slab_objects()},
        ]
        walls = [{"name": "Walls", "children": []}]
        for n, (x0, z0, x1, z1, h0, h1) in enumerate(self.outline_walls()):
            walls[0]["children"].append(self._wall_object(f"Wall {n + 1}", x0, z0, x1, z1, h0, WALL_HEIGHT,
                                                          WALL_THICKNESS, "wall_white", base_end=h1))
        for n, (x0, z0, x1, z1, base, height, thickness, material) in enumerate(self.walls):
            walls[0]["children"].append(self._wall_object(f"Inner Wall {n + 1}", x0, z0, x1, z1, base, height,
                                                          thickness, material))
        children += walls
        if self.props:
            children.append({"name": "Props", "children": self.props})
        return {
            "name": f"Level {self.number}",
            "comment": f"{self.title}: {self.idea}",
            "components": [{"type": "LevelConfig", "pos_ball": {"ref": "Tee"}, "pos_hole": {"ref": "Cup"},
                            "totalNumberofShots": shots},
                           {"type": "CourseView", "cameraOffset": [r(v) for v in VIEWS.get(self.number, STANDARD_VIEW)]}],
            "children": children,
        }
