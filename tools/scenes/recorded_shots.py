"""Writes content/Shared/Recorded Shots.json: the bot's recorded winning shots of every course
(tools/autoplay/solutions), which the game's "Show me" ghost plays. A re-recording
(scripts/content --record) writes this file again from the new solutions."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import content_json  # noqa: E402

HERE = os.path.dirname(__file__)
SOLUTIONS = os.path.join(HERE, "..", "autoplay", "solutions")
CONTENT = os.path.join(HERE, "..", "..", "content")


def course_number(recording):
    return int(recording["course"].rsplit(" ", 1)[-1])


def main():
    recordings = []
    for name in sorted(os.listdir(SOLUTIONS)):
        if name.endswith(".json"):
            with open(os.path.join(SOLUTIONS, name), encoding="utf-8") as f:
                recordings.append(json.load(f))
    recordings.sort(key=course_number)
    courses = [{"course": r["course"],
                "shots": [{"angle": s["angle"], "power": s["power"]} for s in r["shots"]]}
               for r in recordings]
    template = {"name": "Recorded Shots", "components": [{"type": "RecordedShots", "courses": courses}]}
    path = os.path.join(CONTENT, "Shared", "Recorded Shots.json")
    content_json.write(path, template)
    print("wrote", os.path.relpath(path), f"({len(courses)} courses)")


if __name__ == "__main__":
    main()
