#!/usr/bin/env python3
"""Writes the settings panel, the database and names editors (templates placed by the start-up
scenes) and the career hub's team screen with its tabs and the kit loader (a template placed by the
hub scene), laid out for a 1280 x 720 screen. Usage: tools/scenes/team_scene.py [CONTENT]."""
import json
import os
import sys

NAVY, NAVY2, CARD, LIME, MUTED, WHITE = "0E1F3D", "0B1932", "16294A", "C6F432", "9FB0CC", "FFFFFF"

def rt(pos=(0, 0), size=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), **kw):
    d = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    d.update(kw)
    return d

def stretch(**kw):
    return dict(rt((0, 0), (0, 0), (0, 0), (1, 1)), **kw)

def tl(x, y, w, h):
    return rt((x, -y), (w, h), (0, 1), (0, 1), (0, 1))

def img(color=WHITE, ray=False, **kw):
    d = {"type": "Image", "color": color}
    if not ray: d["raycastTarget"] = False
    d.update(kw)
    return d

def txt(text="", size=16, weight="Regular", color=WHITE, align="MiddleLeft", **kw):
    d = {"type": "Text", "text": text, "font": "Inter", "weight": weight, "fontSize": size, "alignment": align,
         "color": color, "raycastTarget": False, "wrap": False}
    d.update(kw)
    return d

def obj(name, comps, children=None, **kw):
    o = {"name": name, "components": comps}
    if children: o["children"] = children
    o.update(kw)
    return o

def click(target, ty, handler):
    return {"type": "Button", "targetGraphic": ".", "onClick": [{"target": target, "type": ty, "handler": handler}]}

def label(name, x, y, w, h, text, size=16, weight="Bold", color=WHITE, align="MiddleLeft", **kw):
    return obj(name, [tl(x, y, w, h), txt(text, size, weight, color, align, **kw)])

def pill(name, x, y, w, h, text, handler=None, color=LIME, tcolor=NAVY, size=17, icon=None, anchor=None):
    comps = [anchor or tl(x, y, w, h), img(color, ray=True, cornerRadius=h / 2)]
    if handler: comps.append(click(*handler))
    else: comps.append({"type": "Button", "targetGraphic": "."})
    kids = [obj("text", [stretch(), txt(text, size, "ExtraBold", tcolor, "MiddleCenter")])]
    if icon:
        kids = [obj("icon", [rt((22, 0), (20, 20), (0, 0.5), (0, 0.5)), img(tcolor, sprite=icon, preserveAspect=True)]),
                obj("text", [rt((14, 0), (-28, 0), (0, 0), (1, 1)), txt(text, size, "ExtraBold", tcolor, "MiddleCenter")])]
    return obj(name, comps, kids)

def screen(name, comps, children, order=None):
    canvas = {"type": "Canvas"}
    if order is not None: canvas["sortingOrder"] = order
    return obj(name, [stretch(), canvas, {"type": "CanvasGroup"}] + comps, children)

def backdrop():
    return obj("shade", [stretch(), img("050B18D9", ray=True)])

def panel_bg(name="window", x=0, y=0, w=1180, h=660):
    return obj(name, [rt((x, y), (w, h)), img(NAVY, gradient="Vertical", gradientColor=NAVY2, cornerRadius=18)])

def toggle(name, x, y, on=False, anchor=None):
    return obj(name, [anchor or tl(x, y, 64, 34), img("FFFFFF26", ray=True, cornerRadius=17),
                      {"type": "Toggle", "isOn": on, "graphic": "knob", "targetGraphic": "."}],
               [obj("knob", [rt((-4, 0), (26, 26), (1, 0.5), (1, 0.5), (1, 0.5)), img(LIME, cornerRadius=13)])])

def slider(name, x, y, w, lo, hi, value, whole=False):
    return obj(name, [tl(x, y, w, 34), {"type": "Slider", "fillRect": "track/fill", "handleRect": "handleArea/handle",
                                         "minValue": lo, "maxValue": hi, "value": value, "wholeNumbers": whole}],
               [obj("track", [rt((0, 0), (-16, 8), (0, 0.5), (1, 0.5)), img("FFFFFF26", ray=True, cornerRadius=4)],
                    [obj("fill", [stretch(), img(LIME, cornerRadius=4)])]),
                obj("handleArea", [rt((0, 0), (-16, 0), (0, 0), (1, 1))],
                    [obj("handle", [rt((0, 0), (26, 26), (0, 0.5), (0, 0.5)), img(WHITE, ray=True, cornerRadius=13)])]),
                obj("value", [rt((12, 0), (90, 34), (1, 0.5), (1, 0.5), (0, 0.5)), txt("", 16, "ExtraBold", LIME)])])

def stepper(name, x, y, items, w=300, icons=None, anchor=None):
    comps = [dict(anchor or tl(x, y, w, 56), override=True), {"type": "SetControl", "override": True, "items": items}]
    if icons: comps[1]["icons"] = icons
    return {"name": name, "template": "SetControl", "components": comps}

def field(name, x, y, w, h, placeholder="", limit=0, ctype="Standard", size=17, anchor=None, color="FFFFFF14"):
    comps = [anchor or tl(x, y, w, h), img(color, ray=True, cornerRadius=10),
             {"type": "InputField", "textComponent": "text", "placeholder": "placeholder", "contentType": ctype,
              "targetGraphic": "."}]
    if limit: comps[2]["characterLimit"] = limit
    return obj(name, comps, [
        obj("placeholder", [rt((14, 0), (-28, 0), (0, 0), (1, 1)), txt(placeholder, size, "Medium", "FFFFFF59")]),
        obj("text", [rt((14, 0), (-28, 0), (0, 0), (1, 1)), txt("", size, "Bold", WHITE)])])

def listview(name, x, y, w, h, rows, extra=None, grid=None, header=True):
    comps = [dict(tl(x, y, w, h), override=True), {"type": "Image", "override": True, "color": "0A1630", "cornerRadius": 14}]
    g = {"type": "GridControl", "override": True, "selRowColor": "22407A", "pressRowColor": "1C3563"}
    g.update(grid or {})
    comps.append(g)
    kids = [dict(r, parent="Viewport/Content") for r in rows] + (extra or [])
    return {"name": name, "template": "ListView", "components": comps, "children": kids}

