#!/usr/bin/env python3
"""Writes the shootout overlay, content/templates/UIShootout.json: the swipe ring that follows the
ball, the glove panel over the goal (three dive targets each side of the keeper, two heights), the
foot panel and the wall's jump button at the lower right, and the footer with the shooter and the
keeper, laid out for a 1280 x 720 screen. Usage: tools/scenes/shootout_overlay.py [CONTENT]."""
import json
import os
import sys

ROOT = "/HUD/UI_Shootout"


def rt(pos=(0, 0), size=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rt((0, 0), (0, 0), (0, 0), (1, 1))


def img(color="FFFFFF", ray=False, **kw):
    d = {"type": "Image", "color": color}
    if not ray:
        d["raycastTarget"] = False
    d.update(kw)
    return d


def txt(text="", size=16, weight="Bold", color="FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "text": text, "font": "Inter", "weight": weight, "fontSize": size, "alignment": align,
            "color": color, "raycastTarget": False, "wrap": False}


def obj(name, comps, children=None):
    o = {"name": name, "components": comps}
    if children:
        o["children"] = children
    return o


def click(handler, argument=None):
    entry = {"target": ROOT, "type": "UIShootout", "handler": handler}
    if argument is not None:
        entry["argument"] = argument
    return {"type": "Button", "targetGraphic": ".", "onClick": [entry]}


def panel(name, children):
    # The overlay shows and hides each panel as a whole.
    return obj(name, [stretch()], children)


# Dive targets over the goal as the shooter camera frames it: low and high, three each side.
GLOVES = [(-330, -40), (-210, -40), (-90, -40), (90, -40), (210, -40), (330, -40),
          (-300, 90), (-150, 90), (150, 90), (300, 90)]


def gloves():
    items = []
    for i, (x, y) in enumerate(GLOVES):
        items.append(obj("glove%d" % i, [rt((x, y), (76, 76)), img("FFFFFFB3", True, cornerRadius=38), click("OnGloveDown", i)],
                         [obj("icon", [rt((0, 0), (34, 34)), img("0E1A33", cornerRadius=9)])]))
    return panel("uiGloves", items)


def foots():
    items = []
    for i, label in enumerate(["L", "R"]):
        items.append(obj("foot%d" % i, [rt((-150 + i * 86, 150), (72, 72), (1, 0), (1, 0)), img("00000099", True, cornerRadius=36),
                                        click("OnFootDown", i)],
                         [obj("label", [stretch(), txt(label, 26, "ExtraBold")])]))
    caption = obj("caption", [rt((-107, 206), (200, 24), (1, 0), (1, 0)), txt("KICKING FOOT", 13, "Bold", "FFFFFFCC")])
    return panel("uiFoots", items + [caption])


def jump():
    button = obj("jump", [rt((-110, 110), (124, 124), (1, 0), (1, 0)), img("089F4F", True, cornerRadius=62),
                          click("OnJumpDown")],
                 [obj("label", [stretch(), txt("JUMP", 22, "ExtraBold")])])
    return panel("uiButtons", [button])


def player_half(name, x):
    align = "MiddleLeft" if x < 0 else "MiddleRight"
    sign = -1 if x < 0 else 1
    return obj(name, [rt((x, 0), (300, 64))], [
        obj("logo", [rt((sign * 118, 0), (44, 44)), img("FFFFFF", preserveAspect=True)]),
        obj("num", [rt((sign * 70, 10), (40, 26)), txt("10", 20, "ExtraBold", "C6F432")]),
        obj("name", [rt((sign * -10, 10), (160, 26)), txt("PLAYER", 17, "Bold", "FFFFFF", align)]),
        obj("bar", [rt((sign * 10, -14), (200, 8)), img("FFFFFF33", cornerRadius=4)],
            [obj("fill", [stretch(), img("C6F432", imageType="Filled", fillMethod="Horizontal", fillOrigin=0 if x < 0 else 1,
                                         fillAmount=0.75, cornerRadius=4)])]),
    ])


def footer():
    return obj("footer", [rt((0, -150), (660, 72), (0.5, 1), (0.5, 1)), img("0E1A33E6", cornerRadius=10)],
               [player_half("homePlayer", -165), player_half("awayPlayer", 165),
                obj("vs", [rt((0, 0), (40, 30)), txt("VS", 16, "ExtraBold", "FFFFFF99")])])


def controller():
    ring = obj("ring", [stretch(), img("FFFFFF40", cornerRadius=60)],
               [obj("dot", [rt((0, 48), (14, 14)), img("C6F432", cornerRadius=7)])])
    trail = obj("trail", [])
    return obj("ShootoutController", [rt((640, 200), (120, 120), (0, 0), (0, 0)), img("FFFFFF01", True, cornerRadius=60),
                                      {"type": "ShootoutController", "turnSpeed": 90, "trail": ROOT + "/trail"}], [ring]), trail


def overlay():
    ctrl, trail = controller()
    children = [footer(), gloves(), foots(), jump(), ctrl, trail]
    comps = [stretch(), {"type": "UIShootout", "controller": ROOT + "/ShootoutController",
                         "uiButtons": ROOT + "/uiButtons", "uiGloves": ROOT + "/uiGloves", "uiFoots": ROOT + "/uiFoots",
                         "footer": ROOT + "/footer",
                         "gloves": [ROOT + "/uiGloves/glove%d" % i for i in range(len(GLOVES))],
                         "foots": [ROOT + "/uiFoots/foot0", ROOT + "/uiFoots/foot1"]}]
    return obj("UI_Shootout", comps, children)


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    with open(os.path.join(content, "templates", "UIShootout.json"), "w") as f:
        f.write(json.dumps(overlay(), indent=1) + "\n")


if __name__ == "__main__":
    main()
