"""The parametric animal: one standing figure, head about as big as its body.

A Look names its parts (ears, tail, nose, markings, accent) and its colours;
draw() lays them out on the 256 canvas, feet on the bottom edge.
"""

import math
from dataclasses import dataclass

from svgkit import CHEEK, DETAIL_WIDTH, EYE, OUTLINE, Svg, darker, mirrored, num
import accents

# Where the figure sits: head centre and radii, body centre and radii.
HX, HY, HRX, HRY = 128, 112, 66, 58
BX, BY, BRX, BRY = 128, 204, 50, 42
FEET_Y = 243


@dataclass
class Look:
    coat: str
    ears: str = "cat"
    tail: str = "cat"
    nose: str = "cat"
    mouth: str = "w"
    muzzle: str = None          # muzzle colour; None for no muzzle patch
    belly: str = None
    inner: str = "#f4b6b6"      # inside of the ears
    mark: str = None            # colour of stripes, spots and patches
    markings: tuple = ()
    accent: tuple = None        # (kind, colour)
    back: str = None            # something behind the head: mane, wool, spikes
    back_colour: str = None
    whiskers: bool = False
    feet: str = None
    arms: str = None            # arm colour when it differs from the coat
    eye_ring: str = None        # a light ring round the eyes on dark patches
    eyes_y: float = 114
    eyes_dx: float = 24
    head: tuple = (HRX, HRY)
    extras: tuple = ()          # named extra details drawn over the face
    tail_colour: str = None
    ear_colour: str = None


@dataclass
class Pose:
    expression: str = "happy"   # happy, closed, surprised, sleepy
    arms: str = "down"          # down, forward, up, hold
    clothes: object = None      # callable(svg, look) drawing over the body
    held: object = None         # callable(svg) drawing an item in the right paw
    mouth: str = None           # overrides the look's mouth
    step: int = 0               # walking: 1 lifts the left foot, -1 the right


def draw(look, pose=Pose(), svg=None, shadow=True):
    svg = svg or Svg()
    if shadow:
        svg.shape("ellipse", "#000000", False, cx=128, cy=247, rx=70, ry=8, opacity=0.17)
    tail(svg, look)
    body(svg, look, pose.step)
    if pose.clothes:
        pose.clothes(svg, look)
    if pose.held:
        pose.held(svg)
    arms(svg, look, pose.arms)
    behind_head(svg, look)
    ears_behind(svg, look)
    head(svg, look)
    markings(svg, look)
    face(svg, look, pose)
    ears_front(svg, look)
    if look.accent:
        accents.draw(svg, *look.accent)
    return svg


# ---- body -----------------------------------------------------------------

def tail(svg, look):
    c = look.tail_colour or look.coat
    t = look.tail
    if t == "cat":
        svg.tube("M168 226 C204 226 214 196 204 172", c, 16)
    elif t == "curl":
        svg.tube("M170 214 C200 214 204 180 184 176 C170 174 170 192 182 194", c, 18)
    elif t == "fluffy":
        svg.shape("path", svg.coat(c), d="M160 232 C210 240 238 196 222 150 C214 128 192 140 196 164 C200 190 186 206 160 206 Z")
        svg.shape("path", look.belly or "#ffffff", False,
                  d="M222 152 C216 136 200 140 198 156 C206 158 214 158 222 152 Z")
    elif t == "squirrel":
        svg.shape("path", svg.coat(c), d="M164 236 C226 240 248 170 222 118 C204 84 166 104 182 134 C194 160 196 196 164 206 Z")
        svg.line("M200 130 C214 150 214 180 200 206", darker(c, 0.2), 5)
    elif t == "puff":
        svg.shape("circle", svg.coat(look.belly or c), cx=176, cy=230, r=15)
    elif t == "thin":
        svg.tube("M168 232 C206 240 222 220 214 196 C208 180 220 170 230 176", c, 7)
    elif t == "pig":
        svg.tube("M172 222 C192 222 196 204 186 200 C176 198 178 214 194 212", c, 8)
    elif t == "tuft":
        svg.tube("M168 230 C200 232 214 206 206 178", c, 9)
        svg.shape("ellipse", darker(c, 0.3), cx=206, cy=172, rx=11, ry=13)
    elif t == "short":
        svg.shape("ellipse", svg.coat(c), cx=178, cy=226, rx=16, ry=10, transform="rotate(-30 178 226)")


