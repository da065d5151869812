"""The player display of the menu scene: two characters built from primitives, each carrying
its catalogue (PlayerCustomization) with four outfits, the five sticks and the 31 balls, and a
spot on the main menu and in the shop (PlayerManager)."""
from catalogue import BALLS, OUTFIT_PRICES, STICKS, ball_price


def mesh(name, shape, material, position, scale, active=True, rotation=None, **extra):
    comp = {"type": "MeshRenderer", "mesh": shape, "material": material}
    comp.update(extra)
    out = {"name": name}
    if not active:
        out["active"] = False
    out["position"] = position
    if rotation:
        out["rotation"] = rotation
    out["scale"] = scale
    out["components"] = [comp]
    return out


def group(name, children, active=True):
    out = {"name": name}
    if not active:
        out["active"] = False
    out["children"] = children
    return out


# Sam: tall and straight, a cylinder body, a round head, short arms; outfits are a shirt over
# the body with a hat.
def sam_outfits():
    def outfit(name, shirt, hat):
        return group(name, [mesh("Shirt", "cylinder", shirt, [0, 1.65, 0], [0.96, 1.1, 0.72])] + hat, active=False)

    return [
        outfit("Tee And Cap", "prop_blue", [mesh("Cap", "cylinder", "prop_red", [0, 2.98, 0], [0.82, 0.2, 0.82]),
                                            mesh("Peak", "box", "prop_red", [0, 2.92, -0.45], [0.6, 0.06, 0.4])]),
        outfit("Polo And Visor", "prop_green", [mesh("Visor", "ring", "wall_white", [0, 2.85, 0], [0.84, 0.12, 0.84]),
                                                mesh("Visor Peak", "box", "wall_white", [0, 2.82, -0.48],
                                                     [0.6, 0.05, 0.36])]),
        outfit("Checks And Bucket", "ball_check_sky", [mesh("Bucket", "cone", "prop_yellow", [0, 3.0, 0],
                                                            [1.0, 0.45, 1.0]),
                                                       mesh("Brim", "cylinder", "prop_yellow", [0, 2.85, 0],
                                                            [1.2, 0.05, 1.2])]),
        outfit("Gold Suit", "ring_gold", [mesh("Top Hat", "cylinder", "ball_black", [0, 3.25, 0], [0.62, 0.7, 0.62]),
                                          mesh("Hat Brim", "cylinder", "ball_black", [0, 2.92, 0], [1.0, 0.06, 1.0]),
                                          mesh("Bow Tie", "box", "prop_red", [0, 2.15, -0.36], [0.36, 0.14, 0.08])]),
    ]


def sam_body():
    return [
        mesh("Legs", "cylinder", "rubber_dark", [0, 0.6, 0], [0.62, 1.2, 0.5]),
        mesh("Body", "cylinder", "wall_white", [0, 1.65, 0], [0.9, 1.1, 0.66]),
        mesh("Head", "sphere", "ball_white", [0, 2.6, 0], [0.8, 0.8, 0.8]),
        mesh("Left Eye", "sphere", "ball_black", [-0.16, 2.68, -0.36], [0.1, 0.12, 0.06]),
        mesh("Right Eye", "sphere", "ball_black", [0.16, 2.68, -0.36], [0.1, 0.12, 0.06]),
    ]


# Kiki: small and round, a bell-shaped dress, a big head with two buns; outfits are a dress
# with something on the head.
def kiki_outfits():
    def outfit(name, dress, head):
        return group(name, [mesh("Top", "sphere", dress, [0, 1.2, 0], [1.06, 1.44, 1.06]),
                            mesh("Dress", "cone", dress, [0, 1.25, 0], [1.3, 1.5, 1.3])] + head, active=False)

    return [
        # A bow of two loops and a knot on the front of the head, where the camera sees it
        # (a block on the crown read as something stuck behind the head).
        outfit("Pink Dress", "ball_pink", [mesh("Bow Left", "sphere", "prop_red", [-0.17, 2.98, -0.2], [0.26, 0.18, 0.1]),
                                           mesh("Bow Right", "sphere", "prop_red", [0.17, 2.98, -0.2], [0.26, 0.18, 0.1]),
                                           mesh("Bow Knot", "sphere", "prop_red", [0, 2.98, -0.23], [0.11, 0.11, 0.1])]),
        outfit("Raincoat", "prop_yellow", [mesh("Hood", "sphere", "prop_yellow", [0, 2.62, 0.08], [1.08, 1.02, 1.08])]),
        outfit("Mint Dress", "ball_check_mint", [mesh("Flower Crown", "ring", "prop_green", [0, 3.0, 0],
                                                      [0.9, 0.12, 0.9]),
                                                 mesh("Flower", "sphere", "ball_pink", [0.3, 3.05, -0.3],
                                                      [0.2, 0.2, 0.2])]),
        outfit("Royal Gown", "prop_purple", [mesh("Crown", "cylinder", "ring_gold", [0, 3.1, 0], [0.6, 0.3, 0.6]),
                                             mesh("Jewel", "sphere", "ball_red", [0, 3.12, -0.3], [0.14, 0.14, 0.1])]),
    ]


