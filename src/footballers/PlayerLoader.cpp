/*
 * Builds footballer models from templates and dresses them from a player record and a kit. One
 * loader registers itself as current, survives scene loads and holds the shared textures,
 * materials and sizes read from content; the static methods reach them through current and mostly
 * give up with a warning when there is none. CustomizePlayer builds head and proportions once,
 * then puts on kit, accessories, armband, lower-detail bodies and flat body in an order where
 * later steps read what earlier ones set. CustomizeModel rebuilds the head and proportions of a
 * menu model on each call.
 */
#include "footballers/PlayerLoader.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "app/App.h"
#include "data/Jersey.h"
#include "data/players/PlayerData.h"
#include "footballers/MaterialContent.h"
#include "footballers/ModelPlayer.h"
#include "footballers/PMat.h"
#include "footballers/PartFinder.h"
#include "footballers/PlayerBehaviour.h"
#include "footballers/TextLabel.h"
#include "foundation/ResourcesManager.h"
#include "foundation/geometry/TransformExt.h"
#include "foundation/util/Utils.h"
#include "platform/Animator.h"
#include "platform/ClipPlayer.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

using namespace platform;

PlayerLoader* PlayerLoader::current = nullptr;

namespace {
using TextureRef = PlayerLoader::TextureRef;
using MaterialRef = PlayerLoader::MaterialRef;

// Shorter players are scaled as if they were this tall.
constexpr int kMinBodyHeight = 160;
// Head size has two steps and no blend: a height of 174 takes minHeadSize, 175 takes maxHeadSize.
constexpr int kTallHeadHeight = 175;
constexpr float kWidthGrowth = 0.5f;  // tall players grow half as much in width as in height

// The entry at index, or the nearest one when index lies outside the list.
template <class T>
T Clamped(const std::vector<T>& list, int index, T fallback = T{}) {
  // In a list of three, index -1 gives the first entry and index 7 the third. The fallback serves
  // an empty list alone; a null entry is returned as it is, so callers still test the result.
  if (list.empty()) return fallback;
  return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

bool HasLoader(const char* what) {
  if (PlayerLoader::current) return true;
  Log::Warning(std::string(what) + ": there is no player-model loader");
  return false;
}

// Exclusion compares the texture pointers, not their names. Null when nothing is left to draw
// from.
TextureRef RandomOf(const std::vector<TextureRef>& from, const std::vector<TextureRef>& excluding) {
  std::vector<TextureRef> left;
  for (const TextureRef& t : from)
    if (t && std::find(excluding.begin(), excluding.end(), t) == excluding.end()) left.push_back(t);
  if (left.empty()) return nullptr;
  return left[static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())))];
}

TextureRef LoadNamed(const std::string& path) {
  TextureRef t = Texture::LoadContent(path);
  // The file name without folder and extension becomes the texture's name, so "kits/stripes.png"
  // is found as "stripes" by GetJerseyMask and ApplyKit.
  if (t) t->name = std::filesystem::path(path).stem().string();
  return t;
}

void ReadTexture(const ContentReader& r, const char* key, TextureRef& out) {
  std::string path;
  r.Get(key, path);
  if (!path.empty()) out = LoadNamed(path);
}

// Textures that fail to load are dropped, which moves later ones forward. That is harmless to
// these lists because they are searched by name or drawn at random, with the first one as the
// fallback mask. A missing or empty list keeps what was there.
void ReadTextures(const ContentReader& r, const char* key, std::vector<TextureRef>& out) {
  std::vector<std::string> paths;
  r.Get(key, paths);
  if (paths.empty()) return;
  out.clear();
  for (const std::string& path : paths)
    if (TextureRef t = LoadNamed(path)) out.push_back(t);
}

// Entries that cannot be read stay as null entries, so that the others keep their index.
void ReadMaterialList(const ContentReader& r, const char* key, std::vector<MaterialRef>& out) {
  if (!r.Has(key)) return;
  const Json& list = r.json()[key];
  if (!list.is_array()) {
    Log::Warning(r.owner().name() + ": " + key + " is not a list of materials");
    return;
  }
  out.clear();
  for (const Json& value : list) out.push_back(MaterialContent::Read(value, r.owner().name() + "." + key));
}

