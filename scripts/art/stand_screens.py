"""The sale stand popup's own pieces: the ring around the selected stand slot
and the tile a wig kind or a slot sits on. Their nine-slices go in their own
book, resources/art/stand_screens.json."""
import json
import os

from svg import ART, NO, WHITE, Svg, dark, fill, light, rect, save

BOOK = {}


def select_ring():
    # A warm gold ring, open in the middle so the slot's wig shows through.
    sv = Svg(64, 64, line=3)
    g = fill("gold")
    sv.add(rect(3, 3, 58, 58, 16, fill=NO, stroke=dark("gold"), stroke_width=7),
           rect(3, 3, 58, 58, 16, fill=NO, stroke=g, stroke_width=4),
           rect(14, 5, 22, 3, 1.5, fill=light(g, 0.6), stroke=NO))
    save("Salestand_Select", sv)
    BOOK["Salestand_Select"] = {"slice": [20, 20, 20, 20]}


def cell_tile():
    # A shelf tile in the hair room's peach, lighter at the top like lit wood.
    sv = Svg(64, 64, line=3)
    p = fill("peach")
    sv.add(rect(3, 3, 58, 58, 14, fill=sv.linear(light(p, 0.5), p), stroke=dark("peach")),
           rect(8, 46, 48, 10, 5, fill=dark("peach"), stroke=NO, opacity=0.35),
           rect(12, 7, 40, 4, 2, fill=WHITE, stroke=NO, opacity=0.6))
    save("Salestand_Cell", sv)
    BOOK["Salestand_Cell"] = {"slice": [18, 18, 18, 18]}


def build():
    select_ring()
    cell_tile()
    with open(os.path.join(ART, "stand_screens.json"), "w", encoding="utf-8") as f:
        json.dump({k: BOOK[k] for k in sorted(BOOK)}, f, indent=1)
        f.write("\n")
