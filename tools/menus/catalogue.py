"""The customization catalogue: 31 balls, five sticks, and per character four outfits, with how
each item is unlocked. The first item of each row is free; coin prices climb along a row and
the other items ask for rewarded ads. The ball list is shared by every character, the
in-level ball shop and the gameplay scene's ball looks, index for index."""

COINS, AD = "Coins", "RewardedAd"

# (label, material, colour, secondary colour, pattern); patterns need mesh UVs on a sphere.
BALLS = [
    ("White", "ball_white", "#FAFAF7", None, None),
    ("Red", "ball_red", "#E53935", None, None),
    ("Orange", "ball_orange", "#FB8C00", None, None),
    ("Yellow", "ball_yellow", "#FDD835", None, None),
    ("Green", "ball_green", "#43A047", "#FAFAF7", "checker"),  # white checks: it reads on the green
    ("Blue", "ball_blue", "#1E88E5", None, None),
    ("Purple", "ball_purple", "#8E24AA", None, None),
    ("Pink", "ball_pink", "#EC407A", None, None),
    ("Black", "ball_black", "#34363A", None, None),
    ("Gold", "ball_gold", "#FFD23F", None, None),
    ("Racing", "ball_checker", "#FAFAF7", "#E53935", "checker"),
    ("Cyan", "ball_cyan", "#26C6DA", None, None),
    ("Lime", "ball_lime", "#C0CA33", None, None),
    ("Navy", "ball_navy", "#283593", None, None),
    ("Coral", "ball_coral", "#FF7F61", None, None),
    ("Mint Check", "ball_check_mint", "#E0F7EF", "#26A69A", "checker"),
    ("Sky Check", "ball_check_sky", "#E3F2FD", "#1E88E5", "checker"),
    ("Bee", "ball_check_bee", "#FDD835", "#34363A", "checker"),
    ("Grape Check", "ball_check_grape", "#F3E5F5", "#8E24AA", "checker"),
    ("Lava", "ball_check_lava", "#FB8C00", "#B71C1C", "checker"),
    ("Oak", "ball_wood_oak", "#C68A4E", "#8C5A2E", "wood"),
    ("Walnut", "ball_wood_walnut", "#7A4E2A", "#4E3018", "wood"),
    ("Pebble", "ball_stone_pebble", "#B0B6BE", "#767B84", "stone"),
    ("Moon", "ball_stone_moon", "#ECEFF1", "#9EA7AD", "stone"),
    ("Ruby Rock", "ball_stone_ruby", "#E57373", "#8E2424", "stone"),
    ("Jade", "ball_stone_jade", "#81C784", "#2E7D32", "stone"),
    ("Turf", "ball_grass_turf", "#66BB6A", "#2E7D32", "grass"),
    ("Frost", "ball_grass_frost", "#E1F5FE", "#81D4FA", "grass"),
    ("Candy", "ball_check_candy", "#FFFFFF", "#EC407A", "checker"),
    ("Night Check", "ball_check_night", "#34363A", "#FFD23F", "checker"),
    ("Glow", "ball_glow", "#FFFFFF", None, None),
]
assert len(BALLS) == 31


def ball_price(index):
    """Ball 0 is free; odd balls sell for coins (100 more every two balls), even ones for ads."""
    if index == 0:
        return COINS, 0, 1
    if index % 2 == 1:
        return COINS, 100 + 50 * (index // 2), 1
    return AD, 100, 1 + (index // 10)


# (label, material of the stick's shaft, method, price, ads)
STICKS = [
    ("Classic", "wood_dark", COINS, 0, 1),
    ("Silver", "pole_white", COINS, 150, 1),
    ("Ruby", "prop_red", AD, 100, 2),
    ("Golden", "ring_gold", COINS, 400, 1),
    ("Ocean", "prop_blue", AD, 100, 3),
]

OUTFIT_PRICES = [(COINS, 0, 1), (COINS, 200, 1), (AD, 100, 2), (COINS, 500, 1)]


def ball_materials():
    """The ball materials the catalogue adds to content/Materials.json."""
    out = {}
    for _, material, colour, secondary, pattern in BALLS:
        entry = {"color": colour, "uv": "mesh"}
        if secondary:
            entry["secondaryColor"] = secondary
        if pattern:
            entry["texture"] = pattern
            entry["textureScale"] = 4.0
        if material == "ball_glow":
            entry["emissive"] = "#3A2A55"
        out[material] = entry
    return out
