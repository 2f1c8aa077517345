"""The hair room's furniture and decor: salon chairs, mirrors, lamps, props, the toy train on its rail
and the wig sale stands. Each is one drawing with ten numbered looks (`_0`..`_9`); the plain sprite
(Hair_Chair, Object_Train, ...) is the drawing's first look."""
import rooms
import shapes
import things
from svg import (INK, NO, WHITE, Svg, at, circle, dark, ellipse, fill, ink_of, light, looks, path, poly, rect, save,
                 shade, shadow, star_points)


# ----- salon chairs -------------------------------------------------------------------------------

# seat, seat ink, arms, base, back shape, back detail, extra
CHAIRS = [
    (fill("peach"), dark("peach"), fill("wood"), fill("grey"), "square", "stitch", None),
    (fill("mint"), dark("mint"), fill("cream"), fill("gold"), "arch", "buttons", "footrest"),
    (fill("lavender"), dark("lavender"), dark("wood"), fill("grey"), "shell", "stripes", "headrest"),
    (fill("coral"), dark("coral"), fill("cream"), fill("grey"), "square", "heart", None),
    (fill("blue"), dark("blue"), WHITE, fill("gold"), "arch", "stitch", "footrest"),
    (fill("yellow"), dark("yellow"), fill("wood"), fill("grey"), "shell", "buttons", "headrest"),
    (fill("pink"), dark("pink"), WHITE, fill("gold"), "square", "stripes", None),
    (fill("leaf"), dark("leaf"), fill("wood"), fill("grey"), "arch", "heart", "footrest"),
    (fill("cream"), dark("cream"), dark("wood"), fill("gold"), "shell", "stitch", "headrest"),
    (fill("orange"), dark("orange"), fill("cream"), fill("grey"), "square", "buttons", "headrest"),
]


def chair(sv, seat, ink, arms, base, back, detail, extra):
    out = [shadow(128, 240, 70, 10), ellipse(128, 232, 56, 12, fill=base),
           rect(118, 170, 20, 62, 6, fill=light(base, 0.3))]
    if extra == "headrest":
        out += [rect(104, 14, 48, 34, 14, fill=light(seat, 0.3)), rect(122, 40, 12, 10, 3, fill=fill("grey"))]
    if back == "square":
        out.append(rect(70, 40, 116, 110, 36, fill=sv.radial(seat)))
    elif back == "arch":
        out.append(path("M70 150 L70 90 A58 58 0 0 1 186 90 L186 150 Z", fill=sv.radial(seat)))
    else:
        out.append(path("M70 150 L70 74 Q70 44 99 48 Q128 24 157 48 Q186 44 186 74 L186 150 Z",
                        fill=sv.radial(seat)))
    if detail == "stitch":
        out.append(rect(92, 56, 72, 60, 20, fill=NO, stroke=ink, stroke_width=3))
    elif detail == "buttons":
        out += [circle(x, y, 4.5, fill=ink, stroke=NO) for x, y in ((104, 78), (152, 78), (128, 96), (104, 114),
                                                                     (152, 114))]
    elif detail == "stripes":
        out += [path("M%d 66 L%d 124" % (x, x), fill=NO, stroke=ink, stroke_width=3) for x in (100, 128, 156)]
    else:
        out.append(at(shapes.heart(light(seat, 0.45)), 128, 90, 1.3, lw=3))
    out += [rect(56, 128, 144, 50, 22, fill=sv.radial(light(seat, 0.1))),
            rect(44, 112, 28, 56, 12, fill=arms), rect(184, 112, 28, 56, 12, fill=arms)]
    if extra == "footrest":
        out += [rect(124, 176, 8, 26, 3, fill=light(base, 0.3)), rect(92, 196, 72, 12, 6, fill=base)]
    out.append(rect(90, 48, 50, 8, 4, fill=WHITE, stroke=NO, opacity=0.6))
    return out


# ----- mirrors ------------------------------------------------------------------------------------

