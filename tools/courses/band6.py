"""Courses 61-70: water and splashes. The greens stand in the lake on rock; a ball that goes in
splashes and returns to the tee, costing a shot. Carries over channels, bridges, causeways and
islands. Camera stops in the water hold the view on the splash."""
from course import Course
from pieces_levels import WATER_LEVEL, base_block, causeway, island, splash_stop, water_gap, water_sheet


def channel(c, x0, z0, x1, z1, y=0.0):
    """Open water across the course: no walls on the banks, water showing between them, and the
    view holds on the splash."""
    water_gap(c, x0, z0, x1, z1)
    water_sheet(c, x0, z0, x1, z1, y=y)
    return splash_stop(c, x0, z0, x1, z1, y=y)


def kicker_ramp(c, x0, z0, x1, z1, rise, rock="wall_stone"):
    """A ramp rising towards +z across the whole lane, its lip over the water."""
    c.slope(x0, z0, x1, z1, 0, rise)
    return base_block(c, x0, z0, x1, z1, 0, WATER_LEVEL, material=rock, name="Ramp Rock")


def plank_bridge():
    c = Course(61, "Plank Bridge", "a channel cuts the lane: cross it on the plank")
    island(c, -5, 0, 5, 18, name="Tee Bank")
    channel(c, -5, 18, 5, 23)
    causeway(c, -3.5, 18, -0.5, 23, pier=False)
    island(c, -5, 23, 5, 44, name="Far Bank")
    return c.tee(0, 4).cup(2.5, 37)


def kicker():
    c = Course(62, "Kicker", "hit the ramp with pace and fly the channel")
    island(c, -4.5, 0, 4.5, 15, name="Tee Bank")
    kicker_ramp(c, -4.5, 15, 4.5, 20, 1.0)
    channel(c, -4.5, 20, 4.5, 23)
    island(c, -4.5, 23, 4.5, 44, name="Landing")
    return c.tee(0, 4).cup(-2, 36)


def bent_causeway():
    c = Course(63, "Causeway", "a narrow causeway with a dog-leg: rest on the landing, then on to the green")
    island(c, -5, 0, 5, 12, rock="sand", name="Tee Bank")
    causeway(c, -1.25, 12, 1.25, 24)
    island(c, -1.25, 24, 6.25, 28, rock="sand", name="Landing")
    causeway(c, 3.75, 28, 6.25, 38)
    island(c, -1, 38, 11, 48, rock="sand", name="Green")
    for x0, z0, x1, z1 in [(-5, 12, -1.25, 24), (1.25, 12, 8, 24), (-1.25, 28, 3.75, 38), (6.25, 28, 11, 38)]:
        splash_stop(c, x0, z0, x1, z1)
    return c.tee(0, 4).cup(5, 44)


def island_green():
    c = Course(64, "Island Green", "from the high bank, carry the water onto the island")
    island(c, -5, 0, 5, 14, y=2.5, open_sides=("far",), name="High Bank")
    channel(c, -5.5, 14, 5.5, 17.5)
    island(c, -5.5, 17.5, 5.5, 30, open_sides=("near",), rock="sand")
    return c.tee(0, 4).cup(0, 25)


def two_streams():
    c = Course(65, "Two Streams", "two streams, two bridges: right, then left")
    island(c, -5, 0, 5, 14, name="Tee Bank")
    channel(c, -5, 14, 5, 18)
    causeway(c, 1.5, 14, 5, 18, pier=False)
    island(c, -5, 18, 5, 28, name="Middle Bank")
    channel(c, -5, 28, 5, 32)
    causeway(c, -5, 28, -1.5, 32, pier=False)
    island(c, -5, 32, 5, 46, name="Far Bank")
    return c.tee(0, 4).cup(1.5, 40)


