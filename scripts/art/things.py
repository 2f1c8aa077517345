"""The massage room's furniture, the counter's apples, the shop's open and closed signs, wig piles and the
items dropped on the floor."""
import shapes
from svg import (INK, NO, WHITE, Svg, at, circle, dark, ellipse, entry, fill, group, light, path, rect, save, shade,
                 shadow)


def table_shape(sv):
    w, d = fill("wood"), dark("wood")
    return [shadow(128, 238, 112, 10),
            rect(40, 170, 18, 62, 6, fill=d), rect(198, 170, 18, 62, 6, fill=d),
            rect(24, 150, 208, 40, 14, fill=sv.linear(light(w, 0.2), w)),
            rect(28, 96, 200, 74, 22, fill=sv.radial(fill("cream"), WHITE)),
            rect(40, 102, 46, 60, 18, fill=WHITE, stroke_width=4),
            rect(50, 108, 160, 8, 4, fill=WHITE, stroke=NO, opacity=0.7)]


def furniture():
    sv = Svg(256, 256)
    sv.add(table_shape(sv))
    save("Massage_Table", sv)

    sv = Svg(256, 256)
    dash = dict(fill=NO, stroke=WHITE, stroke_width=5, stroke_dasharray="14 12", opacity=0.75)
    sv.add(rect(24, 96, 208, 120, 24, fill=WHITE, stroke=NO, opacity=0.15), rect(24, 96, 208, 120, 24, **dash),
           circle(128, 156, 22, fill=WHITE, stroke=NO, opacity=0.35),
           path("M128 144 L128 168 M116 156 L140 156", fill=NO, stroke=WHITE, stroke_width=6, opacity=0.85))
    save("Table_Placeholder", sv)

    sv = Svg(256, 256)
    sv.add(shadow(128, 244, 110, 8), rect(20, 168, 216, 20, 8, fill=fill("wood")),
           rect(30, 186, 16, 56, 5, fill=dark("wood")), rect(210, 186, 16, 56, 5, fill=dark("wood")),
           rect(56, 40, 144, 100, 18, fill=fill("cream")), rect(68, 52, 120, 76, 8, fill=sv.linear("#bfe6ff", "#7fb8e8")),
           at(shapes.paw(WHITE, ink=False), 128, 92, 1.0), rect(116, 140, 24, 20, 4, fill=fill("cream")),
           rect(88, 156, 80, 12, 5, fill=light(fill("grey"), 0.4)), ellipse(192, 160, 12, 8, fill=WHITE),
           path("M78 62 L96 56", fill=NO, stroke=WHITE, stroke_width=5, opacity=0.8))
    save("Object_PC", sv)

    sv = Svg(256, 192)
    sv.add(shadow(128, 180, 110, 10))
    for x, y in ((58, 146), (104, 150), (150, 150), (196, 146), (80, 112), (126, 114), (172, 112), (104, 78),
                 (150, 78), (128, 46)):
        sv.add(at(shapes.apple(sv), x, y, 1.0, lw=4))
    save("Object_Counter_Apples", sv)


def sign(name, board, motif):
    """A board hanging by two cords from a hook; it sways from the hook."""
    sv = Svg(256, 256)
    sv.add(path("M128 22 L52 92 M128 22 L204 92", fill=NO, stroke=dark("wood"), stroke_width=5),
           circle(128, 20, 9, fill=fill("gold")),
           rect(28, 92, 200, 132, 30, fill=shade(board, 0.25)),
           rect(28, 86, 200, 130, 30, fill=sv.radial(board)),
           rect(44, 102, 168, 98, 20, fill=NO, stroke=light(board, 0.45), stroke_width=4),
           circle(52, 94, 7, fill=fill("gold")), circle(204, 94, 7, fill=fill("gold")),
           rect(60, 104, 90, 8, 4, fill=WHITE, stroke=NO, opacity=0.45))
    sv.add(motif(sv))
    save(name, sv)
    entry(name, pivot=[0.5, 0.08])


