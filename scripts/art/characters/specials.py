"""The special guests: each its own figure."""

import math

import animal
from animal import Pose
from kinds import look
from svgkit import DETAIL_WIDTH, Svg, buttons, darker, mirrored

SHADOW = dict(cx=128, cy=247, rx=70, ry=8, opacity=0.17)


def shadow(svg, rx=70):
    svg.shape("ellipse", "#000000", False, **dict(SHADOW, rx=rx))


def human_bird():
    svg = Svg()
    shadow(svg, 56)
    suit = "#4a5a7a"
    for x in (110, 146):
        svg.shape("rect", svg.coat("#3f4a62"), x=x - 12, y=196, width=24, height=44, rx=8)
        svg.shape("ellipse", "#3b2a2a", False, cx=x + (-4 if x < 128 else 4), cy=242, rx=17, ry=7)
    # briefcase in the right wing
    svg.shape("rect", svg.coat("#b07a4f"), x=170, y=190, width=46, height=36, rx=6)
    svg.line("M184 190 Q193 178 202 190", "#7d5233", 5)
    svg.shape("rect", svg.coat(suit), x=80, y=112, width=96, height=100, rx=30)
    svg.shape("path", "#ffffff", d="M108 114 L128 160 L148 114 Z")
    svg.shape("path", "#e5483f", d="M128 124 L136 134 L132 160 L128 166 L124 160 L120 134 Z", stroke_width=3)
    mirrored(svg, lambda: svg.line("M106 116 L122 170", darker(suit), DETAIL_WIDTH))
    buttons(svg, 128, (178, 196), "#f4c542")
    svg.tube("M84 128 Q70 160 78 196", suit, 22)
    svg.tube("M172 128 Q190 160 190 188", suit, 22)
    for x, y in ((78, 204), (190, 196)):
        svg.shape("ellipse", "#f4f1ea", cx=x, cy=y, rx=11, ry=13)
    # the head: a round white bird with a crest
    svg.tube("M128 40 Q118 14 134 10 M132 40 Q146 18 158 24", "#f4f1ea", 9)
    svg.shape("ellipse", svg.coat("#f4f1ea"), cx=128, cy=76, rx=48, ry=44)
    bird = look("penguin", coat="#f4f1ea", markings=(), eyes_y=114)
    animal.face_at(svg, bird, Pose(), 128, 76, 0.72)
    return svg


def emperor_robe(svg, lk):
    svg.shape("path", svg.coat("#c23b4a"), d="M84 168 Q68 220 70 244 L186 244 Q188 220 172 168 Z")
    svg.shape("rect", "#fbf6ee", x=70, y=232, width=116, height=14, rx=7)
    svg.shape("path", "#fbf6ee", d="M80 164 Q128 190 176 164 Q182 178 174 186 Q128 206 82 186 Q74 178 80 164 Z")
    for x, y in ((96, 182), (118, 192), (140, 192), (162, 182), (90, 240), (128, 240), (166, 240)):
        svg.shape("ellipse", "#4e4448", False, cx=x, cy=y, rx=2.5, ry=4)
    buttons(svg, 128, (206, 222), "#f4c542", 4.5)


def emperor():
    lk = look("cat", coat="#fbf6ee", muzzle="#ffffff", inner="#f7b8c4", mark="#f2a65a",
              accent=("crown", "#f4c542"))
    return animal.draw(lk, Pose(clothes=emperor_robe))


