/*
 * Puts a keeper made from the footballer template into the home goal and plays shots at him.
 * Points are measured from that goal: into() is the flat unit direction out of it, while Out and
 * OnLine step from its centre and give places to stand, shoot from or aim at. A test calls Keeper
 * first, then Shoot, and AwaitSave runs the match until the keeper's controller reports an action.
 */
#include "footballers/player/GkFixture.h"

#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

using namespace platform;

void GkFixture::SetUp() {
  PlayerFixture::SetUp();
  // Keeper creates its footballer through the loader, so one must exist by then; a loader already
  // there is kept.
  if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
}

Vector3 GkFixture::into() const { return VectorXZ::Normalize(Team::homeTeam->goal->direction); }

Vector3 GkFixture::OnLine(float across, float h) {
  Vector3 p = own().position + own().directions.left * across;
  return {p.x, h, p.z};
}

Vector3 GkFixture::Out(float d, float across) {
  return VectorXZ::XZ(own().position) + into() * d + own().directions.left * across;
}

Player& GkFixture::Keeper(int goalkeeping, float d) {
  Player* k = PlayerLoader::CreatePlayer<Player>();
  EXPECT_NE(k, nullptr) << "the footballer template makes a footballer";
  auto record = std::make_shared<PlayerData>();
  record->height = 188;
  record->mainPos = MainPos::GK;
  record->attributes = std::make_shared<PlayerAttributes>();
  record->attributes->goalkeeping = goalkeeping;
  k->SetData(record);
  home().AddPlayer(*k);
  k->OnCreated();
  PlayerTactics slot;
  slot.mainPos = MainPos::GK;
  slot.fieldPos = FieldPos::GK;
  k->SetTactics(slot, false);
  k->ResetPosition(Out(d), Out(d + 10));
  // The capsules come a moment after the slot is set.
  Frames(15);
  return *k;
}

Player& GkFixture::Member(Team& team, Vector3 at, Vector3 facing) {
  Player& p = Spawn(team, at, PlayerAction::Positioning, facing);
  // Spawn leaves him last in spawned; he comes off it because his team's list takes him over.
  spawned.pop_back();
  team.AddPlayer(p);
  return p;
}

Player& GkFixture::Shoot(Vector3 from, Vector3 target, float speed, float angle) {
  Vector3 toward = VectorXZ::Normalize(target - from);
  // He stands 0.6 m behind from on the line to the target, so the ball at his feet starts close to
  // from.
  Player& shooter = Spawn(away(), from - toward * 0.6f, PlayerAction::Positioning, toward);
  GiveBall(shooter);
  auto kick = KickData::CreateShotData(&shooter, false, ShotType::Goal, target);
  ball().StartShot(*kick, speed, angle, Limb::Foot);
  return shooter;
}

std::string GkFixture::KeeperState(Player& k) const {
  return std::string(k.animator->GetCurrentStateName(GkController::kLayer));
}

std::string GkFixture::AwaitSave(Player& k, float seconds) {
  RunUntil([&] { return k.gkc->isActioning(); }, seconds);
  // RunUntil also returns when the seconds run out, so the action is asked for again before the
  // state is read.
  return k.gkc->isActioning() ? KeeperState(k) : std::string();
}
