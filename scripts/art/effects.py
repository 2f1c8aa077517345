"""Marks and effects over guests and tables, and the 28 massage skill symbols (as list icons and
as the wish shown in a guest's bubble)."""
import math

import shapes
from svg import (NO, WHITE, Svg, at, circle, dark, ellipse, entry, fill, group, light, path, poly, rect, save,
                 shadow, star_points)


# ----- skill symbols, drawn around (0, 0) within about +-22 ------------------------------------------

def hand(c=fill("peach")):
    return [rect(-13, -2, 26, 24, 10, fill=c)] + [
        rect(x - 4, y, 8, 22, 4, fill=c) for x, y in ((-10, -16), (-3, -20), (4, -19), (11, -14))] + [
        rect(-22, 0, 18, 8, 4, fill=c, transform="rotate(-35 -13 4)")]


def foot(c=fill("peach")):
    return [ellipse(0, 6, 13, 17, fill=c)] + [circle(x, y, r, fill=c) for x, y, r in (
        (-10, -15, 5), (-2, -19, 4.5), (6, -18, 4), (12, -14, 3.5))]


def stones():
    return [ellipse(0, 14, 20, 7, fill="#6f6a70"), ellipse(0, 3, 16, 6, fill="#8c868c"),
            ellipse(0, -7, 11, 5, fill="#a7a1a7"),
            path("M-6 -16 Q-9 -21 -6 -26 M4 -16 Q1 -21 4 -26", fill=NO, stroke=WHITE, stroke_width=2.5)]


def towel(c=fill("mint")):
    return [rect(-20, -10, 40, 26, 10, fill=c), ellipse(-20, 3, 6, 13, fill=light(c, 0.4)),
            path("M-8 -10 L-8 16 M4 -10 L4 16", fill=NO, stroke=dark("mint"), stroke_width=2)]


def drop(c):
    return [path("M0 -22 C8 -10 16 -2 16 8 C16 18 8 22 0 22 C-8 22 -16 18 -16 8 C-16 -2 -8 -10 0 -22 Z", fill=c),
            ellipse(-6, 6, 3.5, 6, fill=WHITE, stroke=NO, opacity=0.7)]


def bottle(c):
    return [rect(-12, -6, 24, 28, 8, fill=c), rect(-5, -18, 10, 14, 3, fill=light(c, 0.4)),
            rect(-7, -22, 14, 6, 3, fill=fill("wood")), at(shapes.heart(WHITE), 0, 8, 0.35, lw=1.5)]


def flower(c):
    return [at(ellipse(0, -11, 7, 11, fill=c), 0, 0, rot=a) for a in range(0, 360, 60)] + [
        circle(0, 0, 7, fill=fill("gold"))]


def leaf():
    return [path("M-18 18 C-22 -8 0 -22 20 -20 C20 4 4 20 -18 18 Z", fill=fill("leaf")),
            path("M-16 16 L12 -12", fill=NO, stroke=dark("leaf"), stroke_width=2.5)]


def candle():
    return [rect(-9, -4, 18, 26, 5, fill=fill("cream")),
            path("M0 -8 C-6 -14 -2 -20 0 -24 C4 -18 6 -14 0 -8 Z", fill=fill("orange")),
            ellipse(0, -4, 9, 3, fill=light(fill("cream"), 0.4))]


def cup():
    return [path("M-16 -4 L16 -4 L12 18 L-12 18 Z", fill=fill("mint")),
            path("M16 0 Q24 2 15 10", fill=NO), ellipse(0, -4, 16, 4, fill="#c2a070"),
            path("M-6 -10 Q-10 -16 -6 -22 M4 -10 Q0 -16 4 -22", fill=NO, stroke=WHITE, stroke_width=2.5)]


def bubbles():
    return [circle(x, y, r, fill=light(fill("blue"), 0.6)) for x, y, r in ((-8, 6, 12), (10, -2, 9), (6, 16, 6),
                                                                           (-6, -14, 6))]


