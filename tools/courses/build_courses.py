"""Writes content/Levels/Level N.json for every course defined in the band modules (band*.py),
and the ground looks every course nests (content/Shared/Ground Looks.json).

    python3 tools/courses/build_courses.py          # all courses
    python3 tools/courses/build_courses.py 3 7      # only courses 3 and 7
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

import importlib  # noqa: E402
import glob  # noqa: E402

import content_json  # noqa: E402
import course as course_module  # noqa: E402
from level_rules import shots_for_slot  # noqa: E402

CONTENT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "content")
LEVELS_DIR = os.path.join(CONTENT_DIR, "Levels")


def main(argv):
    wanted = {int(a) for a in argv}
    courses = []
    # Every band module (band0.py, band1.py, ...) contributes its courses.
    for path in sorted(glob.glob(os.path.join(os.path.dirname(__file__), "band*.py"))):
        courses += importlib.import_module(os.path.basename(path)[:-3]).courses()
    numbers = [c.number for c in courses]
    assert len(numbers) == len(set(numbers)), "two courses share a number"
    os.makedirs(LEVELS_DIR, exist_ok=True)
    looks = os.path.join(CONTENT_DIR, course_module.GROUND_LOOKS + ".json")
    content_json.write(looks, course_module.GROUND_LOOKS_TEMPLATE)
    for course in courses:
        if wanted and course.number not in wanted:
            continue
        path = os.path.join(LEVELS_DIR, f"Level {course.number}.json")
        content_json.write(path, course.template(shots_for_slot(course.number - 1)))
        print(f"wrote {os.path.relpath(path)}: {course.title}")


if __name__ == "__main__":
    main(sys.argv[1:])