# frame, table, glass shape, bottle colours, ornament
MIRRORS = [
    (fill("wood"), fill("wood"), "oval", (fill("pink"), fill("mint")), None),
    (WHITE, fill("peach"), "arch", (fill("blue"), fill("gold")), "bulbs"),
    (fill("gold"), fill("cream"), "round", (fill("coral"), fill("lavender")), "bow"),
    (fill("mint"), WHITE, "rect", (fill("pink"), fill("leaf")), "heart"),
    (fill("pink"), fill("wood"), "oval", (fill("blue"), WHITE), "bulbs"),
    (dark("wood"), fill("cream"), "arch", (fill("gold"), fill("coral")), "star"),
    (fill("lavender"), WHITE, "round", (fill("mint"), fill("pink")), "bulbs"),
    (fill("coral"), fill("peach"), "rect", (fill("yellow"), fill("blue")), "bow"),
    (fill("blue"), fill("cream"), "oval", (fill("orange"), fill("mint")), "star"),
    (fill("grey"), fill("wood"), "arch", (fill("pink"), fill("gold")), "heart"),
]


def mirror(sv, frame, table, glass, bottles, ornament):
    legs = ink_of(table)
    out = [shadow(128, 244, 96, 8), rect(36, 190, 184, 22, 10, fill=table),
           rect(48, 208, 14, 34, 5, fill=legs), rect(194, 208, 14, 34, 5, fill=legs)]
    pane = sv.linear("#e4f6ff", "#a9d6f0")
    if glass == "oval":
        out += [ellipse(128, 106, 70, 86, fill=frame), ellipse(128, 106, 56, 72, fill=pane)]
        lamps = [(128 + 78 * c, 106 + 92 * s) for c, s in ((-0.9, -0.45), (-0.5, -0.87), (0, -1), (0.5, -0.87),
                                                             (0.9, -0.45))]
    elif glass == "arch":
        out += [path("M54 192 L54 96 A74 74 0 0 1 202 96 L202 192 Z", fill=frame),
                path("M70 190 L70 98 A58 58 0 0 1 186 98 L186 190 Z", fill=pane)]
        lamps = [(62, 116), (82, 56), (128, 32), (174, 56), (194, 116)]
    elif glass == "round":
        out += [rect(118, 160, 20, 32, 6, fill=frame), circle(128, 100, 72, fill=frame),
                circle(128, 100, 58, fill=pane)]
        lamps = [(128 + 80 * c, 100 + 80 * s) for c, s in ((-0.87, -0.5), (-0.5, -0.87), (0, -1), (0.5, -0.87),
                                                             (0.87, -0.5))]
    else:
        out += [rect(52, 28, 152, 164, 24, fill=frame), rect(66, 42, 124, 140, 14, fill=pane)]
        lamps = [(60, 40), (96, 22), (128, 22), (160, 22), (196, 40)]
    out.append(path("M92 80 L128 44 M98 112 L146 62", fill=NO, stroke=WHITE, stroke_width=7, opacity=0.7))
    if ornament == "bulbs":
        out += [circle(x, y, 9, fill="#fff4c0") for x, y in lamps]
    elif ornament == "bow":
        out += [path("M128 26 L104 12 L104 40 Z M128 26 L152 12 L152 40 Z", fill=fill("coral")),
                circle(128, 26, 7, fill=light(fill("coral"), 0.3))]
    elif ornament == "heart":
        out.append(at(shapes.heart(fill("coral")), 128, 24, 0.9, lw=4))
    elif ornament == "star":
        out.append(poly(star_points(128, 24, 18, 9), fill=fill("gold")))
    out += [rect(60, 164, 18, 28, 6, fill=bottles[0]), rect(64, 156, 10, 10, 3, fill=fill("grey")),
            rect(176, 170, 22, 22, 8, fill=bottles[1]), circle(187, 164, 6, fill=WHITE)]
    return out


# ----- lamps --------------------------------------------------------------------------------------

# shade colour, pole, base, shade shape, trim
LAMPS = [
    (fill("gold"), dark("wood"), fill("wood"), "cone", None),
    (fill("coral"), fill("cream"), fill("gold"), "dome", "fringe"),
    (WHITE, fill("gold"), fill("gold"), "globe", None),
    (fill("mint"), dark("wood"), fill("wood"), "bell", "dots"),
    (fill("lavender"), WHITE, fill("lavender"), "drum", "stripes"),
    (fill("pink"), fill("gold"), fill("cream"), "cone", "dots"),
    (fill("blue"), fill("grey"), fill("grey"), "dome", None),
    (fill("peach"), fill("wood"), fill("wood"), "globe", "stripes"),
    (fill("yellow"), fill("cream"), fill("coral"), "bell", "fringe"),
    (fill("leaf"), dark("wood"), fill("cream"), "drum", "dots"),
]


