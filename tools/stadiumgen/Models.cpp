/*
 * Builds the pitch, goal, ball and marker meshes in code and writes each model as a .glb;
 * WriteModels runs these writers and those for the stadium, crowd, props and weather. Helpers such
 * as Line and Arc add to a MeshData, then a writer pairs meshes with materials under node names,
 * by which Scenes.cpp picks the parts up again. Measures are in metres, y up. Building the goal
 * also fills ModelsInfo::netPinned, so WriteModels has to run before the match scene's net is
 * authored from it.
 */
#include "Models.h"

#include <cmath>

#include "GltfFile.h"
#include "PropModels.h"
#include "StadiumModels.h"
#include "WeatherModels.h"
#include "Textures.h"
#include "platform/Files.h"

namespace stadiumgen {

namespace {
constexpr float kPi = 3.14159265358979f;
// Markings lie 1.2 cm above the grass at y = 0, since surfaces at one height would flicker against
// each other.
constexpr float kLineWidth = 0.12f, kLineHeight = 0.012f;

// ---- the pitch ----

// A straight marking from a to b on the ground.
void Line(MeshData& m, Vector3 a, Vector3 b) {
  Vector3 d = platform::Vectors::Normalized(b - a);
  Vector3 side{-d.z, 0, d.x};
  Vector3 h = side * (kLineWidth / 2), y{0, kLineHeight, 0};
  // Seen from above (+y) the corners run anticlockwise.
  m.Quad(a - h + y, a + h + y, b + h + y, b - h + y);
  // If the quad came out facing down, its four normals are negated and two corners of both its
  // triangles swapped, so that lighting and winding still agree. The indexing counts back from the
  // end of the arrays, so this must directly follow Quad.
  if (glm::dot(m.normals.back(), Vector3(0, 1, 0)) < 0) {
    for (int i = 0; i < 4; ++i) m.normals[m.normals.size() - 1 - i] *= -1.0f;
    auto n = m.indices.size();
    std::swap(m.indices[n - 5], m.indices[n - 4]);
    std::swap(m.indices[n - 2], m.indices[n - 1]);
  }
}

// An arc of a marking about centre from angle a0 to a1 (radians, 0 along +x, turning to +z).
void Arc(MeshData& m, Vector3 centre, float r, float a0, float a1) {
  // Roughly half a metre per chord: the centre circle, 57.5 m round, gets 114 steps, while a
  // corner arc of 1.57 m would get 3 and is raised to 4.
  int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) * r / 0.5f));
  for (int i = 0; i < steps; ++i) {
    float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
    Line(m, centre + Vector3(std::cos(t0), 0, std::sin(t0)) * r, centre + Vector3(std::cos(t1), 0, std::sin(t1)) * r);
  }
}

void Spot(MeshData& m, Vector3 c, float r) { m.Ring(c, 0, r, 16, kLineHeight); }

void Rect(MeshData& m, float x0, float x1, float z0, float z1) {
  Line(m, {x0, 0, z0}, {x1, 0, z0});
  Line(m, {x1, 0, z0}, {x1, 0, z1});
  Line(m, {x1, 0, z1}, {x0, 0, z1});
  Line(m, {x0, 0, z1}, {x0, 0, z0});
}

MeshData Markings() {
  MeshData m;
  // Lines are drawn about their middle, so half a width comes off: the touchline's middle is at 34
  // - 0.06 = 33.94 and its outer edge at 34.
  const float L = 52.5f - kLineWidth / 2, W = 34 - kLineWidth / 2;
  Rect(m, -L, L, -W, W);
  Line(m, {0, 0, -W}, {0, 0, W});
  Arc(m, {0, 0, 0}, 9.15f, 0, 2 * kPi);
  Spot(m, {0, 0, 0}, 0.15f);
  for (float s : {-1.0f, 1.0f}) {
    float line = s * L;
    Rect(m, std::min(line, line - s * 16.5f), std::max(line, line - s * 16.5f), -20.16f, 20.16f);
    Rect(m, std::min(line, line - s * 5.5f), std::max(line, line - s * 5.5f), -9.16f, 9.16f);
    Vector3 spot{s * (52.5f - 11), 0, 0};
    Spot(m, spot, 0.12f);
    // Only the part of the 9.15 m circle outside the penalty box is drawn. The box edge is 16.5 -
    // 11 = 5.5 m from the spot, so the circle crosses it at acos(5.5 / 9.15), about 53 degrees to
    // either side of the direction to midfield.
    float half = std::acos(5.5f / 9.15f);
    float facing = s > 0 ? kPi : 0;
    Arc(m, spot, 9.15f, facing - half, facing + half);
    for (float z : {-1.0f, 1.0f}) {
      Vector3 corner{s * 52.5f, 0, z * 34};
      // The angle of the diagonal into the pitch. At the corner s = 1, z = 1 it is atan2(-1, -1) =
      // -135 degrees, and 45 degrees either way gives the quarter from -180 to -90.
      float start = std::atan2(-z, -s);
      Arc(m, corner, 1, start - kPi / 4, start + kPi / 4);
    }
  }
  return m;
}