void ReadMaterial(const ContentReader& r, const char* key, MaterialRef& out) {
  if (r.Has(key)) out = MaterialContent::Read(r.json()[key], r.owner().name() + "." + key);
}

void ReadSprites(const ContentReader& r, const char* key, std::vector<PlayerLoader::SpriteRef>& out) {
  std::vector<std::string> paths;
  r.Get(key, paths);
  if (paths.empty()) return;
  out.clear();
  // The result is stored whatever it is, because CreatePhoto picks sprites by index and a dropped
  // entry would shift the rest.
  for (const std::string& path : paths) out.push_back(Sprite::LoadContent(path));
}

template <class C>
void ReadColors(const ContentReader& r, const char* key, std::vector<C>& out) {
  const Json* list = r.List(key);
  if (!list) return;
  out.clear();
  for (const Json& value : *list) {
    Color c = Color::White();
    // A bad colour is reported but still takes its place, so the colours after it keep the index
    // that player records refer to.
    if (!ContentReader::ParseColor(value, c)) Log::Warning(r.owner().name() + ": bad colour in " + key);
    out.push_back(C(c));
  }
}

void SetLayer(SceneObject& o, int layer) {
  o.SetLayer(layer);
  for (const auto& child : o.children()) SetLayer(*child, layer);
}

void Destroy(SceneObject& o) {
  if (Engine::current) Engine::current->Destroy(o);
}

// True for "h1" or "h12", false for "h" and "head", so a head mesh whose name starts with the same
// letter is not taken for hair.
bool IsHairName(std::string_view name) {
  return name.size() > 1 && name[0] == 'h' && std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The kit shader tints the kit texture through its mask; a material made for another shader
// takes it when it first shows a kit.
void UseKitShader(Material& m) {
  // The lookup runs once, on the first kit shown, and its result is kept even when it is null; the
  // warning thus appears once and materials then keep their own shader.
  static const std::shared_ptr<Shader> kit = [] {
    std::shared_ptr<Shader> s = Shader::Find("Kit");
    if (!s) Log::Warning("no kit shader: kits show without their mask colours");
    return s;
  }();
  if (kit && m.shader() != kit) m.SetShader(kit);
}

// The kit worn when a footballer has none: the default kit texture on the default mask.
Ref<Jersey> DefaultJersey() {
  auto kit = std::make_shared<Jersey>();
  kit->id = 1;
  kit->type = JerseyType::Player;
  kit->numColor = ColorX("1A1A1A");
  // Plain white in all colour slots, and the same list again as the mask colours.
  kit->colors.assign(Jersey::colorSlots, ColorX::white);
  kit->maskColors = kit->colors;
  if (PlayerLoader::current) kit->_mainTexture = PlayerLoader::current->mainJerseyTexture;
  return kit;
}

// The number lying on the top-down body, made when the body has none yet.
TextLabel* NumberLabel(SceneObject& body2D) {
  SceneObject* number = PartFinder::Find(body2D, "number");
  if (!number) return nullptr;
  if (TextLabel* label = number->GetComponent<TextLabel>()) return label;
  TextLabel& label = number->AddComponent<TextLabel>();
  label.faceCamera = false;
  return &label;
}

Color BootsColor(PlayerData& data) {
  const Ref<PlayerAccessory>& boots = data.boots();
  return boots ? boots->GetColor() : Color::White();
}
}  // namespace

// ---- Kit masks and boots

TextureRef PlayerLoader::GetJerseyMask(const std::string& name) const {
  for (const TextureRef& t : jerseys)
    if (t && t->name == name) return t;
  return nullptr;
}

TextureRef PlayerLoader::GetRandomJerseyMask(TeamType teamType, const std::vector<TextureRef>& excluding) const {
  return RandomOf(teamType == TeamType::National ? nationalJerseys : jerseys, excluding);
}