def lamp(sv, shade_c, pole, base, form, trim):
    out = [circle(128, 74, 90, fill=sv.glow("#fff0b0", 0.6), stroke=NO), shadow(128, 246, 50, 8),
           ellipse(128, 240, 42, 8, fill=base), rect(122, 100, 12, 140, 5, fill=pole)]
    lit = sv.linear("#fff4d6", shade_c)
    if form == "cone":
        out += [path("M84 104 L100 30 L156 30 L172 104 Z", fill=lit)]
        rim = 104
    elif form == "dome":
        out += [path("M72 104 Q72 34 128 30 Q184 34 184 104 Z", fill=lit), circle(128, 26, 7, fill=pole)]
        rim = 104
    elif form == "globe":
        out += [circle(128, 70, 46, fill=lit), ellipse(128, 116, 16, 6, fill=pole)]
        rim = None
    elif form == "bell":
        out += [path("M96 40 Q96 24 128 24 Q160 24 160 40 L176 98 Q164 110 152 98 Q140 110 128 98 Q116 110 104 98 "
                     "Q92 110 80 98 Z", fill=lit)]
        rim = None
    else:
        out += [rect(80, 30, 96, 74, 16, fill=lit)]
        rim = 104
    if trim == "fringe" and rim:
        out += [path("M%d %d L%d %d" % (x, rim, x, rim + 12), fill=NO, stroke=shade(shade_c, 0.2), stroke_width=3)
                for x in range(84, 176, 12)]
    elif trim == "fringe":
        out += [circle(x, 108, 5, fill=shade(shade_c, 0.15)) for x in (92, 116, 140, 164)]
    elif trim == "dots":
        out += [circle(x, y, 5, fill=WHITE, stroke=NO, opacity=0.8) for x, y in ((108, 60), (148, 60), (128, 82),
                                                                                  (104, 88), (152, 88))]
    elif trim == "stripes":
        out += [path("M%d 40 L%d 96" % (x, x), fill=NO, stroke=WHITE, stroke_width=5, opacity=0.6)
                for x in (108, 128, 148)]
    if form in ("cone", "dome", "drum"):
        out.append(path("M100 40 L154 40", fill=NO, stroke=WHITE, stroke_width=4, opacity=0.7))
    else:
        out.append(ellipse(110, 50, 10, 7, fill=WHITE, stroke=NO, opacity=0.7))
    return out


# ----- props --------------------------------------------------------------------------------------

def hood_dryer(sv, c):
    return [shadow(128, 244, 60, 8), ellipse(128, 238, 50, 10, fill=fill("grey")),
            rect(120, 120, 16, 118, 6, fill=light(fill("grey"), 0.3)),
            path("M64 118 Q60 36 128 32 Q196 36 192 118 Q160 132 128 124 Q96 132 64 118 Z", fill=sv.radial(c)),
            path("M76 112 Q128 128 180 112", fill=NO, stroke=shade(c, 0.2), stroke_width=3),
            rect(178, 80, 28, 18, 8, fill=fill("cream")), circle(192, 89, 4, fill=fill("red"), stroke=NO),
            ellipse(100, 60, 14, 8, fill=WHITE, stroke=NO, opacity=0.6)]


def bottle_shelf(sv, c):
    colours = [fill("coral"), fill("mint"), fill("gold"), fill("blue"), fill("pink"), fill("lavender")]
    out = [shadow(128, 246, 86, 8), rect(52, 40, 152, 200, 16, fill=c),
           rect(64, 52, 128, 88, 8, fill=shade(c, 0.2)), rect(64, 148, 128, 80, 8, fill=shade(c, 0.2))]
    for k, col in enumerate(colours):
        x = 78 + (k % 3) * 40
        y = 136 if k < 3 else 224
        h = 44 + (k * 7) % 18
        out += [rect(x - 11, y - h, 22, h, 7, fill=col, stroke_width=3),
                rect(x - 5, y - h - 10, 10, 12, 3, fill=WHITE, stroke_width=3)]
    return out


