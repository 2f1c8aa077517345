"""Shop staff: massage and hair staff by grade, and the five business staff.

Looks come four to a grade (0-3 grade 0 ... 16-19 grade 4); each grade's
uniform is a little fancier than the one before, the last with gold trim.
"""

import animal
from animal import Pose
from kinds import BROWN, CREAM, GINGER, GREY, PINK, WHITE, look
from svgkit import DETAIL_WIDTH, Svg, buttons, darker, lighter

GOLD, GOLD_INK = "#f4c542", "#b58a16"
MINT, MINT_INK = "#bfe3d0", "#7fbf9f"
PEACH, PEACH_INK = "#ffd6c2", "#e8a07f"

# One animal a look; the same list serves both rooms in a different order.
STAFF_ANIMALS = [
    look("cat", coat=GINGER, muzzle=CREAM, mark="#d9803a", markings=("stripes",)),
    look("bear", coat=BROWN, muzzle="#e3c39c", inner="#d9a88a"),
    look("rabbit", coat="#efe9ec", muzzle="#ffffff", inner="#f7b8c4"),
    look("shiba", coat="#e9a25e", muzzle=WHITE, markings=("lowerface",), belly=WHITE),
    look("cat", coat=GREY, muzzle="#e9e5e8", mark="#8d8690", markings=("stripes",)),
    look("panda", coat=WHITE, ear_colour="#4a4044", arms="#4a4044", feet="#4a4044", mark="#4a4044",
         muzzle="#ffffff"),
    look("hamster", coat="#f4b774", muzzle=WHITE, belly=WHITE, markings=("lowerface",)),
    look("fox", coat="#ef8a3c", muzzle=WHITE, belly=WHITE, markings=("lowerface",), feet="#5a4a4e"),
    look("koala", coat="#a6a3ad", muzzle=None, inner="#f2eef4"),
    look("cat", coat="#4e4448", muzzle="#8a7d82", inner="#c98a9a"),
    look("pig", coat=PINK, inner="#f29aa4"),
    look("mouse", coat="#c6c0c4", muzzle="#f2eef0", inner="#f7b8c4"),
    look("otter", coat="#9a6a4a", belly="#ecd3b4", muzzle="#ecd3b4"),
    look("floppydog", coat=WHITE, ear_colour=BROWN, mark=BROWN, markings=("eyepatch",), muzzle="#ffffff"),
    look("raccoon", coat="#a8a2a8", mark="#4e4448", muzzle=WHITE),
    look("deer", coat="#c98e5a", muzzle="#f3dcc0", mark="#fbf0dc", inner="#f3c8b0"),
    look("lion", coat="#f4c266", back_colour="#d9803a", muzzle="#fbe6c0"),
    look("cat", coat=WHITE, muzzle="#ffffff", inner="#f7b8c4"),
    look("tiger", coat="#f59a3c", muzzle=WHITE, mark="#5a4040"),
    look("sheep", coat="#e9d8c4", back_colour="#ffffff", inner="#d8b8a8"),
]
HAIR_ORDER = [9, 16, 11, 0, 14, 2, 19, 6, 3, 12, 17, 7, 1, 18, 4, 10, 15, 8, 13, 5]


def uniform(fill, ink, grade):
    """The clothes of one grade, in one room's colours."""
    def draw(svg, lk):
        if grade < 2:
            svg.line("M108 174 L104 162 M148 174 L152 162", ink, 4)
            svg.shape("rect", svg.coat(fill), x=98, y=172, width=60, height=68, rx=14)
            if grade == 1:
                svg.shape("rect", lighter(fill, 0.4), x=114, y=206, width=28, height=18, rx=6,
                          stroke_width=DETAIL_WIDTH)
                svg.shape("path", svg.coat(ink), d="M96 166 Q128 180 160 166 Q150 190 128 196 Q106 190 96 166 Z")
            return
        svg.shape("path", svg.coat(fill), d="M82 176 Q74 222 86 242 L170 242 Q182 222 174 176 Q128 196 82 176 Z")
        trim = GOLD if grade == 4 else ink
        svg.shape("path", "#ffffff", d="M104 180 L128 204 L152 180 Q128 192 104 180 Z", stroke_width=DETAIL_WIDTH)
        svg.line("M128 206 L128 240", ink, DETAIL_WIDTH)
        if grade >= 3:
            svg.shape("path", svg.coat(darker(fill, 0.25)), d="M128 190 L110 180 Q106 190 110 200 Z M128 190 "
                                                            "L146 180 Q150 190 146 200 Z", stroke_width=DETAIL_WIDTH)
        if grade == 4:
            svg.add('<path d="M86 236 L170 236 M104 180 L128 204 L152 180" fill="none" stroke="%s" '
                    'stroke-width="5"/>' % GOLD)
            svg.shape("path", svg.coat(GOLD), d="M152 210 L156 218 L165 219 L158 225 L160 234 L152 229 "
                                                "L144 234 L146 225 L139 219 L148 218 Z", stroke_width=DETAIL_WIDTH)
        buttons(svg, 136, (214, 228), trim, 3.5)
    return draw


