"""Courses 71-80: two earlier ideas per hole. A hump bridge, a bank and a drop off the side, a
hoop and a windmill on hilltops, a pier below a cliff, a runaway hill, a chute and a shelf, a
turnstile by a causeway, a jump into a walled bay and a funnel at the foot of a cliff."""
from pieces_finale import FinaleCourse, kicker, landing, landing_island
from pieces_levels import GAP, WATER_LEVEL, base_block, causeway, chute, drop_stop, plateau
from pieces_motion import floor_with_hole, hoop, spinner, sunken_funnel, windmill


def courses():
    out = []

    c = FinaleCourse(71, "Hump Bridge", "a narrow hump-backed bridge over the water: enough pace to top it, not so much you fly")
    c.floor(-5, 0, 5, 12).floor(-7, 32, 7, 46)
    c.slope(-1.5, 12, 1.5, 15, 0, 1.0, material="wood_floor").floor(-1.5, 15, 1.5, 29, y=1.0, material="wood_floor")
    c.slope(-1.5, 29, 1.5, 32, 1.0, 0, material="wood_floor")
    c.open(-1.5, 12.01, 1.5, 31.99)
    base_block(c, -1.5, 12, 1.5, 32, 0, WATER_LEVEL, material="wood_dark", name="Bridge Pier")
    c.tee(0, 4).cup(2.5, 40)
    out.append(c)

    c = FinaleCourse(72, "Off the Side", "bank off the terrace's far wall and drop off its open side to the low green")
    plateau(c, -6, 0, 6, 30, y=4, base=0, material="stone_floor")
    c.floor(6 + GAP, 26, 12, 52, material="carpet_blue")
    c.block(1.5, 19, 6, 1.5, name="Terrace Block")
    drop_stop(c, 27, 30, 6, "+x", 4, 0)
    c.tee(-3, 4).cup(9, 45)
    out.append(c)

    c = FinaleCourse(73, "Hoop on the Hill", "up the short rise and through the turning hoop at the top")
    c.floor(-4, 0, 4, 18).slope(-4, 18, 4, 22, 0, 1.5).floor(-6, 22, 6, 40, y=1.5, material="carpet_red")
    c.wall(-6, 27, -1.9, 27).wall(1.9, 27, 6, 27)
    hoop(c, 0, 27, speed=50)
    c.tee(0, 4).cup(-3.5, 36)
    out.append(c)

    c = FinaleCourse(74, "Pier Drop", "roll off the cliff right above the pier, gently, and follow it out to the cup")
    plateau(c, -6, 0, 6, 22, y=4, base=WATER_LEVEL, material="stone_floor")
    c.open(-6, 22, 6, 22)
    landing_island(c, -2, 22 + GAP, 2, 38, y=0, material="wood_floor", open_sides=("left", "right"), name="Pier")
    landing_island(c, -5, 38, 5, 48, y=0, material="carpet_teal", name="Pier Head")
    drop_stop(c, -2, 2, 22, "+z", 4, 0)
    c.tee(-3, 4).cup(2, 43)
    out.append(c)

    c = FinaleCourse(75, "Runaway Hill", "the hill speeds the ball up and the green ends in the water: hit it softly")
    c.floor(-5, 0, 5, 10, y=2.0, material="stone_floor").slope(-5, 10, 5, 18, 2.0, 0)
    c.floor(-7, 18, 7, 40, material="carpet_purple")
    c.open(-7, 40, 7, 40)
    c.block(0, 28, 5, 1.2, name="Guard")
    c.tee(0, 4).cup(0, 33)
    out.append(c)

    c = FinaleCourse(76, "Chute and Shelf", "down the chute, then brake and climb to the shelf")
    plateau(c, -5, 0, 5, 14, y=4, base=0, material="stone_floor")
    chute(c, -2, 14, 2, 22, 4, 0, "+z", material="wood_floor")
    c.floor(-10, 22, 6, 36).slope(-10, 36, -2, 39, 0, 1.0).floor(-10, 39, -2, 48, y=1.0, material="carpet_orange")
    c.tee(0, 4).cup(-6, 44)
    out.append(c)

    c = FinaleCourse(77, "Turnstile Crossing", "two causeways meet at a platform swept by a turnstile: cross it between sweeps")
    c.floor(-5, 0, 5, 12).floor(-6, 42, 6, 55, material="carpet_teal")
    causeway(c, -4.5, 12, -0.5, 24, along="z")
    c.floor(-6, 24, 6, 31, material="wood_floor")
    c.open(-6, 24, 6, 31)
    base_block(c, -6, 24, 6, 31, 0, WATER_LEVEL, material="wood_dark", name="Platform Pier", collide=False)
    causeway(c, 0.5, 31, 4.5, 42, along="z")
    spinner(c, -3.5, 27.5, 6.4, speed=40, bars=1, phase=45, material="prop_blue")
    c.tee(-2.5, 4).cup(1.5, 49)
    out.append(c)

    c = FinaleCourse(78, "Springboard Bay", "jump the water, then bank round the guard to the cup")
    c.floor(-4, 0, 4, 10)
    land_at = kicker(c, -4, 10, 4, 13, 0, 1.0, 3.0)
    landing(c, -9, land_at, 9, 42, y=-1, material="carpet_pink")
    c.block(-4, 33, 5, 1.2, name="Guard")
    c.tee(0, 3).cup(-4, 37)
    out.append(c)

    c = FinaleCourse(79, "Hilltop Mill", "climb to the mill on the hilltop, slip through its door and roll down the far side")
    c.floor(-4, 0, 4, 14).slope(-4, 14, 4, 18, 0, 1.2).floor(-5, 18, 5, 26, y=1.2, material="stone_floor")
    windmill(c, -1, 20, -5, 5, speed=60, door=1.8)
    c.slope(-5, 26, 5, 31, 1.2, 0).floor(-6, 31, 6, 46, material="carpet_orange")
    c.tee(0, 4).cup(2.5, 40)
    out.append(c)

    c = FinaleCourse(80, "Cliff Bowl", "the bowl waits at the foot of the cliff: roll off between the posts and drop in")
    plateau(c, -5, 0, 5, 24, y=4, base=0, material="stone_floor")
    floor_with_hole(c, -7, 24 + GAP, 7, 46, 2, 29, 3, material="carpet_green")
    sunken_funnel(c, 2, 29)
    c.post(-1.5, 22.5, radius=0.5).post(2.5, 22.5, radius=0.5)
    drop_stop(c, -1.5, 1.5, 24, "+z", 4, 0)
    c.tee(-2, 4)
    out.append(c)
    return out
