"""The screens around a level: pause, level complete, fail and the revive offer, and the
gameplay HUD that the gameplay scene carries. They sit above the HUD and below the loading
screen."""
from gifts import gift_handler, gift_meter
from screens import progress_display
from show_me import show_me_button, show_me_component
from ui import (BANNER_HEIGHT, COIN_GOLD, DARK_TEXT, FILL, GREEN, REWARD_FACE, SIDE, TOP, WHITE, banner, button, call,
                canvas, card, icon, image, node, rect, shade, text)

LEVEL_SCREEN_ORDER = 6  # over the HUD (5), under the loading screen (20)
HUD_ORDER = 5
ROUND = 160  # px, the HUD's round buttons
MUTED = [0.35, 0.38, 0.45, 1]


def heading(value, y, size=96, color=DARK_TEXT, name="Heading"):
    return node(name, rect((0.5, 0), (0, y), (820, size * 1.4), pivot=(0.5, 0)), [text(value, size, bold=True,
                                                                                       color=color)])


def wide_button(name, y, method, component, caption, style="primary", icon_sprite=None, height=170, width=700):
    children = [icon(icon_sprite, 84, WHITE if style == "reward" else DARK_TEXT, (-width / 2 + 90, -6))] if icon_sprite else []
    return button(name, rect((0.5, 0), (0, y), (width, height), pivot=(0.5, 0)), [call("/", component, method)],
                  caption, style, children=children, text_size=68)


def pair(y, left, right, component):
    """Two square-ish buttons side by side: (name, sprite, method) each."""
    out = []
    for (name, sprite, method), x in ((left, -170), (right, 170)):
        out.append(button(name, rect((0.5, 0), (x, y), (300, 170), pivot=(0.5, 0)), [call("/", component, method)],
                          style="secondary", children=[icon(sprite, 90)]))
    return out


def paused():
    c = "PauseMenuListener"
    # In the upper part of the screen: the native banner takes the lower one.
    box = card("Box", rect((0.5, 0), (0, TOP + 200), (900, 770), pivot=(0.5, 0)), [
        heading("Paused", 70, 110),
        wide_button("Resume", 280, "ResumeButtonClicked", c, "Resume", icon_sprite="play"),
        *pair(520, ("Restart", "restart", "RestartButtonClicked"), ("Home", "home", "HomeButtonClicked"), c),
    ])
    return canvas("PAUSED", LEVEL_SCREEN_ORDER, [shade(), box],
                  [{"type": c, "MainObject": {"ref": "/"}}, banner("Native")])


def coins_row(y):
    return node("Coins", rect((0.5, 0), (0, y), (420, 130), pivot=(0.5, 0)), [image([0.1, 0.14, 0.26, 0.08], "rounded")],
                [icon("coin", 96, COIN_GOLD, (-130, 0)),
                 node("Amount", rect((0.5, 0.5), (50, 0), (260, 110)), [text("0", 72, bold=True, color=DARK_TEXT)])])


def game_end():
    c = "GameEndMenuListener"
    banner = node("Cleared", rect((0.5, 0), (0, TOP + 40), (1000, 330), pivot=(0.5, 0)),
                  [{"type": "GameOverScript", "txt_Title": {"ref": "Title"}, "txt_Level": {"ref": "Level"}}],
                  [node("Title", rect((0.5, 0), (0, 0), (1000, 170), pivot=(0.5, 0)),
                        [text("AWESOME", 140, bold=True, color=COIN_GOLD, outline=True)]),
                   node("Level", rect((0.5, 0), (0, 180), (1000, 110), pivot=(0.5, 0)),
                        [text("Level 1 cleared", 76, bold=True, outline=True)])])
    box = card("Box", rect((0.5, 0), (0, TOP + 600), (940, 1120), pivot=(0.5, 0)), [
        coins_row(50),
        node("Reward", rect((0.5, 0), (0, 190), (800, 70), pivot=(0.5, 0)),
             [text("+100 coins for this level", 44, color=MUTED)]),
        gift_meter(265),
        button("Bonus", rect((0.5, 0), (0, 440), (700, 170), pivot=(0.5, 0)), [call("/", c, "Get300Coins")],
               "+100", "reward", children=[icon("play", 80, WHITE, (-250, -6)), icon("coin", 80, COIN_GOLD, (200, -6))],
               text_size=72),
        button("Next", rect((0.5, 0), (0, 650), (700, 190), pivot=(0.5, 0)), [call("/", c, "NextButtonClicked")],
               "Next", children=[icon("play", 80, DARK_TEXT, (220, -6))], text_size=84),
        *pair(890, ("Restart", "restart", "RestartButtonClicked"), ("Home", "home", "HomeButtonClicked"), c),
    ])
    return canvas("GAMEEND", LEVEL_SCREEN_ORDER,
                  [shade(blocks=True), banner, progress_display(TOP + 470), box],
                  [{"type": c, "coinsText": {"ref": "Box/Coins/Amount"}},
                   gift_handler("Box/Gift Meter", "Box/Restart", "Box/Home")])


