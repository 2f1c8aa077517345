"""The water park's art: its floor with the pool, the loungers, slide, parasol,
rings, diving board and ladder, the palm tree with its lamp, the wave, the
stars, the splash and the swim ring. Its sprite book is resources/art/waterpark.json."""
import json
import os

from svg import (ART, INK, NO, WHITE, Svg, at, circle, dark, ellipse, fill, light, mix, path, poly, rect, save, shade,
                 shadow, star_points)

BOOK = {}

WATER = "#7cc4e8"
WATER_DEEP = "#4f9fd0"
TILE = "#f3e4c8"


def px(x, y):
    """A room position (units from the room's centre) on the 720 x 1280 floor."""
    return 360 + 100 * x, 640 - 100 * y


def floor():
    sv = Svg(720, 1280)
    out = [rect(0, 0, 720, 1280, fill=sv.linear(light(TILE, 0.3), TILE), stroke=NO)]
    # deck tiles
    out += [path("M0 %d L720 %d" % (y, y), fill=NO, stroke=dark("cream"), stroke_width=3, opacity=0.5)
            for y in range(40, 1280, 80)]
    out += [path("M%d %d L%d %d" % (x + (40 if (y // 80) % 2 else 0), y, x + (40 if (y // 80) % 2 else 0), y + 80),
                 fill=NO, stroke=dark("cream"), stroke_width=3, opacity=0.5)
            for y in range(40, 1280, 80) for x in range(0, 720, 80)]
    # grass borders with a few flowers at the sides
    for x0 in (0, 660):
        out.append(rect(x0, 0, 60, 1280, fill=light(fill("leaf"), 0.2), stroke=NO))
        out += [circle(x0 + 30 + (12 if k % 2 else -12), 120 + k * 150, 9, fill=fill("pink" if k % 2 else "gold"),
                       stroke=NO) for k in range(8)]
    # the pool: stone coping, water, ripples
    l, t = px(-1.7, 1.7)
    r, b = px(1.7, -4.5)
    out.append(shadow((l + r) / 2, b + 18, (r - l) / 2 + 10, 16, 0.12))
    out.append(rect(l - 26, t - 26, r - l + 52, b - t + 52, 50, fill=light(fill("cream"), 0.5), stroke=INK_SOFT))
    out.append(rect(l, t, r - l, b - t, 34, fill=sv.linear(light(WATER, 0.15), WATER_DEEP), stroke=dark("blue")))
    for k in range(7):
        y = t + 60 + k * 85
        x = l + 40 + (k % 3) * 60
        out.append(path("M%d %d q18 -10 36 0 q18 10 36 0" % (x, y), fill=NO, stroke=WHITE, stroke_width=4,
                        opacity=0.55))
    # lane rope down the middle
    out += [circle((l + r) / 2, y, 7, fill=fill("coral") if (y // 30) % 2 else WHITE, stroke=NO)
            for y in range(int(t) + 30, int(b) - 20, 30)]
    sv.add(out)
    save("Room_Waterpark_Floor", sv)


INK_SOFT = dark("cream")



def lounger():
    sv = Svg(256, 256)
    stripes = [rect(58 + k * 28, 96, 14, 110, fill=WHITE, stroke=NO, opacity=0.8) for k in range(5)]
    sv.add(shadow(128, 236, 96, 12),
           rect(44, 196, 12, 36, 4, fill=dark("wood")), rect(200, 196, 12, 36, 4, fill=dark("wood")),
           poly([(40, 200), (216, 200), (228, 180), (52, 180)], fill=fill("wood")),
           rect(48, 90, 160, 120, 24, fill=sv.radial(fill("mint"))), stripes,
           rect(64, 60, 128, 48, 22, fill=sv.radial(light(fill("mint"), 0.3))))
    save("Waterpark_Chair", sv)


def slide():
    sv = Svg(256, 256)
    sv.add(shadow(140, 240, 90, 10),
           # ladder up the back
           rect(186, 40, 12, 196, 5, fill=fill("grey")), rect(226, 40, 12, 196, 5, fill=fill("grey")),
           [rect(186, y, 52, 8, 3, fill=light(fill("grey"), 0.3)) for y in range(64, 232, 30)],
           # the chute curling down to the water
           path("M196 44 Q120 40 104 110 Q92 170 30 210 L56 236 Q130 196 140 120 Q152 72 212 72 Z",
                fill=sv.radial(fill("yellow"))),
           path("M190 56 Q132 56 120 116 Q108 176 44 218", fill=NO, stroke=WHITE, stroke_width=6, opacity=0.6))
    save("Waterpark_Slide", sv)


def parasol():
    sv = Svg(256, 256)
    canopy = "M28 108 Q128 10 228 108 Z"
    panels = [path("M128 40 L%d 108 L%d 108 Z" % (a, b), fill=WHITE, stroke=NO, opacity=0.85)
              for a, b in ((52, 80), (118, 138), (176, 204))]
    sv.add(shadow(128, 238, 70, 10),
           rect(122, 96, 12, 140, 5, fill=fill("wood")),
           ellipse(128, 226, 46, 10, fill=fill("grey")),
           path(canopy, fill=sv.radial(fill("coral"))), panels,
           path("M28 108 Q48 124 68 108 Q88 124 108 108 Q128 124 148 108 Q168 124 188 108 Q208 124 228 108",
                fill=light(fill("coral"), 0.2)),
           circle(128, 38, 8, fill=fill("gold")))
    save("Waterpark_Parasol", sv)


def ring(cx, cy, rx, ry, colour, thick):
    """A swim ring seen from the front: a thick band round an oval hole, outlined and shone."""
    return [ellipse(cx, cy, rx, ry, fill=NO, stroke=INK, stroke_width=thick + 6),
            ellipse(cx, cy, rx, ry, fill=NO, stroke=colour, stroke_width=thick),
            path("M%d %d Q%d %d %d %d" % (cx - rx * 0.7, cy - ry * 0.7, cx, cy - ry * 1.25, cx + rx * 0.7,
                                          cy - ry * 0.7), fill=NO, stroke=WHITE, stroke_width=max(3, thick // 4),
                 opacity=0.7)]


def rings():
    sv = Svg(256, 256)
    sv.add(shadow(128, 238, 90, 12),
           ring(128, 206, 76, 20, fill("gold"), 28), ring(128, 160, 72, 19, fill("mint"), 28),
           ring(128, 114, 68, 18, fill("coral"), 28))
    save("Waterpark_Rings", sv)


def swim_ring():
    sv = Svg(128, 128)
    sv.add(ring(64, 72, 44, 16, fill("coral"), 24))
    save("Waterpark_Swim_Ring", sv)


def diving_board():
    sv = Svg(256, 256)
    sv.add(shadow(110, 236, 90, 10),
           rect(20, 150, 70, 86, 14, fill=sv.radial(fill("grey"))),
           rect(36, 168, 38, 10, 4, fill=light(fill("grey"), 0.4), stroke=NO),
           poly([(30, 150), (236, 128), (240, 142), (34, 168)], fill=sv.radial(fill("blue"))),
           path("M60 150 L220 134", fill=NO, stroke=WHITE, stroke_width=5, opacity=0.6))
    save("Waterpark_DivingBoard", sv)


def ladder():
    sv = Svg(128, 128)
    sv.add(path("M30 120 L30 30 Q30 10 50 10", fill=NO, stroke=fill("grey"), stroke_width=10),
           path("M92 120 L92 30 Q92 10 112 10", fill=NO, stroke=fill("grey"), stroke_width=10),
           [rect(30, y, 62, 8, 3, fill=light(fill("grey"), 0.3)) for y in (50, 78, 106)])
    save("Waterpark_Ladder", sv)


def palm():
    sv = Svg(256, 256)
    leaf = fill("leaf")
    leaves = []
    for rot in (-150, -105, -60, -20, 20, 60, 105, 150):
        leaves.append(at(path("M0 0 Q40 -34 96 -10 Q48 -6 0 0 Z", fill=sv.radial(leaf)), 132, 70, 1.0, rot=rot - 90,
                         lw=5))
    sv.add(shadow(128, 244, 60, 10),
           path("M118 240 Q112 160 132 72 L146 74 Q130 160 142 240 Z", fill=sv.radial(fill("wood"))),
           [path("M%d %d q10 4 20 0" % (120 - (y - 90) // 14, y), fill=NO, stroke=dark("wood"), stroke_width=3)
            for y in range(100, 236, 22)],
           leaves,
           circle(124, 84, 11, fill=fill("wood")), circle(142, 86, 11, fill=shade(fill("wood"), 0.1)))
    save("Waterpark_Palmtree", sv)
    BOOK["Waterpark_Palmtree"] = {"pivot": [0.5, 1.0]}


def lamp_glow():
    sv = Svg(128, 128, line=0)
    sv.add(circle(64, 64, 62, fill=sv.glow(light(fill("gold"), 0.3), 0.75), stroke=NO),
           circle(64, 64, 12, fill=light(fill("gold"), 0.5), stroke=NO))
    save("Waterpark_Light", sv)


def wave():
    sv = Svg(340, 80)
    crest = "M0 50 Q42 20 85 44 Q128 66 170 40 Q212 16 255 42 Q298 66 340 44 L340 80 L0 80 Z"
    sv.add(path(crest, fill=light(WATER, 0.35), stroke=NO, opacity=0.8),
           path("M0 50 Q42 20 85 44 Q128 66 170 40 Q212 16 255 42 Q298 66 340 44", fill=NO, stroke=WHITE,
                stroke_width=7, opacity=0.9))
    save("Waterpark_Wave", sv)


def star():
    sv = Svg(64, 64, line=3)
    sv.add(circle(32, 32, 30, fill=sv.glow(light(fill("gold"), 0.4), 0.5), stroke=NO),
           poly(star_points(32, 32, 22, 10), fill=sv.radial(fill("gold")), stroke=dark("gold")))
    save("Waterpark_Star", sv)


def splash():
    sv = Svg(128, 128, line=3)
    drops = [at(path("M0 -14 Q9 0 0 9 Q-9 0 0 -14 Z", fill=light(WATER, 0.3), stroke=dark("blue")), x, y, 1.0,
                rot=r) for x, y, r in ((28, 52, -40), (50, 30, -15), (78, 30, 15), (100, 52, 40), (64, 22, 0))]
    sv.add(ellipse(64, 96, 52, 16, fill=light(WATER, 0.5), stroke=dark("blue")),
           ellipse(64, 94, 30, 8, fill=WHITE, stroke=NO, opacity=0.7), drops)
    save("Waterpark_Splash", sv)


def build():
    floor()
    lounger()
    slide()
    parasol()
    rings()
    swim_ring()
    diving_board()
    ladder()
    palm()
    lamp_glow()
    wave()
    star()
    splash()
    with open(os.path.join(ART, "waterpark.json"), "w", encoding="utf-8") as f:
        json.dump({k: BOOK[k] for k in sorted(BOOK)}, f, indent=1)
        f.write("\n")