def giraffe():
    svg = Svg()
    shadow(svg, 60)
    coat, spot = "#f4c56a", "#c9844a"
    for x in (100, 156):
        svg.tube("M%d 214 L%d 238" % (x, x), coat, 16)
        svg.shape("ellipse", "#7d5233", cx=x, cy=242, rx=12, ry=7)
    svg.tube("M170 206 Q196 210 200 232", coat, 7)
    svg.shape("ellipse", svg.coat(coat), cx=128, cy=206, rx=50, ry=32)
    svg.tube("M128 190 L128 96", coat, 34)
    for x, y, r in ((118, 160, 8), (138, 132, 7), (120, 110, 6), (100, 204, 10), (150, 214, 9), (160, 192, 7),
                    (126, 226, 7)):
        svg.shape("circle", spot, False, cx=x, cy=y, r=r)
    mirrored(svg, lambda: (svg.tube("M116 50 L112 26", coat, 8),
                           svg.shape("circle", "#7d5233", cx=112, cy=24, r=8),
                           svg.shape("ellipse", svg.coat(coat), cx=80, cy=62, rx=17, ry=9,
                                     transform="rotate(-20 80 62)")))
    svg.shape("ellipse", svg.coat(coat), cx=128, cy=72, rx=40, ry=34)
    lk = look("bear", coat=coat, muzzle="#f8e2b4", mouth="calm")
    animal.face_at(svg, lk, Pose(expression="sleepy"), 128, 70, 0.6)
    return svg


def hotdog():
    svg = Svg()
    shadow(svg, 54)
    bun, sausage = "#e7b070", "#d5604a"
    for x in (110, 146):
        svg.tube("M%d 222 L%d 238" % (x, x), "#f4e6d2", 8)
        svg.shape("ellipse", "#e5483f", cx=x + (-4 if x < 128 else 4), cy=242, rx=13, ry=7)
    svg.tube("M84 150 Q60 160 58 182", "#f4e6d2", 8)
    svg.tube("M172 150 Q196 140 204 120", "#f4e6d2", 8)
    svg.shape("circle", "#ffffff", cx=58, cy=186, r=9)
    svg.shape("circle", "#ffffff", cx=206, cy=116, r=9)
    svg.shape("rect", svg.coat(bun), x=74, y=76, width=108, height=156, rx=48)
    svg.shape("rect", svg.coat(sausage), x=94, y=26, width=68, height=212, rx=34)
    svg.line("M118 132 Q106 144 118 156 Q130 168 118 180 Q106 192 118 204", "#f4c542", 8)
    svg.line("M140 140 Q128 152 140 164 Q152 176 140 188 Q128 200 140 212", "#f4c542", 8)
    mirrored(svg, lambda: svg.shape("path", svg.coat(bun), d="M74 124 Q74 96 94 88 Q104 150 100 232 "
                                                             "Q74 226 74 196 Z"))
    lk = look("bear", coat=sausage, mouth="smile", nose=None)
    animal.face_at(svg, lk, Pose(), 128, 80, 0.52)
    return svg


def guard_jacket(svg, lk):
    svg.shape("path", svg.coat("#4a5a8a"), d="M84 176 Q78 222 88 240 L168 240 Q178 222 172 176 Q128 194 84 176 Z")
    svg.line("M128 188 L128 240", "#3b4470", DETAIL_WIDTH)
    buttons(svg, 138, (204, 224), "#f4c542")


def polibear():
    lk = look("bear", coat="#f7f6f2", muzzle="#ffffff", inner="#e8dcd8", arms="#f7f6f2",
              accent=("guardcap", "#4a5a8a"))
    return animal.draw(lk, Pose(clothes=guard_jacket))


def space_suit(svg, lk):
    svg.shape("rect", svg.coat("#c9ccd6"), x=60, y=150, width=40, height=70, rx=14)
    svg.shape("ellipse", svg.coat("#f2f4f8"), cx=128, cy=204, rx=52, ry=42)
    svg.shape("rect", "#9cc8f0", x=110, y=194, width=36, height=24, rx=6, stroke_width=DETAIL_WIDTH)
    for x, c in ((120, "#e5483f"), (136, "#7cc98a")):
        svg.shape("circle", c, False, cx=x, cy=206, r=4)


def space_rabbit():
    svg = Svg()
    shadow(svg)
    lk = look("rabbit", coat="#efe9ec", muzzle="#ffffff", inner="#f7b8c4", arms="#f2f4f8", feet="#c9ccd6")
    svg.group("translate(12.8 24.8) scale(0.9)")
    animal.draw(lk, Pose(clothes=space_suit), svg, shadow=False)
    svg.end()
    svg.shape("ellipse", "#c9ccd6", cx=128, cy=186, rx=62, ry=14)
    svg.shape("circle", "#cfe8ff", cx=128, cy=104, r=86, opacity=0.3)
    svg.add('<circle cx="128" cy="104" r="86" fill="none"/>')
    svg.line("M66 84 Q78 44 116 32", "#ffffff", 9, opacity=0.7)
    return svg


