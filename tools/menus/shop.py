"""The shop screen (SHOP): a coins tab with three ad-paid packs and a customization tab with
the character, outfit, stick and ball rows and the two buy buttons. The player figure stands
above the rows (PlayerManager's shop spot)."""
from gifts import unlock_hint
from ui import (BOTTOM, COIN_GOLD, DARK_TEXT, PRIMARY_FACE, REWARD_FACE, SECONDARY_FACE, SIDE, TOP, WHITE, banner,
                button, call, canvas, card, icon, image, node, rect, text)

HEADER_BOTTOM = TOP + 150
TAB_Y = HEADER_BOTTOM + 40
PACKS = [("100", "Buy_100Coins", 100, 2), ("300", "Buy_300Coins", 350, 3), ("500", "Buy_500Coins", 500, 4)]
# (caption, method stem, number field, tag field: the row's own price or owned mark)
ROWS = [("Character", "Chracter", "characterText", None), ("Outfit", "Outfit", "outfitText", "outfitTagText"),
        ("Stick", "Sticks", "sticksText", "sticksTagText"), ("Ball", "Ball", "BallsText", "ballsTagText")]
# The rows and the buy buttons end above the menu's banner (BANNER_HEIGHT from the bottom).
ROW_TOP = 1000   # px, the first customization row
ROW_PITCH = 150  # px
ROW_H = 140      # px, also the arrow buttons' side
BUY_Y = 1605     # px, the buy buttons' top


def low(x, y, size):
    """A rect placed as if on the 1920-px screen at (x, y) from its top, but hung from the bottom:
    on a taller screen the rows stay low, under the figure standing above them."""
    return rect((0.5, 1), (x, y + size[1] - 1920), size, pivot=(0.5, 1))


def shop_call(method):
    return [call("/", "ShopMenuListener", method)]


def tabs():
    coins = button("Coins Tab", rect((0.5, 0), (-250, TAB_Y), (470, 140), pivot=(0.5, 0)), shop_call("OpenCoinsShop"),
                   "Coins", children=[icon("coin", 80, COIN_GOLD, (-150, -6))])
    custom = button("Customize Tab", rect((0.5, 0), (250, TAB_Y), (470, 140), pivot=(0.5, 0)),
                    shop_call("OpenCustomizationShop"), "Style", children=[icon("person", 80, DARK_TEXT, (-140, -6))])
    return node("Tabs", None, [], [coins, custom])


def pack_card(i, amount, method, coins):
    y = TAB_Y + 200 + i * 400
    # Right of the labels, lower than the amount: "Rewarded ads" and the count end left of it.
    watch = button("Watch", rect((1, 0.5), (-40, 60), (300, 140), pivot=(1, 0.5)), shop_call(method), "Watch",
                   "reward", text_size=56, children=[icon("play", 50, WHITE, (-100, -6))])
    watch["children"][1]["rect"]["position"] = [30, -6]  # the caption right of the icon
    return card(f"Pack {amount}", rect((0.5, 0), (0, y), (1080 - 2 * SIDE, 360), pivot=(0.5, 0)), [
        node("Coin", rect((0, 0.5), (60, 0), (200, 200), pivot=(0, 0.5)), [image(COIN_GOLD, "coin")]),
        node("Amount", rect((0, 0), (290, 50), (420, 110), pivot=(0, 0)),
             [text(f"{coins} Coins", 72, bold=True, color=DARK_TEXT, align="MiddleLeft")]),
        node("Note", rect((0, 0), (290, 170), (300, 70), pivot=(0, 0)),
             [text("Rewarded ads", 40, color=[0.35, 0.38, 0.45, 1], align="MiddleLeft")]),
        node("Progress", rect((0, 0), (290, 240), (300, 80), pivot=(0, 0)),
             [text("0/0", 56, bold=True, color=REWARD_FACE, align="MiddleLeft")]),
        watch,
    ])


def coins_panel():
    return node("Coins Panel", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [],
                [pack_card(i, *p[:3]) for i, p in enumerate(PACKS)])


