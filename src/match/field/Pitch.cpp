/*
 * Reads the authored field data and turns it into the pitch of a match in stages. Read fills the
 * areas, textures and materials, but for a material borrowed from another object it only remembers
 * that object. OnCreate takes the borrowed materials, publishes the pitch through Game::pitch and
 * loads the stadium scene. OnGameStarted then sets the size by mode and dresses grass, lines and
 * goals for the weather, relying on the materials and stadiumLevel that OnCreate left.
 * ApplyGameSettings chooses which of the two grass materials is drawn.
 */
#include "match/field/Pitch.h"

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/camera/CameraController.h"
#include "match/field/SideManager.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "footballers/player/Player.h"
#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Random.h"
#include "platform/Texture.h"
#include "ui/UIRadar.h"

using platform::Vector3;

namespace {
// Textures that fail to load are left out, so the result can be shorter than the authored list and
// its indexes need not match it.
std::vector<std::shared_ptr<platform::Texture>> LoadTextures(const platform::ContentReader& r, const char* key) {
  std::vector<std::string> paths;
  r.Get(key, paths);
  std::vector<std::shared_ptr<platform::Texture>> out;
  for (auto& p : paths)
    if (auto t = platform::Texture::LoadContent(p)) out.push_back(t);
  return out;
}

std::shared_ptr<platform::Texture> LoadTexture(const platform::ContentReader& r, const char* key) {
  std::string path;
  r.Get(key, path);
  return path.empty() ? nullptr : platform::Texture::LoadContent(path);
}

// An authored material: { "shader": "Lit", "color": "RRGGBB", "texture": "...", "textures":
// { "_Name": "..." }, "floats": { "_Name": 1 }, "scale": [u, v] }.
std::shared_ptr<platform::Material> ReadMaterial(const platform::ContentReader& fields) {
  // An unknown shader name falls back to Lit, the same shader used when none is given.
  std::string shaderName = "Lit", texture;
  fields.Get("shader", shaderName);
  auto shader = platform::Shader::Find(shaderName);
  auto m = std::make_shared<platform::Material>(shader ? shader : platform::Shader::Find("Lit"));
  platform::Color c = m->color();
  fields.Get("color", c);
  // Colour and scale are applied only when authored, so a material without them keeps what its
  // shader starts with.
  if (fields.Has("color")) m->SetColor(c);
  fields.Get("texture", texture);
  if (!texture.empty()) m->SetMainTexture(platform::Texture::LoadContent(texture));
  if (const platform::Json* textures = fields.Map("textures"))
    for (auto& [n, v] : textures->items()) {
      // An entry of the wrong type is reported and passed over; the other entries still apply.
      if (v.is_string()) m->SetTexture(n, platform::Texture::LoadContent(v.get<std::string>()));
      else fields.Damaged("textures", "texture paths");
    }
  if (const platform::Json* floats = fields.Map("floats"))
    for (auto& [n, v] : floats->items()) {
      if (float f = 0; platform::JsonValue::To(v, f)) m->SetFloat(n, f);
      else fields.Damaged("floats", "numbers");
    }
  platform::Vector2 scale(1);
  fields.Get("scale", scale);
  if (fields.Has("scale")) m->SetTextureScaleOffset(scale, {0, 0});
  return m;
}

std::shared_ptr<platform::Material> RendererMaterial(platform::SceneObject* o) {
  auto* r = o ? o->GetComponent<platform::MeshRenderer>() : nullptr;
  return r ? r->material : nullptr;
}

// A material written out, or the path of an object whose renderer's material it is.
void ReadMaterialField(const platform::ContentReader& r, const char* key, std::shared_ptr<platform::Material>& out,
                       platform::SceneObject*& source) {
  // An absent key leaves both outputs untouched. Otherwise a string sets just source and an object
  // sets just out, so the caller can tell later whether a material still has to be fetched.
  if (!r.Has(key)) return;
  const platform::Json& j = *r.Field(key);
  if (j.is_string()) source = r.Resolve(j.get<std::string>());
  else if (j.is_object()) out = ReadMaterial(r.Entry(j));
  else r.Damaged(key, "a material or the path of an object");
  if (j.is_string() && !source) platform::Log::Warning(std::string(key) + " of " + r.owner().name() + " names no object");
}
}  // namespace

