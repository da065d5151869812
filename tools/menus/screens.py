"""The small screens: main menu, settings, loading, quit, alert and toast."""
from ui import (BANNER_HEIGHT, BOTTOM, DARK_TEXT, FILL, GREEN, LOCKED_GREY, PRIMARY_FACE, SIDE, SKY_DEEP, TOP, WHITE,
                banner, button, call, canvas, card, icon, image, node, rect, shade, text)

HEADER_BOTTOM = TOP + 150  # the header bar of the menu scene ends here


def title(value, y, size=112):
    return node("Title", rect((0.5, 0), (0, y), (1080 - 2 * SIDE, size * 1.3), pivot=(0.5, 0.5)),
                [text(value, size, bold=True, outline=True)])


def progress_display(y):
    """Current level, a segmented bar and the next level (LevelsProgressHandler)."""
    segments = []
    bars = []
    for i in range(3):
        x = -150 + i * 150
        segments.append(node(f"Segment {i + 1}", rect((0.5, 0.5), (x, 0), (130, 40)),
                             [image([1, 1, 1, 0.35], "rounded")],
                             [node("Fill", FILL, [image(GREEN, "rounded")])]))
        bars.append({"ref": f"Segment {i + 1}/Fill"})

    def badge(name, colour, ink, x):
        return node(name, rect((0.5, 0.5), (x, 0), (170, 170)), [image(colour, "circle")],
                    [node("Number", FILL, [text("1", 72, bold=True, color=ink)])])

    return node("Level Progress", rect((0.5, 0), (0, y), (1000, 200), pivot=(0.5, 0.5)),
                [{"type": "LevelsProgressHandler", "curLevelTxt": {"ref": "Current/Number"},
                  "nextLvlTxt": {"ref": "Next/Number"}, "fillerBars": bars}],
                [badge("Current", PRIMARY_FACE, DARK_TEXT, -370)] + segments + [badge("Next", WHITE, DARK_TEXT, 370)])


def drawer():
    """A drawer on the left edge: a tab that slides out quick buttons to the levels and shop."""
    closed_x, open_x = -400, 0
    quick = []
    for i, (name, sprite, method) in enumerate([("Levels", "star", "LevelsButtonClicked"),
                                                ("Shop", "bag", "ShopButtonClicked"),
                                                ("Gift", "gift", "FreeGiftButtonClicked")]):
        quick.append(button(name, rect((0, 0), (40, 40 + i * 180), (160, 160), pivot=(0, 0)),
                            [call("/", "MainMenuListerner", method)], style="secondary",
                            children=[icon(sprite, 90)]))
    panel = node("Panel", rect((0, 0.5), (closed_x, 0), (400, 580), pivot=(0, 0.5)),
                 [image([0.1, 0.14, 0.26, 0.85], "rounded")],
                 quick + [button("Tab", rect((1, 0.5), (-10, 0), (150, 150), pivot=(0, 0.5)),
                                 [call("/Drawer", "MenuDrawer", "OpenCloseDrawer")], style="secondary",
                                 children=[icon("bars", 80)])])
    return node("Drawer", rect((0, 0.5), (0, -120), (1, 1), pivot=(0, 0.5)),
                [{"type": "MenuDrawer", "moveTransform": {"ref": "Panel"}, "startPos": [closed_x, 0, 0],
                  "endPos": [open_x, 0, 0]}], [panel])


def main_menu():
    above_banner = BANNER_HEIGHT + 40
    play = button("Play", rect((0.5, 1), (0, -above_banner - 250), (640, 180), pivot=(0.5, 1)),
                  [call("/", "MainMenuListerner", "PlayButtonClicked")], "Play", text_size=80,
                  children=[icon("play", 70, pos=(-170, -6))])
    levels = button("Levels", rect((0.5, 1), (-170, -above_banner), (310, 160), pivot=(0.5, 1)),
                    [call("/", "MainMenuListerner", "LevelsButtonClicked")], "Levels", "secondary")
    shop = button("Shop", rect((0.5, 1), (170, -above_banner), (310, 160), pivot=(0.5, 1)),
                  [call("/", "MainMenuListerner", "ShopButtonClicked")], "Shop", "secondary")
    gift = button("Free Gift", rect((1, 0.5), (-SIDE, -120), (180, 180), pivot=(1, 0.5)),
                  [call("/", "MainMenuListerner", "FreeGiftButtonClicked")], style="reward",
                  children=[icon("gift", 100, WHITE)])
    return canvas("MAINMENU", 0, [title("MINIGOLF", HEADER_BOTTOM + 130, 120),
                                  progress_display(HEADER_BOTTOM + 340), gift, drawer(), play, levels, shop],
                  [{"type": "MainMenuListerner"}, banner("Standard")])