// Two lines along the full length for a narrower field, outer edges at z = ±25 like each goal's
// ballArea in Scenes.cpp. Kept apart from Markings so that the scene can hide them on their own.
MeshData SecondMarkings() {
  MeshData m;
  const float L = 52.5f - kLineWidth / 2, W = 25 - kLineWidth / 2;
  Line(m, {-L, 0, -W}, {L, 0, -W});
  Line(m, {-L, 0, W}, {L, 0, W});
  return m;
}

// The grass of the pitch and its surround in cells, its texture spread over the whole.
MeshData Ground() {
  MeshData m;
  const int nx = 10, nz = 8;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j) {
      auto at = [&](int a, int b) {
        return Vector3(-kGroundLength / 2 + kGroundLength * a / nx, 0, -kGroundWidth / 2 + kGroundWidth * b / nz);
      };
      // u grows with x and v falls as z grows. Both come from the position, not the cell, so the
      // texture runs on across cell borders.
      auto uv = [&](Vector3 p) { return Vector2((p.x + kGroundLength / 2) / kGroundLength, (kGroundWidth / 2 - p.z) / kGroundWidth); };
      Vector3 a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
      m.Quad(a, b, c, d, uv(a), uv(b), uv(c), uv(d));
    }
  return m;
}

bool WritePitch(const std::string& path, const TextureFolder& tex) {
  GltfFile f;
  int grass = f.AddMaterial({"grass", {1, 1, 1, 1}, tex.file("grass_a1.png"), tex.name("grass_a1.png")});
  int lines = f.AddMaterial({"lines", {1, 1, 1, 1}, tex.file("lines_white.png"), tex.name("lines_white.png")});
  f.AddNode({"grass", {}, {1, 0, 0, 0}, {{Ground(), grass}}, {}});
  f.AddNode({"lines", {}, {1, 0, 0, 0}, {{Markings(), lines}}, {}});
  f.AddNode({"lines2", {}, {1, 0, 0, 0}, {{SecondMarkings(), lines}}, {}});
  return f.Write(path);
}

// ---- the goal ----
// Local axes: +z from the goal line into the pitch, +x the goal's right, the net behind (-z).

// The back and roof of the net as one grid: rows from the crossbar over the roof and down the
// back to the ground; returns the pinned vertices (those on the frame).
MeshData NetMain(std::vector<int>& pinned) {
  using namespace GoalSize;
  MeshData m;
  int rows = roofRows + backRows;
  // Row r as a point of the net's side profile. With 2 roof rows and 6 back rows, r = 0 gives (0,
  // 2.44), r = 2 gives (-1, 2.2) and r = 8 gives (-2, 0); both formulas agree at r = 2, so the
  // cloth has no step there.
  auto rowPoint = [&](int r) {
    if (r <= roofRows) {
      float t = static_cast<float>(r) / roofRows;
      return Vector2(-roofDepth * t, barHeight + (roofBackHeight - barHeight) * t);  // (z, y)
    }
    float t = static_cast<float>(r - roofRows) / backRows;
    return Vector2(-roofDepth - (depth - roofDepth) * t, roofBackHeight * (1 - t));
  };
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= netColumns; ++c) {
      Vector2 zy = rowPoint(r);
      float x = -halfWidth + 2 * halfWidth * c / netColumns;
      // Facing into the goal (towards +z and down) so the inside shows from the pitch.
      Vector3 n = platform::Vectors::Normalized(Vector3(0, r <= roofRows ? -1.0f : 0.4f, 1));
      m.Vertex({x, zy.y, zy.x}, n, {static_cast<float>(c) / netColumns, 1 - static_cast<float>(r) / rows});
      // The whole rim is pinned: 48 of the 9 × 17 = 153 vertices. The indices count within this
      // mesh, so nothing may be added ahead of the grid.
      if (r == 0 || r == rows || c == 0 || c == netColumns) pinned.push_back(static_cast<int>(m.positions.size() - 1));
    }
  auto at = [&](int r, int c) { return static_cast<std::uint32_t>(r * (netColumns + 1) + c); };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < netColumns; ++c)
      m.indices.insert(m.indices.end(), {at(r, c), at(r + 1, c + 1), at(r, c + 1), at(r, c), at(r + 1, c), at(r + 1, c + 1)});
  m.AddBackFaces();
  return m;
}

