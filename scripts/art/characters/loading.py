"""The loading screen's little cat: walking, massaging, combing (two frames each)."""

import animal
from animal import Pose
from kinds import CREAM, look
from staff import comb
from svgkit import DETAIL_WIDTH

MASCOT = look("cat", coat="#f7c48a", muzzle=CREAM, belly=CREAM, mark="#e39a52", markings=("stripes",),
              accent=("scarf", "#7fbf9f"))


def cushion(svg):
    svg.shape("rect", svg.coat("#bfe3d0"), x=60, y=206, width=136, height=40, rx=18)
    svg.line("M80 226 L176 226", "#7fbf9f", DETAIL_WIDTH)


def massage_pose(press):
    return Pose(arms="press" if press else "forward", held=cushion, expression="closed" if press else "happy")


def add(book):
    frames = {
        "Loading_Anim_Walk": (Pose(step=1, arms="forward"), Pose(step=-1)),
        "Loading_Anim_Massage": (massage_pose(False), massage_pose(True)),
        "Loading_Anim_Hair": (Pose(arms="hold", held=comb), Pose(arms="hold", held=lambda svg: comb(svg, 1))),
    }
    for name, (first, second) in frames.items():
        book.put(name + "@1", animal.draw(MASCOT, second))
        book.sprite(name, animal.draw(MASCOT, first), [name, name + "@1"], 0.3)
