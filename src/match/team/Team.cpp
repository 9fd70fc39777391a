/*
 * Keeps one side's players and answers questions about them, from the start of the scene until the
 * team is destroyed. OnCreate registers the team in the shared static pointers and takes its
 * record from the match; AddPlayer then fills two lists, players for those on the pitch and
 * allPlayers for everyone who has taken part. Each frame DoUpdate steps the position manager and
 * then the footballers, and DoLateUpdate follows after animation. The queries walk the lists and
 * return raw pointers, null when nobody fits, and those about the rival run the same query on
 * rivalTeam. The pressing code builds on them, going from SelectPressPlayers through
 * DefinePressPlayers to FindPressPlayers, which writes no team state itself.
 */
#include "match/team/Team.h"

#include <algorithm>
#include <cmath>

#include "data/GameSettings.h"
#include "data/User.h"
#include "footballers/CharacterMotor.h"
#include "foundation/geometry/Geom.h"
#include "footballers/MaterialContent.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Area.h"
#include "foundation/util/ClassExt.h"
#include "data/players/PlayerPos.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PositionManager.h"
#include "platform/ContentReader.h"
#include "platform/Material.h"
#include "platform/Sprite.h"
#include "platform/Time.h"

using platform::Vector3;

// Two views of the same teams, neither owning them: by side and by who controls them. With the
// user playing away, userTeam equals awayTeam and computerTeam equals homeTeam. OnCreate fills
// them and OnDestroy empties them, so they can be null outside a match scene.
Team* Team::homeTeam = nullptr;
Team* Team::awayTeam = nullptr;
Team* Team::userTeam = nullptr;
Team* Team::computerTeam = nullptr;
std::vector<Team*> Team::teams;

void Team::Reset() {
  homeTeam = awayTeam = userTeam = computerTeam = nullptr;
  teams.clear();
}