MeshData NetSides() {
  using namespace GoalSize;
  MeshData m;
  for (float s : {-1.0f, 1.0f}) {
    float x = s * halfWidth;
    // Texture follows position on the panel, so the slanted outline cuts the pattern instead of
    // stretching it: the roof's back corner gets about (0.5, 0.9).
    auto uv = [&](float z, float y) { return Vector2(-z / depth, y / barHeight); };
    Vector3 n{-s, 0, 0};
    std::uint32_t a = m.Vertex({x, 0, 0}, n, uv(0, 0));
    std::uint32_t b = m.Vertex({x, barHeight, 0}, n, uv(0, barHeight));
    std::uint32_t c = m.Vertex({x, roofBackHeight, -roofDepth}, n, uv(-roofDepth, roofBackHeight));
    std::uint32_t d = m.Vertex({x, 0, -depth}, n, uv(-depth, 0));
    m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
  }
  m.AddBackFaces();
  return m;
}

MeshData FrameBack() {
  using namespace GoalSize;
  MeshData m;
  const float r = 0.03f;
  for (float s : {-1.0f, 1.0f}) {
    float x = s * (halfWidth + postRadius);
    m.Cylinder({x, barHeight, 0}, {x, roofBackHeight, -roofDepth}, r, 8);
    m.Cylinder({x, roofBackHeight, -roofDepth}, {x, 0.02f, -depth}, r, 8);
    m.Cylinder({x, 0.02f, -depth}, {x, 0.02f, 0}, r, 8);
  }
  float x = halfWidth + postRadius;
  m.Cylinder({-x, roofBackHeight, -roofDepth}, {x, roofBackHeight, -roofDepth}, r, 8);
  m.Cylinder({-x, 0.02f, -depth}, {x, 0.02f, -depth}, r, 8);
  return m;
}

bool WriteGoal(const std::string& path, const TextureFolder& tex, ModelsInfo& info) {
  using namespace GoalSize;
  GltfFile f;
  int white = f.AddMaterial({"frame", {0.97f, 0.97f, 0.97f, 1}, "", ""});
  int grey = f.AddMaterial({"support", {0.55f, 0.57f, 0.6f, 1}, "", ""});
  int netM = f.AddMaterial({"netMain", {1, 1, 1, 1}, tex.file("net_m1.png"), tex.name("net_m1.png")});
  int netS = f.AddMaterial({"netSide", {1, 1, 1, 1}, tex.file("net_s1.png"), tex.name("net_s1.png")});
  // GoalSize gives the opening between the inner faces, so the centres lie one radius outside:
  // 3.72 for the posts, 2.5 for the bar. GoalObject in Scenes.cpp repeats these sums for its
  // capsule colliders, so change both together.
  float postX = halfWidth + postRadius, top = barHeight + postRadius;
  MeshData post;
  post.Cylinder({0, 0, 0}, {0, top + postRadius, 0}, postRadius, 12);
  MeshData bar;
  bar.Cylinder({-postX - postRadius, 0, 0}, {postX + postRadius, 0, 0}, postRadius, 12);
  f.AddNode({"postL", {-postX, 0, 0}, {1, 0, 0, 0}, {{post, white}}, {}});
  f.AddNode({"postR", {postX, 0, 0}, {1, 0, 0, 0}, {{post, white}}, {}});
  f.AddNode({"postM", {0, top, 0}, {1, 0, 0, 0}, {{bar, white}}, {}});
  f.AddNode({"frame", {}, {1, 0, 0, 0}, {{FrameBack(), grey}}, {}});
  // NetMain fills info.netPinned as a side effect here. The node holds two meshes, the cloth
  // first, and the scene gives it two renderers to match.
  f.AddNode({"net3", {}, {1, 0, 0, 0}, {{NetMain(info.netPinned), netM}, {NetSides(), netS}}, {}});
  return f.Write(path);
}

// ---- the ball ----

bool WriteBall(const std::string& path, const TextureFolder& tex) {
  GltfFile f;
  int skin = f.AddMaterial({"ball", {1, 1, 1, 1}, tex.file("ball1.png"), tex.name("ball1.png")});
  int shadow = f.AddMaterial({"shadow", {1, 1, 1, 1}, tex.file("ball_shadow.png"), tex.name("ball_shadow.png")});
  int pointer = f.AddMaterial({"pointer", {1, 1, 1, 1}, tex.file("ball_pointer.png"), tex.name("ball_pointer.png")});
  MeshData sphere;
  // Radius 1, like the ball's sphere collider in the scene, so the shadow and pointer below are
  // sized in ball radii.
  sphere.Sphere(1, 16, 24);
  MeshData blob;
  blob.Quad({-1.6f, 0.01f, 1.6f}, {1.6f, 0.01f, 1.6f}, {1.6f, 0.01f, -1.6f}, {-1.6f, 0.01f, -1.6f});
  MeshData ring;
  ring.Quad({-1, 0.02f, 1}, {1, 0.02f, 1}, {1, 0.02f, -1}, {-1, 0.02f, -1});
  f.AddNode({"skin", {}, {1, 0, 0, 0}, {{sphere, skin}}, {}});
  f.AddNode({"shadow", {}, {1, 0, 0, 0}, {{blob, shadow}}, {}});
  f.AddNode({"pointer", {}, {1, 0, 0, 0}, {{ring, pointer}}, {}});
  return f.Write(path);
}

}  // namespace

