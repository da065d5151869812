"""Writes content/Scenes/Gameplay.json: the camera, light and sky, the ball with its force slider, the
hole, the level controller and the level loader. Units are decimetres (see tools/courses/course.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "menus"))
import content_json  # noqa: E402
from catalogue import BALLS  # noqa: E402
from level_screens import hud  # noqa: E402
from sound_player import sound_player  # noqa: E402

BALL_RADIUS = 0.2135
HOLE_RADIUS = 0.54      # a real cup is 108 mm across
CUP_DEPTH = 0.9         # as deep as the courses cut it
GRAVITY = -98.1         # 9.81 m/s^2 in decimetres

camera = {
    "name": "Main Camera", "tag": "MainCamera", "position": [0, 24.2135, -14], "rotation": [47, 0, 0],
    "components": [
        {"type": "Camera", "fieldOfView": 55, "nearClip": 0.3, "farClip": 900},
        {"type": "GolfCamera", "offset": [0, 24, -15], "camSpeed": 0.35, "Tutorial": {"ref": "/Drag Hint"}},
        # Opens every level over the cup and glides back to the tee (a touch skips it).
        {"type": "HolePreview", "holdSeconds": 0.6, "travelSeconds": 1.6},
    ],
}

light = {"name": "Sun", "components": [{"type": "Light"}]}
sky = {"name": "Sky", "scale": [1600, 1600, 1600],
       "components": [{"type": "MeshRenderer", "mesh": "sphere", "segments": 32, "material": "sky_blue"}]}

# A lake under every course: a ball that leaves the green splashes into it.
water = {"name": "Water", "position": [0, -8, 40], "scale": [260, 4, 260],
         "components": [{"type": "MeshRenderer", "mesh": "quad", "material": "water_blue"},
                        {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, -0.5, 0], "isTrigger": True},
                        {"type": "WaterPartticlesHandler", "particlestoInstentiate": {"ref": "/Splash"},
                         "trans": {"ref": "/Splash"}}]}
# A ball below every green is on its way into the lake: the camera holds above the water
# until the ball is back on the tee.
lake_stop = {"name": "Lake Stop", "position": [0, -6, 40], "scale": [260, 2, 260],
             "components": [{"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": True},
                            {"type": "CameraSwitchTrigger"}]}
splash = {"name": "Splash", "components": [{"type": "ParticleSystem", "burstCount": 30, "lifetime": 0.9, "speed": 12,
                                            "spreadDegrees": 30, "gravity": -60, "size": 0.25,
                                            "color": [0.85, 0.95, 1.0, 0.9]}]}
# The win moment: confetti and sparkles where the ball came to rest (the cup, or a funnel's
# centre), fired when the ball is holed.
CONFETTI = ["#FFD23F", "#FF5A5F", "#3FA9F5", "#7ED957", "#B57BFF", "#FFFFFF"]
celebration = {
    "name": "Celebration",
    "components": [{"type": "Celebration", "at": {"ref": "/Ball"}, "lift": 0.5,
                    "bursts": [{"ref": "Confetti"}, {"ref": "Sparkles"}]}],
    "children": [
        {"name": "Confetti", "components": [{"type": "ParticleSystem", "burstCount": 70, "lifetime": 1.8, "speed": 16,
                                             "spreadDegrees": 35, "gravity": -22, "size": 0.32, "endSize": 0.26,
                                             "palette": CONFETTI, "round": False, "spinDegrees": 540,
                                             "maxParticles": 90}]},
        {"name": "Sparkles", "components": [{"type": "ParticleSystem", "burstCount": 36, "lifetime": 0.9, "speed": 7,
                                             "spreadDegrees": 85, "gravity": -4, "size": 0.34, "endSize": 0.06,
                                             "color": [1.0, 0.95, 0.65, 1.0], "maxParticles": 48}]},
    ],
}
theme = {"name": "Theme", "components": [{"type": "ThemeManager", "Water": {"ref": "/Water"}, "Sky": {"ref": "/Sky"},
                                          "waterMat": ["water_blue", "water_dusk", "water_mint", "water_violet", "water_night"],
                                          "skyMat": ["sky_blue", "sky_dusk", "sky_mint", "sky_violet", "sky_night"]}]}

force_slider = {
    "name": "Force Slider", "rotation": [0, -90, 0],
    # Drawn along the shot line from the ball: 5 units long at full charge.
    "rect": {"size": [500, 44]},
    "components": [{"type": "Canvas", "renderMode": "WorldSpace", "unitsPerPixel": 0.01},
                   {"type": "Slider", "fillRect": {"ref": "Fill"}}],
    "children": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Image", "color": [0, 0, 0, 0.35], "sprite": "rounded"}]},
        {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]},
         "components": [{"type": "Image", "color": "#4CD964", "sprite": "rounded"}]},
    ],
}

# One look per ball of the catalogue, by ball index; BallSelection shows the selected one.
ball_looks = [{"name": "Ball Look " + material.removeprefix("ball_"), "active": False, "scale": [BALL_RADIUS * 2] * 3,
               "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": material, "blobShadow": True}]}
              for _, material, _, _, _ in BALLS]

# A little air drag and no rolling resistance of its own (the green keeps its share): the roll
# then grows about in step with the pull, rather than with its square.
BALL_BODY = {"type": "Rigidbody", "mass": 0.0459, "continuousCollision": True, "drag": 0.4, "angularDrag": 0.4}
BALL_COLLIDER = {"type": "SphereCollider", "radius": BALL_RADIUS, "material": {"preset": "ball", "rollingFriction": 0.006}}
BALL_MIDDLE_COLLIDER = {"type": "SphereCollider", "radius": 0.06}
BALL_SPIRAL = {"type": "RotateAround", "degree": 300, "speed": 2.0}  # a funnel's carry

ball = {
    "name": "Ball", "tag": "Ball", "position": [0, BALL_RADIUS, 4],
    "components": [
        BALL_BODY,
        BALL_COLLIDER,
        BALL_SPIRAL,
        {"type": "GolfBall",
         # The dead zone is on screen: a pull under 36 logical px is no shot (minPullPixels),
         # so the shortest shot made still rolls the ball a few of its own widths.
         "minForceDistance": 0, "maxForceDistance": 10, "potentialForceSensitivity": 1, "minPullPixels": 36,
         "potentialForceCoefficient": 16, "forceMode": "Force",
         # Under 2 cm/s a ball is at rest: it stops there instead of creeping for seconds.
         "maxMovementDistance": 150, "forceToStop": True, "velocityThreshold": 0.2, "stopVelocityLerp": 0,
         "sliderCanvas": {"ref": "Force Slider"}, "slider": {"ref": "Force Slider"},
         "sliderFillAreaImage": {"ref": "Force Slider/Fill"},
         # From a light lime (it stands apart from the green carpet inside the slider's dark
         # edge) to red at full charge.
         "color1": [0.62, 1.0, 0.3, 1], "color2": [1.0, 0.16, 0.12, 1]},
        {"type": "BallSelection", "balls": [{"ref": look["name"]} for look in ball_looks]},
    ],
    "children": ball_looks + [
        # The ball's middle: the funnels' win spheres wait for this one.
        {"name": "Ball Middle", "tag": "BallMid", "components": [BALL_MIDDLE_COLLIDER]},
        force_slider,
    ],
}

# The "Show me" ghost: the ball's body and colliders again (the same shape rolls alike) under
# another tag, so nothing that waits for the ball hears of it, and a translucent look. Its aim
# line is a bar one unit long along +z from the ghost, stretched by each shot's power.
ghost = {
    "name": "Ghost Ball", "tag": "Ghost", "active": False, "position": [0, BALL_RADIUS, 4],
    "components": [
        {**BALL_BODY, "passesThroughBodies": True},
        BALL_COLLIDER,
        BALL_SPIRAL,
        {"type": "GhostBall", "aimLine": {"ref": "/Ghost Aim"}, "aimSeconds": 1.0, "aimLineLength": 8,
         "holedSeconds": 1.5},
    ],
    "children": [
        {"name": "Ghost Look", "scale": [BALL_RADIUS * 2] * 3,
         "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "ghost_ball", "blobShadow": True}]},
        {"name": "Ghost Middle", "components": [BALL_MIDDLE_COLLIDER]},
    ],
}
ghost_aim = {
    "name": "Ghost Aim", "active": False,
    "children": [{"name": "Bar", "position": [0, -BALL_RADIUS + 0.02, 0.5], "scale": [0.3, 0.02, 1],
                  "components": [{"type": "MeshRenderer", "mesh": "box", "material": "ghost_aim"}]}],
}

# The flag's colour by level band, picked like the ground's look (index 0: the first ten
# holes), each one standing out from that band's ground and water.
FLAG_LOOKS = ["flag_red", "flag_yellow", "flag_blue", "flag_yellow", "flag_green", "flag_orange", "flag_yellow",
              "flag_violet"]

hole = {
    "name": "Hole", "position": [0, BALL_RADIUS, 30],
    "components": [
        {"type": "SphereCollider", "radius": HOLE_RADIUS, "isTrigger": True},
        {"type": "GolfHole", "safeRadius": 0.2, "maxContactTime": 0.6, "gravityForce": 3000, "vortexStrength": 3000,
         "sinkDepth": 0.3, "dropNudge": 2.2,
         # The win moment as the ball drops: the chimes and the confetti (a funnel's ball is
         # captured here too, shortly after its win sphere).
         "ballCapturedEvent": [{"target": {"ref": "/Sound"}, "component": "SoundManager", "method": "PlayFx",
                                "arg": 3},
                               {"target": {"ref": "/Celebration"}, "component": "Celebration", "method": "Fire"}]},
        # A ball that ran past the cup shows through the flag instead of hiding behind it.
        {"type": "FlagFade", "parts": [{"ref": "Flag Pole"}, {"ref": "Flag"}], "ballRadius": BALL_RADIUS},
    ],
    "children": [
        # The cup is cut into every green (tools/courses/course.py); this lines it, just inside
        # the green's own wall, and only its inside is drawn.
        {"name": "Cup", "position": [0, -BALL_RADIUS - CUP_DEPTH / 2, 0],
         "scale": [HOLE_RADIUS * 2 - 0.01, CUP_DEPTH, HOLE_RADIUS * 2 - 0.01],
         "components": [{"type": "MeshRenderer", "mesh": "cup", "segments": 32, "material": "hole_dark"}]},
        # A flat white ring round the hole's edge.
        {"name": "Rim", "position": [0, -BALL_RADIUS + 0.003, 0], "scale": [HOLE_RADIUS * 2 + 0.16, 0.2, HOLE_RADIUS * 2 + 0.16],
         "components": [{"type": "MeshRenderer", "mesh": "ring", "segments": 32, "innerRadius": 0.03,
                         "material": "kerb_white"}]},
        # The pole stands on the cup's bottom.
        {"name": "Flag Pole", "position": [0, (6.7 - BALL_RADIUS - CUP_DEPTH) / 2, 0],
         "scale": [0.08, 6.7 + BALL_RADIUS + CUP_DEPTH, 0.08],
         "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": "wall_white"}]},
        {"name": "Flag", "position": [0.75, 6.1, 0], "scale": [1.5, 1.0, 0.05],
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": "flag_red"},
                        {"type": "ChangeMaterail", "Materials": FLAG_LOOKS}]},
    ],
}

# Placed by the ball every frame (DragHint), clear of the cup and of the HUD's bottom row.
hint = {
    "name": "Drag Hint", "active": False,
    "components": [{"type": "Canvas", "sortingOrder": 1},
                   {"type": "DragHint", "ball": {"ref": "/Ball"}, "hand": {"ref": "Hand"}, "below": 60, "pull": 90,
                    "period": 1.6, "pulse": 0.1, "cup": {"ref": "/Hole"}, "caption": {"ref": "Text"},
                    # Any screen over the HUD (the level screens, the ball shop) hides the hint.
                    "coveredFromOrder": 6, "bottomClear": 300}],
    "children": [
        # A white hand with a soft dark edge, so it reads on white kerbs and pale water alike.
        {"name": "Hand", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                  "position": [0, -330], "size": [150, 150]},
         "children": [
             {"name": "Edge", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 3], "size": [14, 14]},
              "components": [{"type": "Image", "sprite": "hand", "color": [0.1, 0.13, 0.2, 0.55],
                              "preserveAspect": True, "raycastTarget": False}]},
             {"name": "Face", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "components": [{"type": "Image", "sprite": "hand", "color": [1, 1, 1, 0.95], "preserveAspect": True,
                              "raycastTarget": False}]},
         ]},
        {"name": "Text", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "position": [0, -350], "size": [-440, 120]},
         "components": [{"type": "Text", "text": "Pull back from the ball to aim, let go to putt",
                         "fontSize": 44, "outline": True}]},
    ],
}

# Shown for a moment when a shot leaves the course, while the ball is on its way back.
out_of_bounds = {
    "name": "Out Of Bounds",
    "components": [{"type": "OutOfBoundsNotice", "notice": {"ref": "Notice"}, "showSeconds": 1.5}],
    "children": [{
        "name": "Notice", "active": False,
        "components": [{"type": "Canvas", "sortingOrder": 2}],
        "children": [{"name": "Text", "rect": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5],
                                               "position": [0, -360], "size": [-96, 140]},
                      "components": [{"type": "Text", "text": "Out of bounds: +1 shot", "fontSize": 64,
                                      "outline": True}]}],
    }],
}

manager = {
    "name": "Game Manager",
    "components": [{"type": "GolfGameManager", "infiniteShoot": True, "gameOverByBallIsInHoleEventDelay": 1.5,
                    "fallDownReturnDelay": 1.0, "restartWithoutMenuDelay": 1.5,
                    "gameOverByBallIsInHoleEvent": [
                        {"target": {"ref": "/HUD"}, "component": "GameplayUIManager", "method": "LoadGameEndMenu"},
                        {"target": {"ref": "/Level Loader"}, "component": "SwitchLevel", "method": "OnGameComplete"}]}],
}

scene = {
    "name": "Gameplay",
    "children": [
        {"name": "Physics", "components": [{"type": "PhysicsSetup", "gravity": [0, GRAVITY, 0]}]},
        sound_player(), camera, light, sky, water, lake_stop, splash, celebration, theme, hint, out_of_bounds,
        {"name": "Time Scale", "components": [{"type": "TimeScaleHandler", "timeScaleValue": 1}]},
        {"template": "Shared/Level Order"},
        {"template": "Shared/Recorded Shots"},
        {"name": "Level Loader", "components": [{"type": "SwitchLevel"}]},
        # Tells the course's ground pieces to take the material of the level's band.
        {"name": "Ground Material", "components": [{"type": "GroundMaterial"}]},
        ball, ghost, ghost_aim, hole, manager, hud("/Ball", "/Ghost Ball"),
    ],
}

if __name__ == "__main__":
    path = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Scenes", "Gameplay.json")
    content_json.write(path, scene)
    print("wrote", os.path.relpath(path))
