"""Courses 41-50: funnels that catch the ball and spiral it into a centre cup. Ramps up to them, banks
round them, a ridge in front of one, a jump into one."""
from course import Course
from pieces_motion import floor_with_hole, sunken_funnel


def courses():
    out = []

    c = Course(41, "First Funnel", "roll it into the bowl: the funnel does the rest")
    floor_with_hole(c, -5, 0, 5, 40, 0, 30, 3)
    sunken_funnel(c, 0, 30, half=3)
    c.tee(0, 4)
    out.append(c)

    c = Course(42, "Round the Corner", "the bowl waits in the right arm: bank off the far wall into it")
    c.floor(-4, 0, 4, 36)
    floor_with_hole(c, 4, 26, 14, 36, 9.5, 31, 2.5)
    sunken_funnel(c, 9.5, 31, half=2.5, depth=1.2)
    c.tee(0, 4)
    out.append(c)

    c = Course(43, "Up and In", "a narrow ramp up to a raised bowl: enough to climb, not so much it runs wide")
    c.floor(-7, 0, 7, 12).slope(-3, 12, 3, 22, 0, 2)
    floor_with_hole(c, -6, 22, 6, 36, 0, 29.5, 2.5, y=2)
    sunken_funnel(c, 0, 29.5, half=2.5, depth=1.2, y=2)
    c.tee(0, 4)
    out.append(c)

    c = Course(44, "Fenced Bowl", "a fence guards the front of the bowl: come in from the side or off the back")
    floor_with_hole(c, -8, 0, 8, 36, 0, 24, 2.5)
    sunken_funnel(c, 0, 24, half=2.5, depth=1.2)
    c.wall(-3.5, 20.5, 3.5, 20.5, material="wood")
    c.post(-3.5, 20.5, radius=0.45).post(3.5, 20.5, radius=0.45)
    c.tee(0, 4)
    out.append(c)

    c = Course(45, "Downhill Bowl", "down a long hill past the posts, then right to the bowl: barely touch it")
    c.floor(-8, 0, 0, 10, y=3).slope(-8, 10, 0, 28, 3, 0)
    floor_with_hole(c, -8, 28, 8, 42, 3, 35, 3)
    sunken_funnel(c, 3, 35, half=3)
    c.post(-6, 15).post(-3.5, 19).post(-5, 23.5)
    c.tee(-4, 4)
    out.append(c)

    c = Course(46, "Over the Ridge", "the bowl hides behind a ridge, off to the left: crest it softly and drop in")
    c.floor(-5, 0, 5, 16).slope(-5, 16, 5, 22, 0, 1.2).slope(-5, 22, 5, 26, 1.2, 0)
    floor_with_hole(c, -8, 26, 8, 42, -3, 34, 2.5)
    sunken_funnel(c, -3, 34, half=2.5, depth=1.2)
    c.tee(0, 4)
    out.append(c)

    c = Course(47, "Side Pocket", "the bowl sits in a pocket off the lane: bank it in off the right wall")
    c.floor(-4, 0, 4, 44)
    floor_with_hole(c, -11, 16, -4, 27, -7.5, 21.5, 2.5)
    sunken_funnel(c, -7.5, 21.5, half=2.5, depth=1.2)
    c.wall(-4, 16, -4, 18.5).wall(-4, 24.5, -4, 27)
    c.tee(0, 4)
    out.append(c)

    c = Course(48, "Leap of Faith", "off the kicker, over the water and into the bowl")
    c.floor(-4, 0, 4, 18).slope(-4, 18, 4, 24, 0, 1.2)
    c.open(-4, 24, 4, 24)
    floor_with_hole(c, -6, 27, 6, 42, 0, 34, 3)
    c.open(-6, 27, 6, 27)
    sunken_funnel(c, 0, 34, half=3)
    c.tee(0, 4)
    out.append(c)

    c = Course(49, "The Shelf", "the bowl sits on a shelf: climb the side ramp at an angle")
    c.floor(-1, 0, 5, 40).side_slope(-4, 20, -1, 40, 1.2, 0)
    floor_with_hole(c, -10, 20, -4, 40, -7, 32, 2, y=1.2)
    sunken_funnel(c, -7, 32, half=2, depth=1.0, y=1.2)
    c.tee(2, 4)
    out.append(c)

    c = Course(50, "Grand Funnel", "up the side lane, across and up the long ramp to the big bowl")
    c.floor(-9, 0, -1, 26).floor(-9, 26, 9, 34).slope(-1, 34, 9, 46, 0, 2.5)
    floor_with_hole(c, -4, 46, 13, 64, 4, 55, 4, y=2.5)
    sunken_funnel(c, 4, 55, half=4, depth=1.6, bottom=0.9, y=2.5)
    c.tee(-5, 4)
    out.append(c)
    return out
