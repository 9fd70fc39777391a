#!/usr/bin/env python3
"""Writes the developer scenes under content/scenes/: the rendering benchmark "_benchmark", the
prototype ball "_ball", kick "_kick", physics "_physics", goal "_goal" and footballer "_player"
scenes and the small test scripts' scene "_test_scripts". The pitch, the goal and the ball's
models are taken from the match scene content/scenes/_game.json. Usage:
tools/scenes/dev_scenes.py [CONTENT]."""
import copy
import json
import math
import os
import sys

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content")
with open(os.path.join(content, "scenes", "_game.json"), encoding="utf-8") as f:
    game = {o.get("name"): o for o in json.load(f)["objects"]}

# ---------------------------------------------------------------- helpers
def rt(pos=(0, 0), size=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}

def img(color="FFFFFF", ray=False, **kw):
    d = {"type": "Image", "color": color}
    if not ray: d["raycastTarget"] = False
    d.update(kw)
    return d

def txt(text="", size=16, weight="Regular", color="FFFFFF", align="MiddleLeft"):
    return {"type": "Text", "text": text, "font": "Inter", "weight": weight, "fontSize": size, "alignment": align,
            "color": color, "raycastTarget": False, "wrap": False}

def obj(name, comps=None, children=None, **kw):
    o = {"name": name, "components": comps or []}
    if children: o["children"] = children
    o.update(kw)
    return o

def r3(v):
    return [round(x, 4) for x in v]

