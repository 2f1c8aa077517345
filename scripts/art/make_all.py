#!/usr/bin/env python3
"""Writes our shop art (resources/art/*.svg) and its sprite book (resources/art/shop.json).

The game never runs this; its output is committed. Run it after changing a drawing:
    python3 scripts/art/make_all.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svg  # noqa: E402
import rooms  # noqa: E402
import things  # noqa: E402
import effects  # noqa: E402
import ui  # noqa: E402
import hair  # noqa: E402
import rest  # noqa: E402
import icons  # noqa: E402
import stand_screens  # noqa: E402
import book_screens  # noqa: E402

MODULES = [ui, rooms, things, hair, rest, effects, icons, stand_screens, book_screens]
MODULES.append(__import__("facility_screens"))  # writes its own sprite book
MODULES.append(__import__("waterpark"))  # writes its own sprite book
MODULES.append(__import__("rabbit_screens"))  # writes its own sprite book
MODULES.append(__import__("cloud_screens"))  # writes its own sprite book
MODULES.append(__import__("store_screens"))  # writes its own sprite book
MODULES.append(__import__("tutorial"))  # writes its own sprite book


def main():
    for m in MODULES:
        m.build()
    with open(os.path.join(svg.ART, "shop.json"), "w", encoding="utf-8") as f:
        json.dump({k: svg.BOOK[k] for k in sorted(svg.BOOK)}, f, indent=1)
        f.write("\n")
    print("wrote %d sprites" % len(svg.WRITTEN))


if __name__ == "__main__":
    main()
