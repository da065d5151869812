"""Courses 51-60: drops out of view. Multi-level greens: the ball rolls off an edge or down a chute
to a lower green, and a camera stop at the drop holds the view while it falls. Every lower green
stays in view from where the camera stops."""
from course import Course
from pieces_levels import GAP, base_block, camera_stop, drop_stop, plateau


def over_the_edge():
    c = Course(51, "Over the Edge", "roll off the terrace and let the ball drop to the green below")
    plateau(c, -4.5, 0, 4.5, 20, y=4)
    c.floor(-6.5, 20 + GAP, 6.5, 44)
    drop_stop(c, -4.5, 4.5, 20, "+z", 4, 0)
    return c.tee(0, 4).cup(2.5, 37)


def hairpin():
    c = Course(52, "Hairpin", "drop off the end of the lane; the banked rock turn sends you back down the low road")
    plateau(c, -2.5, 0, 2.5, 24, y=5)
    c.floor(-2.5, 24 + GAP, 8.5, 31)       # the landing under the drop
    c.floor(3, 16, 8.5, 24 + GAP)          # the low road back
    # The landing is walled in rock as high as the lane, so a ball flying off the end banks round
    # into the low road instead of hopping out.
    rock = dict(height=5, thickness=0.6, material="wall_stone")
    c.wall(-2.5, 26, 2.5, 31, **rock).wall(5.5, 31, 8.5, 28, **rock)
    c.wall(-2.5, 31.25, 8.5, 31.25, **rock).wall(-2.75, 24, -2.75, 26.3, **rock)
    drop_stop(c, -2.5, 2.5, 24, "+z", 5, 0, reach=6)
    return c.tee(0, 4).cup(5.75, 19.5)


def side_step():
    c = Course(53, "Side Step", "the lane's right side has no wall: step down to the low lane")
    plateau(c, -4.5, 0, 4.5, 28, y=4)
    c.floor(4.5 + GAP, 14, 11.5, 44)
    c.wall(4.5, 30, 8.5, 30)
    drop_stop(c, 14, 28, 4.5, "+x", 4, 0, reach=6, skip=0.8)
    return c.tee(-1, 4).cup(6.5, 38)


def the_chute():
    c = Course(54, "The Chute", "find the narrow chute in the corner and ride it down")
    plateau(c, -5, 0, 5, 18, y=6)
    c.slope(-5, 18, -2, 25, 6, 0)
    c.floor(-5, 25, 7, 44)
    camera_stop(c, -5, 21, -2, 25, 0.6, 4.5, name="Chute Camera Stop")
    return c.tee(1, 4).cup(4, 38)


def window_drop():
    c = Course(55, "Window Drop", "a fence along the edge has one window: drop through it")
    plateau(c, -6, 0, 6, 22, y=4)
    c.wall(-6, 21.75, -4.5, 21.75).wall(-1.5, 21.75, 6, 21.75)
    c.floor(-6, 22 + GAP, 6, 44)
    drop_stop(c, -4.5, -1.5, 22, "+z", 4, 0, reach=8)
    return c.tee(2, 4).cup(3, 38)


def sinkhole():
    c = Course(56, "Sinkhole", "the cup sits in a fenced pit whose gate faces away: go round and drop in")
    top = 3.0
    pit = (-3.5, 14.0, 3.5, 21.0)
    x0, z0, x1, z1 = pit
    for rect in [(-8, 0, 8, z0 - GAP), (-8, z1 + GAP, 8, 30),
                 (-8, z0 - GAP, x0 - GAP, z1 + GAP), (x1 + GAP, z0 - GAP, 8, z1 + GAP)]:
        plateau(c, *rect, y=top, name="Rim")
    c.floor(*pit)
    # The fence round the pit, open at the back.
    c.wall(x0 - 0.5, z0 - 0.3, x1 + 0.5, z0 - 0.3)
    c.wall(x0 - 0.3, z0 - 0.3, x0 - 0.3, z1 + 0.3).wall(x1 + 0.3, z0 - 0.3, x1 + 0.3, z1 + 0.3)
    c.wall(x0 - 0.5, z1 + 0.3, -2, z1 + 0.3).wall(2, z1 + 0.3, x1 + 0.5, z1 + 0.3)
    camera_stop(c, x0, z0, x1, z1, 0.6, top - 0.05, name="Pit Camera Stop")
    return c.tee(0, 4).cup(0, 17.5)


def over_the_hump():
    c = Course(57, "Over the Hump", "climb the rise, tip over the crest and drop to the green beyond")
    c.floor(-4.5, 0, 4.5, 10, y=1)
    c.slope(-4.5, 10, 4.5, 17, 1, 4)
    plateau(c, -4.5, 17, 4.5, 21, y=4, name="Crest")
    c.floor(-6.5, 21 + GAP, 6.5, 44)
    c.block(-1, 30, 5, 1.2, name="Bumper")
    drop_stop(c, -4.5, 4.5, 21, "+z", 4, 0)
    return c.tee(0, 4).cup(-2, 37)


def tower_tee():
    c = Course(58, "Tower Tee", "tee off a tall tower, then zig-zag through the fences below")
    plateau(c, -3, 0, 3, 6, y=7, name="Tower")
    c.floor(-8, 6 + GAP, 8, 40)
    c.wall(-8, 18, 2, 18).wall(-2, 28, 8, 28)
    drop_stop(c, -3, 3, 6, "+z", 7, 0, skip=4)
    return c.tee(0, 2.5).cup(-5, 35)


def switchback():
    c = Course(59, "Switchback", "drop to the terrace, run left to the chute and come down to the cup")
    plateau(c, -3, 0, 3, 18, y=6)
    plateau(c, -8, 18 + GAP, 3, 25, y=3, base=0, name="Terrace")
    c.slope(-8, 25, -4, 31, 3, 0)
    c.floor(-8, 31, 6, 44)
    drop_stop(c, -3, 3, 18, "+z", 6, 3, reach=5)
    camera_stop(c, -8, 27, -4, 31, 0.6, 3, name="Chute Camera Stop")
    return c.tee(0, 4).cup(3, 39)


def the_descent():
    c = Course(60, "The Descent", "three levels down: through the window, off the side, down the chute")
    plateau(c, -4, 0, 4, 16, y=9, base=6)
    c.wall(-4, 15.75, -2.5, 15.75).wall(0.5, 15.75, 4, 15.75)
    plateau(c, -4, 16 + GAP, 4, 28, y=6, base=3, name="Middle")
    c.post(1.5, 22, radius=0.6)
    plateau(c, 4 + GAP, 18, 9, 34, y=3, base=0, name="Low Lane")
    c.slope(4 + GAP, 34, 9, 39, 3, 0)
    c.floor(-2, 39, 9, 50)
    drop_stop(c, -2.5, 0.5, 16, "+z", 9, 6, reach=6)
    drop_stop(c, 18, 28, 4, "+x", 6, 3, reach=4.5, skip=0.8, name="Side Camera Stop")
    return c.tee(0, 4).cup(1, 45)


def courses():
    return [over_the_edge(), hairpin(), side_step(), the_chute(), window_drop(), sinkhole(), over_the_hump(),
            tower_tee(), switchback(), the_descent()]