def fail():
    c = "FailMenuListener"
    close = button("Close", rect((1, 0), (-30, 30), (140, 140), pivot=(1, 0)), [call("/", c, "ResumeButtonClicked")],
                   style="secondary", children=[icon("cross", 70)])
    box = card("Box", rect((0.5, 0.5), (0, 0), (920, 1120)), [
        heading("Out of shots", 170, 100),
        node("Message", rect((0.5, 0), (0, 320), (800, 90), pivot=(0.5, 0)),
             [text("The ball did not find the hole.", 48, color=MUTED)]),
        # The revive offer this screen follows has its paid Revive lower down, where Try again
        # (free) now lies: a late tap on Revive never pays for a skip.
        wide_button("Skip", 450, "SkipButtonClicked", c, "Skip level", "reward", icon_sprite="play"),
        wide_button("Restart", 660, "RestartButtonClicked", c, "Try again", icon_sprite="restart"),
        button("Home", rect((0.5, 0), (0, 880), (300, 170), pivot=(0.5, 0)), [call("/", c, "HomeButtonClicked")],
               style="secondary", children=[icon("home", 90)]),
        close,
    ])
    return canvas("FAIL", LEVEL_SCREEN_ORDER, [shade(), box], [{"type": c, "MainObject": {"ref": "/"}}])


REVIVE_SECONDS = 5


def revive():
    ring = node("Ring", rect((0.5, 0), (0, 240), (360, 360), pivot=(0.5, 0)), [image([0.1, 0.14, 0.26, 0.12], "ring")], [
        node("Fill", FILL, [image(REWARD_FACE, "ring", fillMethod="Radial360")]),
        node("Seconds", FILL, [text(str(REVIVE_SECONDS), 150, bold=True, color=DARK_TEXT)]),
    ])
    shots = node("Shots", rect((0.5, 0), (0, 630), (600, 110), pivot=(0.5, 0)), [], [
        node("Caption", rect((0.5, 0.5), (-90, 0), (360, 100)), [text("Shots back:", 52, color=MUTED)]),
        node("Count", rect((0.5, 0.5), (170, 0), (180, 100)), [text("3 x", 72, bold=True, color=DARK_TEXT)]),
    ])
    box = card("Box", rect((0.5, 0.5), (0, 0), (920, 1200)), [
        heading("Revive?", 80, 110),
        ring, shots,
        button("Revive", rect((0.5, 0), (0, 780), (700, 180), pivot=(0.5, 0)), [], "Revive", "reward",
               children=[icon("play", 80, WHITE, (-250, -6))], text_size=76),
        button("No Thanks", rect((0.5, 0), (0, 1000), (500, 150), pivot=(0.5, 0)),
               [call("/", "ReviveTimer", "OnTimerComplete")], "No thanks", "secondary", text_size=56),
    ])
    return canvas("REVIVE", LEVEL_SCREEN_ORDER, [shade(), box],
                  [{"type": "ReviveTimer", "uiFill": {"ref": "Box/Ring/Fill"}, "uiText": {"ref": "Box/Ring/Seconds"},
                    "revivebtn": {"ref": "Box/Revive"}, "MainObject": {"ref": "/"}, "time": REVIVE_SECONDS,
                    "shotsText": {"ref": "Box/Shots/Count"}}])


