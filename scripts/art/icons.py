"""Screen icons for the popups and menus (64 x 64, centred), each drawn around (0, 0) within about +-28."""
import math

import effects
import shapes
import things
from svg import (INK, NO, WHITE, Svg, at, circle, dark, ellipse, fill, group, light, path, poly, rect, shade,
                 save, star_points)
from ui import icon, store_bag


def badge(sv, colour, r=26):
    """A round coloured disc with a darker lip and a glint, behind a white mark."""
    return [circle(0, 2, r, fill=dark(colour)), circle(0, 0, r, fill=sv.radial(fill(colour))),
            ellipse(-r * 0.4, -r * 0.55, r * 0.3, r * 0.17, fill=WHITE, stroke=NO, opacity=0.5)]


def white_mark(d, colour, w=7):
    """A thick white stroke with the badge's ink round it."""
    return [path(d, fill=NO, stroke=dark(colour), stroke_width=w + 4), path(d, fill=NO, stroke=WHITE, stroke_width=w)]


def crossed(items):
    """An icon struck through, for a switched-off setting."""
    return items + [path("M-22 22 L22 -22", fill=NO, stroke=WHITE, stroke_width=10),
                    path("M-22 22 L22 -22", fill=NO, stroke=fill("red"), stroke_width=6)]


def banned(items):
    """An icon inside a red no-entry ring."""
    return items + [circle(0, 0, 25, fill=NO, stroke=fill("red"), stroke_width=6),
                    path("M-17 17 L17 -17", fill=NO, stroke=fill("red"), stroke_width=6)]


def lock(sv):
    return [path("M-12 -2 L-12 -12 A12 12 0 0 1 12 -12 L12 -2", fill=NO, stroke=fill("grey"), stroke_width=7),
            path("M-12 -2 L-12 -12 A12 12 0 0 1 12 -12 L12 -2", fill=NO, stroke_width=1.5),
            rect(-20, -4, 40, 30, 8, fill=sv.radial(fill("gold"))),
            circle(0, 8, 4.5, fill=INK, stroke=NO), rect(-2, 9, 4, 9, 2, fill=INK, stroke=NO),
            rect(-14, 0, 12, 4, 2, fill=WHITE, stroke=NO, opacity=0.55)]


def check(sv):
    return badge(sv, "green") + white_mark("M-12 1 L-3 10 L13 -9", "green")


def star_icon(sv, empty=False):
    c = "#e8e0d8" if empty else fill("gold")
    out = [poly(star_points(0, 3, 28, 14), fill=c if empty else sv.radial(c, light(c, 0.6)))]
    if empty:
        out.append(poly(star_points(0, 4, 17, 8.5), fill=NO, stroke=dark("cream"), stroke_width=2,
                        stroke_dasharray="4 4"))
    else:
        out.append(path("M-10 -2 L-4 -4", fill=NO, stroke=WHITE, stroke_width=3.5, opacity=0.8))
    return out


def clock(sv):
    out = [circle(0, 0, 26, fill=fill("blue")), circle(0, 0, 20, fill=WHITE, stroke_width=1.5)]
    out += [circle(15 * math.cos(math.radians(a)), 15 * math.sin(math.radians(a)), 1.8, fill=INK, stroke=NO)
            for a in range(0, 360, 90)]
    return out + [path("M0 0 L0 -12 M0 0 L9 5", fill=NO, stroke_width=3.5), circle(0, 0, 3, fill=fill("red"))]


def video(sv):
    return [rect(-26, -18, 52, 38, 10, fill=shade(fill("coral"), 0.15)),
            rect(-26, -20, 52, 38, 10, fill=sv.radial(fill("coral"))),
            path("M-7 -10 L11 -1 L-7 8 Z", fill=WHITE, stroke=dark("coral"), stroke_width=2),
            group([at(shapes.sparkle(fill("gold"), 10), 22, -20)], stroke_width=1.5)]


def plus(sv):
    return badge(sv, "green") + white_mark("M0 -13 L0 13 M-13 0 L13 0", "green")


def info(sv):
    return badge(sv, "blue") + white_mark("M0 -2 L0 13", "blue", 8) + [
        circle(0, -12, 5.5, fill=WHITE, stroke=dark("blue"), stroke_width=2)]