def feather():
    return [path("M-16 20 C-14 -4 2 -20 18 -22 C16 0 0 16 -16 20 Z", fill=fill("lavender")),
            path("M-18 22 L12 -14", fill=NO, stroke=dark("lavender"), stroke_width=2.5)]


def star(c=fill("gold")):
    return [poly(star_points(0, 2, 21, 10), fill=c)]


def moon():
    return [path("M6 -20 A20 20 0 1 0 18 12 A16 16 0 1 1 6 -20 Z", fill="#fff1b0")]


def sun():
    return [at(rect(-3, -22, 6, 8, 3, fill=fill("orange"), stroke=NO), 0, 0, rot=a) for a in range(0, 360, 45)] + [
        circle(0, 0, 12, fill=fill("gold"))]


def shell():
    return [path("M-20 12 C-22 -8 -10 -20 0 -20 C10 -20 22 -8 20 12 Z", fill=fill("pink")),
            path("M0 -20 L0 12 M-10 -16 L-6 12 M10 -16 L6 12", fill=NO, stroke=dark("pink"), stroke_width=2),
            rect(-8, 10, 16, 8, 4, fill=fill("pink"))]


def bamboo():
    return [rect(-18, -6, 36, 12, 6, fill=fill("leaf"), transform="rotate(-35)"),
            rect(-18, -6, 36, 12, 6, fill=light(fill("leaf"), 0.2), transform="rotate(35)")]


def roller():
    return [rect(-20, -4, 40, 8, 4, fill=fill("wood")), rect(-12, -11, 24, 22, 8, fill=fill("mint")),
            path("M-4 -11 L-4 11 M4 -11 L4 11", fill=NO, stroke=dark("mint"), stroke_width=2)]


def bowl():
    return [path("M-20 -2 L20 -2 C20 14 10 20 0 20 C-10 20 -20 14 -20 -2 Z", fill=fill("cream")),
            ellipse(0, -2, 20, 6, fill="#e8b890"), circle(-6, -6, 5, fill=fill("red")), circle(6, -7, 4, fill=fill("gold"))]


def cucumber():
    return [circle(0, 0, 19, fill=fill("leaf")), circle(0, 0, 14, fill="#d8f0c0", stroke=NO)] + [
        ellipse(8 * math.cos(math.radians(a)), 8 * math.sin(math.radians(a)), 2, 3, fill=dark("leaf"), stroke=NO)
        for a in range(0, 360, 60)]


def note():
    return [path("M-6 12 L-6 -16 L16 -20 L16 8", fill=NO, stroke_width=4), ellipse(-11, 13, 7, 5, fill=fill("coral")),
            ellipse(11, 9, 7, 5, fill=fill("coral"))]


def gem():
    return [poly([(0, -20), (16, -6), (10, 18), (-10, 18), (-16, -6)], fill=fill("blue")),
            path("M-16 -6 L16 -6 M0 -20 L-5 -6 L0 18 M0 -20 L5 -6", fill=NO, stroke=dark("blue"), stroke_width=2)]


def snow():
    return [path("M0 -20 L0 20 M-17 -10 L17 10 M-17 10 L17 -10", fill=NO, stroke=fill("blue"), stroke_width=6),
            circle(0, 0, 5, fill=WHITE)]


def honey():
    return [rect(-16, -10, 32, 30, 12, fill=fill("gold")), rect(-12, -18, 24, 10, 4, fill=fill("wood")),
            path("M-8 -2 Q-6 8 -8 12", fill=NO, stroke=WHITE, stroke_width=3, opacity=0.7)]


def rainbow():
    return [path("M-20 12 A20 20 0 0 1 20 12", fill=NO, stroke=fill("coral"), stroke_width=6),
            path("M-13 12 A13 13 0 0 1 13 12", fill=NO, stroke=fill("gold"), stroke_width=6),
            path("M-6 12 A6 6 0 0 1 6 12", fill=NO, stroke=fill("green"), stroke_width=6)]