def closed_motif(sv):
    moon = "#fff1b0"
    return [path("M112 112 A42 42 0 1 0 152 178 A34 34 0 1 1 112 112 Z", fill=moon),
            rect(150, 150, 44, 36, 9, fill=fill("gold")),
            path("M158 150 L158 138 A14 14 0 0 1 186 138 L186 150", fill=NO, stroke_width=6),
            circle(172, 164, 4, fill=INK, stroke=NO), rect(170, 166, 4, 10, 2, fill=INK, stroke=NO),
            group([at(shapes.sparkle(WHITE, 9), 176, 118), at(shapes.sparkle(WHITE, 6), 70, 180)], stroke=NO)]


def open_motif(sv):
    return ([at(rect(-4, -44, 8, 14, 4, fill=fill("orange"), stroke=NO), 108, 150, rot=a) for a in range(0, 360, 45)]
            + [circle(108, 150, 28, fill=sv.radial(fill("gold"), "#fff3b0")),
               at(shapes.heart(fill("red")), 170, 160, 1.2, lw=5),
               group([at(shapes.sparkle(WHITE, 8), 190, 118)], stroke=NO)])


def signs():
    sign("Object_Sign_Closed", "#5f6fa8", closed_motif)
    sign("Object_Sign_Open", fill("green"), open_motif)


HAIR = ["#4a3a3a", "#8a5a3a", "#f4d27a", "#f59a3c", "#f7b6c8", "#9cc8f0", "#c8b4f0", "#a6e0c0", "#ffffff",
        "#c9c4c0", "#e5483f", "#a0522d", "#f0b860", "#5fb8b0", "#ef8a7a", "#9a70c8"]
BASKETS = [fill("wood"), fill("cream"), fill("mint"), fill("lavender")]


def wig(colour, style, x, y):
    d = shade(colour, 0.2)
    if style == 0:
        return [circle(x + dx, y + dy, 16, fill=colour) for dx, dy in ((-24, 6), (0, -4), (24, 6), (-12, 18),
                                                                       (12, 18))]
    if style == 1:
        return [path("M%d %d C%d %d %d %d %d %d L%d %d L%d %d Z" % (x - 40, y + 26, x - 44, y - 40, x + 44, y - 40,
                                                                 x + 40, y + 26, x + 20, y + 26, x - 20, y + 26),
                     fill=colour),
                path("M%d %d L%d %d M%d %d L%d %d" % (x - 10, y - 14, x - 14, y + 20, x + 12, y - 14, x + 14, y + 20),
                     fill=NO, stroke=d, stroke_width=3)]
    if style == 2:
        return [ellipse(x, y + 12, 40, 22, fill=colour), circle(x, y - 18, 18, fill=colour),
                path("M%d %d Q%d %d %d %d" % (x - 12, y - 18, x, y - 30, x + 12, y - 18), fill=NO, stroke=d,
                     stroke_width=3)]
    return [ellipse(x, y, 36, 20, fill=colour)] + [
        ellipse(x + dx, y + 22 + k * 12, 8, 8, fill=colour) for dx in (-24, 24) for k in range(2)]