def barber_pole(sv, c):
    out = [shadow(128, 244, 40, 8), rect(104, 220, 48, 20, 8, fill=fill("gold")),
           rect(108, 60, 40, 162, 18, fill=WHITE)]
    out += [path("M108 %d L148 %d" % (y + 24, y), fill=NO, stroke=c, stroke_width=9) for y in range(72, 220, 30)]
    out += [rect(108, 60, 40, 162, 18, fill=NO), rect(104, 40, 48, 22, 10, fill=fill("gold")),
            circle(128, 34, 12, fill=fill("gold")), rect(114, 70, 8, 120, 4, fill=WHITE, stroke=NO, opacity=0.5)]
    return out


def wig_head(sv, c):
    return [shadow(128, 244, 50, 8), ellipse(128, 236, 44, 10, fill=fill("wood")),
            rect(120, 150, 16, 88, 6, fill=dark("wood")), ellipse(128, 150, 34, 10, fill=fill("cream")),
            ellipse(128, 110, 44, 48, fill=sv.radial(fill("cream"), WHITE))] + things.wig(c, 0, 128, 78) + [
        ellipse(112, 116, 4, 5, fill=INK, stroke=NO), ellipse(144, 116, 4, 5, fill=INK, stroke=NO),
        ellipse(104, 130, 7, 4, fill="#f7a1a1", stroke=NO, opacity=0.6),
        ellipse(152, 130, 7, 4, fill="#f7a1a1", stroke=NO, opacity=0.6),
        path("M122 134 Q128 140 134 134", fill=NO, stroke_width=3)]


def tool_trolley(sv, c):
    return [shadow(128, 246, 76, 8), rect(64, 110, 128, 14, 7, fill=c), rect(64, 184, 128, 14, 7, fill=c),
            rect(70, 110, 10, 120, 4, fill=shade(c, 0.25)), rect(176, 110, 10, 120, 4, fill=shade(c, 0.25)),
            circle(76, 234, 9, fill=fill("grey")), circle(180, 234, 9, fill=fill("grey")),
            rect(80, 80, 14, 32, 5, fill=fill("wood")), ellipse(87, 72, 16, 12, fill=fill("pink")),
            path("M112 110 L122 70 M132 110 L122 70", fill=NO, stroke=fill("grey"), stroke_width=6),
            circle(108, 100, 8, fill=NO, stroke=fill("coral"), stroke_width=5),
            circle(136, 100, 8, fill=NO, stroke=fill("coral"), stroke_width=5),
            rect(150, 86, 34, 10, 4, fill=fill("blue")),
            path("M154 96 L154 108 M162 96 L162 108 M170 96 L170 108 M178 96 L178 108", fill=NO, stroke_width=3),
            rect(80, 160, 40, 26, 8, fill=WHITE), rect(130, 166, 44, 20, 8, fill=fill("mint"))]


def towel_basket(sv, c):
    rolls = [WHITE, fill("peach"), fill("mint"), fill("lavender"), WHITE]
    out = [shadow(128, 244, 76, 8)]
    for k, (x, y) in enumerate(((92, 150), (128, 146), (164, 150), (110, 124), (146, 124))):
        out += [circle(x, y, 20, fill=rolls[k]), circle(x, y, 8, fill=NO, stroke=shade(rolls[k], 0.2),
                                                          stroke_width=3)]
    out += [path("M56 160 L200 160 L186 240 L70 240 Z", fill=sv.linear(light(c, 0.2), c)),
            path("M64 186 L192 186 M68 212 L188 212", fill=NO, stroke=shade(c, 0.25), stroke_width=3),
            rect(50, 152, 156, 18, 8, fill=light(c, 0.3))]
    return out


