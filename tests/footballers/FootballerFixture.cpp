/*
 * Builds a small game world for the footballer tests: figures, animators, templates and number
 * pictures go into a temporary content folder, and a player loader is filled with materials and
 * textures of known colours. The constructor writes the content and registers the component types
 * before a test can ask for a player, because the templates refer to both. Static helpers make
 * records, kits and accessories, and MakeFootballer joins them to a player through the loader. The
 * names given to textures and materials let a test tell which one ended up on a renderer.
 */
#include "footballers/FootballerFixture.h"

#include <filesystem>

#include "platform/Engine.h"
#include "platform/Sprite.h"

using namespace platform;

Color Hex(const char* html) { return ColorX::ToColor(html); }

// The tolerance of 0.002 just covers rounding to 8 bits: half a step is 0.5 / 255, about 0.00196,
// while a whole step of 0.0039 fails.
void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 2e-3f) << what;
  EXPECT_NEAR(actual.g, expected.g, 2e-3f) << what;
  EXPECT_NEAR(actual.b, expected.b, 2e-3f) << what;
  EXPECT_NEAR(actual.a, expected.a, 2e-3f) << what;
}

namespace {
// The components text is pasted straight after the ModelInstance entry, so it must be empty or
// start with a comma, or the JSON breaks.
std::string Template(const std::string& name, const std::string& model, const std::string& components) {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "ModelInstance", "model": ")" + model + R"(" })" +
         components + "] }";
}

// Each state has the name of its motion. Tests ask for states by these names, so renaming one here
// breaks a call such as PlayAnim("ReadyHome").
std::string Controller(const std::string& model) {
  return R"({ "clipSource": ")" + model + R"(", "layers": [ { "name": "Base", "states": [
             { "name": "Idle", "motion": "Idle" }, { "name": "ReadyHome", "motion": "ReadyHome" } ] } ] })";
}

void WriteContent(TempDir& content) {
  content.Write("models/test_player.gltf", TestFigure::Text(TestFigure::Build(TestFigure::Kind::Player)));
  content.Write("models/test_model.gltf", TestFigure::Text(TestFigure::Build(TestFigure::Kind::Model)));
  content.Write("models/test_referee.gltf", TestFigure::Text(TestFigure::Build(TestFigure::Kind::Referee)));
  content.Write("models/test_head1.gltf", TestFigure::Text(TestFigure::Head(Hex("F1C9A5"))));
  content.Write("models/test_head2.gltf", TestFigure::Text(TestFigure::Head(Hex("6B4128"))));
  content.Write("animators/test_player.json", Controller("models/test_player.gltf"));
  content.Write("animators/test_model.json", Controller("models/test_model.gltf"));
  // Ends inside the controller path; the model template below completes it with the file name and
  // the closing quote.
  const std::string animator = R"(, { "type": "Animator", "controller": "animators/)";
  // Written out in full because Template cannot express children, and the player has body2D with
  // two quads and, under that, the number label.
  content.Write("templates/player.json",
                R"({ "name": "player", "components": [
                     { "type": "ModelInstance", "model": "models/test_player.gltf" },
                     { "type": "Animator", "controller": "animators/test_player.json" },
                     { "type": "TestFootballer" } ],
                   "children": [ { "name": "body2D", "position": [0, 0.05, 0],
                                   "components": [ { "type": "MeshRenderer", "mesh": "Quad" },
                                                   { "type": "MeshRenderer", "mesh": "Quad" } ],
                                   "children": [ { "name": "number",
                                                   "components": [ { "type": "TextLabel", "faceCamera": false } ] } ] } ] })");
  content.Write("templates/model.json", Template("model", "models/test_model.gltf",
                                                 animator + R"(test_model.json" }, { "type": "ModelPlayer" })"));
  content.Write("templates/referee.json", Template("referee", "models/test_referee.gltf", ""));
  // Each head takes its blink clip from its own model file: for i = 1 the clip text becomes
  // models/test_head1.gltf#blink.
  for (int i = 1; i <= 2; ++i)
    content.Write("templates/head" + std::to_string(i) + ".json",
                  Template("head" + std::to_string(i), "models/test_head" + std::to_string(i) + ".gltf",
                           R"(, { "type": "ClipPlayer", "clips": ["models/test_head)" + std::to_string(i) +
                               R"(.gltf#blink"] })"));
  for (int i = 1; i <= FootballerFixture::kNumbers; ++i) {
    char name[32];
    // Three digits with leading zeros keep the order by name equal to the order by number. A name
    // takes 25 characters plus the terminator, which fits the buffer.
    std::snprintf(name, sizeof name, "resources/Numbers/%03d.png", i);
    // The red byte carries the number: Plain turns i / 255 back into i, so picture 8 has red 8 and
    // no two pictures are alike.
    auto png = FootballerFixture::Plain(Color(static_cast<float>(i) / 255.0f, 0, 0, 1), "")->EncodeToPNG();
    content.Write(name, std::string(png.begin(), png.end()));
  }
}
}  // namespace