TextureRef PlayerLoader::GetRandomGkJerseyMask(const std::vector<TextureRef>& excluding) const {
  return RandomOf(gkJerseys, excluding);
}

ColorX PlayerLoader::GetRandomBootsColor() const {
  return bootsColors.empty() ? ColorX::white : Utils::RandomValue(bootsColors);
}

// ---- Content

void PlayerLoader::Read(const ContentReader& r) {
  r.Get("lodActive", lodActive);
  r.Get("cullActive", cullActive);
  for (auto [key, field] : {std::pair{"head1Pref", &head1Pref}, {"head2Pref", &head2Pref}, {"modelPref", &modelPref},
                            {"playerPref", &playerPref}, {"refereePref", &refereePref}})
    r.Get(key, *field);
  r.Get("bodyHeight", bodyHeight);
  for (auto [key, field] : {std::pair{"minHeadSize", &minHeadSize}, {"maxHeadSize", &maxHeadSize},
                            {"neckLength", &neckLength}, {"upperArmLength", &upperArmLength},
                            {"lowerArmLength", &lowerArmLength}, {"spineLength", &spineLength},
                            {"footLength", &footLength}})
    r.Get(key, *field);
  ReadTexture(r, "mainJerseyTexture", mainJerseyTexture);
  ReadTextures(r, "jerseys", jerseys);
  ReadTextures(r, "nationalJerseys", nationalJerseys);
  ReadTextures(r, "gkJerseys", gkJerseys);
  ReadTexture(r, "clearTexture", clearTexture);
  ReadTexture(r, "clothTexture", clothTexture);
  ReadLooks(r);
  ReadMaterials(r);
}

void PlayerLoader::ReadLooks(const ContentReader& r) {
  ReadSprites(r, "headImages", headImages);
  ReadSprites(r, "hairImages", hairImages);
  ReadColors(r, "hairColors", hairColors);
  ReadColors(r, "bootsColors", bootsColors);
}

void PlayerLoader::ReadMaterials(const ContentReader& r) {
  ReadMaterialList(r, "skinMats", skinMats);
  ReadMaterialList(r, "headMats", headMats);
  ReadMaterialList(r, "hairMats", hairMats);
  ReadMaterialList(r, "armbandMats", armbandMats);
  ReadMaterialList(r, "refereeKits", refereeKits);
  ReadMaterial(r, "nullMat", nullMat);
  ReadMaterial(r, "kvzMat", kvzMat);
  ReadMaterial(r, "qdnMat", qdnMat);
}

void PlayerLoader::OnCreate() {
  current = this;
  if (Engine::current) Engine::current->KeepAcrossLoads(object());
  // CreatePhoto is static and goes through current, so this hook stays callable after the loader
  // is gone and then returns an empty photo.
  PlayerData::SetPhotoMaker(&PlayerLoader::CreatePhoto);
  // GetSquadNumTexture treats the position in this list as the squad number less one, so the order
  // of the textures matters.
  numbers = ResourcesManager::LoadTextures("Numbers");
  if (numbers.empty()) Log::Warning("no squad-number textures under the resources' Numbers folder");
}

void PlayerLoader::OnDestroy() {
  if (current == this) current = nullptr;
}

// ---- Creation

SceneObject* PlayerLoader::Instantiate(const std::string& templateName, Transform* parent) {
  if (!Engine::current) {
    Log::Error("player template \"" + templateName + "\" made without an engine");
    return nullptr;
  }
  if (templateName.empty()) {
    Log::Error("the player-model loader names no template for this model");
    return nullptr;
  }
  return Engine::current->Instantiate(templateName, parent);
}

ModelPlayer* PlayerLoader::CreateModel() {
  // Without a loader the empty name makes Instantiate log an error and return null, so no separate
  // check is needed here.
  SceneObject* o = Instantiate(current ? current->modelPref : std::string());
  return o ? o->GetComponent<ModelPlayer>() : nullptr;
}

