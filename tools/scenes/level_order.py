"""Writes content/Shared/Level Order.json: the shipped order of the 100 level slots.

Slot i plays course i + 1 with 3 shots for slots 0-49 and 4 from slot 50 on (the order the
LevelSequence editor action AddNumbers builds). Slots whose course is not built yet replay the
built courses in turn, so every course the order names exists."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import content_json  # noqa: E402
from level_rules import SLOTS, shots_for_slot  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


def built_courses():
    levels = os.path.join(CONTENT, "Levels")
    numbers = []
    for name in os.listdir(levels):
        if name.startswith("Level ") and name.endswith(".json"):
            numbers.append(int(name[len("Level "):-len(".json")]))
    return sorted(numbers)


def main():
    built = set(built_courses())
    ordered = sorted(built)
    seq = []
    for slot in range(SLOTS):
        course = slot + 1 if slot + 1 in built else ordered[slot % len(ordered)]
        seq.append({"levelNo": course - 1, "totalShhots": shots_for_slot(slot)})
    order = {"name": "Level Order",
             "components": [{"type": "LevelSequence", "isInstance": True, "arrayNumbers": SLOTS,
                             "levelsData": {"levelsSeq": seq}},
                            {"type": "KeepAcrossScenes"}]}
    path = os.path.join(CONTENT, "Shared", "Level Order.json")
    content_json.write(path, order)
    print("wrote", os.path.relpath(path), f"({len(built)} courses built)")


if __name__ == "__main__":
    main()
