"""A tiny SVG writer limited to what the game's renderer (nanosvg) reads.

Gradients use percentages: nanosvg takes bare fractions as user units.
"""

OUTLINE = "#6b4f4f"
OUTLINE_WIDTH = 6
DETAIL_WIDTH = 3
EYE = "#3b2a2a"
CHEEK = "#f7a1a1"
SIZE = 256


def num(v):
    """Shortest honest text for a coordinate: one decimal at most."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def lighter(c, t=0.4):
    return mix(c, "#ffffff", t)


def darker(c, t=0.3):
    return mix(c, "#3b2a2a", t)


def el(tag, **attrs):
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (k, num(v) if isinstance(v, (int, float)) else v))
    return "<%s %s/>" % (tag, " ".join(parts))


def path_d(*cmds):
    """Join path commands given as strings or numbers into one d attribute."""
    return " ".join(num(c) if isinstance(c, (int, float)) else c for c in cmds)


class Svg:
    """One drawing: a defs section (gradients) and a body of elements.

    The body is wrapped in a group that carries the outline so that shapes
    only say stroke="none" where they want no line.
    """

    def __init__(self, stroke_width=OUTLINE_WIDTH):
        self.defs = []
        self.body = []
        self.grads = {}
        self.stroke_width = stroke_width

    def add(self, s):
        self.body.append(s)

    def shape(self, tag, fill, outline=True, **attrs):
        if not outline:
            attrs["stroke"] = "none"
        self.add(el(tag, fill=fill, **attrs))

    def line(self, d, colour=OUTLINE, width=DETAIL_WIDTH, **attrs):
        self.add(el("path", d=d, fill="none", stroke=colour, stroke_width=width, **attrs))

    def tube(self, d, colour, width):
        """A rounded limb or tail: an outline stroke under a coloured stroke."""
        self.add(el("path", d=d, fill="none", stroke_width=width + 2 * (self.stroke_width / 2 + 1)))
        self.add(el("path", d=d, fill="none", stroke=colour, stroke_width=width))

    def coat(self, colour):
        """The body's soft radial gradient: light top-left to the base colour."""
        if colour not in self.grads:
            gid = "g%d" % len(self.grads)
            self.grads[colour] = gid
            self.defs.append(
                '<radialGradient id="%s" cx="35%%" cy="30%%" r="75%%" fx="35%%" fy="30%%">'
                '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                "</radialGradient>" % (gid, lighter(colour, 0.35), colour))
        return "url(#%s)" % self.grads[colour]

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">' % (
            SIZE, SIZE, SIZE, SIZE)
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        outline = ('<g stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">'
                   % (OUTLINE, num(self.stroke_width)))
        return head + defs + outline + "\n".join(self.body) + "</g></svg>\n"


def buttons(svg, x, ys, colour, r=4):
    """A row of coat buttons down a front."""
    for y in ys:
        svg.shape("circle", colour, False, cx=x, cy=y, r=r)


MIRROR = "translate(256 0) scale(-1 1)"


def mirrored(svg, draw):
    """Draw a left-side part and its right-side twin."""
    draw()
    svg.group(MIRROR)
    draw()
    svg.end()
