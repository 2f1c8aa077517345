"""The one accent each guest kind wears, so kinds differ at a glance."""

from svgkit import DETAIL_WIDTH, darker, lighter, mirrored


def scarf(svg, c):
    svg.shape("path", svg.coat(c), d="M78 164 Q128 188 178 164 Q184 174 180 182 Q128 206 76 182 Q72 174 78 164 Z")
    svg.shape("path", svg.coat(c), d="M146 184 L170 186 L166 222 Q156 226 146 220 Z")
    svg.line("M150 214 L164 216", darker(c), DETAIL_WIDTH)


def bandana(svg, c):
    svg.shape("path", svg.coat(c), d="M84 168 Q128 184 172 168 Q160 204 128 214 Q96 204 84 168 Z")
    for x, y in ((112, 182), (138, 190), (126, 200)):
        svg.shape("circle", lighter(c, 0.6), False, cx=x, cy=y, r=3)


def bow(svg, c):
    svg.shape("ellipse", svg.coat(c), cx=158, cy=58, rx=16, ry=11, transform="rotate(-30 158 58)")
    svg.shape("ellipse", svg.coat(c), cx=186, cy=72, rx=16, ry=11, transform="rotate(-30 186 72)")
    svg.shape("circle", darker(c, 0.15), cx=172, cy=65, r=7)


def bowtie(svg, c):
    svg.shape("path", svg.coat(c), d="M128 176 L104 164 Q98 176 104 190 Z")
    svg.shape("path", svg.coat(c), d="M128 176 L152 164 Q158 176 152 190 Z")
    svg.shape("circle", darker(c, 0.15), cx=128, cy=177, r=7)


def tophat(svg, c):
    svg.shape("ellipse", svg.coat(c), cx=128, cy=58, rx=44, ry=9)
    svg.shape("rect", svg.coat(c), x=100, y=14, width=56, height=44, rx=8)
    svg.shape("rect", "#e5483f", False, x=103, y=44, width=50, height=8)


def beret(svg, c):
    svg.shape("ellipse", svg.coat(c), cx=110, cy=58, rx=40, ry=15, transform="rotate(-12 110 58)")
    svg.shape("circle", c, cx=112, cy=42, r=5)


def beanie(svg, c):
    svg.shape("path", svg.coat(c), d="M68 92 Q66 40 128 38 Q190 40 188 92 Q128 80 68 92 Z")
    svg.shape("path", darker(c, 0.12), d="M66 94 Q128 80 190 94 L188 78 Q128 66 68 78 Z")
    svg.shape("circle", lighter(c, 0.5), cx=128, cy=34, r=12)


def cap(svg, c):
    svg.shape("path", svg.coat(c), d="M72 84 Q74 40 128 40 Q182 40 184 84 Q128 76 72 84 Z")
    svg.shape("path", darker(c, 0.12), d="M128 80 Q176 74 206 86 Q200 96 176 94 Q150 90 128 90 Z")
    svg.shape("circle", lighter(c, 0.5), False, cx=128, cy=56, r=7)


def visor(svg, c):
    svg.shape("path", svg.coat(c), d="M70 80 Q128 64 186 80 L184 92 Q128 80 72 92 Z")
    svg.shape("path", darker(c, 0.1), d="M84 88 Q128 76 172 88 Q170 104 128 100 Q86 104 84 88 Z")


def glasses(svg, c):
    for x in (104, 152):
        svg.shape("circle", "#ffffff", False, cx=x, cy=114, r=16, opacity=0.3)
        svg.add('<circle cx="%d" cy="114" r="16" fill="none" stroke="%s" stroke-width="4"/>' % (x, c))
    svg.line("M120 112 Q128 106 136 112", c, 4)


def flower(svg, c):
    for dx, dy in ((0, -11), (10, -3), (6, 9), (-6, 9), (-10, -3)):
        svg.shape("circle", c, cx=172 + dx, cy=66 + dy, r=8, stroke_width=DETAIL_WIDTH)
    svg.shape("circle", "#f4c542", False, cx=172, cy=66, r=6)


def bell(svg, c):
    svg.shape("path", svg.coat(c), d="M82 166 Q128 184 174 166 L174 176 Q128 194 82 176 Z")
    svg.shape("circle", svg.coat("#f4c542"), cx=128, cy=190, r=11)
    svg.line("M122 192 L134 192", "#b58a16", DETAIL_WIDTH)


def leaf(svg, c):
    svg.shape("path", svg.coat(c), d="M128 56 Q124 30 146 20 Q156 40 132 56 Z")
    svg.line("M130 54 Q136 40 144 28", darker(c), 2.5)


def necklace(svg, c):
    for i, (x, y) in enumerate(((92, 168), (104, 176), (116, 180), (128, 182), (140, 180), (152, 176), (164, 168))):
        svg.shape("circle", lighter(c, 0.3) if i % 2 else c, cx=x, cy=y, r=6, stroke_width=DETAIL_WIDTH)


def headphones(svg, c):
    svg.add('<path d="M70 108 Q66 44 128 44 Q190 44 186 108" fill="none" stroke="%s" stroke-width="9"/>' % c)
    mirrored(svg, lambda: svg.shape("rect", svg.coat(c), x=58, y=96, width=20, height=34, rx=9))


def crown(svg, c):
    svg.shape("path", svg.coat(c), d="M92 62 L88 26 L108 44 L128 20 L148 44 L168 26 L164 62 Q128 54 92 62 Z")
    for x, y, col in ((128, 48, "#e5483f"), (106, 54, "#9cc8f0"), (150, 54, "#7cc98a")):
        svg.shape("circle", col, False, cx=x, cy=y, r=5)


def guardcap(svg, c):
    svg.shape("path", svg.coat(c), d="M70 76 Q66 34 128 30 Q190 34 186 76 Q128 66 70 76 Z")
    svg.shape("path", "#3b3f52", d="M74 78 Q128 68 182 78 Q178 96 128 92 Q78 96 74 78 Z")
    svg.shape("rect", "#f4c542", False, x=72, y=66, width=112, height=6, rx=3)
    svg.shape("path", svg.coat("#f4c542"), d="M128 38 L138 46 L134 58 L122 58 L118 46 Z", stroke_width=3)



KINDS = {f.__name__: f for f in (scarf, bandana, bow, bowtie, tophat, beret, beanie, cap, visor,
                                 glasses, flower, bell, leaf, necklace, headphones, crown, guardcap)}


def draw(svg, kind, colour):
    KINDS[kind](svg, colour)