def settings():
    def switch_state(name, caption, colour, sprite, active):
        return node(name, FILL, [], [node("Face", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -6],
                                                   "size": [0, -12]}, [image(colour, "rounded")]),
                                     node("Label", rect((0.5, 0.5), (40, -6), (160, 100)),
                                          [text(caption, 64, bold=True, color=WHITE)]),
                                     icon(sprite, 80, WHITE, (-80, -6))], active=active)

    switch = button("Sound Switch", rect((1, 0.5), (-40, 0), (300, 150), pivot=(1, 0.5)),
                    [call("/", "SoundsHandler", "SoundButtonClicked")], style="secondary",
                    children=[switch_state("On", "ON", GREEN, "speaker", True),
                              switch_state("Off", "OFF", LOCKED_GREY, "cross", False)])
    row = node("Sound Row", rect((0.5, 0), (0, 260), (840, 200), pivot=(0.5, 0)),
               [image([0.93, 0.95, 0.98, 1], "rounded")],
               [icon("speaker", 90, DARK_TEXT, (-320, 0)),
                node("Caption", rect((0, 0.5), (170, 0), (360, 100), pivot=(0, 0.5)),
                     [text("Sound", 64, bold=True, color=DARK_TEXT, align="MiddleLeft")]), switch])
    # Above the native banner the screen shows (its top at 1170 on a 1920-high screen).
    body = card("Card", rect((0.5, 0), (0, HEADER_BOTTOM + 60), (920, 840), pivot=(0.5, 0)),
                [node("Heading", rect((0.5, 0), (0, 60), (840, 140), pivot=(0.5, 0)),
                      [text("Settings", 96, bold=True, color=DARK_TEXT)]),
                 row,
                 node("Note", rect((0.5, 0), (0, 520), (800, 200), pivot=(0.5, 0)),
                      [text("Sound off pauses every effect and the music until you switch it back on.", 40,
                            color=[0.35, 0.38, 0.45, 1])]),
                 node("Version", rect((0.5, 1), (0, -40), (800, 60), pivot=(0.5, 1)),
                      [text("Minigolf 1.0", 36, color=[0.55, 0.58, 0.64, 1])])])
    return canvas("SETTINGS", 0, [shade(blocks=False), body],
                  [{"type": "SoundsHandler", "soundOn": {"ref": "Card/Sound Row/Sound Switch/On"},
                    "soundOff": {"ref": "Card/Sound Row/Sound Switch/Off"}}])


def loading():
    dots = [node(f"Dot {i + 1}", rect((0.5, 0.5), (-120 + i * 120, 180), (70, 70)), [image(WHITE, "circle")])
            for i in range(3)]
    return canvas("LOADING", 20, [
        node("Backdrop", FILL, [image(SKY_DEEP, raycast=True)]),
        node("Glow", rect((0.5, 0.5), (0, -120), (900, 900)), [image([0.5, 0.84, 0.96, 0.18], "circle")]),
        node("Ball", rect((0.5, 0.5), (0, -140), (260, 260)), [image(WHITE, "circle")]),
        node("Name", rect((0.5, 0.5), (0, -420), (1000, 170)), [text("MINIGOLF", 120, bold=True, outline=True)]),
        node("Caption", rect((0.5, 0.5), (0, 60), (900, 90)), [text("Loading", 64, bold=True)]),
        node("Dots", FILL, [{"type": "LoadingAnimation", "dots": [{"ref": f"Dot {i + 1}"} for i in range(3)]}], dots),
        node("Tip", rect((0.5, 1), (0, -BOTTOM - 60), (900, 160), pivot=(0.5, 1)),
             [text("Tip: pull back further for a stronger putt.", 48, color=[1, 1, 1, 0.85])]),
    ], [{"type": "LoadingMenuListener"}])


