#!/usr/bin/env python3
"""Writes the career hub's calendar, competition, statistics and draw screens and the tactics
screen as templates: content/templates/MenuFixture.json, MenuStatus.json, MenuStats.json,
MenuDraw.json and UI_Tactics.json, laid out for a 1280 x 720 screen. The hub's scene and the
start-up scenes name them. Usage: tools/scenes/hub_pages.py [CONTENT]."""
import json
import os
import sys

DARK, NAVY, LIME, PANEL, ROW, GREY = "1E2A44", "0E1F3D", "D7F500", "F4F7FB", "FFFFFF", "7A869C"


def rt(pos=(0, 0), size=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), **kw):
    d = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    d.update(kw)
    return d


def stretch(**kw):
    return dict(rt((0, 0), (0, 0), (0, 0), (1, 1)), **kw)


def img(color="FFFFFF", ray=False, **kw):
    d = {"type": "Image", "color": color}
    if not ray:
        d["raycastTarget"] = False
    d.update(kw)
    return d


def txt(text="", size=16, weight="Regular", color="FFFFFF", align="MiddleLeft", **kw):
    d = {"type": "Text", "text": text, "font": "Inter", "weight": weight, "fontSize": size, "alignment": align,
         "color": color, "raycastTarget": False, "wrap": False}
    d.update(kw)
    return d


def obj(name, comps, children=None, **kw):
    o = {"name": name, "components": comps}
    if children:
        o["children"] = children
    o.update(kw)
    return o


def top_left(x, y, w, h):
    return rt((x, y), (w, h), (0, 1), (0, 1), (0, 1))


def cell(name, x, w, text="", size=16, weight="Regular", color=DARK, align="MiddleLeft", **kw):
    return obj(name, [rt((x, 0), (w, 0), (0, 0), (0, 1), (0, 0.5)), txt(text, size, weight, color, align, **kw)])


def icon(name, x, s, color="FFFFFF", **kw):
    return obj(name, [rt((x, 0), (s, s), (0, 0.5), (0, 0.5), (0.5, 0.5)), img(color, preserveAspect=True)], **kw)


def handler(target, comp, name):
    return {"type": "Button", "targetGraphic": ".", "onClick": [{"target": target, "type": comp, "handler": name}]}


def row(height, children, color=ROW, name="row"):
    return obj(name, [rt((0, 0), (0, height), (0, 1), (1, 1), (0, 1)), img(color, ray=True), {"type": "RowControl"}],
               children, parent="Viewport/Content")


def line():
    return obj("line", [rt((0, 0), (0, 1), (0, 1), (1, 1), (0, 0.5)), img("E3E9F1")], parent="Viewport/Content")


def listview(name, rect, rowobj, title="", grid=None, extra=None, header=True, color=PANEL):
    comps = [dict(rect, override=True), {"type": "Image", "override": True, "color": color}]
    if grid:
        comps.append(dict({"type": "GridControl", "override": True}, **grid))
    children = [rowobj, line()] + (extra or [])
    if title:
        children.append(obj("title", [rt((20, 0), (-40, 0), (0, 0), (1, 1), (0, 0.5)),
                                      txt(title, 18, "ExtraBold")], parent="header"))
    o = {"name": name, "template": "ListView", "components": comps, "children": children}
    return o


def plain_grid(name, rect, rowobj, grid=None):
    r = dict(rowobj)
    r.pop("parent", None)
    comps = [rect, dict({"type": "GridControl"}, **(grid or {}))]
    return obj(name, comps, [obj("Content", [rt((0, 0), (0, 0), (0, 1), (1, 1), (0, 1)), {"type": "CanvasGroup"}], [r])])


def page(name, comp, children, canvas=True):
    comps = [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, comp]
    return obj(name, comps, children)


def pill(name, rect, label, color, text_color, target, comp, hname, size=18):
    return obj(name, [rect, img(color, ray=True, cornerRadius=10), handler(target, comp, hname)],
               [obj("text", [stretch(), txt(label, size, "ExtraBold", text_color, "MiddleCenter")])])


# ---------------------------------------------------------------- calendar
FIX = "/Fixture"


def match_block(prefix_names=True, h=0):
    return [cell("t1_name", 8, 150, "", 14, "Bold", DARK, "MiddleRight"),
            icon("t1_logo", 178, 26),
            obj("pane", [rt((0, 0), (56, 26), (0.5, 0.5), (0.5, 0.5)), img(NAVY, cornerRadius=6)],
                [obj("score", [stretch(), txt("", 14, "ExtraBold", "FFFFFF", "MiddleCenter")])]),
            icon("t2_logo", 246, 26),
            cell("t2_name", 266, 150, "", 14, "Bold", DARK)]


