"""The store popup's own pieces: the offer cards, the first-purchase ribbon and
the pictures of each offer (a video offer, three packs growing from a basket
to a cart, the daily gift, the booster pack). Their nine-slices go in their
own book, resources/art/store_screens.json."""
import json
import os

import icons
import shapes
import things
from svg import ART, NO, WHITE, Svg, at, dark, ellipse, fill, light, path, rect, save, shadow

BOOK = {}


def card(name, base, edge):
    # A soft tile the offer sits on, lighter at the top.
    sv = Svg(64, 64, line=3)
    sv.add(rect(3, 3, 58, 58, 14, fill=sv.linear(light(base, 0.55), base), stroke=edge),
           rect(10, 7, 44, 4, 2, fill=WHITE, stroke=NO, opacity=0.6))
    save(name, sv)
    BOOK[name] = {"slice": [18, 18, 18, 18]}


def ribbon():
    # A little coral ribbon with notched ends, for the first purchase's double.
    sv = Svg(96, 32, line=2.5)
    c = fill("coral")
    sv.add(path("M3 4 L93 4 L86 16 L93 28 L3 28 L10 16 Z", fill=sv.linear(light(c, 0.3), c)),
           rect(14, 7, 68, 3, 1.5, fill=WHITE, stroke=NO, opacity=0.5))
    save("Store_Ribbon", sv)
    BOOK["Store_Ribbon"] = {"slice": [14, 10, 14, 10]}


def heap(draw, places, s):
    """A 64-unit icon of several goods heaped, each drawn at scale s."""
    def picture(sv):
        items = [shadow(0, 27, 26, 4)]
        for x, y in places:
            items.append(at(draw(sv), x, y, s, lw=3))
        return items
    return picture


def basket(sv, goods):
    # A woven basket with goods peeking over its rim.
    w = fill("wood")
    return [shadow(0, 28, 27, 4)] + goods + [
        path("M-26 -2 L26 -2 L20 26 L-20 26 Z", fill=sv.linear(light(w, 0.35), w)),
        path("M-23 8 L23 8 M-21 17 L21 17", fill=NO, stroke=dark("wood"), stroke_width=1.5),
        rect(-28, -6, 56, 7, 3.5, fill=light(w, 0.2))]


def cart(sv, goods):
    # A little wooden cart piled high.
    w = fill("wood")
    return [shadow(0, 29, 29, 4)] + goods + [
        rect(-28, 0, 56, 18, 4, fill=sv.linear(light(w, 0.35), w)),
        path("M-20 0 L-20 18 M0 0 L0 18 M20 0 L20 18", fill=NO, stroke=dark("wood"), stroke_width=1.5),
        ellipse(-16, 22, 7, 7, fill=fill("grey")), ellipse(16, 22, 7, 7, fill=fill("grey")),
        ellipse(-16, 22, 2, 2, fill=dark("grey"), stroke=NO), ellipse(16, 22, 2, 2, fill=dark("grey"), stroke=NO)]


def offers(stem, good, s):
    def goods(sv, places):
        return [at(good(sv), x, y, s, lw=3) for x, y in places]

    def video_offer(sv):
        return [at(good(sv), -6, 4, 0.95, lw=3), at(icons.video(sv), 16, -16, 0.5, lw=2.5)]

    def pack_1(sv):
        return basket(sv, goods(sv, [(-10, -6), (10, -6)]))

    def pack_2(sv):
        return basket(sv, goods(sv, [(-14, -4), (0, -10), (14, -4), (-6, -18), (8, -18)]))

    def pack_3(sv):
        return cart(sv, goods(sv, [(-18, -4), (-4, -6), (10, -4), (22, -2), (-12, -16), (4, -18), (16, -14),
                                   (-4, -27)]))

    def gift(sv):
        return [shadow(0, 28, 24, 4), at(things.gift(sv), -4, 6, 0.85, lw=3), at(good(sv), 16, -14, 0.5, lw=2.5)]

    for name, draw in (("Ad", video_offer), ("Pack_1", pack_1), ("Pack_2", pack_2), ("Pack_3", pack_3),
                       ("Gift", gift)):
        sv = Svg(64, 64, line=3)
        sv.add(at(draw(sv), 32, 32))
        save("Store_%s_%s" % (stem, name), sv)


def booster():
    # The booster pack: a gift box with the lightning of a good run on it.
    sv = Svg(64, 64, line=3)
    sv.add(at([shadow(0, 28, 24, 4), at(things.gift(sv), 0, 4, 0.95, lw=3),
               at(icons.bolt(sv), 0, 8, 0.42, lw=2.5)], 32, 32))
    save("Store_Booster", sv)


def build():
    card("Store_Card", fill("panel"), dark("panel"))
    card("Store_Card_Booster", light(fill("gold"), 0.55), dark("gold"))
    ribbon()
    offers("Apple", shapes.apple, 0.42)
    offers("Wool", shapes.yarn, 0.4)
    booster()
    with open(os.path.join(ART, "store_screens.json"), "w", encoding="utf-8") as f:
        json.dump({k: BOOK[k] for k in sorted(BOOK)}, f, indent=1)
        f.write("\n")