SKILLS = [lambda: hand(), lambda: hand() + [at(hand(light(fill("peach"), 0.3)), 8, 4, 0.8)], stones,
          lambda: towel(), lambda: drop(fill("gold")), lambda: foot(),
          lambda: shapes.paw(fill("pink")), lambda: flower(fill("lavender")), leaf, candle, cup, bubbles, feather,
          lambda: [shapes.heart(fill("coral"))], lambda: star(), moon, sun, lambda: drop(fill("blue")), shell,
          bamboo, roller, bowl, cucumber, note, gem, snow, honey, rainbow]
TILES = ["mint", "peach", "lavender", "blue", "gold", "pink", "leaf"]


def skills():
    assert len(SKILLS) == 28
    for n, draw in enumerate(SKILLS):
        t = TILES[n % len(TILES)]
        sv = Svg(64, 64, line=3)
        sv.add(rect(4, 6, 56, 54, 14, fill=dark(t)), rect(4, 4, 56, 52, 14, fill=sv.radial(light(fill(t), 0.3))),
               at(draw(), 32, 31, 0.95, lw=2.5))
        save("Massage_Skill_%d" % n, sv)
        sv = Svg(64, 64, line=3)
        sv.add(circle(32, 32, 28, fill=WHITE, stroke=fill(t), stroke_width=3), at(draw(), 32, 32, 0.95, lw=2.5))
        save("Wish_Skill_%d" % n, sv)


