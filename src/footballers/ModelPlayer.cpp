/*
 * Dresses and drives the menu footballer. OnCreate finds the template's head and ball, SetData
 * stores the team, kit and player and has PlayerLoader customise the model, and SetJersey then
 * runs the Apply steps, which write into the materials the renderers hold at that time. The
 * colour, logo and number steps do nothing without a kit. After each animation the ball's shadow
 * and the head are put back in place.
 */
#include "footballers/ModelPlayer.h"

#include "data/Jersey.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "footballers/PMat.h"
#include "footballers/PartFinder.h"
#include "footballers/PlayerLoader.h"
#include "platform/Animator.h"
#include "platform/ClipPlayer.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/Random.h"
#include "platform/Texture.h"

using namespace platform;

const Quaternion ModelPlayer::_headRotation = Rotations::Euler(-90, 0, 90);

namespace {
constexpr float kMinBlinkDelay = 1;
constexpr float kMaxBlinkDelay = 5;

// The child of bone that holds part.
SceneObject* ChildHolding(Transform& bone, SceneObject* part) {
  // Climbs from part until the parent is bone: for bone/head/mesh, the mesh gives head. A part
  // that is null or not below bone gives null.
  for (SceneObject* o = part; o; o = o->parent())
    if (o->parent() == &bone.object()) return o;
  return nullptr;
}
}  // namespace

void ModelPlayer::OnCreate() {
  // Must come first: it fills bones.head, which the search for the head below relies on.
  Initialize();
  if (bones.head) {
    for (const auto& child : bones.head->object().children())
      if (PlayerRenderer r = PlayerLoader::FindHeadRenderer(*child)) {
        headRenderer = r;
        _head = child.get();
        break;
      }
  }
  ball = PlayerRenderer::On(PartFinder::Resolve(object(), "ballPoint/ball"));
  if (!ball) ball = PlayerRenderer::On(PartFinder::Find(object(), "ball"));
  shadowBall = PlayerRenderer::On(PartFinder::Find(object(), "shadow_ball"));
  SetShadowParams(ball, true, false);
  SetShadowParams(shadowBall, false, false);
}

void ModelPlayer::DestroyHead() {
  SceneObject* present = _head.get();
  // A head with no stored object is found through its renderer, so headRenderer may be reset only
  // after this search.
  if (!present && bones.head && headRenderer) present = ChildHolding(*bones.head, headRenderer.object());
  if (present && Engine::current) Engine::current->Destroy(*present);
  _head = nullptr;
  headRenderer.Reset();
  hairRenderer.Reset();
}

void ModelPlayer::SetData(Ref<TeamData> team_, Ref<PlayerData> data, Ref<Jersey> jersey_) {
  team = std::move(team_);
  // The kit is already in place when CustomizeModel gets the model. It is copied here because
  // SetJersey takes the argument itself further down.
  jersey = jersey_;
  SetData(std::move(data));
  PlayerLoader::CustomizeModel(*this);
  SetJersey(std::move(jersey_));
  if (playEyelid) Invoke("PlayEyelidAnim", Random::Range(kMinBlinkDelay, kMaxBlinkDelay), [this] { PlayEyelidAnim(); });
}

void ModelPlayer::SetJersey(Ref<Jersey> jersey_) {
  jersey = std::move(jersey_);
  ApplyJerseyColors();
  ApplyJerseyLogos();
  ApplyJerseyNumbers();
  ApplyAccessories();
}

void ModelPlayer::ApplyJerseyColors() {
  if (!jersey) return;
  Color kitColor = jersey->firstColor();
  DefineNameTextColor(kitColor);
  // The socks and the shirt slot take the same kit; a material the model lacks is skipped.
  for (Material* m : {socks.material(), bodyRenderer.material(PMat::kit)})
    if (m) PlayerLoader::ApplyKit(*jersey, *m);
  for (int slot : {PMat::num, PMat::frontNum})
    if (Material* m = bodyRenderer.material(slot)) m->SetColor(jersey->numColor.color());
  // The armband follows the kit's colour; without a matching material it keeps the one it has.
  if (auto band = PlayerLoader::GetArmbandMat(kitColor)) SetItemMat(PItem::Armband, band);
}

void ModelPlayer::ApplyJerseyLogos() {
  if (!jersey) return;
  const PlayerLoader* loader = PlayerLoader::current;
  std::shared_ptr<Texture> clear = loader ? loader->clearTexture : nullptr;
  // Both slots start out clear, so a kit that hides its logos also wipes those of the kit worn
  // before.
  std::shared_ptr<Texture> teamLogo = clear, kitLogo = clear;
  if (jersey->showLogos) {
    teamLogo = team ? team->jerseyLogo() : clear;
    auto mat = PlayerLoader::GetKitLogoMat();
    kitLogo = mat ? mat->mainTexture() : clear;
  }
  // A team without a logo falls back to the clear texture too.
  if (Material* m = bodyRenderer.material(PMat::teamLogo)) m->SetMainTexture(teamLogo ? teamLogo : clear);
  if (Material* m = bodyRenderer.material(PMat::kitLogo)) m->SetMainTexture(kitLogo ? kitLogo : clear);
}

void ModelPlayer::ApplyJerseyNumbers() {
  if (!jersey || !data()) return;
  auto number = PlayerLoader::GetSquadNumTexture(data()->squadNum);
  auto clear = PlayerLoader::current ? PlayerLoader::current->clearTexture : nullptr;
  if (Material* m = bodyRenderer.material(PMat::num)) m->SetMainTexture(number);
  // The back always shows the number; the front is cleared explicitly, or a number from an earlier
  // kit would stay.
  if (Material* m = bodyRenderer.material(PMat::frontNum)) m->SetMainTexture(jersey->showFrontNum ? number : clear);
}

void ModelPlayer::ApplyAccessories() { PlayerLoader::ApplyAccessories(*this); }

void ModelPlayer::PlayAnim(const std::string& anim) {
  if (animator) animator->Play(anim);
}

void ModelPlayer::ShowBall(bool value) {
  ball.SetEnabled(value);
  shadowBall.SetEnabled(value);
}

void ModelPlayer::PlayEyelidAnim() {
  if (!bones.head) return;
  // Looked up at each call, so a head that was replaced in the meantime is the one that blinks.
  if (auto* blink = bones.head->object().GetComponentInChildren<ClipPlayer>()) blink->Play("blink");
}

// The head's own animation may turn it: it always sits on the head bone at the head rotation.
void ModelPlayer::OnAfterAnimation() {
  // Done after animation, when the ball has its position for the frame. The shadow keeps the
  // ball's x and z and lies at height 0.
  if (shadowBall.enabled() && ball) {
    Vector3 at = ball.transform()->position();
    shadowBall.transform()->SetPosition({at.x, 0, at.z});
  }
  if (SceneObject* h = _head.get()) h->transform().SetLocalRotation(_headRotation);
  PlayerLoader::ApplyHeadSize(*this);
}