cal_row = row(88, [
    obj("header", [rt((0, 0), (0, 26), (0, 1), (1, 1), (0.5, 1)), img("7B8078")],
        [obj("text", [rt((12, 0), (-24, 0), (0, 0), (1, 1), (0, 0.5)), txt("", 13, "ExtraBold")])]),
    obj("match", [rt((0, 0), (0, 62), (0, 0), (1, 0), (0.5, 0)), img("FFFFFF")], [
        obj("skin", [stretch(), img("7B807840")]),
        obj("t1_name", [rt((-66, 0), (120, 0), (0.5, 0), (0.5, 1), (1, 0.5)), txt("", 14, "Bold", DARK, "MiddleRight")]),
        obj("t1_logo", [rt((-48, 0), (26, 26), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
        obj("pane", [rt((0, 0), (60, 28), (0.5, 0.5), (0.5, 0.5)), img("E3E9F1", cornerRadius=6)]),
        obj("score", [rt((0, 0), (60, 28)), txt("", 14, "ExtraBold", DARK, "MiddleCenter")]),
        obj("t2_logo", [rt((48, 0), (26, 26), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
        obj("t2_name", [rt((66, 0), (120, 0), (0.5, 0), (0.5, 1), (0, 0.5)), txt("", 14, "Bold", DARK)]),
    ]),
])

fix_row = row(70, [
    obj("sel", [rt((0, 0), (5, 0), (0, 0), (0, 1), (0, 0.5)), img(LIME)], active=False),
    obj("t1_name", [rt((-70, 0), (130, 0), (0.5, 0), (0.5, 1), (1, 0.5)), txt("", 15, "Bold", DARK, "MiddleRight")]),
    obj("t1_logo", [rt((-50, 0), (28, 28), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
    obj("pane", [rt((0, 0), (60, 30), (0.5, 0.5), (0.5, 0.5)), img(NAVY, cornerRadius=6)]),
    obj("score", [rt((0, 0), (60, 30), (0.5, 0.5), (0.5, 0.5)), txt("", 15, "ExtraBold", "FFFFFF", "MiddleCenter")]),
    obj("t2_logo", [rt((50, 0), (28, 28), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
    obj("t2_name", [rt((70, 0), (130, 0), (0.5, 0), (0.5, 1), (0, 0.5)), txt("", 15, "Bold", DARK)]),
])


def stat_row():
    return row(40, [
        obj("p1", [stretch()], [
            cell("value1", 12, 60, "", 15, "ExtraBold"), cell("text", 80, 240, "", 12, "Bold", GREY, "MiddleCenter"),
            obj("value2", [rt((-12, 0), (60, 0), (1, 0), (1, 1), (1, 0.5)), txt("", 15, "ExtraBold", DARK, "MiddleRight")]),
            obj("bar", [rt((0, 4), (-24, 6), (0, 0), (1, 0), (0.5, 0)), img("FF8A65", cornerRadius=3)]),
            obj("fill", [rt((12, 4), (-24, 6), (0, 0), (1, 0), (0, 0)),
                         img("1E56D8", cornerRadius=3, imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                             fillAmount=0.5)])]),
        obj("p2", [stretch()], [cell("value1", 12, 60, "", 15, "ExtraBold"), cell("text", 80, 240, "", 12, "Bold", GREY, "MiddleCenter"),
                                obj("value2", [rt((-12, 0), (60, 0), (1, 0), (1, 1), (1, 0.5)),
                                               txt("", 15, "ExtraBold", DARK, "MiddleRight")])], active=False),
        obj("p3", [stretch()], [cell("text", 120, 160, "", 12, "Bold", GREY, "MiddleCenter")] +
            [obj(n, [rt((x, 0), (22, 28), (0, 0.5), (0, 0.5)), img(c, cornerRadius=3)],
                 [obj("value", [stretch(), txt("", 12, "ExtraBold", "1E2A44", "MiddleCenter")])])
             for n, x, c in (("yc1", 24, "F8CC1B"), ("rc1", 56, "E53935"), ("yc2", 320, "F8CC1B"), ("rc2", 352, "E53935"))],
            active=False),
    ])


def goal_row():
    return row(24, [obj("text", [stretch(), txt("", 12, "Medium", DARK, "MiddleCenter")])], color="FFFFFF00")


info = obj("info", [top_left(0, -52, 400, 170)], [
    obj("t1_logo", [rt((60, -40), (56, 56), (0, 1), (0, 1)), img("FFFFFF", preserveAspect=True)]),
    obj("t2_logo", [rt((-60, -40), (56, 56), (1, 1), (1, 1)), img("FFFFFF", preserveAspect=True)]),
    obj("t1_name", [rt((70, -84), (140, 24), (0, 1), (0, 1)), txt("", 12, "ExtraBold", DARK, "MiddleCenter")]),
    obj("t2_name", [rt((-70, -84), (140, 24), (1, 1), (1, 1)), txt("", 12, "ExtraBold", DARK, "MiddleCenter")]),
    obj("score", [rt((0, -42), (110, 44), (0.5, 1), (0.5, 1)), txt("", 30, "ExtraBold", DARK, "MiddleCenter")]),
    obj("label", [rt((0, -80), (130, 22), (0.5, 1), (0.5, 1)), img(NAVY, cornerRadius=6)],
        [obj("text", [stretch(), txt("", 11, "Bold", "FFFFFF", "MiddleCenter")])], active=False),
    obj("t1_str", [rt((70, -106), (100, 6), (0, 1), (0, 1)), img("DDE4EE", cornerRadius=3)],
        [obj("fill", [stretch(), img("00CCFF", cornerRadius=3, imageType="Filled", fillMethod="Horizontal", fillOrigin=0)])]),
    obj("t2_str", [rt((-70, -106), (100, 6), (1, 1), (1, 1)), img("DDE4EE", cornerRadius=3)],
        [obj("fill", [stretch(), img("00CCFF", cornerRadius=3, imageType="Filled", fillMethod="Horizontal", fillOrigin=0)])]),
])

calendar = page("Fixture", {"type": "MenuFixture", "menuName": "CALENDAR", "statsGrid": "match/stats",
                            "goals1Grid": "match/goals1", "goals2Grid": "match/goals2",
                            "calendarGrid": "calendar", "fixtureGrid": "fixture"}, [
    {"template": "background"},
    listview("calendar", top_left(24, -88, 400, 540), cal_row, "CALENDAR", {"selRowColor": "FFFFFF"}),
    pill("btn_prev", top_left(318, -96, 44, 36), "<", "24406B", "FFFFFF", FIX, "MenuFixture", "PreviousPage_Click", 18),
    pill("btn_next", top_left(370, -96, 44, 36), ">", "24406B", "FFFFFF", FIX, "MenuFixture", "NextPage_Click", 18),
    listview("fixture", top_left(440, -88, 400, 592), fix_row, "", {"selRowColor": "E8F0FF"},
             extra=[obj("icon", [rt((-26, 0), (32, 32), (1, 0.5), (1, 0.5)), img("FFFFFF", preserveAspect=True)],
                        parent="header")]),
    obj("match", [top_left(856, -88, 400, 592), img(PANEL, cornerRadius=12)], [
        obj("title", [rt((0, 0), (0, 52), (0, 1), (1, 1), (0.5, 1)), img(NAVY, cornerRadius=12)],
            [obj("text", [rt((20, 0), (-40, 0), (0, 0), (1, 1), (0, 0.5)), txt("MATCH INFO", 18, "ExtraBold")])]),
        info,
        plain_grid("goals1", top_left(10, -196, 185, 130), goal_row()),
        plain_grid("goals2", top_left(205, -196, 185, 130), goal_row()),
        plain_grid("stats", top_left(0, -340, 400, 240), stat_row()),
    ]),
])
# ---------------------------------------------------------------- standings, status and phases
ST = "pages/status"


def rank_row(h=46, small=False):
    fs = 14 if small else 16
    cols = [("played", 400), ("won", 452), ("drawn", 504), ("lost", 556), ("gd", 608)] if not small else \
        [("played", 196), ("won", 224), ("drawn", 252), ("lost", 280), ("gd", 312)]
    children = [
        obj("qual", [rt((0, 0), (5, 0), (0, 0), (0, 1), (0, 0.5)), img("00BC00")], active=False),
        cell("rank", 10 if small else 16, 36, "", fs, "Bold", DARK, "MiddleCenter"),
        obj("pos", [rt((58, 0), (16, 16), (0, 0.5), (0, 0.5)), img("5A6680", preserveAspect=True)], active=False),
        icon("logo", 64 if small else 90, 24 if small else 30),
        cell("name", 84 if small else 118, 110 if small else 240, "", fs, "Medium"),
        obj("status", [rt((-12 if small else -30, 0), (18, 18), (1, 0.5), (1, 0.5)), img("FFFFFF", preserveAspect=True)],
            active=False),
        obj("cup", [rt((340, 0), (22, 22), (0, 0.5), (0, 0.5)), img("F8CC1B", preserveAspect=True,
                                                                     sprite="textures/ui/trophy_big.png")], active=False),
    ]
    for n, x in cols:
        children.append(cell(n, x, 44 if not small else 28, "", fs - 1, "Regular", "5A6680", "MiddleCenter"))
    children.append(cell("points", 660 if not small else 344, 52 if not small else 30, "", fs, "ExtraBold", DARK,
                         "MiddleCenter"))
    return row(h, children)


def col_labels(small=False):
    cols = [("P", 400), ("W", 452), ("D", 504), ("L", 556), ("GD", 608), ("PTS", 660)] if not small else \
        [("P", 196), ("W", 224), ("D", 252), ("L", 280), ("GD", 312), ("PTS", 344)]
    return [obj("col_" + t, [rt((x, 0), (52 if not small else 30, 0), (0, 0), (0, 1), (0, 0.5)),
                             txt(t, 13, "Bold", "9FB0CC", "MiddleCenter")], parent="header") for t, x in cols]


def legend(name, x):
    return obj(name, [rt((x, 0), (26, 26), (1, 0.5), (1, 0.5), (1, 0.5)), img("FFFFFF", preserveAspect=True)],
               [obj("text", [rt((-30, 0), (130, 24), (0, 0.5), (0, 0.5), (1, 0.5)),
                             txt("", 12, "Bold", "DCE4F2", "MiddleRight")])], active=False)


def result_row():
    return row(46, [
        obj("t1_name", [rt((-62, 0), (150, 0), (0.5, 0), (0.5, 1), (1, 0.5)), txt("", 15, "Medium", DARK, "MiddleRight")]),
        obj("t1_logo", [rt((-44, 0), (26, 26), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
        obj("pane", [rt((0, 0), (64, 30), (0.5, 0.5), (0.5, 0.5)), img(NAVY, cornerRadius=6)]),
        obj("t1_score", [rt((-16, 0), (24, 0), (0.5, 0), (0.5, 1)), txt("", 16, "ExtraBold", "FFFFFF", "MiddleCenter")]),
        obj("div", [rt((0, 0), (14, 0), (0.5, 0), (0.5, 1)), txt("", 16, "ExtraBold", "FFFFFF", "MiddleCenter")]),
        obj("t2_score", [rt((16, 0), (24, 0), (0.5, 0), (0.5, 1)), txt("", 16, "ExtraBold", "FFFFFF", "MiddleCenter")]),
        obj("t2_logo", [rt((44, 0), (26, 26), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
        obj("t2_name", [rt((62, 0), (150, 0), (0.5, 0), (0.5, 1), (0, 0.5)), txt("", 15, "Medium", DARK)]),
    ], color="FFFFFF00")


def tab_button(name, x, label, hname):
    return obj(name, [rt((x, 0), (234, 52), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFFFFF00", ray=True),
                      handler("/Hub/" + ST + "/league", "MenuStandings", hname)], [
        obj("text", [stretch(), txt(label, 16, "ExtraBold", "DBDBDB", "MiddleCenter")]),
        obj("line", [rt((0, 0), (140, 4), (0.5, 0), (0.5, 0), (0.5, 0)), img(LIME)], active=False)])


standings = page("league", {"type": "MenuStandings", "menuName": "Standings", "gridRank": "table",
                            "gridFixture": "fixture/list", "statusAsc1": "legend/asc1", "statusAsc2": "legend/asc2",
                            "statusRel": "legend/rel", "iconPosUp": "textures/ui/subs_in.png",
                            "iconPosFixed": "textures/ui/dash.png", "iconPosDown": "textures/ui/subs_out.png",
                            "iconAscent": "textures/ui/subs_in.png", "iconRelegation": "textures/ui/subs_out.png",
                            "iconSL": "textures/ui/trophy.png", "iconML": "textures/ui/trophy.png",
                            "iconQualified": "textures/ui/subs_in.png", "btnResults": "fixture/header/btn_weekResults",
                            "btnNextWeek": "fixture/header/btn_nextMatches", "wonScoreColor": "D7F500"}, [
    listview("table", top_left(24, -176, 740, 520), rank_row(), "", {"hideRowImage": False},
             extra=col_labels() + [obj("league", [rt((20, 0), (300, 0), (0, 0), (0, 1), (0, 0.5)),
                                                  txt("", 18, "ExtraBold")], parent="header")]),
    obj("legend", [top_left(360, -104, 600, 40)], [legend("asc1", -440), legend("asc2", -270), legend("rel", -10)]),
    obj("fixture", [top_left(788, -176, 468, 444), img(PANEL, cornerRadius=12)], [
        obj("header", [rt((0, 0), (0, 52), (0, 1), (1, 1), (0.5, 1)), img(NAVY, cornerRadius=12)], [
            tab_button("btn_weekResults", 0, "Week 1 Matches", "WeekResults_Click"),
            tab_button("btn_nextMatches", 234, "Next Matches", "NextMatches_Click")]),
        plain_grid("list", rt((0, -26), (0, -52), (0, 0), (1, 1), (0.5, 0.5)), result_row()),
    ]),
])
# the table's own header holds the league's name
standings["children"][0]["children"].append(obj("text", [rt((20, 0), (300, 0), (0, 0), (0, 1), (0, 0.5)),
                                                         txt("", 18, "ExtraBold")], parent="header"))


def tie_block(name, y):
    return obj(name, [rt((0, y), (0, 40), (0, 1), (1, 1), (0.5, 1)), img("FFFFFF", cornerRadius=8)], [
        obj("t1_name", [rt((-40, 0), (150, 0), (0.5, 0), (0.5, 1), (1, 0.5)), txt("", 13, "Bold", DARK, "MiddleRight")]),
        obj("t1_logo", [rt((-26, 0), (22, 22), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
        obj("score", [rt((0, 0), (40, 0), (0.5, 0), (0.5, 1)), txt("", 14, "ExtraBold", "FFFFFF", "MiddleCenter")]),
        obj("t2_logo", [rt((26, 0), (22, 22), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", preserveAspect=True)]),
        obj("t2_name", [rt((40, 0), (150, 0), (0.5, 0), (0.5, 1), (0, 0.5)), txt("", 13, "Bold", DARK)])])


def tie_row():
    return row(88, [tie_block("m1", 0), tie_block("m2", -46)], color="FFFFFF00")


def round_panel(name, x, w, header):
    return obj(name, [rt((x, -20), (w, 430), (0.5, 1), (0.5, 1), (0.5, 1)), img(NAVY + "CC", cornerRadius=12)], [
        obj(header, [rt((0, -8), (-20, 32), (0, 1), (1, 1), (0.5, 1)), txt("", 17, "ExtraBold", LIME, "MiddleCenter")]),
        obj("frame", [rt((0, -48), (-20, 360), (0, 1), (1, 1), (0.5, 1))], [
            plain_grid("grid", stretch(), tie_row())])])


rounds = page("rounds", {"type": "MenuRounds", "header1": "panel1/h1", "header2": "panel2/h2", "grid1": "panel1/frame/grid",
                         "grid2": "panel2/frame/grid", "panel1": "panel1", "panel2": "panel2"},
              [round_panel("panel1", -310, 480, "h1"), round_panel("panel2", 310, 480, "h2")])


def mini_rank_row():
    return rank_row(26, True)


group_row = row(150, [
    obj("header", [rt((0, 0), (0, 28), (0, 1), (1, 1), (0.5, 1)), img(NAVY, cornerRadius=8)],
        [obj("text", [rt((10, 0), (-20, 0), (0, 0), (1, 1), (0, 0.5)), txt("", 13, "ExtraBold")])]),
    obj("back", [rt((0, -14), (0, -28), (0, 0), (1, 1), (0.5, 0.5)), img("FFFFFF", cornerRadius=8)]),
    plain_grid("table", rt((0, -14), (0, -28), (0, 0), (1, 1), (0.5, 0.5)), mini_rank_row()),
], color="FFFFFF00")


def group_match(n, x):
    return obj("m%d" % n, [rt((x, 0), (150, 34), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFFFFF00")], [
        obj("t1_name", [rt((-24, 0), (50, 0), (0.5, 0), (0.5, 1), (1, 0.5)), txt("", 12, "Bold", DARK, "MiddleRight")]),
        obj("pane", [rt((0, 0), (44, 24), (0.5, 0.5), (0.5, 0.5)), img("DDE4EE", cornerRadius=5)]),
        obj("score", [rt((0, 0), (44, 24), (0.5, 0.5), (0.5, 0.5)), txt("", 12, "ExtraBold", "5A6680", "MiddleCenter")]),
        obj("t2_name", [rt((24, 0), (50, 0), (0.5, 0), (0.5, 1), (0, 0.5)), txt("", 12, "Bold", DARK)])])


week_row = row(40, [obj("week", [rt((8, 0), (70, 0), (0, 0), (0, 1), (0, 0.5))],
                        [obj("text", [stretch(), txt("", 12, "ExtraBold", GREY)])]),
                    group_match(1, 66), group_match(2, 220)])

groups_page = page("groups", {"type": "TabGroups", "phase": "Groups", "rankGrid": "rank/table", "groupsGrid": "all",
                              "fixtureGrid": "weeks"}, [
    listview("all", top_left(24, -20, 400, 430), group_row, "GROUPS", {"selRowColor": "FFFFFF00"}, color="FFFFFF00"),
    obj("rank", [top_left(440, -20, 420, 300)], [
        obj("header", [rt((0, 0), (0, 40), (0, 1), (1, 1), (0.5, 1)), img(NAVY, cornerRadius=10)],
            [obj("text", [rt((16, 0), (-32, 0), (0, 0), (1, 1), (0, 0.5)), txt("", 16, "ExtraBold")])]),
        obj("back", [rt((0, -40), (0, 112), (0, 1), (1, 1), (0.5, 1)), img("FFFFFF")]),
        plain_grid("table", rt((0, -40), (0, 112), (0, 1), (1, 1), (0.5, 1)), mini_rank_row()),
        obj("footer", [rt((0, 0), (0, 70), (0, 0), (1, 0), (0.5, 0))],
            [obj("status", [stretch()], [obj("text", [stretch(), txt("", 12, "Bold", "DCE4F2", "MiddleLeft", wrap=True)])])])]),
    obj("weeks_back", [top_left(876, -20, 380, 260), img("FFFFFF", cornerRadius=12)]),
    plain_grid("weeks", top_left(876, -30, 380, 250), week_row),
])

final_page = page("final", {"type": "TabFinal", "phase": "Final"}, [
    obj("panel", [rt((0, -60), (640, 260), (0.5, 1), (0.5, 1), (0.5, 1)), img(NAVY, cornerRadius=16)], [
        obj("t1_logo", [rt((-220, 20), (96, 96)), img("FFFFFF", preserveAspect=True)]),
        obj("t2_logo", [rt((220, 20), (96, 96)), img("FFFFFF", preserveAspect=True)]),
        obj("t1_name", [rt((-220, -70), (220, 30)), txt("", 18, "ExtraBold", "FFFFFF", "MiddleCenter")]),
        obj("t2_name", [rt((220, -70), (220, 30)), txt("", 18, "ExtraBold", "FFFFFF", "MiddleCenter")]),
        obj("pane", [rt((0, 20), (120, 56)), img(LIME, cornerRadius=10)]),
        obj("score", [rt((0, 20), (120, 56)), txt("V", 32, "ExtraBold", "1E2A44", "MiddleCenter")])])])
for c in final_page["children"][0]["children"]:
    pass
final_page["children"] = final_page["children"][0]["children"]

knockout = [page(n, {"type": t, "phase": p}, []) for n, t, p in (
    ("playoffs", "TabPlayoffs", "PlayoffSemiFinals"), ("r32", "TabRoundOf32", "RoundOf32"),
    ("r16", "TabRoundOf16", "RoundOf16"), ("qf", "TabQuarterFinals", "QuarterFinals"),
    ("sf", "TabSemiFinals", "SemiFinals"))]
phase_pages = [groups_page] + knockout + [final_page]

tournament = obj("tournament", [top_left(0, -160, 1280, 500), {"type": "Canvas"}, {"type": "CanvasGroup"},
                                {"type": "TabMenu", "menus": [p["name"] for p in phase_pages], "navButton": "None",
                                 "upperText": True}], [
    obj("buttons", [rt((24, 0), (0, 44), (0, 1), (1, 1), (0, 1))],
        [{"name": "btn", "template": "TabButton", "components": [dict(rt((0, 0), (200, 44), (0, 0.5), (0, 0.5), (0, 0.5)),
                                                                       override=True)]}]),
    obj("body", [rt((0, -22), (0, -44), (0, 0), (1, 1), (0.5, 0.5))], phase_pages + [rounds])])
for p in phase_pages:
    pass
tournament["components"][3]["menus"] = ["body/" + p["name"] for p in phase_pages]

status = page("status", {"type": "MenuStatus", "menuName": "Status", "id": 0, "leagueMenu": "league",
                         "tournamentMenu": "tournament",
                         "phaseMenus": ["tournament/body/" + p["name"] for p in phase_pages]},
              [standings, tournament])

# ---------------------------------------------------------------- player rankings
type_row = row(64, [icon("icon", 34, 32), cell("text", 64, 200, "", 16, "Bold")])
stats_row = row(54, [
    cell("rank", 10, 40, "", 15, "Bold", DARK, "MiddleCenter"),
    obj("photo", [rt((72, 0), (44, 44), (0, 0.5), (0, 0.5)), img("FFFFFF", preserveAspect=True)]),
    obj("crown", [rt((72, 22), (22, 16), (0, 0.5), (0, 0.5)), img("F8CC1B", preserveAspect=True,
                                                                  sprite="textures/ui/trophy_big.png")], active=False),
    cell("name", 104, 180, "", 15, "Bold"),
    obj("age", [rt((104, -12), (180, 16), (0, 0.5), (0, 0.5), (0, 0.5)), txt("", 11, "Medium", GREY)]),
    icon("t_logo", 310, 24), cell("t_name", 328, 130, "", 13, "Medium", "5A6680"),
    cell("pos", 470, 40, "", 13, "Bold", GREY, "MiddleCenter"), cell("apps", 520, 50, "", 14, "Regular", "5A6680", "MiddleCenter"),
    cell("value", 580, 60, "", 17, "ExtraBold", DARK, "MiddleCenter"), cell("rate", 650, 60, "", 14, "Regular", "5A6680", "MiddleCenter")])
stats = page("stats", {"type": "MenuStats", "menuName": "Stats", "maxRank": 20, "typeGrid": "types", "rankGrid": "rank",
                       "icons": ["textures/ui/trophy.png", "textures/ui/play.png", "textures/ui/lock.png",
                                 "textures/ui/card_yellow.png", "textures/ui/card_red.png"]}, [
    listview("types", top_left(24, -176, 280, 400), type_row, "RANKINGS", {"selRowColor": "FFE8BF"}),
    listview("rank", top_left(320, -176, 936, 444), stats_row, "", None,
             extra=[obj("text3", [rt((580, 0), (60, 0), (0, 0), (0, 1), (0, 0.5)), txt("Goals", 13, "Bold", "9FB0CC", "MiddleCenter")],
                        parent="header"),
                    obj("caption", [rt((0, 0), (300, 40)), txt("", 18, "Bold", GREY, "MiddleCenter")])]
             + [obj("col_" + t, [rt((x, 0), (w, 0), (0, 0), (0, 1), (0, 0.5)), txt(t, 13, "Bold", "9FB0CC", "MiddleCenter")],
                    parent="header") for t, x, w in (("PLAYER", 104, 180), ("TEAM", 328, 130), ("POS", 470, 40),
                                                      ("APPS", 520, 50), ("RATE", 650, 60))]),
])
# the ranking's header texts: "rank/header/text3" and the grid's caption "text"
stats["children"][1]["children"][-1]["parent"] = "header"
for c in stats["children"][1]["children"]:
    if c["name"] == "caption":
        c["name"] = "text"
        c.pop("parent", None)

# ---------------------------------------------------------------- the draw
def team_row():
    return row(34, [icon("logo", 20, 24), cell("name", 40, 150, "", 13, "Bold"), cell("region", 190, 50, "", 12, "Medium", GREY)])


def pot(name, x, y, title):
    return listview(name, top_left(x, y, 290, 200), team_row(), title, None)


draw = obj("Draw", [stretch(), {"type": "Canvas", "sortingOrder": 20}, {"type": "CanvasGroup"},
                    {"type": "MenuDraw", "btnNext": "footer/btn_next"}], [
    {"template": "background"},
    obj("title", [top_left(24, -16, 900, 48), txt("GROUP STAGE DRAW", 26, "ExtraBold", italic=True)]),
    obj("teams", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"},
                  {"type": "MenuDrawTeams", "grids": ["pot1", "pot2", "pot3", "pot4"]}],
        [pot("pot%d" % (i + 1), 24 + i * 312, -80, "POT %d" % (i + 1)) for i in range(4)]),
    obj("groups", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"},
                   {"type": "MenuDrawGroups", "grids": ["g%d" % (i + 1) for i in range(8)]}],
        [listview("g%d" % (i + 1), top_left(24 + (i % 4) * 312, -80 - (i // 4) * 270, 290, 250), team_row(), "", None)
         for i in range(8)]),
    obj("footer", [rt((0, 0), (0, 84), (0, 0), (1, 0), (0.5, 0)), img(NAVY + "E6")], [
        obj("org", [rt((24, 0), (700, 60), (0, 0.5), (0, 0.5), (0, 0.5))], [
            obj("logo", [rt((24, 0), (48, 48), (0, 0.5), (0, 0.5)), img("FFFFFF", preserveAspect=True)]),
            obj("name", [rt((60, 0), (640, 0), (0, 0), (0, 1), (0, 0.5)), txt("", 20, "ExtraBold")])]),
        obj("btn_next", [rt((-24, 0), (220, 56), (1, 0.5), (1, 0.5), (1, 0.5)), img(LIME, ray=True, cornerRadius=10),
                         {"type": "Button", "targetGraphic": "."}],
            [obj("text", [stretch(), txt("NEXT", 20, "ExtraBold", "0A1630", "MiddleCenter")])])])])
# each group's list is the grid itself: name the lines' lists by their group
for line_obj in draw["children"][3]["children"]:
    pass


# ---------------------------------------------------------------- tactics
TAC = "/UI_Tactics"
piece = obj("piece", [rt((0, 0), (66, 70), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", ray=True, cornerRadius=10),
                      {"type": "TacticalPlayer"}], [
    obj("photo", [rt((0, 8), (40, 40)), img("FFFFFF", preserveAspect=True)]),
    obj("name", [rt((0, 4), (-4, 18), (0, 0), (1, 0), (0.5, 0)), img("0A1630CC", cornerRadius=4)],
        [obj("label", [stretch(), txt("", 10, "Bold", "FFFFFF", "MiddleCenter")])]),
    obj("pos", [rt((4, -4), (26, 14), (0, 1), (0, 1), (0, 1)), txt("", 10, "ExtraBold", "0A1630", "MiddleLeft")]),
    obj("ovr", [rt((-4, -4), (26, 14), (1, 1), (1, 1), (1, 1)), txt("", 11, "ExtraBold", "0A1630", "MiddleRight")]),
    obj("down", [rt((-4, -20), (10, 10), (1, 1), (1, 1), (1, 1)), img("E53935", cornerRadius=2)], active=False),
    obj("posOvr", [rt((-16, -19), (22, 12), (1, 1), (1, 1), (1, 1)), txt("", 10, "Bold", "B50303", "MiddleRight")], active=False),
    obj("status", [rt((4, -20), (14, 14), (0, 1), (0, 1), (0, 1)), img("FFFFFF", preserveAspect=True)], active=False),
    obj("subs", [rt((-4, 24), (14, 14), (1, 0), (1, 0), (1, 0)), img("FFFFFF", preserveAspect=True)], active=False),
    obj("strength", [rt((0, -2), (-8, 4), (0, 0), (1, 0), (0.5, 1)), img("00000055", cornerRadius=2)],
        [obj("fill", [stretch(), img("00CC66", cornerRadius=2, imageType="Filled", fillMethod="Horizontal", fillOrigin=0)])],
        active=False)])
# the piece's name child is the text itself
piece["children"][1] = obj("name", [rt((0, 3), (-4, 16), (0, 0), (1, 0), (0.5, 0)), txt("", 10, "Bold", "0A1630", "MiddleCenter")])
slot = obj("slot", [rt((0, 0), (58, 58), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF55", cornerRadius=29), {"type": "BoardSlot"}])

pitch_lines = [
    obj("half", [rt((0, 270), (520, 3), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF66")]),
    obj("box", [rt((0, -226), (300, 110), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF22", cornerRadius=2)]),
    obj("circle", [rt((0, 270), (150, 150), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF22", cornerRadius=75)]),
]
board = obj("board", [top_left(24, -60, 560, 600), img("2E7D32", gradient="Vertical", gradientColor="1B5E20", cornerRadius=14),
                      {"type": "TacticsEditor"}], pitch_lines + [
    obj("header", [rt((0, -8), (-24, 36), (0, 1), (1, 1), (0.5, 1))], [
        obj("logo", [rt((20, 0), (30, 30), (0, 0.5), (0, 0.5)), img("FFFFFF", preserveAspect=True)]),
        obj("name", [rt((44, 0), (300, 0), (0, 0), (0, 1), (0, 0.5)), txt("", 18, "ExtraBold")]),
        obj("formation", [rt((-10, 0), (200, 0), (1, 0), (1, 1), (1, 0.5)), txt("", 18, "ExtraBold", LIME, "MiddleRight")])])])


def bar(name, y):
    return obj(name, [rt((0, y), (360, 34), (0, 1), (0, 1), (0, 1))], [
        obj("text", [rt((0, 0), (110, 0), (0, 0), (0, 1), (0, 0.5)), txt("", 14, "Bold", "DCE4F2")]),
        obj("bar", [rt((110, 0), (200, 10), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFFFFF22", cornerRadius=5)], [
            obj("fill", [stretch(), img("00CC66", cornerRadius=5, imageType="Filled", fillMethod="Horizontal", fillOrigin=0)]),
            obj("value", [rt((30, 0), (40, 20), (1, 0.5), (1, 0.5), (0.5, 0.5)), txt("", 13, "Bold", "FFFFFF", "MiddleCenter")])])])


def badge(name, x, y, color="00CC66"):
    return obj(name, [rt((x, y), (56, 40), (0, 1), (0, 1), (0, 1)), img(color, cornerRadius=8)],
               [obj("value", [stretch(), txt("", 20, "ExtraBold", "0A1630", "MiddleCenter")])])


details = obj("details", [top_left(840, -60, 416, 572), img(NAVY + "E6", cornerRadius=14)], [
    obj("info", [stretch()], [
        obj("photo", [rt((20, -20), (90, 90), (0, 1), (0, 1), (0, 1)), img("FFFFFF", preserveAspect=True)]),
        obj("name", [rt((124, -22), (270, 28), (0, 1), (0, 1), (0, 1)), txt("", 20, "ExtraBold")]),
        obj("pos", [rt((124, -60), (50, 28), (0, 1), (0, 1), (0, 1)), img("1E56D8", cornerRadius=6)],
            [obj("value", [stretch(), txt("", 14, "ExtraBold", "FFFFFF", "MiddleCenter")])]),
        obj("foot", [rt((184, -60), (28, 28), (0, 1), (0, 1), (0, 1)), img("FFFFFF", preserveAspect=True)]),
        obj("height", [rt((224, -56), (100, 36), (0, 1), (0, 1), (0, 1)), txt("", 12, "Bold", "9FB0CC", wrap=True)]),
        badge("ovr", 336, -56),
        obj("ovrs", [rt((300, -56), (110, 40), (0, 1), (0, 1), (0, 1))], [badge("ovr", 0, 0), badge("posOvr", 60, 0, "F8CC1B")],
            active=False),
        obj("status", [rt((20, -122), (300, 30), (0, 1), (0, 1), (0, 1))], [
            obj("icon", [rt((0, 0), (24, 24), (0, 0.5), (0, 0.5), (0, 0.5)), img("FFFFFF", preserveAspect=True)]),
            obj("text", [rt((34, 0), (240, 0), (0, 0), (0, 1), (0, 0.5)), txt("", 15, "Bold", LIME)])]),
        bar("morale", -160), bar("condition", -196)]),
    obj("viewer", [rt((-20, 18), (140, 200), (1, 0), (1, 0), (1, 0))], [{"template": "PositionViewer"}]),
])
details["children"][1] = {"name": "viewer", "template": "PositionViewer",
                          "scale": [0.8, 0.8, 1],
                          "components": [dict(rt((-16, 24), (120, 176), (1, 0), (1, 0), (1, 0)), override=True)]}
chart = {"name": "chart", "template": "AbilityChart", "scale": [0.72, 0.72, 1],
         "components": [dict(rt((140, 150), (200, 200), (0, 0), (0, 0), (0.5, 0.5)), override=True)]}
details["children"].append(chart)

lineup_row = row(30, [obj("pos", [rt((22, 0), (36, 22), (0, 0.5), (0, 0.5)), img("1E56D8", cornerRadius=4)],
                          [obj("value", [stretch(), txt("", 11, "ExtraBold", "FFFFFF", "MiddleCenter")])]),
                      cell("name", 46, 140, "", 13, "Bold"),
                      obj("ovr", [rt((-20, 0), (32, 22), (1, 0.5), (1, 0.5)), img("00CC66", cornerRadius=4)],
                          [obj("value", [stretch(), txt("", 12, "ExtraBold", "0A1630", "MiddleCenter")])])])

tactics_panel = obj("tactics", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"},
                                {"type": "TacticsPanel", "menuName": "Tactics", "content": "content",
                                 "playerTemplate": "content/piece", "pointTemplate": "content/slot",
                                 "abilityChart": "details/chart", "positionViewer": "details/viewer",
"activePoints": [1, 3, 5, 8, 16, 20, 21, 19],
                                 "boardOffset": [304, 270]}], [
    board,
    obj("subs", [top_left(596, -60, 232, 600), img(NAVY + "CC", cornerRadius=14)], [
        obj("header", [rt((0, -6), (-16, 34), (0, 1), (1, 1), (0.5, 1))],
            [obj("text", [stretch(), txt("Substitutes", 15, "ExtraBold", "FFFFFF", "MiddleCenter")])]),
        obj("row", [rt((620 - 596 + 18, -112), (0, 0), (0, 1), (0, 1))])]),
    details,
    obj("content", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}], [slot, piece]),
])
# bench rows: the template's place in the content layer's space (centre-based)
tactics_panel["children"][1]["children"][1] = obj("row", [rt((-640 + 596 + 44, 360 - 60 - 82), (0, 0), (0.5, 0.5), (0.5, 0.5))])
# the board's pitch slots stand at board places from the board's centre line, in content space
tactics_panel["components"][3]["boardOffset"] = [-640 + 24 + 280, 360 - 60 - 300 - 40 + 330]


def slider(name, x, vertical):
    if vertical:
        r = rt((x, 0), (30, 160), (0.5, 0.5), (0.5, 0.5))
    else:
        r = rt((0, x), (200, 30), (0.5, 0.5), (0.5, 0.5))
    return obj(name, [r, img("FFFFFF22", ray=True, cornerRadius=6),
                      {"type": "Slider", "handleRect": "area/handle", "direction": "BottomToTop" if vertical else "LeftToRight",
                       "minValue": -5, "maxValue": 5, "wholeNumbers": True, "value": 0}], [
        obj("area", [stretch()], [obj("handle", [rt((0, 0), (0, 30) if vertical else (30, 0), (0.5, 0.5), (0.5, 0.5)),
                                                img(LIME, cornerRadius=12)])]),
        obj("value", [rt((0, -24) if vertical else (130, 0), (50, 20), (0.5, 0) if vertical else (0.5, 0.5),
                         (0.5, 0) if vertical else (0.5, 0.5)), txt("0", 13, "Bold", "FFFFFF", "MiddleCenter")]),
        obj("label", [rt((0, 22) if vertical else (-140, 0), (60, 20), (0.5, 1) if vertical else (0.5, 0.5),
                         (0.5, 1) if vertical else (0.5, 0.5)), txt(name.upper(), 12, "ExtraBold", "9FB0CC", "MiddleCenter")])])


def group_img(name, y, color):
    return obj(name, [rt((0, y), (200, 14), (0.5, 0.5), (0.5, 0.5)), img(color)],
               [obj("line", [rt((0, 0), (220, 2), (0.5, 0.5), (0.5, 0.5)), img(color)])] if name in ("def", "mid", "fwd") else None)


def pos_editor(name, x, title):
    return obj(name, [top_left(x, -60, 600, 600), img(NAVY + "CC", cornerRadius=14),
                      {"type": "PositionEditor", "rateVP": 14, "rateHP": 26, "slidersVP": "slidersVP",
                       "slidersHP": "slidersHP", "setControl": "selector"}], [
        obj("title", [rt((0, -10), (-20, 34), (0, 1), (1, 1), (0.5, 1)), txt(title, 18, "ExtraBold", LIME, "MiddleCenter")]),
        obj("pitch", [rt((-120, -10), (260, 440), (0.5, 0.5), (0.5, 0.5)),
                      img("2E7D32", gradient="Vertical", gradientColor="1B5E20", cornerRadius=10)], [
            obj("half", [rt((0, 0), (0, 2), (0, 0.5), (1, 0.5)), img("FFFFFF55")]),
            obj("circle", [rt((0, 0), (90, 90)), img("FFFFFF22", cornerRadius=45)]),
            obj("box", [rt((0, 0), (130, 60), (0.5, 0), (0.5, 0), (0.5, 0)), img("FFFFFF22", cornerRadius=2)]),
            obj("goal", [rt((0, 0), (60, 8), (0.5, 0), (0.5, 0), (0.5, 0)), img("FFFFFF66", cornerRadius=2)])]),
        group_img("fwd", 110, "E53935"), group_img("am", 50, "FB8C00"), group_img("mid", -10, "1E88E5"),
        group_img("dm", -70, "00ACC1"), group_img("def", -130, "43A047"),
        obj("player", [rt((0, 0), (18, 18), (0.5, 0.5), (0.5, 0.5)), img("FFFFFF", cornerRadius=9)]),
        obj("keeper", [rt((-120, -214), (18, 18), (0.5, 0.5), (0.5, 0.5)), img("FDD835", cornerRadius=9)]),
        obj("slidersVP", [rt((150, -10), (240, 300), (0.5, 0.5), (0.5, 0.5))],
            [slider("def", -80, True), slider("mid", 0, True), slider("fwd", 80, True)]),
        obj("slidersHP", [rt((150, -10), (240, 300), (0.5, 0.5), (0.5, 0.5))],
            [slider("fwd", 80, False), slider("mid", 0, False), slider("def", -80, False)], active=False),
        {"name": "selector", "template": "SetControl", "components": [dict(rt((150, 40), (260, 60), (0.5, 0), (0.5, 0), (0.5, 0)),
                                                                           override=True),
                                                                      {"type": "SetControl", "override": True,
                                                                       "items": ["Vertical", "Horizontal"], "startIndex": 0}]},
    ])


# group images sit on the editor's left pitch
ed_def = pos_editor("defensive", 24, "DEFENSIVE")
ed_off = pos_editor("offensive", 656, "OFFENSIVE")
for ed in (ed_def, ed_off):
    for c in ed["children"]:
        if c["name"] in ("fwd", "am", "mid", "dm", "def"):
            c["components"][0]["anchoredPosition"][0] = -120

positioning = obj("positioning", [stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"},
                                  {"type": "PositioningPanel", "menuName": "Positioning", "editorDef": "defensive",
                                   "editorOff": "offensive"}], [ed_def, ed_off])

ui_tactics = obj("UI_Tactics", [stretch(), {"type": "Canvas", "sortingOrder": 30}, {"type": "CanvasGroup"},
                                {"type": "TabMenu", "menus": ["tabs/tactics", "tabs/positioning"], "navButton": "Back",
                                 "dontDestroyOnload": True, "qdnDestroyMenus": ["tabs/positioning"], "upperText": True}], [
    {"template": "background"},
    obj("buttons", [rt((24, -8), (0, 44), (0, 1), (1, 1), (0, 1))],
        [{"name": "btn", "template": "TabButton", "components": [dict(rt((0, 0), (200, 44), (0, 0.5), (0, 0.5), (0, 0.5)),
                                                                       override=True)]}]),
    obj("tabs", [stretch()], [tactics_panel, positioning])])

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content")
for path, doc in (("templates/MenuFixture.json", calendar), ("templates/MenuStatus.json", status),
                  ("templates/MenuStats.json", stats), ("templates/MenuDraw.json", draw),
                  ("templates/UI_Tactics.json", ui_tactics)):
    os.makedirs(os.path.dirname(os.path.join(content, path)), exist_ok=True)
    with open(os.path.join(content, path), "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=1) + "\n")
