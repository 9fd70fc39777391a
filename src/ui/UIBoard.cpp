/*
 * Keeps the scoreboard in step with the match: OnCreate keeps one of two boards, OnGameStarted
 * builds the dots and fills names and colours, and later calls refresh score, clock, cards and
 * dots. The figures are read from Game::system, Team and the rank table at each update, so the
 * board stores no score of its own. Score changes go through UpdateScore and its delay.
 * OnGameStarted must come before the dot updates, which have nothing to paint until the dot
 * vectors are filled.
 */
#include "ui/UIBoard.h"

#include "app/App.h"
#include "competitions/RankInfo.h"
#include "data/MatchData.h"
#include "data/OrgData.h"
#include "data/TeamMatchStats.h"
#include "footballers/ShootoutInfo.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "ui/UI.h"
#include "ui/UITimer.h"

using namespace platform;

UIBoard* UIBoard::current = nullptr;

namespace {
const Color kGoalDot{0, 1, 0, 1};
const Color kMissDot{1, 0, 0, 1};
const Color kOpenDot{0x7F / 255.0f, 0x7F / 255.0f, 0x7F / 255.0f, 1};

// A 1-based count or id folded into 1..n (0 read as n).
int Fold(int value, int n) {
  // n must be above 0, or the remainder is undefined; callers test it first. With n = 5, value 7
  // gives 2, 5 and 10 give 5, and 6 starts again at 1.
  int k = value % n;
  return k == 0 ? n : k;
}

int Attempts(const Team* team) { return team && team->stats ? static_cast<int>(team->stats->shootouts.size()) : 0; }
}  // namespace

void UIBoard::Read(const ContentReader& r) {
  r.GetEnum("boardType", boardType, {"Normal", "Shootout"});
  r.Ref("container", container);
  r.Ref("extraTime", extraTime);
  r.Ref("aggregate", aggregate);
  r.Ref("time", time);
  r.Ref("score", score);
  r.Ref("score1", score1);
  r.Ref("score2", score2);
}

void UIBoard::OnCreate() {
  Initialize();
  HideAggregate();
  HideExtraTime();
  bool kept = boardType == BoardType::Normal ? App::isKVZ() : App::isQDN();
  if (kept) current = this;
  else if (Engine::current) Engine::current->Destroy(object());
}

void UIBoard::OnDestroy() {
  // The discarded board is destroyed too and must not clear the pointer of the kept one.
  if (current == this) current = nullptr;
}

void UIBoard::SetActive(Graphic* box, bool active) {
  if (box) box->object().SetActive(active);
}

void UIBoard::HideAggregate() { SetActive(aggregate, false); }
void UIBoard::ShowAggregate() { SetActive(aggregate, true); }
void UIBoard::HideExtraTime() { SetActive(extraTime, false); }
bool UIBoard::isAggregateShown() const { return aggregate && aggregate->object().activeSelf(); }
bool UIBoard::isExtraTimeShown() const { return extraTime && extraTime->object().activeSelf(); }

// ---- kick-off ----

std::vector<Image*> UIBoard::CreatePoints(const std::string& team) {
  std::vector<Image*> points;
  Transform* row = container ? UI::FindChild(container, team) : nullptr;
  Transform* model = row ? row->Find("p1") : nullptr;
  int n = Game::attackCount();
  if (!model || !Engine::current || n <= 0) return points;
  float spacing = n < 4 ? kWideDotSpacing : kDotSpacing;
  for (int i = 1; i <= n; ++i) {
    SceneObject* dot = Engine::current->Instantiate(model->object(), row);
    if (!dot) continue;
    dot->SetName("p" + std::to_string(i));
    // Centres the row on x = 0: five dots 20 apart stand at -40, -20, 0, 20 and 40, three dots 30
    // apart at -30, 0 and 30.
    if (auto* rt = dot->GetComponent<RectTransform>())
      rt->SetAnchoredPosition({spacing * (i - 1) - spacing * (n - 1) / 2, 0});
    if (auto* image = dot->GetComponent<Image>()) points.push_back(image);
  }
  // The first copy is also called p1, so the pattern must go, and only after the copies are made;
  // otherwise two children would share the name.
  Engine::current->DestroyImmediate(model->object());
  return points;
}

void UIBoard::OnGameStarted() {
  if (_t1Points.empty()) _t1Points = CreatePoints("t1");
  if (_t2Points.empty()) _t2Points = CreatePoints("t2");
  Team* home = Team::homeTeam;
  Team* away = Team::awayTeam;
  if (aggregate && home) UI::SetValue(aggregate, "t1_color", home->color1());
  if (aggregate && away) UI::SetValue(aggregate, "t2_color", away->color1());
  auto shortName = [](Team* t) { return t && t->data ? t->data->shortName() : std::string(); };
  if (boardType == BoardType::Shootout) {
    if (home) UI::SetValue(this, "t1/color", home->color1());
    if (away) UI::SetValue(this, "t2/color", away->color1());
    UI::SetValue(this, "t1/name", shortName(home));
    UI::SetValue(this, "t2/name", shortName(away));
  } else {
    // On the match board the dots stay hidden until OnPenaltiesStarted.
    if (container) container->object().SetActive(false);
    UI::SetValue(this, "t1_card", false);
    UI::SetValue(this, "t2_card", false);
    Ref<OrgData> org = Game::match ? Game::match->org() : nullptr;
    if (org) UI::SetValue(this, "org_logo", org->logo());
    if (home) {
      UI::SetValue(this, "t1_color1", home->color1());
      UI::SetValue(this, "t1_color2", home->color2());
    }
    if (away) {
      UI::SetValue(this, "t2_color1", away->color1());
      UI::SetValue(this, "t2_color2", away->color2());
    }
    UI::SetValue(this, "t1_name", shortName(home));
    UI::SetValue(this, "t2_name", shortName(away));
  }
  if (Game::firstMatch) ShowAggregate();
  UpdateScore();
}

