"""The leaderboard's rows, medals and avatar pictures.

Writes its own sprite book, resources/art/cloud_screens.json."""
import json
import os

import shapes
from svg import ART, NO, WHITE, Svg, at, circle, dark, ellipse, fill, light, path, poly, rect, save, star_points

BOOK = {}


def row(name, colour):
    sv = Svg(96, 48, line=2.5)
    c = fill(colour)
    sv.add(rect(2, 2, 92, 44, 14, fill=sv.linear(light(c, 0.35), c), stroke=dark(colour)),
           path("M14 7 L60 7", fill=NO, stroke=WHITE, stroke_width=2, opacity=0.6))
    save(name, sv)
    BOOK[name] = {"slice": [18, 18, 18, 18]}


def medal(place, colour):
    sv = Svg(64, 64, line=3)
    c = fill(colour)
    sv.add(path("M20 4 L28 26 L36 26 L28 4 Z", fill=fill("blue")),
           path("M44 4 L36 26 L28 26 L36 4 Z", fill=fill("coral")),
           circle(32, 40, 19, fill=sv.radial(c, light(c, 0.6)), stroke=dark(colour)),
           circle(32, 40, 12, fill=NO, stroke=dark(colour), stroke_width=1.5))
    # The place as pips, never as a digit: one, two or three small stars.
    xs = {1: [32], 2: [26, 38], 3: [23, 32, 41]}[place]
    for x in xs:
        sv.add(poly(star_points(x, 40, 5, 2.4), fill=WHITE, stroke=NO))
    save("Rank_Medal_%d" % place, sv)


def guest_avatar():
    sv = Svg(64, 64, line=3)
    sv.add(circle(32, 32, 29, fill=sv.radial(fill("mint"), light(fill("mint"), 0.5)), stroke=dark("mint")),
           at(shapes.cat_head(sv, "#f6ead8"), 32, 36, 0.95, lw=2))
    save("Rank_Avatar_Guest", sv)


def placeholder_avatar():
    sv = Svg(64, 64, line=3)
    g = fill("grey")
    sv.add(circle(32, 32, 29, fill=sv.radial(light(g, 0.5), g), stroke=dark("grey")),
           circle(32, 25, 10, fill=WHITE, stroke=NO, opacity=0.85),
           path("M14 52 Q32 30 50 52 Z", fill=WHITE, stroke=NO, opacity=0.85))
    save("Rank_Avatar_Placeholder", sv)


def build():
    row("Rank_Row", "panel")
    row("Rank_Row_Mine", "yellow")
    for place, colour in ((1, "gold"), (2, "grey"), (3, "orange")):
        medal(place, colour)
    guest_avatar()
    placeholder_avatar()
    with open(os.path.join(ART, "cloud_screens.json"), "w", encoding="utf-8") as f:
        json.dump({k: BOOK[k] for k in sorted(BOOK)}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    build()
