"""Courses 81-90: long holes played in two shots: lay up, then bank into a funnel. A neck, a
corner board, a drop, baffles, split routes, a shore, a downhill run, bumpers, a spinner and a
causeway."""
from pieces_finale import FinaleCourse, bumper, funnel_island
from pieces_levels import GAP, causeway, drop_stop, plateau
from pieces_motion import floor_with_hole, spinner, sunken_funnel


def courses():
    out = []

    c = FinaleCourse(81, "Bottleneck", "lay up in front of the neck, then off a guide board through it to the funnel")
    c.floor(-8, 0, 8, 76).floor(-2, 76, 2, 86, material="wood_floor")
    floor_with_hole(c, -7, 86, 7, 104, 0, 96, 3, material="carpet_blue")
    sunken_funnel(c, 0, 96)
    c.wall(-8, 70, -2, 76, material="wood").wall(8, 70, 2, 76, material="wood")
    c.tee(-4, 4)
    out.append(c)

    c = FinaleCourse(82, "Corner Board", "up the lane, off the board at the corner and down the arm to the funnel")
    c.floor(-5, 0, 5, 70).floor(5, 58, 15, 70, material="carpet_orange")
    floor_with_hole(c, 15, 58, 37, 70, 30, 64, 3, material="carpet_orange")
    sunken_funnel(c, 30, 64)
    c.wall(-5, 61, 4, 70, material="wood")
    c.post(17, 64, radius=0.8, name="Arm Post")
    c.tee(0, 4)
    out.append(c)

    c = FinaleCourse(83, "Cliff Road", "the terrace runs out of road: even a full putt only reaches the edge, then drop to the funnel")
    plateau(c, -5, 0, 5, 74, y=4, base=0, material="stone_floor")
    floor_with_hole(c, -10, 74 + GAP, 4, 98, -5, 90, 3, material="carpet_red")
    sunken_funnel(c, -5, 90)
    c.post(-1, 84, radius=0.6, name="Cliff Post")
    drop_stop(c, -4.5, -1.5, 74, "+z", 4, 0)
    c.tee(0, 4)
    out.append(c)

    c = FinaleCourse(84, "Baffle Alley", "two baffles from alternate sides: bank through each gap to the funnel")
    c.floor(-6, 0, 6, 70)
    floor_with_hole(c, -6, 70, 6, 88, 0, 79, 3, material="carpet_purple")
    sunken_funnel(c, 0, 79)
    c.wall(-6, 26, 2, 26).wall(6, 50, -2, 50)
    c.tee(0, 4)
    out.append(c)

    c = FinaleCourse(85, "Two Ways Home", "left along the water is short and open; right is walled and long")
    c.floor(-8, 0, 10, 20).floor(-8, 20, -3, 64, material="wood_floor").floor(3, 20, 10, 64)
    floor_with_hole(c, -8, 64, 10, 90, 1, 78, 3, material="carpet_pink")
    sunken_funnel(c, 1, 78)
    c.open(-8, 20, -8, 64)
    for x, z in ((5, 32), (8, 44), (5, 56)):
        bumper(c, x, z, radius=0.7)
    c.tee(1, 4)
    out.append(c)

    c = FinaleCourse(86, "Shore Road", "the lake runs along the left: stay off the open side past the jetties to the funnel")
    c.floor(-4, 0, 6, 92, material="sand")
    floor_with_hole(c, -4, 92, 6, 108, 1, 100, 3, material="carpet_teal")
    sunken_funnel(c, 1, 100)
    c.open(-4, 10, -4, 108)
    c.block(4, 34, 4, 1.5, name="Jetty").block(4, 66, 4, 1.5, name="Far Jetty")
    c.tee(1, 4)
    out.append(c)

    c = FinaleCourse(87, "Downhill Racer", "the run gives you pace for free: bank it off the back wall, softly")
    c.floor(-4, 0, 4, 10, y=2.5, material="stone_floor").slope(-4, 10, 4, 26, 2.5, 0)
    c.floor(-12, 26, 12, 50)
    floor_with_hole(c, -12, 50, 12, 68, 7, 58, 3, material="carpet_yellow")
    sunken_funnel(c, 7, 58)
    c.wall(1, 51, 12, 51)
    c.tee(0, 4)
    out.append(c)

    c = FinaleCourse(88, "Pinball Gallery", "a long gallery of springy posts: pick a lane through them to the funnel")
    c.floor(-7, 0, 7, 68)
    floor_with_hole(c, -7, 68, 7, 86, 0, 77, 3, material="carpet_blue")
    sunken_funnel(c, 0, 77)
    for x, z in ((-3.5, 22), (3.5, 22), (0, 34), (-4, 46), (4, 46), (0, 58)):
        bumper(c, x, z, radius=0.8)
    c.tee(0, 4)
    out.append(c)

    c = FinaleCourse(89, "Spinner Jog", "the lane jogs right past a spinner; bank out of the jog into the funnel")
    c.floor(-5, 0, 5, 50).floor(-5, 50, 15, 62, material="carpet_green").floor(5, 62, 15, 76)
    floor_with_hole(c, 5, 76, 15, 94, 10, 85, 3, material="carpet_green")
    sunken_funnel(c, 10, 85)
    spinner(c, 5, 56, 9, speed=40, bars=1, phase=90, material="prop_yellow")
    c.tee(0, 4)
    out.append(c)

    c = FinaleCourse(90, "Lake Crossing", "along the shore, over the causeway and off the island's back wall")
    c.floor(-5, 0, 5, 40)
    causeway(c, -1.5, 40, 1.5, 62, along="z")
    funnel_island(c, -7, 62, 7, 78, 3, 70)
    c.block(-2, 67, 4, 1.2, name="Island Guard")
    c.tee(0, 4)
    out.append(c)
    return out
