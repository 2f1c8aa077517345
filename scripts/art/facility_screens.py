"""The facility screens' own marks: an empty category slot, the selected item's
frame and the special-item star. Their sprite book is resources/art/facility_screens.json."""
import json
import os

from svg import (ART, NO, WHITE, Svg, circle, dark, fill, light, path, poly, rect, save, shadow,
                 star_points)

BOOK = {}


def empty_slot():
    # A faint outline with a plus: nothing of this kind is owned yet.
    sv = Svg(64, 64, line=3)
    sv.add(rect(6, 6, 52, 52, 12, fill=light(fill("cream"), 0.3), stroke=dark("panel"), opacity=0.7),
           path("M32 20 L32 44 M20 32 L44 32", fill=NO, stroke=dark("panel"), stroke_width=4))
    save("Facility_Slot_Empty", sv)


def selected_frame():
    # A gold rim around the chosen item's cell; its middle stays clear.
    sv = Svg(96, 96, line=3)
    sv.add(path("M22 4 L74 4 Q92 4 92 22 L92 74 Q92 92 74 92 L22 92 Q4 92 4 74 L4 22 Q4 4 22 4 Z "
                "M24 12 Q12 12 12 24 L12 72 Q12 84 24 84 L72 84 Q84 84 84 72 L84 24 Q84 12 72 12 Z",
                fill=fill("gold"), stroke=dark("gold"), fill_rule="evenodd"))
    save("Facility_Selected", sv)
    BOOK["Facility_Selected"] = {"slice": [24, 24, 24, 24]}


def special_star():
    sv = Svg(64, 64, line=3)
    sv.add(shadow(32, 58, 16, 3),
           poly(star_points(32, 32, 27, 12), fill=sv.radial(fill("gold")), stroke=dark("gold")),
           circle(25, 24, 4, fill=WHITE, stroke=NO, opacity=0.7))
    save("Facility_Special", sv)


def build():
    empty_slot()
    selected_frame()
    special_star()
    with open(os.path.join(ART, "facility_screens.json"), "w", encoding="utf-8") as f:
        json.dump({k: BOOK[k] for k in sorted(BOOK)}, f, indent=1)
        f.write("\n")
