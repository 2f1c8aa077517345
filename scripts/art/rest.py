"""The rest room's decor: floor cushions, rugs, rugs with a face, bookcases and the snack counter, ten
numbered looks each; Rest_Cushion is the cushion's first look."""
import effects
import shapes
from svg import (INK, NO, WHITE, at, circle, dark, ellipse, fill, ink_of, light, looks, path, poly, rect, shade, shadow,
                 star_points)


# ----- floor cushions -----------------------------------------------------------------------------

# colour, shape, detail
CUSHIONS = [
    (fill("lavender"), "round", "button"),
    (fill("mint"), "square", "tassels"),
    (fill("peach"), "donut", "dots"),
    (fill("blue"), "stack", "button"),
    (fill("yellow"), "beanbag", "paw"),
    (fill("pink"), "round", "dots"),
    (fill("coral"), "square", "button"),
    (fill("cream"), "donut", "paw"),
    (fill("leaf"), "stack", "tassels"),
    (fill("orange"), "beanbag", "dots"),
]


def cushion(sv, c, form, detail):
    d = ink_of(c)
    out = [shadow(128, 226, 110, 14)]
    if form == "round":
        out += [ellipse(128, 178, 112, 50, fill=d), ellipse(128, 164, 112, 52, fill=sv.radial(c, light(c, 0.6))),
                path("M40 150 Q128 196 216 150", fill=NO, stroke=d, stroke_width=3)]
        mid = (128, 162)
    elif form == "square":
        if detail == "tassels":
            out += [circle(x, y, 9, fill=fill("gold")) for x, y in ((24, 190), (232, 190), (40, 118), (216, 118))]
        out += [rect(24, 140, 208, 56, 26, fill=d), rect(24, 118, 208, 66, 28, fill=sv.radial(c, light(c, 0.6))),
                rect(48, 132, 160, 38, 16, fill=NO, stroke=d, stroke_width=3)]
        mid = (128, 151)
    elif form == "donut":
        out += [ellipse(128, 180, 112, 46, fill=d), ellipse(128, 166, 112, 50, fill=sv.radial(c, light(c, 0.6))),
                ellipse(128, 162, 64, 24, fill=shade(c, 0.12)), ellipse(128, 168, 56, 16, fill=light(c, 0.3),
                                                                        stroke=NO)]
        mid = None
    elif form == "stack":
        low = light(c, 0.35) if c != fill("cream") else fill("peach")
        out += [ellipse(128, 190, 112, 34, fill=ink_of(low)), ellipse(128, 180, 112, 34, fill=low),
                ellipse(128, 146, 92, 28, fill=d), ellipse(128, 136, 92, 32, fill=sv.radial(c, light(c, 0.6)))]
        mid = (128, 136)
    else:
        out += [path("M36 208 Q20 150 70 118 Q110 70 150 92 Q220 112 224 180 Q226 214 128 214 Q44 214 36 208 Z",
                     fill=sv.radial(c, light(c, 0.6))),
                path("M70 170 Q128 196 196 166", fill=NO, stroke=d, stroke_width=3)]
        mid = (128, 150)
    if detail == "button" and mid:
        out.append(circle(mid[0], mid[1], 7, fill=d))
    elif detail == "dots":
        out += [circle(x, y, 5, fill=WHITE, stroke=NO, opacity=0.75) for x, y in ((72, 170), (110, 182),
                                                                                   (150, 184), (188, 170))]
    elif detail == "paw" and mid:
        out.append(at(shapes.paw(light(c, 0.55), ink=False), mid[0], mid[1], 0.9))
    elif detail == "paw":
        out.append(at(shapes.paw(d, ink=False), 200, 186, 0.6, rot=20))
    if form == "round":
        out.append(ellipse(94, 140, 30, 10, fill=WHITE, stroke=NO, opacity=0.5))
    else:
        out.append(ellipse(86, 130 if form != "stack" else 122, 24, 8, fill=WHITE, stroke=NO, opacity=0.5))
    return out


# ----- rugs ---------------------------------------------------------------------------------------

# ground, pattern colour, shape
RUGS = [
    (fill("lavender"), WHITE, "cloud"),
    (fill("blue"), fill("gold"), "rings"),
    (fill("peach"), fill("coral"), "scallop"),
    (fill("mint"), fill("pink"), "flower"),
    (fill("cream"), fill("coral"), "rainbow"),
    (fill("pink"), WHITE, "rings"),
    (fill("gold"), fill("lavender"), "cloud"),
    (fill("leaf"), fill("cream"), "scallop"),
    (light(fill("blue"), 0.3), fill("lavender"), "rainbow"),
    (fill("coral"), fill("yellow"), "flower"),
]