void Pitch::Read(const platform::ContentReader& r) {
  gameArea.Read(r, "gameArea");
  ballArea.Read(r, "ballArea");
  throw1Area.Read(r, "throw1Area");
  throw2Area.Read(r, "throw2Area");
  r.Ref("light", light);
  r.Get("rainPref", rainPref);
  r.Get("snowPref", snowPref);
  r.Get("footprintPref", footprintPref);
  std::vector<std::string> objects;
  r.Get("stadiumObjects", objects);
  // Emptied first so that a second Read does not list the same objects twice. Paths that resolve
  // to nothing are dropped, which lets ApplyGameSettings use the entries without a null test.
  stadiumObjects.clear();
  for (auto& p : objects)
    if (auto* o = r.Resolve(p)) stadiumObjects.push_back(o);
  r.Ref("grassRenderer", grassRenderer);
  ReadMaterialField(r, "grassMat", grassMat, _grassMatSource);
  if (const platform::Json* bump = r.Field("grassBumpMat")) {
    if (bump->is_object()) grassBumpMat = ReadMaterial(r.Entry(*bump));
    else r.Damaged("grassBumpMat", "a material");
  }
  grassTextures1 = LoadTextures(r, "grassTextures1");
  grassTextures2 = LoadTextures(r, "grassTextures2");
  snowGrassTextures = LoadTextures(r, "snowGrassTextures");
  lines2 = r.Object("lines2");
  ReadMaterialField(r, "linesMat", linesMat, _linesMatSource);
  whiteLineTexture = LoadTexture(r, "whiteLineTexture");
  blackLineTexture = LoadTexture(r, "blackLineTexture");
}

int Pitch::GetStadiumLevel() {
  if (User::isQuickGame) return 1;
  Ref<GameData> game = User::game1();
  if (!game || !game->org || !game->org->isLeague()) return 1;
  return game->org->level;
}

void Pitch::OnCreate() {
  Game::pitch = this;
  centrePoint = transform().position();
  // Officials are moved here while most replays run; see BaseReferee::OnStartPlayback.
  exitPoint = centrePoint + Vector3(0, 0, -50);
  groundPlane = platform::Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0});
  for (PolygonArea* a : {&gameArea, &ballArea, &throw1Area, &throw2Area}) a->Build(centrePoint, 0);
  // The borrowed materials are fetched before grassMat is put on grassRenderer, which would
  // otherwise miss a grass material named by object path.
  if (_grassMatSource) grassMat = RendererMaterial(_grassMatSource);
  if (_linesMatSource) linesMat = RendererMaterial(_linesMatSource);
  if (grassRenderer && grassMat) grassRenderer->material = grassMat;
  stadiumLevel = GetStadiumLevel();
  _stadiumScene = GetStadiumScene(stadiumLevel);
  // With level 4 and no "_stadium4", the name becomes "_stadium1" while stadiumLevel stays 4, so
  // OnGameStarted still picks the grass for level 4.
  if (!platform::SceneManager::Exists(_stadiumScene)) {
    platform::Log::Warning("stadium scene \"" + _stadiumScene + "\" is missing; level 1 stands in");
    _stadiumScene = GetStadiumScene(1);
  }
  // Tested again because the level 1 scene may be missing too; then no stadium is loaded and the
  // match has just the pitch.
  if (platform::Engine::current && platform::SceneManager::Exists(_stadiumScene))
    platform::Engine::current->scenes().LoadScene(_stadiumScene, true);
}

// Needs the weather and mode of the match to be settled, since both are read here once and not
// followed afterwards.
void Pitch::OnGameStarted() {
  if (Game::isAttackAndDefend()) SetFieldParams(105, 50);
  else SetFieldParams(105, 68);
  SideManager* sides = SideManager::current;
  if (Game::weather() == Weather::Snowy) {
    CreateWeatherObj(snowPref);
    SetLineTexture(blackLineTexture);
    LoadRandomGrass(snowGrassTextures);
    if (sides)
      for (Goal* g : sides->goals)
        if (g) g->DefineSnowSkin();
  } else {
    if (Game::weather() == Weather::Rainy) CreateWeatherObj(rainPref);
    SetLineTexture(whiteLineTexture);
    // Levels 1 and 2 draw from the first grass set, level 3 and up from the second.
    LoadRandomGrass(stadiumLevel < 3 ? grassTextures1 : grassTextures2);
    if (sides && sides->goals[0] && !sides->goals[0]->mSkins.empty()) {
      // One index is drawn from the first goal's list and given to both goals, so the two nets
      // match.
      int skin = platform::Random::Range(0, static_cast<int>(sides->goals[0]->mSkins.size()));
      for (Goal* g : sides->goals)
        if (g) g->DefineSkin(skin);
    }
  }
  if (!lines2) return;
  if (Game::isAttackAndDefend()) {
    lines2->SetActive(true);
  } else if (platform::Engine::current) {
    // At once rather than at the end of the frame: a scene change asked for in the same frame
    // would free the object first.
    platform::Engine::current->DestroyImmediate(*lines2);
    // The object is gone, so the pointer is cleared; a later OnGameStarted then stops at the null
    // test above.
    lines2 = nullptr;
  }
}