def scissors(svg):
    svg.shape("path", "#c9ccd6", d="M186 176 Q204 138 214 128 Q208 152 192 182 Z", stroke_width=DETAIL_WIDTH + 1)
    svg.shape("path", "#dfe2ea", d="M192 176 Q222 150 230 146 Q214 168 194 184 Z", stroke_width=DETAIL_WIDTH + 1)
    for x, y in ((180, 194), (196, 196)):
        svg.add('<circle cx="%d" cy="%d" r="9" fill="none" stroke="#e5483f" stroke-width="5"/>' % (x, y))


def comb(svg, lift=0):
    svg.group("rotate(%d 196 176)" % (-20 * lift))
    svg.shape("rect", "#f59a3c", x=184, y=164, width=40, height=14, rx=6, stroke_width=DETAIL_WIDTH + 1)
    for i in range(6):
        svg.shape("rect", "#f59a3c", x=188 + i * 6, y=176, width=3.5, height=16, rx=1.7, stroke_width=2)
    svg.end()


def broom(svg):
    svg.line("M204 92 L180 220", "#7d5233", 7)
    svg.shape("path", "#f2c46d", d="M168 214 L196 220 L204 248 Q176 250 158 242 Z")
    for x in (172, 182, 192):
        svg.line("M%d 224 L%d 244" % (x + 2, x - 4), "#b38a3a", 2.5)


def wig_apron(svg, lk):
    svg.line("M108 174 L104 162 M148 174 L152 162", "#b07a4f", 4)
    svg.shape("rect", svg.coat("#f2c46d"), x=94, y=172, width=68, height=70, rx=14)
    for x, y, c in ((112, 194, "#e5483f"), (144, 194, "#8a5e42"), (128, 224, "#f4c542")):
        animal.cloud(svg, c, x, y, 8, 6, 6, 8)


def portrait(look, pose):
    """Head and shoulders: the figure enlarged round its head, outline kept at 6."""
    scale = 1.42
    svg = Svg(stroke_width=6 / scale)
    svg.group("translate(%.1f %.1f) scale(%s)" % (128 - scale * 128, -scale * 26, scale))
    animal.draw(look, pose, svg, shadow=False)
    svg.end()
    return svg


def add_room_staff(book, prefix, looks, fill, ink, work_pose):
    for i, lk in enumerate(looks):
        clothes = uniform(fill, ink, i // 4)
        work = work_pose(clothes)
        book.sprite("%s_Work_%d" % (prefix, i), animal.draw(lk, work))
        book.sprite("%s_Portrait_%d" % (prefix, i), portrait(lk, Pose(clothes=clothes)))
        if prefix != "Massage_Staff":
            continue
        rest = Pose(expression="closed", mouth="calm", clothes=clothes)
        book.sprite("%s_Rest_%d" % (prefix, i), animal.draw(lk, rest))
        anim = "%s_Rest_Anim_%d" % (prefix, i)
        book.put(anim + "@1", animal.draw(lk, Pose(expression="closed", mouth="o", clothes=clothes)))
        book.sprite(anim, animal.draw(lk, rest), [anim, anim + "@1"], 0.8)


BUSINESS = [
    (look("cat", coat=GREY, muzzle="#e9e5e8", mark="#8d8690", markings=("stripes",), accent=("bandana", "#9cc8f0")),
     Pose(arms="hold", held=broom)),
    (look("penguin", coat="#4e5260", belly="#ffffff", arms="#4e5260", feet="#f5a53c", accent=("bowtie", "#e5483f")),
     Pose(arms="up")),
    (look("hamster", coat="#f4b774", muzzle=WHITE, belly=WHITE, markings=("lowerface",), accent=("visor", "#7cc98a")),
     Pose()),
    (look("sheep", coat="#e9d8c4", back_colour="#ffffff", inner="#d8b8a8"), Pose(arms="hold", held=comb)),
    (look("fox", coat="#ef8a3c", muzzle=WHITE, belly=WHITE, markings=("lowerface",), feet="#5a4a4e"),
     Pose(clothes=wig_apron)),
]


def add(book):
    add_room_staff(book, "Massage_Staff", STAFF_ANIMALS, MINT, MINT_INK,
                   lambda clothes: Pose(arms="up", clothes=clothes))
    add_room_staff(book, "Hair_Staff", [STAFF_ANIMALS[i] for i in HAIR_ORDER], PEACH, PEACH_INK,
                   lambda clothes: Pose(arms="hold", held=scissors, clothes=clothes))
    for i, (lk, pose) in enumerate(BUSINESS):
        book.sprite("Business_Staff_%d" % i, animal.draw(lk, pose))
