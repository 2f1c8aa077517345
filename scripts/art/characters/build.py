#!/usr/bin/env python3
"""Writes every character SVG and resources/art/characters.json.

Run by hand after changing a look: python3 scripts/art/characters/build.py
The build never runs it; the SVGs it writes are kept in git.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import animal  # noqa: E402
from animal import Pose  # noqa: E402
from guests import FALLBACK, GUESTS  # noqa: E402
import loading  # noqa: E402
import specials  # noqa: E402
import staff  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "resources", "art")

# A blink every two seconds: nine open frames, one closed.
BLINK = dict(frames=9, time=0.2)


class Book:
    """Collects the SVG files and their sprite-book entries."""

    def __init__(self):
        self.files = {}
        self.entries = {}

    def put(self, name, svg):
        self.files[name] = svg.text()

    def sprite(self, name, svg, frames=None, frame_time=None):
        self.put(name, svg)
        entry = {"pivot": [0.5, 1.0]}
        if frames:
            entry["frames"] = frames
            entry["frameTime"] = frame_time
        self.entries[name] = entry

    def write(self):
        os.makedirs(OUT, exist_ok=True)
        for name, text in self.files.items():
            with open(os.path.join(OUT, name + ".svg"), "w") as f:
                f.write(text)
        with open(os.path.join(OUT, "characters.json"), "w") as f:
            json.dump(self.entries, f, indent=1, sort_keys=True)
            f.write("\n")


def blinking(book, name, look):
    book.put(name + "@1", animal.draw(look, Pose(expression="closed")))
    book.sprite(name, animal.draw(look), [name] * BLINK["frames"] + [name + "@1"], BLINK["time"])


def main():
    book = Book()
    blinking(book, "Guest", FALLBACK)
    for i, look in enumerate(GUESTS):
        blinking(book, "Guest_%d" % i, look)
    for part in (specials, staff, loading):
        part.add(book)
    book.write()
    print("wrote %d SVGs to %s" % (len(book.files), OUT))


if __name__ == "__main__":
    main()