def look(pos, target):
    """Euler angles (degrees) turning +z from pos towards target, as the engine reads them."""
    dx, dy, dz = (target[i] - pos[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return r3([pitch, yaw, 0])

def camera(name, pos, target, fov=50, **kw):
    c = {"type": "Camera", "backgroundColor": "0B1226", "farClipPlane": 600, "fieldOfView": fov, "nearClipPlane": 0.3}
    c.update(kw)
    return obj(name, [c, {"type": "AudioListener"}], position=r3(pos), rotation=look(pos, target), tag="MainCamera")

def light(shadows="Soft"):
    o = copy.deepcopy(game["Light"])
    o["components"][0]["shadows"] = shadows
    return o

def pitch():
    """The match scene's ground, grass and lines, without the match's own pitch logic."""
    src = game["Pitch"]
    keep = [copy.deepcopy(c) for c in src["children"] if c["name"] in ("ground", "grass", "lines")]
    return obj("Pitch", [], keep)

def goal(name, pos, yaw):
    src = copy.deepcopy(game["Goal1"])
    kids = [c for c in src["children"] if not c["name"].startswith("confetti")]
    return obj(name, [], kids, position=r3(pos), rotation=[0, yaw, 0])

def ball(name, pos, extra):
    """The match ball's body and skin, driven by the prototype ball instead of the match's."""
    src = game["Ball"]
    comps = [copy.deepcopy(c) for c in src["components"] if c["type"] in ("Rigidbody", "SphereCollider")]
    skin = [copy.deepcopy(c) for c in src["children"] if c["name"] == "skin"]
    return obj(name, comps + [dict({"type": "Ball2"}, **extra)], skin, position=r3(pos), scale=[0.11, 0.11, 0.11],
               layer=src.get("layer", 8))

def point(name, pos, **kw):
    return obj(name, [], position=r3(pos), **kw)

def marker(name, pos, color, size=0.3, mesh="Sphere"):
    return obj(name, [{"type": "MeshRenderer", "mesh": mesh, "shader": "Unlit", "color": color, "castShadows": False}],
               position=r3(pos), scale=[size, size, size])

def canvas(children):
    return obj("Canvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}], children)

def caption(title, lines):
    """A dark card at the top left naming the scene and what it shows."""
    rows = [obj("title", [rt((16, -12), (520, 30), (0, 1), pivot=(0, 1)), txt(title, 22, "Bold", "C6F432")])]
    for i, line in enumerate(lines):
        rows.append(obj("line%d" % (i + 1), [rt((16, -46 - 24 * i), (520, 22), (0, 1), pivot=(0, 1)),
                                              txt(line, 15, "Medium", "E8EEF8")]))
    h = 56 + 24 * len(lines)
    return obj("caption", [rt((16, -16), (552, h), (0, 1), pivot=(0, 1)), img("0A1630DD", cornerRadius=10)], rows)

def write(name, objects):
    path = os.path.join(content, "scenes", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps({"objects": objects}, indent=1) + "\n")

# ---------------------------------------------------------------- the rendering benchmark
BENCH = "/Benchmark"
SWITCHES = [("culling", "Culling", None), ("motion", "Motion", "Motion_Changed"), ("crowds", "Crowds", "Crowds_Changed"),
            ("crowdAnim", "Crowd animation", None), ("shadows", "Shadows", "Shadows_Changed"),
            ("highTexture", "High textures", "HighTexture_Changed"),
            ("antiAliasing", "Anti-aliasing", "AntiAliasing_Changed"), ("stadium", "Stadium", "Stadium_Changed")]
SWITCH_ON = {"antiAliasing": False}

def switch(i, key, label, handler):
    on = SWITCH_ON.get(key, True)
    t = {"type": "Toggle", "graphic": "box/check", "isOn": on}
    if handler: t["onValueChanged"] = [{"target": BENCH, "type": "Benchmark", "handler": handler}]
    return obj(key, [rt((0, -44 * i), (220, 38), (0, 1), pivot=(0, 1)), img("13294BCC", ray=True, cornerRadius=8), t],
               [obj("box", [rt((22, 0), (24, 24), (0, 0.5)), img("FFFFFF", cornerRadius=5)],
                    [obj("check", [rt((0, 0), (14, 14)), img("2EA043", cornerRadius=3)])]),
                obj("label", [rt((46, 0), (170, 26), (0, 0.5), pivot=(0, 0.5)), txt(label, 15, "SemiBold")])])

def panel_button(i, name, label, handler, width=220):
    return obj(name, [rt((0, -44 * i), (width, 38), (0, 1), pivot=(0, 1)), img("C6F432", ray=True, cornerRadius=8),
                      {"type": "Button", "targetGraphic": ".",
                       "onClick": [{"target": BENCH, "type": "Benchmark", "handler": handler}]}],
               [obj("label", [rt((0, 0), (width - 20, 26)), txt(label, 15, "Bold", "0A1630", "MiddleCenter")])])

def object_sets():
    sets = []
    for k in range(1, 8):
        kids = []
        n = 16 * k
        for i in range(n):
            ring = 1 + i % 3
            a = 2 * math.pi * i / n
            r = 8 + 5 * ring
            mesh = "Sphere" if i % 2 else "Cube"
            comps = [{"type": "MeshRenderer", "mesh": mesh, "color": "FFFFFF"},
                     {"type": "PhyTest", "maxHeigth": 4 + ring, "minHeigth": 0.5},
                     {"type": "TestObj", "testType": "MPB" if i % 3 == 0 else "Instance"}]
            kids.append(obj("obj%d" % (i + 1), comps, position=r3([r * math.cos(a), 1 + i % 4, r * math.sin(a)]),
                            scale=[0.8, 0.8, 0.8]))
        sets.append(obj("objs%d" % k, [], kids, active=(k == 1)))
    return sets

def benchmark():
    grass_mats = [{"texture": "textures/stadium/grass_a1.png", "scale": [12, 12]},
                  {"texture": "textures/stadium/grass_b1.png", "scale": [12, 12]},
                  {"texture": "textures/stadium/grass_detail.png", "color": "7FBF5A", "scale": [30, 30]}]
    b = {"type": "Benchmark", "eye": "/eye", "cam": "/eye/cam", "sceneLight": "/Light", "colliderBox": "/colliderBox",
         "grassRenderer": "/Pitch/grass", "grassMats": grass_mats, "grass": 0, "objs": 1,
         "grassLabel": "/Canvas/panel/grass/label", "objsLabel": "/Canvas/panel/objs/label",
         "fpsLabel": "/Canvas/fps/label", "stadiumScene": "_stadium1", "sweepFrames": 26, "sweepWarmup": 4}
    for k in range(1, 8): b["objs%d" % k] = "/objs%d" % k
    for key, _, _ in SWITCHES: b[key] = "/Canvas/panel/" + key
    cam = camera("cam", (0, 24, -66), (0, 0, 0), 50)
    eye = obj("eye", [], [dict(cam, position=cam["position"], rotation=cam["rotation"])])
    box = obj("colliderBox", [{"type": "MeshRenderer", "mesh": "Cube", "color": "3A6FD8"},
                              {"type": "BoxCollider", "size": [1, 1, 1]}], position=[0, 1, 0], scale=[2, 2, 2])
    rows = [switch(i, key, label, h) for i, (key, label, h) in enumerate(SWITCHES)]
    n = len(SWITCHES)
    rows += [panel_button(n, "grass", "Grass 1", "NextGrass_Click"), panel_button(n + 1, "objs", "Objects 1", "NextObjs_Click"),
             panel_button(n + 2, "pause", "Pause / turn", "Pause_Click")]
    panel = obj("panel", [rt((16, -16), (220, 44 * (n + 3)), (0, 1), pivot=(0, 1))], rows)
    fps = obj("fps", [rt((-16, -16), (200, 44), (1, 1), pivot=(1, 1)), img("0A1630DD", cornerRadius=10)],
              [obj("label", [rt((0, 0), (180, 30)), txt("-- fps", 22, "Bold", "C6F432", "MiddleCenter")])])
    write("_benchmark", [obj("Benchmark", [b]), light("Soft"), eye, pitch(), goal("Goal1", (-52.5, 0, 0), 90),
                         goal("Goal2", (52.5, 0, 0), -90), box] + object_sets() + [canvas([panel, fps])])

# ---------------------------------------------------------------- prototype ball
def ball_scene():
    extra = {"pointCount": 10, "curveSide": 1, "curveDistance": 3, "start": "/start", "target": "/target",
             "boxObj": "/box", "targetObj": "/landing", "kickAngle": 32, "kickOnStart": True}
    rig = obj("CameraRig", [{"type": "CameraController2", "target": "/Ball", "moveSpeed": 1.5}],
              [camera("cam", (7, 3.5, 5), (0, 0.3, -2))], position=[0, 0, 0])
    objs = [light(), rig, pitch(),
            ball("Ball", (0, 0.11, 0), extra), point("start", (0, 0, 0)), point("target", (4, 0, 18)),
            point("box", (0, 0, 0)), marker("landing", (6, 0.02, 16), "FF5A36", 0.6),
            canvas([caption("Prototype ball", ["Struck at the start to land on the red mark (Space again)",
                                               "Yellow: a curve of 3 m bulge from start to target"])])]
    write("_ball", objs)

# ---------------------------------------------------------------- prototype kick
def kick_scene():
    k = {"type": "KickTest", "cam": "/cam", "goal": "/Goal", "ball": "/Ball", "shotDirection": "/shotDirection",
         "trail": "/trail", "min": 0, "max": 10,
         "demoSwipe": [[0.5, 0.18], [0.505, 0.23], [0.515, 0.28], [0.53, 0.33], [0.545, 0.38], [0.56, 0.42],
                       [0.57, 0.46], [0.575, 0.5]]}
    objs = [light(), camera("cam", (0, 2.2, -17.5), (0, 1.2, 0)), pitch(), goal("Goal", (0, 0, 0), 180),
            ball("Ball", (0, 0.11, -11), {}), point("shotDirection", (0, 0.11, -11)),
            obj("trail", [{"type": "SwipeTrail", "time": 1, "width": 0.08, "color": "FFFFFF"}]),
            obj("KickTest", [k]),
            canvas([caption("Prototype kick", ["Swipe from the ball: white trail, yellow shot line",
                                               "Red and blue: the swipe on the shot's planes"])])]
    write("_kick", objs)

# ---------------------------------------------------------------- prototype physics
def physics_scene():
    kids = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        comps = [{"type": "MeshRenderer", "mesh": "Sphere" if i % 2 else "Cube", "color": "FFFFFF"},
                 {"type": "PhyTest", "maxHeigth": 3 + i % 4, "minHeigth": 0.3},
                 {"type": "TestObj", "testType": "MPB" if i % 2 else "Instance"}]
        if i % 6 == 0:
            comps.append({"type": "CharacterController", "radius": 0.4, "height": 0.8})
        kids.append(obj("obj%d" % (i + 1), comps, position=r3([6 * math.cos(a), 0.3 + (i % 5) * 0.6, 6 * math.sin(a)]),
                        scale=[0.7, 0.7, 0.7]))
    objs = [light(), camera("cam", (0, 6, -15), (0, 2, 0)), pitch(), obj("objects", [], kids),
            canvas([caption("Prototype physics", ["Objects bounce between their two heights",
                                                  "Each turn draws a new speed of 3 to 6 m/s"])])]
    write("_physics", objs)

# ---------------------------------------------------------------- prototype goal
def goal_scene():
    g = goal("Goal", (0, 0, 0), 180)
    for c in g["children"]:
        if c["name"] == "box":
            c["components"].append({"type": "GoalTest", "ball1": "/Ball", "ball2": "/spot", "collider": "/Goal/box",
                                    "label": "/Canvas/caption/line3"})
    extra = {"targetObj": "/aim", "kickAngle": 16, "kickOnStart": True}
    objs = [light(), camera("cam", (5, 2.6, -19), (0, 1, 0)), pitch(), g, ball("Ball", (0.8, 0.11, -11), extra),
            point("spot", (0.8, 0.11, -11)), point("aim", (-1.6, 0.11, 1.2)),
            canvas([caption("Prototype goal", ["A ray from the spot through the ball against the goal's box",
                                               "Green: on target, red: wide", "No goal yet"])])]
    write("_goal", objs)

# ---------------------------------------------------------------- prototype footballer
def player_scene():
    with open(os.path.join(content, "templates", "player.json"), encoding="utf-8") as f:
        look = next(c for c in json.load(f)["components"] if c["type"] == "LookController")
    footballer = obj("Player2", [
        {"type": "ModelInstance", "model": "models/player.glb"},
        {"type": "Animator", "controller": "animators/footballer.json"},
        {"type": "CharacterController", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
        look,
        {"type": "CharacterMotor2", "rotationSpeed": 6, "speedDampTime": 0.1,
         "sc": {"maxSpeed": 7, "acceleration": 4, "deceleration": 8}},
        {"type": "CharacterLocomotion2", "runSpeedRate": 0.75, "sprintSpeedRate": 1},
        {"type": "Player2", "isLook": True, "speedRate": 0.75, "moveTarget": "/point1", "lookTarget": "/Ball",
         "ballPoint": "/Player2/ballPoint", "points": ["/point1", "/point2"], "headPref": "head1"}],
        [point("ballPoint", (0.12, 0.11, 0.45))], position=[-6, 0, -4], rotation=[0, 30, 0])
    rig = obj("CameraRig", [{"type": "CameraController2", "target": "/Player2", "moveSpeed": 2}],
              [camera("cam", (5, 3.5, 8), (0, 1, 0))], position=[-6, 0, -4])
    objs = [light(), rig, pitch(), obj("InputManager", [{"type": "InputManager"}]), footballer,
            ball("Ball", (2, 0.11, 6), {}), marker("point1", (2, 0.02, 4), "C6F432", 0.5, "Cube"),
            point("point2", (-4, 0, 8)),
            canvas([caption("Prototype footballer", ["He walks to the green mark, facing the ball",
                                                     "Arrow keys: dribble; Shift: sprint; Space: replay"])])]
    for o in objs:
        if o["name"] == "point1":
            o["scale"] = [0.5, 0.02, 0.5]
    write("_player", objs)

# ---------------------------------------------------------------- the small test scripts
def polygon(name, corners):
    n = len(corners)
    kids = [obj("p%d" % i, [{"type": "PointControl",
                              "contactPoints": ["/Areas/%s/p%d" % (name, (i - 1) % n), "/Areas/%s/p%d" % (name, (i + 1) % n)]}],
                position=r3(c)) for i, c in enumerate(corners)]
    return obj(name, [{"type": "PolygonControl", "id": name, "destroy": False}], kids)

def test_scripts_scene():
    areas = obj("Areas", [{"type": "AreaTesting", "testObj": "/runner"}],
                [polygon("left", [(-14, 0, -2), (-14, 0, 8), (-4, 0, 8), (-4, 0, -2)]),
                 polygon("right", [(4, 0, -2), (4, 0, 8), (14, 0, 8), (14, 0, -2)])])
    mono = {"type": "TestMono", "method": 1, "targetRadius": 0.6, "targetMoveDistance": 32, "targetSpeed": 3,
            "objSpeed": 5, "target": "/runner", "obj": "/chaser", "ipoint": "/ipoint", "startActive": True}
    body = obj("body", [{"type": "TestBody", "ball": "/Ball", "footL": "/body/footL", "footR": "/body/footR", "speed": 1.5}],
               [obj("torso", [{"type": "MeshRenderer", "mesh": "Cube", "color": "3A6FD8"}], position=[0, 0.9, 0],
                    scale=[0.6, 1.2, 0.35]),
                obj("footL", [{"type": "MeshRenderer", "mesh": "Cube", "color": "FFFFFF"}], position=[-0.2, 0.06, 0],
                    scale=[0.16, 0.12, 0.32]),
                obj("footR", [{"type": "MeshRenderer", "mesh": "Cube", "color": "FF5A36"}], position=[0.2, 0.06, 0],
                    scale=[0.16, 0.12, 0.32])], position=[-1, 0, -9])
    objs = [light(), camera("cam", (0, 14, -20), (0, 0, 2)), pitch(), areas,
            dict(marker("runner", (-16, 0.5, 3), "FF5A36", 0.8), rotation=[0, 90, 0]), marker("chaser", (-8, 0.5, -6), "C6F432", 0.8),
            marker("ipoint", (0, 0.05, 0), "FFE14D", 0.3), obj("TestMono", [mono]),
            obj("TestAngle", [{"type": "TestAngle", "direction": "/chaser", "target": "/runner"}]),
            body, ball("Ball", (2, 0.11, -5), {}),
            obj("coloured", [], [obj("c%d" % i, [{"type": "MeshRenderer", "mesh": "Cube", "color": "FFFFFF"},
                                                 {"type": "TestObj", "testType": ["None", "Instance", "MPB"][i % 3]}],
                                     position=[-6 + 2 * i, 0.5, 12]) for i in range(7)]),
            canvas([caption("Small test scripts", ["Outline: the area holding the red runner",
                                                   "Green chases the runner through the yellow meeting point",
                                                   "Blue body walks on its right foot to the ball"])])]
    write("_test_scripts", objs)

benchmark()
ball_scene()
kick_scene()
physics_scene()
goal_scene()
player_scene()
test_scripts_scene()
