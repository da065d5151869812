"""Courses 1-10: aim and power. Straight lanes, bends, the first bank shots, gaps and a first slope."""
from course import Course


def courses():
    out = []

    c = Course(1, "First Putt", "a straight lane: learn the pull and the release")
    c.floor(-4.5, 0, 4.5, 36).tee(0, 4).cup(0, 30)
    out.append(c)

    c = Course(2, "Bumper Alley", "two bumpers leave a clear channel down the middle")
    c.floor(-5, 0, 5, 48).tee(0, 4).cup(0, 42)
    c.block(-2.6, 17, 2.8, 1.2, name="Left Bumper").block(2.6, 29, 2.8, 1.2, name="Right Bumper")
    out.append(c)

    c = Course(3, "Gentle Bend", "the lane turns right; play it in two or bank off the far wall")
    c.floor(-4.5, 0, 4.5, 40).floor(4.5, 30, 24, 40).tee(0, 4).cup(19, 35)
    out.append(c)

    c = Course(4, "First Bank", "a block guards the cup: go round it off a side wall")
    c.floor(-5, 0, 5, 44).tee(0, 4).cup(0, 38)
    c.block(0, 31, 5, 1.2, name="Guard")
    out.append(c)

    c = Course(5, "S-Bend", "left, right and up again along a narrow zig-zag")
    c.floor(-4.5, 0, 4.5, 20).floor(-4.5, 20, 18, 29).floor(9.5, 29, 18, 52).tee(0, 4).cup(13.75, 47)
    out.append(c)

    c = Course(6, "Wide Gap", "a fence across the lane with one wide gap off to the side")
    c.floor(-6, 0, 6, 46).tee(0, 4).cup(-3, 40)
    c.wall(-6, 24, 1.5, 24).wall(5.5, 24, 6, 24)
    out.append(c)

    c = Course(7, "The Rise", "a slope up to a raised green: give it enough to climb")
    c.floor(-4.5, 0, 4.5, 14).slope(-4.5, 14, 4.5, 26, 0, 2.5).floor(-4.5, 26, 4.5, 40, y=2.5)
    c.tee(0, 4).cup(0, 34)
    out.append(c)

    c = Course(8, "Dog-Leg Left", "a long arm to the left past a post on the corner")
    c.floor(-4, 0, 4, 34).floor(-30, 26, -4, 34).tee(0, 4).cup(-25, 30)
    c.post(-2.8, 27.2, radius=0.6, name="Corner Post")  # inside the corner, clear of both walls
    out.append(c)

    c = Course(9, "Behind the Wall", "the cup hides behind a wall: bank off the back wall")
    c.floor(-5, 0, 5, 40).tee(-2, 4).cup(3, 35)
    c.wall(-0.5, 30, 5, 30)
    out.append(c)

    c = Course(10, "Narrow Gate", "thread a narrow gate, then up a gentle rise to the cup")
    c.floor(-5, 0, 5, 26).slope(-5, 26, 5, 36, 0, 1.2).floor(-5, 36, 5, 48, y=1.2).tee(0, 4).cup(1.5, 43)
    c.wall(-5, 18, -1.1, 18).wall(1.1, 18, 5, 18)
    out.append(c)
    return out