def body(svg, look, step=0):
    svg.shape("ellipse", svg.coat(look.coat), cx=BX, cy=BY, rx=BRX, ry=BRY)
    if look.belly:
        svg.shape("ellipse", look.belly, False, cx=BX, cy=BY + 8, rx=30, ry=28)
    if "bodyspots" in look.markings:
        for x, y, r in ((98, 200, 9), (160, 214, 8), (146, 190, 6)):
            svg.shape("circle", look.mark, False, cx=x, cy=y, r=r)
    if "bodystripes" in look.markings:
        mirrored(svg, lambda: svg.line("M82 192 Q92 196 96 204", look.mark, 6))
    foot = look.feet or look.coat
    for x, lift in ((106, step == 1), (150, step == -1)):
        svg.shape("ellipse", foot, cx=x, cy=FEET_Y - 8 * lift, rx=18, ry=9)


ARM_POSES = {
    # (cx, cy, rotation) of the left arm; the right one mirrors it
    "down": (82, 202, 20),
    "forward": (88, 188, 60),
    "up": (78, 172, -30),
    "press": (92, 204, 70),
}


def arms(svg, look, pose):
    c = look.arms or look.coat
    if pose == "hold":
        left = ARM_POSES["down"]
        svg.shape("ellipse", svg.coat(c), cx=left[0], cy=left[1], rx=14, ry=22,
                  transform="rotate(%d %d %d)" % (left[2], left[0], left[1]))
        svg.shape("ellipse", svg.coat(c), cx=176, cy=190, rx=14, ry=20, transform="rotate(-50 176 190)")
        return
    x, y, r = ARM_POSES[pose]
    mirrored(svg, lambda: svg.shape("ellipse", svg.coat(c), cx=x, cy=y, rx=14, ry=22,
                                    transform="rotate(%d %d %d)" % (r, x, y)))


# ---- head -----------------------------------------------------------------

def cloud(svg, colour, cx, cy, rx, ry, bumps, r, outline=True):
    """A round fluffy shape: bumps round an ellipse, its inner lines hidden."""
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        svg.shape("circle", colour, outline, cx=cx + rx * math.cos(a), cy=cy + ry * math.sin(a), r=r)
    svg.shape("ellipse", colour, False, cx=cx, cy=cy, rx=rx + r * 0.2, ry=ry + r * 0.2)


def behind_head(svg, look):
    c = look.back_colour
    if look.back == "mane":
        cloud(svg, c, HX, HY + 4, 74, 66, 14, 20)
    elif look.back == "wool":
        cloud(svg, c, HX, HY - 4, 66, 54, 14, 20)
    elif look.back == "spikes":
        for deg in range(-200, 25, 15):
            a = math.radians(deg)
            x, y = HX + 70 * math.cos(a), HY + 6 + 62 * math.sin(a)
            svg.shape("ellipse", c, cx=x, cy=y, rx=11, ry=24,
                      transform="rotate(%d %s %s)" % (deg + 90, num(x), num(y)))
    elif look.back == "puff":
        cloud(svg, c, HX, HY - 52, 34, 14, 8, 18)


