"""HUD icons, buttons, the widget kit and the title and loading screens."""
import shapes
from svg import (INK, NO, WHITE, Svg, at, circle, dark, ellipse, entry, fill, light, mix, path, rect, save,
                 shade, shadow)


def icon(name, draw):
    sv = Svg(64, 64, line=3)
    sv.add(at(draw(sv), 32, 32))
    save(name, sv)


def pill(sv, w, h, r, face, ink, lip=4, x=0, y=0):
    """A button body: darker lip below, the face, a soft lighter top highlight."""
    return [
        rect(x + 3, y + 3 + lip, w - 6, h - 6 - lip, r, fill=ink),
        rect(x + 3, y + 3, w - 6, h - 6 - lip, r, fill=sv.linear(light(face, 0.2), face)),
        rect(x + 3 + r * 0.6, y + 7, w - 6 - r * 1.2, (h - lip) * 0.28, (h - lip) * 0.14,
             fill=WHITE, stroke=NO, opacity=0.45),
    ]


def sliced_button(name, face, ink, w=128, h=64, r=26):
    sv = Svg(w, h, line=3)
    sv.add(pill(sv, w, h, r, face, ink))
    save(name, sv)
    entry(name, slice=[r + 4, r + 3, r + 4, r + 3])


def bar(name, face, ink, w=96, h=32, back=False):
    r = h / 2 - 3
    sv = Svg(w, h, line=3)
    if back:
        sv.add(rect(3, 3, w - 6, h - 6, r, fill=mix(fill("cream"), dark("cream"), 0.7)),
               rect(7, h / 2, w - 14, h / 2 - 7, r / 2, fill=WHITE, stroke=NO, opacity=0.35))
    else:
        sv.add(rect(3, 3, w - 6, h - 6, r, fill=sv.linear(light(face, 0.25), face)),
               rect(3, h * 0.62, w - 6, h * 0.38 - 3, r * 0.6, fill=ink, stroke=NO, opacity=0.35),
               rect(r, 7, w - 2 * r, (h - 6) * 0.22, 2, fill=WHITE, stroke=NO, opacity=0.55))
    save(name, sv)
    entry(name, slice=[h / 2, h / 2, h / 2, h / 2])


def round_button(name, inner, face="#fdf3e3", ink="#c9a27e", size=128):
    """A round-cornered square tile with an icon, for the bottom menu and the store."""
    sv = Svg(size, size, line=4)
    k = size / 128
    sv.add(shadow(64 * k, 120 * k, 50 * k, 7 * k),
           rect(8 * k, 12 * k, 112 * k, 104 * k, 30 * k, fill=ink),
           rect(8 * k, 6 * k, 112 * k, 104 * k, 30 * k, fill=sv.linear(light(face, 0.3), face)),
           rect(24 * k, 12 * k, 80 * k, 14 * k, 7 * k, fill=WHITE, stroke=NO, opacity=0.5))
    sv.add(at(inner(sv), 64 * k, 58 * k, 1.35 * k, lw=3.5))
    save(name, sv)


def house(sv):
    return [rect(-18, -6, 36, 28, 4, fill=fill("cream")),
            path("M-26 -2 L0 -24 L26 -2 Z", fill=fill("red")),
            rect(-6, 6, 12, 16, 5, fill=fill("wood")),
            rect(9, -1, 7, 7, 2, fill=fill("blue")),
            shapes.heart(fill("pink")).replace("<path", '<path transform="translate(-11 2) scale(0.25)"')]


def staff(sv):
    return shapes.cat_head(sv, "#f0a860") + [
        path("M-8 20 L0 16 L8 20 L8 26 L0 22 L-8 26 Z", fill=fill("coral"))]


def megaphone(sv):
    c = fill("coral")
    return [path("M-20 -6 L6 -18 L6 18 L-20 6 Z", fill=sv.radial(c)),
            rect(-26, -8, 8, 16, 3, fill=fill("yellow")),
            path("M-14 6 L-10 20 L-4 20 L-6 8", fill=fill("yellow")),
            path("M13 -10 Q19 0 13 10", fill=NO),
            path("M20 -16 Q29 0 20 16", fill=NO)]