Photo PlayerLoader::CreatePhoto(const PlayerData& data) {
  Photo photo;
  if (!HasLoader("portrait")) return photo;
  // The record's fields do not match the lists by name: skin picks the head image, head picks the
  // hair style, and hair picks the hair colour.
  photo.head = Clamped(current->headImages, data.skin);
  photo.hair = Clamped(current->hairImages, data.head);
  photo.hairColor = Clamped(current->hairColors, data.hair, Color::White());
  return photo;
}

// ---- Heads

SceneObject* PlayerLoader::CreateHead(PlayerBehaviour& player) {
  if (!HasLoader("head")) return nullptr;
  if (!player.data() || !player.bones.head) {
    Log::Warning("head of " + player.name() + ": no player record or no head bone");
    return nullptr;
  }
  const PlayerData& d = *player.data();
  PlayerRenderer hair;
  SceneObject* head = BuildHead(d.skin, d.head, d.hair, *player.bones.head, player.isModel(), &hair);
  if (!head) return nullptr;
  // The renderers are replaced only after a head was really built; ApplyHeadSize finds the head
  // through headRenderer, so it must run after this.
  player.headRenderer = FindHeadRenderer(*head);
  player.hairRenderer = hair;
  return head;
}

SceneObject* PlayerLoader::CreateHead(int skinId, int headId, int hairId, Transform& headBone) {
  if (!HasLoader("head")) return nullptr;
  // A head made without a footballer is treated like a match head: it loses its eyelids and is not
  // moved to the menu layer.
  return BuildHead(skinId, headId, hairId, headBone, false, nullptr);
}

SceneObject* PlayerLoader::BuildHead(int skinId, int headId, int hairId, Transform& headBone, bool forModel,
                                     PlayerRenderer* hair) {
  const PlayerLoader& l = *current;
  // Skins 0 and 1 use the first head template, all higher ones the second.
  SceneObject* head = Instantiate(skinId < 2 ? l.head1Pref : l.head2Pref, &headBone);
  if (!head) return nullptr;
  Transform& t = head->transform();
  // Instantiation may leave an offset from the template; clearing it makes the head sit exactly on
  // the bone, turned by the model's fixed head rotation.
  t.SetLocalPosition(Vector3(0));
  t.SetLocalScale(Vector3(1));
  t.SetLocalRotation(ModelPlayer::_headRotation);
  if (forModel) SetLayer(*head, modelLayer);

  // The template carries all hair styles as children "h1", "h2" and so on, and all but the chosen
  // one are destroyed. With headId 3 only "h3" stays; with 0 or less the loop, which starts at 1,
  // matches none and the player is bald. Ids above hairStyleCount take the last style.
  int style = std::clamp(headId, 0, hairStyleCount);
  PlayerRenderer kept;
  for (int i = 1; i <= hairStyleCount; ++i) {
    SceneObject* h = PartFinder::Find(*head, "h" + std::to_string(i));
    if (h && i == style)
      kept = PlayerRenderer::On(h);
    else if (h)
      Destroy(*h);
  }
  if (kept) {
    if (MaterialRef m = Clamped(l.hairMats, hairId)) kept.SetSharedMaterial(0, m);
    kept.SetShadows(false, false);
  }
  if (hair) *hair = kept;

  MaterialRef skin = Clamped(l.headMats, skinId);
  SceneObject* lids = PartFinder::Find(*head, "eyelids");
  // A menu head keeps its eyelids and gives them the face's skin material. A match head drops them
  // together with the first clip player found below it.
  if (forModel && lids) {
    PlayerRenderer r = PlayerRenderer::On(lids);
    if (skin) r.SetSharedMaterial(0, skin);
    r.SetShadows(false, false);
  } else if (!forModel) {
    if (lids) Destroy(*lids);
    if (auto* blink = head->GetComponentInChildren<ClipPlayer>(true); blink && Engine::current)
      Engine::current->Destroy(*blink);
  }
  PlayerRenderer face = FindHeadRenderer(*head);
  if (skin) face.SetSharedMaterial(0, skin);
  face.SetShadows(true, false);
  return head;
}