def ear_shape(svg, kind, colour, inner):
    if kind == "cat":
        svg.shape("path", colour, d="M70 90 Q56 44 72 32 Q90 32 114 62 Z")
        svg.shape("path", inner, False, d="M78 80 Q70 50 76 44 Q88 46 102 62 Z")
    elif kind == "pointy":
        svg.shape("path", colour, d="M70 88 Q54 30 68 14 Q88 18 114 60 Z")
        svg.shape("path", inner, False, d="M78 78 Q68 40 72 30 Q86 34 102 60 Z")
    elif kind == "tufted":
        svg.shape("path", colour, d="M70 88 Q58 40 70 26 Q90 30 114 62 Z")
        svg.shape("path", colour, d="M70 30 Q62 12 72 8 Q76 16 78 28 Z")
        svg.shape("path", inner, False, d="M78 78 Q70 48 74 40 Q86 44 102 62 Z")
    elif kind == "round":
        svg.shape("circle", colour, cx=78, cy=64, r=21)
        svg.shape("circle", inner, False, cx=80, cy=66, r=11)
    elif kind == "small":
        svg.shape("circle", colour, cx=82, cy=64, r=14)
        svg.shape("circle", inner, False, cx=83, cy=66, r=7)
    elif kind == "big":
        svg.shape("circle", colour, cx=70, cy=62, r=32)
        svg.shape("circle", inner, False, cx=72, cy=64, r=20)
    elif kind == "fluffy":
        cloud(svg, colour, 68, 74, 16, 16, 7, 12)
        svg.shape("circle", inner, False, cx=72, cy=76, r=14)
    elif kind == "long":
        svg.shape("ellipse", colour, cx=100, cy=38, rx=15, ry=34, transform="rotate(-12 100 38)")
        svg.shape("ellipse", inner, False, cx=100, cy=42, rx=7, ry=24, transform="rotate(-12 100 42)")
    elif kind == "side":
        svg.shape("ellipse", colour, cx=60, cy=96, rx=22, ry=12, transform="rotate(25 60 96)")
        svg.shape("ellipse", inner, False, cx=62, cy=97, rx=12, ry=6, transform="rotate(25 62 97)")
    elif kind == "monkey":
        svg.shape("circle", colour, cx=62, cy=110, r=20)
        svg.shape("circle", inner, False, cx=62, cy=110, r=11)
    elif kind == "frog":
        svg.shape("circle", colour, cx=128 - 28, cy=66, r=24)
    elif kind == "deer":
        svg.shape("ellipse", colour, cx=62, cy=80, rx=24, ry=12, transform="rotate(-25 62 80)")
        svg.shape("ellipse", inner, False, cx=64, cy=80, rx=13, ry=6, transform="rotate(-25 64 80)")
    elif kind == "tiny":
        svg.shape("circle", colour, cx=80, cy=72, r=10)


def ears_behind(svg, look):
    if look.ears in ("floppy", "pig", "none", "tufts", "puffy"):
        return
    colour = svg.coat(look.ear_colour or look.coat)
    if look.ears == "deer":
        mirrored(svg, lambda: svg.tube("M104 62 Q98 40 88 32 M96 44 Q104 36 112 34", "#c89a6a", 7))
    if "tuft" in look.extras:
        svg.tube("M128 58 Q120 36 134 30 M130 56 Q142 40 150 44", look.coat, 7)
    if "horns" in look.extras:
        mirrored(svg, lambda: svg.shape("path", "#f3e6c8", d="M96 64 Q86 44 94 36 Q106 44 110 60 Z"))
    mirrored(svg, lambda: ear_shape(svg, look.ears, colour, look.inner))


def ears_front(svg, look):
    colour = svg.coat(look.ear_colour or look.coat)
    if look.ears == "floppy":
        mirrored(svg, lambda: svg.shape("ellipse", colour, cx=70, cy=112, rx=18, ry=36,
                                        transform="rotate(16 70 112)"))
    elif look.ears == "puffy":
        mirrored(svg, lambda: cloud(svg, colour, 66, 120, 10, 22, 6, 12))
    elif look.ears == "pig":
        mirrored(svg, lambda: svg.shape("path", colour, d="M80 78 Q70 50 82 44 Q100 52 106 66 Q92 66 80 78 Z"))
    elif look.ears == "tufts":
        mirrored(svg, lambda: svg.shape("path", colour, d="M76 76 Q70 52 80 44 Q96 54 104 62 Z"))