def menu_lines(sv):
    return [rect(-20, y - 4, 40, 8, 4, fill=fill("wood")) for y in (-13, 0, 13)]


def store_bag(sv):
    p = fill("pink")
    return [path("M-10 -10 C-10 -24 10 -24 10 -10", fill=NO, stroke_width=4),
            path("M-20 -12 L20 -12 L23 22 L-23 22 Z", fill=sv.radial(p, light(p, 0.5))),
            shapes.heart(WHITE).replace("<path", '<path transform="translate(0 6) scale(0.5)"')]


def dot(name, colour, mark=False, size=32):
    sv = Svg(size, size, line=2.5)
    c = size / 2
    sv.add(circle(c, c, c - 3, fill=sv.radial(colour), stroke=WHITE),
           ellipse(c - c * 0.3, c - c * 0.35, c * 0.25, c * 0.18, fill=WHITE, stroke=NO, opacity=0.7))
    if mark:
        sv.add(rect(c - 2, c - 8, 4, 10, 2, fill=WHITE, stroke=NO), circle(c, c + 7, 2.2, fill=WHITE, stroke=NO))
    save(name, sv)


def arrow(name, flip):
    sv = Svg(64, 64, line=3)
    items = [circle(0, 2, 26, fill=dark("panel")), circle(0, 0, 26, fill=sv.radial(fill("panel"))),
             path("M6 -13 L-8 0 L6 13", fill=NO, stroke=fill("wood"), stroke_width=8),
             path("M6 -13 L-8 0 L6 13", fill=NO, stroke=light(fill("wood"), 0.3), stroke_width=3)]
    sv.add(at(items, 32, 31, 1) if not flip else '<g transform="translate(32 31) scale(-1 1)">%s</g>' % "".join(items))
    save(name, sv)


def hud():
    icon("Icon_Apple", shapes.apple)
    icon("Icon_Honor", shapes.coin)
    icon("Icon_Churu", shapes.churu)
    icon("Icon_Wool", shapes.yarn)
    round_button("Btn_Facility", house)
    round_button("Btn_Staff", staff)
    round_button("Btn_Promote", megaphone)
    round_button("Btn_Menu", menu_lines)
    round_button("Button_Store", store_bag, face=fill("gold"), ink=dark("gold"))
    dot("Menu_Point", fill("red"))
    dot("Notice_Point", fill("orange"), mark=True)
    dot("Badge", "#e5483f", size=24)
    arrow("Left_Arrow", False)
    arrow("Right_Arrow", True)

    sv = Svg(160, 112, line=4)
    sv.add(shadow(84, 104, 56, 5, 0.12),
           path("M96 76 L138 106 L124 70 Z", fill=WHITE),
           rect(6, 6, 148, 80, 34, fill=WHITE),
           path("M99 80 L122 80", fill=NO, stroke=WHITE, stroke_width=7),
           rect(28, 14, 80, 10, 5, fill="#f1ece6", stroke=NO))
    save("Speech_Box", sv)

    bar("Timer", None, None, w=128, h=28, back=True)
    bar("Timer_Fill", fill("leaf"), dark("leaf"), w=128, h=28)
    sliced_button("Btn_Language", fill("panel"), dark("panel"), w=112, h=56, r=22)
    sliced_button("Btn_Language_Selected", fill("yellow"), dark("yellow"), w=112, h=56, r=22)

    for name, on in (("Switch_On", True), ("Switch_Off", False)):
        sv = Svg(96, 56, line=3)
        track = fill("green") if on else fill("grey")
        kx = 68 if on else 28
        sv.add(rect(4, 8, 88, 40, 20, fill=sv.linear(shade(track, 0.1), track)),
               rect(14, 12, 68, 8, 4, fill=WHITE, stroke=NO, opacity=0.3),
               shadow(kx, 47, 16, 4),
               circle(kx, 28, 18, fill=sv.radial(WHITE, WHITE if on else "#ffffff")),
               circle(kx, 28, 18, fill=NO, stroke=dark("green") if on else dark("grey"), stroke_width=1.5),
               ellipse(kx - 6, 21, 6, 4, fill=WHITE, stroke=NO))
        save(name, sv)

    sv = Svg(96, 48, line=3)
    sv.add(rect(3, 3, 90, 42, 12, fill=WHITE, stroke=dark("panel")),
           rect(8, 7, 80, 6, 3, fill=dark("cream"), stroke=NO, opacity=0.6))
    save("Input_Field", sv)
    entry("Input_Field", slice=[16, 16, 16, 16])


