/*
 * Assembles footballers for the body tests out of bare named objects and components. SetUp
 * prepares the match scene and one shared clip, and Make then builds a footballer while it is
 * inactive, activates it, and gives it a team and tactics last. Part finds the pieces again by the
 * names Make gave them. SetUp has to run before Make, because Make hands the clip to the animator
 * controller.
 */
#include "footballers/body/BodyFixture.h"

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/PartFinder.h"
#include "platform/Engine.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/CapsuleCollider.h"
#include "platform/Json.h"
#include "platform/MeshRenderer.h"

using namespace platform;

namespace {

// Gives each layer the same three states, so a test can address any of them as layer and state,
// such as "Shots.Kick". The resolver ignores the motion name and returns the one clip, which the
// lambda's shared pointer keeps alive.
std::shared_ptr<AnimatorController> Layers(std::shared_ptr<AnimationClip> clip) {
  const char* names[] = {"Base", "Dribbling", "Layer2", "Layer3", "UpBody", "BallControl", "Shots", "Actions", "Goalkeeping"};
  std::string layers;
  for (const char* n : names) {
    // The comma goes in front of the second and later entries, because JSON allows none after the
    // last.
    if (!layers.empty()) layers += ",";
    layers += std::string(R"({ "name": ")") + n + R"(", "defaultState": "Idle", "states": [
        { "name": "Idle", "motion": "Step" }, { "name": "Run", "motion": "Step" }, { "name": "Kick", "motion": "Step" } ] })";
  }
  std::string json = R"({ "parameters": [
      { "name": "Idle", "type": "Bool" }, { "name": "Holding", "type": "Bool" }, { "name": "Dribbling", "type": "Bool" },
      { "name": "Guard", "type": "Bool" }, { "name": "Moving", "type": "Bool" }, { "name": "Motion", "type": "Bool" },
      { "name": "Speed", "type": "Float" }, { "name": "AngularSpeed", "type": "Float" },
      { "name": "Direction", "type": "Float" }, { "name": "DirectionA", "type": "Float" },
      { "name": "TurnDir", "type": "Int" } ],
    "layers": [ )" + layers + "] }";
  return AnimatorController::FromJson(Json::parse(json), "footballer", [clip](const std::string&) { return clip; });
}

// The offset is relative to the parent. With the default of zero a foot point lies exactly at its
// foot.
SceneObject& Child(SceneObject& parent, const std::string& name, Vector3 local = Vector3(0)) {
  SceneObject& o = Engine::current->CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(local);
  return o;
}

SceneObject& Drawn(SceneObject& parent, const std::string& name) {
  SceneObject& o = Child(parent, name);
  o.AddComponent<MeshRenderer>();
  return o;
}

ColliderInfo Capsule(SceneObject& bone, float radius, float height) {
  ColliderInfo info;
  info.obj = &bone;
  info.radius = radius;
  info.height = height;
  return info;
}

}  // namespace

void BodyFixture::SetUp() {
  MatchFixture::SetUp();
  // The scene's own players go inactive before play starts, which leaves the footballers from Make
  // as the active ones.
  for (Team* t : Team::teams)
    for (Player* p : t->allPlayers) p->object().SetActive(false);
  StartPlay({0, 0.11f, 30});
  clip = std::make_shared<AnimationClip>("Step");
  // Two keys, at 0 and 1 second, each with a scale of (1, 1, 1). The clip thus has a length to
  // play through but leaves the spine's size alone.
  clip->AddCurve("Spine", AnimationClip::Channel::Scale, AnimationClip::Interpolation::Linear, {0, 1},
                 {1, 1, 1, 1, 1, 1});
}

Player& BodyFixture::Make(Vector3 at, bool goalkeeper, Team* team) {
  SceneObject& o = (*engine)->CreateObject("footballer" + std::to_string(made++));
  // Kept inactive until the parts, the controller and the collider lists are in place, so that
  // activation finds a complete footballer.
  o.SetActive(false);
  o.transform().SetPosition(at);
  for (const char* part : {"body", "body2", "body3", "body2D", "shadow", "socks", "gkGloves", "halfGloves", "armband"})
    Drawn(o, part);
  SceneObject& spine = Child(o, "Spine", {0, 1.2f, 0});
  SceneObject& leftFoot = Child(o, "LeftFoot", {-0.15f, 0.1f, 0});
  SceneObject& rightFoot = Child(o, "RightFoot", {0.15f, 0.1f, 0});
  Child(leftFoot, "footPointL");
  Child(rightFoot, "footPointR");
  SceneObject& leftHand = Child(o, "LeftHand", {-0.4f, 1.0f, 0});
  SceneObject& rightHand = Child(o, "RightHand", {0.4f, 1.0f, 0});
  o.AddComponent<Animator>().SetController(Layers(clip));
  auto& p = o.AddComponent<Player>();
  p.bodyColliders = {Capsule(spine, 0.2f, 0.8f), Capsule(leftFoot, 0.08f, 0.25f), Capsule(rightFoot, 0.08f, 0.25f)};
  // Filled for outfield players too; the position is not decided until the tactics are set below.
  p.gkColliders = {Capsule(leftHand, 0.07f, 0.3f), Capsule(rightHand, 0.07f, 0.3f)};
  o.AddComponent<BallController>();
  o.AddComponent<CharacterMotor>().sc.maxSpeed = 7;
  o.SetActive(true);
  // The default is looked up at the call, so it is the home team of the match that SetUp prepared.
  p.team = team ? team : Team::homeTeam;
  PlayerTactics slot;
  slot.mainPos = goalkeeper ? MainPos::GK : MainPos::MF;
  slot.fieldPos = goalkeeper ? FieldPos::GK : FieldPos::CM;
  p.SetTactics(slot, false);
  return p;
}

// A missing name fails the test but still returns a valid reference, the footballer himself, so
// the remaining checks can run without a null dereference.
SceneObject& BodyFixture::Part(Player& p, const std::string& name) {
  SceneObject* o = PartFinder::Find(p.object(), name);
  EXPECT_NE(o, nullptr) << name;
  return o ? *o : p.object();
}
