"""Courses 71-80: two earlier ideas per hole. Slopes with bridges and out of bounds, banks with
drops and water, jumps into walled bays, rings and spinners on hills and causeways, a funnel
below a terrace."""
from pieces_finale import FinaleCourse, kicker, landing, landing_island
from pieces_levels import GAP, WATER_LEVEL, base_block, causeway, chute, drop_stop, island, plateau, water_gap
from pieces_motion import floor_with_hole, hoop, spinner, sunken_funnel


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
    c.floor(6 + GAP, 12, 16, 36, material="carpet_blue")
    c.wall(5.75, 14, 5.75, 26)
    c.block(1.5, 19, 6, 1.5, name="Terrace Block")
    drop_stop(c, 26, 30, 6, "+x", 4, 0)
    c.tee(-3, 4).cup(11, 15)
    out.append(c)

    c = FinaleCourse(73, "Hoop on the Hill", "up the short rise and through the turning hoop at the top")
    c.floor(-4, 0, 4, 18).slope(-4, 18, 4, 22, 0, 1.5).floor(-6, 22, 6, 40, y=1.5, material="carpet_red")
    c.wall(-6, 27, -1.9, 27).wall(1.9, 27, 6, 27)
    hoop(c, 0, 27, speed=50)
    c.tee(0, 4).cup(-3.5, 36)
    out.append(c)

    c = FinaleCourse(74, "Island Drop", "roll off the cliff with enough pace to land on the island")
    plateau(c, -5, 0, 5, 22, y=5, base=WATER_LEVEL, material="stone_floor")
    water_gap(c, -5, 22, 10, 26)
    landing_island(c, -2, 26, 10, 38, y=0, material="carpet_teal", open_sides=("near",))
    drop_stop(c, -5, 5, 22, "+z", 5, 0)
    c.tee(-2, 4).cup(5, 33)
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

    c = FinaleCourse(77, "Turnstile Causeway", "cross the causeway between the sweeps of the turnstile")
    c.floor(-5, 0, 5, 12).floor(-6, 36, 6, 50, material="carpet_teal")
    causeway(c, -1.5, 12, 1.5, 36, along="z")
    spinner(c, 3.6, 24, 10.4, speed=45, bars=2, phase=45, material="prop_blue")
    base_block(c, 3.1, 23.5, 4.1, 24.5, 0.6, WATER_LEVEL, material="wood_dark", name="Turnstile Pile")
    c.tee(0, 4).cup(-2, 44)
    out.append(c)

    c = FinaleCourse(78, "Springboard Bay", "jump the water, then bank round the guard to the cup")
    c.floor(-4, 0, 4, 10)
    land_at = kicker(c, -4, 10, 4, 13, 0, 1.0, 3.0)
    landing(c, -9, land_at, 9, 42, y=-1, material="carpet_pink")
    c.block(-4, 33, 5, 1.2, name="Guard")
    c.tee(0, 3).cup(-4, 37)
    out.append(c)

    c = FinaleCourse(79, "Pond Carom", "the pond fills the lane: up the side channel and off the back wall")
    c.floor(-8, 0, 8, 14).floor(4, 14, 8, 26, material="wood_floor").floor(-8, 26, 8, 40)
    water_gap(c, -8, 14, 4, 26)
    c.tee(-3, 4).cup(-4, 33)
    out.append(c)

    c = FinaleCourse(80, "Cliff Bowl", "the bowl waits at the foot of the cliff: roll off between the posts and drop in")
    plateau(c, -5, 0, 5, 24, y=4, base=0, material="stone_floor")
    floor_with_hole(c, -8, 24 + GAP, 8, 46, 2, 29, 3, material="carpet_green")
    sunken_funnel(c, 2, 29)
    c.post(-1.5, 22.5, radius=0.5).post(2.5, 22.5, radius=0.5)
    drop_stop(c, -5, 5, 24, "+z", 4, 0)
    c.tee(-2, 4)
    out.append(c)
    return out