def rug(sv, ground, mark, form):
    out = [shadow(160, 178, 140, 10, 0.12)]
    if form == "cloud":
        out += [path("M52 170 C14 170 10 112 50 108 C44 60 100 40 128 66 C150 24 214 30 220 72 C270 62 300 110 "
                     "276 140 C300 170 270 176 250 170 Z", fill=ground),
                path("M70 150 C48 150 46 122 70 120 M240 150 C262 146 262 122 246 118", fill=NO, stroke=mark,
                     stroke_width=5)]
        out += [poly(star_points(x, y, 11, 5.5), fill=mark, stroke=NO) for x, y in ((120, 104), (170, 128),
                                                                                    (210, 96))]
    elif form == "rings":
        out += [ellipse(160, 100, 140, 76, fill=ground)]
        out += [ellipse(160, 100, 140 - k * 28, 76 - k * 15, fill=NO, stroke=mark if k % 2 else light(ground, 0.4),
                        stroke_width=7) for k in range(1, 5)]
    elif form == "scallop":
        out += [circle(x, y, 16, fill=mark) for x in range(40, 300, 30) for y in (30, 166)]
        out += [rect(24, 30, 272, 136, 24, fill=ground), rect(50, 52, 220, 92, 14, fill=NO, stroke=mark,
                                                              stroke_width=5)]
        out += [rect(x, 88, 20, 20, 6, fill=light(mark, 0.3), stroke=NO, transform="rotate(45 %d 98)" % (x + 10))
                for x in (96, 150, 204)]
    elif form == "flower":
        out += [at(ellipse(0, -46, 34, 40, fill=ground), 160, 98, rot=a) for a in range(0, 360, 60)]
        out += [circle(160, 98, 46, fill=ground, stroke=NO), circle(160, 98, 30, fill=mark),
                circle(160, 98, 12, fill=light(mark, 0.5))]
    else:
        bands = [fill("coral"), fill("gold"), fill("green"), fill("blue")]
        out += [path("M16 178 A144 144 0 0 1 304 178 Z", fill=ground)]
        out += [path("M%d 178 A%d %d 0 0 1 %d 178" % (160 - r, r, r, 160 + r), fill=NO, stroke=col, stroke_width=14)
                for r, col in zip((124, 104, 84, 64), bands)]
        out += [path("M16 178 A144 144 0 0 1 304 178 Z", fill=NO), ellipse(160, 176, 36, 10, fill=mark)]
    return out


# ----- rugs with a face ---------------------------------------------------------------------------

# fur, inner ear / muzzle, ears, extra
FACES = [
    ("#f0a860", fill("pink"), "cat", None),
    ("#b98a60", "#e8c8a0", "bear", None),
    (WHITE, fill("pink"), "bunny", None),
    (fill("leaf"), "#d8f0c0", "frog", None),
    (WHITE, "#4a3a3a", "panda", None),
    (fill("yellow"), fill("orange"), "chick", None),
    (fill("orange"), WHITE, "fox", None),
    (fill("pink"), "#f38fae", "pig", None),
    (fill("grey"), fill("pink"), "mouse", None),
    (fill("cream"), fill("peach"), "sheep", "curls"),
]


