/*
 * Draws generated models and textures into PNG stills so that the tool's output can be judged by
 * eye. Render hands the generated files to a Scene, which looks textures up by name, poses the
 * skeleton and feeds triangles to a Rasterizer. A Figure holds the choices for one person, and
 * Line supplies ready-made figures that the stills copy and adjust. Save writes a single view,
 * while Grid and Sheet render small cells and paste them into one image. The scene's detail level
 * persists between draws, so Render puts it back after changing it.
 */
#include "Preview.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <optional>

#include "BodyModel.h"
#include "BodyTextures.h"
#include "ClipBook.h"
#include "ClipSampler.h"
#include "HeadModel.h"
#include "Rasterizer.h"
#include "Skeleton.h"
#include "platform/ImageCodec.h"

namespace bodygen {

namespace {
using Pixels = platform::ImageCodec::Pixels;

// A decoded image, or an empty one with width 0 when Scene::Load found nothing usable.
struct Texture {
  Pixels pixels;
  Color At(Vector2 uv) const {
    // White is neutral where the sample is multiplied by a tint, so a missing cloth, boot or hair
    // image still shows the plain tint.
    if (pixels.width == 0) return Color::White();
    // Subtracting the floor repeats the image in both directions, also below zero: u = -0.25
    // becomes 0.75.
    float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
    // A tiny negative u can round to exactly 1 after the wrap, which would index one column past
    // the end without the clamp.
    int x = std::clamp(static_cast<int>(u * pixels.width), 0, pixels.width - 1);
    int y = std::clamp(static_cast<int>(v * pixels.height), 0, pixels.height - 1);
    const auto* p = &pixels.rgba[(static_cast<size_t>(y) * pixels.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

// One person to draw. The four colours are mixed by the kit mask, yaw is in degrees about the
// vertical axis, and hair 0 means no hair while n picks hair mesh n - 1.
struct Figure {
  std::string mask = "plain";
  Color colours[4] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  int skin = 0, hair = 1, hairColour = 0, number = 9;
  Color boots{0.1f, 0.1f, 0.1f};
  bool referee = false, keeper = false;
  Pose pose;
  Vector3 at{0};
  float yaw = 0;
};

// Numbers outside 1 to 99 are pulled to the nearest end, and the name is padded to three digits: 7
// gives resources/Numbers/007.png.
std::string NumberName(int n) {
  char name[40];
  std::snprintf(name, sizeof name, "resources/Numbers/%03d.png", std::clamp(n, 1, 99));
  return name;
}

class Scene {
 public:
  explicit Scene(const Generator::Files& files) : _files(files) {}

  // Decodes afresh at every call, with no cache. An unknown name and a failed decode both give the
  // empty texture, so drawing goes on without the image.
  Texture Load(const std::string& name) {
    auto it = _files.find(name);
    if (it == _files.end()) return {};
    auto px = platform::ImageCodec::Decode(it->second, name);
    return px ? Texture{*px} : Texture{};
  }

  // Body detail level for players; the referee is drawn at level 0 whatever this says.
  int lod = 0;

  // Turns the pose into bone matrices, skins the body with them part by part, then hangs the rigid
  // head on the Head bone. The depth buffer in the rasteriser settles what hides what, so several
  // figures can share one image.
  void Draw(Rasterizer& r, const Figure& f) {
    const Skeleton& s = Skeleton::Footballer();
    ClipSampler::Frame frame = ClipSampler::Evaluate(f.pose);
    std::vector<Matrix4> world(s.Count()), skinning(s.Count());
    Matrix4 place =
        glm::translate(Matrix4(1), f.at) * glm::mat4_cast(glm::angleAxis(glm::radians(f.yaw), Vector3(0, 1, 0)));
    // A bone reads its parent's finished world matrix, so parents must stand before their children
    // in the skeleton's list.
    for (int b = 0; b < s.Count(); ++b) {
      const auto& bone = s.bones()[b];
      // The pose may move just the first bone and the hips. Other bones keep their rest offset, so
      // limbs turn without changing length.
      Vector3 t = b == 0 ? frame.root : bone.name == "Hips" ? frame.hips : s.LocalRest(b);
      Matrix4 local = glm::translate(Matrix4(1), t) * glm::mat4_cast(frame.rotations[b]);
      world[b] = (bone.parent < 0 ? place : world[bone.parent]) * local;
      // The inverse rest matrix takes a vertex from the rest mesh into the bone's own space, and
      // the world matrix carries it to the posed place. A bone that has not left its rest position
      // therefore gives the identity and leaves its vertices alone.
      skinning[b] = world[b] * glm::inverse(glm::translate(Matrix4(1), bone.rest) * glm::mat4_cast(bone.frame));
    }
    Texture mask = Load("textures/kits/" + (f.referee ? std::string("referee") : f.mask) + ".png");
    Texture cloth = Load("textures/kits/kit_default.png"),
            skin = Load("textures/body/skin_" + std::to_string(f.skin) + ".png");
    Texture boots = Load("textures/body/boots.png"), num = Load(NumberName(f.number));
    Texture head = Load("textures/body/head_" + std::to_string(f.skin) + ".png"), hair = Load("textures/body/hair.png");
    // Red, green and blue of the mask weigh colours 0, 1 and 2, and what is left up to 1 weighs
    // colour 3. A mask of (0.5, 0, 0) gives half colour 0 and half colour 3, and black gives pure
    // colour 3. The cloth texture then darkens the result with its shading.
    auto kit = [&](Vector2 uv) {
      Color m = mask.At(uv), c = cloth.At(uv);
      float rest = std::max(0.0f, 1 - m.r - m.g - m.b);
      Color k{0, 0, 0, 1};
      const float w[4] = {m.r, m.g, m.b, rest};
      for (int i = 0; i < 4; ++i)
        k = {k.r + f.colours[i].r * w[i], k.g + f.colours[i].g * w[i], k.b + f.colours[i].b * w[i], 1};
      return k * c;
    };
    auto skinShade = [&](Vector2 uv) { return skin.At(uv); };
    // Just the alpha of the number image counts. The rasteriser skips samples with alpha below
    // 0.5, so the shirt stays visible around the digits.
    auto numberShade = [&](Vector2 uv) {
      Color n = num.At(uv);
      return Color(0.95f, 0.95f, 0.95f, n.a);
    };
    // Alpha 0 makes the rasteriser write neither colour nor depth, so parts given this shader are
    // left out of the picture.
    auto none = [](Vector2) { return Color(0, 0, 0, 0); };
    auto bootShade = [&](Vector2 uv) { return boots.At(uv) * f.boots; };
    // Shaders are matched to body parts by position: entry p paints primitive p. A change in the
    // part order of the body mesh has to be repeated here, for the referee's three parts and the
    // player's eleven alike.
    std::vector<Rasterizer::Shader> shaders;
    if (f.referee)
      shaders = {kit, skinShade, bootShade};
    else
      shaders = {kit, skinShade, skinShade, skinShade, skinShade, bootShade, skinShade, numberShade, none, none, none};
    MeshBuilder body = BodyModel::BodyMesh(f.referee ? 0 : lod, f.referee);
    // The identity order 0, 1, 2 and so on keeps the primitives in step with the shader list.
    std::vector<int> order;
    for (size_t i = 0; i < shaders.size(); ++i) order.push_back(static_cast<int>(i));
    auto prims = body.Primitives(order, std::vector<int>(order.size(), 0), true);
    for (size_t p = 0; p < prims.size(); ++p) DrawSkinned(r, prims[p], skinning, shaders[p]);
    if (f.keeper) {
      (void)0;
    }
    // The head mesh has no skin weights. It follows the Head bone as one rigid piece, after its
    // own fixed rotation has been applied.
    Matrix4 headPlace = world[s.Find("Head")] * glm::mat4_cast(HeadModel::HeadRotation());
    DrawHead(r, f, headPlace, head, hair);
  }

 private:
  // Poses the vertices on the CPU, then sends the triangles on. Joints are indices into the
  // skinning matrices, so they must follow the skeleton's bone order.
  void DrawSkinned(Rasterizer& r, const GltfDocument::Primitive& p, const std::vector<Matrix4>& skinning,
                   const Rasterizer::Shader& shader) {
    std::vector<Rasterizer::Vertex> v(p.positions.size());
    for (size_t i = 0; i < v.size(); ++i) {
      Matrix4 m(0);
      // Blends four bone matrices by weight. The weights of a vertex need to add up to 1, or it
      // would be scaled towards or away from the origin.
      for (int k = 0; k < 4; ++k) m += skinning[p.joints[i][k]] * p.weights[i][k];
      // With w = 0 the normal ignores translation. Blended rotations can shorten it, hence the
      // normalising.
      v[i] = {Vector3(m * Vector4(p.positions[i], 1)), glm::normalize(Vector3(m * Vector4(p.normals[i], 0))), p.uvs[i]};
    }
    for (size_t t = 0; t + 2 < p.indices.size(); t += 3)
      r.Triangle(v[p.indices[t]], v[p.indices[t + 1]], v[p.indices[t + 2]], shader);
  }

  void DrawHead(Rasterizer& r, const Figure& f, const Matrix4& place, const Texture& head, const Texture& hair) {
    // Skins 0 and 1 get the narrow face, higher ones the broad face. Hair is built for the same
    // face so that it fits the head.
    HeadModel::Face face = f.skin < 2 ? HeadModel::Face::Narrow : HeadModel::Face::Broad;
    auto draw = [&](const MeshBuilder& m, const Rasterizer::Shader& shader) {
      auto prims = m.Primitives({0}, {0}, false);
      std::vector<Rasterizer::Vertex> v(prims[0].positions.size());
      for (size_t i = 0; i < v.size(); ++i)
        v[i] = {Vector3(place * Vector4(prims[0].positions[i], 1)),
                glm::normalize(Vector3(place * Vector4(prims[0].normals[i], 0))), prims[0].uvs[i]};
      for (size_t t = 0; t + 2 < prims[0].indices.size(); t += 3)
        r.Triangle(v[prims[0].indices[t]], v[prims[0].indices[t + 1]], v[prims[0].indices[t + 2]], shader);
    };
    draw(HeadModel::HeadMesh(face), [&](Vector2 uv) { return head.At(uv); });
    if (f.hair > 0) {
      // The colour index is used without a range check, so callers keep it inside the palette.
      Color tint = BodyTextures::HairColours()[f.hairColour];
      draw(HeadModel::HairMesh(face, f.hair - 1), [&](Vector2 uv) { return hair.At(uv) * tint; });
    }
  }

  const Generator::Files& _files;
};

Color Pitch(int x, int y, int width) {
  bool stripe = ((x * 7 + y * 3) / (width / 8)) % 2 == 0;
  return stripe ? Color(0.22f, 0.55f, 0.22f) : Color(0.25f, 0.6f, 0.25f);
}

// The result is the state of the stream after the write, so a file that could not be opened gives
// false.
bool Save(const Rasterizer& r, const std::filesystem::path& path) {
  Pixels p{r.width(), r.height(), r.Pixels()};
  auto png = platform::ImageCodec::EncodePNG(p);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::cout << "bodygen: preview " << path.string() << "\n";
  return static_cast<bool>(out);
}

// The rest pose is a T-pose; these angles, in degrees, take the arms out of it and bend the spine
// slightly. It also serves when the run clip is not found.
Pose Stand() {
  Pose p;
  p.Both("UpperArm", {0, 0, -74}).Both("LowerArm", {0, -12, 0}).B("Spine", {2, 0, 0});
  return p;
}

// Two outfield players, a goalkeeper and a referee, in that order. Callers pick by index, so
// reordering them changes the other stills too.
std::vector<Figure> Line() {
  std::vector<Figure> f(4);
  f[0].mask = "stripes";
  f[0].colours[0] = Color(0.85f, 0.1f, 0.12f);
  f[0].colours[1] = Color(0.95f, 0.95f, 0.95f);
  f[0].colours[2] = f[0].colours[0];
  f[0].colours[3] = Color(0.1f, 0.1f, 0.1f);
  f[1].mask = "nt_sash";
  f[1].colours[0] = Color(0.1f, 0.3f, 0.8f);
  f[1].colours[1] = Color(0.95f, 0.85f, 0.1f);
  f[1].colours[2] = Color(0.1f, 0.3f, 0.8f);
  f[1].colours[3] = Color(0.95f, 0.95f, 0.95f);
  f[1].skin = 3;
  f[1].hair = 6;
  f[2].mask = "gk_shoulders";
  // The loop fills all four colours first and the next line then overrides one, so the two must
  // stay in this order.
  for (auto& c : f[2].colours) c = Color(0.95f, 0.5f, 0.1f);
  f[2].colours[1] = Color(0.1f, 0.1f, 0.1f);
  f[2].skin = 1;
  f[2].hair = 9;
  f[2].hairColour = 4;
  f[2].keeper = true;
  // No mask is chosen here because Draw takes the referee mask whenever this flag is set.
  f[3].referee = true;
  for (auto& c : f[3].colours) c = Color(0.1f, 0.1f, 0.1f);
  f[3].colours[0] = Color(0.95f, 0.9f, 0.1f);
  f[3].skin = 2;
  f[3].hair = 2;
  for (size_t i = 0; i < f.size(); ++i) {
    f[i].pose = Stand();
    // One metre apart and centred on the origin: x runs -1.5, -0.5, 0.5, 1.5.
    f[i].at = Vector3(-1.5f + static_cast<float>(i), 0, 0);
    f[i].boots = BodyTextures::BootsColours()[i * 2 % BodyTextures::BootsColours().size()];
  }
  return f;
}
// Cells of 200 pixels drawn one by one into one image.
bool Grid(int count, int columns, const std::function<void(int, Rasterizer&)>& draw, const std::filesystem::path& path) {
  // Rounds up so that a part-filled last row still gets space: 9 cells in 8 columns make (9 + 7) /
  // 8 = 2 rows.
  const int cell = 200, rows = (count + columns - 1) / columns;
  // Zero bytes leave cells that are not drawn fully transparent.
  Pixels sheet{cell * columns, cell * rows, std::vector<std::uint8_t>(static_cast<size_t>(cell) * columns * cell * rows * 4, 0)};
  for (int i = 0; i < count; ++i) {
    Rasterizer r(cell, cell, Color(0.12f, 0.14f, 0.2f));
    draw(i, r);
    auto px = r.Pixels();
    // Image rows are stored bottom first, so the row is flipped to put cell 0 at the top left.
    // With 2 rows, cell 0 gets cy = 1, the upper one.
    int cx = i % columns, cy = rows - 1 - i / columns;
    for (int y = 0; y < cell; ++y)
      std::copy_n(&px[static_cast<size_t>(y) * cell * 4], cell * 4,
                  &sheet.rgba[(static_cast<size_t>(cy * cell + y) * cell * columns + cx * cell) * 4]);
  }
  auto png = platform::ImageCodec::EncodePNG(sheet);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::cout << "bodygen: preview " << path.string() << "\n";
  return static_cast<bool>(out);
}

// One still a clip at a time, in a grid: the clip at its contact or middle, seen from the front
// and a little to his right.
bool Sheet(Scene& scene, const std::vector<std::pair<std::string, float>>& shots, const std::filesystem::path& path) {
  const int cell = 200, columns = 6, rows = static_cast<int>((shots.size() + columns - 1) / columns);
  Pixels sheet{cell * columns, cell * rows,
               std::vector<std::uint8_t>(static_cast<size_t>(cell) * columns * cell * rows * 4, 0)};
  Figure f = Line()[0];
  f.at = Vector3(0);
  for (size_t i = 0; i < shots.size(); ++i) {
    const Clip* clip = ClipBook::Find(shots[i].first);
    // One unknown name abandons the sheet before anything is written, and Render then reports
    // failure.
    if (!clip) {
      std::cerr << "bodygen: no clip " << shots[i].first << "\n";
      return false;
    }
    Rasterizer r(cell, cell, Color(0.12f, 0.14f, 0.2f));
    r.LookAt({1.6f, 1.4f, 3.6f}, {0, 0.8f, 0}, 40);
    // A time beyond the end of the clip shows its last moment.
    f.pose = ClipSampler::Interpolate(*clip, std::min(clip->length, shots[i].second));
    f.pose.root.y = 0;
    // Drops the height and forward travel of the root and halves its sideways travel, which keeps
    // the figure near the middle of the cell.
    f.pose.root = Vector3(f.pose.root.x, 0, 0) * 0.5f;
    scene.Draw(r, f);
    auto px = r.Pixels();
    int cx = static_cast<int>(i % columns), cy = rows - 1 - static_cast<int>(i / columns);
    for (int y = 0; y < cell; ++y)
      std::copy_n(&px[static_cast<size_t>(y) * cell * 4], cell * 4,
                  &sheet.rgba[(static_cast<size_t>(cy * cell + y) * cell * columns + cx * cell) * 4]);
  }
  auto png = platform::ImageCodec::EncodePNG(sheet);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::cout << "bodygen: preview " << path.string() << "\n";
  return static_cast<bool>(out);
}
// The squad numbers on the shirt colour, ten a row.
bool Numbers(Scene& scene, const std::filesystem::path& path) {
  Rasterizer r(640, 640, Color(0.1f, 0.2f, 0.6f));
  // At distance 1 a 90 degree view spans exactly -1 to 1 in x and y, so the coordinates below
  // cover the whole image.
  r.LookAt({0, 0, -1}, {0, 0, 0}, 90);
  for (int n = 1; n <= 99; ++n) {
    Texture t = scene.Load(NumberName(n));
    // The last digit picks the column and the tens pick the row, counted from the top. Number 47
    // gives x = 0.4 and y = 0.2, and its cell reaches from there 0.2 to the right and 0.2 down.
    // The first cell stays empty because there is no 0.
    float x = static_cast<float>(n % 10) / 10 * 2 - 1, y = 1 - static_cast<float>(n / 10) / 10 * 2;
    auto v = [&](float dx, float dy) {
      return Rasterizer::Vertex{{x + dx * 0.2f, y - 0.2f + dy * 0.2f, 0}, {0, 0, -1}, {dx, dy}};
    };
    auto shade = [&](Vector2 uv) { return t.At(uv).a > 0.5f ? Color(1, 1, 1) : Color(0, 0, 0, 0); };
    r.Triangle(v(0, 0), v(1, 0), v(1, 1), shade);
    r.Triangle(v(0, 0), v(1, 1), v(0, 1), shade);
  }
  return Save(r, path);
}
}  // namespace

// Returns true only if all the stills were made. A failed one does not stop those after it.
bool Preview::Render(const Generator::Files& files, const std::string& folder) {
  std::filesystem::create_directories(folder);
  Scene scene(files);
  bool ok = true;
  for (int view = 0; view < 2; ++view) {
    Rasterizer r(1024, 640, Color(0.12f, 0.14f, 0.2f));
    // Figures face +z, so the positive side sees their fronts and the negative side their backs.
    float z = view == 0 ? 4.2f : -4.2f;
    r.LookAt({0, 1.2f, z}, {0, 0.95f, 0}, 34);
    for (Figure f : Line()) {
      if (view == 1) f.yaw = 0;
      scene.Draw(r, f);
    }
    // The save stands left of && so that it still runs when an earlier still has failed; the lines
    // below follow the same pattern.
    ok = Save(r, std::filesystem::path(folder) / (view == 0 ? "kits_front.png" : "kits_back.png")) && ok;
  }
  Rasterizer close(640, 640, Color(0.12f, 0.14f, 0.2f));
  close.LookAt({0.25f, 1.7f, 0.9f}, {0, 1.64f, 0}, 30);
  Figure face = Line()[0];
  face.at = Vector3(0);
  scene.Draw(close, face);
  ok = Save(close, std::filesystem::path(folder) / "face.png") && ok;

  Rasterizer match(1280, 720, Color(0.23f, 0.57f, 0.23f));
  match.LookAt({0, 14, -32}, {0, 0, 8}, 40);
  std::vector<Figure> line = Line();
  for (int i = 0; i < 10; ++i) {
    // Indices 0 to 2 are the players; the modulo leaves out the referee at 3.
    Figure f = line[i % 3];
    // Two rows of five, with a stagger in depth. For i = 7, x = -12 + 2 * 6 = 0 and z = 14 + 3 =
    // 17.
    f.at = Vector3(-12.0f + static_cast<float>(i % 5) * 6, 0,
                   static_cast<float>(i / 5) * 14 + static_cast<float>(i % 3) * 3);
    f.yaw = static_cast<float>(i * 37 % 360);
    const Clip* run = ClipBook::Find("Loco_Run");
    // Each figure is a tenth of the clip further on, so the ten show different phases of the
    // stride.
    f.pose = run ? ClipSampler::Interpolate(*run, run->length * static_cast<float>(i) / 10) : Stand();
    // Clears the clip's own travel, which would otherwise shift him from his place.
    f.pose.root = Vector3(0);
    match.Triangle({{-60, 0, -60}, {0, 1, 0}, {0, 0}}, {{60, 0, -60}, {0, 1, 0}, {0, 0}},
                   {{60, 0, 60}, {0, 1, 0}, {0, 0}}, [](Vector2) { return Color(0.2f, 0.5f, 0.2f); });
    scene.Draw(match, f);
  }
  (void)Pitch;
  ok = Save(match, std::filesystem::path(folder) / "match.png") && ok;
  ok = Numbers(scene, std::filesystem::path(folder) / "numbers.png") && ok;
  Rasterizer lods(768, 640, Color(0.12f, 0.14f, 0.2f));
  lods.LookAt({0, 1.0f, 3.6f}, {0, 0.9f, 0}, 36);
  for (int lod = 0; lod < 3; ++lod) {
    Figure f = Line()[0];
    // This camera looks along -z with +x on the left of the screen, so level 0 at x = 0.9 is
    // leftmost and level 2 rightmost.
    f.at = Vector3(0.9f - 0.9f * lod, 0, 0);
    scene.lod = lod;
    scene.Draw(lods, f);
  }
  // The hair and pose sheets below use the same scene and are meant to show full detail.
  scene.lod = 0;
  ok = Save(lods, std::filesystem::path(folder) / "lods.png") && ok;
  // One cell more than there are hair meshes, since style 0 is the bare head.
  ok = Grid(HeadModel::kHairStyles + 1, 8,
             [&](int style, Rasterizer& r) {
               Figure f = Line()[style % 2];
               f.at = Vector3(0);
               f.hair = style;
               f.skin = style % 4;
               f.hairColour = style % static_cast<int>(BodyTextures::HairColours().size());
               // Odd styles are turned 35 degrees and show the face; even ones are turned 145
               // degrees and show the back of the head.
               f.yaw = style % 2 ? 35.0f : 145.0f;
               r.LookAt({0, 1.72f, 1.3f}, {0, 1.7f, 0}, 26);
               scene.Draw(r, f);
             },
             std::filesystem::path(folder) / "hair.png") &&
       ok;
  // Clip names with the time to freeze each at. A clip may be listed again to show several phases,
  // as the first shot is.
  ok = Sheet(scene, {{"Loco_Walk", 0.1f},      {"Loco_Sprint", 0.2f},   {"Loco_JogBack", 0.2f}, {"Loco_JogRight", 0.2f},
                     {"Loco_TurnLeft", 0.3f},  {"Dribble_Run", 0.1f},   {"Shot_1_R", 0.0f},     {"Shot_1_R", 0.13f},
                     {"Shot_1_R", 0.3f},       {"Pass_5_L", 0.13f},     {"Shot_4_R", 0.16f},    {"Kick_1_R", 0.5f},
                     {"Head_1", 0.06f},        {"ThrowIn", 0.2f},       {"Hand_2", 0.6f},       {"Hand_3", 0.8f},
                     {"Control_2", 0.1f},      {"Control_4", 0.1f},     {"Skill_3", 0.4f},      {"Stumble", 0.4f},
                     {"Fall", 0.8f},           {"Slide", 0.4f},         {"Steal_2", 0.35f},     {"Sadness_1", 1.5f},
                     {"Sadness_4", 1.5f},      {"WallPos_0", 0.5f},     {"Posture_1", 0.5f},    {"Warm_1", 0.5f},
                     {"Jump_1", 0.5f},         {"Jump_2", 0.55f},       {"Ready", 0.2f},        {"TakeBall3Left", 0.7f},
                     {"BlockOn3Right", 0.35f}, {"JumpB2_1Left", 0.55f}, {"JumpB3Right", 0.6f},  {"GetUpL", 0.5f},
                     {"StealBall", 0.7f},      {"Ref_Card", 1.0f},      {"Ref_Whistle2", 0.8f}, {"Flag_Middle3", 1.2f},
                     {"Flag_Side2_L", 1.0f},   {"ReadyHome", 0.5f}},
             std::filesystem::path(folder) / "poses.png") &&
       ok;
  return ok;
}

}  // namespace bodygen