def wig_piles():
    for v in range(16):
        sv = Svg(256, 256)
        b = BASKETS[v // 4]
        second = HAIR[(v + 5) % 16]
        sv.add(shadow(128, 240, 100, 10), wig(second, (v + 1) % 4, 92, 150), wig(HAIR[v], v % 4, 150, 140),
               path("M30 170 L226 170 L206 236 L50 236 Z", fill=sv.linear(light(b, 0.2), b)),
               path("M44 196 L212 196", fill=NO, stroke=shade(b, 0.25), stroke_width=3),
               rect(22, 160, 212, 22, 10, fill=light(b, 0.3)))
        save("Wig_Pile_%d" % v, sv)


def item(name, draw, s=3.4):
    sv = Svg(256, 256)
    sv.add(shadow(128, 232, 72, 12), at(draw(sv), 128, 132, s, lw=6))
    save(name, sv)


def trash_paper(sv):
    return [path("M-22 -4 C-24 -18 -8 -26 4 -22 C18 -26 26 -10 22 2 C26 16 10 24 -2 22 C-16 24 -26 10 -22 -4 Z",
                 fill="#f4f0ea"),
            path("M-12 -12 L-2 -2 L10 -10 M-4 0 L-8 12 M4 2 L14 10", fill=NO, stroke_width=1.5)]


def trash_peel(sv):
    y = fill("gold")
    return [path("M-4 -20 C-2 -8 -2 4 -4 10 L4 10 C2 4 2 -8 4 -20 Z", fill=y),
            path("M-4 8 C-20 6 -26 14 -24 22 C-16 18 -8 16 -2 14 Z", fill=y),
            path("M4 8 C20 6 26 14 24 22 C16 18 8 16 2 14 Z", fill=y),
            path("M0 8 C-4 16 0 22 2 24 C6 18 6 12 0 8 Z", fill=light(y, 0.3)),
            rect(-4, -24, 8, 6, 2, fill=dark("wood"))]


def trash_can(sv):
    b = fill("blue")
    return [rect(-14, -20, 28, 40, 6, fill=sv.radial(b), transform="rotate(70)"),
            ellipse(-19, -6, 6, 14, fill=fill("grey"), transform="rotate(-20 -19 -6)"),
            path("M-4 -12 L8 16", fill=NO, stroke=WHITE, stroke_width=3, opacity=0.6)]


def trash_hair(sv):
    c = "#8a5a3a"
    return [path("M-22 10 C-16 -14 -4 -16 0 -4 C4 -18 18 -14 22 8 C12 2 4 4 0 12 C-6 2 -14 2 -22 10 Z", fill=c),
            path("M-12 2 C-8 -6 -4 -4 -2 4 M4 -2 C8 -8 14 -4 14 4", fill=NO, stroke=light(c, 0.4), stroke_width=2)]


def trash_dust(sv):
    g = fill("grey")
    return [circle(-10, 4, 13, fill=g), circle(8, 0, 15, fill=g), circle(0, 10, 12, fill=g, stroke=NO),
            circle(-6, 0, 3, fill=INK, stroke=NO), circle(6, -2, 3, fill=INK, stroke=NO),
            path("M-20 -8 l-6 -4 M22 -12 l6 -4 M24 8 l7 0", fill=NO, stroke_width=2)]


def trash_sock(sv):
    r = fill("coral")
    return [path("M-8 -24 L8 -24 L8 4 C8 14 14 14 20 16 C28 20 24 28 16 28 L-2 26 C-10 24 -10 16 -8 6 Z", fill=r),
            rect(-10, -26, 20, 8, 3, fill=WHITE),
            path("M-8 -8 L8 -8 M-8 -2 L8 -2", fill=NO, stroke=WHITE, stroke_width=3),
            ellipse(18, 22, 7, 5, fill=WHITE, stroke=NO, opacity=0.8)]


def trash_bag(sv):
    g = "#8fa8bf"
    return [path("M-20 22 C-28 8 -22 -12 -6 -14 L6 -14 C22 -12 28 8 20 22 Z", fill=sv.radial(g)),
            path("M-6 -14 L-10 -24 L0 -18 L10 -24 L6 -14", fill=g),
            path("M-10 0 Q-6 10 -12 16", fill=NO, stroke=WHITE, stroke_width=3, opacity=0.6)]


def gift(sv):
    return [rect(-22, -8, 44, 32, 5, fill=sv.radial(fill("red"))), rect(-25, -16, 50, 12, 4, fill=fill("red")),
            rect(-5, -16, 10, 40, 0, fill=fill("gold")),
            path("M0 -16 C-12 -30 -24 -20 -10 -16 Z M0 -16 C12 -30 24 -20 10 -16 Z", fill=fill("gold")),
            at(shapes.sparkle(fill("gold"), 6), 24, -24)]


def items():
    item("Item_Apple", shapes.apple)
    item("Item_Honor", shapes.coin)
    item("Item_Churu", shapes.churu)
    item("Item_Wool", shapes.yarn)
    sv = Svg(256, 256)
    sv.add(shadow(128, 230, 100, 12))
    for x, y in ((80, 170), (176, 170), (128, 110)):
        sv.add(at(shapes.apple(sv), x, y, 2.1, lw=6))
    save("Item_Apple_Pile", sv)
    item("Item_TrainReward", gift)
    item("Item_Trash", trash_bag, 3.0)
    for k, draw in enumerate((trash_paper, trash_peel, trash_can, trash_hair, trash_dust, trash_sock)):
        item("Item_Trash_%d" % k, draw, 3.0)


def build():
    furniture()
    signs()
    wig_piles()
    items()