def face_rug(sv, fur, inner, kind, extra):
    out = [shadow(160, 180, 130, 9, 0.12)]
    if kind == "cat" or kind == "fox":
        out += [path("M70 76 L62 14 L122 50 Z", fill=fur), path("M250 76 L258 14 L198 50 Z", fill=fur),
                path("M78 62 L74 32 L104 50 Z", fill=inner, stroke=NO),
                path("M242 62 L246 32 L216 50 Z", fill=inner, stroke=NO)]
    elif kind in ("bear", "panda", "mouse"):
        r = 38 if kind == "mouse" else 28
        ear = "#4a3a3a" if kind == "panda" else fur
        out += [circle(x, 46, r, fill=ear) for x in (82, 238)]
        out += [circle(x, 46, r * 0.55, fill=inner if kind != "panda" else "#6a5a5a", stroke=NO) for x in (82, 238)]
    elif kind == "bunny":
        out += [ellipse(x, 40, 22, 50, fill=fur, transform="rotate(%d %d 40)" % (r, x)) for x, r in ((116, -12),
                                                                                                   (204, 12))]
        out += [ellipse(x, 44, 10, 36, fill=inner, stroke=NO, transform="rotate(%d %d 44)" % (r, x))
                for x, r in ((116, -12), (204, 12))]
    elif kind == "frog":
        out += [circle(x, 62, 34, fill=fur) for x in (104, 216)]
    elif kind == "chick":
        out += [path("M150 40 Q146 14 160 10 Q164 24 170 40 Z", fill=fur)]
    elif kind == "pig":
        out += [path("M76 70 L84 22 L124 56 Z", fill=fur), path("M244 70 L236 22 L196 56 Z", fill=fur)]
    elif kind == "sheep":
        out += [ellipse(x, 92, 30, 14, fill=shade(fur, 0.1), transform="rotate(%d %d 92)" % (r, x))
                for x, r in ((34, 20), (286, -20))]
    out.append(ellipse(160, 112, 132, 68, fill=sv.radial(fur, light(fur, 0.5))))
    if extra == "curls":
        out += [circle(x, 54, 18, fill=light(fur, 0.4)) for x in range(100, 230, 30)]
    if kind == "panda":
        out += [ellipse(x, 104, 22, 18, fill="#4a3a3a", stroke=NO, transform="rotate(%d %d 104)" % (r, x))
                for x, r in ((118, -25), (202, 25))]
    elif kind == "fox":
        out += [path("M160 180 Q100 176 84 124 Q130 128 160 150 Q190 128 236 124 Q220 176 160 180 Z", fill=inner,
                     stroke=NO)]
    elif kind in ("bear", "sheep", "mouse"):
        out.append(ellipse(160, 136, 40, 28, fill=inner, stroke=NO))
    out += [ellipse(x, 104, 9, 11, fill=INK, stroke=NO) for x in (118, 202)]
    out += [circle(x + 3, 99, 3.5, fill=WHITE, stroke=NO) for x in (118, 202)]
    out += [ellipse(x, 130, 16, 9, fill="#f7a1a1", stroke=NO, opacity=0.6) for x in (92, 228)]
    if kind == "pig":
        out += [ellipse(160, 134, 26, 18, fill=inner), ellipse(152, 134, 4, 6, fill=INK, stroke=NO),
                ellipse(168, 134, 4, 6, fill=INK, stroke=NO)]
    elif kind == "chick":
        out += [path("M146 122 L174 122 L160 140 Z", fill=fill("orange"))]
    elif kind == "frog":
        out += [path("M126 132 Q160 156 194 132", fill=NO, stroke_width=4)]
    else:
        out += [ellipse(160, 124, 8, 6, fill=INK, stroke=NO),
                path("M148 136 Q154 142 160 136 Q166 142 172 136", fill=NO, stroke_width=3)]
    if kind in ("cat", "fox", "mouse"):
        out += [path("M70 118 L100 122 M70 134 L100 132 M250 118 L220 122 M250 134 L220 132", fill=NO,
                     stroke_width=3)]
    return out


# ----- bookcases ----------------------------------------------------------------------------------

BOOKS = [fill("coral"), fill("blue"), fill("gold"), fill("green"), fill("lavender"), fill("orange"), fill("pink"),
         fill("mint"), WHITE]

# wood, shape, what sits on top, book colour shift
BOOKCASES = [
    (fill("wood"), "tall", "plant", 0),
    (fill("cream"), "arch", None, 2),
    (fill("lavender"), "house", "star", 4),
    (dark("wood"), "cubby", "cat", 1),
    (fill("mint"), "ladder", "plant", 3),
    (fill("peach"), "tall", "lamp", 5),
    (WHITE, "cubby", "plant", 6),
    (fill("blue"), "arch", "cat", 7),
    (fill("yellow"), "house", None, 8),
    (fill("coral"), "ladder", "lamp", 0),
]


def books(x0, x1, base, h, shift):
    """A row of books standing on a shelf at `base`, filling x0..x1; the last one leans."""
    out, x, k = [], x0, 0
    while x + 14 <= x1:
        w = 12 + (k * 5 + shift) % 7
        bh = h - (k * 7 + shift * 3) % 14
        col = BOOKS[(k + shift) % len(BOOKS)]
        if x + w + 14 > x1 and k > 2:
            out.append(rect(x + 4, base - bh, w, bh, 3, fill=col, stroke_width=3,
                            transform="rotate(14 %d %d)" % (x + 4 + w, base)))
            break
        out += [rect(x, base - bh, w, bh, 3, fill=col, stroke_width=3),
                rect(x + 3, base - bh + 8, w - 6, 3, 1.5, fill=WHITE, stroke=NO, opacity=0.6)]
        x, k = x + w + 2, k + 1
    return out