PlayerRenderer PlayerLoader::FindHeadRenderer(SceneObject& head) {
  std::vector<SceneObject*> open{&head};
  // Breadth-first, so the renderer nearest the root wins. The list grows while it is walked, hence
  // the index: push_back could invalidate an iterator. Destroyed children are skipped because
  // BuildHead calls this right after destroying hair, and they may still be listed; eyelids and
  // hair are left out so that neither is taken for the face.
  for (size_t i = 0; i < open.size(); ++i) {
    SceneObject* o = open[i];
    if (PlayerRenderer r = PlayerRenderer::On(o)) return r;
    for (const auto& child : o->children())
      if (!child->isDestroyed() && child->name() != "eyelids" && !IsHairName(child->name())) open.push_back(child.get());
  }
  return {};
}

// ---- Body proportions

Vector3 PlayerLoader::GetBodyScale(int height) {
  // The fallback of 180 also covers a bodyHeight of zero or less, which would spoil the division
  // below.
  int body = current && current->bodyHeight > 0 ? current->bodyHeight : 180;
  float a = static_cast<float>(height) / static_cast<float>(body);
  // With a body height of 180, a player of 198 gets a height factor of 1.1 and a width factor of
  // 1.05; one of 162 gets 0.9 on all axes, since shorter players shrink evenly.
  float s = a <= 1 ? a : 1 + (a - 1) * kWidthGrowth;
  return {s, a, s};
}

float PlayerLoader::GetHeadSize(int height) {
  if (!current) return 1;
  return height < kTallHeadHeight ? current->minHeadSize : current->maxHeadSize;
}

void PlayerLoader::ApplyBodyHeight(PlayerBehaviour& player) {
  // The scale is set outright, not multiplied in, so applying it again to the same player changes
  // nothing.
  if (player.data()) player.transform().SetLocalScale(GetBodyScale(std::max(player.data()->height, kMinBodyHeight)));
}

void PlayerLoader::ApplyBoneLengths(PlayerBehaviour& player) {
  if (!HasLoader("bone lengths")) return;
  const PlayerLoader& l = *current;
  using B = HumanBone;
  const std::pair<B, float> lengths[] = {
      {B::Neck, l.neckLength},         {B::LeftUpperArm, l.upperArmLength}, {B::RightUpperArm, l.upperArmLength},
      {B::LeftLowerArm, l.lowerArmLength}, {B::RightLowerArm, l.lowerArmLength}, {B::Spine, l.spineLength},
      {B::LeftFoot, l.footLength},     {B::RightFoot, l.footLength}};
  // The lengths are scale factors shared by all players; his own height enters through
  // ApplyBodyHeight alone. Bones the model lacks are skipped.
  for (auto [bone, length] : lengths) SetBoneLength(player, bone, length);
}

void PlayerLoader::SetBoneLength(PlayerBehaviour& player, HumanBone bone, float length) {
  Transform* t = player.GetBone(bone);
  if (!t) return;
  // One axis is replaced and the other two keep their present scale: y for the feet, x for the
  // other bones. If the model has an animator, the scale is handed to it instead of being written
  // to the transform.
  Vector3 scale = t->localScale();
  (bone == HumanBone::LeftFoot || bone == HumanBone::RightFoot ? scale.y : scale.x) = length;
  if (player.animator)
    player.animator->SetBoneLocalScale(*t, scale);
  else
    t->SetLocalScale(scale);
}

void PlayerLoader::ApplyHeadSize(PlayerBehaviour& player) {
  Transform* head = player.headRenderer.transform();
  // The size is set in world scale, so it cancels the body and bone scales above the head. It must
  // therefore come after ApplyBodyHeight and ApplyBoneLengths, or a later change there would
  // stretch the head again.
  if (head && player.data()) TransformExt::SetWorldScale(*head, Vector3(GetHeadSize(player.data()->height)));
}

// ---- Dressing

