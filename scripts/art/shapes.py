"""Small shapes shared by icons, items and furniture, drawn around (0, 0) in a 64-unit icon's
scale (about +-28); place them with svg.at(shapes, x, y, scale, lw=outline)."""
from svg import (INK, NO, WHITE, circle, dark, ellipse, fill, light, path, poly, rect, star_points, group)


def apple(sv, colour="#e5483f"):
    return [
        path("M0 -12 C-10 -22 -26 -16 -25 0 C-24 16 -12 26 0 21 C12 26 24 16 25 0 C26 -16 10 -22 0 -12 Z",
             fill=sv.radial(colour, light(colour, 0.55))),
        path("M0 -12 Q1 -20 5 -25", fill=NO, stroke=dark("wood")),
        path("M4 -18 C10 -28 20 -26 22 -22 C16 -16 8 -15 4 -18 Z", fill=fill("leaf")),
        ellipse(-12, -4, 4, 7, fill=WHITE, stroke=NO, opacity=0.6, transform="rotate(25 -12 -4)"),
    ]


def coin(sv):
    g, d = fill("gold"), dark("gold")
    return [
        circle(0, 0, 25, fill=sv.radial(g, light(g, 0.6))),
        circle(0, 0, 18, fill=NO, stroke=d, stroke_width=2),
        poly(star_points(0, 1, 12, 5.5), fill=light(g, 0.5), stroke=d, stroke_width=2.5),
        path("M-17 -9 A19 19 0 0 1 -6 -18", fill=NO, stroke=WHITE, stroke_width=3, opacity=0.8),
    ]


def churu(sv):
    o, d = fill("orange"), dark("orange")
    return [group([
        rect(-24, -9, 42, 18, 8, fill=sv.radial(o, light(o, 0.5))),
        path("M18 -9 L26 -11 L26 11 L18 9 Z", fill=d),
        rect(-10, -9, 8, 18, 0, fill=WHITE, stroke=NO, opacity=0.85),
        path("M-7 -4 L-5 -2 L-7 0 M-5 -2 L-2 -2", fill=NO, stroke=d, stroke_width=1.5),
        rect(-20, -5, 24, 3, 1.5, fill=WHITE, stroke=NO, opacity=0.5),
        ellipse(-27, 0, 4, 5, fill=light(o, 0.3)),
    ], transform="rotate(-35)")]


def yarn(sv, colour=None):
    b = colour or fill("blue")
    d = dark("blue") if colour is None else INK
    return [
        path("M14 18 C24 24 30 18 28 26", fill=NO, stroke=d, stroke_width=2.5),
        circle(0, 0, 24, fill=sv.radial(b, light(b, 0.55))),
        path("M-20 -10 C-8 -4 4 10 8 22 M-14 -19 C-2 -10 12 4 18 16 M-4 -24 C6 -16 18 -6 23 4",
             fill=NO, stroke=d, stroke_width=2),
        path("M-22 6 C-12 2 0 -8 6 -23", fill=NO, stroke=d, stroke_width=2),
    ]


def heart(colour):
    return path("M0 16 C-8 10 -20 2 -20 -6 C-20 -14 -13 -19 -7 -18 C-3 -17 -1 -14 0 -11 "
                "C1 -14 3 -17 7 -18 C13 -19 20 -14 20 -6 C20 2 8 10 0 16 Z", fill=colour)


def paw(colour, ink=True):
    st = {} if ink else {"stroke": NO}
    return [
        ellipse(0, 7, 12, 10, fill=colour, **st),
        ellipse(-13, -6, 5, 6.5, fill=colour, **st),
        ellipse(-4.5, -14, 5, 6.5, fill=colour, **st),
        ellipse(4.5, -14, 5, 6.5, fill=colour, **st),
        ellipse(13, -6, 5, 6.5, fill=colour, **st),
    ]


def cat_head(sv, coat, inner="#f7b6c8"):
    return [
        path("M-20 -6 L-22 -26 L-6 -17 Z", fill=coat),
        path("M20 -6 L22 -26 L6 -17 Z", fill=coat),
        path("M-17 -10 L-18 -21 L-10 -15 Z", fill=inner, stroke=NO),
        path("M17 -10 L18 -21 L10 -15 Z", fill=inner, stroke=NO),
        ellipse(0, 2, 24, 20, fill=sv.radial(coat)),
        ellipse(-9, 0, 3, 4, fill=INK, stroke=NO),
        ellipse(9, 0, 3, 4, fill=INK, stroke=NO),
        circle(-8, -1.5, 1.2, fill=WHITE, stroke=NO),
        circle(10, -1.5, 1.2, fill=WHITE, stroke=NO),
        ellipse(-15, 8, 4, 2.5, fill="#f7a1a1", stroke=NO, opacity=0.6),
        ellipse(15, 8, 4, 2.5, fill="#f7a1a1", stroke=NO, opacity=0.6),
        path("M-4 8 Q-2 11 0 8 Q2 11 4 8", fill=NO, stroke_width=1.5),
    ]


def sparkle(colour, r=10):
    """A soft four-point twinkle."""
    q = r * 0.28
    return path("M0 %s Q%s %s %s 0 Q%s %s 0 %s Q%s %s %s 0 Q%s %s 0 %s Z" % tuple(
        round(v, 1) for v in (-r, q, -q, r, q, q, r, -q, q, -r, -q, -q, -r)), fill=colour)