def head(svg, look):
    rx, ry = look.head
    svg.shape("ellipse", svg.coat(look.coat), cx=HX, cy=HY, rx=rx, ry=ry)


def markings(svg, look):
    m = look.mark
    for kind in look.markings:
        if kind == "stripes":
            for d in ("M128 60 L128 76", "M110 62 L114 76", "M146 62 L142 76"):
                svg.line(d, m, 6)
            mirrored(svg, lambda: svg.line("M66 110 L82 114 M68 126 L82 126", m, 5))
        elif kind == "patches":
            mirrored(svg, lambda: svg.shape("ellipse", m, False, cx=104, cy=116, rx=17, ry=21,
                                            transform="rotate(30 104 116)"))
        elif kind == "mask":
            svg.shape("path", m, False, d="M70 110 Q96 94 128 112 Q160 94 186 110 Q182 134 156 132 Q136 128 128 122 "
                                         "Q120 128 100 132 Q74 134 70 110 Z")
        elif kind == "eyepatch":
            svg.shape("ellipse", m, False, cx=152, cy=110, rx=22, ry=20)
        elif kind == "calico":
            svg.shape("path", m, False, d="M78 70 Q104 50 122 66 Q118 90 90 92 Q74 88 78 70 Z")
            svg.shape("path", look.back_colour, False, d="M150 100 Q180 92 190 116 Q180 134 160 124 Z")
        elif kind == "heart":
            svg.shape("path", look.belly, False, d="M128 86 C110 66 74 76 76 108 C78 140 104 162 128 164 "
                                                  "C152 162 178 140 180 108 C182 76 146 66 128 86 Z")
        elif kind == "lowerface":
            svg.shape("path", look.belly, False, d="M72 124 Q92 100 128 112 Q164 100 184 124 Q176 164 128 168 "
                                                  "Q80 164 72 124 Z")
        elif kind == "blaze":
            svg.shape("path", look.belly, False, d="M120 60 Q128 56 136 60 L140 112 L116 112 Z")
        elif kind == "spots":
            svg.shape("ellipse", m, False, cx=90, cy=80, rx=14, ry=11, transform="rotate(-20 90 80)")
            svg.shape("circle", m, False, cx=170, cy=98, r=9)
        elif kind == "siamese":
            svg.shape("ellipse", m, False, cx=128, cy=134, rx=34, ry=28)
        elif kind == "wooltuft":
            cloud(svg, look.back_colour, 128, 64, 16, 6, 5, 12)


def eye(svg, x, y, expression, ring):
    if expression in ("closed", "sleepy"):
        if ring:
            svg.shape("ellipse", ring, False, cx=x, cy=y + 2, rx=11, ry=8)
        svg.line("M%s %s q8 7 16 0" % (num(x - 8), num(y)), EYE, 4)
        return
    big = expression == "surprised"
    rx, ry = (10, 12) if big else (8.5, 11)
    if ring:
        svg.shape("ellipse", ring, False, cx=x, cy=y, rx=rx + 4, ry=ry + 4)
    svg.shape("ellipse", EYE, False, cx=x, cy=y, rx=rx, ry=ry)
    svg.shape("circle", "#ffffff", False, cx=x - 3, cy=y - 4, r=3.2)


def face(svg, look, pose):
    y, dx = look.eyes_y, look.eyes_dx
    for x in (HX - dx, HX + dx):
        eye(svg, x, y, pose.expression, look.eye_ring)
    mirrored(svg, lambda: svg.shape("ellipse", CHEEK, False, cx=HX - dx - 17, cy=y + 21, rx=11, ry=7, opacity=0.6))
    if look.muzzle:
        svg.shape("ellipse", look.muzzle, False, cx=128, cy=140, rx=24, ry=17)
    nose(svg, look)
    mouth = pose.mouth or ("o" if pose.expression == "surprised" else look.mouth)
    mouth_at(svg, mouth, look)
    if look.whiskers:
        mirrored(svg, lambda: svg.line("M94 138 L72 134 M94 146 L72 148", OUTLINE, 2.5))
    # one highlight on the head, top left
    svg.shape("ellipse", "#ffffff", False, cx=98, cy=76, rx=20, ry=9, opacity=0.35,
              transform="rotate(-25 98 76)")