// Keeps the halves in step with the full sizes: 105 by 50 gives 52.5 and 25. Change the size
// through here, as writing length or width directly would leave the halves stale. The radar is
// told last, when all four values are new.
void Pitch::SetFieldParams(float fieldLength, float fieldWidth) {
  length = fieldLength;
  width = fieldWidth;
  halfLength = fieldLength * 0.5f;
  halfWidth = fieldWidth * 0.5f;
  if (UIRadar::current) UIRadar::current->UpdateSize();
}

// The effect is a child of the match camera, 20 units up in the camera's local space, so it
// travels with the view and need not cover the whole field. Returns null when there is no prefab
// name, camera or engine.
platform::SceneObject* Pitch::CreateWeatherObj(const std::string& pref) {
  CameraController* cam = Game::cam.get();
  platform::Engine* engine = platform::Engine::current;
  if (pref.empty() || !cam || !engine) return nullptr;
  platform::SceneObject* o = engine->Instantiate(pref, &cam->transform());
  if (o) o->transform().SetLocalPosition({0, 20, 0});
  return o;
}

// A null texture keeps the markings as they are, so an unauthored line texture does no more than
// skip the change.
void Pitch::SetLineTexture(const std::shared_ptr<platform::Texture>& texture) {
  if (linesMat && texture) linesMat->SetMainTexture(texture);
}

// An empty set keeps the texture the materials already have.
void Pitch::LoadRandomGrass(const std::vector<std::shared_ptr<platform::Texture>>& textures) {
  if (!textures.empty()) SetGrassTexture(Utils::RandomItem(textures));
}

// Both materials get the texture, so a later change of grass quality in ApplyGameSettings does not
// change the pattern on the field.
void Pitch::SetGrassTexture(const std::shared_ptr<platform::Texture>& texture) {
  if (grassMat) grassMat->SetMainTexture(texture);
  if (grassBumpMat) grassBumpMat->SetMainTexture(texture);
}

void Pitch::ApplyGameSettings(const GameSettings& settings) {
  if (light) settings.ApplyShadowSettings(*light);
  for (platform::SceneObject* o : stadiumObjects) o->SetActive(settings.objectDetail > 0);
  if (grassRenderer) {
    // Quality 0 or below takes grassMat, anything higher grassBumpMat. If the chosen one was not
    // authored, the renderer keeps its current material.
    auto& chosen = settings.grassQuality <= 0 ? grassMat : grassBumpMat;
    if (chosen) grassRenderer->material = chosen;
  }
}

// The renderer starts disabled, so the caller has to enable it once the print is placed. Null
// means there was no engine, no prefab name or no renderer in the prefab.
platform::MeshRenderer* Pitch::CreateFootprint() {
  platform::Engine* engine = platform::Engine::current;
  platform::SceneObject* o = engine && !footprintPref.empty() ? engine->Instantiate(footprintPref) : nullptr;
  auto* r = o ? o->GetComponentInChildren<platform::MeshRenderer>(true) : nullptr;
  if (r) r->SetEnabled(false);
  return r;
}

// Gives the world origin when no camera is active or the ray misses the plane, for example when it
// points above the horizon. A caller cannot tell that from a real hit at the origin.
Vector3 Pitch::ScreenToWorldPoint(platform::Vector2 pos, float height) const {
  CameraController* cam = Game::cam.get();
  platform::Camera* active = cam ? cam->activeCam() : nullptr;
  if (!active) return Vector3(0);
  platform::Ray ray = active->ScreenPointToRay(pos);
  platform::Plane plane = platform::Plane::FromNormalAndPoint({0, 1, 0}, {0, height, 0});
  float enter = 0;
  return plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Vector3(0);
}

Player* Pitch::PickPlayer(Vector3 point, float radius) const {
  for (Team* team : Team::teams)
    for (Player* p : team->players)
      if (p && p->object().activeInHierarchy() && glm::length(p->position() - point) < radius) return p;
  return nullptr;
}
