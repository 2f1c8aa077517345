"""The three rooms and the massage room's decor, with their numbered looks."""
import shapes
from svg import (INK, NO, WHITE, Svg, at, circle, dark, ellipse, entry, fill, light, path, poly, rect,
                 save, shade, shadow, star_points)

WALL_H = 300
ROOMS = {"Massage": "mint", "Hair": "peach", "Rest": "lavender"}
HALL = "cream"


def wall(sv, room, h=WALL_H):
    colour = ROOMS.get(room, HALL)
    c, d = fill(colour), dark(colour)
    out = [rect(0, 0, 720, h, fill=sv.linear(light(c, 0.25), c), stroke=NO)]
    if room == "Hall":
        out += [rect(x, 0, 22, h - 70, fill=d, stroke=NO, opacity=0.45) for x in range(24, 720, 72)]
        out += [at(shapes.heart(light(fill("coral"), 0.4)).replace("<path", '<path stroke="none"'), x + 47, y, 0.5)
                for y in range(60, h - 90, 90) for x in range(24, 700, 144)]
    elif room == "Massage":
        out += [rect(x, 40, 8, h - 80, 4, fill=light(c, 0.45), stroke=NO) for x in range(40, 720, 80)]
    elif room == "Hair":
        out += [circle(x + (30 if (y // 60) % 2 else 0), y, 9, fill=light(c, 0.5), stroke=NO)
                for y in range(40, h - 40, 60) for x in range(30, 720, 60)]
    else:
        out += [poly(star_points(x + (45 if (y // 90) % 2 else 0), y, 12, 6), fill=light(c, 0.55), stroke=NO)
                for y in range(50, h - 40, 90) for x in range(40, 720, 90)]
    out += [rect(0, h - 70, 720, 50, fill=d, stroke=NO, opacity=0.35),
            rect(0, h - 22, 720, 26, fill=fill("wood"), stroke=NO),
            rect(0, h - 22, 720, 6, fill=light(fill("wood"), 0.3), stroke=NO)]
    return out


def floor(sv, room, top):
    if room == "Massage":
        w = fill("wood")
        out = [rect(0, top, 720, 1280 - top, fill=sv.linear(light(w, 0.5), light(w, 0.3)), stroke=NO)]
        for k, y in enumerate(range(top, 1280, 64)):
            out.append(path("M0 %d L720 %d" % (y, y), fill=NO, stroke=dark("wood"), stroke_width=3, opacity=0.35))
            for x in range(90 + (k % 3) * 70, 720, 240):
                out.append(path("M%d %d L%d %d" % (x, y, x, y + 64), fill=NO, stroke=dark("wood"), stroke_width=3,
                                opacity=0.35))
    elif room == "Hair":
        a, b = fill("cream"), light(fill("peach"), 0.2)
        out = [rect(0, top, 720, 1280 - top, fill=a, stroke=NO)]
        out += [rect(x, y, 90, 90, fill=b, stroke=NO) for y in range(top, 1280, 90) for x in range(0, 720, 90)
                if ((x // 90) + ((y - top) // 90)) % 2 == 0]
    elif room == "Hall":
        w = fill("wood")
        out = [rect(0, top, 720, 1280 - top, fill=sv.linear(light(w, 0.45), light(w, 0.3)), stroke=NO)]
        for k, x in enumerate(range(0, 720, 80)):
            out.append(path("M%d %d L%d 1280" % (x, top, x), fill=NO, stroke=dark("wood"), stroke_width=3,
                            opacity=0.35))
            out += [path("M%d %d L%d %d" % (x, y, x + 80, y), fill=NO, stroke=dark("wood"), stroke_width=3,
                         opacity=0.35) for y in range(top + 120 + (k % 3) * 110, 1280, 330)]
        # the runner down the aisle
        out += [rect(200, top + 40, 320, 1280 - top, 40, fill=fill("coral")),
                rect(222, top + 62, 276, 1280 - top, 28, fill=NO, stroke=fill("gold"), stroke_width=8)]
        out += [at(shapes.paw(light(fill("coral"), 0.35), ink=False), 360 + (-40 if k % 2 else 40), y, 1.4,
                   rot=-10 if k % 2 else 10) for k, y in enumerate(range(top + 140, 1280, 130))]
    else:
        c = light(fill("lavender"), 0.35)
        out = [rect(0, top, 720, 1280 - top, fill=sv.linear(light(c, 0.3), c), stroke=NO)]
        out += [circle(x + (40 if (y // 80) % 2 else 0), y, 4, fill=dark("lavender"), stroke=NO, opacity=0.3)
                for y in range(top + 40, 1280, 80) for x in range(40, 720, 80)]
    return out + [rect(0, top, 720, 30, fill="#000000", stroke=NO, opacity=0.06)]


def rooms():
    for room in ROOMS:
        sv = Svg(720, 1280)
        sv.add(wall(sv, room), floor(sv, room, WALL_H))
        if room == "Massage":
            sv.add(path("M405 300 L405 165 A60 60 0 0 1 525 165 L525 300 Z", fill=fill("wood")),
                   path("M420 300 L420 167 A45 45 0 0 1 510 167 L510 300 Z", fill=sv.linear("#fff4d6", "#f6ead8"),
                        stroke=dark("wood"), stroke_width=3))
        save("Room_%s_Floor" % room, sv)
        sv = Svg(720, WALL_H)
        sv.add(wall(sv, room))
        save("Room_%s_Wall" % room, sv)
    sv = Svg(720, 1280)
    sv.add(wall(sv, "Hall"), floor(sv, "Hall", WALL_H))
    save("Room_Hallway", sv)


# ----- numbered decor -----------------------------------------------------------------------------

LOOK_COLOURS = ["#b07a4f", "#f6ead8", "#9cc8f0", "#ef8a7a", "#7cc98a", "#dcd0f0", "#f4c542", "#f7b6c8",
                "#8f8985", "#f59a3c"]


def window(sv, v):
    frame = LOOK_COLOURS[v]
    sky = ["#bfe6ff", "#ffd9b8", "#3f4f86", "#c8f0ff", "#ffe8f0"][v % 5]
    shape = v % 3
    if shape == 0:
        outer = rect(40, 40, 176, 176, 26, fill=frame)
        glass = rect(58, 58, 140, 140, 16, fill=sv.linear(sky, light(sky, 0.5)))
    elif shape == 1:
        outer = path("M40 216 L40 120 A88 88 0 0 1 216 120 L216 216 Z", fill=frame)
        glass = path("M58 198 L58 122 A70 70 0 0 1 198 122 L198 198 Z", fill=sv.linear(sky, light(sky, 0.5)))
    else:
        outer = circle(128, 128, 92, fill=frame)
        glass = circle(128, 128, 72, fill=sv.linear(sky, light(sky, 0.5)))
    out = [outer, glass]
    if sky == "#3f4f86":
        out += [circle(160, 95, 16, fill="#fff3b0", stroke=NO), circle(168, 89, 14, fill=sky, stroke=NO),
                circle(92, 150, 3, fill=WHITE, stroke=NO), circle(120, 80, 2.5, fill=WHITE, stroke=NO)]
    else:
        out += [ellipse(100, 150, 26, 12, fill=WHITE, stroke=NO, opacity=0.85),
                ellipse(150, 100, 20, 9, fill=WHITE, stroke=NO, opacity=0.85)]
    out += [path("M128 60 L128 196 M60 128 L196 128", fill=NO, stroke=frame, stroke_width=10),
            path("M128 60 L128 196 M60 128 L196 128", fill=NO),
            path("M75 80 L95 64", fill=NO, stroke=WHITE, stroke_width=6, opacity=0.7)]
    if v % 2 == 0:
        cur = ["#ef8a7a", "#7fbf9f", "#f4c542", "#a898cc", "#ffd6c2"][v // 2]
        out += [path("M30 36 Q70 36 76 36 Q60 120 84 210 L30 210 Z", fill=cur),
                path("M226 36 Q186 36 180 36 Q196 120 172 210 L226 210 Z", fill=cur),
                rect(22, 26, 212, 14, 7, fill=fill("wood"))]
    out.append(rect(30, 210, 196, 16, 8, fill=light(frame, 0.2)))
    if v in (1, 4, 7):
        out += [rect(108, 180, 40, 32, 8, fill=fill("coral")), ellipse(118, 172, 12, 16, fill=fill("leaf")),
                ellipse(138, 170, 12, 18, fill=fill("leaf"))]
    return out


PICTURES = ["hills", "sun", "fish", "flower", "heart", "paw", "moon", "tree", "waves", "apple"]


def picture(sv, v):
    frame = LOOK_COLOURS[(v + 3) % 10]
    kind = PICTURES[v]
    bg = ["#d9f2ff", "#fff1c9", "#cfeaff", "#fde3ea", "#fff4e6", "#e9f6e4", "#3f4f86", "#e8f6ff", "#dff4ff",
          "#fdf3e3"][v]
    out = [shadow(128, 232, 70, 8, 0.1), rect(50, 46, 156, 176, 18, fill=frame),
           rect(66, 62, 124, 144, 8, fill=bg, stroke_width=3),
           path("M128 46 L112 22 L144 22 Z", fill=NO, stroke_width=3), circle(128, 20, 5, fill=fill("gold"))]
    cx, cy = 128, 134
    if kind == "hills":
        out += [path("M67 180 Q100 120 140 170 Q165 140 189 160 L189 205 L67 205 Z", fill=fill("leaf"), stroke=NO),
                circle(160, 100, 14, fill="#fff3b0", stroke=NO)]
    elif kind == "sun":
        out += [circle(cx, cy, 26, fill=fill("gold"))] + [
            at(rect(-4, -46, 8, 14, 4, fill=fill("orange"), stroke=NO), cx, cy, rot=a) for a in range(0, 360, 45)]
    elif kind == "fish":
        out += [path("M90 134 Q120 104 150 134 Q120 164 90 134 Z", fill=fill("orange")),
                path("M150 134 L172 118 L172 150 Z", fill=fill("orange")), circle(106, 130, 3, fill=INK, stroke=NO)]
    elif kind == "flower":
        out += [path("M128 150 L128 200", fill=NO, stroke=dark("leaf"), stroke_width=5)] + [
            at(ellipse(0, -18, 10, 16, fill=fill("pink")), cx, 124, rot=a) for a in range(0, 360, 72)] + [
            circle(cx, 124, 9, fill=fill("gold"))]
    elif kind == "heart":
        out.append(at(shapes.heart(fill("coral")), cx, cy, 2.2, lw=4))
    elif kind == "paw":
        out.append(at(shapes.paw(fill("wood")), cx, cy + 6, 2.2, lw=4))
    elif kind == "moon":
        out += [circle(cx, cy, 30, fill="#fff3b0"), circle(cx + 14, cy - 10, 26, fill=bg, stroke=NO)] + [
            circle(x, y, 3, fill=WHITE, stroke=NO) for x, y in ((84, 90), (170, 170), (96, 184))]
    elif kind == "tree":
        out += [rect(120, 150, 16, 50, 4, fill=fill("wood")), circle(cx, 120, 36, fill=fill("leaf")),
                circle(112, 112, 6, fill=fill("red"), stroke=NO), circle(146, 128, 6, fill=fill("red"), stroke=NO)]
    elif kind == "waves":
        out += [path("M67 %d Q82 %d 97 %d T127 %d T157 %d T189 %d" % (y, y - 12, y, y, y, y), fill=NO,
                     stroke=dark("blue"), stroke_width=5) for y in (110, 140, 170)]
    else:
        out.append(at(shapes.apple(sv), cx, cy, 2.0, lw=4))
    return out


RUG_COLOURS = [("#ef8a7a", "#f6ead8"), ("#9cc8f0", "#ffffff"), ("#7cc98a", "#f4c542"), ("#dcd0f0", "#a898cc"),
               ("#f4c542", "#b07a4f"), ("#f7b6c8", "#ffffff"), ("#b07a4f", "#f6ead8"), ("#bfe3d0", "#7fbf9f"),
               ("#f59a3c", "#fdf3e3"), ("#c9c4c0", "#ef8a7a")]


def rug(sv, v):
    a, b = RUG_COLOURS[v]
    oval = v % 2 == 1
    out = [shadow(160, 176, 140, 10, 0.12)]
    if v % 3 == 0:
        out += [path("M%d 160 L%d 178" % (x, x), fill=NO, stroke=b, stroke_width=4) for x in range(46, 280, 14)]
    if oval:
        out += [ellipse(160, 96, 146, 78, fill=a), ellipse(160, 96, 118, 58, fill=NO, stroke=b, stroke_width=8)]
    else:
        out += [rect(16, 24, 288, 144, 30, fill=a), rect(34, 40, 252, 112, 20, fill=NO, stroke=b, stroke_width=8)]
    kind = v % 5
    if kind == 0:
        out += [circle(x, y, 7, fill=b, stroke=NO) for x in range(80, 250, 40) for y in (80, 112)]
    elif kind == 1:
        out += [path("M%d 60 L%d 132" % (x, x), fill=NO, stroke=light(a, 0.4), stroke_width=10)
                for x in range(90, 240, 30)]
    elif kind == 2:
        out += [at(shapes.heart(b), x, 96, 0.9, lw=3) for x in (110, 160, 210)]
    elif kind == 3:
        out += [at(shapes.paw(b, ink=False), x, 96, 1.1, rot=r) for x, r in ((100, -20), (160, 10), (220, -10))]
    else:
        out += [ellipse(160, 96, 70, 30, fill=light(a, 0.35), stroke=b, stroke_width=4),
                ellipse(160, 96, 30, 12, fill=b, stroke=NO)]
    return out


POND_WATER = ["#8fd3f0", "#7fc9c0", "#9cc8f0", "#a6e0d8", "#86b8e8", "#b8e4f4", "#7fbfa8", "#9cd0e8",
              "#8ec0f0", "#a8d8f0"]


def pond(sv, v, frame=0):
    water = POND_WATER[v]
    stone = ["#c9c4c0", "#d8cfc0", "#b9b4b8", "#e0d6c8", "#c2b8b0"][v % 5]
    out = [shadow(128, 178, 116, 12, 0.12), ellipse(128, 112, 116, 66, fill=stone),
           ellipse(128, 114, 94, 48, fill=sv.linear(light(water, 0.35), water))]
    import math
    out += [ellipse(128 + 104 * math.cos(math.radians(a)), 112 + 58 * math.sin(math.radians(a)), 15, 11,
                    fill=light(stone, 0.2 if (a // 30) % 2 else 0.45), stroke_width=3) for a in range(0, 360, 30)]
    r = [14, 24, 34][frame]
    out += [ellipse(100, 116, r, r * 0.4, fill=NO, stroke=WHITE, stroke_width=3, opacity=0.8 - 0.2 * frame),
            ellipse(160, 106, 38 - r + 14, (38 - r + 14) * 0.4, fill=NO, stroke=WHITE, stroke_width=3, opacity=0.5)]
    if v % 2 == 0:
        out += [path("M150 124 A16 10 0 1 0 166 120 L156 124 Z", fill=fill("leaf")),
                circle(152, 118, 5, fill=fill("pink"))]
    fish = ["#f59a3c", "#e5483f", "#f4c542", "#ffffff", "#f7b6c8"][v % 5]
    fx = [100, 118, 136][frame]
    out += [ellipse(fx, 104 + (v % 3) * 4, 12, 6, fill=fish, stroke_width=3),
            path("M%d %d l-10 -6 l0 12 Z" % (fx - 11, 104 + (v % 3) * 4), fill=fish, stroke_width=3)]
    if v >= 5:
        out += [rect(206, 54, 22, 56, 8, fill=stone), ellipse(217, 54, 16, 6, fill=light(stone, 0.3)),
                path("M217 50 Q200 %d 190 100" % (30 + frame * 4), fill=NO, stroke=WHITE, stroke_width=5,
                     opacity=0.8)]
    return out


def plant(sv, pot, leaf, tall):
    h = 120 if tall else 80
    out = [shadow(128, 244, 56, 8), path("M88 180 L168 180 L158 240 L98 240 Z", fill=pot),
           rect(82, 170, 92, 18, 8, fill=light(pot, 0.25))]
    out += [at(ellipse(0, -h / 2, 18, h / 2, fill=leaf), 128, 174, rot=a) for a in (-40, -15, 15, 40)]
    out += [at(path("M0 -8 L0 %d" % (-h + 12), fill=NO, stroke=dark("leaf"), stroke_width=3), 128, 174, rot=a)
            for a in (-40, -15, 15, 40)]
    return out


def prop(sv, v):
    if v in (0, 4):
        return plant(sv, fill("coral") if v == 0 else fill("blue"), fill("leaf"), v == 0)
    if v == 1:
        return [shadow(128, 244, 50, 8), path("M92 196 L164 196 L156 240 L100 240 Z", fill=fill("cream")),
                ellipse(128, 150, 34, 50, fill=fill("leaf")), ellipse(92, 140, 12, 22, fill=fill("leaf")),
                path("M128 110 L128 190 M114 120 L114 180 M142 120 L142 180", fill=NO, stroke=dark("leaf"),
                     stroke_width=3), circle(128, 100, 9, fill=fill("pink"))]
    if v == 2:
        books = ["#ef8a7a", "#9cc8f0", "#f4c542", "#7cc98a", "#a898cc", "#f59a3c"]
        out = [shadow(128, 246, 80, 8), rect(56, 48, 144, 196, 14, fill=fill("wood")),
               rect(68, 60, 120, 80, 6, fill=dark("wood")), rect(68, 150, 120, 80, 6, fill=dark("wood"))]
        for k, c in enumerate(books):
            out += [rect(72 + k * 19, 74 + (k % 2) * 8, 16, 64 - (k % 2) * 8, 4, fill=c, stroke_width=3),
                    rect(72 + k * 19, 168 + (k % 3) * 6, 16, 60 - (k % 3) * 6, 4, fill=books[5 - k], stroke_width=3)]
        return out
    if v == 3:
        return [shadow(128, 244, 80, 8), rect(50, 70, 156, 120, 18, fill=sv.linear("#d8f2ff", "#8fd3f0")),
                rect(44, 184, 168, 56, 12, fill=fill("wood")), rect(58, 150, 140, 32, 6, fill="#e8d5bb", stroke=NO),
                ellipse(110, 120, 16, 9, fill=fill("orange")), path("M95 120 l-10 -6 l0 12 Z", fill=fill("orange")),
                ellipse(160, 140, 12, 7, fill=fill("gold")), path("M172 140 l9 -5 l0 10 Z", fill=fill("gold")),
                circle(140, 100, 4, fill=NO, stroke=WHITE, stroke_width=2),
                circle(146, 88, 3, fill=NO, stroke=WHITE, stroke_width=2),
                path("M64 84 L80 74", fill=NO, stroke=WHITE, stroke_width=5, opacity=0.7)]
    if v == 5:
        towels = ["#ffffff", "#bfe3d0", "#ffd6c2", "#dcd0f0"]
        out = [shadow(128, 244, 60, 8), rect(80, 180, 96, 16, 6, fill=fill("wood")),
               rect(92, 196, 12, 46, 4, fill=dark("wood")), rect(152, 196, 12, 46, 4, fill=dark("wood"))]
        for k, c in enumerate(towels):
            out.append(rect(76 + (k % 2) * 6, 150 - k * 30, 104, 30, 12, fill=c))
        return out
    if v == 6:
        return [shadow(128, 244, 44, 8), path("M92 240 Q80 170 128 150 Q176 170 164 240 Z", fill=fill("lavender")),
                rect(108, 128, 40, 26, 8, fill=fill("cream")),
                path("M118 118 Q108 96 124 80 Q136 64 126 44", fill=NO, stroke=WHITE, stroke_width=8, opacity=0.8),
                path("M140 118 Q152 100 140 84", fill=NO, stroke=WHITE, stroke_width=6, opacity=0.6),
                ellipse(110, 190, 8, 14, fill=WHITE, stroke=NO, opacity=0.5)]
    if v == 7:
        return [shadow(128, 246, 84, 8), rect(52, 120, 152, 14, 7, fill=fill("wood")),
                rect(52, 196, 152, 14, 7, fill=fill("wood")), rect(58, 120, 10, 110, 4, fill=dark("wood")),
                rect(188, 120, 10, 110, 4, fill=dark("wood")), circle(74, 236, 10, fill=fill("grey")),
                circle(182, 236, 10, fill=fill("grey")), path("M88 118 Q88 86 118 86 Q130 86 130 100 L130 118 Z",
                                                              fill=WHITE),
                path("M130 100 Q146 100 144 110", fill=NO), rect(150, 94, 34, 24, 8, fill=fill("mint")),
                circle(100, 182, 12, fill=fill("pink")), circle(126, 182, 12, fill=fill("gold"))]
    if v == 8:
        out = [shadow(128, 244, 50, 8), path("M96 196 L160 196 L152 240 L104 240 Z", fill=fill("grey"))]
        for x, h in ((104, 150), (128, 180), (152, 130)):
            out += [rect(x - 7, 196 - h, 14, h, 6, fill=fill("leaf"))]
            out += [path("M%d %d L%d %d" % (x - 7, y, x + 7, y), fill=NO, stroke=dark("leaf"), stroke_width=3)
                    for y in range(216 - h, 190, 34)]
            out.append(ellipse(x + 12, 210 - h, 14, 6, fill=fill("leaf"), transform="rotate(-30 %d %d)" % (
                x + 12, 210 - h)))
        return out
    return [shadow(128, 246, 74, 8), rect(64, 200, 128, 40, 12, fill=fill("cream")),
            rect(96, 76, 22, 126, 8, fill=fill("wood")), rect(148, 120, 22, 82, 8, fill=fill("wood")),
            rect(60, 60, 96, 28, 12, fill=fill("cream")), rect(120, 110, 76, 22, 10, fill=fill("cream")),
            path("M108 88 L108 118 Q108 128 100 130", fill=NO, stroke=fill("red"), stroke_width=3),
            circle(99, 134, 7, fill=fill("red"))]


COUNTER_FRONTS = ["#b07a4f", "#f6ead8", "#bfe3d0", "#ffd6c2", "#dcd0f0", "#9cc8f0", "#f4c542", "#7d5233",
                  "#ef8a7a", "#ffffff"]


def counter(sv, v):
    front = COUNTER_FRONTS[v]
    top = fill("wood") if v not in (0, 7) else fill("cream")
    out = [shadow(160, 216, 150, 10), rect(16, 100, 288, 110, 18, fill=sv.linear(light(front, 0.15), front)),
           rect(8, 84, 304, 26, 12, fill=top), rect(20, 88, 280, 6, 3, fill=WHITE, stroke=NO, opacity=0.5)]
    kind = v % 4
    if kind == 0:
        out += [rect(x, 124, 56, 68, 12, fill=NO, stroke=shade(front, 0.2), stroke_width=3) for x in (40, 132, 224)]
    elif kind == 1:
        out += [path("M%d 110 L%d 206" % (x, x), fill=NO, stroke=shade(front, 0.15), stroke_width=3)
                for x in range(48, 300, 32)]
    elif kind == 2:
        out += [at(shapes.paw(light(front, 0.5) if v != 6 else WHITE, ink=False), 160, 154, 1.5)]
    else:
        out += [path("M16 130 Q88 160 160 130 Q232 160 304 130", fill=NO, stroke=WHITE, stroke_width=6,
                     opacity=0.8)]
    extra = v % 5
    if extra == 0:
        out += [path("M214 84 A18 18 0 0 1 250 84 Z", fill=fill("gold")), circle(232, 62, 5, fill=fill("gold"))]
    elif extra == 1:
        out += [rect(206, 40, 56, 46, 10, fill=fill("grey")), rect(214, 48, 40, 14, 4, fill="#c8f0ff")]
    elif extra == 2:
        out += [path("M220 84 L226 60 L254 60 L260 84 Z", fill=fill("coral")), ellipse(240, 48, 14, 18,
                                                                                      fill=fill("leaf"))]
    elif extra == 3:
        out += [rect(228, 50, 16, 36, 6, fill=WHITE), path("M236 50 Q230 38 236 30 Q242 40 236 50 Z",
                                                           fill=fill("orange"))]
    else:
        out += [at(shapes.cat_head(sv, "#f6ead8"), 236, 62, 0.8, lw=4)]
    return out


def mat(sv, v):
    a = ["#ffffff", "#bfe3d0", "#ffd6c2", "#dcd0f0", "#9cc8f0", "#f7b6c8", "#f4c542", "#7cc98a", "#ef8a7a",
         "#f6ead8"][v]
    b = ["#9cc8f0", "#ffffff", "#ef8a7a", "#a898cc", "#ffffff", "#ffffff", "#b07a4f", "#f6ead8", "#fdf3e3",
         "#7fbf9f"][v]
    out = [rect(44, 100, 168, 70, 18, fill=a)]
    kind = v % 5
    if kind == 0:
        out += [path("M%d 102 L%d 168" % (x, x), fill=NO, stroke=b, stroke_width=7) for x in range(70, 200, 26)]
    elif kind == 1:
        out += [circle(x, y, 5, fill=b, stroke=NO) for x in range(66, 200, 26) for y in (118, 150)]
    elif kind == 2:
        out += [at(shapes.heart(b), x, 135, 0.55, lw=3) for x in (84, 128, 172)]
    elif kind == 3:
        out += [path("M44 120 L212 120 M44 150 L212 150", fill=NO, stroke=b, stroke_width=8)]
    else:
        out += [at(shapes.paw(b, ink=False), x, 136, 0.8, rot=r) for x, r in ((88, -15), (168, 15))]
    out += [rect(44, 100, 168, 70, 18, fill=NO), rect(186, 100, 26, 70, 12, fill=light(a, 0.3), stroke_width=3)]
    return out


def decor():
    kinds = [("Window", 256, 256, window), ("Frame", 256, 256, picture), ("Rug", 320, 192, rug),
             ("Pond", 256, 192, pond), ("Prop", 256, 256, prop), ("Counter", 320, 224, counter)]
    for kind, w, h, draw in kinds:
        for v in range(10):
            sv = Svg(w, h)
            sv.add(draw(sv, v))
            save("Massage_%s_%d" % (kind, v), sv)
        sv = Svg(w, h)
        sv.add(draw(sv, 0))
        save("Object_" + kind, sv)
    for v in range(10):
        names = []
        for frame in range(3):
            sv = Svg(256, 192)
            sv.add(pond(sv, v, frame))
            name = "Massage_Pond_Anim_%d" % v + ("@%d" % frame if frame else "")
            save(name, sv)
            names.append(name)
        entry("Massage_Pond_Anim_%d" % v, frames=names, frame_time=0.4)
    for v in range(10):
        sv = Svg(256, 256)
        sv.add(mat(sv, v))
        save("Massage_Mat_%d" % v, sv)
        entry("Massage_Mat_%d" % v, pivot=[0.5, 0.5])
    for kind in ("Window", "Frame"):
        for v in range(10):
            entry("Massage_%s_%d" % (kind, v), pivot=[0.5, 0.5])
        entry("Object_" + kind, pivot=[0.5, 0.5])


def lights():
    sv = Svg(256, 256)
    sv.add(ellipse(128, 150, 124, 100, fill=sv.glow("#ffd98a", 0.75), stroke=NO),
           ellipse(128, 150, 60, 44, fill=sv.glow("#fff3c4", 0.8), stroke=NO))
    save("MassageDoor_Light", sv)
    entry("MassageDoor_Light", pivot=[0.5, 0.5])
    sv = Svg(256, 256)
    sv.add(circle(128, 128, 126, fill=sv.glow("#fff0b0", 0.7), stroke=NO),
           circle(128, 128, 50, fill=sv.glow("#ffffff", 0.6), stroke=NO))
    save("m_Light", sv)
    entry("m_Light", pivot=[0.5, 0.5])


def build():
    rooms()
    decor()
    lights()
