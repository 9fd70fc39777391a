#include "StadiumModels.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "GltfFile.h"
#include "Layout.h"

namespace stadiumgen {

namespace {
// The stadium atlas: a white quarter for the painted surfaces, the floodlights' lamps beside it.
const Vector2 kWhiteUv{0.25f, 0.5f};
constexpr float kLampU0 = 0.5f, kLampU1 = 1, kLampV0 = 0.5f, kLampV1 = 1;

Vector4 Colour(std::uint32_t rgb) {
  Rgba c = Hex(rgb);
  return {c.r, c.g, c.b, 1};
}

// A part in one colour, sampling the atlas's white.
MeshData Painted(MeshData m, std::uint32_t rgb) {
  for (auto& c : m.colors) c = Colour(rgb);
  for (auto& uv : m.uvs) uv = kWhiteUv;
  return m;
}

void TurnMesh(MeshData& m, float degrees) {
  for (auto& p : m.positions) p = TurnY(p, degrees);
  for (auto& n : m.normals) n = TurnY(n, degrees);
}

// ---- stands ----

float SlopeLength(const StandShape& s) { return std::hypot(s.depth, s.rise); }
Vector3 SlopeNormal(const StandShape& s) { return Vector3(0, s.depth, -s.rise) / SlopeLength(s); }
Vector3 SlopePoint(const StandShape& s, float x, float t, float lift) {
  return Vector3(x, kStandWall + s.rise * t, s.front + s.depth * t) + SlopeNormal(s) * lift;
}

// A strip of the slope between x0 and x1 and between t0 and t1 along it, facing the pitch.
void SlopeStrip(MeshData& m, const StandShape& s, float x0, float x1, float t0, float t1, float lift,
                Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
  m.Quad(SlopePoint(s, x1, t0, lift), SlopePoint(s, x0, t0, lift), SlopePoint(s, x0, t1, lift),
         SlopePoint(s, x1, t1, lift), {uv1.x, uv0.y}, {uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y});
}

// A solid along x from x0 to x1 whose side is the quadrilateral profile (z, y): bottom front,
// bottom back, top back, top front.
MeshData Prism(float x0, float x1, const std::array<Vector2, 4>& profile) {
  MeshData m;
  auto at = [&](float x, int i) { return Vector3(x, profile[i].y, profile[i].x); };
  m.Quad(at(x1, 0), at(x1, 3), at(x1, 2), at(x1, 1));
  m.Quad(at(x0, 0), at(x0, 1), at(x0, 2), at(x0, 3));
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    m.Quad(at(x0, i), at(x1, i), at(x1, j), at(x0, j));
  }
  return m;
}

// One stand in its own axes (the pitch towards -z): walls, seats, aisles, walkway and roof.
MeshData StandBody(const StandShape& s) {
  MeshData m;
  float back = s.front + s.depth, top = kStandWall + s.rise;
  MeshData seats;
  SlopeStrip(seats, s, s.x0, s.x1, 0, 1, 0);
  m.Append(Painted(seats, 0x1C2546));
  MeshData stairs;
  SlopeStrip(stairs, s, s.x0, s.x1, s.walkway0, s.walkway1, kAisleLift);
  m.Append(Painted(stairs, 0x3A4152));
  MeshData aisles;
  for (float x : s.aisles) SlopeStrip(aisles, s, x - kAisleWidth / 2, x + kAisleWidth / 2, 0, 1, kAisleLift + 0.005f);
  m.Append(Painted(aisles, 0x4C5366));
  MeshData wall;
  wall.Box({s.x0, 0, s.front - 0.4f}, {s.x1, kStandWall, s.front});
  m.Append(Painted(wall, 0x111931));
  MeshData rail;  // the light capping along the front wall
  rail.Box({s.x0, kStandWall - 0.12f, s.front - 0.45f}, {s.x1, kStandWall + 0.02f, s.front + 0.02f});
  m.Append(Painted(rail, 0xC9CED8));
  MeshData backWall;
  backWall.Box({s.x0, 0, back}, {s.x1, top + kStandTop, back + 1});
  m.Append(Painted(backWall, 0x1A2140));
  // The stand's ends follow its slope.
  std::array<Vector2, 4> side = {Vector2(s.front - 0.4f, 0), Vector2(back + 1, 0), Vector2(back + 1, top + kStandTop),
                                 Vector2(s.front - 0.4f, kStandWall + 1.2f)};
  for (float x : {s.x0, s.x1}) m.Append(Painted(Prism(x - 0.6f, x + 0.6f, side), 0x222A4A));
  if (s.roof) {
    float roofY = top + kStandTop, edge = s.front + s.depth * 0.35f;
    MeshData roof;
    roof.Box({s.x0 - 0.6f, roofY, edge}, {s.x1 + 0.6f, roofY + 0.6f, back + 1});
    m.Append(Painted(roof, 0x2A3148));
    MeshData fascia;
    fascia.Box({s.x0 - 0.6f, roofY - 0.7f, edge - 0.2f}, {s.x1 + 0.6f, roofY + 0.7f, edge});
    m.Append(Painted(fascia, 0xD6DAE2));
    MeshData columns;
    for (float x = s.x0 + 12; x < s.x1 - 6; x += 24)
      columns.Box({x - 0.2f, kStandWall + s.rise * 0.35f, edge}, {x + 0.2f, roofY, edge + 0.4f});
    m.Append(Painted(columns, 0x9EA5B0));
  }
  return m;
}

// The players' tunnel under the far stand: a dark mouth with a canopy reaching onto the apron.
MeshData Tunnel() {
  MeshData frame;
  frame.Box({-3.4f, 0, 40.2f}, {-3.0f, 2.8f, 43.6f});
  frame.Box({3.0f, 0, 40.2f}, {3.4f, 2.8f, 43.6f});
  frame.Box({-3.4f, 2.8f, 40.2f}, {3.4f, 3.2f, 43.6f});
  MeshData mouth;
  // Facing the pitch (-z).
  mouth.Quad({-3.0f, 0, 41.5f}, {3.0f, 0, 41.5f}, {3.0f, 2.8f, 41.5f}, {-3.0f, 2.8f, 41.5f});
  if (mouth.normals.back().z > 0) {
    mouth = {};
    mouth.Quad({3.0f, 0, 41.5f}, {-3.0f, 0, 41.5f}, {-3.0f, 2.8f, 41.5f}, {3.0f, 2.8f, 41.5f});
  }
  MeshData m = Painted(frame, 0x9EA5B0);
  m.Append(Painted(mouth, 0x07080D));
  return m;
}

// A floodlight mast at a corner, its lamp panel turned to the pitch.
MeshData Mast(float sx, float sz) {
  Vector3 base{sx * kMastX, 0, sz * kMastZ}, head = base + Vector3(0, kMastHeight, 0);
  MeshData pole;
  pole.Cylinder(base, head, 0.6f, 10);
  MeshData m = Painted(pole, 0xA9B0BB);
  MeshData box;
  box.Box(head - Vector3(1.6f, 0.9f, 1.6f), head + Vector3(1.6f, 0.9f, 1.6f));
  m.Append(Painted(box, 0x20242C));
  Vector3 toPitch = platform::Vectors::Normalized(Vector3(-sx, 0, -sz));
  Vector3 across{-toPitch.z, 0, toPitch.x};
  Vector3 faceUp = platform::Vectors::Normalized(Vector3(0, 0.85f, 0) + toPitch * 0.5f);
  Vector3 centre = head + toPitch * 2.0f, w = across * 3.0f, h = faceUp * 1.6f;
  MeshData lamps;
  Vector2 uv00{kLampU0, kLampV0}, uv10{kLampU1, kLampV0}, uv11{kLampU1, kLampV1}, uv01{kLampU0, kLampV1};
  lamps.Quad(centre - w - h, centre + w - h, centre + w + h, centre - w + h, uv00, uv10, uv11, uv01);
  if (glm::dot(lamps.normals.back(), toPitch) < 0) {
    lamps = {};
    lamps.Quad(centre + w - h, centre - w - h, centre - w + h, centre + w + h, uv00, uv10, uv11, uv01);
  }
  m.Append(lamps);
  return m;
}

// The block closing a corner between two stands' ends, up to about their height.
MeshData CornerBlock(float sx, float sz) {
  const float inner = 64.6f, outerX = 83, outerZ = 67, frontZ = 41.6f, height = 12;
  float x0 = sx > 0 ? inner : -outerX, x1 = sx > 0 ? outerX : -inner;
  float z0 = sz > 0 ? frontZ : -outerZ, z1 = sz > 0 ? outerZ : -frontZ;
  MeshData block;
  block.Box({x0, 0, z0}, {x1, height, z1});
  MeshData m = Painted(block, 0x1A2140);
  MeshData cap;
  cap.Box({x0, height, z0}, {x1, height + 0.3f, z1});
  m.Append(Painted(cap, 0x2A3148));
  return m;
}

MeshData Stand(int index) {
  const StandShape& s = Stands()[index];
  MeshData m = StandBody(s);
  if (index == 0) m.Append(Tunnel());
  TurnMesh(m, s.angle);
  // The corners, with their floodlight masts, go with the stands behind the goals.
  if (s.angle == 90 || s.angle == -90) {
    float sx = s.angle > 0 ? 1.0f : -1.0f;
    for (float sz : {-1.0f, 1.0f}) {
      m.Append(CornerBlock(sx, sz));
      m.Append(Mast(sx, sz));
    }
  }
  return m;
}

// The ground beyond the grass up to the stands.
MeshData Apron() {
  MeshData m;
  const float gx = 62.5f, gz = 44, ox = 95, oz = 80;
  auto quad = [&](float x0, float z0, float x1, float z1) {
    m.Quad({x0, -0.01f, z1}, {x1, -0.01f, z1}, {x1, -0.01f, z0}, {x0, -0.01f, z0});
  };
  quad(-ox, gz, ox, oz);
  quad(-ox, -oz, ox, -gz);
  quad(-ox, -gz, -gx, gz);
  quad(gx, -gz, ox, gz);
  return Painted(m, 0x2F6B33);
}

// ---- boards ----

// The boards atlas: the three designs and the plain back in four bands, top to bottom.
Vector2 BandUv(int band, Vector2 uv) {
  constexpr float inset = 0.5f / 256;
  float v0 = 1 - (band + 1) / 4.0f + inset, v1 = 1 - band / 4.0f - inset;
  return {uv.x, v0 + (v1 - v0) * uv.y};
}

MeshData BoardRowMesh(const BoardRow& row) {
  MeshData m;
  float hl = kBoardLength / 2, t = kBoardThickness;
  for (int k = 0; k < row.segments; ++k) {
    float cx = BoardOffset(row, k);
    int design = (row.firstDesign + k) % 3;
    MeshData face;
    // The picture faces -z and reads from -x to +x.
    face.Quad({cx - hl, 0, 0}, {cx + hl, 0, 0}, {cx + hl, kBoardHeight, 0}, {cx - hl, kBoardHeight, 0}, {0, 0}, {1, 0},
              {1, 1}, {0, 1});
    if (face.normals.back().z > 0) {
      face = {};
      face.Quad({cx + hl, 0, 0}, {cx - hl, 0, 0}, {cx - hl, kBoardHeight, 0}, {cx + hl, kBoardHeight, 0}, {1, 0},
                {0, 0}, {0, 1}, {1, 1});
    }
    for (auto& uv : face.uvs) uv = BandUv(design, uv);
    MeshData back;
    back.Box({cx - hl, 0, 0.005f}, {cx + hl, kBoardHeight, t});
    for (auto& uv : back.uvs) uv = BandUv(3, {0.5f, 0.5f});
    m.Append(face);
    m.Append(back);
  }
  return m;
}

// ---- crowd ----

// The crowd cards of one tier: the blocks between the aisles, lying over the seats. Across the
// stand the picture keeps its scale (a long stand shows all of it, a short one the middle);
// upper tiers show it mirrored, so that they do not repeat the tier below.
MeshData CrowdCards(const CrowdSection& section) {
  const StandShape& s = Stands()[section.stand];
  float t0 = section.upper ? s.walkway1 : 0, t1 = section.upper ? 1 : s.walkway0;
  int rows = section.upper ? s.upperRows : s.lowerRows;
  float length = s.x1 - s.x0, start = (kCrowdTextureLength - length) / 2 / kCrowdTextureLength;
  auto u = [&](float x) {
    float along = start + (x - s.x0) / kCrowdTextureLength;
    return section.upper ? 1 - along : along;
  };
  float v1 = static_cast<float>(rows) / kCrowdRowsInTexture;
  std::vector<float> edges{s.x0 + 0.6f};
  for (float a : s.aisles) edges.insert(edges.end(), {a - kAisleWidth / 2, a + kAisleWidth / 2});
  edges.push_back(s.x1 - 0.6f);
  MeshData m;
  for (size_t i = 0; i + 1 < edges.size(); i += 2) {
    float x0 = edges[i], x1 = edges[i + 1];
    MeshData block;
    block.Quad(SlopePoint(s, x1, t0, kCrowdLift), SlopePoint(s, x0, t0, kCrowdLift), SlopePoint(s, x0, t1, kCrowdLift),
               SlopePoint(s, x1, t1, kCrowdLift), {u(x1), 0}, {u(x0), 0}, {u(x0), v1}, {u(x1), v1});
    m.Append(block);
  }
  TurnMesh(m, s.angle);
  return m;
}
}  // namespace

