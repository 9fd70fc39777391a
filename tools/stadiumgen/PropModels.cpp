/*
 * Builds the robot camera and the pitch-side details from boxes, cylinders and quads, and writes
 * them as two .glb files. Painted puts the colour into the vertices, so one untextured material
 * per file is enough. The robot's parts are modelled about their own joints and share the Robot
 * measures with Scenes.cpp, which places the joints; the details already stand at their places on
 * the pitch.
 */
#include "PropModels.h"

#include "Canvas.h"
#include "GltfFile.h"
#include "Layout.h"

namespace stadiumgen {

namespace {
MeshData Painted(MeshData m, std::uint32_t rgb) {
  Rgba c = Hex(rgb);
  // Recolours only the entries already there, so a mesh is painted after its last vertex is in.
  for (auto& v : m.colors) v = {c.r, c.g, c.b, 1};
  return m;
}

MeshData Block(Vector3 lo, Vector3 hi, std::uint32_t rgb) {
  MeshData m;
  m.Box(lo, hi);
  return Painted(m, rgb);
}

MeshData Rod(Vector3 a, Vector3 b, float radius, std::uint32_t rgb, int sides = 10) {
  MeshData m;
  m.Cylinder(a, b, radius, sides);
  return Painted(m, rgb);
}

void Place(MeshData& m, float degrees, Vector3 at) {
  // Turn first, then move: the other way round would swing the part about the pitch's centre.
  // Normals are directions and only turn.
  for (auto& p : m.positions) p = TurnY(p, degrees) + at;
  for (auto& n : m.normals) n = TurnY(n, degrees);
}

// ---- the robot camera: each part in its own joint's axes, looking along +z ----

MeshData RobotBase() {
  MeshData m = Block({-0.55f, 0, -0.55f}, {0.55f, 0.25f, 0.55f}, 0x2B2F38);
  m.Append(Rod({0, 0.25f, 0}, {0, Robot::turret.y, 0}, 0.16f, 0x8C939E));
  m.Append(Rod({0, 0.9f, 0}, {0, 1.05f, 0}, 0.18f, 0xE6C229));
  return m;
}

MeshData RobotTurret() {
  MeshData m = Block({-0.35f, 0, -0.35f}, {0.35f, 0.22f, 0.35f}, 0x30343E);
  // Two cheeks with inner faces at x = -0.22 and 0.22, the length of the axle in RobotArm, rising
  // 0.12 above the joint it turns on.
  for (float x : {-0.3f, 0.22f}) m.Append(Block({x, 0.22f, -0.12f}, {x + 0.08f, Robot::arm.y + 0.12f, 0.12f}, 0x30343E));
  return m;
}

MeshData RobotArm() {
  MeshData m = Rod({-0.22f, 0, 0}, {0.22f, 0, 0}, 0.1f, 0x8C939E);
  // The beam ends at the camera's joint, so a change to Robot::cam.z moves its end along with the
  // camera.
  m.Append(Block({-0.09f, -0.09f, -0.9f}, {0.09f, 0.09f, Robot::cam.z}, 0xE8A21C));
  m.Append(Block({-0.25f, -0.25f, -1.3f}, {0.25f, 0.25f, -0.8f}, 0x23262D));
  return m;
}

MeshData RobotCamera() {
  MeshData m = Block({-0.22f, -0.2f, -0.45f}, {0.22f, 0.22f, 0.35f}, 0x22252C);
  // Half a centimetre wider than the body on either side, so the stripe's side faces don't
  // coincide with the body's and flicker.
  m.Append(Block({-0.225f, 0.05f, -0.3f}, {0.225f, 0.09f, 0.2f}, 0xE9ECF1));
  m.Append(Rod({0, 0, 0.35f}, {0, 0, 0.75f}, 0.12f, 0x0C0D10, 12));
  m.Append(Block({0.08f, 0.22f, 0.1f}, {0.16f, 0.28f, 0.18f}, 0xE3262E));
  return m;
}

// ---- pitch-side details, in the pitch's axes ----

MeshData CornerFlags() {
  MeshData m;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      Vector3 foot{sx * 52.5f, 0, sz * 34};
      m.Append(Rod(foot, foot + Vector3(0, 1.5f, 0), 0.025f, 0xF2D43A, 6));
      MeshData flag;
      Vector3 top = foot + Vector3(0, 1.5f, 0), out{-sx * 0.42f, 0, 0};
      flag.Quad(top + Vector3(0, -0.3f, 0), top + out + Vector3(0, -0.3f, 0), top + out, top);
      // Back faces go in before painting so that any vertices added for them get the colour too.
      flag.AddBackFaces();
      m.Append(Painted(flag, 0xE23B3B));
    }
  return m;
}

// A dugout facing the pitch (-z) in its own axes: shell, roof and a row of seats.
MeshData Dugout(float length) {
  float h = length / 2;
  MeshData m = Block({-h, 0, 1.7f}, {h, 1.9f, 1.8f}, 0xD9DEE6);
  m.Append(Block({-h, 1.8f, 0}, {h, 1.95f, 1.8f}, 0xD9DEE6));
  for (float x : {-h, h - 0.1f}) m.Append(Block({x, 0, 0.3f}, {x + 0.1f, 1.9f, 1.8f}, 0xD9DEE6));
  m.Append(Block({-h + 0.2f, 0, 0.9f}, {h - 0.2f, 0.45f, 1.6f}, 0x2A2F3A));
  for (float x = -h + 0.45f; x < h - 0.3f; x += 0.6f) m.Append(Block({x, 0.45f, 1.0f}, {x + 0.45f, 1.0f, 1.55f}, 0xC8202E));
  return m;
}

MeshData Benches() {
  MeshData m;
  for (float x : {-11.0f, 11.0f}) {
    MeshData d = Dugout(8);
    // No turn is needed, as a dugout already faces -z; z = 39.5 puts its open front 5.5 m beyond
    // the touchline.
    Place(d, 0, {x, 0, 39.5f});
    m.Append(d);
  }
  return m;
}

// A photographer kneeling behind the goal line, facing +z in his own axes.
MeshData Photographer(std::uint32_t bib, std::uint32_t skin) {
  MeshData m = Block({-0.2f, 0, -0.35f}, {0.2f, 0.25f, 0.25f}, 0x23283A);
  m.Append(Block({-0.22f, 0.25f, -0.2f}, {0.22f, 0.85f, 0.12f}, bib));
  m.Append(Block({-0.11f, 0.86f, -0.12f}, {0.11f, 1.1f, 0.1f}, skin));
  m.Append(Block({-0.1f, 0.78f, 0.12f}, {0.1f, 0.95f, 0.3f}, 0x15171C));
  m.Append(Rod({0, 0.86f, 0.3f}, {0, 0.86f, 0.65f}, 0.06f, 0x15171C, 8));
  return m;
}

MeshData Photographers() {
  const std::uint32_t bibs[] = {0xF2C230, 0xF06A1C, 0xF2C230, 0x3C8CE6};
  const std::uint32_t skins[] = {0xF1C7A5, 0xA86F48, 0xD9A57C, 0x6E4429};
  MeshData m;
  int k = 0;
  for (float sx : {-1.0f, 1.0f})
    for (float z : {-13.0f, -10.5f, -8.0f, 8.0f, 10.5f, 13.0f}) {
      // For k = 0 to 3 the skins picked are 1, 0, 3, 2, so the two who share a bib colour (k = 0
      // and 2) differ in skin; the pairs repeat every four.
      MeshData p = Photographer(bibs[k % 4], skins[(k * 3 + 1) % 4]);
      // Opposite turns at the two ends make both rows look in over the pitch.
      Place(p, sx > 0 ? -90.0f : 90.0f, {sx * 56.2f, 0, z});
      m.Append(p);
      ++k;
    }
  return m;
}
}  // namespace