namespace {
// Pressers are chosen again no sooner than this (s) after the last choice: amateur, pro.
constexpr float kPressSelectAmateur = 0.5f, kPressSelectPro = 0.3f;
// An attacker turned more than this (degrees) off the way to our goal runs across or away.
constexpr float kPressAcrossAngle = 70;
// Within this distance (m, along the pitch) of our goal two may press: a pro side, doubled from
// the second half while not ahead; a semi-pro side; the user's side, only in automatic touch.
constexpr float kTwoPressPro = 45, kTwoPressProChasing = 90, kTwoPressSemiPro = 30, kTwoPressUser = 45;
// Farther than this (m) from our goal, an attacker running across is pressed along his facing.
constexpr float kPressFacingDistance = 35;
// At a stoppage the presser is the one nearest to this far (m) along the attack.
constexpr float kStoppedPressAhead = 10;
// Widens the scans a little: the point scans add it to the radius, so a radius of 10 finds a
// player nearer than 10.5, and the zone queries hand it to InArea.
constexpr float kScanMargin = 0.5f;

bool Contains(const std::vector<Player*>& list, const Player* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

// The distance SortPlayers orders by, measured from the point to where the player stands, to his
// positioning point or to his tactical point, depending on type.
float SortDistance(SortType type, Vector3 point, const Player& p) {
  switch (type) {
    case SortType::Positioning: return platform::Vectors::Distance(point, p.action.positioningPoint);
    case SortType::Tactical: return platform::Vectors::Distance(point, p.tactics.point);
    case SortType::Position: break;
  }
  // Position leaves the switch by break to get here, and so would a value outside the enum, so
  // there is a result for every input.
  return platform::Vectors::Distance(point, p.position());
}
}  // namespace

// Empties the list alone. The four side pointers keep their values here, while Reset clears both.
void Team::Initialize() { teams = {}; }

// ---- registration ----

void Team::Read(const platform::ContentReader& r) {
  r.Get("id", id);
  r.Ref("rivalTeam", rivalTeam);
  r.Get("positioningActive", positioningActive);
  r.Get("helperActive", helperActive);
  r.Get("escapeActive", escapeActive);
  r.Get("pressActive", pressActive);
  r.Get("pressCloserActive", pressCloserActive);
  r.Get("tackleActive", tackleActive);
  r.Get("slidingActive", slidingActive);
  r.Get("dribblingActive", dribblingActive);
  r.Get("shotingActive", shotingActive);
  r.Get("goBallActive", goBallActive);
  r.Get("gkAbondonActive", gkAbondonActive);
  // A material is read only where its key is present; otherwise the pointer stays as it was, and
  // OnCreate gives an empty one a fresh material.
  auto material = [&](const char* key, std::shared_ptr<platform::Material>& out) {
    if (r.Has(key)) out = MaterialContent::Read(r.json()[key], name() + " " + key);
  };
  material("logoMat", logoMat);
  material("jerseyMat", jerseyMat);
  material("gkJerseyMat", gkJerseyMat);
}

// The id must be set before this runs, because 1 makes the home side and any other value the away
// side, and that choice also decides which record and statistics are taken from the match. Without
// a match no record is taken here, and a side without a record counts as a computer side.
void Team::OnCreate() {
  teams.push_back(this);
  helperPlayers = {};
  escapePlayers = {};
  escapePoints = {};
  substitutions = {};
  exemptPressPlayers = {};
  pm = GetComponent<PositionManager>();
  // Kits are drawn into these at kick-off; a scene that names none still dresses its players.
  for (auto* mat : {&logoMat, &jerseyMat, &gkJerseyMat})
    if (!*mat) *mat = std::make_shared<platform::Material>();
  _isHomeTeam = id == 1;
  if (_isHomeTeam) homeTeam = this;
  else awayTeam = this;
  if (Game::match) {
    data = _isHomeTeam ? Game::match->team1() : Game::match->team2();
    stats = _isHomeTeam ? Game::match->stats1 : Game::match->stats2;
  }
  _isUserTeam = data && User::IsUserTeam(*data);
  if (_isUserTeam) userTeam = this;
  else computerTeam = this;
}

// The statics outlive the scene; a destroyed team must not be reached through them.
void Team::OnDestroy() {
  // Each pointer is cleared only if it still points here. If another team has taken the slot in
  // the meantime, its registration survives the destruction of this one.
  std::erase(teams, this);
  for (Team** t : {&homeTeam, &awayTeam, &userTeam, &computerTeam})
    if (*t == this) *t = nullptr;
}

// ---- frame ----

void Team::OnFrame() { DoUpdate(); }

void Team::OnAfterAnimation() { DoLateUpdate(); }

void Team::DoUpdate() {
  GameSystem* s = system();
  // While paused or in playback neither the position manager nor the footballers take their step.
  // Inactive footballers, such as those sent off the pitch by ExitPlayer, stay in allPlayers and
  // are skipped one by one below.
  if (!s || !s->isActive || Game::isPaused() || Game::isPlayback()) return;
  if (pm) pm->DoUpdate();
  // By index: a substitute may join the list while the others act.
  for (std::size_t i = 0; i < allPlayers.size(); ++i)
    if (allPlayers[i]->isActive()) allPlayers[i]->DoUpdate();
}

void Team::DoLateUpdate() {
  GameSystem* s = system();
  // Pause and playback are not checked here, unlike in DoUpdate, so the late step of active
  // footballers goes on during both as long as the system is active.
  if (!s || !s->isActive) return;
  // The size is read again on each pass and no iterator is held, since an AddPlayer call during
  // the loop may move the list's storage.
  for (std::size_t i = 0; i < allPlayers.size(); ++i)
    if (allPlayers[i]->isActive()) allPlayers[i]->DoLateUpdate();
}

// ---- predicates ----

bool Team::isUserControl() const { return _isUserTeam && Game::controlMode() != ControlMode::AutomaticTouch; }

// The exact opposite of isUserControl: the user's own side counts as computer controlled in
// automatic touch.
bool Team::isComputerControl() const { return !_isUserTeam || Game::controlMode() == ControlMode::AutomaticTouch; }

bool Team::isAutoControl() const { return _isUserTeam && Game::controlMode() == ControlMode::AutomaticTouch; }

// Includes automatic touch, so in that mode this and isComputerControl are both true for the
// user's side.
bool Team::touchControlActive() const { return _isUserTeam && Game::controlMode() != ControlMode::Manual; }

bool Team::isPro() const { return _isUserTeam || Game::difficulty() == Difficulty::Professional; }

bool Team::isSemiPro() const { return !_isUserTeam && Game::difficulty() == Difficulty::SemiPro; }

bool Team::isAmateur() const { return !_isUserTeam && Game::difficulty() == Difficulty::Amateur; }

// In play a ball without an owner makes this false for both sides, so both count as defending
// until someone takes it. At a stoppage the side that takes the restart is attacking, whoever had
// the ball before.
bool Team::isAttacking() const {
  GameSystem* s = system();
  if (!s) return false;
  if (s->isGameContinue()) {
    Ball* b = ball();
    Player* owner = b ? b->owner() : nullptr;
    return owner && owner->team == this;
  }
  return s->lastEvent && s->lastEvent->useTeam == this;
}

GoalDirections Team::directions() const { return goal ? goal->directions : GoalDirections{}; }

platform::Color Team::color1() const {
  return info && info->jersey ? info->jersey->firstColor() : platform::Color{1, 1, 1, 1};
}

platform::Color Team::color2() const {
  return info && info->jersey ? info->jersey->secondColor() : platform::Color{0, 0, 0, 1};
}

Ball* Team::ball() const { return Game::ball.get(); }

Pitch* Team::pitch() const { return Game::pitch.get(); }

GameSystem* Team::system() const { return Game::system.get(); }

// ---- match start, tactics and sides ----

void Team::OnGameStarted() {
  // Needs info and data in place by now. Each kit and the logo is drawn only if it exists, so a
  // side without a sheet keeps the materials it has.
  if (pm) pm->DefineAreas();
  if (info && info->jersey && jerseyMat) info->jersey->ApplyToMaterial(*jerseyMat);
  if (info && info->gkJersey && gkJerseyMat) info->gkJersey->ApplyToMaterial(*gkJerseyMat);
  if (data && logoMat)
    if (auto logo = data->logo()) logoMat->SetTexture("_MainTex", logo->texture());
}

// Sorts the field positions into left, right and centre lists. A winger counts as central when a
// wide midfielder already holds his flank: with one LM on the pitch, LW joins AM and CF, and
// without one it joins LB and LM. The counts come from players, so the list must be filled first,
// and the result holds until the next call.
void Team::OnTacticsChanged() {
  lpos = {FieldPos::LB, FieldPos::LM};
  rpos = {FieldPos::RB, FieldPos::RM};
  cpos = {FieldPos::AM, FieldPos::CF};
  (GetPlayerCount(FieldPos::LM) > 0 ? cpos : lpos).push_back(FieldPos::LW);
  (GetPlayerCount(FieldPos::RM) > 0 ? cpos : rpos).push_back(FieldPos::RW);
}

void Team::OnSideChanged() {
  for (Player* p : players) p->OnSideChanged();
}

// Cuts the side down to its attackers or its defenders. The players list is rebuilt from
// allPlayers, so the order stays that of joining, and everyone else is moved to the exit point and
// switched off. They remain in allPlayers, and FindPlayer still finds them.
void Team::OnAttackDefendStarted(bool isAttack) {
  players.clear();
  for (Player* p : allPlayers)
    if (isAttack ? PlayerPos::InAttackerGroup(p->tactics.fieldPos) : PlayerPos::InDefenderGroup(p->tactics.fieldPos))
      players.push_back(p);
  Pitch* field = pitch();
  for (Player* p : allPlayers) {
    if (Contains(players, p)) {
      p->object().SetActive(true);
      continue;
    }
    p->HideFootprints();
    if (field) p->ResetPosition(field->exitPoint);
    p->object().SetActive(false);
  }
}

// ---- roster ----

void Team::AddPlayer(Player& player) {
  player.team = this;
  players.push_back(&player);
  allPlayers.push_back(&player);
}

void Team::ExitPlayer(Player& player) {
  player.tracer.Stop();
  if (Pitch* field = pitch()) player.SetPosition(field->exitPoint);
  player.object().SetActive(false);
  // He leaves only the list of those on the pitch. Staying in allPlayers is what lets
  // IsPlayedPlayer and IsSuspended still answer for him. Do not call this from a range loop over
  // players, since the erase invalidates its iterators.
  std::erase(players, &player);
}

// ---- difficulty ----

float Team::GetDifValue(float amateurValue, float proValue) const {
  // isPro must be asked first or the user's side would be scaled: it is pro at every difficulty.
  // With 0.5 and 0.3 a semi-pro computer side gets 0.4.
  if (isPro()) return proValue;
  if (isSemiPro()) return (amateurValue + proValue) * 0.5f;
  return amateurValue;
}

int Team::GetDifValue(int amateurValue, int proValue) const {
  if (isPro()) return proValue;
  if (!isSemiPro()) return amateurValue;
  // Half to even: 1.5 gives 2 and 2.5 gives 2.
  float mean = (static_cast<float>(amateurValue) + static_cast<float>(proValue)) * 0.5f;
  // Taking the floor makes the half test work below zero too: a mean of -0.5 has low -1 and a
  // remainder of 0.5, and as -1 is odd the result is 0.
  float low = std::floor(mean);
  if (mean - low != 0.5f) return static_cast<int>(std::round(mean));
  int l = static_cast<int>(low);
  return l % 2 == 0 ? l : l + 1;
}

// ---- player queries ----

template <class Pred>
int Team::CountPlayers(Pred pred) const {
  return static_cast<int>(std::count_if(players.begin(), players.end(), [&](const Player* p) { return pred(*p); }));
}

int Team::GetPlayerCount(FieldPos pos) const {
  return CountPlayers([&](const Player& p) { return p.tactics.fieldPos == pos; });
}

int Team::GetPlayerCount(FieldPos pos1, FieldPos pos2) const {
  return CountPlayers([&](const Player& p) { return p.tactics.fieldPos == pos1 || p.tactics.fieldPos == pos2; });
}

int Team::GetPlayerCount(FieldPos pos1, FieldPos pos2, FieldPos pos3) const {
  return CountPlayers([&](const Player& p) {
    FieldPos f = p.tactics.fieldPos;
    return f == pos1 || f == pos2 || f == pos3;
  });
}

std::vector<Player*> Team::GetPlayers(MainPos pos) const { return GetPlayers(pos, pos); }

std::vector<Player*> Team::GetPlayers(MainPos pos1, MainPos pos2) const {
  std::vector<Player*> result;
  for (Player* p : players)
    if (p->tactics.mainPos == pos1 || p->tactics.mainPos == pos2) result.push_back(p);
  return result;
}

int Team::GetMyPlayerCount(const Area& zone, const Player* exempt) const {
  return CountPlayers([&](const Player& p) { return &p != exempt && zone.InArea(p.position(), kScanMargin); });
}

int Team::GetRivalPlayerCount(const Area& zone, const Player* exempt) const {
  // The exempt player is compared by pointer in the rival's own list, so it has an effect only if
  // he plays for the rival.
  return rivalTeam ? rivalTeam->GetMyPlayerCount(zone, exempt) : 0;
}

bool Team::ScanMyPlayers(const Area& zone, const Player* exempt1, const Player* exempt2) const {
  return std::any_of(players.begin(), players.end(), [&](const Player* p) {
    return p != exempt1 && p != exempt2 && zone.InArea(p->position(), kScanMargin);
  });
}

bool Team::ScanMyPlayers(Vector3 point, float radius, const Player* exempt1, const Player* exempt2) const {
  return std::any_of(players.begin(), players.end(), [&](const Player* p) {
    return p != exempt1 && p != exempt2 && platform::Vectors::Distance(point, p->position()) < radius + kScanMargin;
  });
}

bool Team::ScanRivalPlayers(const Area& zone, const Player* exempt1, const Player* exempt2) const {
  return rivalTeam && rivalTeam->ScanMyPlayers(zone, exempt1, exempt2);
}

bool Team::ScanRivalPlayers(Vector3 point, float radius, const Player* exempt1, const Player* exempt2) const {
  return rivalTeam && rivalTeam->ScanMyPlayers(point, radius, exempt1, exempt2);
}

Player* Team::GetNearMyPlayer(Vector3 point, const std::vector<Player*>& exempts) const {
  Player* best = nullptr;
  float bestDistance = 0;
  for (Player* p : players) {
    if (Contains(exempts, p)) continue;
    float d = platform::Vectors::Distance(point, p->position());
    // The first player who is not exempt is taken whatever his distance, so bestDistance needs no
    // large starting value. The strict comparison keeps the earlier player on a tie.
    if (!best || d < bestDistance) best = p, bestDistance = d;
  }
  return best;
}

Player* Team::GetNearMyPlayerByPos(Vector3 point, const std::vector<Player*>& exempts,
                                   const std::vector<FieldPos>& positions) const {
  Player* best = nullptr;
  float bestDistance = 0;
  for (Player* p : players) {
    if (Contains(exempts, p)) continue;
    if (std::find(positions.begin(), positions.end(), p->tactics.fieldPos) == positions.end()) continue;
    float d = platform::Vectors::Distance(point, p->position());
    if (!best || d < bestDistance) best = p, bestDistance = d;
  }
  return best;
}

Player* Team::GetNearRivalPlayer(Vector3 point) const {
  return rivalTeam ? rivalTeam->GetNearMyPlayer(point) : nullptr;
}

Player* Team::GetRandomMyPlayer(const std::vector<Player*>& exempts) const {
  std::vector<Player*> candidates;
  for (Player* p : players)
    if (!Contains(exempts, p)) candidates.push_back(p);
  return candidates.empty() ? nullptr : ClassExt::RandomSelect(candidates);
}

// Works the choice out afresh from each player's take distance, whereas GetBallPlayer looks for
// the one who already holds the role. Null when nobody but the exempt player is on the pitch.
Player* Team::FindBallPlayer(const Player* exempt) const {
  Player* best = nullptr;
  float bestDistance = 0;
  for (Player* p : players) {
    if (p == exempt) continue;
    float d = p->GetBallTakeDistance(1);
    if (!best || d < bestDistance) best = p, bestDistance = d;
  }
  return best;
}

Player* Team::GetBallPlayer() const {
  auto it = std::find_if(players.begin(), players.end(), [](const Player* p) { return p->isBallPlayer(); });
  return it == players.end() ? nullptr : *it;
}

std::vector<Player*> Team::SortMyPlayers(SortType type, Vector3 point, const std::vector<Player*>& exempts) const {
  std::vector<Player*> list;
  for (Player* p : players)
    if (!Contains(exempts, p)) list.push_back(p);
  SortPlayers(type, point, list);
  return list;
}

void Team::SortPlayers(SortType type, Vector3 point, std::vector<Player*>& list) {
  // Distances are computed anew in each comparison, so nothing may move the players or their
  // points while the sort runs.
  std::stable_sort(list.begin(), list.end(), [&](const Player* a, const Player* b) {
    return SortDistance(type, point, *a) < SortDistance(type, point, *b);
  });
}

Player* Team::FindPlayer(const PlayerData* record) const {
  // Records are matched by identity, not by content. Without this check a null record would match
  // a footballer who has no record.
  if (!record) return nullptr;
  auto it = std::find_if(allPlayers.begin(), allPlayers.end(),
                         [&](const Player* p) { return p->data().get() == record; });
  return it == allPlayers.end() ? nullptr : *it;
}

bool Team::IsPlayedPlayer(const PlayerData* record) const { return FindPlayer(record) != nullptr; }

bool Team::IsSuspended(const PlayerData* record) const {
  if (!record) return false;
  return std::any_of(allPlayers.begin(), allPlayers.end(),
                     [&](const Player* p) { return p->data().get() == record && p->suspended; });
}

// ---- substitutions ----

void Team::AddSubstitution(const Ref<PlayerData>& oldPlayer, const Ref<PlayerData>& newPlayer) {
  GameSystem* s = system();
  // The entry starts neither applied nor displayed. Without a system to ask, the minute is 1, the
  // lowest it may be.
  substitutions.push_back({s ? s->GetMinute() : 1, false, false, oldPlayer, newPlayer});
}

// Changes who comes on in a substitution already requested: here oldPlayer is the one chosen to
// enter before, not the one leaving. With A going off for B, a call with B and C makes it A for C,
// keeping the minute and both flags and adding no entry. Nothing happens if B is not found.
void Team::UpdateSubstitution(const Ref<PlayerData>& oldPlayer, const Ref<PlayerData>& newPlayer) {
  for (SubstitutionInfo& s : substitutions)
    if (s.newPlayer == oldPlayer) {
      s.newPlayer = newPlayer;
      return;
    }
}

// Returns the earliest entry naming the player on either side: if B came on for A and later goes
// off for C, asking for B gives the first of the two. The pointer leads into the vector, so do not
// keep it across AddSubstitution, which may move the entries.
SubstitutionInfo* Team::GetSubstitution(const PlayerData* player) {
  if (!player) return nullptr;
  for (SubstitutionInfo& s : substitutions)
    if (s.oldPlayer.get() == player || s.newPlayer.get() == player) return &s;
  return nullptr;
}

bool Team::IsSubstitutionPlayer(const PlayerData* player) const {
  return player && std::any_of(substitutions.begin(), substitutions.end(), [&](const SubstitutionInfo& s) {
           return s.oldPlayer.get() == player || s.newPlayer.get() == player;
         });
}

bool Team::IsExitingPlayer(const PlayerData* player) const {
  return player && std::any_of(substitutions.begin(), substitutions.end(),
                               [&](const SubstitutionInfo& s) { return s.oldPlayer.get() == player; });
}

bool Team::IsEnteringPlayer(const PlayerData* player) const {
  return player && std::any_of(substitutions.begin(), substitutions.end(),
                               [&](const SubstitutionInfo& s) { return s.newPlayer.get() == player; });
}

// Counts requests, applied or not, so the fifth one closes the list at once. Outside a match it is
// always full.
bool Team::isSubstitutionFull() const { return !Game::isMatch() || substitutions.size() >= 5; }

// ---- pressing ----

void Team::SelectPressPlayers() {
  // With pressing switched off the pressers are dropped on every call, without waiting for the
  // interval. The time of the last choice is left alone, so after switching on again a new choice
  // may come straight away.
  if (!pressActive) {
    press1Player = press2Player = nullptr;
    return;
  }
  float now = static_cast<float>(platform::Time::time());
  if (now > pressPlayerSelectTime + GetDifValue(kPressSelectAmateur, kPressSelectPro))
    DefinePressPlayers(goalkeeper ? std::vector<Player*>{goalkeeper} : std::vector<Player*>{});
}

// Does not exempt the goalkeeper itself: SelectPressPlayers passes him in, and a direct caller
// must do the same to keep him out of the press.
void Team::DefinePressPlayers(std::vector<Player*> exempts) {
  GameSystem* s = system();
  // At a stoppage the players standing in the wall are exempt, so that none of them is pulled out
  // of it to press.
  if (s && s->isGameStop() && s->lastEvent)
    for (Player* p : s->lastEvent->wallPlayers) exempts.push_back(p);
  Player* p1 = nullptr;
  Player* p2 = nullptr;
  FindPressPlayers(p1, p2, exempts);
  // Set even when nobody was found, so the next try waits the full interval as well.
  pressPlayerSelectTime = static_cast<float>(platform::Time::time());
  press1Player = p1;
  press2Player = p2;
}

void Team::FindPressPlayers(Player*& player1, Player*& player2, std::vector<Player*> exempts) const {
  player1 = player2 = nullptr;
  GameSystem* s = system();
  // Both results are already null here, so a side without a position manager, a goal or a system
  // simply has no pressers.
  if (!pm || !goal || !s) return;
  Player* attacker = nullptr;
  Vector3 point(0);
  pm->GetAttackInfo(attacker, point);
  Vector3 toGoal = pm->GetAttackDirection(*goal, point);
  if (s->isGameStop()) {
    // With play stopped there is no run to cut off, so plain distance decides and player2 stays
    // null.
    player1 = GetNearMyPlayer(point + toGoal * kStoppedPressAhead, exempts);
    return;
  }
  float speed = attacker && attacker->motor ? attacker->motor->sc.speed() : 0;
  Vector3 facing = attacker ? attacker->direction() : Vector3(0);
  Vector3 back = directions().back;
  // An angle to a zero vector has no meaning. It is taken as 0, which means running straight at
  // our goal and so leads to a single presser.
  bool degenerate = platform::Vectors::Magnitude(facing) < 1e-5f || platform::Vectors::Magnitude(back) < 1e-5f;
  float angle = degenerate ? 0 : Geom::VectorAngle(facing, back);
  // The limit stays 0 for an amateur side and for the user's side outside automatic touch, which
  // rules out a second presser. For a pro computer side from minute 46, a level score or missing
  // statistics count as not ahead: an attacker running across at 60 m then meets two pressers, but
  // only one in minute 30, when the limit is 45.
  float limit = 0;
  if (isUserTeam())
    limit = GameSettings::data && GameSettings::data->controlMode == ControlMode::AutomaticTouch ? kTwoPressUser : 0;
  else if (isPro())
    limit = s->minute() >= 46 && !(stats && rivalTeam && rivalTeam->stats && stats->score() > rivalTeam->stats->score())
                ? kTwoPressProChasing
                : kTwoPressPro;
  else if (isSemiPro())
    limit = kTwoPressSemiPro;
  float distance = goal->DistanceX(point);
  if (angle > kPressAcrossAngle && limit > 0 && distance < limit) {
    player1 = GetBestPressPlayer(point, toGoal, speed, exempts);
    // Exempting the first presser makes the second a different player. One covers the way to the
    // goal and the other the way the attacker is facing.
    if (player1) exempts.push_back(player1);
    player2 = GetBestPressPlayer(point, facing, speed, exempts);
    return;
  }
  // Reached with one presser. A semi-pro side facing an attacker who runs across presses along his
  // facing at 40 m, but at 32 m, beyond its limit of 30 yet not past 35, it covers the way to the
  // goal.
  bool alongFacing = angle > kPressAcrossAngle && distance > kPressFacingDistance;
  player1 = GetBestPressPlayer(point, alongFacing ? facing : toGoal, speed, exempts);
}

Player* Team::GetBestPressPlayer(Vector3 attackPoint, Vector3 attackDirection, float attackSpeed,
                                 const std::vector<Player*>& exempts) const {
  Player* best = nullptr;
  float bestDistance = 0;
  for (Player* p : players) {
    if (Contains(exempts, p)) continue;
    // Each candidate is measured to his own press point, which depends on his position and top
    // speed, so the player nearest to the ball is not always the one chosen.
    float d = platform::Vectors::Distance(p->position(), GetPressPoint(*p, attackPoint, attackDirection, attackSpeed));
    if (!best || d < bestDistance) best = p, bestDistance = d;
  }
  return best;
}

Vector3 Team::GetPressPoint(const Player& player, Vector3 attackPoint, Vector3 attackDirection, float attackSpeed) {
  // A player without a motor is given speed 0, as if he could not run.
  float speed = player.motor ? player.motor->sc.maxSpeed : 0;
  return Geom::GetFollowPoint(player.position(), speed, attackPoint, attackDirection, attackSpeed);
}