// ---- score and clock ----

void UIBoard::UpdateScore() {
  // The numbers are read when the delay ends, not now, so a score that changes meanwhile shows at
  // its newest.
  Invoke("DoUpdateScore", kScoreDelay, [this] { DoUpdateScore(); });
}

void UIBoard::DoUpdateScore() {
  GameSystem* system = Game::system.get();
  if (!system) return;
  int home = 0, away = 0;
  if (App::isKVZ()) {
    if (system->isPenalties) system->GetShootoutScore(home, away);
    else system->GetScore(home, away);
    if (score1) score1->text = std::to_string(home);
    if (score2) score2->text = std::to_string(away);
  } else if (score) {
    score->text = system->GetShootoutScore('-');
  }
  if (!isAggregateShown()) return;
  const RankInfo* homeRow = nullptr;
  const RankInfo* awayRow = nullptr;
  // The row pointers point into this local list, so it has to live until the text is built. Teams
  // are matched by id, and a team without a row counts 0 goals: 3 and no row give "3 - 0".
  List<RankInfo> ranks = Game::GetTeamRanks();
  for (const RankInfo& row : ranks) {
    if (!row.team) continue;
    if (Team::homeTeam && Team::homeTeam->data && row.team->id == Team::homeTeam->data->id) homeRow = &row;
    if (Team::awayTeam && Team::awayTeam->data && row.team->id == Team::awayTeam->data->id) awayRow = &row;
  }
  std::string both = std::to_string(homeRow ? homeRow->gf : 0) + " - " + std::to_string(awayRow ? awayRow->gf : 0);
  UI::SetValue(aggregate, "score", both);
}

void UIBoard::UpdateTime() {
  GameSystem* system = Game::system.get();
  if (time && system) time->text = system->GetTime();
}

void UIBoard::ShowExtraTime(int minutes) {
  if (!extraTime) return;
  SetActive(extraTime, true);
  UI::SetValue(extraTime, "time", "+" + std::to_string(minutes) + "'");
  // With the aggregate box open the slide covers 106 units, from 12 to 118, else 74, from -62 to
  // 12.
  bool beside = isAggregateShown();
  Vector2 from(beside ? kExtraTimeX : kExtraTimeHiddenX, 0);
  Vector2 to(beside ? kExtraTimeBesideAggregateX : kExtraTimeX, 0);
  UI::Motion(extraTime, from, to, kExtraTimeSpeed);
}

void UIBoard::ShowRedCard(Team& team) { UI::SetValue(this, team.isHomeTeam() ? "t1_card" : "t2_card", true); }

// ---- shootout dots ----

std::vector<Image*>& UIBoard::PointsOf(const Team& team) { return team.isHomeTeam() ? _t1Points : _t2Points; }

void UIBoard::OnPenaltiesStarted() {
  UpdateScore();
  if (container) container->object().SetActive(true);
}

void UIBoard::UpdateShootouts(Team& team) {
  UpdateScore();
  std::vector<Image*>& dots = PointsOf(team);
  int n = static_cast<int>(dots.size());
  if (n == 0 || !team.stats) return;
  // All attempts are painted afresh each time. In list order a later round covers the earlier:
  // with five dots, kick 6 recolours dot 1 and kick 7 dot 2.
  for (const Ref<ShootoutInfo>& attempt : team.stats->shootouts) {
    if (!attempt || attempt->id < 1) continue;  // numbered from 1; anything else paints no dot
    Image* dot = dots[static_cast<size_t>(Fold(attempt->id, n) - 1)];
    if (dot) dot->color = attempt->isGoal ? kGoalDot : kMissDot;
  }
  // Dots after the latest kick are reopened to clear the former round: after 7 kicks on five dots
  // c is 2 and dots 3 to 5 turn grey. After 5 or 10, c is 5 and the full row stays.
  int c = Fold(Attempts(&team), n);
  for (int k = c + 1; k <= n; ++k)
    if (Image* dot = dots[static_cast<size_t>(k - 1)]) dot->color = kOpenDot;
}

void UIBoard::CheckAndResetShootouts() {
  int n = Game::attackCount();
  // Both counts must be whole rounds: with n = 5 the rows clear at 5 kicks each but not at 5 and
  // 4, so a finished row stays until the other team has kicked as well.
  if (n <= 0 || Attempts(Team::homeTeam) % n != 0 || Attempts(Team::awayTeam) % n != 0) return;
  for (auto* dots : {&_t1Points, &_t2Points})
    for (Image* dot : *dots)
      if (dot) dot->color = kOpenDot;
}

void UIBoard::UpdateStatus() {
  GameSystem* system = Game::system.get();
  Team* attacking = system ? system->attackingTeam : nullptr;
  if (!attacking || !container) return;
  bool home = attacking->isHomeTeam();
  UI::SetValue(container, "t1/line", home);
  UI::SetValue(container, "t2/line", !home);
  std::vector<Image*>& dots = PointsOf(*attacking);
  int n = static_cast<int>(dots.size());
  RectTransform* line = UI::FindRect(container, home ? "t1/line" : "t2/line");
  if (n == 0 || !line) return;
  // Plus one points at the kick to come: with five dots and 5 kicks taken, 6 folds to 1 and the
  // line goes back to the first dot.
  Image* next = dots[static_cast<size_t>(Fold(Attempts(attacking) + 1, n) - 1)];
  auto* at = next ? next->GetComponent<RectTransform>() : nullptr;
  if (at) line->SetAnchoredPosition({at->anchoredPosition().x, line->anchoredPosition().y});
}
