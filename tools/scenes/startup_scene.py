"""Writes content/Scenes/Startup.json: the level order, kept across scenes, and the loader that hands
over to the menu after its delay; meanwhile the game's name and a bar that fills as the wait runs."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import content_json  # noqa: E402

PRIMARY_FACE = "#FFB020"
PRIMARY_EDGE = "#C77800"
DELAY = 3  # seconds

camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -8], "rotation": [35, 0, 0],
          "components": [{"type": "Camera", "fieldOfView": 60}]}
sky = {"name": "Sky", "scale": [1600, 1600, 1600],
       "components": [{"type": "MeshRenderer", "mesh": "sphere", "segments": 32, "material": "sky_blue"}]}

BAR_WIDTH = 640
BAR_HEIGHT = 44
loading = {
    "name": "Loading Screen", "components": [{"type": "Canvas"}],
    "children": [
        {"name": "Title", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                   "position": [0, 640], "size": [-96, 160]},
         "components": [{"type": "Text", "text": "Minigolf", "fontSize": 120, "bold": True, "outline": True}]},
        {"name": "Bar", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                 "position": [0, 1180], "size": [BAR_WIDTH, BAR_HEIGHT]},
         "components": [{"type": "Image", "sprite": "rounded", "color": [0.05, 0.08, 0.16, 0.45],
                         "raycastTarget": False},
                        {"type": "LoadingBar", "loader": {"ref": "/Scene Loader"}, "fill": {"ref": "Fill"}}],
         "children": [
             {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [-12, -12]},
              "components": [{"type": "Image", "sprite": "rounded", "color": PRIMARY_FACE, "fillMethod": "Horizontal",
                              "fillAmount": 0, "raycastTarget": False}]},
         ]},
        {"name": "Loading", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                     "position": [0, 1250], "size": [-96, 60]},
         "components": [{"type": "Text", "text": "Loading", "fontSize": 36, "outline": True}]},
    ],
}

scene = {
    "name": "Startup",
    "children": [
        camera, sky,
        {"template": "Shared/Level Order"},
        # Remote configuration, analytics, notifications, the rating prompt and house ads.
        {"template": "Shared/Remote Services"},
        # Spawns the ad controller once per run (it survives every scene load).
        {"name": "Ads Loader", "components": [{"type": "LoadAdsController", "AdsPrefab": "Ads/AdController"}]},
        # Turns each screen's banner marker into a banner shown or hidden (kept across scenes).
        # The network's banners are drawn where they are placed, so no backdrop areas are set.
        {"name": "Banner Background", "components": [{"type": "BannerBackgroundHandler", "staticallyInstanced": True}]},
        {"name": "Scene Loader", "components": [{"type": "LoadSceneManager", "delay": DELAY, "sceneName": "MenuScene"}]},
        loading,
    ],
}

if __name__ == "__main__":
    path = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Scenes", "Startup.json")
    content_json.write(path, scene)
    print("wrote", os.path.relpath(path))