def plainlist(name, x, y, w, h, rowobj):
    # a list without header or scrolling, for a fixed handful of rows
    return obj(name, [tl(x, y, w, h), {"type": "GridControl", "selRowColor": "00000000", "pressRowColor": "00000000"}],
               [obj("Content", [rt((0, 0), (0, 0), (0, 1), (1, 1), (0, 1))], [rowobj])])

def row(height, children, color="FFFFFF08", name="row"):
    return obj(name, [rt((0, 0), (0, height), (0, 1), (1, 1), (0, 1)), img(color, ray=True), {"type": "RowControl"}],
               children)

def cell(name, x, w, text="", size=16, weight="Bold", color=WHITE, align="MiddleLeft", **kw):
    return obj(name, [rt((x, 0), (w, 0), (0, 0), (0, 1), (0, 0.5)), txt(text, size, weight, color, align, **kw)])

def cell_img(name, x, size, color=WHITE, y=0, **kw):
    return obj(name, [rt((x, y), size, (0, 0.5), (0, 0.5), (0.5, 0.5)), img(color, preserveAspect=True, **kw)])

def icon_btn(name, x, sprite, handler=None, color="FFFFFF1A", icolor=WHITE, size=40, ax=0):
    comps = [rt((x, 0), (size, size), (ax, 0.5), (ax, 0.5), (0.5, 0.5)), img(color, ray=True, cornerRadius=size / 2)]
    comps.append(click(*handler) if handler else {"type": "Button", "targetGraphic": "."})
    return obj(name, comps, [obj("icon", [rt((0, 0), (size * 0.5, size * 0.5)), img(icolor, sprite=sprite, preserveAspect=True)])])

def shirt(name, x, y, size, anchor=None):
    return obj(name, [anchor or tl(x, y, size, size), img(WHITE, sprite="textures/ui/shirt_big.png", preserveAspect=True)],
               [obj("band", [rt((0, -size * 0.05), (size * 0.62, size * 0.1)), img("FFFFFF")]),
                obj("texture", [stretch(), {"type": "RawImage"}], active=False)])

def title(text, x=36, y=26, size=28):
    return obj("title", [tl(x, y, 700, 40), txt(text, size, "ExtraBold", WHITE, italic=True)],
               [obj("accent", [rt((0, -8), (46, 4), (0, 0), (0, 0), (0, 1)), img(LIME, cornerRadius=2)])])

def tabs(name, menus, pages, x=36, y=84, w=760, navButton=None, order=None, btn_w=150, extra=None, comps=None):
    tab = {"type": "TabMenu", "upperText": True, "showAlwaysBtnLine": False, "menus": ["pages/" + m for m in menus]}
    if navButton:
        tab["navButton"] = navButton
        tab["mainCanvas"] = "."
    canvas = {"type": "Canvas"}
    if order is not None: canvas["sortingOrder"] = order
    kids = (extra or []) + [
        obj("buttons", [tl(x, y, w, 56)], [{"template": "TabButton", "components": [
            {"type": "RectTransform", "override": True, "sizeDelta": [btn_w, 56]}]}]),
        obj("pages", [stretch()], pages)]
    return obj(name, [stretch(), canvas, {"type": "CanvasGroup"}] + (comps or []) + [tab], kids)

def page(name, ty, title_text, children, **fields):
    comp = {"type": ty, "menuName": title_text}
    comp.update(fields)
    return obj(name, [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, comp], children)

# ------------------------------------------------------------------ settings panel
SP = "/UI_Settings"

def setting_row(y, text, control):
    return [label("l_" + text.replace(" ", "_").lower(), 40, y + 12, 300, 32, text, 17, "Bold", "DCE4F2"), control]

def settings_page(name, title_text, rows):
    kids = [obj("card", [tl(36, 150, 1108, 420), img("FFFFFF08", cornerRadius=16)])]
    y = 168
    col = 0
    for text, make in rows:
        x = 40 + col * 560
        kids.append(label("l_" + name + str(len(kids)), x + 20, y + 12, 230, 32, text, 17, "Bold", "DCE4F2"))
        kids.append(make(x + 240, y))
        col += 1
        if col == 2:
            col = 0
            y += 78
    return page(name, "UIPage", title_text, kids)

def st(name, items):
    return lambda x, y: stepper(name, x, y, items, w=280)

def tg(name):
    return lambda x, y: toggle(name, x + 4, y + 11)

def sl(name, lo, hi, v, whole=False):
    return lambda x, y: slider(name, x, y + 11, 190, lo, hi, v, whole)

LEVELS = ["Low", "Medium", "High"]
settings_pages = [
    settings_page("match", "Match", [
        ("Match length", st("matchTime", ["4 min", "6 min", "8 min", "10 min", "12 min"])),
        ("Difficulty", st("difficulty", ["Amateur", "Semi-Pro", "Professional"])),
        ("Weather", st("weather", ["Clear", "Rainy", "Snowy", "Random"])),
        ("Replays", st("replayMode", ["None", "Goals", "Shots"])),
        ("Shootout kicks", st("shootoutCount", ["3", "5", "6", "8", "10"])),
        ("Attacks", st("attackCount", ["1", "2", "3", "4", "5"]))]),
    settings_page("control", "Controls", [
        ("Control", st("controlMode", ["Manual", "Touch", "Auto Touch"])),
        ("Joystick", st("joystickMode", ["Free", "Fixed"])),
        ("Curve shot", st("curveShot", ["Off", "On"])),
        ("Touch layout", lambda x, y: pill("btn_layout", x, y + 4, 280, 48, "EDIT LAYOUT",
                                           (SP, "SettingsPanel", "ShowControls_Click")))]),
    settings_page("view", "View", [
        ("View", st("viewMode", ["3D", "2D"])),
        ("Camera", st("cameraType", ["Ball", "Tele", "Vertical"])),
        ("Camera height", sl("cameraHeight", 18, 34, 24, True))]),
    settings_page("hud", "HUD", [
        ("Radar", tg("showRadar")), ("Player names", tg("showPlayerName")),
        ("Player ring", tg("showPlayerCircle")), ("Frame counter", tg("showFps")),
        ("Your colour", lambda x, y: dict(stepper("userHUD", x, y, [], w=280),
                                          children=[obj("icon", [rt((0, 18), (22, 22), (0.5, 0.5)), img(WHITE, cornerRadius=11)])])),
        ("Rival colour", lambda x, y: dict(stepper("rivalHUD", x, y, [], w=280),
                                           children=[obj("icon", [rt((0, 18), (22, 22), (0.5, 0.5)), img(WHITE, cornerRadius=11)])]))]),
    settings_page("quality", "Quality", [
        ("Textures", st("textureQuality", LEVELS)), ("Anti-aliasing", st("antiAliasing", ["Off", "2x", "4x"])),
        ("Shadows", st("realtimeShadow", ["Off", "Low", "High"])), ("Detail", st("objectDetail", LEVELS)),
        ("Grass", st("grassQuality", LEVELS)), ("Frame rate", st("fpsLimit", ["30", "45", "60", "120"]))]),
    settings_page("sound", "Sound", [
        ("Sound", tg("soundActive")), ("", lambda x, y: obj("gap", [tl(x, y, 1, 1)])),
        ("Music volume", sl("soundVolume", 0, 1, 0.5)), ("Effects volume", sl("effectSoundVolume", 0, 1, 0.5))]),
]