std::shared_ptr<Texture> FootballerFixture::Plain(Color c, const std::string& name, int size) {
  std::vector<std::uint8_t> rgba;
  // Adding 0.5 before the cast rounds to the nearest byte, so 0.5 becomes 128 and not 127.
  // Channels must lie between 0 and 1, since nothing clamps them here.
  for (int i = 0; i < size * size; ++i)
    for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<std::uint8_t>(v * 255 + 0.5f));
  auto t = Texture::FromPixels(size, size, std::move(rgba));
  t->name = name;
  return t;
}

std::shared_ptr<Material> FootballerFixture::Mat(const std::string& name, Color c, std::shared_ptr<Texture> texture) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->SetColor(c);
  if (texture) m->SetMainTexture(std::move(texture));
  return m;
}

FootballerFixture::FootballerFixture() {
  WriteContent(engine.content);
  std::filesystem::create_directories(engine.content.path() / "fonts");
  // gameContent is initialised before the engine member, so it still names the game's own content
  // while the engine works on the temporary folder.
  std::filesystem::copy_file(gameContent + "/fonts/Inter-Bold.otf", engine.content / "fonts/Inter-Bold.otf");
  RegisterComponentTypes(engine->registry());
  // The name must equal the component type written in templates/player.json, or the template would
  // not yield a TestFootballer.
  engine->registry().Add<TestFootballer>("TestFootballer");
  engine->AddService(std::make_unique<AnimationService>());
  loader = &engine->CreateObject("PlayerLoader").AddComponent<PlayerLoader>();
  PlayerLoader& l = *loader;
  l.head1Pref = "head1";
  l.head2Pref = "head2";
  l.playerPref = "player";
  l.modelPref = "model";
  l.refereePref = "referee";
  l.bodyHeight = 180;
  l.minHeadSize = 0.95f;
  l.maxHeadSize = 1.05f;
  l.neckLength = 1.1f;
  l.upperArmLength = 1.02f;
  l.lowerArmLength = 0.98f;
  l.spineLength = 1.04f;
  l.footLength = 0.96f;
  const char* skins[] = {"F1C9A5", "D9A27A", "A86E48"};
  for (int i = 0; i < 3; ++i) {
    // Skin and head materials share the index of a skin tone. The skin ones also carry a texture,
    // by which a test can recognise the tone on a model's own material.
    l.skinMats.push_back(Mat("skin" + std::to_string(i), Hex(skins[i]), Plain(Hex(skins[i]), "skin" + std::to_string(i))));
    l.headMats.push_back(Mat("head" + std::to_string(i), Hex(skins[i])));
  }
  for (const char* hair : {"1B1512", "A8702F", "D8B36A"}) l.hairMats.push_back(Mat(std::string("hair") + hair, Hex(hair)));
  for (const char* band : {"FF0000", "FFEB04", "0000FF"}) l.armbandMats.push_back(Mat(std::string("armband") + band, Hex(band)));
  l.nullMat = Mat("null", Color::Clear());
  l.kvzMat = Mat("kvz", Color::White(), Plain(Color::White(), "kvz"));
  l.qdnMat = Mat("qdn", Color::White(), Plain(Color::White(), "qdn"));
  l.clearTexture = Plain(Color::Clear(), "clear");
  l.clothTexture = Plain(Hex("EFEFEF"), "cloth");
  l.mainJerseyTexture = Plain(Color::White(), "kit_default");
  // The texture name is the mask name a test passes to Kit, such as "stripes".
  for (const char* mask : {"plain", "stripes"}) l.jerseys.push_back(Plain(Color(1, 0, 0, 1), mask));
  l.nationalJerseys.push_back(Plain(Color(1, 0, 0, 1), "national_plain"));
  l.gkJerseys.push_back(Plain(Color(1, 0, 0, 1), "gk_plain"));
  for (const char* c : {"1B1512", "A8702F"}) l.hairColors.push_back(Hex(c));
  for (int i = 0; i < 3; ++i) l.headImages.push_back(Sprite::Create(Plain(Hex(skins[i]), "face"), {0, 0, 2, 2}));
  // The null entry takes index 0, so the picture hair1 sits at index 1.
  l.hairImages.push_back(nullptr);
  l.hairImages.push_back(Sprite::Create(Plain(Hex("1B1512"), "hair1"), {0, 0, 2, 2}));
  l.bootsColors = {ColorX("151515")};
  l.refereeKits.push_back(Mat("refereeKit", Hex("1A1A1A")));
  teamKit = Mat("teamKit", Hex("CC0000"));
  teamGkKit = Mat("teamGkKit", Hex("22AA22"));
  teamLogo = Mat("teamLogo", Color::White(), Plain(Color::White(), "logo"));
}

