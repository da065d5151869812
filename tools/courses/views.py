"""How each course is seen: the gameplay camera's offset from the ball (x to the right, y up, z
towards the cup), in world units. The camera never turns, so a course that runs long or bends to a
side is read by standing the camera higher, further back or off to that side. The offsets are
chosen so that the cup shows on a phone held upright (9:16 and 9:20), clear of the HUD's boxes
and buttons, from the tee and from every place the recorded winning shots come to rest, with the
ball itself well inside the screen; tests/tools/course_view_test.cpp holds every course to it.
"""

# The view of a course that needs no other: 24 above the ball and 18 behind it.
STANDARD_VIEW = (0, 24, -18)

VIEWS = {
    3: (6.5, 35, -26),
    5: (5, 26.5, -20),
    8: (-8, 44.5, -33.5),
    10: (0, 24, -16),
    15: (0, 24, -17),
    16: (4.5, 24, -18),
    17: (0, 24.5, -18.5),
    19: (-3.5, 24, -18),
    20: (2.5, 24, -18),
    22: (0, 26, -19.5),
    23: (11, 59, -44),
    24: (1, 24, -18),
    28: (-0.5, 24, -18),
    36: (-3.5, 24, -18),
    38: (2, 24, -18),
    49: (-4.5, 24, -18),
    50: (0, 28, -15),
    56: (0, 28, -21),
    59: (5, 29, -21.5),
    60: (-1, 24.5, -18.5),
    62: (0, 29.5, -22),
    67: (2.5, 24, -18),
    69: (5.5, 30, -22.5),
    70: (7.5, 40, -30),
    72: (3.5, 24, -18),
    73: (-1, 24, -18),
    76: (-3, 24, -18),
    77: (0, 24, -13),
    78: (-1.5, 24, -18),
    81: (0, 46, -23.5),
    82: (12.5, 66.5, -50),
    83: (0, 38, -19.5),
    84: (0, 38, -20.5),
    85: (0, 41, -29.5),
    86: (0, 48.5, -25.5),
    87: (0, 26.5, -20),
    88: (0, 41, -30.5),
    89: (1.5, 41, -22.5),
    90: (0, 32.5, -16.5),
    91: (0, 29, -21.5),
    93: (-1.5, 24, -18),
    95: (2.5, 24, -18),
    99: (0, 29.5, -15),
}