def touch_button(name, ident, x, y, color, text):
    return obj(name, [rt((x, y), (96, 96)), img(color, ray=True, cornerRadius=48),
                      {"type": "DraggableObj", "id": ident}],
               [obj("text", [stretch(), txt(text, 15, "ExtraBold", NAVY, "MiddleCenter")]),
                obj("right", [rt((34, 34), (26, 26)), img(WHITE, cornerRadius=13)], active=False)])

layout_editor = obj("controls", [stretch(), {"type": "Canvas", "sortingOrder": 21}], [
    obj("pitch", [stretch(), img("1E6B3A", ray=True, gradient="Vertical", gradientColor="15542C")],
        [obj("line", [rt((0, 0), (4, 0), (0.5, 0), (0.5, 1)), img("FFFFFF40")]),
         obj("circle", [rt((0, 0), (220, 220)), img("FFFFFF26", sprite="textures/ui/ring.png")])]),
    obj("joyArea", [rt((260, 230), (0, 0), (0, 0), (0, 0))], [
        obj("joystick", [rt((-50, -50), (180, 180)), img("FFFFFF33", ray=True, cornerRadius=90),
                         {"type": "DraggableObj", "id": "joystick"}],
            [obj("stick", [rt((0, 0), (80, 80)), img("FFFFFFB3", cornerRadius=40)])])]),
    obj("buttons", [rt((-40, 40), (340, 320), (1, 0), (1, 0), (1, 0)), img("FFFFFF0D", ray=True, cornerRadius=30),
                        {"type": "DraggableObj", "id": "buttons"}], [
            obj("offensive", [stretch(), {"type": "Canvas"}], [
                touch_button("pass", "pass", -100, -86, LIME, "PASS"),
                touch_button("through", "through", -50, 50, "7FE3FF", "THROUGH"),
                touch_button("shoot", "shoot", 86, 100, "FF8A3D", "SHOOT")]),
            obj("defensive", [stretch(), {"type": "Canvas", "enabled": False}], [
                touch_button("tackle", "tackle", -100, -86, "FFD24D", "TACKLE"),
                touch_button("select", "select", -50, 50, "B9C6FF", "SWITCH"),
                touch_button("slide", "slide", 86, 100, "FF6B6B", "SLIDE")])]),
    obj("switches", [rt((0, 0), (760, 76), (0.5, 1), (0.5, 1), (0.5, 1))], [
        obj("bg", [rt((0, -12), (760, 64), (0.5, 1), (0.5, 1), (0.5, 1)), img(NAVY, cornerRadius=32)]),
        stepper("controlButtons", -110, -44, ["Attack", "Defence"], w=260,
                anchor=rt((-150, -44), (260, 52), (0.5, 1), (0.5, 1), (0.5, 0.5))),
        pill("btn_reset", 0, 0, 150, 46, "RESET", (SP, "SettingsPanel", "ResetControls_Click"), "FFFFFF26", WHITE,
             anchor=rt((80, -44), (150, 46), (0.5, 1), (0.5, 1), (0.5, 0.5))),
        pill("btn_done", 0, 0, 150, 46, "DONE", (SP, "SettingsPanel", "CloseControls_Click"),
             anchor=rt((250, -44), (150, 46), (0.5, 1), (0.5, 1), (0.5, 0.5)))])])

CONTROL_IDS = ["tackle", "select", "slide", "pass", "through", "shoot"]
HUD_COLORS = [
    {"iconColor": "FFFFFF", "textColor": "FFFFFF", "iconOutlineColor": "000000", "textOutlineColor": "000000"},
    {"iconColor": "FFE14D", "textColor": "FFE14D", "iconOutlineColor": "3A2F00", "textOutlineColor": "3A2F00"},
    {"iconColor": "FF5A5A", "textColor": "FFFFFF", "iconOutlineColor": "4A0000", "textOutlineColor": "4A0000"},
    {"iconColor": "C6F432", "textColor": "FFFFFF", "iconOutlineColor": "1F2A00", "textOutlineColor": "1F2A00"},
    {"iconColor": "3FC8FF", "textColor": "FFFFFF", "iconOutlineColor": "002B3D", "textOutlineColor": "002B3D"},
    {"iconColor": "FF9B3D", "textColor": "FFFFFF", "iconOutlineColor": "3D1C00", "textOutlineColor": "3D1C00"},
    {"iconColor": "C07BFF", "textColor": "FFFFFF", "iconOutlineColor": "25003D", "textOutlineColor": "25003D"},
]
settings_comp = {"type": "SettingsPanel", "hudColors": HUD_COLORS}
for key in ["matchTime", "difficulty", "shootoutCount", "attackCount", "weather", "replayMode", "controlMode",
            "joystickMode", "curveShot", "viewMode", "cameraType", "cameraHeight", "showRadar", "showPlayerName",
            "showPlayerCircle", "userHUD", "rivalHUD", "textureQuality", "antiAliasing", "realtimeShadow",
            "objectDetail", "grassQuality", "showFps", "fpsLimit", "soundActive", "soundVolume", "effectSoundVolume"]:
    pg = next(p["name"] for p in settings_pages if any(c.get("name") == key for c in p.get("children", [])))
    settings_comp[key] = "window/tabs/pages/%s/%s" % (pg, key)
settings_comp["controlButtons"] = "controls/switches/controlButtons"
settings_comp["joyObj"] = "controls/joyArea/joystick"
settings_comp["BtnsObj"] = "controls/buttons"
settings_comp["controlObjs"] = ["controls/buttons/%s/%s" % ("offensive" if c in ("pass", "through", "shoot") else "defensive", c)
                                for c in CONTROL_IDS]