def dryer_table(sv, c):
    return [shadow(128, 246, 70, 8), rect(68, 150, 120, 14, 7, fill=fill("wood")),
            rect(84, 164, 12, 78, 4, fill=dark("wood")), rect(160, 164, 12, 78, 4, fill=dark("wood")),
            rect(92, 204, 72, 8, 4, fill=dark("wood")),
            rect(120, 96, 22, 50, 8, fill=c, transform="rotate(15 131 120)"),
            rect(84, 70, 76, 40, 20, fill=sv.radial(c)), ellipse(84, 90, 10, 18, fill=shade(c, 0.2)),
            path("M62 80 Q54 90 62 100 M50 72 Q40 90 50 108", fill=NO, stroke=WHITE, stroke_width=4, opacity=0.8),
            rect(138, 124, 12, 10, 3, fill=fill("gold")), rect(164, 126, 14, 24, 5, fill=fill("wood")),
            ellipse(171, 118, 14, 10, fill=fill("pink"))]


def shampoo_basin(sv, c):
    return [shadow(128, 246, 66, 8), path("M100 240 L108 150 L148 150 L156 240 Z", fill=WHITE),
            path("M56 112 L200 112 Q196 160 128 160 Q60 160 56 112 Z", fill=sv.radial(WHITE, WHITE)),
            ellipse(128, 112, 72, 14, fill=c), ellipse(128, 114, 56, 8, fill=light(fill("blue"), 0.4)),
            path("M150 100 L150 70 Q150 58 138 58 L126 58", fill=NO, stroke=fill("grey"), stroke_width=8),
            circle(150, 102, 7, fill=fill("grey")), rect(62, 74, 18, 30, 6, fill=fill("coral")),
            rect(66, 66, 10, 10, 3, fill=WHITE), rect(178, 80, 20, 26, 7, fill=fill("mint")),
            circle(94, 100, 5, fill=WHITE, stroke=NO), circle(104, 92, 4, fill=WHITE, stroke=NO)]


# drawing, colour
PROPS = [
    (hood_dryer, fill("pink")),
    (bottle_shelf, fill("wood")),
    (lambda sv, c: rooms.plant(sv, c, fill("leaf"), True), fill("peach")),
    (barber_pole, fill("coral")),
    (wig_head, things.HAIR[3]),
    (tool_trolley, fill("mint")),
    (towel_basket, fill("wood")),
    (dryer_table, fill("blue")),
    (lambda sv, c: rooms.plant(sv, c, light(fill("leaf"), 0.2), False), fill("lavender")),
    (shampoo_basin, fill("peach")),
]


# ----- the toy train and its rail -----------------------------------------------------------------

# engine, cab window, car, cargo, wheel hubs
TRAINS = [
    (fill("red"), "#fff1b8", fill("blue"), "lid", fill("gold")),
    (fill("blue"), "#fff1b8", fill("yellow"), "wigs", fill("red")),
    (fill("green"), "#e4f6ff", fill("coral"), "apples", fill("gold")),
    (fill("lavender"), "#fff1b8", fill("mint"), "yarn", WHITE),
    (fill("orange"), "#e4f6ff", fill("lavender"), "gifts", fill("gold")),
    (fill("pink"), "#fff1b8", fill("cream"), "cat", fill("coral")),
    (fill("yellow"), "#e4f6ff", fill("red"), "wigs", WHITE),
    (fill("mint"), "#fff1b8", fill("wood"), "apples", fill("gold")),
    (fill("wood"), "#fff1b8", fill("green"), "gifts", fill("red")),
    (fill("coral"), "#e4f6ff", fill("blue"), "cat", fill("gold")),
]


def cargo(sv, kind, car):
    if kind == "lid":
        return [rect(198, 118, 94, 26, 10, fill=fill("gold"))]
    if kind == "wigs":
        return things.wig(things.HAIR[5], 0, 222, 128) + things.wig(things.HAIR[4], 2, 268, 124)
    if kind == "apples":
        return [at(shapes.apple(sv), x, y, 0.75, lw=5) for x, y in ((214, 130), (244, 130), (274, 130), (229, 108),
                                                                     (259, 108))]
    if kind == "yarn":
        return [at(shapes.yarn(sv, c), x, 118, 0.9, lw=5) for x, c in ((220, fill("coral")), (268, fill("blue")))]
    if kind == "gifts":
        return [at(things.gift(sv), 224, 112, 1.3, lw=5), at(things.gift(sv), 274, 120, 1.0, lw=5)]
    return [at(shapes.cat_head(sv, "#f0a860"), 245, 116, 1.2, lw=5)]