def kiki_body():
    return [
        mesh("Feet", "sphere", "rubber_dark", [0, 0.15, 0], [0.8, 0.3, 0.6]),
        mesh("Body", "sphere", "wall_white", [0, 1.2, 0], [1.0, 1.4, 1.0]),
        mesh("Head", "sphere", "ball_coral", [0, 2.55, 0], [1.0, 0.95, 1.0]),
        mesh("Left Bun", "sphere", "wood_dark", [-0.5, 2.95, 0.1], [0.38, 0.38, 0.38]),
        mesh("Right Bun", "sphere", "wood_dark", [0.5, 2.95, 0.1], [0.38, 0.38, 0.38]),
        mesh("Left Eye", "sphere", "ball_black", [-0.2, 2.6, -0.45], [0.12, 0.14, 0.06]),
        mesh("Right Eye", "sphere", "ball_black", [0.2, 2.6, -0.45], [0.12, 0.14, 0.06]),
    ]


def arms(shoulder, arm_mesh, arm_material, arm_scale):
    """The right arm swings the putter ("Swing", pivoting at the shoulder; the cutscenes turn it),
    the left one cheers ("Cheer Arm"); the shaft wears the selected stick."""
    x, y = shoulder
    swing = group("Swing", [
        mesh("Arm", arm_mesh, arm_material, [0, -0.45, 0], arm_scale),
        group("Stick", [mesh("Shaft", "cylinder", STICKS[0][1], [0.15, -1.0, -0.35], [0.1, 1.6, 0.1],
                             rotation=[-20, 0, 0]),
                        mesh("Head", "box", "rubber_dark", [0.2, -1.75, -0.62], [0.36, 0.14, 0.16])]),
    ])
    swing["position"] = [x, y, 0]
    cheer = group("Cheer Arm", [mesh("Arm", arm_mesh, arm_material, [0, -0.45, 0], arm_scale)])
    cheer["position"] = [-x, y, 0]
    return [swing, cheer]


def balls(at):
    return group("Balls", [mesh(f"Ball {i}", "sphere", material, at, [0.42, 0.42, 0.42], active=False, blobShadow=True)
                           for i, (_, material, _, _, _) in enumerate(BALLS)])


def catalogue_component(outfit_names):
    outfits = []
    for name, (method, price, ads) in zip(outfit_names, OUTFIT_PRICES):
        outfits.append({"purchaseMethod": method, "outfit": {"ref": "Outfits/" + name}, "outfitPrice": price,
                        "totalAdCounts": ads})
    sticks = [{"purchaseMethod": method, "stickTex": material, "stickPrice": price, "totalAdCounts": ads}
              for _, material, method, price, ads in STICKS]
    balls_obj = []
    player_balls = []
    for i, (_, material, _, _, _) in enumerate(BALLS):
        method, price, ads = ball_price(i)
        balls_obj.append({"purchaseMethod": method, "ballObj": {"ref": f"Balls/Ball {i}"}, "ballPrice": price,
                          "totalAdCounts": ads})
        player_balls.append({"purchaseMethod": method, "ballTex": material, "ballPrice": price, "totalAdCounts": ads})
    return {"type": "PlayerCustomization", "updateOnAwake": True, "Outfits": outfits, "sticks": sticks,
            "stickMaterial": {"ref": "Swing/Stick/Shaft"}, "balls": player_balls, "ballMaterial": "ball_white",
            "ballsObj": balls_obj}


def character(name, body, outfits, limbs, ball_at):
    return {"name": name, "components": [catalogue_component([o["name"] for o in outfits])],
            "children": body + [group("Outfits", outfits)] + limbs + [balls(ball_at)]}


# name, body, outfits, (shoulder, arm mesh, arm material, arm scale), where its ball lies
CHARACTERS = [
    ("Sam", sam_body, sam_outfits, ((0.55, 2.05), "cylinder", "ball_white", [0.22, 0.9, 0.22]), [0.95, 0.21, -0.6]),
    ("Kiki", kiki_body, kiki_outfits, ((0.62, 1.85), "sphere", "ball_coral", [0.28, 0.8, 0.28]), [1.0, 0.21, -0.6]),
]


def character_templates():
    """content/Characters/<name>.json: the figures the menu scene and the cutscenes place."""
    return {"Characters/" + name: character(name, body(), outfits(), arms(*limbs), ball_at)
            for name, body, outfits, limbs, ball_at in CHARACTERS}

# Where the figure stands: beside the flag on the main menu; raised towards the camera in the
# shop, above the customization rows.
MENU_SPOT = [-0.6, -1.0, -0.4]
SHOP_SPOT = [0.0, 1.6, -1.65]


def player_display():
    figures = [{"template": "Characters/" + name, "name": name} for name, *_ in CHARACTERS]
    spots = []
    players = []
    for name, *_ in CHARACTERS:
        spots.append({"name": name + " Menu Spot", "position": MENU_SPOT})
        spots.append({"name": name + " Shop Spot", "position": SHOP_SPOT})
        players.append({"player": {"ref": name}, "menuPosition": {"ref": name + " Menu Spot"},
                        "shopPostion": {"ref": name + " Shop Spot"}})
    for figure in figures:
        figure["position"] = MENU_SPOT
    # Only the selected figure stands; the display hides the others when it places it.
    for figure in figures[1:]:
        figure["active"] = False
    return {"name": "Player Display", "components": [{"type": "PlayerManager", "GamePlayers": players}],
            "children": figures + spots}