def scroll(sv):
    p = "#f6e3bf"
    return [rect(-20, -22, 40, 44, 4, fill=p),
            path("M-12 -10 L12 -10 M-12 -2 L12 -2 M-12 6 L6 6", fill=NO, stroke=dark("panel"), stroke_width=2.5),
            rect(-26, -28, 52, 10, 5, fill=light(p, 0.3)), rect(-26, 18, 52, 10, 5, fill=light(p, 0.3)),
            circle(14, 14, 6, fill=fill("red")), path("M11 19 L9 27 M17 19 L19 27", fill=NO, stroke=fill("red"),
                                                       stroke_width=3)]


def calendar(sv):
    out = [rect(-24, -20, 48, 46, 8, fill=WHITE), path("M-24 -6 L-24 -12 Q-24 -20 -16 -20 L16 -20 Q24 -20 24 -12 "
                                                        "L24 -6 Z", fill=fill("red"))]
    out += [rect(x - 3, -27, 6, 12, 3, fill=fill("grey")) for x in (-12, 12)]
    out += [circle(x, y, 2.6, fill=dark("cream"), stroke=NO) for x in (-13, -4, 5, 14) for y in (2, 11, 20)
            if (x, y) != (5, 11)]
    return out + [path("M0 11 L4 15 L11 6", fill=NO, stroke=fill("green"), stroke_width=3.5)]


def book(sv):
    b = fill("blue")
    return [rect(-20, -24, 42, 50, 6, fill=WHITE), rect(-24, -26, 42, 50, 6, fill=sv.radial(b)),
            rect(-24, -26, 9, 50, 4, fill=dark("blue")), at(shapes.paw(WHITE, ink=False), 3, 0, 0.55),
            path("M22 -20 L22 22", fill=NO, stroke=dark("cream"), stroke_width=1.5)]


def notebook(sv):
    out = [rect(-20, -24, 44, 50, 6, fill=fill("yellow")), rect(-14, -18, 32, 38, 3, fill=WHITE, stroke_width=1.5),
           path("M-9 10 L-2 2 L5 7 L13 -6", fill=NO, stroke=fill("green"), stroke_width=3),
           path("M-9 -10 L11 -10", fill=NO, stroke=dark("cream"), stroke_width=2)]
    return out + [rect(-26, y - 2.5, 12, 5, 2.5, fill=fill("grey"), stroke_width=1.5) for y in (-14, -2, 10)]


def trophy(sv):
    g = fill("gold")
    return [path("M-14 -18 Q-28 -18 -24 -6 Q-20 4 -10 4 M14 -18 Q28 -18 24 -6 Q20 4 10 4", fill=NO, stroke=g,
                 stroke_width=5),
            path("M-14 -18 Q-28 -18 -24 -6 Q-20 4 -10 4 M14 -18 Q28 -18 24 -6 Q20 4 10 4", fill=NO,
                 stroke_width=1.5),
            path("M-16 -24 L16 -24 L14 -4 Q12 8 0 10 Q-12 8 -14 -4 Z", fill=sv.radial(g, light(g, 0.6))),
            rect(-4, 9, 8, 8, 2, fill=dark("gold")), rect(-14, 16, 28, 10, 4, fill=fill("wood")),
            poly(star_points(0, -9, 7, 3.5), fill=WHITE, stroke=NO)]


def gear(sv):
    g = fill("grey")
    teeth = [at(rect(-6, -28, 12, 14, 4, fill=g), 0, 0, rot=a) for a in range(0, 360, 45)]
    return teeth + [circle(0, 0, 19, fill=sv.radial(g, light(g, 0.5))), circle(0, 0, 8, fill=fill("cream"))]


def speaker(sv):
    return [path("M-22 -8 L-12 -8 L2 -20 L2 20 L-12 8 L-22 8 Z", fill=sv.radial(fill("yellow")))]


def sound_on(sv):
    return speaker(sv) + [path("M10 -9 Q16 0 10 9 M16 -17 Q26 0 16 17", fill=NO, stroke_width=4)]


def music_note(sv):
    c = fill("lavender")
    return [path("M-8 14 L-8 -16 L18 -22 L18 8", fill=NO, stroke_width=5), path("M-8 -8 L18 -14", fill=NO,
                                                                                  stroke_width=5),
            ellipse(-14, 15, 9, 7, fill=c), ellipse(12, 9, 9, 7, fill=c)]


