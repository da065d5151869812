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

BALL_RADIUS = 0.2135
WALL_HEIGHT = 1.2
WALL_THICKNESS = 0.5
SLAB_DEPTH = 0.6          # greens are slightly raised slabs
# Ground looks by level band (ChangeMaterail): index 0 is the course's own, 1-7 the bands.
BAND_GROUNDS = ["carpet_blue", "carpet_red", "carpet_purple", "carpet_orange", "carpet_teal", "carpet_pink",
                "carpet_yellow"]
GRID = 0.5                # outline resolution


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

    def green_mesh(self):
        """One conforming triangle mesh over all floor pieces."""
        xs, zs = self._grid_lines()
        index = {}
        positions = []
        triangles = []

        def vertex(x, z):
            key = (x, z)
            if key not in index:
                index[key] = len(positions)
                positions.append([r(x), r(self.height_at(x, z)), r(z)])
            return index[key]

        for i in range(len(xs) - 1):
            for j in range(len(zs) - 1):
                cx, cz = (xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2
                if self.height_at(cx, cz) is None:
                    continue
                a, b = vertex(xs[i], zs[j]), vertex(xs[i + 1], zs[j])
                c, d = vertex(xs[i], zs[j + 1]), vertex(xs[i + 1], zs[j + 1])
                # Counter-clockwise seen from above: the normals point up.
                triangles += [a, c, b, b, c, d]
        return positions, triangles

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
                    if inside and run and abs(run[3] - h) < 1e-6:
                        run[1] = i + 1
                    else:
                        if run:
                            runs.append(("x", j, side, run[0], run[1], run[3]))
                        run = [i, i + 1, side, h] if inside else None
                if run:
                    runs.append(("x", j, side, run[0], run[1], run[3]))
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
                    if inside and run and abs(run[3] - h) < 1e-6:
                        run[1] = j + 1
                    else:
                        if run:
                            runs.append(("z", i, side, run[0], run[1], run[3]))
                        run = [j, j + 1, side, h] if inside else None
                if run:
                    runs.append(("z", i, side, run[0], run[1], run[3]))
        walls = []
        t = WALL_THICKNESS
        for axis, line, side, a, b, h in runs:
            if axis == "x":
                z = z_min + line * GRID - side * t / 2
                x0, x1 = x_min + a * GRID, x_min + b * GRID
                # Corners: extend runs by the wall thickness so they close.
                walls.append((x0 - t, z, x1 + t, z, h))
            else:
                x = x_min + line * GRID - side * t / 2
                z0, z1 = z_min + a * GRID, z_min + b * GRID
                walls.append((x, z0 - t, x, z1 + t, h))
        return walls

    # ---------------------------------------------------------------- output
    def _wall_object(self, name, x0, z0, x1, z1, base, height, thickness, material):
        length = math.hypot(x1 - x0, z1 - z0)
        angle = math.degrees(math.atan2(x1 - x0, z1 - z0))
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        if base is None:
            base = self.height_at(cx, cz) or 0.0
        return {"name": name, "position": [r(cx), r(base + height / 2), r(cz)],
                "rotation": [0, r(angle), 0], "scale": [r(thickness), r(height), r(length)],
                "components": [{"type": "BoxCollider", "size": [1, 1, 1], "material": "wall"},
                               {"type": "MeshRenderer", "mesh": "box", "material": material}]}

    def _slab_objects(self):
        out = []
        for n, p in enumerate(self.pieces):
            material = p.material or self.material
            w, l = p.x1 - p.x0, p.z1 - p.z0
            cx, cz = (p.x0 + p.x1) / 2, (p.z0 + p.z1) / 2
            low = min(p.heights)
            components = [{"type": "MeshRenderer", "mesh": "box", "material": material},
                          {"type": "ChangeMaterail", "Materials": [material] + BAND_GROUNDS}]
            out.append({"name": f"Slab {n + 1}", "position": [r(cx), r(low - SLAB_DEPTH / 2), r(cz)],
                        "scale": [r(w), r(SLAB_DEPTH), r(l)], "components": components})
            if not p.flat():
                near, far = p.heights[0], p.heights[2]
                left, right = p.heights[0], p.heights[1]
                if near != far:
                    rise = abs(far - near)
                    out.append({"name": f"Ramp {n + 1}", "position": [r(cx), r(low + rise / 2), r(cz)],
                                "rotation": [0, 0 if far > near else 180, 0], "scale": [r(w), r(rise), r(l)],
                                "components": [{"type": "MeshRenderer", "mesh": "ramp", "material": material},
                                               {"type": "ChangeMaterail", "Materials": [material] + BAND_GROUNDS}]})
                else:
                    rise = abs(right - left)
                    out.append({"name": f"Ramp {n + 1}", "position": [r(cx), r(low + rise / 2), r(cz)],
                                "rotation": [0, 90 if right > left else -90, 0], "scale": [r(l), r(rise), r(w)],
                                "components": [{"type": "MeshRenderer", "mesh": "ramp", "material": material},
                                               {"type": "ChangeMaterail", "Materials": [material] + BAND_GROUNDS}]})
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
        for n, (x0, z0, x1, z1, h) in enumerate(self.outline_walls()):
            walls[0]["children"].append(self._wall_object(f"Wall {n + 1}", x0, z0, x1, z1, h, WALL_HEIGHT,
                                                          WALL_THICKNESS, "wall_white"))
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
                            "totalNumberofShots": shots}],
            "children": children,
        }