void PlayerLoader::CustomizePlayer(PlayerBehaviour& player) {
  if (!HasLoader("footballer")) return;
  Ref<PlayerData> data = player.data();
  if (!data) {
    Log::Warning("footballer " + player.name() + " dressed without a player record");
    return;
  }
  player.VisibleItem(PItem::Armband, data->captain);
  player.VisibleItem(PItem::GkGloves, player.isGoalkeeper());
  // Later calls, for instance after a change of kit, skip this block. The flag is set even if no
  // head could be made, so the attempt is not repeated. The reach data comes last, once the body
  // has its final proportions.
  if (!player.isCustomized) {
    CreateHead(player);
    ApplyBodyHeight(player);
    ApplyBoneLengths(player);
    ApplyHeadSize(player);
    player.SetupReachData();
    player.isCustomized = true;
  }
  Ref<Jersey> jersey = player.GetJersey();
  if (!jersey) {
    Log::Warning("footballer " + player.name() + " has no kit: he wears the default kit");
    jersey = DefaultJersey();
  }
  // DressBody goes first: ApplyAccessories reads the skin slot it fills and covers bare parts with
  // that material.
  DressBody(player, *jersey);
  ApplyAccessories(player, *jersey);
  Color kitColor = jersey->firstColor();
  player.DefineNameTextColor(kitColor);
  // The socks wear the material in the body's kit slot, which DressBody has just set.
  // ApplyAccessories has decided by now whether they are visible, and hidden socks are left alone.
  if (player.IsItemActive(PItem::Socks)) player.SetItemMat(PItem::Socks, player.bodyRenderer.sharedMaterial(PMat::kit));
  if (MaterialRef band = GetArmbandMat(kitColor); band && player.IsItemActive(PItem::Armband))
    player.SetItemMat(PItem::Armband, band);
  // The copies are taken after all body slots have their final materials; taken earlier, the
  // distant bodies would show the previous dressing.
  if (current->lodActive) player.UpdateLodBodyMaterials();
  DressBody2D(player, kitColor);
}

// The kit is his team's material; without one the body's own kit material shows the kit.
void PlayerLoader::DressBody(PlayerBehaviour& player, Jersey& jersey) {
  const PlayerLoader& l = *current;
  PlayerRenderer& body = player.bodyRenderer;
  if (!body) return;
  // A team material is put in the slot untouched. ApplyKit writes colours and textures into a
  // material, so it runs on the body's own one, where no team-mate is affected.
  if (MaterialRef kit = player.GetJerseyMat()) {
    body.SetSharedMaterial(PMat::kit, kit);
  } else if (Material* own = body.material(PMat::kit)) {
    ApplyKit(jersey, *own);
  }
  if (MaterialRef skin = Clamped(l.skinMats, player.data()->skin)) body.SetSharedMaterial(PMat::skin, skin);
  if (Material* num = body.material(PMat::num)) {
    num->SetMainTexture(GetSquadNumTexture(player.data()->squadNum));
    num->SetColor(jersey.numColor.color());
  }
  MaterialRef teamLogo = jersey.showLogos ? player.GetLogoMat() : nullptr;
  MaterialRef kitLogo = jersey.showLogos ? GetKitLogoMat() : nullptr;
  // Slots with nothing to show get nullMat instead of being skipped, so a logo from an earlier kit
  // does not remain.
  body.SetSharedMaterial(PMat::teamLogo, teamLogo ? teamLogo : l.nullMat);
  body.SetSharedMaterial(PMat::kitLogo, kitLogo ? kitLogo : l.nullMat);
  // The front number takes over the num slot's material, so this must follow the texture and
  // colour set on it above.
  body.SetSharedMaterial(PMat::frontNum, jersey.showFrontNum ? body.sharedMaterial(PMat::num) : l.nullMat);
}

void PlayerLoader::DressBody2D(PlayerBehaviour& player, Color kitColor) {
  PlayerRenderer& flat = player.bodyRenderer2D;
  // Models without a flat body end here. The others take the kit colour in slot 0, and a trim and
  // a number colour chosen against it.
  if (!flat) return;
  if (Material* m = flat.material(0)) m->SetColor(kitColor);
  const Color trims[] = {ColorX::ToColor("CC4C00"), ColorX::ToColor("E6E6E6")};
  if (Material* m = flat.material(1)) m->SetColor(ColorX::GetFarColor(kitColor, trims));
  if (TextLabel* label = NumberLabel(*flat.object())) {
    const Color inks[] = {Color::Black(), Color::White()};
    label->SetText(std::to_string(player.data()->squadNum));
    label->SetColor(ColorX::GetFarColor(kitColor, inks));
  }
}