def row(i, caption, method, _field, tag_field):
    y = ROW_TOP + i * ROW_PITCH
    prev = button("Previous", rect((0, 0.5), (20, 0), (ROW_H, ROW_H), pivot=(0, 0.5)),
                  shop_call(f"Change{method}_Previous"), "<", "secondary", text_size=80)
    nxt = button("Next", rect((1, 0.5), (-20, 0), (ROW_H, ROW_H), pivot=(1, 0.5)),
                 shop_call(f"Change{method}_Next"), ">", "secondary", text_size=80)
    return node(caption + " Row", low(0, y, (1080 - 2 * SIDE, ROW_H)),
                [image([0.1, 0.14, 0.26, 0.8], "rounded")],
                [prev,
                 node("Caption", rect((0, 0.5), (180, 0), (310, 100), pivot=(0, 0.5)),
                      [text(caption, 54, bold=True, color=WHITE, align="MiddleLeft")]),
                 node("Number", rect((0, 0.5), (490, 0), (90, 100), pivot=(0, 0.5)),
                      [text("1", 64, bold=True, color=PRIMARY_FACE, align="MiddleLeft")])]
                + ([node("Tag", rect((1, 0.5), (-176, 0), (230, 100), pivot=(1, 0.5)),
                         [text("", 40, bold=True, color=[1, 1, 1, 0.85], align="MiddleRight")])] if tag_field else [])
                + [nxt])


def customization_panel():
    rows = [row(i, *r) for i, r in enumerate(ROWS)]
    info = node("Unlock Info", low(40, ROW_TOP - 190, (300, 110)),
                [text("Locked", 64, bold=True, outline=True)],
                [icon("padlock", 80, WHITE, (-200, 0)), unlock_hint()], active=False)
    buy_coins = button("Buy Coins", low(0, BUY_Y, (640, 150)),
                       shop_call("Buy_Customization_COINS"), style="primary",
                       children=[icon("coin", 90, COIN_GOLD, (-150, -6)),
                                 node("Price", rect((0.5, 0.5), (50, -6), (300, 110)),
                                      [text("0", 72, bold=True, color=DARK_TEXT)])])
    buy_coins["active"] = False
    buy_ad = button("Buy Ad", low(0, BUY_Y, (640, 150)),
                    shop_call("Buy_Customization_AD"), style="reward",
                    children=[icon("play", 70, WHITE, (-170, -6)),
                              node("Progress", rect((0.5, 0.5), (40, -6), (340, 110)),
                                   [text("0/1", 64, bold=True, color=WHITE)])])
    buy_ad["active"] = False
    return node("Customization Panel", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [],
                [info] + rows + [buy_coins, buy_ad])


def shop():
    listener = {
        "type": "ShopMenuListener",
        "coinsBG": {"ref": "Tabs/Coins Tab/Face"}, "customizationBG": {"ref": "Tabs/Customize Tab/Face"},
        "coinsSelectedBg": PRIMARY_FACE, "customizationSelectedBg": PRIMARY_FACE,
        "coinsIdleBg": SECONDARY_FACE, "customizationIdleBg": SECONDARY_FACE,
        "coinsPanel": {"ref": "Coins Panel"}, "customizationPanel": {"ref": "Customization Panel"},
        "unlockInfoText": {"ref": "Customization Panel/Unlock Info"},
        "buyAdText": {"ref": "Customization Panel/Buy Ad/Progress"},
        "buyCoinsText": {"ref": "Customization Panel/Buy Coins/Price"},
        "buy_Coins": {"ref": "Customization Panel/Buy Coins"}, "buy_Ad": {"ref": "Customization Panel/Buy Ad"},
        "chracterPreviousBtn": {"ref": "Customization Panel/Character Row/Previous"},
        "chracterNextBtn": {"ref": "Customization Panel/Character Row/Next"},
    }
    for amount, _method, _coins, ads in PACKS:
        listener[f"coins{amount}Text"] = {"ref": f"Coins Panel/Pack {amount}/Progress"}
        listener[f"adCount_coins{amount}"] = ads
    for caption, _method, field, tag_field in ROWS:
        listener[field] = {"ref": f"Customization Panel/{caption} Row/Number"}
        if tag_field:
            listener[tag_field] = {"ref": f"Customization Panel/{caption} Row/Tag"}
    return canvas("SHOP", 0, [tabs(), coins_panel(), customization_panel()], [listener, banner("Standard")])
