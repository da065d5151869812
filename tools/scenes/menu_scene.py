"""Writes content/Scenes/MenuScene.json: the title and a play button that starts the stored
level (the full menus replace this screen as they arrive)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import content_json  # noqa: E402

PRIMARY_FACE = "#FFB020"
PRIMARY_EDGE = "#C77800"
DARK_TEXT = "#1E2430"

camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 30, -30], "rotation": [35, 0, 0],
          "components": [{"type": "Camera", "fieldOfView": 55}]}
sky = {"name": "Sky", "scale": [1600, 1600, 1600],
       "components": [{"type": "MeshRenderer", "mesh": "sphere", "segments": 32, "material": "sky_blue"}]}
water = {"name": "Water", "position": [0, -8, 40], "scale": [260, 4, 260],
         "components": [{"type": "MeshRenderer", "mesh": "quad", "material": "water_blue"}]}
play_button = {
    "name": "Play", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                             "position": [0, -420], "size": [640, 180]},
    "components": [{"type": "Image", "sprite": "rounded", "color": PRIMARY_EDGE},
                   {"type": "Button", "onClick": [{"target": {"ref": "/Scene Loader"}, "component": "LoadSceneManager",
                                                   "method": "LoadScene"}]}],
    "children": [
        {"name": "Face", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -6], "size": [0, -12]},
         "components": [{"type": "Image", "sprite": "rounded", "color": PRIMARY_FACE, "raycastTarget": False}]},
        {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -6], "size": [0, -12]},
         "components": [{"type": "Text", "text": "Play", "fontSize": 72, "bold": True, "color": DARK_TEXT}]},
    ],
}
menu = {
    "name": "Main Menu", "components": [{"type": "Canvas"}],
    "children": [
        {"name": "Shade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Image", "color": [0.05, 0.08, 0.16, 0.35], "raycastTarget": False}]},
        {"name": "Title", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                   "position": [0, 420], "size": [-96, 160]},
         "components": [{"type": "Text", "text": "Minigolf", "fontSize": 120, "bold": True, "outline": True}]},
        {"name": "Subtitle", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "position": [0, 600], "size": [-96, 80]},
         "components": [{"type": "Text", "text": "100 holes. Pull back, aim, putt.", "fontSize": 48,
                         "outline": True}]},
        play_button,
    ],
}
# Loads the gameplay scene when the play button asks; disabled, so it never loads by itself.
loader = {"name": "Scene Loader",
          "components": [{"type": "LoadSceneManager", "enabled": False, "delay": 0, "sceneName": "Gameplay"}]}

scene = {"name": "MenuScene", "children": [camera, sky, water, menu, loader]}

if __name__ == "__main__":
    path = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Scenes", "MenuScene.json")
    content_json.write(path, scene)
    print("wrote", os.path.relpath(path))
