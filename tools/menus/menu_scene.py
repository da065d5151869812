"""The menu scene: camera, sky and a small island with the player display, the persistent menu
controller, the header bar and the sound player."""
from figures import player_display
from sound_player import sound_player
from ui import COIN_GOLD, DARK_TEXT, SIDE, TOP, button, call, canvas, icon, node, rect, text

camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 5.5, -15], "rotation": [17, 0, 0],
          "components": [{"type": "Camera", "fieldOfView": 50}]}
light = {"name": "Light", "components": [{"type": "Light", "direction": [-0.3, -1, 0.5]}]}
sky = {"name": "Sky", "scale": [1600, 1600, 1600],
       "components": [{"type": "MeshRenderer", "mesh": "sphere", "segments": 32, "material": "sky_blue"}]}
water = {"name": "Water", "position": [0, -3, 40], "scale": [400, 1, 400],
         "components": [{"type": "MeshRenderer", "mesh": "quad", "material": "water_blue"}]}


def mesh(name, shape, material, position, scale, **extra):
    comp = {"type": "MeshRenderer", "mesh": shape, "material": material}
    comp.update(extra)
    return {"name": name, "position": position, "scale": scale, "components": [comp]}


# A green on a stone base with a flag, and the figure beside it holding a putter.
island = {"name": "Island", "position": [0, -1.2, 0], "children": [
    mesh("Base", "cylinder", "wall_stone", [0, -0.6, 0], [7, 1.2, 7]),
    mesh("Green", "cylinder", "carpet_green", [0, 0.05, 0], [6.4, 0.3, 6.4]),
    mesh("Cup", "cylinder", "hole_dark", [2.0, 0.21, 1.2], [0.5, 0.02, 0.5]),
    mesh("Pole", "cylinder", "pole_white", [2.0, 1.4, 1.2], [0.06, 2.4, 0.06]),
    mesh("Flag", "box", "flag_red", [2.35, 2.35, 1.2], [0.7, 0.45, 0.04]),
]}
menu_manager = {"name": "Menu Manager", "components": [{"type": "MenuManager", "isInstance": True}]}
# A level left from the pause or fail screen comes back frozen; the menus run at full speed.
time_scale = {"name": "Time Scale", "components": [{"type": "TimeScaleHandler", "timeScaleValue": 1}]}

ROUND = 150  # px, the header's round buttons


def header():
    y = TOP - 30
    coins = button("Coins", rect((0.5, 0), (0, y), (340, ROUND), pivot=(0.5, 0)),
                   [call("/Header", "HeaderMenuListener", "CoinButtonClicked")], style="secondary",
                   children=[icon("coin", 96, COIN_GOLD, (-110, -6)),
                             node("Amount", rect((0.5, 0.5), (40, -6), (220, 110)),
                                  [text("50", 64, bold=True, color=DARK_TEXT)])])
    back = button("Back", rect((0, 0), (SIDE, y), (ROUND, ROUND), pivot=(0, 0)),
                  [call("/Header", "HeaderMenuListener", "BackButtonClicked")], style="secondary",
                  children=[icon("back", 84)])
    back["active"] = False
    settings = button("Settings", rect((1, 0), (-SIDE, y), (ROUND, ROUND), pivot=(1, 0)),
                      [call("/Header", "HeaderMenuListener", "SettingsButtonClicked")], style="secondary",
                      children=[icon("gear", 90)])
    profile = button("Profile", rect((1, 0), (-SIDE - ROUND - 32, y), (ROUND, ROUND), pivot=(1, 0)),
                     [call("/Header", "HeaderMenuListener", "ProfileButtonClicked")], style="secondary",
                     children=[icon("person", 90)])
    return canvas("Header", 10, [back, coins, profile, settings],
                  [{"type": "HeaderMenuListener", "coinsText": {"ref": "Coins/Amount"},
                    "settingsButton": {"ref": "Settings"}, "backbButton": {"ref": "Back"},
                    "shopButton": {"ref": "Profile"}}])


def menu_scene():
    return {"name": "MenuScene", "children": [camera, light, sky, water, island, player_display(), menu_manager,
                                              time_scale, header(), sound_player()]}
