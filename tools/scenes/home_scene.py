#!/usr/bin/env python3
"""Writes the home scene, content/scenes/_home.json: the home screen's three entry cards, the saved
careers, the new-career wizard's competition, team and squad screens and the quick match's two team
lists, laid out for a 1280 x 720 screen; and the friendly match's rival list as a template for the
hub's scene, content/templates/MenuFriendlyMatch.json. Usage: tools/scenes/home_scene.py [CONTENT]."""
import json
import os
import sys

def rt(pos=(0, 0), size=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), **kw):
    d = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    d.update(kw)
    return d

def stretch(**kw):
    return dict(rt((0, 0), (0, 0), (0, 0), (1, 1)), **kw)

def img(color="FFFFFF", ray=False, **kw):
    d = {"type": "Image", "color": color}
    if not ray: d["raycastTarget"] = False
    d.update(kw)
    return d

def txt(text="", size=16, weight="Regular", color="FFFFFF", align="MiddleLeft", **kw):
    d = {"type": "Text", "text": text, "font": "Inter", "weight": weight, "fontSize": size, "alignment": align,
         "color": color, "raycastTarget": False, "wrap": False}
    d.update(kw)
    return d

def obj(name, comps, children=None, **kw):
    o = {"name": name, "components": comps}
    if children: o["children"] = children
    o.update(kw)
    return o

def button(handlers):
    return {"type": "Button", "targetGraphic": ".",
            "onClick": [{"target": t, "type": ty, "handler": h} for (t, ty, h) in handlers]}

def screen(name, comp, children):
    return obj(name, [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, comp], children)

def left(x, y, w, h, ay=1, py=None):
    # anchored to the parent's left edge (and its top when ay is 1)
    return rt((x, y), (w, h), (0, ay), (0, ay), (0, ay if py is None else py))

def cell_text(name, x, w, text="", size=16, weight="Regular", color="1E2A44", y=0, h=0, align="MiddleLeft", **kw):
    return obj(name, [rt((x, y), (w, h), (0, 0), (0, 1), (0, 0.5)), txt(text, size, weight, color, align, **kw)])

def cell_img(name, x, size, y=0, color="FFFFFF", **kw):
    return obj(name, [rt((x, y), size, (0, 0.5), (0, 0.5), (0.5, 0.5)), img(color, preserveAspect=True, **kw)])

def strength_bar(x, w=160):
    return obj("strength", [rt((x, 0), (w, 10), (0, 0.5), (0, 0.5), (0, 0.5)), img("DDE4EE", cornerRadius=5)],
               [obj("fill", [stretch(), img("00CCFF", cornerRadius=5, imageType="Filled", fillMethod="Horizontal",
                                            fillOrigin=0, fillAmount=0.5)])])

def sel_bar():
    return obj("sel", [rt((0, 0), (5, 0), (0, 0), (0, 1), (0, 0.5)), img("C6F432")], active=False)

def row(height, children, color="FFFFFF"):
    return obj("row", [rt((0, 0), (0, height), (0, 1), (1, 1), (0, 1)), img(color, ray=True), {"type": "RowControl"}],
               children, parent="Viewport/Content")

def line():
    return obj("line", [rt((0, 0), (0, 1), (0, 1), (1, 1), (0, 0.5)), img("E3E9F1")], parent="Viewport/Content")

def listview(name, pos, size, rowobj, extra=None, amin=(0, 1), pivot=(0, 1), grid=None):
    children = [rowobj, line()]
    comps = [dict(rt(pos, size, amin, amin, pivot), override=True)]
    if grid:
        comps.append(dict({"type": "GridControl", "override": True}, **grid))
    o = {"name": name, "template": "ListView", "components": comps, "children": children + (extra or [])}
    return o

def header_icon_child():
    return obj("icon", [rt((-26, 0), (32, 32), (1, 0.5), (1, 0.5), (1, 0.5)), img("FFFFFF", preserveAspect=True)],
               parent="header")