def bookcase(sv, wood, form, top, shift):
    inside = shade(wood, 0.22)
    out = [shadow(128, 246, 90, 8)]
    if form in ("tall", "arch", "house"):
        if form == "tall":
            out += [rect(52, 60, 152, 184, 14, fill=wood)]
            top_y = 60
        elif form == "arch":
            out += [path("M52 244 L52 110 A76 76 0 0 1 204 110 L204 244 Z", fill=wood),
                    path("M72 112 A56 56 0 0 1 184 112 Z", fill=inside)]
            out += books(80, 176, 108, 30, shift + 3)
            top_y = 34
        else:
            out += [path("M40 96 L128 34 L216 96 Z", fill=light(wood, 0.2)), rect(56, 90, 144, 154, 12, fill=wood),
                    circle(128, 72, 12, fill=inside)]
            top_y = 34
        for y in (126, 190) if form != "tall" else (76, 136, 196):
            out += [rect(66, y, 124, 50 if form != "tall" else 52, 6, fill=inside)]
            out += books(72, 184, y + (50 if form != "tall" else 52), 40, shift + y // 10)
    elif form == "cubby":
        out += [rect(28, 110, 200, 134, 14, fill=wood)]
        for cx in (40, 104, 168):
            for cy in (122, 184):
                out.append(rect(cx, cy, 52, 52, 6, fill=inside))
        out += books(44, 92, 174, 40, shift) + books(172, 220, 236, 40, shift + 2)
        out += [ellipse(130, 222, 20, 14, fill=fill("blue")), circle(190, 160, 14, fill=fill("gold"))]
        out += [rect(110, 138, 40, 36, 8, fill=fill("pink")), rect(44, 198, 44, 38, 8, fill=WHITE)]
        top_y = 110
    else:
        out += [path("M64 244 L96 44 M192 244 L160 44", fill=NO, stroke=shade(wood, 0.2), stroke_width=12)]
        for k, y in enumerate((86, 146, 206)):
            half = 40 + k * 18
            out += [rect(128 - half, y, half * 2, 12, 6, fill=wood)]
            out += books(136 - half, 120 + half, y, 36, shift + k)
        top_y = 44
    if top == "plant":
        out += [path("M112 %d L144 %d L140 %d L116 %d Z" % (top_y, top_y, top_y - 22, top_y - 22), fill=fill("coral")),
                ellipse(120, top_y - 32, 10, 16, fill=fill("leaf"), transform="rotate(-25 120 %d)" % (top_y - 32)),
                ellipse(138, top_y - 34, 10, 16, fill=fill("leaf"), transform="rotate(25 138 %d)" % (top_y - 34))]
    elif top == "cat":
        out.append(at(shapes.cat_head(sv, fill("grey")), 128, top_y - 18, 0.9, lw=5))
    elif top == "star":
        out.append(poly(star_points(128, top_y - 14, 16, 8), fill=fill("gold")))
    elif top == "lamp":
        out += [rect(122, top_y - 22, 12, 22, 4, fill=fill("grey")),
                path("M108 %d L116 %d L140 %d L148 %d Z" % (top_y - 20, top_y - 44, top_y - 44, top_y - 20),
                     fill=fill("yellow"))]
    return out


# ----- snack counters -----------------------------------------------------------------------------

# body, awning, treats on top
SNACKBARS = [
    (fill("wood"), fill("coral"), ("cake", "cups")),
    (fill("cream"), fill("mint"), ("jar", "donuts")),
    (fill("peach"), fill("lavender"), ("fruit", "tea")),
    (fill("mint"), fill("yellow"), ("donuts", "icecream")),
    (fill("lavender"), fill("pink"), ("cups", "jar")),
    (fill("blue"), WHITE, ("icecream", "cake")),
    (fill("pink"), fill("blue"), ("tea", "fruit")),
    (dark("wood"), fill("gold"), ("jar", "cake")),
    (WHITE, fill("coral"), ("fruit", "donuts")),
    (fill("yellow"), fill("green"), ("icecream", "tea")),
]


def treat(sv, kind):
    """One snack drawn standing on (0, 0), about 50 units wide."""
    if kind == "cake":
        return [rect(-26, -30, 52, 30, 8, fill=fill("cream")), rect(-26, -40, 52, 16, 8, fill=fill("pink")),
                circle(0, -46, 7, fill=fill("red"))]
    if kind == "cups":
        return [at(effects.cup(), x, -20, 0.8, lw=4) for x in (-16, 18)]
    if kind == "jar":
        return [rect(-20, -44, 40, 44, 12, fill=light(fill("blue"), 0.6)), rect(-16, -52, 32, 10, 4,
                                                                                 fill=fill("wood"))] + [
            circle(x, y, 6, fill="#d8a060") for x, y in ((-8, -12), (8, -16), (0, -28))]
    if kind == "donuts":
        return [ellipse(x, y, 18, 10, fill=fill("wood")) for x, y in ((-14, -10), (14, -10), (0, -24))] + [
            ellipse(x, y - 2, 14, 7, fill=c, stroke=NO) for x, y, c in ((-14, -10, fill("pink")),
                                                                        (14, -10, fill("mint")),
                                                                        (0, -24, fill("lavender")))] + [
            ellipse(x, y - 2, 4, 2, fill=fill("wood"), stroke=NO) for x, y in ((-14, -10), (14, -10), (0, -24))]
    if kind == "fruit":
        return [path("M-28 -14 L28 -14 Q24 0 0 0 Q-24 0 -28 -14 Z", fill=WHITE),
                at(shapes.apple(sv), -10, -22, 0.5, lw=4), at(shapes.apple(sv, fill("gold")), 12, -22, 0.5, lw=4)]
    if kind == "tea":
        return [ellipse(0, -20, 22, 18, fill=fill("mint")), path("M20 -26 Q34 -30 32 -14", fill=NO, stroke_width=5),
                path("M-22 -24 Q-32 -20 -28 -10", fill=NO, stroke_width=5), ellipse(0, -38, 12, 5, fill=fill("cream")),
                circle(0, -44, 4, fill=fill("cream"))]
    return [path("M-12 -26 L12 -26 L0 0 Z", fill="#e8b070"), circle(-6, -32, 10, fill=fill("pink")),
            circle(7, -34, 10, fill=fill("mint")), circle(0, -44, 9, fill=WHITE)]


def snackbar(sv, body, awning, treats):
    out = [shadow(160, 216, 150, 10), rect(24, 30, 10, 80, 4, fill=shade(body, 0.2)),
           rect(286, 30, 10, 80, 4, fill=shade(body, 0.2)),
           path("M14 36 L306 36 L306 48 Q288 66 270 48 Q252 66 234 48 Q216 66 198 48 Q180 66 162 48 Q144 66 126 48 "
                "Q108 66 90 48 Q72 66 54 48 Q36 66 14 48 Z", fill=awning),
           rect(10, 14, 300, 26, 12, fill=light(awning, 0.3) if awning != WHITE else fill("coral"))]
    out += [at(treat(sv, t), x, 112, 1.35, lw=6) for t, x in zip(treats, (96, 224))]
    out += [rect(20, 120, 280, 90, 18, fill=sv.linear(light(body, 0.15), body)),
            rect(10, 106, 300, 22, 11, fill=fill("cream") if body != fill("cream") else fill("wood")),
            rect(24, 110, 272, 5, 2.5, fill=WHITE, stroke=NO, opacity=0.5),
            rect(112, 140, 96, 52, 14, fill=light(body, 0.35), stroke_width=3),
            at(shapes.heart(awning if awning != WHITE else fill("coral")), 160, 166, 0.8, lw=3)]
    out += [circle(x, 166, 6, fill=shade(body, 0.15), stroke=NO) for x in (56, 84, 236, 264)]
    return out


# ----- writing them -------------------------------------------------------------------------------

KINDS = [
    ("Rest_Cushion", "Rest_Cushion", 256, 256, cushion, CUSHIONS),
    ("Restroom_Rug", None, 320, 192, rug, RUGS),
    ("Restroom_FaceRug", None, 320, 192, face_rug, FACES),
    ("Restroom_Bookcase", None, 256, 256, bookcase, BOOKCASES),
    ("Restroom_Snackbar", None, 320, 224, snackbar, SNACKBARS),
]


def build():
    looks(KINDS)