Ref<PlayerData> FootballerFixture::Record(int skin, int head, int hair, int height, int squadNum, bool captain,
                                          MainPos pos) {
  auto p = std::make_shared<PlayerData>();
  // The id follows from the squad number, 10 giving 110, so two records with the same number share
  // an id.
  p->id = 100 + squadNum;
  p->name1 = "Ben";
  p->name2 = "Ben Ardley";
  p->skin = skin;
  p->head = head;
  p->hair = hair;
  p->height = height;
  p->squadNum = squadNum;
  p->captain = captain;
  p->mainPos = pos;
  p->accessories.push_back(Item(AccessoryType::Boots, 0, 0, Hex("E53A1E")));
  return p;
}

Ref<PlayerAccessory> FootballerFixture::Item(AccessoryType type, int kitId, int kind, Color color, bool active) {
  return std::make_shared<PlayerAccessory>(type, active, color, kitId, kind, 0);
}

Ref<Jersey> FootballerFixture::Kit(int id, JerseyType type, const std::string& maskName, Color c1, Color c2,
                                   bool showLogos, bool showFrontNum) {
  auto kit = std::make_shared<Jersey>();
  kit->teamId = 7;
  kit->id = id;
  kit->type = type;
  kit->maskName = maskName;
  kit->showLogos = showLogos;
  kit->showFrontNum = showFrontNum;
  kit->numColor = ColorX("E6E6E6");
  // The four slots become c1, c2, c1, c2. Initialize runs after colours, mask and flags are filled
  // in, so it works on a complete kit.
  for (Color c : {c1, c2, c1, c2}) kit->colors.emplace_back(c);
  kit->maskColors = kit->colors;
  kit->Initialize();
  return kit;
}

TestFootballer* FootballerFixture::MakeFootballer(Ref<PlayerData> record, Ref<Jersey> kit, bool keeper) {
  TestFootballer* p = PlayerLoader::CreatePlayer<TestFootballer>();
  if (!p) return nullptr;
  // TestFootballer's getters hand back these fields as they are, so kit, role and materials must
  // be in place before SetData and CustomizePlayer run; otherwise he could be dressed from null
  // pointers.
  p->kit = std::move(kit);
  p->keeper = keeper;
  p->jerseyMat = keeper ? teamGkKit : teamKit;
  p->logoMat = teamLogo;
  p->SetData(std::move(record));
  PlayerLoader::CustomizePlayer(*p);
  return p;
}

ModelPlayer* FootballerFixture::MakeModel() { return PlayerLoader::CreateModel(); }

SceneObject* FootballerFixture::HeadOn(PlayerBehaviour& p) const {
  if (!p.bones.head) return nullptr;
  // A replaced head can still be listed under the bone after it was destroyed, so the first child
  // not destroyed is taken. Null means no head bone or no such child.
  for (const auto& child : p.bones.head->object().children())
    if (!child->isDestroyed()) return child.get();
  return nullptr;
}