def marks():
    sv = Svg(128, 128, line=4)
    r = fill("red")
    for a in (45, 135, 225, 315):
        sv.add(at(path("M-10 -30 Q-10 -10 -30 -10", fill=NO, stroke=r, stroke_width=14), 64, 64, rot=a + 135))
        sv.add(at(path("M-10 -30 Q-10 -10 -30 -10", fill=NO, stroke=light(r, 0.35), stroke_width=5), 64, 64,
                  rot=a + 135))
    save("Angry", sv)

    sv = Svg(256, 192)
    sv.add(group([circle(x, y, rr, fill=WHITE, stroke=NO)
                  for x, y, rr in ((70, 120, 40), (128, 90, 56), (190, 120, 42), (128, 136, 44))], opacity=0.9))
    sv.add(at(shapes.sparkle(fill("gold"), 16), 40, 50), at(shapes.sparkle(fill("gold"), 12), 222, 60),
           at(shapes.sparkle(WHITE, 10), 200, 170))
    save("Effect_Cloud", sv)
    entry("Effect_Cloud", pivot=[0.5, 0.5])

    sv = Svg(256, 192)
    sv.add(path("M40 150 C10 150 10 100 46 100 C44 60 100 50 116 80 C130 40 200 50 196 96 C240 92 246 150 210 150 Z",
                fill=WHITE, stroke=light(fill("blue"), 0.3), opacity=0.85),
           path("M80 100 Q96 80 116 92", fill=NO, stroke=light(fill("blue"), 0.3), stroke_width=3),
           ellipse(150, 130, 40, 12, fill=light(fill("blue"), 0.6), stroke=NO, opacity=0.6))
    save("Cloud_Effect", sv)
    entry("Cloud_Effect", pivot=[0.5, 0.5])

    sv = Svg(256, 256)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        x, y = 128 + 96 * math.cos(a), 128 + 96 * math.sin(a)
        sv.add(poly(star_points(x, y, 20 if k % 2 else 14, 9 if k % 2 else 6), fill=fill("gold"),
                    stroke=dark("gold"), stroke_width=3) if k % 2 == 0 else at(shapes.sparkle(light(fill("gold"), 0.4), 18), x, y))
    sv.add(circle(128, 128, 70, fill=sv.glow("#fff0a0", 0.5), stroke=NO))
    save("Grade_Effect", sv)
    entry("Grade_Effect", pivot=[0.5, 0.5])

    sv = Svg(256, 256)
    b = fill("blue")
    for x, y, s in ((60, 70, 1.6), (196, 56, 1.3), (210, 130, 1.0)):
        sv.add(at(drop(light(b, 0.2)), x, y, s, lw=6))
    sv.add(path("M40 150 Q24 128 40 106 M216 190 Q236 170 222 150", fill=NO, stroke=WHITE, stroke_width=6),
           path("M30 176 Q14 150 28 124", fill=NO, stroke=WHITE, stroke_width=5, opacity=0.7))
    save("HardWorking_Effect", sv)
    entry("HardWorking_Effect", pivot=[0.5, 0.5])

    sv = Svg(160, 160, line=4)
    sv.add(circle(30, 146, 8, fill=WHITE), circle(48, 126, 12, fill=WHITE),
           path("M40 96 C14 96 12 54 40 50 C40 20 76 10 92 28 C110 8 150 20 146 54 C160 70 150 102 124 100 "
                "C112 118 60 118 40 96 Z", fill=WHITE))
    save("Behaviour_Massage", sv)
    entry("Behaviour_Massage", pivot=[0.2, 1.0])

    sv = Svg(256, 256)
    sv.add(at(hand(), 96, 128, 3.0, rot=-15, lw=6), at(hand(light(fill("peach"), 0.3)), 160, 138, 3.0, rot=15, lw=6),
           path("M36 70 Q56 50 76 60 M180 48 Q200 40 218 56", fill=NO, stroke=WHITE, stroke_width=6),
           path("M40 200 L70 200 M186 212 L220 212", fill=NO, stroke=WHITE, stroke_width=6, opacity=0.8))
    save("Hand_Massage", sv)
    entry("Hand_Massage", pivot=[0.5, 0.5])

    sv = Svg(256, 256)
    sv.add(at(foot(), 128, 136, 3.6, rot=10, lw=6),
           path("M40 80 Q30 120 44 160 M216 80 Q226 120 212 160", fill=NO, stroke=WHITE, stroke_width=6),
           path("M60 60 Q52 90 60 110 M196 60 Q204 90 196 110", fill=NO, stroke=WHITE, stroke_width=4, opacity=0.7))
    save("Foot_Massage", sv)
    entry("Foot_Massage", pivot=[0.5, 0.5])

    sv = Svg(256, 256)
    sv.add(shadow(128, 232, 80, 10), at(stones(), 128, 150, 4.0, lw=6),
           at(shapes.sparkle(fill("gold"), 18), 214, 64), at(shapes.sparkle(WHITE, 12), 48, 96))
    save("Skill_Object", sv)

    sv = Svg(128, 128, line=4)
    for x, y, s, o in ((30, 100, 0.8, 1.0), (64, 64, 1.0, 0.85), (100, 28, 0.7, 0.7)):
        zig = path("M-14 -14 L14 -14 L-14 14 L14 14", fill=NO, stroke=fill("lavender"), stroke_width=9)
        sv.add(at([path("M-14 -14 L14 -14 L-14 14 L14 14", fill=NO, stroke=dark("lavender"), stroke_width=13), zig],
                  x, y, s).replace("<g ", '<g opacity="%s" ' % o, 1))
    save("Effect_Zzz", sv)
    entry("Effect_Zzz", pivot=[0.0, 1.0])

    sv = Svg(128, 128, line=4)
    g = fill("gold")
    sv.add(shadow(64, 122, 22, 5),
           path("M64 112 L24 66 L46 66 L46 18 Q46 10 54 10 L74 10 Q82 10 82 18 L82 66 L104 66 Z", fill=sv.radial(g)),
           rect(54, 18, 10, 40, 5, fill=WHITE, stroke=NO, opacity=0.5),
           poly(star_points(64, 50, 14, 6), fill=WHITE, stroke=NO, opacity=0.9))
    save("Promote_Marker", sv)

    # A special guest's story marker: a speech bubble with three dots, a tap awaits.
    sv = Svg(128, 128, line=4)
    sv.add(shadow(64, 122, 22, 5),
           path("M20 18 L108 18 Q118 18 118 28 L118 74 Q118 84 108 84 L58 84 L38 108 L42 84 L20 84 "
                "Q10 84 10 74 L10 28 Q10 18 20 18 Z", fill=sv.radial(fill("cream"))),
           *[circle(x, 51, 8, fill=dark("peach"), stroke=NO) for x in (38, 64, 90)])
    save("Story_Point", sv)


def build():
    skills()
    marks()