def dialog(heading, body, buttons, height=680):
    return card("Box", rect((0.5, 0.5), (0, 0), (900, height)), [
        node("Heading", rect((0.5, 0), (0, 70), (800, 130), pivot=(0.5, 0)),
             [text(heading, 80, bold=True, color=DARK_TEXT)]),
        node("Message", rect((0.5, 0), (0, 220), (800, 200), pivot=(0.5, 0)), [text(body, 48, color=DARK_TEXT)]),
    ] + buttons)


def quit_dialog():
    no = button("No", rect((0.5, 1), (190, -70), (340, 160), pivot=(0.5, 1)),
                [call("/", "QuitGameHandler", "NoBtnClick")], "No")
    yes = button("Yes", rect((0.5, 1), (-190, -70), (340, 160), pivot=(0.5, 1)),
                 [call("/", "QuitGameHandler", "YesBtn")], "Yes", "secondary")
    return canvas("QUIT", 20, [shade(), dialog("Quit the game?", "Your progress is saved.", [yes, no])],
                  [{"type": "QuitGameHandler"}])


def alert():
    ok = button("OK", rect((0.5, 1), (0, -70), (600, 160), pivot=(0.5, 1)),
                [call("/", "AlertMenuListener", "OkButtonClicked")], "OK")
    return canvas("ALERT", 30, [shade(), dialog("Reward", "", [ok], height=640)],
                  [{"type": "AlertMenuListener", "headingText": {"ref": "Box/Heading"},
                    "descriptionText": {"ref": "Box/Message"}, "mainObject": {"ref": "/"}}])


def toast():
    # Under the header, clear of every screen's buttons (Play, Next and the level controls
    # lie lower down); it rises a little while it shows.
    pill = node("Toast", rect((0.5, 0), (0, HEADER_BOTTOM + 30), (860, 150), pivot=(0.5, 0)),
                [image([0.1, 0.12, 0.18, 0.96], "rounded")],
                [node("Message", rect((0.5, 0.5), (0, 0), (800, 120)), [text("", 48, bold=True)])])
    return canvas("TOAST", 30, [pill],
                  [{"type": "ToastMenuListener", "descriptionText": {"ref": "Toast/Message"},
                    "mainObject": {"ref": "/"}, "toastTransform": {"ref": "Toast"}}])


def rate_us():
    """The rating prompt: five stars, the thank-you panel for four or five, rate and later."""
    stars = [button(str(i), rect((0.5, 0), (-280 + i * 140, 250), (130, 130), pivot=(0.5, 0)),
                    [call("/", "NativeAndroidRateDialogListener", "starsClicked", str(i))],
                    children=[icon("star", 110, [0.75, 0.77, 0.82, 1], (0, 0), name="Star")], style="secondary")
             for i in range(5)]
    final = node("Final Panel", rect((0.5, 0), (0, 410), (800, 90), pivot=(0.5, 0)),
                 [text("Thank you! One more tap takes you to the store.", 40, color=DARK_TEXT)], active=False)
    rate = button("Rate", rect((0.5, 1), (190, -70), (340, 160), pivot=(0.5, 1)),
                  [call("/", "NativeAndroidRateDialogListener", "rateInStoreClicked")], "Rate", interactable=False)
    later = button("Later", rect((0.5, 1), (-190, -70), (340, 160), pivot=(0.5, 1)),
                   [call("/", "NativeAndroidRateDialogListener", "laterBtnClicked")], "Later", "secondary")
    box = card("Box", rect((0.5, 0.5), (0, 0), (900, 760)), [
        node("Heading", rect((0.5, 0), (0, 70), (800, 130), pivot=(0.5, 0)),
             [text("Enjoying Minigolf?", 72, bold=True, color=DARK_TEXT)]),
        node("Stars", FILL, None, stars), final, rate, later])
    return canvas("RATEUS", 30, [shade(), box],
                  [{"type": "NativeAndroidRateDialogListener", "title": {"ref": "Box/Heading"},
                    "stars": [{"ref": f"Box/Stars/{i}/Star"} for i in range(5)],
                    "finalPanel": {"ref": "Box/Final Panel"}, "rateButton": {"ref": "Box/Rate"},
                    "exitButton": {"ref": "Box/Later"}}])
