"""The sound player both scenes carry (the menu scene and the gameplay scene): effects such as
button clicks, the putt and the cup on one source, the level's music loop on another."""


def sound_player():
    return {"name": "Sound", "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "SoundManager", "fxSource": {"ref": "."}, "GameplaySource": {"ref": "Music"},
         "gameOver": "gameover", "gameComplete1": "win1", "gameComplete2": "win2", "shoot": "putt",
         "Buttons": "click", "ballHoleSound": "hole",
         "gameplaySounds": ["music1", "music2", "music3", "music4"]}],
        "children": [{"name": "Music", "components": [{"type": "AudioSource", "loop": True, "volume": 0.6,
                                                       "playOnAwake": False}]}]}
