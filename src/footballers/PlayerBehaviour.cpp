/*
 * Gathers the parts, bones and shadow settings of a footballer's model into handles that the other
 * methods work on. Initialize fixes the order: the animator first, since GetBone asks it, then
 * parts and bones, the shadow flags of the renderers found, the further bodies of a real
 * footballer, and last the authored textures. Later changes to kit items go through GetItem, and
 * UpdateLodBodyMaterials passes the main body's materials on to the other bodies. A part the model
 * lacks leaves an empty handle.
 */
#include "footballers/PlayerBehaviour.h"

#include "data/players/PlayerData.h"
#include "footballers/PMat.h"
#include "footballers/PMat2.h"
#include "footballers/PMat3.h"
#include "footballers/PartFinder.h"
#include "footballers/PlayerLoader.h"
#include "footballers/TextLabel.h"
#include "foundation/color/ColorX.h"
#include "foundation/util/Destroyer.h"
#include "platform/Animator.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/Texture.h"

using namespace platform;

namespace {
constexpr int kNameLength = 10;

// A missing bone gives null instead of widening the search to the whole model.
SceneObject* Under(Transform* bone, const char* name) { return bone ? PartFinder::Find(bone->object(), name) : nullptr; }
}  // namespace

void PlayerBehaviour::SetData(Ref<PlayerData> data) {
  _data = std::move(data);
  // The name is written only here, so the label must already have been found by Initialize when
  // the data arrives.
  if (nameText && _data) nameText->SetText(_data->GetName(true, true, kNameLength, false));
}

// A footballer without data counts as an outfield player.
bool PlayerBehaviour::isGoalkeeper() const { return _data && _data->isGoalkeeper(); }

void PlayerBehaviour::Read(const ContentReader& r) {
  if (!r.Has("partTextures")) return;
  const Json& list = r.json()["partTextures"];
  if (!list.is_object()) {
    Log::Warning(r.owner().name() + ": partTextures is not an object of part names");
    return;
  }
  // The old list goes only once the new value has the right shape. A single entry that is not a
  // path is reported, and the others are kept.
  partTextures.clear();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->is_string()) partTextures.emplace_back(it.key(), it->get<std::string>());
    else r.Damaged("partTextures", "texture paths");
  }
}

void PlayerBehaviour::Initialize() {
  animator = GetComponent<Animator>();
  // The animator may sit on the footballer's own object or on the model wrapped below it.
  if (!animator) animator = object().GetComponentInChildren<Animator>(true);
  FindParts();
  FindBones();
  SetShadows();
  if (isReal()) FindLodBodies();
  ApplyPartTextures();
}

void PlayerBehaviour::ApplyPartTextures() {
  for (const auto& [part, path] : partTextures) {
    PlayerRenderer r = PlayerRenderer::On(PartFinder::Find(object(), part));
    Material* m = r.material();
    // A missing part and a part without a material both end here; the remaining entries are still
    // applied.
    if (!m) {
      Log::Warning(name() + ": no part \"" + part + "\" for its texture");
      continue;
    }
    // When the image does not load, the part keeps the texture it has.
    if (auto t = Texture::LoadContent(path)) m->SetMainTexture(t);
  }
}

// Asks the animator's own mapping first. Failing that, it searches the model by name, using the
// avatar's name for the bone when there is an avatar and the standard name otherwise.
Transform* PlayerBehaviour::GetBone(HumanBone bone) const {
  if (animator)
    if (Transform* t = animator->GetBoneTransform(bone)) return t;
  std::string name(HumanBones::Name(bone));
  if (animator && animator->avatar()) name = animator->avatar()->BoneName(bone);
  return PartFinder::FindTransform(object(), name);
}

