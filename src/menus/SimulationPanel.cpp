/*
 * Turns a choice of ad into simulated matches. Showing the panel works out two boosted team
 * strengths; a press waits behind the loading screen, asks for the ad and passes its result to the
 * handler for that option, which starts the simulation with one of the strengths. The matches run
 * after a second wait, and the main scene is then loaded again. _simulationActive blocks further
 * presses from the first one on, and a failed rewarded ad clears it.
 */
#include "menus/SimulationPanel.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "app/App.h"
#include "competitions/Competition.h"
#include "competitions/MatchEngine.h"
#include "data/GameData.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/User.h"
#include "match/Game.h"
#include "menus/UserCalendar.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Weak.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

SimulationPanel* SimulationPanel::current = nullptr;

namespace {
// The rewarded option offers a third match in the lowest club leagues.
constexpr int kLowestLeagueLevel = 3;
}  // namespace

void SimulationPanel::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("matchCount", matchCount);
}

void SimulationPanel::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void SimulationPanel::OnDestroy() {
  // The comparison keeps a newer panel registered if it took over current before this one goes.
  if (current == this) current = nullptr;
}

void SimulationPanel::OnStart() {
  if (!matchCount) return;
  Ref<GameData> game = User::game1();
  bool lowest = game && game->org && game->org->isClubLeague() && game->org->level == kLowestLeagueLevel;
  matchCount->DefineItems(lowest ? std::vector<std::string>{"1", "2", "3"} : std::vector<std::string>{"1", "2"});
  matchCount->SetSelectedIndex(0, false);
}

// Both results are clamped after the larger candidate is chosen. With the user at 500 and rivals
// at 300, 400 and 650, the average is 450 against 400, giving 450, and the maximum is 650 + 100
// against 500, giving 750. Without rivals both rival figures are 0, so the user's strength decides
// and the floor of 100 still holds.
SimulationPanel::Strengths SimulationPanel::CalcStrength(int userStrength, const std::vector<int>& rivals) {
  long sum = 0;
  int top = 0;
  for (int s : rivals) {
    sum += s;
    top = std::max(top, s);
  }
  int avg = rivals.empty() ? 0 : static_cast<int>(sum / static_cast<long>(rivals.size()));
  if (!rivals.empty()) top += kStrengthMargin;
  Strengths out;
  out.average = std::max(kMinStrength, std::min(kMaxAverageStrength, std::max(avg, userStrength - kStrengthMargin)));
  out.maximum = std::max(kMinStrength, std::min(kMaxStrength, std::max(userStrength, top)));
  return out;
}

SimulationPanel::Strengths SimulationPanel::CalcStrength() {
  std::vector<int> rivals;
  Ref<GameData> game = User::game1();
  if (game)
    for (const Ref<TeamData>& team : game->teams)
      if (team && !team->IsUserTeam()) rivals.push_back(team->strength);
  return CalcStrength(User::team ? User::team->strength : 0, rivals);
}

void SimulationPanel::OnShow() {
  Strengths s = CalcStrength();
  _avgStrength = s.average;
  _maxStrength = s.maximum;
  const Component* at = panel ? static_cast<const Component*>(panel) : this;
  UI::SetValue(at, "info1/text", "Normal Video & Simulate\nWith + %20 Team Power Boost\nMatch Count: 1");
  UI::SetValue(at, "info2/text", "Rewarded Video & Simulate\nWith + %60 Team Power Boost");
}

void SimulationPanel::Exit_Click() { Close(); }

void SimulationPanel::Simulate1_Click() { ShowAd(1); }
void SimulationPanel::Simulate2_Click() { ShowAd(2); }

void SimulationPanel::ShowAd(int option) {
  if (_simulationActive) return;
  _simulationActive = true;
  // The panel may be destroyed during the wait or the ad, so the callbacks hold it weakly and drop
  // the answer once it has gone.
  Weak<SimulationPanel> self(this);
  LoadingScreen::Show(kAdDelay, [self, option] {
    auto answer = [self, option](bool result) {
      if (SimulationPanel* panel = self.get()) option == 1 ? panel->Ad1_Completed(result) : panel->Ad2_Completed(result);
    };
    AdType type = option == 1 ? AdType::Interstitial : AdType::Rewarded;
    // Without an ad manager the answer is false: option 1 simulates all the same, option 2 shows
    // the error.
    if (AdManager::current) AdManager::current->ShowAd(type, answer);
    else answer(false);
  }, false);
}

void SimulationPanel::Ad1_Completed(bool) { SimulateMatches(_avgStrength, 1); }

void SimulationPanel::Ad2_Completed(bool result) {
  if (!result) {
    _simulationActive = false;
    LoadingScreen::Stop();
    DialogBox::Show(kVideoErrorText, DialogButton::Ok, nullptr);
    return;
  }
  // The leading 0 lets std::stoi read an empty text as 0, which max lifts to 1; "3" becomes "03"
  // and gives 3.
  int count = matchCount ? std::max(1, std::stoi("0" + matchCount->valueText())) : 1;
  SimulateMatches(_maxStrength, count);
}

void SimulationPanel::SimulateMatches(int teamStrength, int count) {
  _simulationActive = true;
  Log::Info("Simulation Started -> MC: " + std::to_string(count) + " | TS: " +
            std::to_string(User::team ? User::team->strength : 0) + " | BTS: " + std::to_string(teamStrength));
  // The lambda captures only plain numbers and calls a static method, so it doesn't depend on the
  // panel staying alive.
  LoadingScreen::Show(kSimulationDelay, [teamStrength, count] {
    Simulate(teamStrength, count);
    if (Engine::current) Engine::current->scenes().LoadScene("_main");
  }, false);
}

int SimulationPanel::Simulate(int teamStrength, int count) {
  GameMode mode = App::isQDN() ? GameMode::Penalties : GameMode::Match;
  int done = 0;
  for (; done < count; ++done) {
    // Either check can end the run early, so asking for 3 with 2 matches left returns 2.
    if (!User::isGameContinues()) break;
    Ref<MatchData> match = UserCalendar::nextMatch();
    if (!match || match->played) break;
    Game::match = match;
    // The boost is the simulator's parameter: the stored team keeps its own strength.
    MatchEngine::SimulateUserMatch(mode, *match, teamStrength);
  }
  return done;
}
