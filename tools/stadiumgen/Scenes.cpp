#include "Scenes.h"

#include <cmath>
#include <string>
#include <vector>

#include "Layout.h"
#include "Models.h"
#include "SetPieces.h"
#include "WeatherModels.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace stadiumgen {

namespace {
using platform::Json;
using platform::Vector3;

const std::string kModels = "models/stadium/";
const std::string kTextures = "textures/stadium/";
const std::string kSounds = "sounds/";

// Layers the scenes use.
constexpr int kIgnoreLayer = 2, kBallLayer = 8, kGroundLayer = 11;

Json Vec(float x, float y, float z) { return Json::array({x, y, z}); }

Json Component(const std::string& type, Json fields = Json::object()) {
  fields["type"] = type;
  return fields;
}

Json Object(const std::string& name, Json components = Json::array(), Json children = Json::array()) {
  Json o{{"name", name}};
  if (!components.empty()) o["components"] = std::move(components);
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

// A renderer whose mesh and material come from a node of a model.
Json ModelParts(const std::string& model, const std::string& node, int renderers = 1, bool castShadows = true,
                bool receiveShadows = true) {
  Json list = Json::array();
  for (int i = 0; i < renderers; ++i)
    list.push_back(Component("MeshRenderer", {{"castShadows", castShadows}, {"receiveShadows", receiveShadows}}));
  list.push_back(Component("ModelMesh", {{"model", kModels + model}, {"node", node}}));
  return list;
}

Json Material(float friction, float bounciness, const char* bounceCombine = "Average") {
  return {{"friction", friction}, {"bounciness", bounciness}, {"bounceCombine", bounceCombine}};
}

// The ball and the predictor's ghost must fly alike: one body and one collider set for both.
// No air drag: a kick flies its closed-form plan (launch, apex, landing) as the game works it
// out. A rolling ball spins, so its angular drag slows it on the ground as the air drag did.
Json BallBody() {
  return Component("Rigidbody", {{"mass", 0.43f},
                                 {"drag", 0.0f},
                                 {"angularDrag", 1.6f},
                                 {"interpolation", "Interpolate"},
                                 {"collisionDetection", "Continuous"}});
}
Json BallCollider() { return Component("SphereCollider", {{"radius", 1}, {"material", Material(0.5f, 0.6f)}}); }
Json GroundMaterial() { return Material(0.6f, 0.6f); }

// ---- authored polygons ----

struct Rect {
  float x0, x1, z0, z1;
};

// A polygon's corners as children linked into a ring; corners run clockwise seen from above,
// the inside on the right of each edge.
Json Polygon(const std::string& path, const std::string& name, const std::vector<platform::Vector3>& corners) {
  Json children = Json::array();
  size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    std::string prev = path + "/" + name + "/p" + std::to_string((i + n - 1) % n);
    std::string next = path + "/" + name + "/p" + std::to_string((i + 1) % n);
    Json point = Object("p" + std::to_string(i), Json::array({Component("PointControl", {{"contactPoints", {prev, next}}})}));
    point["position"] = Vec(corners[i].x, 0, corners[i].z);
    children.push_back(point);
  }
  return Object(name, Json::array({Component("PolygonControl", {{"id", name}})}), children);
}

Json Polygon(const std::string& path, const std::string& name, Rect r) {
  return Polygon(path, name, {{r.x0, 0, r.z0}, {r.x0, 0, r.z1}, {r.x1, 0, r.z1}, {r.x1, 0, r.z0}});
}

// The 25 zones of the side that defends the goal at x = -52.5 and attacks towards +x; the
// other side's are the same turned by 180 degrees. +z is the attackers' left.
std::vector<std::pair<std::string, Rect>> Zones() {
  return {{"gk", {-52.5f, -36, -20.16f, 20.16f}},      {"def", {-52.5f, 0, -34, 34}},
          {"gkBall", {-52.5f, -41.5f, -12, 12}},       {"gkBox1", {-52.5f, -36, -20.16f, 20.16f}},
          {"gkBox2", {-53.5f, -35, -21, 21}},          {"goalFront", {41.5f, 52.5f, -9.16f, 9.16f}},
          {"shot1", {36, 52.5f, -20.16f, 20.16f}},     {"shot2", {30, 52.5f, -25, 25}},
          {"shot3", {22, 52.5f, -30, 30}},             {"trick", {44, 52.5f, -6, 6}},
          {"cross1L", {36, 52.5f, 20.16f, 34}},        {"cross2L", {20, 36, 20.16f, 34}},
          {"crossUserL", {25, 52.5f, 15, 34}},         {"cross1R", {36, 52.5f, -34, -20.16f}},
          {"cross2R", {20, 36, -34, -20.16f}},         {"crossUserR", {25, 52.5f, -34, -15}},
          {"borderL", {-52.5f, 52.5f, 30, 34}},        {"borderR", {-52.5f, 52.5f, -34, -30}},
          {"target", {25, 45, -15, 15}},               {"thrPass", {10, 40, -25, 25}},
          {"longPass", {0, 45, -30, 30}},              {"dribbling1", {0, 36, -34, 34}},
          {"dribbling2", {-30, 0, -34, 34}},           {"touchGoal", {50, 56, -5, 5}},
          {"userShot", {20, 52.5f, -25, 25}}};
}

// The seven areas of the goal whose line is at x = sign × 52.5; its left and right are its own.
Json GoalAreas(const std::string& path, float s) {
  auto rect = [&](float a0, float a1, float z0, float z1) {
    float x0 = s * a0, x1 = s * a1;
    return Rect{std::min(x0, x1), std::max(x0, x1), z0, z1};
  };
  // The goal at +x faces -x: its right is +z. The one at -x has its right at -z.
  float rightZ = s > 0 ? 1.0f : -1.0f;
  auto side = [&](float zFrom, float zTo) { return std::pair(std::min(zFrom, zTo), std::max(zFrom, zTo)); };
  auto [lz0, lz1] = side(-rightZ * 3.8f, -rightZ * 40);
  auto [rz0, rz1] = side(rightZ * 3.8f, rightZ * 40);
  Json list = Json::array();
  list.push_back(Polygon(path, "penaltyArea", rect(36, 52.5f, -20.16f, 20.16f)));
  list.push_back(Polygon(path, "outLArea", rect(52.5f, 62, lz0, lz1)));
  list.push_back(Polygon(path, "outRArea", rect(52.5f, 62, rz0, rz1)));
  list.push_back(Polygon(path, "gameArea", rect(-0.11f, 52.61f, -25.11f, 25.11f)));
  list.push_back(Polygon(path, "ballArea", rect(0, 52.5f, -25, 25)));
  list.push_back(Polygon(path, "collisionInArea", rect(52.5f, 54.6f, -3.66f, 3.66f)));
  list.push_back(Polygon(path, "collisionOutArea", rect(49, 57.5f, -7, 7)));
  return list;
}

Json AreasObject() {
  Json pitch = Json::array({Polygon("/Areas/pitch", "gameArea", Rect{-52.61f, 52.61f, -34.11f, 34.11f}),
                            Polygon("/Areas/pitch", "ballArea", Rect{-52.5f, 52.5f, -34, 34}),
                            Polygon("/Areas/pitch", "throw1Area", Rect{-52.5f, 52.5f, 34, 40}),
                            Polygon("/Areas/pitch", "throw2Area", Rect{-52.5f, 52.5f, -40, -34})});
  Json zones = Json::array();
  for (auto& [name, r] : Zones()) zones.push_back(Polygon("/Areas/zones", name, r));
  return Object("Areas", Json::array(),
                Json::array({Object("pitch", Json::array(), pitch), Object("zones", Json::array(), zones),
                             Object("goal1", Json::array(), GoalAreas("/Areas/goal1", -1)),
                             Object("goal2", Json::array(), GoalAreas("/Areas/goal2", 1))}));
}

// ---- the match scene ----

// Pitch-side details, kept only at the higher object detail.
const char* const kStadiumObjects[] = {"cornerFlags", "benches", "photographers"};

Json StadiumObjectPaths() {
  Json paths = Json::array();
  for (const char* name : kStadiumObjects) paths.push_back(std::string("/") + name);
  return paths;
}

Json StadiumObjects() {
  Json out = Json::array();
  for (const char* name : kStadiumObjects) out.push_back(Object(name, ModelParts("details.glb", name)));
  return out;
}

Json PitchObject() {
  Json textures1 = {kTextures + "grass_a1.png", kTextures + "grass_a2.png"};
  Json textures2 = {kTextures + "grass_b1.png", kTextures + "grass_b2.png"};
  Json pitch = Component("Pitch", {{"gameArea", "/Areas/pitch/gameArea"},
                                   {"ballArea", "/Areas/pitch/ballArea"},
                                   {"throw1Area", "/Areas/pitch/throw1Area"},
                                   {"throw2Area", "/Areas/pitch/throw2Area"},
                                   {"light", "/Light"},
                                   {"grassRenderer", "grass"},
                                   {"grassMat", "grass"},
                                   {"grassBumpMat", {{"shader", "Lit"}, {"texture", kTextures + "grass_detail.png"}}},
                                   {"grassTextures1", textures1},
                                   {"grassTextures2", textures2},
                                   {"snowGrassTextures", {kTextures + "grass_snow1.png"}},
                                   {"lines2", "lines2"},
                                   {"linesMat", "lines"},
                                   {"whiteLineTexture", kTextures + "lines_white.png"},
                                   {"blackLineTexture", kTextures + "lines_black.png"},
                                   {"footprintPref", "footprint"},
                                   {"rainPref", "rain"},
                                   {"snowPref", "snow"},
                                   {"stadiumObjects", StadiumObjectPaths()}});
  Json ground = Object("ground", Json::array({Component("BoxCollider", {{"size", Vec(300, 1, 300)},
                                                                         {"center", Vec(0, -0.5f, 0)},
                                                                         {"material", GroundMaterial()}})}));
  ground["layer"] = kGroundLayer;
  Json grass = Object("grass", ModelParts("pitch.glb", "grass", 1, false));
  Json lines = Object("lines", ModelParts("pitch.glb", "lines", 1, false));
  Json lines2 = Object("lines2", ModelParts("pitch.glb", "lines2", 1, false));
  lines2["active"] = false;  // shown only in attack-and-defend
  return Object("Pitch", Json::array({pitch}), Json::array({ground, grass, lines, lines2}));
}

Json Capsule(float radius, float height, int direction, platform::Vector3 center) {
  return Component("CapsuleCollider", {{"radius", radius},
                                       {"height", height},
                                       {"direction", direction},
                                       {"center", Vec(center.x, center.y, center.z)},
                                       {"material", Material(0.3f, 0.65f)}});
}

Json NetWall(const std::string& name, platform::Vector3 position, platform::Vector3 rotation, platform::Vector3 size) {
  Json o = Object(name, Json::array({Component("BoxCollider", {{"size", Vec(size.x, size.y, size.z)},
                                                               {"material", Material(0.9f, 0.05f, "Minimum")}})}));
  o["position"] = Vec(position.x, position.y, position.z);
  o["rotation"] = Vec(rotation.x, rotation.y, rotation.z);
  return o;
}

Json GoalObject(int side, const ModelsInfo& info) {
  using namespace GoalSize;
  float s = side == 1 ? -1.0f : 1.0f;
  std::string areas = "/Areas/goal" + std::to_string(side);
  Json goal = Component("Goal", {{"side", side},
                                 {"netSounds", {kSounds + "net1.wav", kSounds + "net2.wav"}},
                                 {"mSkins", {kTextures + "net_m1.png", kTextures + "net_m2.png"}},
                                 {"sSkins", {kTextures + "net_s1.png", kTextures + "net_s2.png"}},
                                 {"mSnowSkin", kTextures + "net_m_snow.png"},
                                 {"sSnowSkin", kTextures + "net_s_snow.png"},
                                 {"pointCount", 4},
                                 {"penaltyArea", areas + "/penaltyArea"},
                                 {"outLArea", areas + "/outLArea"},
                                 {"outRArea", areas + "/outRArea"},
                                 {"gameArea", areas + "/gameArea"},
                                 {"ballArea", areas + "/ballArea"},
                                 {"collisionInArea", areas + "/collisionInArea"},
                                 {"collisionOutArea", areas + "/collisionOutArea"},
                                 {"confettiPref", "confetti"},
                                 {"confettiPoints", {"confetti1", "confetti2"}}});
  Json audio = Component("AudioSource", {{"playOnAwake", false}, {"spatialBlend", 1}, {"minDistance", 10}});
  float postX = halfWidth + postRadius, top = barHeight + postRadius;
  auto part = [&](const char* name, platform::Vector3 p, Json extra) {
    Json comps = ModelParts("goal.glb", name);
    if (!extra.is_null()) comps.push_back(extra);
    Json o = Object(name, comps);
    o["position"] = Vec(p.x, p.y, p.z);
    return o;
  };
  Json children = Json::array();
  children.push_back(part("postL", {-postX, 0, 0}, Capsule(postRadius, top + postRadius, 1, {0, (top + postRadius) / 2, 0})));
  children.push_back(part("postR", {postX, 0, 0}, Capsule(postRadius, top + postRadius, 1, {0, (top + postRadius) / 2, 0})));
  children.push_back(part("postM", {0, top, 0}, Capsule(postRadius, 2 * (postX + postRadius), 0, {0, 0, 0})));
  children.push_back(part("frame", {0, 0, 0}, Json()));
  Json cloth = Component("Cloth", {{"mass", 2.0f},
                                   {"stretchingStiffness", 0.9f},
                                   {"bendingStiffness", 0.05f},
                                   {"damping", 0.08f},
                                   {"substeps", 2},
                                   {"iterations", 4},
                                   {"pinned", info.netPinned}});
  Json net = Object("net3", ModelParts("goal.glb", "net3", 2, false, true));
  net["components"].push_back(cloth);
  children.push_back(net);
  // The mouth as a slab just in front of the line: a ray from a ball beyond the line back to its
  // last place on the pitch meets it only when the ball went in under the bar.
  Json box = Object("box", Json::array({Component("BoxCollider", {{"size", Vec(2 * halfWidth, barHeight, 0.5f)},
                                                                   {"center", Vec(0, barHeight / 2, 0.25f)},
                                                                   {"isTrigger", true}})}));
  box["layer"] = kIgnoreLayer;
  children.push_back(box);
  // Behind the net: walls that hold the ball in the goal while the cloth shows it.
  float slant = std::atan2(depth - roofDepth, roofBackHeight) * 57.29578f;
  float backLength = std::hypot(depth - roofDepth, roofBackHeight);
  children.push_back(NetWall("netBack", {0, roofBackHeight / 2, -(roofDepth + depth) / 2 - 0.15f}, {slant, 0, 0},
                             {2 * halfWidth + 0.4f, backLength + 0.3f, 0.3f}));
  children.push_back(NetWall("netTop", {0, barHeight + 0.15f, -roofDepth / 2}, {0, 0, 0}, {2 * halfWidth + 0.4f, 0.3f, roofDepth}));
  for (float x : {-1.0f, 1.0f})
    children.push_back(NetWall(x < 0 ? "netSideL" : "netSideR", {x * (halfWidth + 0.2f), barHeight / 2, -depth / 2}, {0, 0, 0},
                               {0.3f, barHeight, depth}));
  // The confetti cannons behind the goal line, on either side of the net, aimed up and a little
  // over the pitch.
  for (float x : {-1.0f, 1.0f}) {
    Json point = Object(x < 0 ? "confetti1" : "confetti2");
    point["position"] = Vec(x * 8, 0.4f, -3.5f);
    point["rotation"] = Vec(20, 0, 0);
    children.push_back(point);
  }
  Json o = Object("Goal" + std::to_string(side), Json::array({goal, audio}), children);
  o["position"] = Vec(s * 52.5f, 0, 0);
  o["rotation"] = Vec(0, -s * 90, 0);
  return o;
}

Json BallObject() {
  Json ball = Component("Ball", {{"radius", 0.11f},
                                 {"bounceScale", 0.012f},
                                 {"bounceRate", 2.5f},
                                 {"bounceEnabled", true},
                                 {"skins", {kTextures + "ball1.png", kTextures + "ball2.png"}},
                                 {"winterSkin", kTextures + "ball_winter.png"},
                                 {"poleSound", kSounds + "post.wav"},
                                 {"panelSound", kSounds + "board.wav"},
                                 {"kickSounds", {kSounds + "kick1.wav", kSounds + "kick2.wav", kSounds + "kick3.wav"}}});
  Json audio = Component("AudioSource", {{"playOnAwake", false}, {"spatialBlend", 1}, {"minDistance", 8}});
  Json cloth = Component("ClothCollider", {{"radius", 1}, {"thickness", 0.2f}});
  Json skin = Object("skin", ModelParts("ball.glb", "skin"));
  Json shadow = Object("shadow", ModelParts("ball.glb", "shadow", 1, false, false));
  Json pointer = Object("pointer", ModelParts("ball.glb", "pointer", 1, false, false));
  Json o = Object("Ball", Json::array({BallBody(), BallCollider(), ball, audio, cloth}), Json::array({skin, shadow, pointer}));
  o["layer"] = kBallLayer;
  o["position"] = Vec(0, 0.11f, 0);
  return o;
}

Json SideManagerObject() {
  Json set1{{"rotateAngle", 0}}, set2{{"rotateAngle", 180}};
  for (auto& [name, r] : Zones()) set1[name] = set2[name] = "/Areas/zones/" + name;
  return Object("SideManager", Json::array({Component("SideManager", {{"goals", {"/Goal1", "/Goal2"}},
                                                                      {"areas", {set1, set2}}})}));
}

Json PredictionObjects() {
  Json projection = Object("Projection", Json::array({Component("Projection"),
                                                     Component("BoxCollider", {{"size", Vec(300, 1, 300)},
                                                                               {"center", Vec(0, -0.5f, 0)},
                                                                               {"material", GroundMaterial()}})}));
  projection["layer"] = kGroundLayer;
  Json ghost = Object("GhostBall", Json::array({BallBody(), BallCollider(), Component("GhostBall", {{"radius", 0.11f}})}));
  ghost["layer"] = kBallLayer;
  ghost["position"] = Vec(0, -10, 0);
  return Json::array({projection, ghost});
}

Json RigCamera(const std::string& name, bool enabled) {
  Json c = Component("Camera", {{"fieldOfView", 50}, {"nearClipPlane", 0.5f}, {"farClipPlane", 600}, {"backgroundColor", "0B1226"}});
  if (!enabled) c["enabled"] = false;
  return Object(name, Json::array({c}));
}

Json CameraObject() {
  Json ball = RigCamera("ballCam", true);
  ball["components"].push_back(Component("AudioListener"));
  ball["tag"] = "MainCamera";
  // The tele camera frames play as a match broadcast does: from far back and low (about 15
  // degrees down at the centre spot), the whole width of the pitch in view with the far stand
  // and its crowd above it.
  Json rig = Object("CameraRig",
                    Json::array({Component("CameraController", {{"moveSpeed", 2},
                                                                {"teleCamFov", 32},
                                                                {"teleCamDistance", 62},
                                                                {"teleCamMaxMoveDistance", 10},
                                                                {"teleCamMaxTargetDistance", 20},
                                                                {"teleCamHeightRange", 6}})}),
                    Json::array({ball, RigCamera("teleCam", false), RigCamera("replayCam", false),
                                 RigCamera("shooterCam", false)}));
  rig["position"] = Vec(0, 0, 0);
  return rig;
}

// Hidden slabs beyond each edge of the view the rig may show, per view mode; the rig stops
// short of bringing one into the ball camera's view.
Json CameraBoxes() {
  struct Box { const char* name; platform::Vector3 position; };
  const Box boxes[] = {{"camBoxXP_D3", {80, 0, 0}}, {"camBoxXN_D3", {-80, 0, 0}}, {"camBoxZP_D3", {0, 0, 75}},
                       {"camBoxZN_D3", {0, 0, -55}}, {"camBoxXP_D2", {92, 0, 0}}, {"camBoxXN_D2", {-92, 0, 0}},
                       {"camBoxZP_D2", {0, 0, 56}}, {"camBoxZN_D2", {0, 0, -56}}};
  Json out = Json::array();
  for (const Box& b : boxes) {
    Json o = Object(b.name, Json::array({Component("MeshRenderer", {{"mesh", "Cube"}, {"enabled", false}})}));
    o["position"] = Vec(b.position.x, b.position.y, b.position.z);
    // A box beyond an end of the pitch stands across it, one beyond a touchline along it.
    bool acrossX = std::string(b.name).rfind("camBoxX", 0) == 0;
    o["scale"] = acrossX ? Vec(1, 2, 40) : Vec(60, 2, 1);
    out.push_back(o);
  }
  return out;
}

Json LightObject() {
  Json light = Object("Light", Json::array({Component("Light", {{"color", "FFF6E8"},
                                                                {"intensity", 0.95f},
                                                                {"shadows", "Soft"},
                                                                {"shadowResolution", "High"},
                                                                {"shadowStrength", 0.55f},
                                                                {"shadowDistance", 140}})}));
  // Late sun over the near stand: the far stand is lit, the near one shades its touchline.
  light["rotation"] = Vec(38, 25, 0);
  return light;
}

Json CrowdObject() {
  Json crowd = Component("CrowdSystem", {{"crowdSounds", {kSounds + "crowd1.wav", kSounds + "crowd2.wav"}},
                                         {"reactionSounds", {kSounds + "reaction1.wav", kSounds + "reaction2.wav"}},
                                         {"highGoalSounds", {kSounds + "goal_high.wav"}},
                                         {"lowGoalSounds", {kSounds + "goal_low.wav"}}});
  Json flat = Component("AudioSource", {{"playOnAwake", false}, {"spatialBlend", 0}});
  return Object("Crowd", Json::array({crowd, flat}), Json::array({Object("soundObj", Json::array({flat}))}));
}

// The match flow's markers, authored hidden: the restart's disc, the aim marker and the wall
// line, and the marker of the goal the user attacks.
Json MarkersObject() {
  Json target = Object("shotTarget", ModelParts("markers.glb", "shotTarget", 1, false, false));
  target["position"] = Vec(0, 0.04f, 0);
  target["scale"] = Vec(2.4f, 1, 2.4f);
  Json children = Json::array({Object("spotArea", ModelParts("markers.glb", "spotArea", 1, false, false)), target,
                               Object("wallLine", ModelParts("markers.glb", "wallLine", 1, false, false))});
  // The developer's marker of the goal the user attacks; it hides itself at once.
  Json goalTarget = ModelParts("markers.glb", "shotTarget", 1, false, false);
  goalTarget.push_back(Component("GoalTarget"));
  children.push_back(Object("goalTarget", goalTarget));
  for (Json& c : children) c["layer"] = kIgnoreLayer;
  return Object("Markers", Json::array(), children);
}

// The ring and arrow under the user's footballer, and the tap-to-aim marker, authored hidden; a
// tap on the on-screen controls or the HUD's panels never aims.
Json UserMarkerObjects() {
  Json ring = ModelParts("markers.glb", "playerCircle", 1, false, false);
  ring.push_back(Component("PlayerCircle", {{"colorUserControl", "C6F432"},
                                            {"colorAutoPress", "FFFFFF"},
                                            {"colorUserControlSnow", "2F6FD8"},
                                            {"colorAutoPressSnow", "1B2233"}}));
  Json arrow = Object("direction", ModelParts("markers.glb", "playerDirection", 1, false, false));
  arrow["layer"] = kIgnoreLayer;
  Json circle = Object("PlayerCircle", ring, Json::array({arrow}));
  circle["layer"] = kIgnoreLayer;
  circle["scale"] = Vec(1.2f, 1, 1.2f);
  Json invalid = {"/TouchControls/joystick", "/TouchControls/buttons", "/HUD/btnPause", "/HUD/UI_Board",
                  "/HUD/UI_Radar"};
  Json marker = Object("marker", ModelParts("markers.glb", "touchMarker", 1, false, false));
  marker["layer"] = kIgnoreLayer;
  Json touch = Object("TouchControl", Json::array({Component("TouchControl", {{"invalidRects", invalid}})}),
                      Json::array({marker}));
  touch["layer"] = kIgnoreLayer;
  touch["scale"] = Vec(1.6f, 1, 1.6f);
  return Json::array({circle, touch});
}

Json Template(const std::string& name) { return Json{{"template", name}}; }

// A team's object: the team, its positioning and the markers of its three lines.
Json TeamObject(int id, const std::string& rival) {
  Json positioning = Component("PositionManager", {{"areaCount", 6}, {"wingSize", 20}});
  Json lines = Json::array({Object("lineD"), Object("lineM"), Object("lineF")});
  return Object("Team" + std::to_string(id),
                Json::array({Component("Team", {{"id", id}, {"rivalTeam", rival}}), positioning}), lines);
}

// How the lines move with the attack, per line and phase: the line's distance from its goal
// line is (attack distance + start) × rate within its bounds; its players spread across by the
// closer rates and slide to the ball by the sliding rates.
Json Line(const char* position, double rate, double least, double most, double start, double closerLeast,
          double closerMost, double sliding, double slidingWing) {
  return {{"position", position},          {"moveRate", rate},           {"minMoveDistance", least},
          {"maxMoveDistance", most},       {"moveStartDistance", start}, {"minCloserRate", closerLeast},
          {"maxCloserRate", closerMost},   {"slidingRate", sliding},     {"slidingWingRate", slidingWing}};
}

Json LinesObject() {
  Json attacking = Json::array({Line("DF", 0.6, 22, 50, 0, 0.9, 1.15, 0.3, 0.45),
                                Line("MF", 0.7, 36, 72, 12, 0.95, 1.2, 0.35, 0.5),
                                Line("FW", 0.8, 50, 88, 20, 0.85, 1.1, 0.3, 0.45)});
  Json defending = Json::array({Line("DF", 0.5, 11, 40, 10, 0.7, 0.95, 0.35, 0.5),
                                Line("MF", 0.6, 22, 56, 16, 0.75, 1, 0.4, 0.55),
                                Line("FW", 0.6, 34, 70, 30, 0.7, 0.95, 0.3, 0.4)});
  return Object("PD", Json::array({Component("PD", {{"positionsA", attacking}, {"positionsD", defending}})}));
}

// The offside manager with its live line and the review's plane and two lines, authored hidden:
// the lines are the wall line's strip, the plane the spot disc's square.
Json OffsideObject() {
  Json children = Json::array({Object("line", ModelParts("markers.glb", "wallLine", 1, false, false)),
                               Object("plane", ModelParts("markers.glb", "spotArea", 1, false, false)),
                               Object("lineDef", ModelParts("markers.glb", "wallLine", 1, false, false)),
                               Object("lineOff", ModelParts("markers.glb", "wallLine", 1, false, false))});
  for (Json& c : children) c["layer"] = kIgnoreLayer;
  Json manager = Component("OffsideManager", {{"line", "/OffsideManager/line"},
                                              {"plane", "/OffsideManager/plane"},
                                              {"lineDef", "/OffsideManager/lineDef"},
                                              {"lineOff", "/OffsideManager/lineOff"}});
  return Object("OffsideManager", Json::array({manager}), children);
}

constexpr float kDegToRad = 3.14159265f / 180;

// The officials' spawn markers: the centre referee beside the centre spot, an assistant on each
// touchline for one half, with the two ends of his run and his corner spot as child points. The
// goal of side 1 lies towards the lower x.
Json OfficialMarker(const std::string& name, int type, const std::string& goal, Vector3 at, float yaw, float minX,
                    float maxX, Vector3 corner) {
  Json fields{{"refereeType", type == 0 ? "Center" : "Side"}};
  Json children = Json::array();
  if (type == 1) {
    fields["goal"] = goal;
    fields["minPoint"] = "/Referees/" + name + "/min";
    fields["maxPoint"] = "/Referees/" + name + "/max";
    fields["cornerPoint"] = "/Referees/" + name + "/corner";
    for (auto [child, p] : {std::pair{"min", Vector3(minX, 0, at.z)}, std::pair{"max", Vector3(maxX, 0, at.z)},
                            std::pair{"corner", corner}}) {
      // The marker's turn about y undone: the point's offset in the marker's own axes.
      float c = std::cos(yaw * kDegToRad), s = std::sin(yaw * kDegToRad), dx = p.x - at.x, dz = p.z - at.z;
      Json point = Object(child);
      point["position"] = Vec(dx * c - dz * s, p.y - at.y, dx * s + dz * c);
      children.push_back(point);
    }
  }
  Json o = Object(name, Json::array({Component("RefereeCreator", fields)}), children);
  o["position"] = Vec(at.x, at.y, at.z);
  o["rotation"] = Vec(0, yaw, 0);
  return o;
}

Json RefereesObject() {
  constexpr float kLine = 34.9f, kGoalLine = 52.5f;
  Json markers = Json::array({OfficialMarker("Referee", 0, "", Vector3(0, 0, -9), 0, 0, 0, Vector3(0)),
                              OfficialMarker("Assistant1", 1, "/Goal1", Vector3(-26, 0, kLine), 180, -kGoalLine, 0,
                                             Vector3(-kGoalLine + 0.6f, 0, kLine)),
                              OfficialMarker("Assistant2", 1, "/Goal2", Vector3(26, 0, -kLine), 0, 0, kGoalLine,
                                             Vector3(kGoalLine - 0.6f, 0, -kLine))});
  return Object("Referees", Json::array(), markers);
}


Json MatchScene(const ModelsInfo& info) {
  Json objects = Json::array();
  objects.push_back(Object("MatchStarter", Json::array({Component("MatchStarter")})));
  objects.push_back(AreasObject());
  objects.push_back(LightObject());
  objects.push_back(PitchObject());
  for (Json& o : StadiumObjects()) objects.push_back(o);
  objects.push_back(GoalObject(1, info));
  objects.push_back(GoalObject(2, info));
  objects.push_back(SideManagerObject());
  objects.push_back(TeamObject(1, "/Team2"));
  objects.push_back(TeamObject(2, "/Team1"));
  objects.push_back(LinesObject());
  objects.push_back(SetPieceSpots("KVZ"));
  objects.push_back(SetPieceSpots("QDN"));
  Json whistles = {"", kSounds + "whistle_short.wav", kSounds + "whistle_long.wav", kSounds + "whistle_halftime.wav",
                   kSounds + "whistle_fulltime.wav"};
  objects.push_back(MarkersObject());
  objects.push_back(Object("GameSystem", Json::array({Component("GameSystem", {{"team1", "/Team1"},
                                                                               {"team2", "/Team2"},
                                                                               {"spotArea", "/Markers/spotArea"},
                                                                               {"shotTarget", "/Markers/shotTarget"},
                                                                               {"wallLine", "/Markers/wallLine"},
                                                                               {"timer1", "/HUD/UI_Timer"},
                                                                               {"timer2", "/HUD/UI_TimerShootout"},
                                                                               {"whistleSounds", whistles}}),
                                                      Component("AudioSource", {{"playOnAwake", false}})})));
  objects.push_back(Object("Recorder", Json::array({Component("Recorder", {{"frameRate", 30}})})));
  objects.push_back(OffsideObject());
  objects.push_back(RefereesObject());
  objects.push_back(CrowdObject());
  objects.push_back(Template("TouchControls"));
  objects.push_back(Template("MatchInput"));
  objects.push_back(CameraObject());
  for (Json& o : CameraBoxes()) objects.push_back(o);
  objects.push_back(BallObject());
  for (Json& o : PredictionObjects()) objects.push_back(o);
  for (Json& o : UserMarkerObjects()) objects.push_back(o);
  objects.push_back(Template("HUD"));
  // The pause screen and the screens before kick-off, authored as a template.
  objects.push_back(Template("MatchScreens"));
  return {{"objects", objects}};
}

// ---- the stadium scene ----

Json At(Json o, Vector3 position, float turn = 0) {
  o["position"] = Vec(position.x, position.y, position.z);
  if (turn != 0) o["rotation"] = Vec(0, turn, 0);
  return o;
}

// A box of a stand's colliders, authored in the stand's own axes (the pitch towards -z) and
// tilted about its x by tilt degrees before the stand's turn.
Json StandBox(const StandShape& s, Vector3 centre, Vector3 size, float tilt = 0) {
  Json box = Component("BoxCollider", {{"size", Vec(size.x, size.y, size.z)}, {"material", Material(0.5f, 0.35f)}});
  Json o = At(Object("standCollider", Json::array({box})), TurnY(centre, s.angle));
  o["rotation"] = Vec(tilt, s.angle, 0);
  return o;
}

// What holds a ball flown over the boards: the front wall, the seats as one slab under their
// slope, the back wall and the low ends. Without them a ball passes through the stand and rolls
// on under it.
Json StandColliders(const StandShape& s) {
  constexpr float kSlab = 1.5f;   // thickness of the seat slab below its slope
  constexpr float kEnd = 1.2f;    // thickness of a stand's end wall
  float width = s.x1 - s.x0, mid = (s.x0 + s.x1) / 2, back = s.front + s.depth, top = kStandWall + s.rise;
  float slope = std::hypot(s.depth, s.rise);
  Vector3 normal = Vector3(0, s.depth, -s.rise) / slope;
  Vector3 seats = Vector3(mid, kStandWall + s.rise / 2, s.front + s.depth / 2) - normal * (kSlab / 2);
  float tilt = -std::atan2(s.rise, s.depth) * 57.29578f;
  Json out = Json::array();
  out.push_back(StandBox(s, {mid, kStandWall / 2, s.front - 0.2f}, {width + 2 * kEnd, kStandWall, 0.4f}));
  out.push_back(StandBox(s, seats, {width + 2 * kEnd, kSlab, slope}, tilt));
  out.push_back(StandBox(s, {mid, (top + kStandTop) / 2, back + 0.5f}, {width + 2 * kEnd, top + kStandTop, 1}));
  float endHeight = kStandWall + 1.2f, endLength = back + 1 - (s.front - 0.4f);
  for (float x : {s.x0, s.x1})
    out.push_back(StandBox(s, {x, endHeight / 2, s.front - 0.4f + endLength / 2}, {kEnd, endHeight, endLength}));
  return out;
}

Json Stadium() {
  Json parts = Json::array();
  for (const StandShape& s : Stands())
    parts.push_back(Object(s.name, ModelParts("stadium.glb", s.name), StandColliders(s)));
  parts.push_back(Object("apron", ModelParts("stadium.glb", "apron", 1, false, true)));
  return Object("stadium_1", Json::array(), parts);
}

// Each row of boards is one mesh; its colliders, one per board as children, carry the name the
// ball knows boards by (a single long thin box loses its contacts).
Json Boards() {
  Json rows = Json::array();
  for (const BoardRow& row : BoardRows()) {
    Json colliders = Json::array();
    for (int k = 0; k < row.segments; ++k) {
      Json box = Component("BoxCollider", {{"size", Vec(kBoardLength, kBoardHeight, kBoardThickness)},
                                           {"center", Vec(0, kBoardHeight / 2, kBoardThickness / 2)},
                                           {"material", Material(0.4f, 0.45f)}});
      colliders.push_back(At(Object(row.collider, Json::array({box})), {BoardOffset(row, k), 0, 0}));
    }
    rows.push_back(At(Object(row.name, ModelParts("boards.glb", row.name), colliders), row.centre, row.angle));
  }
  return Object("boards", Json::array(), rows);
}

// The crowd: a flip-book per tier, registered for culling so that a tier out of view neither
// draws nor steps. The cards take no shadows (no shadow taps for the most pixels of a stand), and
// they come before the stands, so that the seats under them fail the depth test unshaded.
Json Crowds() {
  Json frames = Json::array();
  for (int i = 0; i < kCrowdFrames; ++i) frames.push_back(kTextures + CrowdFrameFile(i));
  Json sections = Json::array();
  for (const CrowdSection& c : CrowdSections()) {
    Json comps = ModelParts("crowd.glb", c.name, 1, false, false);
    comps.push_back(Component("SpriteAnimator", {{"layer", c.layer}, {"frameRate", c.frameRate}, {"frames", frames}}));
    comps.push_back(Component("RendererCulling", {{"isStatic", true}}));
    sections.push_back(Object(c.name, comps));
  }
  return Object("crowds", Json::array(), sections);
}

Json Point(const char* name, Vector3 at) { return At(Object(name), at); }

// The camera robot: the turret swings between its two points, the arm (on the turret) between
// its own, and the camera at the arm's end follows the match camera.
Json RoboCamObject() {
  Json cam = At(Object("cam", ModelParts("robocam.glb", "cam", 1, false, true)), Robot::cam);
  Json arm = At(Object("arm", ModelParts("robocam.glb", "arm", 1, false, true), Json::array({cam})), Robot::arm);
  Json turret = At(Object("turret", ModelParts("robocam.glb", "turret", 1, false, true),
                          Json::array({arm, Point("p1", Robot::armAim1), Point("p2", Robot::armAim2)})),
                   Robot::turret);
  Json base = Object("base", ModelParts("robocam.glb", "base", 1, false, true));
  Json robot = Component("RoboCam", {{"cam", "turret/arm/cam"},
                                     {"bones", {"turret", "turret/arm"}},
                                     {"rotationSpeeds", {Robot::turretSpeed, Robot::armSpeed}}});
  Json culling = Component("RendererCulling", {{"isStatic", false}, {"applyChilds", true}});
  return At(Object("RoboCam", Json::array({robot, culling}),
                   Json::array({base, turret, Point("p1", Robot::turretAim1), Point("p2", Robot::turretAim2)})),
            Robot::position, Robot::rotation);
}

// Boxes about each side of the stadium that show or hide its stand and boards together.
Json CullingBoxes() {
  Json out = Json::array();
  for (const CullVolume& v : CullVolumes()) {
    Json groups = {std::string("/stadium_1/") + Stands()[v.stand].name, std::string("/boards/") + BoardRows()[v.boards].name};
    Json box = Object(v.name, Json::array({Component("MeshRenderer", {{"mesh", "Cube"}, {"enabled", false}}),
                                           Component("CullingBox", {{"objects", groups}})}));
    Vector3 centre = (v.min + v.max) * 0.5f, size = v.max - v.min;
    box["position"] = Vec(centre.x, centre.y, centre.z);
    box["scale"] = Vec(size.x, size.y, size.z);
    out.push_back(box);
  }
  return out;
}

Json StadiumScene() {
  Json objects = Json::array();
  objects.push_back(Object("CullingManager", Json::array({Component("CullingManager")})));
  objects.push_back(Crowds());
  objects.push_back(Stadium());
  objects.push_back(Boards());
  objects.push_back(RoboCamObject());
  for (Json& o : CullingBoxes()) objects.push_back(o);
  return {{"objects", objects}};
}

// ---- weather and confetti templates ----

// A template whose clip of the weather model plays from its start, moving the named parts.
Json Effect(const std::string& name, const std::string& clip, const std::vector<std::string>& parts) {
  Json children = Json::array();
  for (const std::string& p : parts) children.push_back(Object(p, ModelParts("weather.glb", p, 1, false, false)));
  return Object(name, Json::array({Component("ClipPlayer", {{"clips", {kModels + "weather.glb#" + clip}},
                                                            {"playAutomatically", true}})}),
                children);
}

std::vector<std::string> ConfettiParts() {
  std::vector<std::string> parts;
  for (int i = 0; i < Confetti::layers; ++i) parts.push_back(ConfettiLayer(i));
  return parts;
}

bool WriteJson(const std::string& path, const Json& j) {
  std::string text = j.dump(1) + "\n";
  platform::Files::WriteAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  return true;
}
}  // namespace

bool WriteScenes(const std::string& contentRoot, const ModelsInfo& info) {
  platform::Files::CreateDirectories(contentRoot + "/scenes");
  platform::Files::CreateDirectories(contentRoot + "/templates");
  bool ok = WriteJson(contentRoot + "/scenes/_game.json", MatchScene(info));
  ok &= WriteJson(contentRoot + "/scenes/_stadium1.json", StadiumScene());
  ok &= WriteJson(contentRoot + "/templates/rain.json", Effect("rain", "rainFall", {"rainDrops"}));
  ok &= WriteJson(contentRoot + "/templates/snow.json", Effect("snow", "snowFall", {"snowA", "snowB"}));
  ok &= WriteJson(contentRoot + "/templates/confetti.json", Effect("confetti", "confettiBurst", ConfettiParts()));
  return ok;
}

}  // namespace stadiumgen
