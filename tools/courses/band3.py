"""Courses 31-40: timing. Spinners, windmill sails, hoops and rotating walls to pass when they open."""
from course import Course
from pieces_motion import eggbeater, hoop, orbiters, paddle_wheel, rotating_wall, spinner, windmill


def courses():
    out = []

    c = Course(31, "The Sweeper", "a slow bar sweeps the middle of the bulge: wait for it, or go round it")
    c.floor(-4, 0, 4, 14).floor(-8, 14, 8, 30).floor(-4, 30, 4, 44).tee(0, 4).cup(0, 39)
    spinner(c, 0, 22, 9, 45)
    out.append(c)

    c = Course(32, "Windmill", "the door opens under the hub between two sails")
    c.floor(-5, 0, 5, 24).floor(-11, 24, 11, 36).tee(0, 4).cup(3, 31)
    windmill(c, 0, 14, -5, 5, 60)
    out.append(c)

    c = Course(33, "Hoop Gate", "jog right, then through the spinning hoop when it faces you")
    c.floor(-5, 0, 5, 20).floor(-5, 20, 9, 30).floor(1, 30, 9, 46).tee(0, 4).cup(5, 42)
    c.wall(1, 36, 3.1, 36).wall(6.9, 36, 9, 36)
    hoop(c, 5, 36, 50)
    out.append(c)

    c = Course(34, "Eggbeater", "two bars beat in step across the neck: go when both point at the cup")
    c.floor(-8, 0, 8, 16).floor(-6, 16, 6, 26).floor(-8, 26, 8, 40).tee(-3, 4).cup(3, 34)
    eggbeater(c, 0, 21, 6, 40, phase=90)
    out.append(c)

    c = Course(35, "Merry-Go-Round", "the cup turns inside a round wall with two openings: putt in as one comes round")
    c.floor(-4.5, 0, 4.5, 16).floor(-4.5, 16, 10, 32).tee(0, 4).cup(4.5, 25)
    rotating_wall(c, 4.5, 25, 2.6, 40, gap=70, gap_facing=180, gaps=2)
    out.append(c)

    c = Course(36, "Paddle Wheel", "slip under the wheel between two paddles, then turn left")
    c.floor(-3, 0, 3, 34).floor(-12, 26, -3, 34).tee(0, 4).cup(-8, 30)
    paddle_wheel(c, 0, 16, 5.8, 30, radius=2.5, paddles=3)
    out.append(c)

    c = Course(37, "Moons", "three posts circle the cup: roll in between two of them")
    c.floor(-8, 0, -2, 12).floor(-8, 12, 8, 30).tee(-5, 4).cup(1, 21)
    orbiters(c, 1, 21, 2.6, 40, count=3)
    out.append(c)

    c = Course(38, "Twin Sweepers", "two sweepers turning opposite ways guard a zig-zag")
    c.floor(-9, 0, -1, 18).floor(-9, 18, 9, 28).floor(1, 28, 9, 48).tee(-5, 4).cup(5, 44)
    spinner(c, -5, 11, 7.4, 50, material="prop_blue")
    spinner(c, 5, 36, 7.4, -35, material="prop_green")
    out.append(c)

    c = Course(39, "Hoop Slalom", "two hoops turning at their own pace, one left, one right")
    c.floor(-7, 0, 7, 46).tee(0, 4).cup(1, 41)
    c.wall(-7, 16, -4.9, 16).wall(-1.1, 16, 7, 16)
    c.wall(-7, 31, 1.1, 31).wall(4.9, 31, 7, 31)
    hoop(c, -3, 16, 55)
    hoop(c, 3, 31, -40, phase=45, material="prop_red")
    out.append(c)

    c = Course(40, "Combination Lock", "two round walls turn opposite ways around the cup: line up both openings")
    c.floor(-4, 0, 4, 14).floor(-6, 14, 6, 17).floor(-9, 17, 9, 35).floor(-6, 35, 6, 38).tee(0, 4).cup(0, 26)
    rotating_wall(c, 0, 26, 4.6, 30, gap=80, gap_facing=180, material="prop_blue")
    rotating_wall(c, 0, 26, 2.6, -45, gap=90, gap_facing=0, material="prop_yellow")
    out.append(c)
    return out
