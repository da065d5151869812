"""The house ads: the promotion dialog and one card per promoted game of ours."""
from ui import (DARK_TEXT, FILL, WHITE, button, canvas, card, node, rect, shade, text, image, icon, REWARD_FACE)

GAMES = [
    ("bowling_breeze", "Bowling Breeze", "Roll strikes down windy seaside lanes.", "com.orvu.bowlingbreeze",
     "circle", "#3FA3D9"),
    ("paper_plane_dash", "Paper Plane Dash", "Fold, throw and glide through the classroom.", "com.orvu.paperplanedash",
     "arrow", "#FF8A3D"),
    ("tidy_tiles", "Tidy Tiles", "Slide the tiles home before the tea gets cold.", "com.orvu.tidytiles",
     "rounded", "#7C4DFF"),
]


def cards():
    out = {}
    for number, (game_id, title, description, bundle, sprite, tint) in enumerate(GAMES, start=1):
        out[f"Card {number}"] = {"name": title, "components": [{
            "type": "CrossPromoCreater", "game_id": game_id, "game_Title": title, "game_Discription": description,
            "bundle_Id": bundle, "ios_GameID": bundle, "ratings_Android": 4.5, "ratings_IOS": 4.5,
            "sprite_Icon": sprite, "sprite_Promo": "rounded", "sprite_button": "rounded", "tint": tint}]}
    return out


def promotion_dialog():
    get = button("Get", rect((0.5, 1), (0, -70), (600, 160), pivot=(0.5, 1)), [], "Get it free")
    cross = button("Cross", rect((1, 0), (-30, 30), (110, 110), pivot=(1, 0)), [],
                   children=[icon("cross", 70, DARK_TEXT, (0, 0), name="Cross Image")], style="secondary")
    panel = card("Panel", rect((0.5, 0.5), (0, 0), (900, 1300)), [
        node("Promo", rect((0.5, 0), (0, 150), (820, 500), pivot=(0.5, 0)), [image(WHITE, "rounded")]),
        node("Icon", rect((0.5, 0), (0, 300), (220, 220), pivot=(0.5, 0)), [image(WHITE, "circle")]),
        node("Title", rect((0.5, 0), (0, 690), (820, 120), pivot=(0.5, 0)), [text("", 72, bold=True, color=DARK_TEXT)]),
        node("Description", rect((0.5, 0), (0, 820), (820, 160), pivot=(0.5, 0)), [text("", 44, color=DARK_TEXT)]),
        node("Close Text", rect((0, 0), (40, 50), (300, 60), pivot=(0, 0)), [text("Close", 40, color=DARK_TEXT)]),
        node("Reward Timer", rect((0, 0), (40, 50), (400, 60), pivot=(0, 0)),
             [text("", 40, bold=True, color=REWARD_FACE)], active=False),
        node("Gift", rect((0, 0), (460, 40), (80, 80), pivot=(0, 0)), [image(REWARD_FACE, "gift")], active=False),
        get, cross])
    menu_cross = button("Menu Cross", FILL, [call_close()], style="secondary")
    menu_cross["components"][0]["color"] = [0, 0, 0, 0]
    del menu_cross["children"]
    return canvas("OrvuCrossPromotions", 40, [shade(), menu_cross, panel], [{
        "type": "CrossPromotionDialog", "crossPromoBG": {"ref": "Panel"}, "img_BG": {"ref": "Panel/Promo"},
        "img_Icon": {"ref": "Panel/Icon"}, "txt_Title": {"ref": "Panel/Title"},
        "txt_Discription": {"ref": "Panel/Description"}, "btn_Get": {"ref": "Panel/Get"},
        "btn_Cross": {"ref": "Panel/Cross"}, "btn_cross_Menu": {"ref": "Menu Cross"},
        "crossImage": {"ref": "Panel/Cross/Cross Image"}, "closeText": {"ref": "Panel/Close Text"},
        "giftIcon": {"ref": "Panel/Gift"}, "rewardedTimer": {"ref": "Panel/Reward Timer"},
        "crossPromoObj": {"ref": "Panel"}}])


def call_close():
    return {"target": {"ref": "/"}, "component": "CrossPromotionDialog", "method": "CloseAd"}


def outputs():
    files = {"Cross Promotions/Prefabs/OrvuCrossPromotions": promotion_dialog()}
    files.update({"Cross Promotions/Cards/" + name: tree for name, tree in cards().items()})
    return files