def globe(sv):
    return [circle(0, 0, 26, fill=sv.radial(fill("blue"))),
            path("M-18 -12 Q-8 -18 -2 -10 Q2 -2 -8 2 Q-14 8 -18 0 Z", fill=fill("leaf"), stroke_width=2),
            path("M6 4 Q16 0 20 8 Q16 20 6 18 Q2 10 6 4 Z", fill=fill("leaf"), stroke_width=2),
            path("M0 -26 Q-14 0 0 26 M0 -26 Q14 0 0 26 M-26 0 L26 0", fill=NO, stroke=WHITE, stroke_width=1.5,
                 opacity=0.7)]


def cloud_save(sv):
    return [path("M-16 18 C-30 18 -30 0 -18 -2 C-18 -18 2 -24 8 -10 C18 -18 30 -8 24 4 C32 8 28 18 20 18 Z",
                 fill=sv.radial(WHITE, WHITE)),
            path("M-16 18 C-30 18 -30 0 -18 -2 C-18 -18 2 -24 8 -10 C18 -18 30 -8 24 4 C32 8 28 18 20 18 Z",
                 fill=NO, stroke=fill("blue"), stroke_width=1.5)] + white_mark("M2 14 L2 -2 M-6 5 L2 -3 L10 5",
                                                                                "blue", 4)


def pencil(sv):
    return [group([rect(-7, -24, 14, 36, 3, fill=fill("yellow")), rect(-7, -30, 14, 8, 3, fill=fill("pink")),
                   path("M-7 12 L7 12 L0 26 Z", fill="#f6dfb8"), path("M-2.5 21 L2.5 21 L0 26 Z", fill=INK),
                   path("M0 -22 L0 10", fill=NO, stroke=dark("yellow"), stroke_width=1.5)], transform="rotate(40)")]


def person(sv):
    return badge(sv, "blue") + [circle(0, -7, 8, fill=WHITE, stroke=dark("blue"), stroke_width=2),
                                path("M-15 17 Q-14 3 0 3 Q14 3 15 17 Z", fill=WHITE, stroke=dark("blue"),
                                     stroke_width=2)]


def wrench(sv):
    g = fill("grey")
    jaw = "M-6 -27.2 A11 11 0 1 0 6 -27.2"
    return [group([rect(-5, -10, 10, 38, 5, fill=g), path(jaw, fill=NO, stroke=INK, stroke_width=14),
                   path(jaw, fill=NO, stroke=g, stroke_width=8), circle(0, 20, 2.5, fill=shade(g), stroke=NO),
                   rect(-2, -2, 3, 20, 1.5, fill=WHITE, stroke=NO, opacity=0.6)],
                  transform="rotate(40) scale(0.9) translate(0 4)")]


def paw_badge(sv):
    return [path("M-14 14 L-18 30 L-8 24 L-2 30 L-4 14 Z M14 14 L18 30 L8 24 L2 30 L4 14 Z", fill=fill("red")),
            circle(0, -2, 22, fill=sv.radial(fill("gold"))), circle(0, -2, 16, fill=NO, stroke=dark("gold"),
                                                                    stroke_width=2),
            at(shapes.paw(WHITE, ink=False), 0, 0, 0.6)]


def table(sv):
    w = fill("wood")
    return [rect(-20, 0, 7, 24, 3, fill=dark("wood")), rect(13, 0, 7, 24, 3, fill=dark("wood")),
            rect(-27, -8, 54, 12, 5, fill=sv.radial(w)), rect(-18, -5, 18, 3, 1.5, fill=WHITE, stroke=NO, opacity=0.5),
            rect(-10, -20, 10, 12, 4, fill=fill("coral")), ellipse(-5, -22, 7, 5, fill=fill("leaf"))]


def room_tab(sv, room, inner):
    return [rect(-27, -25, 54, 54, 14, fill=dark(room)), rect(-27, -27, 54, 52, 14, fill=sv.radial(fill(room))),
            at(inner, 0, 0, 1, lw=2.5)]


def scissors(sv):
    g = fill("grey")
    return [path("M-4 4 L14 -20 M4 4 L-14 -20", fill=NO, stroke=g, stroke_width=6),
            path("M-4 4 L14 -20 M4 4 L-14 -20", fill=NO, stroke_width=1.5),
            circle(-8, 13, 7, fill=NO, stroke=fill("coral"), stroke_width=5),
            circle(8, 13, 7, fill=NO, stroke=fill("coral"), stroke_width=5), circle(0, 2, 2.5, fill=INK, stroke=NO)]


def cushion(sv):
    c = fill("lavender")
    return [ellipse(0, 6, 22, 11, fill=dark("lavender")), ellipse(0, 2, 22, 12, fill=sv.radial(c, light(c, 0.6))),
            circle(0, 2, 2.5, fill=dark("lavender"))]


