"""Small helpers for writing our sprites as SVG text the game's renderer (nanosvg) reads.

Only the subset nanosvg draws is used: shapes, paths, strokes, gradients whose
coordinates are percentages (plain fractions are misread), opacity, transforms
and a <style> block of classes.
"""
import json
import os

ART = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "resources", "art"))

INK = "#6b4f4f"
TEXT_INK = "#5a4040"
WHITE = "#ffffff"

# name: (fill, darker ink)
PAL = {
    "cream": ("#f6ead8", "#e8d5bb"),
    "mint": ("#bfe3d0", "#7fbf9f"),
    "peach": ("#ffd6c2", "#e8a07f"),
    "lavender": ("#dcd0f0", "#a898cc"),
    "wood": ("#b07a4f", "#7d5233"),
    "red": ("#e5483f", "#9e2a24"),
    "gold": ("#f4c542", "#b58a16"),
    "orange": ("#f59a3c", "#b3661c"),
    "blue": ("#9cc8f0", "#5f8fbf"),
    "panel": ("#fdf3e3", "#c9a27e"),
    "green": ("#7cc98a", "#4b8f58"),
    "yellow": ("#f2c46d", "#b38a3a"),
    "coral": ("#ef8a7a", "#b3564a"),
    "grey": ("#c9c4c0", "#8f8985"),
    "pink": ("#f7b6c8", "#d9809b"),
    "leaf": ("#8fcf7a", "#5a9a4a"),
}


def fill(name):
    return PAL[name][0]


def dark(name):
    return PAL[name][1]


def mix(a, b, t):
    """Colour a blended toward b by t (0..1); both '#rrggbb'."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def ink_of(c):
    """The palette's darker ink for one of its fills, else a shade of the colour."""
    for f, d in PAL.values():
        if f == c:
            return d
    return shade(c)


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def shade(c, t=0.25):
    return mix(c, "#3a2020", t)


def _num(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = {"cls": "class"}.get(k, k.rstrip("_").replace("_", "-"))
        out.append('%s="%s"' % (k, _num(v)))
    return (" " + " ".join(out)) if out else ""


def el(tag, **kw):
    return "<%s%s/>" % (tag, _attrs(kw))


def rect(x, y, w, h, r=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, closed=True, **kw):
    pts = " ".join("%s,%s" % (_num(x), _num(y)) for x, y in points)
    return el("polygon" if closed else "polyline", points=pts, **kw)


def group(items, **kw):
    return "<g%s>%s</g>" % (_attrs(kw), "".join(items))


def shadow(cx, cy, rx, ry, opacity=0.17):
    return ellipse(cx, cy, rx, ry, fill="#000000", opacity=opacity)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return pts


class Svg:
    """One sprite: a viewBox, its gradients and its shapes.

    Everything sits in one group that carries the outline (about 6 units at 256, 3 at 64,
    round joins and caps), so shapes inherit it; a shape without an outline says
    stroke="none", an inner detail line sets its own thinner width (`self.inner`).
    """

    def __init__(self, w, h, line=None):
        self.w, self.h = w, h
        self.line = line if line is not None else max(2.0, round(min(w, h) * 6 / 256, 1))
        self.inner = round(self.line / 2, 1)
        self.defs, self.body = [], []

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            else:
                self.body.append(it)
        return self

    def _id(self):
        return "g%d" % len(self.defs)

    def radial(self, base, hi=None, cx=35, cy=30, r=75):
        """Soft body shading: light top-left to the base colour."""
        gid = self._id()
        hi = hi or light(base)
        self.defs.append('<radialGradient id="%s" cx="%d%%" cy="%d%%" r="%d%%">'
                         '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                         '</radialGradient>' % (gid, cx, cy, r, hi, base))
        return "url(#%s)" % gid

    def glow(self, colour, opacity=0.8):
        """A light fading to nothing at its edge."""
        gid = self._id()
        self.defs.append('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
                         '<stop offset="0%%" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></radialGradient>'
                         % (gid, colour, opacity, colour))
        return "url(#%s)" % gid

    def linear(self, top, bottom, horizontal=False):
        gid = self._id()
        x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
        self.defs.append('<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">'
                         '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                         '</linearGradient>' % (gid, x2, y2, top, bottom))
        return "url(#%s)" % gid

    def text(self):
        defs = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                '%s<g stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">\n'
                "%s\n</g>\n</svg>\n" % (self.w, self.h, self.w, self.h, defs, INK, _num(self.line),
                                        "\n".join(self.body)))


def at(items, x, y, s=1.0, rot=0, lw=None):
    """Shapes drawn around (0, 0) moved to (x, y), scaled by s; lw keeps the outline width."""
    t = "translate(%s %s)" % (_num(x), _num(y))
    if rot:
        t += " rotate(%s)" % _num(rot)
    if s != 1:
        t += " scale(%s)" % _num(s)
    return group(items if isinstance(items, list) else [items], transform=t,
                 stroke_width=(lw / s) if lw else None)


NO = "none"


WRITTEN = []
BOOK = {}


def entry(name, **fields):
    """A sprite-book entry: slice, pivot, frames, frameTime."""
    BOOK.setdefault(name, {}).update({("frameTime" if k == "frame_time" else k): v for k, v in fields.items()})


def write_book(file_name, book):
    """A module's own sprite book beside the art, its entries sorted."""
    with open(os.path.join(ART, file_name), "w", encoding="utf-8") as f:
        json.dump({k: book[k] for k in sorted(book)}, f, indent=1)
        f.write("\n")


def save(name, svg):
    os.makedirs(ART, exist_ok=True)
    with open(os.path.join(ART, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg.text())
    WRITTEN.append(name)


LOOKS = 10


def looks(kinds):
    """Writes <stem>_0..9 of each kind, and its plain sprite as the first look."""
    for stem, plain, w, h, draw, table in kinds:
        assert len(table) == LOOKS, stem
        for v, look in enumerate(table):
            sv = Svg(w, h)
            sv.add(draw(sv, *look))
            save("%s_%d" % (stem, v), sv)
        if plain:
            sv = Svg(w, h)
            sv.add(draw(sv, *table[0]))
            save(plain, sv)
