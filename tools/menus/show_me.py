"""The HUD's "Show me" control: after a missed shot it offers the course's recorded winning
shots, played by a ghost ball, for a rewarded ad (game/golf/show_me.h)."""
from ui import WHITE, button, call, icon, rect

ROUND = 160  # px, the height of the HUD's round buttons
WIDTH = 320


def show_me_button(ui, bottom):
    """In the bottom row between restart and skip (bottom: px from the screen's bottom edge),
    under the drag hint's text; hidden until offered."""
    b = button("Show Me", rect((0.5, 1), (-40, -bottom), (WIDTH, ROUND), pivot=(0.5, 1)),
               [call(ui, "ShowMe", "ShowMeClicked")], "Show me", "reward",
               children=[icon("play", 48, WHITE, (-WIDTH / 2 + 46, -6))], text_size=48)
    b["children"][1]["rect"]["position"] = [22, -6]  # the caption beside the icon
    b["active"] = False
    return b


def show_me_component(button_ref, ghost_ref):
    return {"type": "ShowMe", "button": {"ref": button_ref}, "ghost": {"ref": ghost_ref}}