void PlayerLoader::CustomizeModel(ModelPlayer& model) {
  if (!HasLoader("menu model")) return;
  Ref<PlayerData> data = model.data();
  if (!data) {
    Log::Warning("menu model dressed without a player record");
    return;
  }
  // The old head goes before the new one is hung on the same bone. There is no isCustomized test
  // here, so a menu model can be given another record and dressed again.
  model.DestroyHead();
  if (SceneObject* head = CreateHead(model)) model.SetHead(*head);
  model.VisibleItem(PItem::Armband, data->captain);
  // Goalkeeper gloves follow the kit being displayed, not the record's position; with no kit they
  // are hidden.
  model.VisibleItem(PItem::GkGloves, model.jersey && model.jersey->isGk());
  ApplyBodyHeight(model);
  ApplyBoneLengths(model);
  ApplyHeadSize(model);
  MaterialRef skin = Clamped(current->skinMats, data->skin);
  // The skin texture is copied into the model's own slot material; the slot itself is not
  // replaced, unlike in DressBody.
  if (Material* slot = model.bodyRenderer.material(PMat::skin); slot && skin) slot->SetMainTexture(skin->mainTexture());
}

// ---- Accessories

void PlayerLoader::ApplyAccessories(PlayerBehaviour& player) {
  Ref<Jersey> jersey = player.GetJersey();
  if (!jersey) jersey = DefaultJersey();
  ApplyAccessories(player, *jersey);
}

void PlayerLoader::ApplyAccessories(PlayerBehaviour& player, Jersey& jersey) {
  if (!HasLoader("accessories")) return;
  PlayerRenderer& body = player.bodyRenderer;
  Ref<PlayerData> data = player.data();
  if (!body || !data) return;
  const int k = jersey.id;
  const bool model = player.isModel();
  // Read before any slot is changed, since both ways of baring a part below depend on it.
  MaterialRef skin = body.sharedMaterial(PMat::skin);

  // A menu model's bare slots are its own materials showing the skin; a footballer's bare
  // slots are the skin material itself.
  if (model && skin)
    for (int slot : {PMat::legs, PMat::arms, PMat::hands, PMat::neck})
      if (Material* m = body.material(slot)) {
        m->SetMainTexture(skin->mainTexture());
        m->SetColor(skin->color());
      }
  // For a menu model this does nothing, as the loop above has already bared its four slots. For a
  // footballer it also removes cloth left from an earlier dressing.
  auto bare = [&](int slot) {
    if (!model && skin) body.SetSharedMaterial(slot, skin);
  };
  auto cloth = [&](int slot, Color c) {
    if (Material* m = body.material(slot)) {
      m->SetMainTexture(current->clothTexture);
      m->SetColor(c);
    }
  };

  // One variable serves the lookups that follow, so it is read only after a lookup has returned
  // true.
  Ref<PlayerAccessory> item;
  // Kind 0 covers the arms, kind 1 adds the neck, and kind 2 or more adds the legs as well. Parts
  // not covered are bared again.
  if (data->GetItem(AccessoryType::Sleeves, k, true, item)) {
    cloth(PMat::arms, item->GetColor());
    item->kind > 0 ? cloth(PMat::neck, item->GetColor()) : bare(PMat::neck);
    item->kind > 1 ? cloth(PMat::legs, item->GetColor()) : bare(PMat::legs);
  } else {
    for (int slot : {PMat::arms, PMat::neck, PMat::legs}) bare(slot);
  }

  // Kind 1 is a separate half-glove part worn over bare hands; kind 0 is painted on the hand slot.
  // Any other kind leaves the hands bare.
  bool gloves = data->GetItem(AccessoryType::Gloves, k, true, item);
  player.VisibleItem(PItem::HalfGloves, gloves && item->kind == 1);
  if (gloves && item->kind == 1) player.SetItemColor(PItem::HalfGloves, item->GetColor());
  if (gloves && item->kind == 0)
    cloth(PMat::hands, item->GetColor());
  else
    bare(PMat::hands);

  if (Material* boots = body.material(PMat::boots)) boots->SetColor(BootsColor(*data));

  // Kind 0 shows the right band, kind 1 both, and other kinds none.
  if (data->GetItem(AccessoryType::Wristband, k, true, item)) {
    player.VisibleItem(PItem::WristbandL, item->kind == 1);
    player.VisibleItem(PItem::WristbandR, item->kind == 0 || item->kind == 1);
    player.SetItemColor(PItem::WristbandL, item->GetColor());
    player.SetItemColor(PItem::WristbandR, item->GetColor());
  } else {
    player.HideItem(PItem::WristbandL);
    player.HideItem(PItem::WristbandR);
  }

  // Only kind 1 shows the separate socks part. CustomizePlayer tests this visibility afterwards to
  // give it the kit material.
  player.VisibleItem(PItem::Socks, data->GetItem(AccessoryType::Socks, k, true, item) && item->kind == 1);

  if (player.isGoalkeeper()) {
    // A goalkeeper without gloves of his own for this kit gets the default glove colour.
    Ref<PlayerAccessory> gk = data->GetItem(AccessoryType::GkGloves, k);
    player.SetItemColor(PItem::GkGloves, gk ? gk->GetColor() : PlayerAccessory::GetDefaultColor(AccessoryType::GkGloves));
  }
}