bool WriteProps(const std::string& robotPath, const std::string& detailsPath) {
  GltfFile robot;
  int paint = robot.AddMaterial({"robot", {1, 1, 1, 1}, "", ""});
  robot.AddNode({"base", {}, {1, 0, 0, 0}, {{RobotBase(), paint}}, {}});
  robot.AddNode({"turret", {}, {1, 0, 0, 0}, {{RobotTurret(), paint}}, {}});
  robot.AddNode({"arm", {}, {1, 0, 0, 0}, {{RobotArm(), paint}}, {}});
  robot.AddNode({"cam", {}, {1, 0, 0, 0}, {{RobotCamera(), paint}}, {}});
  GltfFile details;
  int detailPaint = details.AddMaterial({"details", {1, 1, 1, 1}, "", ""});
  details.AddNode({"cornerFlags", {}, {1, 0, 0, 0}, {{CornerFlags(), detailPaint}}, {}});
  details.AddNode({"benches", {}, {1, 0, 0, 0}, {{Benches(), detailPaint}}, {}});
  details.AddNode({"photographers", {}, {1, 0, 0, 0}, {{Photographers(), detailPaint}}, {}});
  // && stops at the first failure: if the robot's file can't be written, the details aren't
  // attempted.
  return robot.Write(robotPath) && details.Write(detailsPath);
}

}  // namespace stadiumgen