def face_at(svg, look, pose, cx, cy, scale):
    """The standard face, moved and scaled onto a head drawn elsewhere."""
    svg.group("translate(%s %s) scale(%s)" % (num(cx - scale * HX), num(cy - scale * HY), num(scale)))
    face(svg, look, pose)
    svg.end()


def nose(svg, look):
    n = look.nose
    if n == "cat":
        svg.shape("path", "#e88a8a", d="M122 129 Q128 126 134 129 Q132 134 128 135 Q124 134 122 129 Z",
                  stroke_width=DETAIL_WIDTH)
    elif n == "dog":
        svg.shape("ellipse", "#4a3636", False, cx=128, cy=130, rx=9, ry=6.5)
        svg.shape("circle", "#ffffff", False, cx=125, cy=128, r=2, opacity=0.6)
    elif n == "big":
        svg.shape("ellipse", "#4a3636", False, cx=128, cy=130, rx=13, ry=15)
        svg.shape("circle", "#ffffff", False, cx=124, cy=124, r=3, opacity=0.5)
    elif n == "snout":
        svg.shape("ellipse", darker(look.coat, 0.08), cx=128, cy=136, rx=22, ry=15, stroke_width=DETAIL_WIDTH + 1)
        for x in (120, 136):
            svg.shape("ellipse", darker(look.coat, 0.45), False, cx=x, cy=136, rx=3.5, ry=5)
    elif n == "cow":
        svg.shape("ellipse", "#f6b8b0", cx=128, cy=142, rx=32, ry=20, stroke_width=DETAIL_WIDTH + 1)
        for x in (116, 140):
            svg.shape("ellipse", "#c97a72", False, cx=x, cy=140, rx=4, ry=6)
    elif n == "beak":
        svg.shape("path", "#f5a53c", d="M114 128 Q128 120 142 128 Q136 142 128 144 Q120 142 114 128 Z",
                  stroke_width=DETAIL_WIDTH + 1)
    elif n == "duck":
        svg.shape("ellipse", "#f5a53c", cx=128, cy=136, rx=26, ry=11, stroke_width=DETAIL_WIDTH + 1)
        svg.line("M108 137 Q128 141 148 137", "#b3661c", 2.5)
    elif n == "dot":
        svg.shape("ellipse", "#4a3636", False, cx=128, cy=130, rx=6, ry=4.5)


def mouth_at(svg, kind, look):
    base = {"cat": 135, "dog": 136, "dot": 135, "big": 146}.get(look.nose)
    if kind == "w" and base:
        svg.line("M128 %d v4 M118 %d q5 6 10 0 q5 6 10 0" % (base, base + 4), OUTLINE, DETAIL_WIDTH)
    elif kind in ("w", "smile"):
        y = {"snout": 155, "cow": 166, "beak": 150, "duck": 152}.get(look.nose, 140)
        svg.line("M116 %d q12 10 24 0" % y, OUTLINE, DETAIL_WIDTH)
    elif kind == "wide":
        svg.line("M100 140 q28 20 56 0", OUTLINE, DETAIL_WIDTH + 1)
    elif kind == "o":
        y = (base or 140) + 8
        svg.shape("ellipse", "#9e4a4a", cx=128, cy=y, rx=5, ry=6, stroke_width=DETAIL_WIDTH)
    elif kind == "calm":
        y = (base or 142) + 6
        svg.line("M122 %d q6 3 12 0" % y, OUTLINE, DETAIL_WIDTH)