def skipping_stones():
    c = Course(66, "Skipping Stones", "each stone sits lower than the last: skip the ball across the gaps")
    island(c, -4.5, 0, 4.5, 12, y=2.4, open_sides=("far",), name="Tee Stone")
    channel(c, -4.5, 12, 4.5, 15, y=1.2)
    island(c, -4, 15, 4, 23, y=1.2, open_sides=("near", "far"), rock="sand", name="Middle Stone")
    channel(c, -4.5, 23, 4.5, 26)
    island(c, -4.5, 26, 4.5, 38, open_sides=("near",), name="Last Stone")
    c.block(0, 30.5, 3, 1.2, name="Guard")
    return c.tee(0, 4).cup(0, 33.5)


def moat():
    c = Course(67, "Moat", "the cup's island has one bridge, from the east bank: go round by the moat")
    island(c, -3, 0, 3, 10, name="Approach")
    island(c, -10, 10, 10, 13.5, name="South Bank")
    island(c, -10, 30.5, 10, 34, name="North Bank")
    island(c, -10, 13.5, -6.5, 30.5, name="West Bank")
    island(c, 6.5, 13.5, 10, 30.5, name="East Bank")
    for edge in [(-6.5, 13.5, 6.5, 13.5), (-6.5, 30.5, 6.5, 30.5), (-6.5, 13.5, -6.5, 30.5), (6.5, 13.5, 6.5, 30.5)]:
        c.open(*edge)
    island(c, -3.5, 17, 3.5, 27, rock="sand", name="Keep")
    causeway(c, 3.5, 20.5, 6.5, 23.5, along="x", pier=False)
    for x0, z0, x1, z1 in [(-6.5, 13.5, 6.5, 17), (-6.5, 27, 6.5, 30.5), (-6.5, 17, -3.5, 27),
                           (3.5, 17, 6.5, 20.5), (3.5, 23.5, 6.5, 27)]:
        water_sheet(c, x0, z0, x1, z1, name="Moat Water")
        splash_stop(c, x0, z0, x1, z1)
    return c.tee(0, 4).cup(-0.5, 22.5)


def pond_slalom():
    c = Course(68, "Pond Slalom", "ponds bite into the fairway from the left, then the right")
    island(c, -5, 0, 5, 12, name="Tee Bank")
    island(c, 0.5, 12, 5, 20, name="Right Neck")
    island(c, -5, 20, 5, 24, name="Middle")
    island(c, -5, 24, -0.5, 32, name="Left Neck")
    island(c, -5, 32, 5, 46, name="Green")
    channel(c, -5, 12, 0.5, 20)
    channel(c, -0.5, 24, 5, 32)
    return c.tee(0, 4).cup(0, 40)


def harbour_wall():
    c = Course(69, "Harbour Wall", "an L-shaped pier with no wall on its outer side: bank round the corner")
    island(c, -3, 0, 3, 28, open_sides=("left",), name="Pier")
    island(c, -3, 28, 3, 34, name="Corner")
    island(c, 3, 28, 22, 34, open_sides=("far",), name="Pier End")
    splash_stop(c, -7, 0, -3, 28)
    splash_stop(c, 3, 34, 22, 38)
    return c.tee(0, 4).cup(17, 31)


def archipelago():
    c = Course(70, "Archipelago", "jump to the big island, follow the causeway east, sink it on the last isle")
    island(c, -4.5, 0, 4.5, 12, name="Tee Isle")
    kicker_ramp(c, -4.5, 12, 4.5, 16, 0.8)
    channel(c, -6, 16, 6, 19)
    island(c, -6, 19, 6, 30, open_sides=("near",), rock="sand", name="Big Isle")
    causeway(c, 6, 23, 15, 25.5, along="x")
    island(c, 15, 19, 23, 31, rock="sand", name="Last Isle")
    splash_stop(c, 6, 19, 15, 23)
    splash_stop(c, 6, 25.5, 15, 30)
    return c.tee(0, 4).cup(19.5, 25)


def courses():
    return [plank_bridge(), kicker(), bent_causeway(), island_green(), two_streams(), skipping_stones(), moat(),
            pond_slalom(), harbour_wall(), archipelago()]
