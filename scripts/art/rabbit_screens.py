"""The space rabbit's quiz: its night-sky screen, the ship's beam and the twelve
question pictures. Their sprite book is resources/art/rabbit_screens.json (none
of them needs an entry yet, so the book is empty)."""
import json
import os

from svg import (ART, NO, WHITE, Svg, at, circle, dark, ellipse, fill, light, path, poly, rect, save, shadow,
                 star_points)

BOOK = {}

NIGHT = "#2f3a66"
NIGHT_INK = "#1f2748"
SKY_LOW = "#4a4f8c"


def back():
    # A rounded window on the night sky, a few stars and a far planet; the texts sit on it in white.
    sv = Svg(680, 1000, line=6)
    sv.add(rect(6, 6, 668, 988, 48, fill=sv.linear(NIGHT, SKY_LOW), stroke=NIGHT_INK, stroke_width=8))
    for x, y, r in [(90, 120, 10), (590, 90, 8), (150, 520, 7), (560, 610, 9), (80, 820, 8), (620, 860, 6),
                    (300, 60, 5), (470, 420, 6), (240, 700, 5), (520, 200, 5)]:
        sv.add(poly(star_points(x, y, r * 1.8, r * 0.8), fill=fill("gold"), stroke=NO, opacity=0.85))
    sv.add(circle(560, 770, 46, fill=sv.radial("#8f7fd0", "#c4b8f0"), stroke=NIGHT_INK, opacity=0.7),
           path("M506 782 Q560 750 616 758", fill=NO, stroke="#c4b8f0", stroke_width=8, opacity=0.7),
           ellipse(340, 980, 330, 40, fill="#000000", stroke=NO, opacity=0.12))
    save("Minigame_SpaceRabbit_Back", sv)


def beam():
    # A soft cone of light, narrow at the ship, wide where the rabbit stands.
    sv = Svg(128, 256, line=0)
    sv.add(poly([(48, 0), (80, 0), (124, 252), (4, 252)], fill=sv.linear("#fff7c0", "#fff7c0"), stroke=NO,
                opacity=0.45),
           poly([(56, 0), (72, 0), (100, 252), (28, 252)], fill=WHITE, stroke=NO, opacity=0.35),
           ellipse(64, 246, 58, 9, fill="#fff7c0", stroke=NO, opacity=0.55))
    save("UFO_Beam", sv)


def picture(name, draw):
    sv = Svg(128, 128, line=4)
    sv.add(shadow(64, 118, 34, 6))
    sv.add(draw(sv))
    save(name, sv)


def moon(sv):
    return [path("M76 16 A48 48 0 1 0 112 84 A38 38 0 1 1 76 16 Z", fill=sv.radial("#f3e7a6", "#fffbe0")),
            circle(48, 70, 6, fill="#e2d48a", stroke=NO), circle(60, 94, 4, fill="#e2d48a", stroke=NO)]


def sun(sv):
    rays = [at(rect(-5, -58, 10, 18, 5, fill=fill("orange")), 64, 62, rot=a) for a in range(0, 360, 45)]
    return rays + [circle(64, 62, 32, fill=sv.radial(fill("gold"))), circle(54, 52, 6, fill=WHITE, stroke=NO,
                                                                           opacity=0.6)]


def star(sv):
    return [poly(star_points(64, 62, 50, 22), fill=sv.radial(fill("gold"))),
            circle(54, 50, 6, fill=WHITE, stroke=NO, opacity=0.7)]


def earth(sv):
    return [circle(64, 62, 48, fill=sv.radial(fill("blue"))),
            path("M34 40 Q46 30 58 40 Q62 54 48 60 Q36 58 34 40 Z", fill=fill("leaf")),
            path("M70 70 Q88 62 98 76 Q92 96 76 98 Q66 86 70 70 Z", fill=fill("leaf")),
            path("M66 22 Q78 20 84 30 Q74 36 66 22 Z", fill=fill("leaf"))]