def widgets():
    sv = Svg(96, 96, line=4)
    sv.add(rect(3, 3, 90, 90, 26, fill=dark("panel")),
           rect(9, 9, 78, 76, 20, fill=fill("panel"), stroke=NO),
           rect(9, 9, 78, 76, 20, fill=NO, stroke=light(dark("panel"), 0.5), stroke_width=2),
           rect(20, 13, 56, 8, 4, fill=WHITE, stroke=NO, opacity=0.6))
    save("Popup_Panel", sv)
    entry("Popup_Panel", slice=[32, 32, 32, 32])

    sv = Svg(192, 72, line=4)
    o, d = fill("orange"), dark("orange")
    sv.add(path("M4 22 L38 22 L38 62 L4 62 L16 42 Z", fill=d),
           path("M188 22 L154 22 L154 62 L188 62 L176 42 Z", fill=d),
           rect(24, 8, 144, 50, 14, fill=sv.linear(light(o, 0.3), o)),
           rect(40, 13, 112, 9, 4.5, fill=WHITE, stroke=NO, opacity=0.45))
    save("Popup_Title", sv)
    entry("Popup_Title", slice=[48, 24, 48, 24])

    sliced_button("Popup_Button", fill("yellow"), dark("yellow"))
    sliced_button("Popup_Button_Positive", fill("green"), dark("green"))
    sliced_button("Popup_Button_Negative", fill("coral"), dark("coral"))
    sliced_button("Popup_Button_Passed", fill("grey"), dark("grey"))

    sv = Svg(64, 64, line=3)
    c = fill("coral")
    sv.add(circle(32, 35, 26, fill=dark("coral")), circle(32, 31, 26, fill=sv.radial(c)),
           ellipse(24, 18, 9, 5, fill=WHITE, stroke=NO, opacity=0.45),
           path("M23 22 L41 40 M41 22 L23 40", fill=NO, stroke=dark("coral"), stroke_width=10),
           path("M23 22 L41 40 M41 22 L23 40", fill=NO, stroke=WHITE, stroke_width=6))
    save("Popup_Button_Close", sv)

    bar("Gauge_Back", None, None, back=True)
    bar("Gauge_Fill", fill("gold"), dark("gold"))
    bar("Slider_Back", None, None, w=96, h=24, back=True)
    bar("Slider_Fill", fill("orange"), dark("orange"), w=96, h=24)

    sv = Svg(56, 56, line=3)
    sv.add(shadow(28, 50, 18, 4), circle(28, 26, 22, fill=sv.radial(WHITE, WHITE)),
           circle(28, 26, 13, fill=sv.radial(fill("gold")), stroke=dark("gold"), stroke_width=2),
           ellipse(22, 19, 5, 3.5, fill=WHITE, stroke=NO, opacity=0.8))
    save("Slider_Handle", sv)

    for name, face, top in (("Tab_On", fill("panel"), True), ("Tab_Off", dark("cream"), False)):
        sv = Svg(128, 64, line=3)
        y0 = 3 if top else 9
        sv.add(path("M3 64 L3 %d Q3 %d 25 %d L103 %d Q125 %d 125 %d L125 64" % (y0 + 22, y0, y0, y0, y0, y0 + 22),
                    fill=face, stroke=dark("panel")),
               rect(24, y0 + 5, 80, 6, 3, fill=WHITE, stroke=NO, opacity=0.5 if top else 0.25))
        save(name, sv)
        entry(name, slice=[28, 30, 28, 8])

    sv = Svg(96, 96, line=3)
    sv.add(rect(3, 3, 90, 90, 18, fill=mix(fill("cream"), dark("cream"), 0.5), stroke=dark("panel")),
           rect(8, 7, 80, 7, 3.5, fill=dark("cream"), stroke=NO),
           rect(8, 82, 80, 5, 2.5, fill=WHITE, stroke=NO, opacity=0.4))
    save("Scroll_Back", sv)
    entry("Scroll_Back", slice=[24, 24, 24, 24])

    sv = Svg(128, 64, line=3)
    sv.add(rect(3, 5, 122, 56, 26, fill=INK, stroke=NO, opacity=0.25),
           rect(3, 3, 122, 54, 26, fill=fill("panel"), stroke=fill("gold"), stroke_width=4),
           rect(24, 8, 80, 7, 3.5, fill=WHITE, stroke=NO, opacity=0.6))
    save("Panel_SystemMessage", sv)
    entry("Panel_SystemMessage", slice=[30, 30, 30, 30])