// ---- Materials and textures

MaterialRef PlayerLoader::GetArmbandMat(Color jerseyColor) {
  if (!current) return nullptr;
  // The order must match armbandMats: red is entry 0, yellow 1 and blue 2. The option farthest
  // from the kit colour wins, and on a tie the earlier one stays because the comparison is strict.
  const Color options[] = {{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 0, 1, 1}};
  int best = 0;
  float bestDistance = -1;
  for (int i = 0; i < 3; ++i)
    if (float d = ColorX::Distance(jerseyColor, options[i]); d > bestDistance) {
      bestDistance = d;
      best = i;
    }
  return Clamped(current->armbandMats, best);
}

MaterialRef PlayerLoader::GetKitLogoMat() {
  if (!current) return nullptr;
  return App::isKVZ() ? current->kvzMat : current->qdnMat;
}

TextureRef PlayerLoader::GetSquadNumTexture(int squadNum) {
  if (!current) return nullptr;
  // Number 1 takes entry 0. Zero and negative numbers take that entry too, and numbers past the
  // end take the last one; the clear texture appears only when no number textures were loaded.
  return Clamped(current->numbers, squadNum - 1, current->clearTexture);
}

void PlayerLoader::ApplyKit(Jersey& jersey, Material& mat) {
  // The shader is changed first, so the jersey writes its properties to a material that already
  // has the kit shader when that shader was found.
  UseKitShader(mat);
  jersey.ApplyToMaterial(mat);
  if (!current) return;
  // Checked after the jersey has written its own values, so the default fills a gap and does not
  // cover the kit's texture.
  if (!mat.properties().GetTexture("_MainTex")) mat.SetTexture("_MainTex", current->mainJerseyTexture);
  // User-made kits and kits with a mask texture of their own keep what ApplyToMaterial left; the
  // search by name is for the rest.
  if (jersey.isUserData || jersey.maskTexture()) return;
  TextureRef mask;
  // The lists are searched in this order and the first match is kept, so a club mask wins over a
  // national or goalkeeper mask of the same name. With no match the first club mask is used.
  for (const auto* list : {&current->jerseys, &current->nationalJerseys, &current->gkJerseys})
    for (const TextureRef& t : *list)
      if (!mask && t && t->name == jersey.maskName) mask = t;
  if (!mask && !current->jerseys.empty()) mask = current->jerseys.front();
  mat.SetTexture("_MaskTex", mask);
}
