"""Courses 21-30: commitment. Narrow bridges over the lake, gaps to jump off a kicker ramp, and greens
with an unwalled edge. Off the course means into the lake, back to the tee and a shot gone."""
from pieces_terrain import TerrainCourse as Course, bridge, embankment, kicker, landing_face


def boardwalk():
    c = Course(21, "Boardwalk", "a long straight boardwalk with open sides: keep it on the boards",
               material="carpet_green")
    c.floor(-5, 0, 5, 14)
    bridge(c, -1.5, 14, 1.5, 30)
    c.floor(-4, 30, 8, 44)
    return c.tee(0, 4).cup(3, 38)


def first_jump():
    c = Course(22, "First Jump", "a kicker ramp and a gap: hit it firmly enough to fly across",
               material="grass_green")
    c.floor(-4, 0, 4, 16)
    kicker(c, -4, 16, 4, 20, 0, 1.2)
    c.floor(-5, 23.5, 5, 40)
    landing_face(c, -5, 5, 23.5, 0)
    return c.tee(0, 4).cup(0, 32.5)


def corner_bridge():
    c = Course(23, "Corner Bridge", "over the water to a landing, then right along a second bridge",
               material="stone_floor")
    c.floor(-5, 0, 5, 12)
    bridge(c, -1.5, 12, 1.5, 26, name="First Bridge")
    c.floor(-3, 26, 5, 34)
    bridge(c, 5, 28.5, 17, 31.5, name="Second Bridge")
    c.floor(17, 24, 26, 37)
    return c.tee(0, 4).cup(22, 30.5)


def fall_away():
    c = Course(24, "Fall-Away", "the top of the T falls away into the lake: arrive softly, then turn right to the cup",
               material="carpet_teal")
    c.floor(-4, 0, 4, 20)
    c.floor(-14, 20, 14, 27)
    c.slope(-14, 27, 14, 30, 0, -0.8)
    c.open(-14, 30, 14, 30)
    return c.tee(0, 4).cup(10, 23.5)


def high_road_low_road():
    c = Course(25, "High Road, Low Road", "a narrow bridge straight at the cup or a wide one the long way round",
               material="carpet_orange")
    c.floor(-6, 0, 13, 14)
    bridge(c, -1, 14, 1, 32, name="Narrow Bridge")
    bridge(c, 8, 14, 12, 32, name="Wide Bridge")
    c.floor(-6, 32, 13, 46)
    return c.tee(0, 4).cup(-3, 40)


def long_leap():
    c = Course(26, "Long Leap", "from the high tee, off the kicker and across a wide gap to the green below",
               material="wood_floor")
    c.floor(-4, 0, 4, 14, y=2.0)
    kicker(c, -4, 14, 4, 17, 2.0, 2.6)
    embankment(c, -4, 0, 4, 17, top=2.0)
    c.floor(-6, 21.5, 6, 40)
    landing_face(c, -6, 6, 21.5, 0)
    return c.tee(0, 4).cup(1.5, 32)


def peninsula():
    c = Course(27, "Peninsula", "the cup sits out on an unwalled point: arrive softly or roll into the lake",
               material="sand")
    c.floor(-4, 0, 4, 24)
    c.floor(-7, 24, 7, 38)
    # Walls only where the point meets the lane.
    c.open(-7, 24.5, -7, 38)
    c.open(7, 24.5, 7, 38)
    c.open(-7, 38, 7, 38)
    return c.tee(0, 4).cup(0, 33)


def pier_posts():
    c = Course(28, "Pier Posts", "two posts stand on an unwalled pier: thread the middle or get knocked into the lake",
               material="carpet_purple")
    c.floor(-5, 0, 5, 12)
    bridge(c, -2.5, 12, 2.5, 34, name="Pier")
    c.post(-1.4, 19, radius=0.6, material="wood_dark", name="Near Post")
    c.post(1.4, 27, radius=0.6, material="wood_dark", name="Far Post")
    c.floor(-7, 34, 5, 46)
    return c.tee(0, 4).cup(-3.5, 40)


def double_jump():
    c = Course(29, "Double Jump", "two kickers, two gaps: fly to the middle pad, then down to the green",
               material="carpet_pink")
    c.floor(-4, 0, 4, 14)
    kicker(c, -4, 14, 4, 18, 0, 1.2, name="First Kicker")
    c.floor(-5, 21.5, 5, 27.5)
    landing_face(c, -5, 5, 21.5, 0, name="Pad Face")
    kicker(c, -4, 27.5, 4, 30.5, 0, 0.8, name="Second Kicker")
    # The green sits lower: the second flight has the height to carry off a slower ball.
    c.floor(-5, 33.5, 5, 50, y=-1.2)
    landing_face(c, -5, 5, 33.5, -1.2, name="Green Face")
    return c.tee(0, 4).cup(0, 45)


def leap_of_faith():
    c = Course(30, "Walk the Plank", "along a narrow bridge, off its end ramp and onto an island with the cup",
               material="carpet_yellow")
    c.floor(-5, 0, 5, 10)
    # 2.5 wide, kept on the outline's half-unit grid.
    bridge(c, -1.5, 10, 1, 24)
    kicker(c, -1.5, 24, 1, 28, 0, 1.0, open_sides=True, name="Bridge Kicker")
    c.floor(-5.5, 31.5, 5, 44)
    landing_face(c, -5.5, 5, 31.5, 0, name="Island Face")
    # The island keeps only its back wall.
    c.open(-5.5, 31.5, -5.5, 44)
    c.open(5, 31.5, 5, 44)
    return c.tee(-0.25, 4).cup(-0.25, 38)


def courses():
    return [boardwalk(), first_jump(), corner_bridge(), fall_away(), high_road_low_road(), long_leap(),
            peninsula(), pier_posts(), double_jump(), leap_of_faith()]
