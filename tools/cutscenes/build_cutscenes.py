"""Writes the cutscenes (content/Cutscenes/*.json) and the cutscene scene
(content/Scenes/Cutscene.json); the characters they bind are the menu scene's
(tools/menus/figures.py).
Run: python3 tools/cutscenes/build_cutscenes.py; with --check it writes nothing and fails when
the committed files differ.

Each cutscene is a root (placed by whoever instantiates it) with the stage, the timeline's
director (whose characters become the root's children), the end object that the timeline
switches on last, and a skip control. Units are world units (decimetres in a level); the
stage is seen from (0, 6, -8) looking 35 degrees down, the figure faces -z (the camera)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "menus"))
import content_json  # noqa: E402
from ui import SIDE, TOP, button, call, canvas, icon, node, rect, text  # noqa: E402

CONTENT = os.path.join(HERE, "..", "..", "content")
CHARACTERS = ["Characters/Sam", "Characters/Kiki"]  # by character index, written by tools/menus


def mesh(name, shape, material, position, scale, active=True, rotation=None):
    out = {"name": name, "position": position, "scale": scale,
           "components": [{"type": "MeshRenderer", "mesh": shape, "material": material}]}
    if rotation:
        out["rotation"] = rotation
    if not active:
        out["active"] = False
    return out


def stage():
    return {"name": "Stage", "children": [
        mesh("Base", "cylinder", "wall_stone", [0, -0.75, 0.5], [9, 1.2, 9]),
        mesh("Green", "cylinder", "carpet_green", [0, -0.1, 0.5], [8.4, 0.2, 8.4]),
        mesh("Cup", "cylinder", "hole_dark", [2.4, 0.01, 2.2], [0.6, 0.02, 0.6]),
        mesh("Pole", "cylinder", "pole_white", [2.4, 1.4, 2.2], [0.06, 2.8, 0.06]),
        mesh("Flag", "box", "flag_red", [2.8, 2.5, 2.2], [0.8, 0.5, 0.04]),
    ]}


def keys(*frames):
    return [value for frame in frames for value in frame]


def track(output, prop, frames, path=None):
    out = {"output": output, "property": prop, "keys": keys(*frames)}
    if path:
        out["path"] = path
    return out


PLAYER, END, BALL = 0, 1, 2


def walk_up_and_putt(start_x, duration):
    """The figure walks up from the side, swings, the ball rolls into the cup, and it cheers."""
    walk_end = 1.6
    steps = [(t * walk_end / 6, start_x + (-0.55 - start_x) * t / 6, 0.12 if t % 2 else 0.0, -0.8 + 0.8 * t / 6)
             for t in range(7)]
    facing = 90 if start_x < 0 else -90
    return [
        track(PLAYER, "position", [(t, x, y, z) for t, x, y, z in steps] +
              [(3.3, -0.55, 0, 0), (3.55, -0.55, 0.7, 0), (3.8, -0.55, 0, 0), (4.05, -0.55, 0.7, 0),
               (4.3, -0.55, 0, 0)]),
        track(PLAYER, "rotation", [(0, 0, facing, 0), (walk_end, 0, facing, 0), (walk_end + 0.3, 0, 0, 0),
                                   (3.3, 0, 0, 0), (3.5, 0, 180, 0), (3.8, 0, 180, 0)]),
        track(PLAYER, "rotation", [(0, 0, 0, 0), (2.0, 0, 0, 0), (2.4, -55, 0, 0), (2.6, 30, 0, 0), (2.9, 0, 0, 0)],
              "Swing"),
        track(PLAYER, "rotation", [(0, 0, 0, 0), (3.3, 0, 0, 0), (3.45, 0, 0, 160), (4.3, 0, 0, 160)], "Cheer Arm"),
        # The figure's own ball waits at its feet; at the hit the stage's ball rolls on from there.
        track(PLAYER, "active", [(0, 1), (2.55, 0)], "Balls"),
        track(BALL, "position", [(0, 0, 0.21, -0.7), (2.55, 0, 0.21, -0.7), (3.2, 2.4, 0.21, 2.2), (3.3, 2.4, -0.3, 2.2)]),
        track(BALL, "active", [(0, 0), (2.55, 1), (3.3, 0)]),
        track(END, "active", [(0, 0), (duration, 1)]),
    ]


def cheer(spin, duration):
    """After a win: the figure jumps with the arms up (and spins in the second variant)."""
    jumps = []
    for i in range(4):
        t = 0.3 + i * 0.6
        jumps += [(t, 0, 0, 0), (t + 0.3, 0, 0.9, 0)]
    jumps.append((0.3 + 4 * 0.6, 0, 0, 0))
    turn = [(0, 0, 180, 0), (0.3, 0, 180, 0), (2.7, 0, 180 + (720 if spin else 0), 0)]
    return [
        track(PLAYER, "position", [(0, 0, 0, 0)] + jumps),
        track(PLAYER, "rotation", turn),
        track(PLAYER, "rotation", [(0, 0, 0, 0), (0.3, 0, 0, -160), (duration, 0, 0, -160)], "Swing"),
        track(PLAYER, "rotation", [(0, 0, 0, 0), (0.3, 0, 0, 160), (duration, 0, 0, 160)], "Cheer Arm"),
        track(PLAYER, "active", [(0, 0)], "Balls"),
        track(BALL, "active", [(0, 0)]),
        track(END, "active", [(0, 0), (duration, 1)]),
    ]


def skip_control():
    return canvas("Skip Control", 15, [
        button("Skip", rect((1, 0), (-SIDE, TOP - 30), (300, 160), pivot=(1, 0)),
               [call("/Director", "CutSceneActivePlayer", "SkipToEnd")], "Skip", "secondary",
               children=[icon("skip", 64, pos=(-90, -6))], text_size=60)])


def caption(value):
    return canvas("Caption", 14, [node("Text", rect((0.5, 1), (0, -260), (1000, 150), pivot=(0.5, 1)),
                                       [text(value, 96, bold=True, outline=True)])])


def cutscene(name, tracks, duration, end_cutscene, title):
    # The skip button's caption sits right of its icon.
    control = skip_control()
    control["children"][0]["children"][1]["rect"]["position"] = [40, -6]
    return {"name": name, "children": [
        stage(),
        mesh("Ball", "sphere", "ball_white", [0, 0.21, -0.7], [0.42, 0.42, 0.42]),
        {"name": "Director", "components": [
            {"type": "PlayableDirector", "duration": duration,
             "outputs": [{"streamName": "Player"}, {"streamName": "End", "source": {"ref": "../End"}},
                         {"streamName": "Ball", "source": {"ref": "../Ball"}}],
             "tracks": tracks},
            {"type": "CutSceneActivePlayer", "playableDirector": {"ref": "."}, "gamePlayers": CHARACTERS}]},
        {"name": "End", "active": False, "components": [{"type": "CutsceneHandler", "isEndCutScene": end_cutscene}]},
        caption(title),
        control,
    ]}


def cutscene_scene():
    return {"name": "Cutscene", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -8], "rotation": [35, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 60}]},
        {"name": "Light", "components": [{"type": "Light", "direction": [-0.3, -1, 0.5]}]},
        {"name": "Sky", "scale": [1600, 1600, 1600],
         "components": [{"type": "MeshRenderer", "mesh": "sphere", "segments": 32, "material": "sky_blue"}]},
        {"name": "Time Scale", "components": [{"type": "TimeScaleHandler", "timeScaleValue": 1}]},
        {"name": "Cutscene Manager", "components": [{"type": "CutsceneManager"}]},
    ]}


def outputs():
    files = {
        "Cutscenes/START": cutscene("START", walk_up_and_putt(-3.5, 4.6), 4.6, False, "Let's play!"),
        "Cutscenes/STARTA": cutscene("STARTA", walk_up_and_putt(3.0, 4.6), 4.6, False, "Tee time!"),
        "Cutscenes/WIN": cutscene("WIN", cheer(False, 3.2), 3.2, True, "Hole in!"),
        "Cutscenes/WINA": cutscene("WINA", cheer(True, 3.2), 3.2, True, "Great putt!"),
        "Scenes/Cutscene": cutscene_scene(),
    }
    return {path + ".json": tree for path, tree in files.items()}


def check():
    stale = content_json.stale_outputs(outputs(), CONTENT)
    for relative in stale:
        print("content/" + relative, "differs from tools/cutscenes; run python3 tools/cutscenes/build_cutscenes.py")
    return 1 if stale else 0


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        sys.exit(check())
    for relative, tree in outputs().items():
        path = os.path.join(CONTENT, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        content_json.write(path, tree)
        print("wrote", "content/" + relative)
