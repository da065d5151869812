"""Writes the menu screens (content/Menus/*.json) and the menu scene
(content/Scenes/MenuScene.json). Run: python3 tools/menus/build_menus.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import content_json  # noqa: E402
from level_list import level_list  # noqa: E402
from menu_scene import menu_scene  # noqa: E402
from screens import alert, loading, main_menu, quit_dialog, settings, toast  # noqa: E402

CONTENT = os.path.join(HERE, "..", "..", "content")


def outputs():
    screens = {"MAINMENU": main_menu(), "SETTINGS": settings(), "LEVELS": level_list(), "LOADING": loading(),
               "QUIT": quit_dialog(), "ALERT": alert(), "TOAST": toast()}
    files = {os.path.join("Menus", name + ".json"): tree for name, tree in screens.items()}
    files[os.path.join("Scenes", "MenuScene.json")] = menu_scene()
    return files


if __name__ == "__main__":
    os.makedirs(os.path.join(CONTENT, "Menus"), exist_ok=True)
    for relative, tree in outputs().items():
        content_json.write(os.path.join(CONTENT, relative), tree)
        print("wrote", os.path.join("content", relative))