def space_ship():
    svg = Svg()
    shadow(svg, 90)
    for x1, x2 in ((84, 64), (172, 192)):
        svg.tube("M%d 176 L%d 236" % (x1, x2), "#a898cc", 9)
        svg.shape("ellipse", "#a898cc", cx=x2, cy=240, rx=14, ry=6)
    svg.shape("ellipse", svg.coat("#cfc6e6"), cx=128, cy=158, rx=112, ry=38)
    svg.shape("ellipse", "#a898cc", False, cx=128, cy=176, rx=80, ry=14)
    # a small round pilot peeking out of the dome
    svg.shape("circle", svg.coat("#9fd98a"), cx=128, cy=118, r=28)
    svg.tube("M118 92 L112 76 M138 92 L144 76", "#9fd98a", 5)
    for x in (116, 140):
        animal.eye(svg, x, 116, "happy", None)
    svg.shape("path", "#9cc8f0", d="M72 140 Q72 62 128 60 Q184 62 184 140 Q128 150 72 140 Z", opacity=0.35)
    svg.line("M88 116 Q92 84 118 72", "#ffffff", 7, opacity=0.7)
    for i, c in enumerate(("#f4c542", "#ef8a7a", "#7cc98a", "#9cc8f0", "#f4c542", "#ef8a7a", "#7cc98a")):
        a = math.radians(160 - i * 20)
        svg.shape("circle", c, cx=128 + 96 * math.cos(a), cy=160 + 20 * math.sin(a), r=7, stroke_width=DETAIL_WIDTH)
    return svg


def cricket():
    svg = Svg()
    shadow(svg, 64)
    green, light = "#7fbf6a", "#cfe8a8"
    # the lantern's warm glow, under everything
    svg.shape("circle", "#f4c542", False, cx=196, cy=170, r=46, opacity=0.25)
    svg.shape("ellipse", svg.coat(darker(green, 0.15)), cx=128, cy=200, rx=58, ry=40)
    svg.shape("ellipse", light, False, cx=128, cy=210, rx=34, ry=26)
    mirrored(svg, lambda: (svg.tube("M92 222 Q64 190 70 236", green, 12),
                           svg.shape("ellipse", green, cx=106, cy=243, rx=14, ry=7)))
    svg.tube("M88 182 Q70 196 80 212", green, 10)
    # the lantern on a short pole in the right hand
    svg.line("M166 172 Q180 150 196 146", "#7d5233", 5)
    svg.line("M196 146 L196 152", "#7d5233", 4)
    svg.shape("rect", svg.coat("#fff0b0"), x=180, y=154, width=32, height=40, rx=9)
    svg.shape("rect", "#b07a4f", x=178, y=150, width=36, height=8, rx=4, stroke_width=DETAIL_WIDTH)
    svg.shape("rect", "#b07a4f", x=178, y=190, width=36, height=8, rx=4, stroke_width=DETAIL_WIDTH)
    svg.shape("circle", "#f59a3c", False, cx=196, cy=174, r=6)
    svg.tube("M168 182 Q176 176 172 168", green, 10)
    mirrored(svg, lambda: svg.tube("M112 68 Q96 22 70 26 Q56 30 64 42", darker(green, 0.25), 5))
    svg.shape("ellipse", svg.coat(green), cx=128, cy=114, rx=62, ry=54)
    lk = look("bear", coat=green, nose=None, mouth="smile")
    animal.face_at(svg, lk, Pose(), 128, 114, 0.9)
    return svg


def add(book):
    for name, make in (("Special_HumanBird", human_bird), ("Special_EmperorNyang", emperor),
                       ("Special_Giraffe", giraffe), ("Special_Hotdog", hotdog),
                       ("Special_Polibear", polibear), ("Special_SpaceRabbit", space_rabbit),
                       ("Special_SpaceShip", space_ship), ("Special_Cricket", cricket)):
        book.sprite(name, make())
