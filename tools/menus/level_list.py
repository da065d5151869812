"""The level list (LEVELS): a grid of numbered round badges in a scroll view over a sky that
changes as the list scrolls (the menu scene's own sky: the scene draws one sky backdrop)."""
from ui import (BANNER_HEIGHT, DARK_TEXT, FILL, LOCKED_GREY, PRIMARY_FACE, SIDE, WHITE, banner, call, canvas, image,
                node, rect, text)

LEVELS = 100
COLUMNS = 4
BADGE = 190        # px, a badge's side
ROW_PITCH = 250    # px from one row to the next
PAD = 60           # px above the first row and below the last
LIST_TOP = 420     # px, where the scroll view starts (under the header and the title)
LIST_BOTTOM = BANNER_HEIGHT + 30  # px, where it ends (above the menu's banner)
# Bottom of the list (the last levels) to the top (the first ones): the sky darkens as you go.
SKY = ["sky_night", "sky_violet", "sky_dusk", "sky_mint", "sky_blue"]


def entry(slot):
    row, col = divmod(slot, COLUMNS)
    pitch = (1080 - 2 * SIDE) / COLUMNS
    x = pitch * (col + 0.5)
    y = PAD + row * ROW_PITCH + BADGE / 2
    # Rows wind left-right then right-left, like a path across a course map.
    if row % 2 == 1:
        x = pitch * (COLUMNS - col - 0.5)
    return node(f"Level {slot + 1}", rect((0, 0), (x, y), (BADGE, BADGE), pivot=(0.5, 0.5)),
                [image(WHITE, "circle", raycast=True),
                 {"type": "Button", "onClick": [call("/", "LevelHandler", "LoadLevel", slot)]}],
                [node("Number", FILL, [text(str(slot + 1), 72, bold=True, color=DARK_TEXT)]),
                 node("Lock", FILL, [image(LOCKED_GREY, "circle")],
                      [node("Padlock", rect((0.5, 0.5), (0, 0), (96, 96)), [image(WHITE, "padlock")])]),
                 node("Selected", rect((0.5, 0.5), (0, 0), (BADGE + 50, BADGE + 50)),
                      [image(PRIMARY_FACE, "ring")], active=False)])


def level_list():
    rows = (LEVELS + COLUMNS - 1) // COLUMNS
    content_height = 2 * PAD + (rows - 1) * ROW_PITCH + BADGE
    entries = [entry(slot) for slot in range(LEVELS)]
    content = node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0],
                               "size": [0, content_height]}, [], entries)
    view = node("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, LIST_TOP / 2 - LIST_BOTTOM / 2],
                         "size": [-2 * SIDE, -(LIST_TOP + LIST_BOTTOM)]},
                [image([0.09, 0.16, 0.36, 0.84], "rounded", raycast=True),
                 {"type": "ScrollRect", "content": {"ref": "Content"}, "vertical": True}], [content])
    heading = node("Title", rect((0.5, 0), (0, 250), (1000, 140)), [text("Levels", 104, bold=True, outline=True)])
    locks = [{"LevelBtn": {"ref": f"Canvas/List/Content/Level {s + 1}"},
              "LockImage": {"ref": f"Canvas/List/Content/Level {s + 1}/Lock"},
              "SelectedImage": {"ref": f"Canvas/List/Content/Level {s + 1}/Selected"}} for s in range(LEVELS)]
    screen = canvas("Canvas", 0, [heading, view])
    return node("LEVELS", None,
                [{"type": "LevelHandler", "skyMat": SKY, "levels": locks,
                  "scroller": {"ref": "Canvas/List"}}, banner("Standard")],
                [screen])
