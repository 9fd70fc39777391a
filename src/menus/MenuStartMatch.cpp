/*
 * Presents a coming match and then loads the scene that plays it. Show keeps the match, fills the
 * screen through ShowMatch, and starts two things that run side by side: a delayed LoadGame and
 * the DoLoading routine that turns the icons. They meet in _operation, which LoadGame sets and
 * DoLoading watches for its end.
 */
#include "menus/MenuStartMatch.h"

#include "data/GameData.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/TeamProfile.h"
#include "match/Game.h"
#include "data/TeamInfo.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/SceneLoad.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/KitImage.h"
#include "ui/UI.h"

using namespace platform;

MenuStartMatch* MenuStartMatch::current = nullptr;

void MenuStartMatch::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Get("waitTime", waitTime);
  r.Ref("loadingIcon1", loadingIcon1);
  r.Ref("loadingIcon2", loadingIcon2);
}

void MenuStartMatch::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuStartMatch::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuStartMatch::Show(const Ref<MatchData>& match) {
  if (!match) return;
  // Kept in the menu because LoadGame runs after the delay and takes the match from here.
  _match = match;
  UIMenu::Show();
  ShowMatch(*match);
  Invoke("LoadGame", waitTime, [this] { LoadGame(); });
  StartRoutine(DoLoading());
}

// Starts from the kits on the two sheets, then replaces the user's side from his profile and the
// rival's with the farthest found. Whatever is missing keeps the sheet's kit.
MenuStartMatch::Kits MenuStartMatch::DefineJerseys(const Ref<TeamData>& team1, const Ref<TeamData>& team2,
                                                   const TeamInfo* sheet1, const TeamInfo* sheet2) {
  Kits kits;
  if (sheet1) kits.home = sheet1->jersey, kits.homeGk = sheet1->gkJersey;
  if (sheet2) kits.away = sheet2->jersey, kits.awayGk = sheet2->gkJersey;
  // When the home team is not the user's, the away side is taken as his, so one of the two must be
  // his team.
  bool userHome = team1 && team1->IsUserTeam();
  const TeamInfo* rival = userHome ? sheet2 : sheet1;
  const Ref<TeamProfile>& profile = TeamProfile::data;
  Ref<Jersey> user = profile ? (userHome ? profile->homeJersey() : profile->awayJersey()) : nullptr;
  Ref<Jersey> userGk = profile ? (userHome ? profile->homeGkJersey() : profile->awayGkJersey()) : nullptr;
  // Without a profile kit there is nothing to measure distance from, so the sheets' kits stand.
  if (!user) return kits;
  Ref<Jersey> far = rival && !rival->jerseys.empty() ? Jersey::GetFarJersey(*user, rival->jerseys) : nullptr;
  Ref<Jersey> farGk = rival && !rival->gkJerseys.empty() ? Jersey::GetFarJersey(*user, rival->gkJerseys) : nullptr;
  (userHome ? kits.home : kits.away) = user;
  if (userGk) (userHome ? kits.homeGk : kits.awayGk) = userGk;
  if (far) (userHome ? kits.away : kits.home) = far;
  if (farGk) (userHome ? kits.awayGk : kits.homeGk) = farGk;
  (void)team2;
  return kits;
}

void MenuStartMatch::ShowMatch(MatchData& match) {
  match.AddValues(this, "match/info/", false, true, false);
  Ref<OrgData> org = match.org();
  UI::SetValue(this, "match/info/org_logo", org ? org->logo() : nullptr);
  UI::SetValue(this, "match/info/org_name", org ? org->GetName(40) : std::string());
  UI::SetValue(this, "match/info/match_name", match.name());
  Ref<TeamData> home = match.team1(), away = match.team2();
  // Strength is scaled from 1000 to a fill of 0 to 1: 750 fills 0.75 of the bar.
  UI::SetFillAmount(this, "match/info/t1_strength/fill", home ? static_cast<float>(home->strength) / 1000 : 0);
  UI::SetFillAmount(this, "match/info/t2_strength/fill", away ? static_cast<float>(away->strength) / 1000 : 0);
  Ref<TeamInfo> sheet1 = home ? TeamInfo::Create(*home, true, org) : nullptr;
  Ref<TeamInfo> sheet2 = away ? TeamInfo::Create(*away, true, org) : nullptr;
  // Must run before DefineJerseys, which copies the kits out of the sheets.
  if (sheet1 && sheet2) TeamInfo::ChooseJerseys(*sheet1, *sheet2);
  Kits kits = DefineJerseys(home, away, sheet1.get(), sheet2.get());
  KitImage::Show(this, "match/info/t1_kit", kits.home.get());
  KitImage::Show(this, "match/info/t2_kit", kits.away.get());
}

void MenuStartMatch::LoadGame() {
  if (!_match) return;
  _match->Reset();
  // The game receives its match before the scene load begins, so the new scene can find it.
  Game::Initialize(_match);
  if (Engine::current) _operation = Engine::current->scenes().LoadSceneAsync("_game");
}

Routine MenuStartMatch::DoLoading() {
  // _operation is still null during the delay, so the icons turn through both the wait and the
  // load. Switching the canvas off also ends the routine.
  while (canvas && canvas->enabled() && !(_operation && _operation->isDone())) {
    float dt = static_cast<float>(Time::deltaTime());
    // Scaling by frame time keeps the speed independent of frame rate: at 450 degrees per second a
    // 0.02 s frame turns 9 degrees. The second icon turns the other way.
    if (loadingIcon1) loadingIcon1->transform().Rotate(Vector3(0, 0, -1), kSpin1 * dt);
    if (loadingIcon2) loadingIcon2->transform().Rotate(Vector3(0, 0, 1), kSpin2 * dt);
    co_await NextFrame();
  }
}
