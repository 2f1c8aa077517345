"""The report book's card frames and pictures, the massage-skill board and its upgrade mark.

Writes its own sprite book, resources/art/book_screens.json."""
import json
import os

import icons
import shapes
import things
from svg import (ART, INK, NO, WHITE, Svg, at, circle, dark, ellipse, fill, light, path, poly, rect, save, shadow,
                 star_points)
from ui import icon

BOOK = {}

# Frame colours by report grade: wood, silver, gold, and a rare pink.
GRADES = ["wood", "grey", "gold", "pink"]

# A card's backdrop and its motif, cycled through by card number.
BACKDROPS = ["mint", "peach", "lavender", "blue", "cream", "leaf", "yellow", "pink"]
MOTIFS = [icons.notebook, icons.trophy, icons.star_icon, icons.clock, icons.calendar, icons.scissors, icons.cushion,
          icons.wig, icons.skill_hand, icons.table, icons.paw_badge, icons.hire, icons.train_reward, icons.bolt,
          icons.book, things.gift, icons.check]


def frames():
    for grade, colour in enumerate(GRADES):
        sv = Svg(128, 128, line=3)
        c = fill(colour)
        sv.add(rect(3, 3, 122, 122, 22, fill=sv.linear(light(c, 0.25), c), stroke=dark(colour)),
               rect(14, 14, 100, 100, 14, fill=fill("panel"), stroke=dark(colour), stroke_width=2),
               path("M20 8 L60 8", fill=NO, stroke=WHITE, stroke_width=3, opacity=0.6))
        if grade >= 2:
            sv.add(poly(star_points(64, 8, 7, 3.5), fill=WHITE, stroke=dark(colour), stroke_width=1.5))
        name = "Report_Frame_%d" % grade
        save(name, sv)
        BOOK[name] = {"slice": [26, 26, 26, 26]}


def card(n):
    sv = Svg(256, 200)
    back = fill(BACKDROPS[n % len(BACKDROPS)])
    sv.add(rect(4, 4, 248, 192, 24, fill=sv.linear(light(back, 0.5), back), stroke=dark(BACKDROPS[n % len(BACKDROPS)])))
    sv.add(ellipse(128, 172, 90, 12, fill="#000000", stroke=NO, opacity=0.12))
    # Confetti and stars around the motif, placed by the card's number so no two cards match.
    for k in range(5):
        x = 30 + (n * 37 + k * 53) % 196
        y = 24 + (n * 23 + k * 41) % 60
        if k % 2:
            sv.add(poly(star_points(x, y, 7, 3.5), fill=WHITE, stroke=NO, opacity=0.85))
        else:
            sv.add(circle(x, y, 4, fill=fill(BACKDROPS[(n + k + 3) % len(BACKDROPS)]), stroke=NO))
    motif = MOTIFS[n % len(MOTIFS)]
    tilt = ((n * 7) % 21) - 10
    sv.add(at(motif(sv), 128, 108, 2.2, rot=tilt, lw=3))
    save("Report_Card_%d" % n, sv)


def board():
    sv = Svg(256, 256)
    w, d = fill("wood"), dark("wood")
    sv.add(shadow(128, 244, 90, 9),
           path("M70 120 L46 240 M186 120 L210 240", fill=NO, stroke=d, stroke_width=14),
           path("M70 120 L46 240 M186 120 L210 240", fill=NO, stroke=w, stroke_width=8),
           rect(28, 28, 200, 150, 20, fill=sv.linear(light(w, 0.2), w)),
           rect(42, 42, 172, 122, 12, fill=sv.radial(fill("mint"), light(fill("mint"), 0.5))),
           at(icons.skill_hand(sv), 128, 100, 2.0, lw=4),
           rect(96, 16, 64, 20, 8, fill=fill("gold")))
    save("Skill_Board", sv)


def upgrade(sv):
    return icons.badge(sv, "green") + icons.white_mark("M0 14 L0 -12 M-11 -1 L0 -12 L11 -1", "green")


def build():
    frames()
    for n in range(57):
        card(n)
    board()
    icon("Icon_Upgrade", upgrade)
    with open(os.path.join(ART, "book_screens.json"), "w", encoding="utf-8") as f:
        json.dump({k: BOOK[k] for k in sorted(BOOK)}, f, indent=1)
        f.write("\n")
