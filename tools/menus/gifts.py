"""The gift screen (Gift) and the in-level ball shop (GamePlayShop). Balls show as discs in
their colour with a ring of their pattern's second colour."""
from catalogue import BALLS, ball_price
from ui import (BANNER_HEIGHT, COIN_GOLD, DARK_TEXT, FILL, LOCKED_GREY, PRIMARY_FACE, SIDE, TOP, WHITE, button,
                call, canvas, card, icon, image, node, rect, text)
from written_out import instance


# Both screens open over a level: above the HUD (5) like the other level screens, under the
# loading screen (20).
OVER_THE_HUD = 6


def ball_disc(name, index, size, pos=(0, 0), active=True, anchor=(0.5, 0.5)):
    _, _, colour, secondary, _ = BALLS[index]
    children = [node("Ring", rect((0.5, 0.5), (0, 0), (size * 0.7, size * 0.7)), [image(secondary, "ring")])] \
        if secondary else []
    return node(name, rect(anchor, pos, (size, size)), [image(colour, "circle")], children, active=active)


def gift():
    reveal = node("Reveal", rect((0.5, 0), (0, 620), (460, 460), pivot=(0.5, 0)), [],
                  [ball_disc(f"Ball {i}", i, 420, active=False) for i in range(len(BALLS))], active=False)
    # The offer's line belongs to the present: both go once the ball is given.
    offer = node("Message", rect((0.5, 0), (0, TOP + 340 - 620), (900, 120), pivot=(0.5, 0)),
                 [text("Watch an ad to get a new ball", 52, outline=True)])
    present = node("Present", rect((0.5, 0), (0, 620), (420, 420), pivot=(0.5, 0)),
                   [image(PRIMARY_FACE, "gift", preserveAspect=True)], [offer])
    claim = button("Claim", rect((0.5, 0), (0, 1240), (640, 170), pivot=(0.5, 0)),
                   [call("/", "GiveGift", "OnCalimBtnClick")], "Claim", "reward", text_size=72,
                   children=[icon("play", 70, WHITE, (-190, -6))])
    no_thanks = button("No Thanks", rect((0.5, 0), (0, 1450), (480, 150), pivot=(0.5, 0)),
                       [call("/", "GiveGift", "NoThanks")], "No thanks", "secondary")
    success = node("Success", rect((0.5, 0), (0, 1240), (960, 140), pivot=(0.5, 0)),
                   [text("", 72, bold=True, outline=True)], active=False)
    body = [
        node("Title", rect((0.5, 0), (0, TOP + 160), (960, 150), pivot=(0.5, 0)),
             [text("Free Gift!", 112, bold=True, outline=True)]),
        present, reveal, claim, no_thanks, success,
    ]
    backdrop = node("Backdrop", FILL, [image([0.17, 0.3, 0.6, 0.92], raycast=True)])
    return canvas("Gift", OVER_THE_HUD, [backdrop] + body, [
        {"type": "GiveGift", "ball": {"ref": "Reveal"}, "rewardedImg": {"ref": "Present"},
         "claimbutton": {"ref": "Claim"}, "nothanksButton": {"ref": "No Thanks"},
         "balls": [{"ref": f"Reveal/Ball {i}"} for i in range(len(BALLS))], "successText": {"ref": "Success"}}])


COLUMNS = 5
GRID_TOP = 850   # px, the top of the grid's scroll view
BADGE = 140      # px, a ball's button
GAP = 32         # px between two balls
PAD = 20         # px above the first row and below the last
PITCH = (1080 - 2 * SIDE) / COLUMNS


CARD_TEMPLATE = "Menus/Parts/Ball Card"
DISC = BADGE - 24  # px, the ball's disc on its card


