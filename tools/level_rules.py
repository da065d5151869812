"""The rules of the shipped level slots that more than one generator needs."""

SLOTS = 100


def shots_for_slot(slot):
    """Shots a level slot gives: 3 for slots 0-49, 4 from slot 50 on (the game's own default
    order, LevelSequence's AddNumbers, builds the same)."""
    return 3 if slot < 50 else 4
