/*
 * Draws both elevens by copying one template entry per player onto slots taken from the authored
 * layout. OnStart has to come first: it reads the slot positions, hides the template and schedules
 * the first load. After that LoadPlayers can be repeated, as it destroys the old entries before it
 * makes new ones, and the kit and pause screens call it to refresh the picture. CreatePlayers does
 * the work for one team, with the point list telling which side it stands on.
 */
#include "ui/MenuLineUps.h"

#include <algorithm>

#include "app/App.h"
#include "data/players/PlayerData.h"
#include "foundation/color/ColorX.h"
#include "match/Game.h"
#include "match/team/Team.h"
#include "match/team/TeamManagement.h"
#include "menus/ScreenReport.h"
#include "platform/Canvas.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/KitImage.h"
#include "ui/LineUpSlots.h"
#include "ui/MenuJerseys.h"
#include "ui/UI.h"

using namespace platform;

MenuLineUps* MenuLineUps::current = nullptr;

namespace {
// Real seconds from the screen showing to its report (diagnostic runs only).
constexpr float kReportDelay = 0.6f;
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

const Ref<MatchData>& MenuLineUps::match() const { return Game::match; }

void MenuLineUps::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuLineUps::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuLineUps::OnStart() {
  // When isKVZ is false the screen simply stays hidden, as OnCreate left it, and the match check
  // is not made.
  if (!App::isKVZ() || LeaveIfStarted()) return;
  _player = UI::FindRect(this, "panel/player");
  if (_player) _player->object().SetActive(false);
  // Slots are named from 1 but stored from 0, so p12 becomes index 11. A missing slot still adds a
  // zero point, which keeps the later indices in line.
  for (int i = 1; i <= kSlotCount; ++i) {
    RectTransform* slot = UI::FindRect(this, "panel/p" + std::to_string(i));
    Vector2 p = slot ? slot->anchoredPosition() : Vector2(0);
    _points1.push_back(p);
    // The rival's slots mirror the user's through the panel's middle.
    _points2.push_back(-p);
    if (slot) Engine::current->Destroy(slot->object());
  }
  Show();
  // The match may kick off during the delay, so DoLoadPlayers checks for that again.
  Invoke("DoLoadPlayers", kLoadDelay, [this] { DoLoadPlayers(); });
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuLineUps::DoReport() {
  co_await WaitRealSeconds{kReportDelay};
  if (isShowing()) ScreenReport::Ready("line-ups", {{"next", UI::FindButton(this, "next")}});
}

// A true result means this screen has been destroyed, so the caller must stop there.
bool MenuLineUps::LeaveIfStarted() {
  if (!Game::isActive()) return false;
  if (MenuJerseys* jerseys = MenuJerseys::current) Engine::current->Destroy(jerseys->object());
  Engine::current->Destroy(object());
  return true;
}

void MenuLineUps::DoLoadPlayers() {
  if (!LeaveIfStarted()) LoadPlayers(true);
}

std::vector<RectTransform*> MenuLineUps::entries() const {
  std::vector<RectTransform*> out;
  // Entries whose object has gone are skipped, so the result can be shorter than the stored list.
  for (const auto& e : _players)
    if (e) out.push_back(e.get());
  return out;
}

void MenuLineUps::LoadPlayers(bool motion) {
  TeamManagement::CreateSheets(Team::homeTeam, Team::awayTeam);
  // The away team counts as the user's whenever the home team is missing or not the user's.
  Team* user = Team::homeTeam && Team::homeTeam->isUserTeam() ? Team::homeTeam : Team::awayTeam;
  Team* rival = user == Team::homeTeam ? Team::awayTeam : Team::homeTeam;
  struct Side {
    Team* team;
    const char *logo, *name, *formation;
  };
  for (const Side& side : {Side{user, "team1/logo", "team1/name", "formation1/text"},
                           Side{rival, "team2/logo", "team2/name", "formation2/text"}}) {
    if (!side.team || !side.team->data) continue;
    UI::SetValue(panel, side.logo, side.team->data->logo());
    UI::SetValue(panel, side.name, side.team->data->upName());
    UI::SetValue(panel, side.formation, side.team->info ? side.team->info->formationName : std::string());
  }
  // The references are weak: an entry destroyed elsewhere is null here and is passed over.
  for (auto& e : _players)
    if (e) Engine::current->Destroy(e->object());
  _players.clear();
  if (user) CreatePlayers(*user, _points1, motion);
  if (rival) CreatePlayers(*rival, _points2, motion);
}

void MenuLineUps::CreatePlayers(Team& team, const std::vector<Vector2>& points, bool motion) {
  if (!team.info || !_player) return;
  std::vector<LineUpSlots::Entry> ids;
  for (const PlayerSquadInfo& entry : team.info->squad) ids.push_back({entry.tactics.id, entry.tactics.fieldPos});
  // The result runs parallel to the squad: slots[i] is the place of squad[i], and a negative one
  // means the player is not drawn.
  std::vector<int> slots = LineUpSlots::Assign(ids, static_cast<int>(points.size()));
  for (size_t i = 0; i < team.info->squad.size(); ++i) {
    const PlayerSquadInfo& entry = team.info->squad[i];
    if (slots[i] < 0 || !entry.player) continue;
    SceneObject* copy = Engine::current->Instantiate(_player->object(), _player->transform().parent());
    auto* rt = copy ? copy->GetComponent<RectTransform>() : nullptr;
    if (!rt) continue;
    copy->SetActive(true);
    PlayerData& player = *entry.player;
    bool gk = entry.tactics.mainPos == MainPos::GK;
    Ref<Jersey> kit = team.info->GetJersey(gk);
    KitImage::Show(rt, "jersey/texture", kit.get());
    // Cut before the marks are added, so a long name cannot push them out. A captain in goal can
    // reach 16 + 5 + 4 = 25 characters.
    std::string name = Upper(player.shortName()).substr(0, kNameLength);
    if (gk) name += " (GK)";
    if (player.captain) name += " (C)";
    UI::SetValue(rt, "name", name);
    UI::SetValue(rt, "jersey/num", std::to_string(player.num1));
    Color num, line;
    // Without a kit the colour is taken as white, which gives black digits.
    GetNumColor(kit ? kit->firstColor() : Color::White(), num, line);
    if (Text* t = UI::FindText(rt, "jersey/num")) {
      t->color = num;
      UI::SetOutline(t, 1, line);
    }
    Vector2 target = points[static_cast<size_t>(slots[i])];
    // The start slot exists only in a list of at least 12 points; with a shorter one the entry is
    // placed at once.
    if (motion && points.size() > kMotionStartSlot)
      UI::Motion(rt, points[kMotionStartSlot], target, kMotionSpeed);
    else
      rt->SetAnchoredPosition(target);
    _players.emplace_back(rt);
  }
}

void MenuLineUps::GetNumColor(Color kitColor, Color& numColor, Color& lineColor) {
  // A white kit lies farther from black than from white, so it gets black digits with a white
  // outline. An equal distance counts as dark and gives white digits.
  bool nearWhite = ColorX::Distance(kitColor, Color::Black()) > ColorX::Distance(kitColor, Color::White());
  numColor = nearWhite ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
  lineColor = nearWhite ? Color(1, 1, 1, 0.8f) : Color(0, 0, 0, 0.8f);
}

void MenuLineUps::Next_Click() {
  Close();
  if (MenuJerseys* jerseys = MenuJerseys::current) jerseys->Show();
}