def train(sv, engine, window, car, load, hubs):
    out = [shadow(160, 236, 150, 10), path("M20 214 L300 214", fill=NO, stroke=fill("wood"), stroke_width=8)]
    if load != "lid":
        out += cargo(sv, load, car)
    out += [rect(186, 140, 118, 64, 14, fill=car)]
    if load == "lid":
        out += cargo(sv, load, car)
    out += [rect(22, 120, 136, 84, 18, fill=sv.radial(engine)), rect(88, 70, 70, 72, 14, fill=sv.radial(engine)),
            rect(98, 82, 50, 34, 8, fill=window), rect(36, 88, 26, 36, 8, fill=fill("grey")),
            rect(30, 78, 38, 14, 7, fill=dark("grey")), circle(44, 60, 10, fill=WHITE, stroke=NO, opacity=0.8),
            circle(30, 42, 13, fill=WHITE, stroke=NO, opacity=0.6), rect(158, 170, 32, 10, 4, fill=INK, stroke=NO),
            rect(30, 134, 50, 10, 5, fill=WHITE, stroke=NO, opacity=0.4)]
    for x in (56, 120, 214, 276):
        out += [circle(x, 208, 20, fill=INK), circle(x, 208, 8, fill=hubs)]
    return out


def rail():
    sv = Svg(512, 64, line=5)
    sv.add(shadow(256, 52, 250, 7, 0.12))
    sv.add([rect(x, 18, 22, 36, 6, fill=fill("wood")) for x in range(25, 490, 40)])
    for y in (22, 42):
        sv.add(rect(4, y - 4, 504, 9, 4.5, fill=fill("grey")),
               rect(12, y - 3, 488, 3, 1.5, fill=WHITE, stroke=NO, opacity=0.6))
    save("Object_Rail", sv)


# ----- wig sale stands and the one being built ----------------------------------------------------

# body, awning, awning style, wig colours, front mark
STANDS = [
    (fill("wood"), fill("coral"), "bar", ("#f4c542", "#ef8a7a", "#9cc8f0"), "tag"),
    (fill("cream"), fill("mint"), "canopy", (things.HAIR[4], things.HAIR[1], things.HAIR[7]), "heart"),
    (fill("peach"), fill("gold"), "stripes", (things.HAIR[0], things.HAIR[5], things.HAIR[10]), "paw"),
    (dark("wood"), fill("lavender"), "canopy", (things.HAIR[2], things.HAIR[6], things.HAIR[14]), "tag"),
    (fill("mint"), fill("pink"), "bar", (things.HAIR[8], things.HAIR[3], things.HAIR[15]), "paw"),
    (fill("lavender"), fill("yellow"), "stripes", (things.HAIR[11], things.HAIR[12], things.HAIR[13]), "heart"),
    (fill("blue"), WHITE, "canopy", (things.HAIR[10], things.HAIR[2], things.HAIR[9]), "tag"),
    (fill("coral"), fill("cream"), "bar", (things.HAIR[13], things.HAIR[0], things.HAIR[4]), "heart"),
    (fill("wood"), fill("green"), "stripes", (things.HAIR[6], things.HAIR[11], things.HAIR[3]), "paw"),
    (fill("gold"), fill("red"), "canopy", (things.HAIR[7], things.HAIR[14], things.HAIR[1]), "tag"),
]


