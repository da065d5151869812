"""Courses 11-20: reading slopes. Side slopes that bend a putt, a rise before the cup, a dip behind it,
ramps, a crown, a bowl and greens in tiers. The cup always sits on a flat patch."""
from pieces_terrain import TerrainCourse as Course, embankment, terrace_face


def sidehill():
    c = Course(11, "Sidehill", "the lane leans to the right: start up the slope and let it fall to the cup",
               material="carpet_blue")
    c.floor(-6, 0, -1, 44, y=0.7)
    c.side_slope(-1, 0, 1.5, 44, 0.7, 0)
    c.floor(1.5, 0, 6, 44)
    embankment(c, -6, 0, -1, 44, top=0.7)
    return c.tee(-3.5, 4).cup(3.75, 38)


def crown():
    c = Course(12, "The Crown", "a hump across the lane: too soft rolls back, too firm runs past",
               material="grass_green")
    c.floor(-4.5, 0, 4.5, 16)
    c.slope(-4.5, 16, 4.5, 19, 0, 0.8)
    c.floor(-4.5, 19, 4.5, 20, y=0.8)
    c.slope(-4.5, 20, 4.5, 23, 0.8, 0)
    c.floor(-4.5, 23, 4.5, 40)
    return c.tee(0, 4).cup(1.5, 31)


def shelf_and_dip():
    c = Course(13, "Tabletop", "up a rise to a flat top with the cup; the ground falls away behind it",
               material="carpet_teal")
    c.floor(-5, 0, 5, 12)
    c.slope(-5, 12, 5, 16, 0, 1.0)
    c.floor(-5, 16, 5, 26, y=1.0)
    c.slope(-5, 26, 5, 29, 1.0, 0.2)
    c.floor(-7, 29, 7, 42, y=0.2)
    embankment(c, -5, 16, 5, 26, top=1.0)
    return c.tee(0, 4).cup(-1.5, 21.5)


def half_pipe():
    c = Course(14, "Half-Pipe", "a block sits in the channel: ride a bank round it and the banks bring you back",
               material="carpet_purple")
    c.side_slope(-5, 0, -1.5, 46, 1.0, 0)
    c.floor(-1.5, 0, 1.5, 46)
    c.side_slope(1.5, 0, 5, 46, 0, 1.0)
    c.block(0, 22, 3.6, 1.5, name="Channel Block")
    return c.tee(0, 4).cup(0, 40)


def downhill():
    c = Course(15, "Downhill Tiers", "from the top tier the slope does the work: a tap, angled left to the tucked cup",
               material="carpet_orange")
    c.floor(-5, 0, 5, 12, y=1.6)
    c.slope(-5, 12, 5, 20, 1.6, 0)
    c.floor(-11, 20, 5, 40)
    embankment(c, -5, 0, 5, 12, top=1.6)
    return c.tee(0, 4).cup(-7.5, 25)


def side_ramp():
    c = Course(16, "Up the Side", "at the top of the lane turn right, up a steep ramp onto the raised green",
               material="stone_floor")
    c.floor(-4, 0, 4, 30)
    c.side_slope(4, 21, 7.5, 30, 0, 1.0)
    c.floor(7.5, 15, 16, 36, y=1.0)
    embankment(c, 7.5, 15, 16, 36, top=1.0)
    return c.tee(1.5, 4).cup(12, 27)


def banked_turn():
    c = Course(17, "Banked Turn", "no wall at the top of the lane but a bank: ride it and it swings you to the pocket",
               material="carpet_red")
    c.floor(-4, 0, 4, 22)
    c.floor(-4, 22, 13, 29)
    c.slope(-4, 29, 13, 33, 0, 1.0)
    c.floor(6, 13, 13, 22)
    return c.tee(1.5, 4).cup(9.5, 17)


def punchbowl():
    c = Course(18, "Punchbowl", "the cup sits in a bowl: a firm putt climbs the far side and comes back",
               material="sand")
    c.floor(-5, 0, 5, 12, y=0.8)
    c.slope(-5, 12, 5, 15, 0.8, 0)
    c.floor(-8, 15, 8, 29)
    c.slope(-8, 29, 8, 32, 0, 0.9)
    c.floor(-8, 32, 8, 36, y=0.9)
    embankment(c, -5, 0, 5, 12, top=0.8)
    embankment(c, -8, 32, 8, 36, top=0.9)
    return c.tee(0, 4).cup(-4, 23)


def staircase():
    c = Course(19, "Staircase", "three tiers joined by narrow ramps on alternate sides",
               material="wood_floor")
    c.floor(-6, 0, 6, 14)
    c.slope(-6, 14, -1, 18, 0, 1.0)
    c.floor(-6, 18, 6, 26, y=1.0)
    c.slope(1, 26, 6, 30, 1.0, 2.0)
    c.floor(-6, 30, 6, 42, y=2.0)
    terrace_face(c, -0.5, 14.5, 6, 17.5, top=1.0)
    terrace_face(c, -6, 26.5, 0.5, 29.5, top=2.0, bottom=1.0)
    embankment(c, -6, 18, 6, 26, top=1.0)
    embankment(c, -6, 30, 6, 42, top=2.0)
    return c.tee(3, 4).cup(-3, 37)


def gully():
    c = Course(20, "Across the Gully", "cross the gully with pace enough to climb onto the far shelf",
               material="carpet_pink")
    c.floor(-7, 0, -3.5, 46, y=0.8)
    c.side_slope(-3.5, 0, -0.5, 46, 0.8, 0)
    c.floor(-0.5, 0, 0.5, 46)
    c.side_slope(0.5, 0, 3.5, 46, 0, 0.8)
    c.floor(3.5, 0, 7, 46, y=0.8)
    embankment(c, -7, 0, -3.5, 46, top=0.8)
    embankment(c, 3.5, 0, 7, 46, top=0.8)
    return c.tee(-5.25, 4).cup(5.25, 40)


def courses():
    return [sidehill(), crown(), shelf_and_dip(), half_pipe(), downhill(), side_ramp(), banked_turn(),
            punchbowl(), staircase(), gully()]