void PlayerBehaviour::FindParts() {
  SceneObject& self = object();
  bodyRenderer = PlayerRenderer::On(PartFinder::Find(self, "body"));
  shadowRenderer = PlayerRenderer::On(PartFinder::Find(self, "shadow"));
  socks = PlayerRenderer::On(PartFinder::Find(self, "socks"));
  gkGloves = PlayerRenderer::On(PartFinder::Find(self, "gkGloves"));
  halfGloves = PlayerRenderer::On(PartFinder::Find(self, "halfGloves"));
  armband = PlayerRenderer::On(PartFinder::Find(self, "armband"));
  // The wristbands are looked for below the forearm bones only, so this needs the animator that
  // Initialize has set.
  wristbandL = PlayerRenderer::On(Under(GetBone(HumanBone::LeftLowerArm), "wristband_L"));
  wristbandR = PlayerRenderer::On(Under(GetBone(HumanBone::RightLowerArm), "wristband_R"));
  // The model marks where the label floats; the label itself is made here when it has none.
  nameText = nullptr;
  if (SceneObject* label = Under(GetBone(HumanBone::Chest), "nameText")) {
    nameText = label->GetComponent<TextLabel>();
    if (!nameText) nameText = &label->AddComponent<TextLabel>();
  }
}

// The hand and foot points are markers: what they show is for the model's authors only.
void PlayerBehaviour::FindBones() {
  bones.head = GetBone(HumanBone::Head);
  bones.spine = GetBone(HumanBone::Spine);
  SceneObject* points[] = {Under(GetBone(HumanBone::LeftHand), "handPointL"),
                           Under(GetBone(HumanBone::RightHand), "handPointR"),
                           Under(GetBone(HumanBone::LeftFoot), "footPointL"),
                           Under(GetBone(HumanBone::RightFoot), "footPointR")};
  // Runs in the same order as points, entry by entry; a new marker needs a place in both lists and
  // a higher count in the loop.
  Transform** slots[] = {&bones.leftHand, &bones.rightHand, &bones.leftFoot, &bones.rightFoot};
  for (int i = 0; i < 4; ++i) *slots[i] = points[i] ? &points[i]->transform() : nullptr;
  // Comes after the transforms are stored, since the points stay in use as positions. The list
  // holds null for each marker the model lacks.
  Destroyer::DestroyMesh(std::vector<SceneObject*>(std::begin(points), std::end(points)));
}

void PlayerBehaviour::SetShadows() {
  // The main body is the one part here that casts a shadow; the small pieces neither cast nor
  // receive one.
  SetShadowParams(bodyRenderer, true, false);
  for (PlayerRenderer* part : {&shadowRenderer, &socks, &gkGloves, &halfGloves, &armband, &wristbandL, &wristbandR})
    SetShadowParams(*part, false, false);
}

void PlayerBehaviour::FindLodBodies() {
  SceneObject* body2 = PartFinder::Find(object(), "body2");
  SceneObject* body3 = PartFinder::Find(object(), "body3");
  // Looked up before the early return, so this body is found whether or not the loader has the
  // further bodies active.
  bodyRenderer2D = PlayerRenderer::On(PartFinder::Find(object(), "body2D"));
  const PlayerLoader* loader = PlayerLoader::current;
  // With these bodies switched off, they are destroyed and their renderers are left unset. Without
  // a loader they are kept.
  if (loader && !loader->lodActive) {
    for (SceneObject* o : {body2, body3})
      if (o && Engine::current) Engine::current->Destroy(*o);
    return;
  }
  body2Renderer = PlayerRenderer::On(body2);
  body3Renderer = PlayerRenderer::On(body3);
  SetShadowParams(body2Renderer, true, false);
  SetShadowParams(body3Renderer, true, false);
}

// Hands out the address of the member itself, so that DestroyItem can empty the handle in place.
// None, or a number that names no item, gives null.
PlayerRenderer* PlayerBehaviour::GetItem(PItem item) {
  switch (item) {
    case PItem::Socks: return &socks;
    case PItem::GkGloves: return &gkGloves;
    case PItem::HalfGloves: return &halfGloves;
    case PItem::Armband: return &armband;
    case PItem::WristbandL: return &wristbandL;
    case PItem::WristbandR: return &wristbandR;
    case PItem::None: break;
  }
  return nullptr;
}

