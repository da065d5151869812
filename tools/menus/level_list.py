"""The level list (LEVELS): a grid of numbered round badges in a scroll view over a sky that
changes as the list scrolls (the menu scene's own sky: the scene draws one sky backdrop)."""
from ui import (BANNER_HEIGHT, DARK_TEXT, FILL, LOCKED_GREY, PRIMARY_FACE, SIDE, WHITE, banner, call, canvas, image,
                node, rect, text)
from written_out import instance

LEVELS = 100
COLUMNS = 4
BADGE = 190        # px, a badge's side
RING = BADGE + 36  # px, the selection ring around the current badge
ROW_PITCH = 250    # px from one row to the next
PAD = 80           # px above the first row and below the last
INSET = 30         # px between the view's side and the outer badges' rings
LIST_TOP = 420     # px, where the scroll view starts (under the header and the title)
LIST_BOTTOM = BANNER_HEIGHT + 30  # px, where it ends (above the menu's banner)
PATH = [1, 1, 1, 0.3]
PATH_WIDTH = 16    # px
# Bottom of the list (the last levels) to the top (the first ones): the sky darkens as you go.
SKY = ["sky_night", "sky_violet", "sky_dusk", "sky_mint", "sky_blue"]
VIEW_W = 1080 - 2 * SIDE
PITCH = (VIEW_W - 2 * INSET) / COLUMNS


def badge_centre(slot):
    """Rows read left to right, as a page does."""
    row, col = divmod(slot, COLUMNS)
    return INSET + PITCH * (col + 0.5), PAD + row * ROW_PITCH + BADGE / 2


def path_piece(name, x0, y0, x1, y1):
    """A straight piece of the path from one point to another, horizontal or vertical."""
    left, top = min(x0, x1) - PATH_WIDTH / 2, min(y0, y1) - PATH_WIDTH / 2
    size = (abs(x1 - x0) + PATH_WIDTH, abs(y1 - y0) + PATH_WIDTH)
    return node(name, rect((0, 0), (left, top), size, pivot=(0, 0)), [image(PATH, "rounded")])


def path():
    """The path from badge to badge, drawn under them: along a row, then at its end down into
    the lane between the rows, back across to the first column and down into the next badge."""
    pieces = []
    for first in range(0, LEVELS, COLUMNS):
        last = min(first + COLUMNS, LEVELS) - 1
        if last > first:
            (x0, y0), (x1, _) = badge_centre(first), badge_centre(last)
            pieces.append(path_piece(f"Row {first // COLUMNS + 1}", x0, y0, x1, y0))
    for slot in range(COLUMNS - 1, LEVELS - 1, COLUMNS):
        (x0, y0), (x1, y1) = badge_centre(slot), badge_centre(slot + 1)
        lane = (y0 + y1) / 2
        pieces += [path_piece(f"Step {slot + 1} Down", x0, y0, x0, lane),
                   path_piece(f"Step {slot + 1} Across", x1, lane, x0, lane),
                   path_piece(f"Step {slot + 1} Into", x1, lane, x1, y1)]
    return node("Path", FILL, [], pieces)


BADGE_TEMPLATE = "Menus/Parts/Level Badge"


def badge_template():
    """One level's badge, which LEVELS places a hundred times: a white disc that loads its level
    when pressed, the grey lock over it, its number and the ring round the current one. Locked
    badges keep their number: the grey face and a small padlock sit under it."""
    return node("Level Badge", rect((0, 0), (0, 0), (BADGE, BADGE), pivot=(0.5, 0.5)),
                [image(WHITE, "circle", raycast=True), {"type": "Button"},
                 {"type": "LockedNudge", "lockImage": {"ref": "Lock"}}],
                [node("Lock", FILL, [image(LOCKED_GREY, "circle")],
                      [node("Padlock", rect((1, 0), (-18, 14), (64, 64), pivot=(1, 0)), [image(WHITE, "padlock")])]),
                 node("Number", FILL, [text("", 72, bold=True, color=DARK_TEXT)]),
                 node("Selected", rect((0.5, 0.5), (0, 0), (RING, RING)),
                      [image(PRIMARY_FACE, "ring")], active=False)])


def entry(slot, instanced=True):
    """Level slot + 1's badge: an instance of the badge template (written out in full when not
    `instanced`, the form the instance stands for)."""
    x, y = badge_centre(slot)
    # The screen's root, LevelHandler's object, is four up: Content, List, Canvas, LEVELS.
    on_click = [call("../../../..", "LevelHandler", "LoadLevel", slot), call(".", "LockedNudge", "Nudge")]
    badge = {"name": f"Level {slot + 1}", "rect": rect((0, 0), (x, y), (BADGE, BADGE), pivot=(0.5, 0.5))}
    overrides = [{"component": "Button", "fields": {"onClick": on_click}},
                 {"object": "Number", "component": "Text", "fields": {"text": str(slot + 1)}}]
    return instance(BADGE_TEMPLATE, badge_template, badge, overrides, instanced)


def level_list(instanced=True):
    rows = (LEVELS + COLUMNS - 1) // COLUMNS
    content_height = 2 * PAD + (rows - 1) * ROW_PITCH + BADGE
    entries = [path()] + [entry(slot, instanced) for slot in range(LEVELS)]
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
