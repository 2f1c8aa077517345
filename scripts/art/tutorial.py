"""The tutorial's own drawings: the guide paw that points at what to touch, and
the hiring board in the rest room. Their sprite book is resources/art/tutorial.json."""
from svg import NO, WHITE, Svg, circle, dark, ellipse, fill, light, path, rect, save, shadow, write_book

BOOK = {}


def guide_paw():
    # A ginger paw reaching in from the lower right, its longest toe on the spot.
    sv = Svg(64, 64, line=3)
    coat = fill("orange")
    sv.add(path("M60 62 L60 44 Q52 30 40 28 L34 34 Q44 40 46 50 L46 62 Z", fill=sv.radial(coat), stroke=dark("orange")),
           ellipse(30, 26, 14, 12, fill=sv.radial(light(coat, 0.3)), stroke=dark("orange")),
           ellipse(16, 14, 6, 8, fill=light(coat, 0.3), stroke=dark("orange")),
           ellipse(27, 12, 4, 5, fill=light(coat, 0.3), stroke=dark("orange")),
           ellipse(37, 15, 4, 5, fill=light(coat, 0.3), stroke=dark("orange")),
           ellipse(30, 28, 6, 5, fill=fill("pink"), stroke=NO),
           ellipse(15, 13, 2.5, 3.5, fill=fill("pink"), stroke=NO),
           circle(24, 21, 2.5, fill=WHITE, stroke=NO, opacity=0.7))
    save("Tutorial_Hand", sv)
    BOOK["Tutorial_Hand"] = {"pivot": [0.2, 0.8]}


def hiring_board():
    # A notice on a wooden post: a paper with a paw print, "we are hiring".
    sv = Svg(256, 256)
    sv.add(shadow(128, 246, 60, 8),
           rect(118, 150, 20, 96, 6, fill=sv.linear(fill("wood"), dark("wood"), horizontal=True), stroke=dark("wood")),
           rect(40, 40, 176, 130, 18, fill=sv.radial(fill("wood")), stroke=dark("wood")),
           rect(58, 56, 140, 98, 10, fill=fill("panel"), stroke=dark("panel")),
           ellipse(128, 112, 20, 16, fill=fill("orange"), stroke=dark("orange")),
           circle(104, 88, 8, fill=fill("orange"), stroke=dark("orange")),
           circle(122, 78, 8, fill=fill("orange"), stroke=dark("orange")),
           circle(142, 80, 8, fill=fill("orange"), stroke=dark("orange")),
           circle(156, 94, 8, fill=fill("orange"), stroke=dark("orange")),
           path("M78 140 L178 140", fill=NO, stroke=dark("panel"), stroke_width=4),
           circle(128, 48, 6, fill=fill("red"), stroke=dark("red")))
    save("Hire_Board", sv)


def build():
    guide_paw()
    hiring_board()
    write_book("tutorial.json", BOOK)