// ---- the pitch markers ----

// Flat on the ground, one metre across (the scene scales them): the disc around a restart's
// spot, the aim marker, and the line in front of a free-kick wall, one metre long along x.
bool WriteMarkers(const std::string& path, const TextureFolder& tex) {
  GltfFile f;
  int spot = f.AddMaterial({"spotArea", {1, 1, 1, 1}, tex.file("spot_area.png"), tex.name("spot_area.png")});
  int target = f.AddMaterial({"shotTarget", {1, 1, 1, 1}, tex.file("shot_target.png"), tex.name("shot_target.png")});
  int line = f.AddMaterial({"wallLine", {1, 1, 1, 1}, tex.file("wall_line.png"), tex.name("wall_line.png")});
  MeshData disc;
  disc.Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
  MeshData strip;
  strip.Quad({-0.5f, 0.02f, 0.06f}, {0.5f, 0.02f, 0.06f}, {0.5f, 0.02f, -0.06f}, {-0.5f, 0.02f, -0.06f});
  f.AddNode({"spotArea", {}, {1, 0, 0, 0}, {{disc, spot}}, {}});
  f.AddNode({"shotTarget", {}, {1, 0, 0, 0}, {{disc, target}}, {}});
  f.AddNode({"wallLine", {}, {1, 0, 0, 0}, {{strip, line}}, {}});
  // The ring under the user's footballer and its arrow just in front of it (+z), and the
  // tap-to-aim marker.
  int ring = f.AddMaterial({"playerCircle", {1, 1, 1, 1}, tex.file("player_circle.png"), tex.name("player_circle.png")});
  int arrow = f.AddMaterial({"playerDirection", {1, 1, 1, 1}, tex.file("player_direction.png"), tex.name("player_direction.png")});
  int touch = f.AddMaterial({"touchMarker", {1, 1, 1, 1}, tex.file("touch_marker.png"), tex.name("touch_marker.png")});
  MeshData ringQuad;
  ringQuad.Quad({-0.5f, 0.03f, 0.5f}, {0.5f, 0.03f, 0.5f}, {0.5f, 0.03f, -0.5f}, {-0.5f, 0.03f, -0.5f});
  MeshData arrowQuad;
  // The arrow starts at z = 0.54, just beyond the ring's edge at 0.5, and can share its height
  // since the two don't overlap.
  arrowQuad.Quad({-0.18f, 0.03f, 0.9f}, {0.18f, 0.03f, 0.9f}, {0.18f, 0.03f, 0.54f}, {-0.18f, 0.03f, 0.54f});
  MeshData touchQuad;
  touchQuad.Quad({-0.5f, 0.04f, 0.5f}, {0.5f, 0.04f, 0.5f}, {0.5f, 0.04f, -0.5f}, {-0.5f, 0.04f, -0.5f});
  f.AddNode({"playerCircle", {}, {1, 0, 0, 0}, {{ringQuad, ring}}, {}});
  f.AddNode({"playerDirection", {}, {1, 0, 0, 0}, {{arrowQuad, arrow}}, {}});
  f.AddNode({"touchMarker", {}, {1, 0, 0, 0}, {{touchQuad, touch}}, {}});
  return f.Write(path);
}

bool WriteModels(const std::string& folder, const TextureFolder& tex, ModelsInfo& info) {
  platform::Files::CreateDirectories(folder);
  // NetMain only appends, so a reused info would otherwise keep its old pins and list them twice.
  info.netPinned.clear();
  bool ok = WritePitch(folder + "/pitch.glb", tex);
  // &= doesn't short-circuit: after a failure the remaining models are still written, and the
  // result stays false.
  ok &= WriteGoal(folder + "/goal.glb", tex, info);
  ok &= WriteBall(folder + "/ball.glb", tex);
  ok &= WriteMarkers(folder + "/markers.glb", tex);
  ok &= WriteStadium(folder + "/stadium.glb", tex);
  ok &= WriteBoards(folder + "/boards.glb", tex);
  ok &= WriteCrowd(folder + "/crowd.glb", tex);
  ok &= WriteProps(folder + "/robocam.glb", folder + "/details.glb");
  ok &= WriteWeather(folder + "/weather.glb");
  return ok;
}

}  // namespace stadiumgen
