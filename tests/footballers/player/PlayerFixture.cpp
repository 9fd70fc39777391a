/*
 * Builds the match scene the player tests run in, puts footballers into it and drives them frame
 * by frame. SetUp switches off the teams' own players and adds a driver object holding pointers to
 * the fixture's spawned list and its replacement callback, so a test changes who or what runs
 * simply by changing those members. Spawn assembles a footballer and registers him with the
 * driver; GiveBall and StopPlay then bring about the situation under test. The user variant
 * supplies match data with a user-controlled side and resets the static input and user state
 * around each test.
 */
#include "footballers/player/PlayerFixture.h"

#include <memory>
#include <string>

#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Json.h"
#include "platform/WindowService.h"
#include "data/GameData.h"
#include "data/TeamData.h"

using namespace platform;

namespace {

// The footballer's nine layers, each resting in "Idle": locomotion on the first two, the kick
// and action states on layers 6 and 7.
std::shared_ptr<AnimatorController> Layers() {
  // The states text is pasted straight after the Idle entry, so a non-empty one must begin with a
  // comma.
  auto layer = [](const std::string& name, const std::string& states) {
    return R"({ "name": ")" + name + R"(", "defaultState": "Idle", "states": [ { "name": "Idle" })" + states + "] }";
  };
  const std::string locomotion = R"(, { "name": "Forward" }, { "name": "TurnLeft" }, { "name": "TurnRight" })";
  std::string json = R"({ "parameters": [
      { "name": "Moving", "type": "Bool" }, { "name": "Motion", "type": "Bool" }, { "name": "Idle", "type": "Bool" },
      { "name": "Dribbling", "type": "Bool" }, { "name": "Holding", "type": "Bool" },
      { "name": "Speed", "type": "Float" }, { "name": "Direction", "type": "Float" },
      { "name": "DirectionA", "type": "Float" }, { "name": "AngularSpeed", "type": "Float" },
      { "name": "Skill", "type": "Trigger" }, { "name": "Skill_Id", "type": "Int" },
      { "name": "Input", "type": "Bool" }, { "name": "TurnDir", "type": "Int" },
      { "name": "Stumble", "type": "Trigger" }, { "name": "Fall", "type": "Trigger" } ],
    "layers": [ )" + layer("Base", locomotion) + "," + layer("Dribbling", locomotion) + "," + layer("Layer2", "") +
                     "," + layer("Layer3", "") + "," + layer("UpBody", "") + "," + layer("BallControl", "") + "," +
                     layer("Shots", R"(, { "name": "Shot_1_R" })") + "," +
                     layer("Actions", R"(, { "name": "Stumble" }, { "name": "Fall" }, { "name": "Posture_0" },
                                        { "name": "Posture_1" }, { "name": "Posture_2" })") + "," +
                     layer("Goalkeeping", "") + "] }";
  return AnimatorController::FromJson(Json::parse(json), "footballer", [](const std::string&) { return nullptr; });
}

// Drives the test's footballers the way a team drives its own.
class FrameDriver : public Component {
 public:
  std::vector<Player*>* players = nullptr;
  // Points at the fixture's own function, so a test can assign a new one between frames and it
  // applies from the next frame of play.
  std::function<void()>* instead = nullptr;
  void OnFrame() override {
    if (!Game::isActive() || Game::isPaused() || Game::isPlayback()) return;
    if (*instead) {
      (*instead)();
      return;
    }
    // Spawning from inside a DoUpdate would grow this vector during the loop and invalidate its
    // iterators.
    for (Player* p : *players)
      if (p->object().activeSelf()) p->DoUpdate();
  }
  void OnAfterAnimation() override {
    for (Player* p : *players)
      if (p->object().activeSelf()) p->DoLateUpdate();
  }
};

}  // namespace

void PlayerFixture::SetUp() {
  MatchFixture::SetUp();
  for (Team* t : Team::teams)
    for (Player* p : t->allPlayers) p->object().SetActive(false);
  auto& driver = (*engine)->CreateObject("driver").AddComponent<FrameDriver>();
  driver.players = &spawned;
  driver.instead = &instead;
  StartPlay({0, 0.11f, 30});
}

void PlayerFixture::TearDown() {
  // Both are emptied before the scene goes down: the list holds plain pointers to components of
  // that scene, and the callback may capture locals of a test body that has already returned.
  spawned.clear();
  instead = nullptr;
  MatchFixture::TearDown();
}

Player& PlayerFixture::Spawn(Team& team, Vector3 at, PlayerAction role, Vector3 facing) {
  SceneObject& o = (*engine)->CreateObject("footballer" + std::to_string(spawned.size()));
  // Kept inactive until the components and motor limits are in place. Team and role are set only
  // after activation, so code that activation runs does not see them yet.
  o.SetActive(false);
  o.transform().SetPosition(at);
  // The facing must not be zero, since normalizing a zero vector gives NaN.
  o.transform().SetRotation(Rotations::LookRotation(glm::normalize(facing)));
  o.AddComponent<Animator>().SetController(Layers());
  auto& p = o.AddComponent<Player>();
  o.AddComponent<BallController>();
  auto& m = o.AddComponent<CharacterMotor>();
  m.sc.maxSpeed = 7;
  m.sc.acceleration = 5;
  m.sc.deceleration = 10;
  o.AddComponent<CharacterLocomotion>();
  o.SetActive(true);
  // Only his own link to the team is set here; he is not added to the team's player lists.
  p.team = &team;
  p.action.action = role;
  spawned.push_back(&p);
  return p;
}

void PlayerFixture::GiveBall(Player& p) {
  // A player at (0, 0, -20) with direction (0, 0, 1) gets the ball at (0, 0.11, -19.4).
  ball().ResetPosition(p.position() + p.direction() * 0.6f + Vector3(0, 0.11f, 0));
  p.OnTakeBall(BallState::Dribbling);
}

// A stoppage of its own, so that the kick-off's timing does not reach it.
void PlayerFixture::StopPlay() {
  // This replaces the previous event, so fields such as the taker or the wall must be filled in
  // after this call.
  system().lastEvent = std::make_shared<GameEvent>();
  system().StopGame();
}

Ref<MatchData> UserPlayerFixture::MakeMatch() {
  Ref<MatchData> m = Match();
  // The match gets only a raw pointer to this data, so the fixture's member keeps it alive.
  _game = std::make_shared<GameData>();
  for (std::int32_t id : {901, 902}) {
    auto team = std::make_shared<TeamData>();
    team->id = id;
    _game->teams.push_back(team);
  }
  m->game = _game.get();
  m->team1Id = 901;
  m->team2Id = 902;
  User::LoadQuickGame(_game->teams[0]);
  GameSettings::data->controlMode = ControlMode::Manual;
  return m;
}

void UserPlayerFixture::SetUp() {
  Input::Reset();
  PlayerFixture::SetUp();
  (*engine)->AddService(std::make_unique<WindowService>(**engine));
}

void UserPlayerFixture::TearDown() {
  // The scene goes down first, while the game data its match points to still exists.
  PlayerFixture::TearDown();
  Input::Reset();
  User::team = nullptr;
  _game = nullptr;
}