settings = screen("UI_Settings", [settings_comp], [
    backdrop(),
    obj("window", [rt((0, 0), (1180, 660)), img(NAVY, gradient="Vertical", gradientColor=NAVY2, cornerRadius=18)], [
        title("SETTINGS"),
        tabs("tabs", [p["name"] for p in settings_pages], settings_pages, x=36, y=84, w=1108, btn_w=184),
        pill("btn_cancel", 0, 0, 200, 54, "CANCEL", (SP, "SettingsPanel", "Cancel_Click"), "FFFFFF1F", WHITE,
             anchor=rt((-130, 34), (200, 54), (0.5, 0), (0.5, 0), (0.5, 0))),
        pill("btn_ok", 0, 0, 200, 54, "OK", (SP, "SettingsPanel", "Ok_Click"),
             anchor=rt((130, 34), (200, 54), (0.5, 0), (0.5, 0), (0.5, 0)))]),
    layout_editor], order=20)

# ------------------------------------------------------------------ names editor
NE = "/UI_NameEditor"

def name_cells(x):
    return [obj("name", [rt((x, 0), (380, 44), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFFFFF00", ray=True), {"type": "Button", "targetGraphic": "."}],
                [obj("text", [stretch(), txt("", 18, "Bold", "FFFFFF00")])]),
            field("nameField", 0, 0, 380, 44, "", 40, anchor=rt((x - 10, 0), (400, 46), (0, 0.5), (0, 0.5), (0, 0.5)), color="FFFFFF0A"),
            icon_btn("btn_editName", x + 420, "textures/ui/dash.png"),
            icon_btn("btn_resetName", x + 470, "textures/ui/cancel.png")]

name_rows = [
    row(64, [cell_img("logo", 40, (44, 44))] + name_cells(84) +
        [icon_btn("btn_loadLogo", 640, "textures/ui/web.png", color="C6F43233", icolor=LIME),
         icon_btn("btn_resetLogo", 690, "textures/ui/bin.png")], name="row_team"),
    row(64, [obj("pos", [rt((38, 0), (54, 30), (0, 0.5), (0, 0.5)), img("3FC473", cornerRadius=8)],
                 [obj("text", [stretch(), txt("", 14, "ExtraBold", NAVY, "MiddleCenter")]),
                  obj("num", [rt((44, 0), (40, 30), (1, 0.5), (1, 0.5)), txt("", 17, "ExtraBold", MUTED, "MiddleCenter")])]),
             obj("photo", [rt((118, 0), (44, 44), (0, 0.5), (0, 0.5)), img("FFFFFF")],
                 [obj("body", [stretch(), img("FFFFFF", sprite="textures/ui/photo_body.png")]),
                  obj("hair", [stretch(), img("3B2A1A", sprite="textures/ui/photo_hair.png")])])] + name_cells(160),
        name="row_player"),
    row(64, [obj("pos", [rt((38, 0), (54, 30), (0, 0.5), (0, 0.5)), img("3FC473", cornerRadius=8)],
                 [obj("text", [stretch(), txt("", 14, "ExtraBold", NAVY, "MiddleCenter")]),
                  field("numField", 0, 0, 56, 36, "", 2, "IntegerNumber", 17,
                        anchor=rt((50, 0), (56, 36), (1, 0.5), (1, 0.5)), color="FFFFFF14")]),
             icon_btn("btn_editNum", 176, "textures/ui/dash.png", size=32),
             obj("photo", [rt((222, 0), (44, 44), (0, 0.5), (0, 0.5)), img("FFFFFF")],
                 [obj("body", [stretch(), img("FFFFFF", sprite="textures/ui/photo_body.png")]),
                  obj("hair", [stretch(), img("3B2A1A", sprite="textures/ui/photo_hair.png")])])] + name_cells(262) +
        [obj("captain", [rt((850, 0), (46, 46), (0, 0.5), (0, 0.5)), img("FFFFFF1A", ray=True, cornerRadius=23),
                         {"type": "Toggle", "graphic": "mark", "targetGraphic": "."}],
             [obj("mark", [stretch(), img(LIME, cornerRadius=23)],
                  [obj("c", [stretch(), txt("C", 20, "Black", NAVY, "MiddleCenter")])])])], name="row_user"),
]

name_editor = screen("UI_NameEditor", [{"type": "NameEditor", "logoUrlField": "window/logoUrl",
                                        "grid": "window/list",
                                        "rows": ["window/list/Viewport/Content/row_team",
                                                 "window/list/Viewport/Content/row_player",
                                                 "window/list/Viewport/Content/row_user"],
                                        "header": "window/head", "footer": "window/infoText"}], [
    backdrop(),
    obj("window", [rt((0, 0), (1180, 660)), img(NAVY, gradient="Vertical", gradientColor=NAVY2, cornerRadius=18)], [
        obj("head", [tl(36, 24, 700, 44), txt("Edit Names", 28, "ExtraBold", WHITE, italic=True)]),
        field("logoUrl", 0, 0, 520, 48, "Logo address (http:// or https://)", 300,
              anchor=rt((-36, -24), (520, 48), (1, 1), (1, 1), (1, 1))),
        listview("list", 36, 92, 1108, 470, name_rows, header=False),
        obj("infoText", [tl(40, 574, 800, 30), txt("Tap a name to rename it. Logos load from an address you type.", 15, "Medium", MUTED)]),
        pill("btn_ok", 0, 0, 220, 54, "OK", (NE, "NameEditor", "Ok_Click"),
             anchor=rt((-36, 26), (220, 54), (1, 0), (1, 0), (1, 0)))])], order=12)

# ------------------------------------------------------------------ database editor
DB = "/UI_Database"
org_row = row(66, [obj("hidden", [rt((0, 0), (1, 1), (0, 0.5))], active=False), cell_img("logo", 38, (44, 44)),
                   cell("name", 72, 300, "", 17),
                   obj("sel", [rt((0, 0), (5, 0), (0, 0), (0, 1), (0, 0.5)), img(LIME)], active=False),
                   icon_btn("btn_edit", -80, "textures/ui/dash.png", ax=1),
                   icon_btn("btn_editTeams", -30, "textures/ui/next.png", ax=1, color="C6F43233", icolor=LIME)])
team_row = row(66, [cell_img("logo", 38, (44, 44)), cell("name", 72, 300, "", 17),
                    icon_btn("btn_edit", -80, "textures/ui/dash.png", ax=1),
                    icon_btn("btn_editPlayers", -30, "textures/ui/next.png", ax=1, color="C6F43233", icolor=LIME)])
db_editor = screen("UI_Database", [{"type": "DatabaseEditor", "dataUrlField": "window/dataUrl",
                                    "dataPathField": "window/dataPath", "gridOrgs": "window/orgs",
                                    "gridTeams": "window/teams"}], [
    backdrop(),
    obj("window", [rt((0, 0), (1180, 660)), img(NAVY, gradient="Vertical", gradientColor=NAVY2, cornerRadius=18)], [
        title("DATABASE"),
        listview("orgs", 36, 96, 540, 410, [org_row], header=False),
        listview("teams", 600, 96, 544, 410, [team_row], header=False),
        label("l_file", 40, 518, 300, 24, "NAMES FILE", 14, "ExtraBold", MUTED),
        field("dataUrl", 36, 546, 560, 48, "", 300),
        pill("btn_load", 610, 546, 150, 48, "LOAD", (DB, "DatabaseEditor", "LoadData_Click"), "FFFFFF1F", WHITE,
             icon="textures/ui/web.png"),
        field("dataPath", 36, 604, 724, 40, "", 1, size=14, color="FFFFFF08"),
        pill("btn_apply", 0, 0, 170, 54, "APPLY", (DB, "DatabaseEditor", "Apply_Click"),
             anchor=rt((-36, 26), (170, 54), (1, 0), (1, 0), (1, 0))),
        pill("btn_exit", 0, 0, 170, 54, "EXIT", (DB, "DatabaseEditor", "Exit_Click"), "FFFFFF1F", WHITE,
             anchor=rt((-220, 26), (170, 54), (1, 0), (1, 0), (1, 0)))])], order=11)

# ------------------------------------------------------------------ team screen (hub)
TM = "/Team"
HUB_TEAM = "/Hub/pages/team"

def strength(x, y, w=220):
    return obj("strength", [tl(x, y, w, 10), img("FFFFFF1F", cornerRadius=5)],
               [obj("fill", [stretch(), img(LIME, cornerRadius=5, imageType="Filled", fillMethod="Horizontal",
                                            fillOrigin=0, fillAmount=0.5)])])

VIEWER = "/Team/viewer"

def squad_row(extra):
    return row(58, [obj("posColor", [rt((0, 0), (5, 0), (0, 0), (0, 1), (0, 0.5)), img("3FC473")]),
                    cell("mainPos", 18, 40, "", 13, "ExtraBold", MUTED),
                    obj("photo", [rt((82, 0), (40, 40), (0, 0.5), (0, 0.5)), img("FFFFFF")],
                        [obj("body", [stretch(), img("FFFFFF", sprite="textures/ui/photo_body.png")]),
                         obj("hair", [stretch(), img("3B2A1A", sprite="textures/ui/photo_hair.png")])]),
                    cell("name", 112, 200, "", 16),
                    obj("squad", [rt((324, 0), (8, 8), (0, 0.5), (0, 0.5)), img(LIME, cornerRadius=4)])] + extra)

def details(x, y, status=True):
    return obj("details", [tl(x, y, 400, 150)], [
        obj("name", [tl(0, 0, 400, 50)], [
            obj("text", [tl(62, 0, 340, 50), txt("", 24, "ExtraBold", WHITE, italic=True)]),
            obj("num", [tl(0, 0, 50, 50), {"type": "RawImage"}]),
            obj("numText", [tl(0, 0, 50, 50), txt("", 26, "Black", LIME, "MiddleCenter")])]),
        obj("info", [tl(0, 56, 400, 94)], [
            obj("ovr", [tl(0, 0, 60, 40), img("58C020", cornerRadius=8)],
                [obj("value", [stretch(), txt("", 20, "Black", NAVY, "MiddleCenter")])]),
            obj("pos", [tl(70, 0, 70, 40), img("3FC473", cornerRadius=8)],
                [obj("value", [stretch(), txt("", 18, "Black", NAVY, "MiddleCenter")]),
                 obj("name", [rt((8, 0), (260, 40), (1, 0.5), (1, 0.5), (0, 0.5)), txt("", 15, "Bold", "DCE4F2")])]),
            obj("foot", [tl(420, 4, 32, 32), img(WHITE, preserveAspect=True)]),
            obj("contract", [tl(0, 48, 400, 20), txt("", 13, "Medium", MUTED)]),
            obj("info", [tl(0, 70, 560, 20), txt("", 13, "Medium", MUTED)]),
            obj("suspension", [tl(0, 96, 220, 40)], active=status, children= [obj("icon", [tl(0, 4, 28, 28), img(WHITE, preserveAspect=True)]),
                                                       obj("text", [tl(36, 0, 230, 40), txt("", 13, "Bold", WHITE, wrap=True)])]),
            obj("injury", [tl(232, 96, 220, 40)], active=status, children= [obj("icon", [tl(0, 4, 28, 28), img(WHITE, preserveAspect=True)]),
                                                    obj("text", [tl(36, 0, 230, 40), txt("", 13, "Bold", WHITE, wrap=True)])])])])

def bar_row():
    return row(40, [cell("field", 10, 120, "", 14, "Bold", "DCE4F2"), cell("value", 128, 30, "", 15, "ExtraBold", WHITE, "MiddleRight"),
                    obj("bar", [rt((166, 0), (56, 8), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFFFFF1A", cornerRadius=4)],
                        [obj("fill", [stretch(), img("58C020", cornerRadius=5, imageType="Filled", fillMethod="Horizontal",
                                                     fillOrigin=0, fillAmount=0.5)])])], color="FFFFFF00")

stats_header = obj("head", [tl(780, 150, 464, 100), img("FFFFFF08", cornerRadius=14)], [
    obj("logo", [tl(14, 10, 44, 44), img(WHITE, preserveAspect=True)]),
    obj("name", [tl(68, 8, 380, 26), txt("", 17, "ExtraBold", WHITE)]),
    obj("size", [tl(68, 34, 200, 20), txt("", 13, "Bold", MUTED)]),
    obj("gk", [tl(14, 62, 100, 18)], [obj("count", [stretch(), txt("", 14, "ExtraBold", "3FC473")])]),
    obj("def", [tl(124, 62, 100, 18)], [obj("count", [stretch(), txt("", 14, "ExtraBold", "C4A442")])]),
    obj("mid", [tl(234, 62, 100, 18)], [obj("count", [stretch(), txt("", 14, "ExtraBold", "E84717")])]),
    obj("fwd", [tl(344, 62, 100, 18)], [obj("count", [stretch(), txt("", 14, "ExtraBold", "17A6E8")])]),
    obj("bar", [tl(14, 84, 436, 8)], [
        obj(n, [rt((0, 0), (80, 12), (0, 0.5), (0, 0.5), (0, 0.5)), img(c, cornerRadius=3)])
        for n, c in (("gk", "3FC473"), ("def", "C4A442"), ("mid", "E84717"), ("fwd", "17A6E8"))])])

stats_page = page("stats", "PagePlayerStats", "Statistics", [
    listview("players", 24, 150, 340, 540, [squad_row([
        obj("injury", [rt((-24, 0), (20, 20), (1, 0.5), (1, 0.5)), img("FF5A5A", sprite="textures/ui/injury.png", preserveAspect=True)], active=False),
        obj("card", [rt((-48, 0), (16, 22), (1, 0.5), (1, 0.5)), img(WHITE, preserveAspect=True)], active=False),
        cell("apps", 250, 30, "", 13, "Bold", MUTED, "MiddleRight"),
        obj("goals", [rt((-100, 0), (30, 30), (1, 0.5), (1, 0.5)), txt("", 13, "Bold", MUTED, "MiddleCenter")]),
        obj("iconGoal", [rt((-118, 0), (12, 12), (1, 0.5), (1, 0.5)), img(WHITE, cornerRadius=6)], active=False),
        obj("assists", [rt((-1000, 0), (1, 1), (1, 0.5))]), obj("ycards", [rt((-1000, 0), (1, 1), (1, 0.5))]),
        obj("rcards", [rt((-1000, 0), (1, 1), (1, 0.5))]),
        obj("iconYcard", [rt((-72, 0), (10, 14), (1, 0.5), (1, 0.5)), img("FFD400")], active=False),
        obj("iconRcard", [rt((-60, 0), (10, 14), (1, 0.5), (1, 0.5)), img("FF3B3B")], active=False)])], header=False),
    stats_header,
    details(780, 262),
    listview("stats", 780, 470, 464, 210, [row(62, [cell("comp", 14, 130, "", 12, "ExtraBold", WHITE, wrap=True),
                                                     cell("apps", 150, 50, "", 18, "ExtraBold", WHITE, "MiddleCenter"),
                                                     cell("goals", 210, 50, "", 18, "ExtraBold", LIME, "MiddleCenter"),
                                                     cell("assists", 270, 50, "", 18, "ExtraBold", WHITE, "MiddleCenter"),
                                                     cell("ycards", 330, 50, "", 18, "ExtraBold", "FFD400", "MiddleCenter"),
                                                     cell("rcards", 390, 50, "", 18, "ExtraBold", "FF3B3B", "MiddleCenter")])],
             header=False)],
    modelViewer=VIEWER, gridPlayers="players", gridStats="stats", header="head")

attr_page = page("attributes", "PagePlayerAttributes", "Attributes", [
    listview("players", 24, 150, 340, 540, [squad_row([
        cell("age", 240, 30, "", 13, "Bold", MUTED, "MiddleCenter"),
        obj("condition", [rt((-1000, 0), (1, 1), (1, 0.5))]), obj("morale", [rt((-1000, 0), (1, 1), (1, 0.5))]),
        obj("ovr", [rt((-24, 0), (40, 28), (1, 0.5), (1, 0.5)), img("58C020", cornerRadius=6)],
            [obj("value", [stretch(), txt("", 15, "Black", NAVY, "MiddleCenter")])])])], header=False),
    details(780, 150, status=False),
    obj("attrsBg", [tl(780, 270, 470, 250), img("FFFFFF08", cornerRadius=14)]),
    plainlist("attrs1", 784, 275, 230, 240, bar_row()),
    plainlist("attrs2", 1018, 275, 230, 240, bar_row()),
    {"name": "chart", "template": "AbilityChart", "scale": [0.42, 0.42, 1],
     "components": [{"type": "RectTransform", "override": True, **tl(790, 528, 380, 360)}]},
    {"name": "positions", "template": "PositionViewer", "scale": [0.46, 0.46, 1],
     "components": [{"type": "RectTransform", "override": True, **tl(966, 528, 240, 320)}]},
    pill("btn_names", 1090, 540, 160, 46, "EDIT NAMES", (TM + "/players/pages/attributes", "PagePlayerAttributes", "NameEditor_Click"),
         "FFFFFF1F", WHITE, size=15)],
    modelViewer=VIEWER, abilityChart="chart", positionViewer="positions", gridPlayers="players", grid1="attrs1",
    grid2="attrs2")

ITEMS = [("boots", "BOOTS"), ("sleeves", "SLEEVES"), ("gkgloves", "GK GLOVES"), ("gloves", "GLOVES"), ("wristband", "BAND")]

def item_button(name, text, i):
    kinds = {"sleeves": 2, "gloves": 2, "wristband": 3}.get(name, 0)
    return obj(name, [tl(360 + (i % 3) * 186, 232 + (i // 3) * 150, 176, 140), img(WHITE, ray=True, cornerRadius=14),
                      {"type": "Button", "targetGraphic": "."}], [
        obj("circle", [rt((0, 0), (0, 0), (0, 0), (1, 1)), img("C6F4321A", cornerRadius=14)], active=False),
        obj("icon", [rt((0, 18), (54, 54)), img(WHITE, cornerRadius=27)]),
        obj("text", [rt((0, 18), (-10, 24), (0, 0), (1, 0), (0.5, 0)), txt(text, 14, "ExtraBold", WHITE, "MiddleCenter")]),
        toggle("active", 0, 0, anchor=rt((-8, -8), (54, 28), (1, 1), (1, 1), (1, 1))),
        stepper("style", 0, 0, [str(k) for k in range(kinds)], w=176,
                anchor=rt((0, -30), (176, 44), (0.5, 0), (0.5, 0), (0.5, 0.5)))])

acc_row_items = [obj(n, [rt((-20 - i * 22, 0), (16, 16), (1, 0.5), (1, 0.5)), img(WHITE, cornerRadius=8)], active=False)
                 for i, (n, _) in enumerate(ITEMS)]

def kit_mini(name, x, y, text):
    return {"name": name, "template": "SetControl", "components": [dict(tl(x, y, 266, 66), override=True),
                                                                   {"type": "SetControl", "override": True}],
            "children": [obj("caption", [tl(0, -22, 266, 20), txt(text, 12, "ExtraBold", MUTED, "MiddleCenter")]),
                         shirt("jersey", 0, 0, 52, anchor=rt((0, 4), (52, 52)))]}
acc_page = page("accessories", "PagePlayerAccessories", "Accessories", [
    listview("players", 916, 150, 340, 540, [squad_row(acc_row_items)], header=False),
    kit_mini("kitSet1", 360, 150, "OUTFIELD KIT"),
    kit_mini("kitSet2", 640, 150, "GOALKEEPER KIT"),
    {"name": "picker", "template": "ColorPicker", "components": [{"type": "RectTransform", "override": True, **tl(360, 570, 380, 110)}]},
    pill("btn_cancelColor", 756, 600, 150, 46, "UNDO", (TM + "/players/pages/accessories", "PagePlayerAccessories", "CancelColor_Click"),
         "FFFFFF26", WHITE, size=15)] + [item_button(n, t, i) for i, (n, t) in enumerate(ITEMS)],
    modelViewer=VIEWER, colorPicker="picker", gridPlayers="players", kitSet1="kitSet1", kitSet2="kitSet2",
    btnCancelColor="btn_cancelColor", btnGkGloves="gkgloves", btnGloves="gloves",
    itemButtons=[n for n, _ in ITEMS], iconSleeves=["textures/ui/shirt.png", "textures/ui/shirt_big.png"],
    iconGloves=["textures/ui/ok.png", "textures/ui/ring.png"],
    iconWristband=["textures/ui/ring.png", "textures/ui/ok.png", "textures/ui/dash.png"])

def kit_stepper(name, x, y, text):
    return {"name": name, "template": "SetControl", "components": [dict(tl(x, y, 250, 230), override=True),
                                                                   {"type": "SetControl", "override": True}],
            "children": [obj("caption", [tl(0, -28, 250, 24), txt(text, 14, "ExtraBold", MUTED, "MiddleCenter")]),
                         dict(shirt("jersey", 0, 0, 150, anchor=rt((0, 24), (150, 150))),
                              components=[rt((0, 24), (150, 150)), img(WHITE, ray=True, sprite="textures/ui/shirt_big.png", preserveAspect=True),
                                          {"type": "Button", "targetGraphic": "."}])]}

PR = TM + "/profile/pages/team"
profile_page = page("team", "PageTeamProfile", "Team", [
    obj("name", [tl(40, 150, 1200, 110), img("FFFFFF08", cornerRadius=16)], [
        obj("logo", [tl(20, 15, 80, 80), img(WHITE, preserveAspect=True)]),
        strength(120, 78, 300),
        pill("btn_editName", 650, 22, 160, 46, "RENAME", (PR, "PageTeamProfile", "EditName_Click"), "FFFFFF1F", WHITE, size=15),
        pill("btn_logo", 820, 22, 170, 46, "NEW LOGO", (PR, "PageTeamProfile", "LoadLogo_Click"), "FFFFFF1F", WHITE, size=15,
             icon="textures/ui/web.png"),
        pill("btn_resetLogo", 1000, 22, 90, 46, "RESET", (PR, "PageTeamProfile", "ResetLogo_Click"), "FFFFFF1F", WHITE, size=14),
        pill("btn_teams", 1100, 22, 80, 46, "ALL", (PR, "PageTeamProfile", "NameEditor_Click"), "FFFFFF1F", WHITE, size=14)]),
    field("nameField", 160, 160, 500, 54, "", 32, size=24, color="FFFFFF00"),
    field("logoUrl", 690, 222, 540, 30, "Logo address (http:// or https://)", 300, size=13, color="FFFFFF0A"),
    kit_stepper("setHome", 60, 330, "HOME KIT"),
    kit_stepper("setAway", 360, 330, "AWAY KIT"),
    kit_stepper("setHomeGk", 660, 330, "HOME GOALKEEPER"),
    kit_stepper("setAwayGk", 960, 330, "AWAY GOALKEEPER")],
    nameField="nameField", logoUrlField="logoUrl", setHome="setHome", setAway="setAway", setHomeGk="setHomeGk",
    setAwayGk="setAwayGk")

JP = TM + "/profile/pages/kits"
color_buttons = []
for i in range(5):
    is_num = i == 4
    color_buttons.append(obj("num" if is_num else "c%d" % (i + 1),
                             [tl(780 + i * 92, 430, 84, 96), img(WHITE, ray=True, cornerRadius=14),
                              {"type": "Button", "targetGraphic": "."}], [
        obj("circle", [rt((0, 0), (0, 0), (0, 0), (1, 1)), img("C6F4321A", cornerRadius=14)], active=False),
        obj("icon", [rt((0, 12), (44, 44)), img(WHITE, cornerRadius=22)]),
        obj("text", [rt((0, 8), (0, 20), (0, 0), (1, 0), (0.5, 0)), txt("NUMBER" if is_num else "COLOUR %d" % (i + 1), 11, "ExtraBold", WHITE, "MiddleCenter")])]))
kit_row = row(150, [shirt("jersey", 14, 10, 130, anchor=rt((76, 0), (120, 120), (0, 0.5), (0, 0.5))),
                    obj("text", [rt((150, 26), (180, 30), (0, 0.5), (0, 0.5), (0, 0.5)), txt("", 16, "ExtraBold", WHITE)]),
                    stepper("mask", 0, 0, [], w=260, anchor=rt((146, -26), (260, 46), (0, 0.5), (0, 0.5), (0, 0.5)))],
                    name="row")
kits_page = page("kits", "PageJerseys", "Kits", [
    listview("kits", 24, 150, 420, 540, [kit_row], header=False),
    dict(stepper("setPlayer", 780, 160, [], w=300), children=[obj("text", [tl(0, -22, 300, 20), txt("MODEL PLAYER", 13, "ExtraBold", MUTED, "MiddleCenter")])]),
    dict(stepper("setGkPlayer", 780, 160, [], w=300), children=[obj("text", [tl(0, -22, 300, 20), txt("MODEL GOALKEEPER", 13, "ExtraBold", MUTED, "MiddleCenter")])]),
    label("l_logos", 1100, 150, 90, 34, "Logos", 15, "Bold", "DCE4F2"), toggle("showLogos", 1180, 150),
    label("l_num", 1100, 196, 90, 34, "Number", 15, "Bold", "DCE4F2"), toggle("showFrontNum", 1180, 196),
    {"name": "picker", "template": "ColorPicker", "components": [{"type": "RectTransform", "override": True, **tl(780, 290, 460, 120)}]},
    pill("btn_cancelColor", 780, 550, 140, 46, "UNDO", (JP, "PageJerseys", "CancelColor_Click"), "FFFFFF26", WHITE, size=15),
    pill("btn_loadJersey", 930, 550, 170, 46, "KIT IMAGE", (JP, "PageJerseys", "LoadJersey_Click"), "FFFFFF26", WHITE, size=15,
         icon="textures/ui/web.png"),
    pill("btn_removeJersey", 1110, 550, 130, 46, "DELETE", (JP, "PageJerseys", "RemoveJersey_Click"), "FF5A5A", WHITE, size=15)]
    + color_buttons,
    grid="kits", setPlayer="setPlayer", setGkPlayer="setGkPlayer", showLogos="showLogos", showFrontNum="showFrontNum",
    modelViewer=VIEWER, colorPicker="picker", btnCancelColor="btn_cancelColor", btnLoadJersey="btn_loadJersey",
    btnRemoveJersey="btn_removeJersey", btnNumColor="num", colorButtons=[b["name"] for b in color_buttons])

def tab_shell(name, pages_, menus):
    return tabs(name, menus, pages_, x=380, y=90, w=600, navButton="Back", order=3, btn_w=200,
                extra=[obj("bg", [stretch(), img("0A1630", ray=True)]),
                       obj("top", [tl(0, 0, 1280, 140), img(NAVY, gradient="Vertical", gradientColor=NAVY2)])])

kit_loader = screen("kitLoader", [{"type": "KitLoader", "kitUrlField": "box/url", "jerseyImg": "box/preview"}], [
    backdrop(),
    obj("box", [rt((0, 0), (720, 440)), img(NAVY, cornerRadius=18)], [
        obj("head", [tl(30, 20, 600, 40), txt("KIT IMAGE", 24, "ExtraBold", WHITE, italic=True)]),
        obj("preview", [tl(30, 80, 256, 256), {"type": "RawImage"}],
            [obj("text", [rt((0, -26), (256, 24), (0.5, 0), (0.5, 0)), txt("", 15, "Bold", MUTED, "MiddleCenter")])]),
        obj("hint", [tl(310, 90, 380, 80), txt("Type the address of a PNG or JPEG picture laid out like a kit texture.", 15, "Medium", MUTED, wrap=True)]),
        field("url", 310, 180, 380, 50, "http:// or https://", 300),
        pill("btn_load", 310, 246, 180, 50, "LOAD", (TM + "/kitLoader", "KitLoader", "Load_Click"), icon="textures/ui/web.png"),
        pill("btn_exit", 510, 246, 180, 50, "DONE", (TM + "/kitLoader", "KitLoader", "Exit_Click"), "FFFFFF1F", WHITE)])], order=6)

team_card = obj("profile", [tl(24, 176, 760, 400), img("F4F7FB", cornerRadius=16)], [
    obj("band", [tl(0, 0, 760, 120), img(NAVY, gradient="Horizontal", gradientColor="1B3A8F", cornerRadius=16)]),
    obj("logo", [tl(28, 20, 80, 80), img(WHITE, preserveAspect=True)]),
    obj("name", [tl(128, 24, 600, 40), txt("", 28, "ExtraBold", WHITE, italic=True)]),
    obj("l_strength", [tl(128, 72, 100, 24), txt("STRENGTH", 12, "ExtraBold", MUTED)]),
    strength(228, 79, 300),
    shirt("jersey1", 60, 150, 170), shirt("jersey2", 270, 150, 170),
    obj("l_home", [tl(60, 330, 170, 24), txt("HOME", 14, "ExtraBold", "1E2A44", "MiddleCenter")]),
    obj("l_away", [tl(270, 330, 170, 24), txt("AWAY", 14, "ExtraBold", "1E2A44", "MiddleCenter")])])

team_page = obj("team", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"},
                         {"type": "MenuTeam", "menuName": "Team", "id": 2, "menuProfile": TM + "/profile",
                          "menuPlayers": TM + "/players"}], [
    team_card,
    obj("tactics", [tl(810, 176, 446, 110), img(NAVY, cornerRadius=16)], [
        obj("l", [tl(24, 16, 300, 24), txt("SQUAD", 13, "ExtraBold", MUTED)]),
        obj("squad", [tl(24, 42, 400, 50), txt("", 30, "Black", WHITE, italic=True)]),
        obj("formation", [tl(240, 42, 180, 50), txt("", 30, "Black", LIME, "MiddleRight", italic=True)])]),
    pill("btn_profile", 810, 306, 446, 78, "TEAM PROFILE & KITS", (HUB_TEAM, "MenuTeam", "Profile_Click"), size=19),
    pill("btn_players", 810, 400, 446, 78, "PLAYERS", (HUB_TEAM, "MenuTeam", "Players_Click"), "FFFFFF", NAVY, size=19),
    pill("btn_tactics", 810, 494, 446, 78, "TACTICS", (HUB_TEAM, "MenuTeam", "Tactics_Click"), "1B3A8F", WHITE, size=19)])

team_root = obj("Team", [stretch(), {"type": "Canvas", "sortingOrder": 2}], [
    tab_shell("profile", [profile_page, kits_page], ["team", "kits"]),
    tab_shell("players", [stats_page, attr_page, acc_page], ["stats", "attributes", "accessories"]),
    obj("viewer", [tl(470, 150, 300, 520), {"type": "RawImage"}, {"type": "CanvasGroup"}, {"type": "Canvas", "sortingOrder": 4},
                   {"type": "ModelViewer", "modelCam": "/ModelCam", "rotatorHandler": "ring", "backgroundColor": "0E1F3D00",
                    "rotateSpeed": 25, "initialRotation": 180, "initialPosition": [0, 0, 0], "fadeSpeed": 2}],
        [obj("ring", [rt((0, 22), (230, 56), (0.5, 0), (0.5, 0)), img("FFFFFF66", sprite="textures/ui/ring.png"),
                      {"type": "ModelRotatorHandler"}])]),
    kit_loader])

def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")

def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../content")
    t = os.path.join(content, "templates")
    write(os.path.join(t, "SettingsPanel.json"), settings)
    write(os.path.join(t, "NameEditor.json"), name_editor)
    write(os.path.join(t, "DatabaseEditor.json"), db_editor)
    write(os.path.join(t, "TeamPage.json"), team_page)
    write(os.path.join(t, "TeamScreens.json"), team_root)

main()