def cloud(x, y, s, opacity=0.9):
    return at([circle(-30, 6, 22, fill=WHITE, stroke=NO), circle(0, -6, 30, fill=WHITE, stroke=NO),
               circle(32, 6, 20, fill=WHITE, stroke=NO), rect(-48, 4, 96, 24, 12, fill=WHITE, stroke=NO)],
              x, y, s).replace("<g ", '<g opacity="%s" ' % opacity, 1)


def title_and_loading():
    sv = Svg(720, 1280)
    sv.add(rect(0, 0, 720, 1280, fill=sv.linear("#ffe3cf", "#fdf3e3"), stroke=NO),
           circle(590, 170, 70, fill=sv.glow("#fff3b0", 0.9), stroke=NO),
           circle(590, 170, 42, fill="#ffe9a0", stroke=NO),
           cloud(140, 140, 1.1), cloud(520, 330, 0.8), cloud(90, 520, 0.7, 0.7),
           path("M0 820 C160 720 300 760 420 800 C540 760 640 720 720 760 L720 1280 L0 1280 Z",
                fill=fill("mint"), stroke=NO),
           path("M0 900 C200 840 480 860 720 880 L720 1280 L0 1280 Z", fill=mix(fill("mint"), dark("mint"), 0.35),
                stroke=NO))
    # the little shop
    w, d = fill("wood"), dark("wood")
    sv.add(shadow(360, 905, 230, 22, 0.15),
           rect(170, 560, 380, 340, 24, fill=fill("cream")),
           path("M140 580 L360 450 L580 580 Z", fill=fill("coral")),
           path("M190 566 L360 466 L530 566", fill=NO, stroke=light(fill("coral"), 0.4), stroke_width=5))
    for i in range(6):
        x = 170 + i * 63.3
        sv.add(path("M%s 600 L%s 600 L%s 650 Q%s 672 %s 650 Z" % (x, x + 63.3, x + 63.3, x + 31.6, x),
                    fill=fill("mint") if i % 2 == 0 else WHITE))
    sv.add(rect(300, 720, 120, 180, 54, fill=w), rect(314, 736, 92, 164, 44, fill=light(w, 0.2), stroke=d,
                                                      stroke_width=3),
           circle(394, 820, 7, fill=fill("gold")),
           rect(200, 700, 80, 80, 20, fill="#fff1b8"), path("M240 700 L240 780 M200 740 L280 740", fill=NO,
                                                             stroke_width=4),
           rect(440, 700, 80, 80, 20, fill="#fff1b8"), path("M480 700 L480 780 M440 740 L520 740", fill=NO,
                                                             stroke_width=4),
           ellipse(210, 890, 40, 30, fill=fill("leaf")), ellipse(520, 890, 44, 32, fill=fill("leaf")),
           circle(196, 878, 7, fill=fill("pink"), stroke=NO), circle(532, 874, 7, fill=fill("gold"), stroke=NO))
    for k, (x, y) in enumerate(((120, 1060), (200, 1130), (520, 1040), (600, 1110), (330, 1200))):
        sv.add(at(shapes.paw(dark("mint"), ink=False), x, y, 1.4, rot=-20 + 12 * k).replace(
            "<g ", '<g opacity="0.45" ', 1))
    save("Title_Background", sv)

    sv = Svg(512, 256, line=6)
    g, dg = fill("gold"), dark("gold")
    sv.add(shadow(256, 240, 200, 12, 0.15),
           path("M90 70 L104 20 L150 56 Z", fill=fill("wood")), path("M422 70 L408 20 L362 56 Z", fill=fill("wood")),
           path("M104 40 L110 30 L132 52 Z", fill=fill("pink"), stroke=NO),
           path("M408 40 L402 30 L380 52 Z", fill=fill("pink"), stroke=NO),
           rect(40, 50, 432, 176, 60, fill=fill("wood")),
           rect(58, 66, 396, 144, 46, fill=sv.linear(WHITE, fill("panel")), stroke=dark("wood"), stroke_width=4),
           rect(96, 76, 320, 14, 7, fill=WHITE, stroke=NO, opacity=0.8),
           at(shapes.paw(g), 40, 200, 1.3, rot=-15), at(shapes.paw(g), 472, 200, 1.3, rot=15),
           at(shapes.heart(fill("coral")), 256, 30, 1.2, lw=5),
           at(shapes.sparkle(g, 14), 200, 28, 1), at(shapes.sparkle(g, 10), 314, 24, 1))
    save("Title_Logo", sv)
    entry("Title_Logo", pivot=[0.5, 0.5])

    for name, face, ink, badge in (("Button_GuestLogin", fill("yellow"), dark("yellow"), "paw"),
                                   ("Button_SocialLogin", fill("blue"), dark("blue"), "person")):
        sv = Svg(224, 80, line=4)
        sv.add(pill(sv, 224, 80, 32, face, ink, lip=6))
        sv.add(circle(40, 36, 20, fill=WHITE, stroke=ink, stroke_width=3))
        if badge == "paw":
            sv.add(at(shapes.paw(ink, ink=False), 40, 37, 0.7))
        else:
            sv.add(circle(40, 30, 7, fill=ink, stroke=NO), path("M27 49 C28 36 52 36 53 49 Z", fill=ink, stroke=NO))
        save(name, sv)
        entry(name, slice=[72, 36, 36, 36])

    sv = Svg(720, 1280)
    sv.add(rect(0, 0, 720, 1280, fill=sv.linear("#fdf3e3", "#f6e0c8"), stroke=NO),
           circle(360, 600, 330, fill=sv.glow("#ffffff", 0.9), stroke=NO))
    spots = [(90, 140), (300, 90), (560, 170), (660, 420), (80, 430), (150, 760), (600, 820), (120, 1090),
             (380, 1160), (640, 1080), (460, 300), (250, 980)]
    for k, (x, y) in enumerate(spots):
        sv.add(at(shapes.paw(dark("cream"), ink=False), x, y, 1.5, rot=(k * 37) % 60 - 30).replace(
            "<g ", '<g opacity="0.7" ', 1))
    sv.add(ellipse(360, 1280, 520, 120, fill=fill("mint"), stroke=NO, opacity=0.5))
    save("Loading_Background", sv)

    bar("Loading_Bar_Back", None, None, w=160, h=40, back=True)
    bar("Loading_Bar_Fill", fill("green"), dark("green"), w=160, h=40)


def build():
    hud()
    widgets()
    title_and_loading()