def stepper(name, pos, amin=(0, 0), pivot=(0, 0)):
    return {"name": name, "template": "SetControl",
            "components": [dict(rt(pos, (300, 60), amin, amin, pivot), override=True)]}

def header_label(text, x=20, align="MiddleLeft", w=260):
    return obj("label", [rt((x, 0), (w, 0), (0, 0), (0, 1), (0, 0.5)), txt(text, 13, "Bold", "9FB0CC", align)], parent="header")

# ---------------------------------------------------------------- home
def card(name, c1, c2, title, sub, art, buttons=None, whole=None):
    children = [
        obj("disc", [rt((0, 70), (208, 208)), img("FFFFFF1A", cornerRadius=104)]),
    ] + art + [
        obj("title", [rt((24, 92 if buttons else 58), (-48, 36), (0, 0), (1, 0), (0, 0)),
                      txt(title, 25, "ExtraBold", italic=True)]),
    ]
    if sub:
        children.append(obj("sub", [rt((24, 30), (-48, 24), (0, 0), (1, 0), (0, 0)), txt(sub, 16, "Medium", "DCE4F2")]))
    children += buttons or []
    comps = [rt((0, 0), (300, 450)), img(c1, gradient="Diagonal", gradientColor=c2, cornerRadius=14, ray=bool(whole))]
    if whole:
        children.insert(0, obj("button", [stretch(), img("FFFFFF00", ray=True), button(whole)]))
    return obj(name, comps, children)

HOME = "/Canvas/home"
club_card = card("pnlClub", "2A63E6", "1B3A8F", "CLUB CAREER", "From the third tier to the top",
                 [obj("shirt", [rt((0, 70), (176, 176)), img("FFFFFF", sprite="textures/ui/shirt_big.png", preserveAspect=True)],
                      [obj("number", [rt((0, -14), (100, 60)), txt("10", 44, "ExtraBold", "1B4ED8", "MiddleCenter")])])],
                 whole=[(HOME, "MenuHome", "Club_Click")])
national_card = card("pnlNational", "12A06A", "0A5640", "NATIONAL CAREER", "Qualify, then take on the world",
                     [obj("trophy", [rt((0, 70), (176, 176)), img("F8CC1B", sprite="textures/ui/trophy_big.png", preserveAspect=True)])],
                     whole=[(HOME, "MenuHome", "National_Click")])

def pill_button(name, x, label, color, text_color, handler):
    return obj(name, [rt((x, 24), (120, 52), (0, 0), (0, 0), (0, 0)), img(color, ray=True, cornerRadius=8),
                      button([(HOME, "MenuHome", handler)])],
               [obj("text", [stretch(), txt(label, 18, "ExtraBold", text_color, "MiddleCenter")])])

quick_card = card("pnlQuickMatch", "7A3BE8", "3B1F7E", "QUICK MATCH", None,
                  [obj("left", [rt((-58, 70), (92, 104)), img("D0203A", cornerRadius=18)],
                       [obj("stripe", [rt((0, 0), (24, 0), (0.5, 0), (0.5, 1)), img("FFFFFF")])]),
                   obj("right", [rt((58, 70), (100, 100)), img("1E56D8", cornerRadius=50)],
                       [obj("band", [rt((0, 0), (0, 24), (0, 0.5), (1, 0.5)), img("F8CC1B")])])],
                  buttons=[pill_button("btn_club", 24, "CLUB", "C6F432", "0A1630", "ClubQuickMatch_Click"),
                           pill_button("btn_national", 156, "NATION", "24406B", "FFFFFF", "NationalQuickMatch_Click")])

home = screen("home", {"type": "MenuHome", "menuName": "TOUCHLINE", "mainHeader": "/Canvas/header",
                       "pnlClub": "entries/pnlClub", "pnlNational": "entries/pnlNational",
                       "pnlQuickMatch": "entries/pnlQuickMatch"},
              [obj("entries", [rt((0, -15), (0, 0), (0.5, 0.5))], [club_card, national_card, quick_card])])