def hud(ball_ref, ghost_ref):
    """The gameplay HUD: level and shots at the top, pause on the right; restart, shop and skip
    along the bottom, above the adaptive banner. Restart and skip stay out of the play area's
    middle; they show as the ball allows (restart while it rolls, skip from the third reset)."""
    ui = "/HUD"
    bar = "SkipMenuListener"
    level = node("Level", rect((0, 0), (SIDE, TOP - 30), (330, ROUND), pivot=(0, 0)), [image([0.1, 0.14, 0.26, 0.7], "rounded")],
                 [node("Text", FILL, [text("Level 1", 64, bold=True)])])
    # Under the level's name at the left: the top middle is where most holes put their flag.
    shots = node("Shots", rect((0, 0), (SIDE, TOP - 30 + ROUND + 24), (250, 220), pivot=(0, 0)),
                 [image([0.1, 0.14, 0.26, 0.7], "rounded")],
                 [node("Caption", rect((0.5, 0), (0, 12), (230, 60), pivot=(0.5, 0)), [text("SHOTS", 44, bold=True,
                                                                                             color=[1, 1, 1, 0.8])]),
                  node("Value", rect((0.5, 0), (30, 70), (200, 140), pivot=(0.5, 0)), [text("3", 120, bold=True)]),
                  node("Ball", rect((0.5, 0), (-80, 100), (70, 70), pivot=(0.5, 0)), [image(WHITE, "circle")])])
    pause = button("Pause", rect((1, 0), (-SIDE, TOP - 30), (ROUND, ROUND), pivot=(1, 0)),
                   [call(ui, "GameplayUIManager", "PauseMenuClicked")], style="secondary", children=[icon("pause", 84)])
    bottom = BANNER_HEIGHT + 40
    restart = button("Restart", rect((0, 1), (SIDE, -bottom), (ROUND, ROUND), pivot=(0, 1)),
                     [call(ui, bar, "RestartButtonClicked")], style="secondary", children=[icon("restart", 90)])
    shop = button("Shop", rect((1, 1), (-SIDE, -bottom - ROUND - 40), (ROUND, ROUND), pivot=(1, 1)),
                  [call(ui, "GameplayUIManager", "ShopBtn")], style="secondary", children=[icon("bag", 90)])
    skip = button("Skip", rect((1, 1), (-SIDE, -bottom), (300, ROUND), pivot=(1, 1)),
                  [call(ui, bar, "SkipButtonClicked")], "Skip", "reward",
                  children=[icon("skip", 70, WHITE, (-90, -6))], text_size=60)
    for b in (skip,):
        b["children"][1]["rect"]["position"] = [40, -6]  # the caption beside the icon
    for b in (restart, skip):
        b["active"] = False  # the ball shows them
    controls = node("Controls", FILL, [], [level, shots, pause, restart, shop, skip, show_me_button(ui, bottom)])
    return canvas("HUD", HUD_ORDER, [controls], [
        {"type": "GameplayUIManager", "shotStatus": {"ref": "Controls/Shots/Value"}, "ShotImg": {"ref": "Controls/Shots"},
         "Ball": {"ref": ball_ref}, "mainObj": {"ref": "Controls"}, "levelText": {"ref": "Controls/Level/Text"}},
        show_me_component("Controls/Show Me", ghost_ref),
        {"type": bar, "skipButton": {"ref": "Controls/Skip"}, "restartButton": {"ref": "Controls/Restart"},
         "pauseButton": {"ref": "Controls/Pause"}, "shotImg": {"ref": "Controls/Shots"}, "shopBtn": {"ref": "Controls/Shop"}},
        banner("Adaptive"),
    ])


__all__ = ["paused", "game_end", "fail", "revive", "hud", "GREEN"]