def card_template():
    """One ball's card in the shop's grid: a pale disc that picks the ball when pressed, the
    ball's own disc on it, the ring round the chosen one and the lock over a locked one."""
    return node("Ball Card", rect((0, 0), (0, 0), (BADGE, BADGE), pivot=(0.5, 0.5)),
                [image([1, 1, 1, 0.25], "circle", raycast=True), {"type": "Button"}],
                [node("Disc", rect((0.5, 0.5), (0, 0), (DISC, DISC)), [image(WHITE, "circle")]),
                 node("Selected", rect((0.5, 0.5), (0, 0), (BADGE + 20, BADGE + 20)), [image(PRIMARY_FACE, "ring")],
                      active=False),
                 node("Lock", FILL, [image([0.5, 0.5, 0.5, 0.5], "circle")],
                      [node("Padlock", rect((0.5, 0.5), (0, 0), (70, 70)), [image(WHITE, "padlock")])])])


def grid_ball(i, instanced=True):
    """Ball i's card: an instance of the card template in the ball's colours (written out in
    full when not `instanced`)."""
    r, c = divmod(i, COLUMNS)
    x = PITCH * (c + 0.5)
    y = PAD + r * (BADGE + GAP) + BADGE / 2
    disc = ball_disc("Disc", i, DISC)
    card_members = {"name": f"Ball {i}", "rect": rect((0, 0), (x, y), (BADGE, BADGE), pivot=(0.5, 0.5))}
    # The screen's root, ShopSlectionListner's object, is three up: Content, Grid, GamePlayShop.
    overrides = [{"component": "Button", "fields": {"onClick": [call("../../..", "ShopSlectionListner", "LoadBall", i)]}},
                 {"object": "Disc", "component": "Image", "fields": {"color": disc["components"][0]["color"]}}]
    if disc.get("children"):
        overrides.append({"object": "Disc", "children": disc["children"]})
    return instance(CARD_TEMPLATE, card_template, card_members, overrides, instanced)


def grid(instanced=True):
    """The balls in a scroll view: five to a row, as many rows as the catalogue needs."""
    rows = (len(BALLS) + COLUMNS - 1) // COLUMNS
    height = 2 * PAD + rows * BADGE + (rows - 1) * GAP
    content = node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "size": [0, height]}, [],
                   [grid_ball(i, instanced) for i in range(len(BALLS))])
    # It ends above the level's banner.
    bottom = BANNER_HEIGHT + 30
    return node("Grid", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, GRID_TOP / 2 - bottom / 2],
                         "size": [-2 * SIDE, -(GRID_TOP + bottom)]},
                [image([1, 1, 1, 0.06], "rounded", raycast=True),
                 {"type": "ScrollRect", "content": {"ref": "Content"}, "vertical": True}], [content])


UNLOCK_HINT = "Fill the gift meter to free it"


def unlock_hint():
    """Under "Locked": how a ball the gift meter has not freed yet becomes one to buy."""
    return node("Hint", rect((0.5, 1), (-40, 4), (960, 56), pivot=(0.5, 0)),
                [text(UNLOCK_HINT, 40, outline=True)])