header = obj("header", [rt((0, 0), (0, 72), (0, 1), (1, 1), (0.5, 1)),
                        img("0A1630", gradient="Vertical", gradientColor="081226")],
             [obj("mark", [rt((48, 0), (30, 30), (0, 0.5), (0, 0.5)), img("C6F432", cornerRadius=15)],
                  [obj("core", [rt((0, 0), (12, 12)), img("0A1630", cornerRadius=3)], rotation=[0, 0, 45])]),
              obj("icon", [rt((48, 0), (30, 30), (0, 0.5), (0, 0.5)), img("C6F432", preserveAspect=True)], active=False),
              obj("text", [rt((78, 0), (600, 0), (0, 0), (0, 1), (0, 0.5)),
                           txt("TOUCHLINE", 30, "ExtraBold", italic=True)])])

# ---------------------------------------------------------------- saved careers
DARK = "1E2A44"
GREY = "6B7890"
game_row = row(72, [
    cell_img("org_logo", 40, (44, 44)),
    cell_text("org_name", 74, 132, size=15, weight="Bold", wrap=True, bestFit=True, minSize=11, maxSize=15),
    obj("flag", [rt((214, 0), (28, 19), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFFFFF", preserveAspect=True)]),
    cell_text("status", 250, 300, size=16, weight="SemiBold", color=GREY),
    cell_img("team_logo", 600, (40, 40)),
    cell_text("team_name", 634, 300, size=17, weight="Bold"),
    strength_bar(950, 160),
    obj("btn_delete", [rt((-40, 0), (44, 44), (1, 0.5), (1, 0.5)), img("E8EDF5", ray=True, cornerRadius=10),
                       {"type": "Button", "targetGraphic": "."}],
        [obj("icon", [rt((0, 0), (24, 24)), img("C0392B", sprite="textures/ui/bin.png", preserveAspect=True)])]),
])
loadgame = screen("loadgame", {"type": "MenuLoadGame", "menuName": "SAVED CAREERS", "menuIcon": "textures/ui/trophy.png",
                               "grid": "games", "header": "games/header"},
                  [listview("games", (24, -96), (1232, 528), game_row, grid={"selRowColor": "00000000", "keyNavigation": False}),
                   obj("btn_new", [rt((24, 22), (300, 52), (0, 0), (0, 0), (0, 0)), img("C6F432", ray=True, cornerRadius=10),
                                   button([("/Canvas/loadgame", "MenuLoadGame", "NewGame_Click")])],
                       [obj("text", [stretch(), txt("NEW CAREER", 20, "ExtraBold", "0A1630", "MiddleCenter")])])])

# ---------------------------------------------------------------- wizard: region and competition
region_row = row(66, [sel_bar(), cell_img("icon", 36, (36, 24)), cell_text("name", 66, 300, size=17, weight="SemiBold")])

def comp(name, x):
    return obj(name, [rt((x, 0), (118, 52), (0, 0.5), (0, 0.5), (0, 0.5)), img("0E1F3D", cornerRadius=8)],
               [obj("name", [rt((0, 0), (-12, -8), (0, 0), (1, 1)),
                             txt("", 11, "ExtraBold", "C6F432", "MiddleCenter", wrap=True, bestFit=True, minSize=8, maxSize=11)])])

org_row = row(84, [
    sel_bar(),
    cell_img("logo", 48, (52, 52)),
    cell_text("name", 88, 330, y=12, h=-40, size=18, weight="Bold", bestFit=True, minSize=12, maxSize=18),
    cell_text("teamCount", 88, 200, y=-14, h=-48, size=14, weight="Medium", color=GREY),
    obj("locked", [rt((-26, 0), (26, 26), (1, 0.5), (1, 0.5)), img("8A96AA", sprite="textures/ui/lock.png", preserveAspect=True)]),
    comp("comp1", 390), comp("comp2", 514), comp("comp3", 638),
    obj("phase", [rt((638, 0), (118, 52), (0, 0.5), (0, 0.5), (0, 0.5)), img("7A3BE8", cornerRadius=8)],
        [obj("text", [stretch(), txt("Play-offs", 14, "ExtraBold", "FFFFFF", "MiddleCenter")])]),
])

newgame = screen("newgame", {"type": "MenuNewGame", "menuName": "NEW CAREER", "menuIcon": "textures/ui/shirt.png",
                             "regionTitle": "pnlRegion/gridRegion/header/text", "orgTitle": "pnlOrg/gridOrg/header/text",
                             "pnlRegion": "pnlRegion", "pnlOrg": "pnlOrg",
                             "gridRegion": "pnlRegion/gridRegion", "gridOrg": "pnlOrg/gridOrg",
                             "pageControl": "pageControl",
                             "btnBackPage": "pageControl/btn_back", "btnNextPage": "pageControl/btn_next"},
                 [obj("pnlRegion", [left(24, -96, 400, 544)],
                      [listview("gridRegion", (0, 0), (0, 0), region_row, amin=(0, 0), pivot=(0, 0)) | {
                          "components": [dict(stretch(), override=True), {"type": "GridControl", "override": True, "selRowColor": "FFE8BF"}]}]),
                  obj("pnlOrg", [left(448, -96, 808, 544)],
                      [listview("gridOrg", (0, 0), (0, 0), org_row) | {
                          "components": [dict(stretch(), override=True), {"type": "GridControl", "override": True, "selRowColor": "FFE8BF"}]}]),
                  stepper("pageControl", (24, 18))])

# ---------------------------------------------------------------- wizard: team
team_row = row(54, [sel_bar(), cell_img("logo", 34, (34, 34)), cell_text("name", 64, 300, size=17, weight="SemiBold"),
                    strength_bar(400, 170)])

def team_list(name, x, extra=None):
    return listview(name, (x, -96), (604, 52 + 8 * 54 + 12), team_row, extra=extra,
                    grid={"selRowColor": "FFE8BF"})

legend = obj("info", [rt((340, 22), (500, 52), (0, 0), (0, 0), (0, 0))], [
    obj("major", [rt((0, 0), (30, 10), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFA800", cornerRadius=5)]),
    obj("major_text", [rt((40, 0), (160, 30), (0, 0.5), (0, 0.5), (0, 0.5)), txt("Major club", 15, "SemiBold", "DCE4F2")]),
    obj("other", [rt((170, 0), (30, 10), (0, 0.5), (0, 0.5), (0, 0.5)), img("00CCFF", cornerRadius=5)]),
    obj("other_text", [rt((210, 0), (160, 30), (0, 0.5), (0, 0.5), (0, 0.5)), txt("Other club", 15, "SemiBold", "DCE4F2")]),
])

teamsel = screen("teamselection", {"type": "MenuTeamSelection", "menuName": "TEAM", "maxRowCount": 8,
                                   "grids": ["teams1", "teams2"], "pageControl": "pageControl",
                                   "btnBackPage": "pageControl/btn_back", "btnNextPage": "pageControl/btn_next",
                                   "info": "info", "header": "teams1/header"},
                 [team_list("teams1", 24, [header_icon_child()]), team_list("teams2", 652, [header_label("STRENGTH", 400, w=170)]), stepper("pageControl", (24, 18)), legend])

# ---------------------------------------------------------------- wizard: squad
def photo(x):
    # a drawn likeness: the head, the hair on top and the shirt below, coloured by the player
    return obj("photo", [rt((x, 7), (28, 28), (0, 0.5), (0, 0.5), (0.5, 0.5)), img("D9B89A", cornerRadius=14)],
               [obj("hair", [rt((0, 1), (28, 11), (0.5, 1), (0.5, 1), (0.5, 1)), img("3A2A1E", cornerRadius=5.5)]),
                obj("body", [rt((0, -24), (40, 16), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", cornerRadius=8)])])

player_row = row(56, [photo(32), cell_text("name", 62, 170, y=9, h=-34, size=15, weight="Bold", bestFit=True, minSize=11, maxSize=15),
                      cell_text("pos", 62, 170, y=-13, h=-38, size=13, weight="ExtraBold")])

def player_list(name, x, label):
    return listview(name, (x, -160), (296, 52 + 7 * 56 + 12), player_row, extra=[header_label(label)],
                    grid={"selRowColor": "00000000"})

playerlist = screen("playerlist", {"type": "MenuPlayerList", "menuName": "SQUAD", "maxRowCount": 7,
                                   "grids": ["players1", "players2", "players3", "players4"], "header": "title"},
                    [obj("title", [left(24, -96, 1232, 52), img("0E1F3D", gradient="Vertical", gradientColor="0B1932", cornerRadius=12)], [
                        obj("icon", [rt((34, 0), (34, 34), (0, 0.5), (0, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
                        obj("text", [rt((64, 0), (900, 0), (0, 0), (0, 1), (0, 0.5)), txt("", 20, "ExtraBold")])]),
                     player_list("players1", 24, "PLAYERS 1 - 7"), player_list("players2", 336, "PLAYERS 8 - 14"),
                     player_list("players3", 648, "PLAYERS 15 - 21"), player_list("players4", 960, "PLAYERS 22 - 28")])

# ---------------------------------------------------------------- quick match
def team_side(name, x, label, label_color):
    return obj(name, [left(x, -96, 604, 536)], [
        obj("region", [rt((0, 0), (0, 60), (0, 1), (1, 1), (0.5, 1)), img("0E1F3D", cornerRadius=12)], [
            obj("icon", [rt((28, 0), (36, 24), (0, 0.5), (0, 0.5)), img("FFFFFF", preserveAspect=True)]),
            obj("name", [rt((56, 0), (260, 0), (0, 0), (0, 1), (0, 0.5)), txt("", 20, "ExtraBold", italic=True)]),
            obj("side", [rt((-336, 0), (200, 0), (1, 0), (1, 1), (1, 0.5)),
                         txt(label, 14, "ExtraBold", label_color, "MiddleRight")]),
        ]),
        {"name": "pageControl", "template": "SetControl",
         "components": [dict(rt((-4, 0), (300, 60), (1, 1), (1, 1), (1, 1)), override=True)]},
        listview("list", (0, -72), (604, 464), team_row, grid={"selRowColor": "FFE8BF"}) | {
            "children": [team_row, line(), header_label("TEAM"), obj("col", [rt((400, 0), (170, 0), (0, 0), (0, 1), (0, 0.5)),
                                                        txt("STRENGTH", 13, "Bold", "9FB0CC")], parent="header")]},
    ])

quick = screen("quickmatch", {"type": "MenuQuickMatch", "menuName": "QUICK MATCH", "mainCanvas": "/Canvas/home",
                              "teamsGrid1": "teams1/list", "pageControl1": "teams1/pageControl",
                              "teamsGrid2": "teams2/list", "pageControl2": "teams2/pageControl"},
               [team_side("teams1", 24, "YOUR TEAM", "C6F432"), team_side("teams2", 652, "RIVAL", "FF8A65")])

# ---------------------------------------------------------------- friendly match (a template for the hub's scene)
# The hub's scene names its own canvas as the screen's mainCanvas.
friendly = screen("friendlymatch", {"type": "MenuFriendlyMatch", "menuName": "FRIENDLY MATCH",
                                    "teamsGrid": "teams/list", "pageControl": "teams/pageControl"},
                  [team_side("teams", 338, "RIVAL", "FF8A65")])

scene = {"objects": [obj("Canvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}],
                         [{"template": "background"}, header, home, loadgame, newgame, teamsel, playerlist, quick])]}
root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content")
for path, doc in (("scenes/_home.json", scene), ("templates/MenuFriendlyMatch.json", friendly)):
    os.makedirs(os.path.dirname(os.path.join(content, path)), exist_ok=True)
    with open(os.path.join(content, path), "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=1) + "\n")