void PlayerBehaviour::DestroyItem(PItem item) {
  PlayerRenderer* part = GetItem(item);
  // Two cases: the value names no item, or this model does not have it, perhaps because it was
  // destroyed earlier.
  if (!part || !*part) return;
  if (Engine::current) Engine::current->Destroy(*part->object());
  // Reset follows Destroy because the object is reached through this handle. From then on the item
  // methods treat the part as absent.
  part->Reset();
}

bool PlayerBehaviour::IsItemActive(PItem item) {
  PlayerRenderer* part = GetItem(item);
  return part && *part && part->object()->activeSelf();
}

void PlayerBehaviour::VisibleItem(PItem item, bool visibility) {
  if (PlayerRenderer* part = GetItem(item); part && *part) part->object()->SetActive(visibility);
}

void PlayerBehaviour::SetItemColor(PItem item, Color color) {
  if (PlayerRenderer* part = GetItem(item))
    if (Material* m = part->material()) m->SetColor(color);
}

void PlayerBehaviour::SetItemTexture(PItem item, std::shared_ptr<Texture> texture) {
  if (PlayerRenderer* part = GetItem(item))
    if (Material* m = part->material()) m->SetMainTexture(std::move(texture));
}

void PlayerBehaviour::SetItemMat(PItem item, std::shared_ptr<Material> mat) {
  // An item's material is taken to be in slot 0.
  if (PlayerRenderer* part = GetItem(item)) part->SetSharedMaterial(0, std::move(mat));
}

void PlayerBehaviour::SetShadowParams(PlayerRenderer& renderer, bool castShadows, bool receiveShadows) {
  renderer.SetShadows(castShadows, receiveShadows);
}

void PlayerBehaviour::ShowNameText(bool show) {
  if (nameText) nameText->object().SetActive(show);
}

void PlayerBehaviour::DefineNameTextColor(Color jerseyColor) {
  if (!nameText) return;
  const Color blackWhite[] = {Color::Black(), Color::White()};
  // The label is black or white, picked against the kit. The underlay is picked against the label
  // and not the kit, so it sets off the letters whatever the shirt's colour.
  Color label = ColorX::GetFarColor(jerseyColor, blackWhite);
  const Color underlays[] = {Color::Black().WithAlpha(0.5f), Color::White().WithAlpha(0.5f)};
  nameText->SetColor(label);
  nameText->SetUnderlay(true);
  nameText->SetUnderlayColor(ColorX::GetFarColor(label, underlays));
}

void PlayerBehaviour::UpdateLodBodyMaterials() {
  // One row per thing dressed, with its slot on each body. The bodies number their slots
  // differently: the arms are slot 2 on the main body but 1 on body2, and the kit logo is 10 there
  // but 8 here, so copying by equal index would dress the wrong parts.
  struct Slot {
    int body, body2, body3;
  };
  static constexpr Slot slots[] = {
      {PMat::kit, PMat2::kit, PMat3::kit},                {PMat::legs, PMat2::legs, PMat3::legs},
      {PMat::arms, PMat2::arms, PMat3::arms},             {PMat::hands, PMat2::hands, PMat3::hands},
      {PMat::skin, PMat2::skin, PMat3::skin},             {PMat::boots, PMat2::boots, PMat3::boots},
      {PMat::neck, PMat2::neck, PMat3::neck},             {PMat::num, PMat2::num, PMat3::num},
      {PMat::frontNum, PMat2::frontNum, PMat3::frontNum}, {PMat::teamLogo, PMat2::teamLogo, PMat3::teamLogo},
      {PMat::kitLogo, PMat2::kitLogo, PMat3::kitLogo}};
  for (const Slot& s : slots) {
    // Takes the material that is in the slot now. After another material is put into a body slot,
    // this has to run again for the other bodies to follow.
    std::shared_ptr<Material> m = bodyRenderer.sharedMaterial(s.body);
    // Both handles can be empty here, when FindLodBodies destroyed the bodies or did not run.
    body2Renderer.SetSharedMaterial(s.body2, m);
    body3Renderer.SetSharedMaterial(s.body3, m);
  }
}