def ball_shop(instanced=True):
    previews = [ball_disc(f"Preview {i}", i, 250, active=False) for i in range(len(BALLS))]
    records = []
    for i in range(len(BALLS)):
        method, price, ads = ball_price(i)
        records.append({"purchaseMethod": method, "ballObj": {"ref": f"Preview/Preview {i}"}, "ballPrice": price,
                        "totalAdCounts": ads})
    close = button("Close", rect((0, 0), (SIDE, TOP), (150, 150), pivot=(0, 0)),
                   [call("/", "ShopSlectionListner", "BackBtn")], style="secondary", children=[icon("cross", 80)])
    coins = card("Coins", rect((1, 0), (-SIDE, TOP), (340, 150), pivot=(1, 0)),
                 [icon("coin", 96, COIN_GOLD, (-110, 0)),
                  node("Amount", rect((0.5, 0.5), (40, 0), (220, 110)), [text("0", 64, bold=True, color=DARK_TEXT)])])
    title = node("Title", rect((0.5, 0), (0, TOP + 170), (900, 120), pivot=(0.5, 0)),
                 [text("Balls", 104, bold=True, outline=True)])
    preview = node("Preview", rect((0.5, 0), (0, 400), (260, 260), pivot=(0.5, 0)), [], previews)
    info = node("Unlock Info", rect((0.5, 0), (40, 690), (300, 100), pivot=(0.5, 0)),
                [text("Locked", 60, bold=True, outline=True)],
                [icon("padlock", 76, WHITE, (-190, 0)), unlock_hint()], active=False)
    buy_coins = button("Buy Coins", rect((0.5, 0), (0, 680), (560, 140), pivot=(0.5, 0)),
                       [call("/", "ShopSlectionListner", "Buy_Customization_COINS")],
                       children=[icon("coin", 80, COIN_GOLD, (-120, -6)),
                                 node("Price", rect((0.5, 0.5), (40, -6), (260, 100)),
                                      [text("", 64, bold=True, color=DARK_TEXT)])])
    buy_coins["active"] = False
    buy_ad = button("Buy Ad", rect((0.5, 0), (0, 680), (560, 140), pivot=(0.5, 0)),
                    [call("/", "ShopSlectionListner", "Buy_Customization_AD")], "Watch", "reward",
                    children=[icon("play", 64, WHITE, (-170, -6))])
    buy_ad["active"] = False
    screen = [node("Backdrop", FILL, [image([0.05, 0.08, 0.16, 0.82], raycast=True)]), close, coins, title, preview,
              info, buy_coins, buy_ad, grid(instanced)]
    return canvas("GamePlayShop", OVER_THE_HUD, screen, [
        {"type": "ShopSlectionListner", "unlockInfoText": {"ref": "Unlock Info"},
         "coinsText": {"ref": "Coins/Amount"}, "buyCoinsText": {"ref": "Buy Coins/Price"},
         "buy_Coins": {"ref": "Buy Coins"}, "buy_Ad": {"ref": "Buy Ad"}, "Balls": records,
         "lockImg": [{"ref": f"Grid/Content/Ball {i}/Lock"} for i in range(len(BALLS))],
         "selectedBg": [{"ref": f"Grid/Content/Ball {i}/Selected"} for i in range(len(BALLS))],
         "mainObj": {"ref": "/"}}])


def gift_meter(y):
    """The gift meter of the level-complete screen (GiftHandler): a gold bar that fills by a third
    per new level won, the gift at its end; a grey gift when this win adds nothing."""
    track = node("Track", rect((0, 0.5), (0, 0), (620, 56), pivot=(0, 0.5)),
                 [image([0.1, 0.14, 0.26, 0.15], "rounded"),
                  {"type": "Slider", "minValue": 0, "maxValue": 1, "fillRect": {"ref": "Fill"}}],
                 [node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
                       [image(COIN_GOLD, "rounded")])])
    gift_icon = node("Gift Icon", rect((1, 0.5), (0, 0), (140, 140), pivot=(1, 0.5)),
                     [image(PRIMARY_FACE, "gift", preserveAspect=True)], active=False)
    no_step = node("Watch Ad", rect((1, 0.5), (0, 0), (140, 140), pivot=(1, 0.5)),
                   [image(LOCKED_GREY, "gift", preserveAspect=True)], active=False)
    return node("Gift Meter", rect((0.5, 0), (0, y), (800, 140), pivot=(0.5, 0)), [], [track, gift_icon, no_step])


def gift_handler(meter_path, restart_path, home_path):
    return {"type": "GiftHandler", "Main": {"ref": meter_path}, "giftSlider": {"ref": meter_path + "/Track"},
            "restartButton": {"ref": restart_path}, "HomeButton": {"ref": home_path},
            "rewardedImg": {"ref": meter_path + "/Gift Icon"}, "watchAd": {"ref": meter_path + "/Watch Ad"},
            "speed": 0.5}