def saturn(sv):
    return [path("M8 74 Q64 40 120 58", fill=NO, stroke=dark("yellow"), stroke_width=10),
            circle(64, 62, 34, fill=sv.radial(fill("yellow"))),
            path("M30 56 Q64 52 98 56", fill=NO, stroke=dark("yellow"), stroke_width=3),
            path("M8 74 Q64 92 120 58", fill=NO, stroke=fill("peach"), stroke_width=8)]


def mars(sv):
    return [circle(64, 62, 44, fill=sv.radial("#d9694a", "#f4a07f")),
            circle(48, 48, 8, fill="#b44c33", stroke=NO), circle(80, 76, 10, fill="#b44c33", stroke=NO),
            circle(70, 40, 5, fill="#b44c33", stroke=NO)]


def rocket(sv):
    return [path("M40 92 L24 108 L42 104 Z", fill=fill("coral")), path("M88 92 L104 108 L86 104 Z", fill=fill("coral")),
            path("M64 10 Q92 40 88 96 L40 96 Q36 40 64 10 Z", fill=sv.radial("#f2f2f7")),
            circle(64, 54, 12, fill=fill("blue")),
            path("M50 96 Q64 124 78 96 Z", fill=fill("orange"))]


def comet(sv):
    return [path("M20 24 Q60 44 84 70 L70 86 Q44 60 20 24 Z", fill=light(fill("blue"), 0.4), opacity=0.8),
            path("M10 52 Q50 62 76 82 L70 90 Q40 76 10 52 Z", fill=light(fill("blue"), 0.6), opacity=0.7),
            circle(86, 84, 20, fill=sv.radial(fill("gold")))]


def carrot(sv):
    return [path("M60 30 Q44 10 50 4 Q62 14 64 28 Q70 10 82 8 Q80 22 68 32 Z", fill=fill("leaf")),
            path("M44 34 Q64 24 84 34 Q76 80 64 116 Q52 80 44 34 Z", fill=sv.radial(fill("orange"))),
            path("M54 56 L66 54 M58 78 L68 76", fill=NO, stroke_width=3)]


def satellite(sv):
    return [rect(6, 44, 36, 30, 4, fill=fill("blue")), rect(86, 44, 36, 30, 4, fill=fill("blue")),
            path("M42 59 L86 59", fill=NO), rect(48, 38, 32, 42, 8, fill=sv.radial(fill("grey"))),
            path("M64 38 L64 18", fill=NO), circle(64, 16, 6, fill=fill("red"))]


def telescope(sv):
    return [path("M64 72 L44 116 M64 72 L84 116 M64 72 L64 116", fill=NO, stroke=dark("wood")),
            at(rect(-46, -14, 92, 28, 10, fill=sv.radial(fill("lavender"))), 62, 52, rot=-25),
            at(rect(-10, -18, 20, 36, 6, fill=fill("gold")), 104, 32, rot=-25)]


def helmet(sv):
    return [path("M24 96 Q18 24 64 18 Q110 24 104 96 Z", fill=sv.radial("#f2f2f7")),
            path("M36 80 Q32 40 64 36 Q96 40 92 80 Z", fill=sv.radial("#5f78b8", "#9cc8f0")),
            path("M46 50 Q54 42 64 44", fill=NO, stroke=WHITE, stroke_width=4),
            rect(20, 92, 88, 18, 8, fill=fill("coral"))]


PICTURES = [("Quiz_Moon", moon), ("Quiz_Sun", sun), ("Quiz_Star", star), ("Quiz_Earth", earth),
            ("Quiz_Saturn", saturn), ("Quiz_Mars", mars), ("Quiz_Rocket", rocket), ("Quiz_Comet", comet),
            ("Quiz_Carrot", carrot), ("Quiz_Satellite", satellite), ("Quiz_Telescope", telescope),
            ("Quiz_Helmet", helmet)]


def build():
    back()
    beam()
    for name, draw in PICTURES:
        picture(name, draw)
    with open(os.path.join(ART, "rabbit_screens.json"), "w", encoding="utf-8") as f:
        json.dump({k: BOOK[k] for k in sorted(BOOK)}, f, indent=1)
        f.write("\n")