def sale_stand(sv, body, awning, style, wigs, mark):
    out = [shadow(128, 244, 76, 8)]
    if style == "canopy":
        out += [rect(44, 40, 10, 100, 4, fill=shade(body, 0.2)), rect(202, 40, 10, 100, 4, fill=shade(body, 0.2))]
    out += [rect(48, 120, 160, 120, 16, fill=body), rect(56, 130, 144, 18, 6, fill=ink_of(body))]
    if style == "bar":
        out.append(rect(40, 40, 176, 22, 10, fill=awning))
    elif style == "canopy":
        out.append(path("M32 52 L224 52 L224 62 Q208 78 192 62 Q176 78 160 62 Q144 78 128 62 Q112 78 96 62 "
                        "Q80 78 64 62 Q48 78 32 62 Z", fill=awning))
        out.append(rect(28, 30, 200, 26, 12, fill=light(awning, 0.3)))
    else:
        out.append(rect(36, 30, 184, 36, 12, fill=WHITE))
        out += [rect(x, 30, 23, 36, 0, fill=awning, stroke=NO) for x in range(40, 210, 46)]
        out.append(rect(36, 30, 184, 36, 12, fill=NO))
    for x, c in zip((84, 128, 172), wigs):
        out += [rect(x - 6, 100, 12, 30, 4, fill=fill("cream")), ellipse(x, 100, 24, 8, fill=fill("cream")),
                ellipse(x, 82, 22, 24, fill=fill("cream")), path("M%d 90 C%d 50 %d 50 %d 90 L%d 104 L%d 104 Z" % (
                    x - 26, x - 20, x + 20, x + 26, x + 22, x - 22), fill=c)]
    if mark == "tag":
        out += [rect(150, 168, 44, 30, 8, fill=WHITE), circle(158, 183, 4, fill=INK, stroke=NO)]
    elif mark == "heart":
        out.append(at(shapes.heart(light(body, 0.5) if body != WHITE else fill("pink")), 128, 190, 1.3, lw=4))
    else:
        out.append(at(shapes.paw(light(body, 0.45), ink=False), 128, 192, 1.4))
    return out


def construction():
    sv = Svg(256, 256)
    w, d, g = fill("wood"), dark("wood"), fill("grey")
    sv.add(shadow(128, 244, 116, 9))
    # the scaffold behind, with a walkway plank and a paint pot on it
    sv.add(rect(26, 34, 10, 208, 4, fill=g), rect(220, 34, 10, 208, 4, fill=g),
           path("M31 80 L225 150 M225 80 L31 150", fill=NO, stroke=g, stroke_width=6),
           rect(16, 66, 224, 16, 7, fill=w), rect(62, 40, 26, 28, 6, fill=fill("blue")),
           path("M62 44 Q75 28 88 44", fill=NO, stroke_width=3), rect(60, 40, 30, 8, 4, fill=light(fill("blue"), 0.4)))
    # the stand half built: some front planks up, one still missing, its awning leaning on the scaffold
    for k, (x, top) in enumerate(((52, 130), (80, 124), (108, 134), (164, 150))):
        sv.add(rect(x, top, 26, 240 - top, 6, fill=light(w, 0.15 * (k % 2))))
    sv.add(rect(44, 160, 152, 14, 6, fill=d), rect(136, 200, 26, 40, 6, fill=NO, stroke=w, stroke_width=3,
                                                     stroke_dasharray="6 6"),
           rect(140, 96, 110, 20, 9, fill=fill("coral"), transform="rotate(24 195 106)"))
    # the sawhorse with a plank on it, and a hammer left beside it
    sv.add(path("M176 242 L190 200 M232 242 L218 200", fill=NO, stroke=d, stroke_width=7),
           rect(170, 192, 70, 12, 5, fill=w),
           rect(160, 180, 92, 12, 5, fill=light(w, 0.35), transform="rotate(-5 206 186)"),
           rect(12, 226, 38, 8, 4, fill=w), rect(42, 214, 14, 26, 5, fill=g))
    save("Object_Construction", sv)


# ----- writing them -------------------------------------------------------------------------------

KINDS = [  # sprite stem, the plain sprite, viewBox, drawing, looks
    ("Hair_Chair", "Hair_Chair", 256, 256, chair, CHAIRS),
    ("Hair_Mirror", "Hair_Mirror", 256, 256, mirror, MIRRORS),
    ("Hair_Lamp", "Object_Lamp", 256, 256, lamp, LAMPS),
    ("Hair_Prop", None, 256, 256, lambda sv, draw, c: draw(sv, c), PROPS),
    ("Hair_Train", "Object_Train", 320, 256, train, TRAINS),
    ("SaleStand", "Object_SaleStand", 256, 256, sale_stand, STANDS),
]


def build():
    looks(KINDS)
    rail()
    construction()
