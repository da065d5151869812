"""Writes the menu screens (content/Menus/*.json), the menu scene
(content/Scenes/MenuScene.json) and the house ads (content/Cross Promotions/). Run: python3 tools/menus/build_menus.py
With --check it writes nothing and fails when the committed files differ from what it makes.
With --written-out DIR it writes only the screens that place template instances (LEVELS, GamePlayShop)
into DIR/Menus/, every instance written out in full, for the tests that compare the two forms."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import content_json  # noqa: E402
from cross_promotions import outputs as cross_promotion_outputs  # noqa: E402
from figures import character_templates  # noqa: E402
from gifts import CARD_TEMPLATE, ball_shop, card_template, gift  # noqa: E402
from level_list import BADGE_TEMPLATE, badge_template, level_list  # noqa: E402
from level_screens import fail, game_end, paused, revive  # noqa: E402
from menu_scene import menu_scene  # noqa: E402
from screens import alert, loading, main_menu, quit_dialog, rate_us, settings, toast  # noqa: E402
from shop import shop  # noqa: E402

CONTENT = os.path.join(HERE, "..", "..", "content")


def outputs():
    screens = {"MAINMENU": main_menu(), "SETTINGS": settings(), "LEVELS": level_list(), "LOADING": loading(),
               "QUIT": quit_dialog(), "ALERT": alert(), "TOAST": toast(), "RATEUS": rate_us()}
    screens.update({"PAUSED": paused(), "GAMEEND": game_end(), "FAIL": fail(), "REVIVE": revive()})
    screens.update({"SHOP": shop(), "Gift": gift(), "GamePlayShop": ball_shop()})
    files = {os.path.join("Menus", name + ".json"): tree for name, tree in screens.items()}
    files[BADGE_TEMPLATE + ".json"] = badge_template()
    files[CARD_TEMPLATE + ".json"] = card_template()
    files[os.path.join("Scenes", "MenuScene.json")] = menu_scene()
    files.update({path + ".json": tree for path, tree in cross_promotion_outputs().items()})
    for path, tree in character_templates().items():
        files[path + ".json"] = tree
    return files


def check():
    stale = content_json.stale_outputs(outputs(), CONTENT)
    for relative in stale:
        print(os.path.join("content", relative), "differs from tools/menus; run python3 tools/menus/build_menus.py")
    return 1 if stale else 0


def write_written_out(folder):
    for name, tree in {"LEVELS": level_list(instanced=False), "GamePlayShop": ball_shop(instanced=False)}.items():
        path = os.path.join(folder, "Menus", name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content_json.format_json(tree) + "\n")


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        sys.exit(check())
    if sys.argv[1:2] == ["--written-out"] and len(sys.argv) == 3:
        write_written_out(sys.argv[2])
        sys.exit(0)
    for relative, tree in outputs().items():
        os.makedirs(os.path.dirname(os.path.join(CONTENT, relative)), exist_ok=True)
        content_json.write(os.path.join(CONTENT, relative), tree)
        print("wrote", os.path.join("content", relative))