bool WriteStadium(const std::string& path, const TextureFolder& tex) {
  GltfFile f;
  int material = f.AddMaterial({"stadium", {1, 1, 1, 1}, tex.file("stadium.png"), tex.name("stadium.png")});
  for (int i = 0; i < static_cast<int>(Stands().size()); ++i)
    f.AddNode({Stands()[i].name, {}, {1, 0, 0, 0}, {{Stand(i), material}}, {}});
  f.AddNode({"apron", {}, {1, 0, 0, 0}, {{Apron(), material}}, {}});
  return f.Write(path);
}

bool WriteBoards(const std::string& path, const TextureFolder& tex) {
  GltfFile f;
  int material = f.AddMaterial({"boards", {1, 1, 1, 1}, tex.file("boards.png"), tex.name("boards.png")});
  for (const BoardRow& row : BoardRows()) f.AddNode({row.name, {}, {1, 0, 0, 0}, {{BoardRowMesh(row), material}}, {}});
  return f.Write(path);
}

bool WriteCrowd(const std::string& path, const TextureFolder& tex) {
  GltfFile f;
  // Until its flip-book first steps, a tier shows the first frame.
  int material = f.AddMaterial({"crowd", {1, 1, 1, 1}, tex.file(CrowdFrameFile(0)), tex.name(CrowdFrameFile(0))});
  for (const CrowdSection& c : CrowdSections()) f.AddNode({c.name, {}, {1, 0, 0, 0}, {{CrowdCards(c), material}}, {}});
  return f.Write(path);
}

}  // namespace stadiumgen