def hire(sv):
    return [at(shapes.paw(fill("wood")), -4, 2, 1.0), circle(15, 15, 11, fill=fill("green"))] + white_mark(
        "M15 9 L15 21 M9 15 L21 15", "green", 3)


def train_reward(sv):
    return [rect(-26, -2, 30, 20, 6, fill=fill("red")), rect(-16, -16, 18, 16, 5, fill=fill("red")),
            rect(-12, -12, 10, 7, 2, fill="#fff1b8", stroke_width=1.5), rect(6, 2, 22, 16, 5, fill=fill("blue")),
            circle(-18, 20, 5, fill=INK), circle(-2, 20, 5, fill=INK), circle(18, 20, 5, fill=INK),
            at(things.gift(sv), 17, -8, 0.45, lw=2)]


def wig(sv):
    return [at(things.wig(things.HAIR[3], 0, 0, 0) + [
        path("M0 -18 L-14 -28 L-14 -10 Z M0 -18 L14 -28 L14 -10 Z", fill=fill("pink")),
        circle(0, -18, 5, fill=light(fill("pink"), 0.3))], 0, -2, 0.75, lw=3)]


def bolt(sv):
    g = fill("gold")
    return [path("M6 -28 L-16 4 L-2 4 L-8 28 L16 -6 L2 -6 Z", fill=sv.radial(g, light(g, 0.6))),
            path("M1 -16 L-7 0", fill=NO, stroke=WHITE, stroke_width=2.5, opacity=0.8)]


def skill_hand(sv):
    return [at(effects.hand(), -2, 4, 1.0, lw=2.5)] + [
        group([at(shapes.sparkle(fill("gold"), r), x, y)], stroke_width=1.5) for x, y, r in
        ((18, -20, 9), (-20, -18, 6), (22, 10, 6))]


ICONS = [
    ("Icon_Lock", lock), ("Icon_Check", check), ("Icon_Star", star_icon),
    ("Icon_Star_Empty", lambda sv: star_icon(sv, empty=True)), ("Icon_Time", clock), ("Icon_Video", video),
    ("Icon_Plus", plus), ("Icon_Info", info), ("Icon_Gift", things.gift), ("Icon_Quest", scroll),
    ("Icon_Attendance", calendar), ("Icon_Dictionary", book), ("Icon_Report", notebook), ("Icon_Rank", trophy),
    ("Icon_Option", gear), ("Icon_Sound_On", sound_on), ("Icon_Sound_Off", lambda sv: crossed(speaker(sv))),
    ("Icon_Music_On", music_note), ("Icon_Music_Off", lambda sv: crossed(music_note(sv))),
    ("Icon_Language", globe), ("Icon_Cloud", cloud_save), ("Icon_Rename", pencil), ("Icon_Social", person),
    ("Icon_Cheat", wrench), ("Icon_Staff", paw_badge), ("Icon_Facility", table),
    ("Icon_Room_Massage", lambda sv: room_tab(sv, "mint", [at(effects.hand(), -5, 2, 0.8),
                                                           at(effects.hand(light(fill("peach"), 0.3)), 7, 5, 0.8)])),
    ("Icon_Room_Hair", lambda sv: room_tab(sv, "peach", scissors(sv))),
    ("Icon_Room_Rest", lambda sv: room_tab(sv, "lavender", cushion(sv))),
    ("Icon_Hire", hire), ("Icon_Train_Reward", train_reward), ("Icon_Wig", wig), ("Icon_Boost", bolt),
    ("Icon_Store_Bag", store_bag), ("Icon_Ad_Free", lambda sv: banned(video(sv))), ("Icon_Skill", skill_hand),
]


# The service a seated hair guest waits for (cut, perm, shampoo), on the wish bubbles' white disc.
HAIR_SERVICES = [("peach", scissors), ("lavender", lambda sv: effects.roller()), ("blue", lambda sv: effects.bubbles())]


def hair_services():
    for n, (tint, draw) in enumerate(HAIR_SERVICES):
        sv = Svg(64, 64, line=3)
        sv.add(circle(32, 32, 28, fill=WHITE, stroke=fill(tint), stroke_width=3), at(draw(sv), 32, 32, 0.95, lw=2.5))
        save("Hair_Service_%d" % n, sv)


def build():
    for name, draw in ICONS:
        icon(name, draw)
    hair_services()
