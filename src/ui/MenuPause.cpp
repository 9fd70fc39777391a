// MenuPause: creation, pausing and resuming, the boards, the replay buttons, the input canvases
// and tactics changed during play.
#include "ui/MenuPause.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "app/App.h"
#include "footballers/TouchControl.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "match/replay/Recorder.h"
#include "match/team/Team.h"
#include "match/team/TeamManagement.h"
#include "menus/ScreenReport.h"
#include "data/TeamTactics.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/MenuHighlights.h"
#include "ui/MenuLineUps.h"
#include "ui/QuickMenu.h"
#include "ui/TabLineUps.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"
#include "ui/UIRadar.h"

using namespace platform;

MenuPause* MenuPause::current = nullptr;

namespace {
// DrawCanvas switches the canvas component and ActivateCanvas the whole object. Pausing uses the
// first, input settings and replays the second, so neither overwrites the other's state.
void DrawCanvas(Canvas* c, bool draw) {
  if (c) c->SetEnabled(draw);
}
void ActivateCanvas(Canvas* c, bool active) {
  if (c) c->object().SetActive(active);
}
}  // namespace

const Ref<MatchData>& MenuPause::match() const { return Game::match; }

void MenuPause::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("gameCanvas", gameCanvas);
  r.Ref("inputCanvas1", inputCanvas1);
  r.Ref("inputCanvas2", inputCanvas2);
  r.Ref("dialogMenu", dialogMenu);
  r.Ref("tabMenu", tabMenu);
  r.Ref("header1", header1);
  r.Ref("header2", header2);
  r.Ref("btnPause", btnPause);
  r.Ref("btnNext", btnNext);
  r.Ref("btnPlayback", btnPlayback);
  r.Ref("btnSkipPlayback", btnSkipPlayback);
  r.Refs("menus1", menus1);
  r.Refs("menus2", menus2);
}

void MenuPause::OnCreate() {
  current = this;
  Initialize();
  // A starting choice, so that drawing and input calls have a canvas to work on before
  // OnGameStarted picks by the kind of game.
  _inputCanvas = inputCanvas1;
  Hide();
}

void MenuPause::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuPause::OnStart() {
  // A match already kicked off (the match scene opened on its own starts at once) keeps its HUD.
  if (!Game::isActive()) {
    DrawCanvas(gameCanvas, false);
    DrawCanvas(inputCanvas1, false);
    DrawCanvas(inputCanvas2, false);
  }
  ShowDialog(false);
  if (btnPlayback) btnPlayback->object().SetActive(false);
  if (btnSkipPlayback) btnSkipPlayback->object().SetActive(false);
  // Both headers carry the card marks, but the first one nests them under its board.
  for (const char* mark : {"board/t1_card", "board/t2_card"}) UI::SetValue(header1, mark, false);
  for (const char* mark : {"t1_card", "t2_card"}) UI::SetValue(header2, mark, false);
  if (const Ref<MatchData>& m = match()) {
    UI::SetValue(header1, "title", m->fullName());
    if (header1) m->AddValues(header1, "board/", false, true, false);
    if (header2) m->AddValues(header2, "", false, true, false);
  }
}

// Settles which input canvas and which tab pages this match uses. Pages and canvases destroyed
// here are gone for the rest of the scene, so the choice is made once the kind of game is known.
void MenuPause::OnGameStarted() {
  Log::Info("the match kicks off");
  ScreenReport::Ready("match", {{"pause", btnPause}});
  if (App::adsActive() && AdManager::current) AdManager::current->LoadAd();
  bool normal = Game::isNormalGame();
  if (normal) {
    _inputCanvas = inputCanvas1;
    // The second canvas is only switched off in a normal game, because SetInputUI can still change
    // to it.
    ActivateCanvas(inputCanvas2, false);
  } else {
    _inputCanvas = inputCanvas2;
    if (inputCanvas1) Engine::current->Destroy(inputCanvas1->object());
    // Cleared along with the object, as SetInputUI and GetInputActiveStatus go on reading this
    // pointer.
    inputCanvas1 = nullptr;
  }
  if (!tabMenu) return;
  const std::vector<UIMenu*>& keep = normal ? menus1 : menus2;
  const std::vector<UIMenu*>& other = normal ? menus2 : menus1;
  // A page can stand in both lists. Destroying it just for being in the other one would leave the
  // tab menu with a dead page.
  for (UIMenu* page : other)
    if (page && std::find(keep.begin(), keep.end(), page) == keep.end()) Engine::current->Destroy(page->object());
  // The list has to be in place first: CreateTabButtons takes no argument and works from the tab
  // menu's own state.
  tabMenu->menus = keep;
  tabMenu->CreateTabButtons();
}

// ---- input ----

bool MenuPause::GetInputActiveStatus() const {
  // A replay hides the controls whatever the settings say. Otherwise the first canvas follows
  // touchControlsShown, and any other shows unless the mode is AutomaticTouch. The null test below
  // matters once inputCanvas1 has been cleared: two null pointers would compare equal and take the
  // wrong branch.
  if (Game::isPlayback()) return false;
  if (_inputCanvas && _inputCanvas == inputCanvas1) return Game::touchControlsShown();
  return Game::controlMode() != ControlMode::AutomaticTouch;
}

void MenuPause::ApplyGameSettings(const GameSettings& /*settings*/) { ActivateCanvas(_inputCanvas, GetInputActiveStatus()); }

// Ids other than 1 and 2 keep the present canvas and only refresh whether it is active.
void MenuPause::SetInputUI(int id) {
  if (id == 2) {
    _inputCanvas = inputCanvas2;
    ActivateCanvas(inputCanvas1, false);
  } else if (id == 1) {
    _inputCanvas = inputCanvas1;
    ActivateCanvas(inputCanvas2, false);
  }
  ActivateCanvas(_inputCanvas, GetInputActiveStatus());
}

// ---- pausing and resuming ----

void MenuPause::Pause_Click() {
  GameSystem* s = Game::system.get();
  // While a shootout is still going on, the button does nothing.
  if (s && s->isShootoutModeActive() && s->isShootoutContinues()) return;
  // Has to come before Show: OnShow and UpdateBoards ask isPaused to tell a pause from half time
  // or full time.
  Game::Pause();
  Show();
  Log::Info("the match is paused");
}

void MenuPause::Menu_Click() {
  if (QuickMenu::current) QuickMenu::current->Show();
}

void MenuPause::OnShow() {
  DrawGame(false);
  if (Recorder* r = Game::recorder.get()) r->isPaused = true;
  App::SetFrameMode(FrameMode::UI);
  UpdateBoards();
  // A pause reopens the tab used last; a break in the match starts at the first one.
  if (tabMenu) tabMenu->Show(this, Game::isPaused() ? _lastTab : 0);
  UI::SetValue(btnNext, "text", !Game::isPaused() && _isFullTime ? "NEXT" : "RESUME");
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuPause::DoReport() {
  // The tabs and the board are in place well within this.
  co_await WaitRealSeconds{kReportDelay};
  // The screen may have closed during the wait.
  if (!isShowing()) co_return;
  ScreenReport::Targets targets = {{"next", btnNext}};
  if (tabMenu)
    for (size_t i = 0; i < tabMenu->buttons.size(); ++i) targets.emplace_back("tab_" + std::to_string(i), tabMenu->buttons[i]);
  if (GameSystem* s = Game::system.get()) ScreenReport::Say("score " + s->GetScore('-'));
  // A level friendly asks how it ends: extra time, penalties or leaving.
  if (dialogMenu && dialogMenu->object().activeInHierarchy()) {
    ScreenReport::Say("level friendly choice");
    for (const char* choice : {"extra", "penalties", "exit"})
      targets.emplace_back(std::string("dialog_") + choice, UI::FindButton(this, std::string("dialog/box/") + choice));
  }
  bool paused = Game::isPaused();
  // A pause wins over both flags, and full time wins over half time.
  ScreenReport::Ready(!paused && _isFullTime ? "full time" : (!paused && _isHalfTime ? "half time" : "pause"), targets);
}

void MenuPause::Next_Click() {
  if (_isFullTime) {
    DoExit(true);
    return;
  }
  Close();
  Game::Resume();
  Log::Info("the match resumes");
  GameSystem* s = Game::system.get();
  // The flag alone is not enough: once the half has moved on from First, resuming must not start
  // the second half again.
  if (_isHalfTime && s && s->half == Half::First) DoStartSecondHalf();
}

void MenuPause::OnClose() {
  SetPauseButton(true);
  if (Recorder* r = Game::recorder.get()) r->isPaused = false;
  App::SetFrameMode(FrameMode::Game);
  // After full time no play follows, so the game canvases stay undrawn.
  if (!_isFullTime) DrawGame(true);
  if (tabMenu) {
    // The tab's place in the list (its id may be anything authored).
    auto at = std::find(tabMenu->menus.begin(), tabMenu->menus.end(), tabMenu->activeMenu);
    // Saved before CloseAll, while activeMenu still names the open page. The third page gives 2,
    // and a page outside the list gives 0.
    _lastTab = at == tabMenu->menus.end() ? 0 : static_cast<int>(at - tabMenu->menus.begin());
    tabMenu->CloseAll();
  }
  if (QuickMenu::current && QuickMenu::current->isShowing()) QuickMenu::current->Close();
}

void MenuPause::DrawGame(bool draw) {
  DrawCanvas(gameCanvas, draw);
  DrawCanvas(_inputCanvas, draw);
}

void MenuPause::SetPauseButton(bool enabled) {
  if (btnPause) btnPause->interactable = enabled;
}

void MenuPause::UpdateBoards() {
  std::string status;
  // Open without a pause means a break, so the two flags choose the text, and neither set leaves
  // it empty. In a pause the half decides for isKVZ and the kind of game otherwise. Penalties are
  // tested ahead of the half, because that still holds some value during them.
  if (!Game::isPaused()) {
    status = _isFullTime ? "FULL TIME" : (_isHalfTime ? "HALF TIME" : "");
  } else if (App::isKVZ()) {
    GameSystem* s = Game::system.get();
    Half half = s ? s->half : Half::None;
    if (_isPenalties) status = "PENALTIES";
    else if (half == Half::First) status = "1ST HALF";
    else if (half == Half::Second) status = "2ND HALF";
    else if (half == Half::FirstExtra) status = "1ST EXTRA";
    else if (half == Half::SecondExtra) status = "2ND EXTRA";
  } else if (Game::isPenalties()) {
    status = "PENALTIES";
  } else if (Game::isFreeKicks()) {
    status = "FREE KICKS";
  } else if (Game::isAttackAndDefend()) {
    status = "ATTACK & DEFEND";
  }
  UI::SetValue(header1, "board/status", status);
  GameSystem* s = Game::system.get();
  // The status needs no game system and is already written; the time and the score do.
  if (!s) return;
  UI::SetValue(header1, "board/time", s->GetTime());
  std::string score = s->GetScore('-');
  UI::SetValue(header1, "board/score", score);
  UI::SetValue(header2, "score", score);
}

// Shows one header at most; an id other than 1 or 2 hides both.
void MenuPause::ShowHeader(int id) {
  if (header1) header1->object().SetActive(id == 1);
  if (header2) header2->object().SetActive(id == 2);
}

// Marks are only ever switched on here, after OnStart has cleared them, so another red card for
// the same side changes nothing.
void MenuPause::ShowRedCard(const Team& team) {
  bool home = team.isHomeTeam();
  UI::SetValue(header1, home ? "board/t1_card" : "board/t2_card", true);
  UI::SetValue(header2, home ? "t1_card" : "t2_card", true);
}

void MenuPause::ShowDialog(bool show) {
  if (!dialogMenu) return;
  dialogMenu->object().SetActive(show);
  dialogMenu->SetEnabled(show);
}

// ---- replays ----

void MenuPause::Highlights_Click() {
  Recorder* r = Game::recorder.get();
  // The browser opens only with at least one clip stored, so it has something to play.
  if (r && !r->playbackList.empty() && MenuHighlights::current) MenuHighlights::current->Show();
}

void MenuPause::Playback_Click() {
  CancelPlayback();
  BlackScreen::Fade(true);
  if (Recorder* r = Game::recorder.get()) r->StartLastPlayback();
}

void MenuPause::CancelPlayback() {
  Recorder* r = Game::recorder.get();
  if (r && r->isPlayback()) r->CancelPlayback();
}

// The recorder's playback and the game system's offside playback are separate, so each is checked
// and stopped on its own.
void MenuPause::SkipPlayback_Click() {
  CancelPlayback();
  GameSystem* s = Game::system.get();
  if (s && s->offisdePlaybackActive) s->StopOffsidePlayback();
}

void MenuPause::ShowPlaybackBtn() {
  // Each showing renews this time, and the delayed hide measures from it. Shown at 10 s and again
  // at 12 s, the button is judged from 12 s, so a call left from the first showing does not cut
  // the second short. kPlaybackBtnTime has to exceed kPlaybackBtnHideAfter, or the button would
  // stay.
  _playbackBtnShowTime = static_cast<float>(Time::time());
  if (btnPlayback) btnPlayback->object().SetActive(true);
  Invoke("DoHidePlaybackBtn", kPlaybackBtnTime, [this] { DoHidePlaybackBtn(); });
}

void MenuPause::DoHidePlaybackBtn() {
  if (static_cast<float>(Time::time()) - _playbackBtnShowTime > kPlaybackBtnHideAfter) HidePlaybackBtn();
}

void MenuPause::HidePlaybackBtn() {
  if (btnPlayback) btnPlayback->object().SetActive(false);
}

void MenuPause::OnStartPlayback() {
  if (TouchControl* touch = TouchControl::current) touch->Hide();
  if (UIRadar* radar = UIRadar::current) radar->SetVisibility(false);
  // Only the button's graphics are disabled. Its object keeps its active state, which
  // ShowPlaybackBtn and HidePlaybackBtn control, and OnStopPlayback can bring the picture back
  // without knowing it.
  if (btnPlayback) {
    if (auto* g = btnPlayback->GetComponent<Graphic>()) g->SetEnabled(false);
    if (auto* icon = UI::FindGraphic(btnPlayback, "icon")) icon->SetEnabled(false);
  }
  if (btnSkipPlayback) btnSkipPlayback->object().SetActive(true);
  ActivateCanvas(_inputCanvas, false);
}

void MenuPause::OnStopPlayback() {
  if (btnPlayback) {
    if (auto* g = btnPlayback->GetComponent<Graphic>()) g->SetEnabled(true);
    if (auto* icon = UI::FindGraphic(btnPlayback, "icon")) icon->SetEnabled(true);
  }
  if (btnSkipPlayback) btnSkipPlayback->object().SetActive(false);
  // GetInputActiveStatus answers false during playback, so the game must already count the
  // playback as over when this runs, or the controls stay hidden.
  ActivateCanvas(_inputCanvas, GetInputActiveStatus());
  if (UIRadar* radar = UIRadar::current; radar && GameSettings::data && GameSettings::data->showRadar)
    radar->SetVisibility(true);
}

// ---- tactics ----

void MenuPause::OnDataChanged(UIMenu* /*sender*/) {
  // With isQDN a running match keeps the tactics it started with.
  if (App::isQDN() && Game::isActive()) return;
  UpdateTeamTactics();
  // Before kick-off nothing has to wait: the new values are in the team's info, and visible
  // line-ups are redrawn without motion.
  if (!Game::isActive()) {
    if (MenuLineUps* lineUps = MenuLineUps::current; lineUps && lineUps->isShowing()) lineUps->LoadPlayers(false);
    return;
  }
  if (TabLineUps* tab = TabLineUps::current) tab->Reload();
  // One routine is enough for several changes, since it copies the tactics again when its wait
  // ends and so takes the latest ones.
  if (_isTacticsApplying) return;
  _isTacticsApplying = true;
  StartRoutine(DoApplyTactics());
}

void MenuPause::UpdateTeamTactics() {
  Team* user = Team::userTeam;
  if (!user || !user->info) return;
  if (const Ref<TeamTactics>& tactics = TeamTactics::data) {
    // An empty saved position leaves the team's present one in place.
    if (!tactics->defensivePos.empty()) user->info->defensivePos = tactics->defensivePos;
    if (!tactics->offensivePos.empty()) user->info->offensivePos = tactics->offensivePos;
  }
}

// Holds changed tactics back until a quiet moment of open play, testing once a frame, then copies
// and applies them.
Routine MenuPause::DoApplyTactics() {
  auto mustWait = [] {
    GameSystem* s = Game::system.get();
    Ball* b = Game::ball.get();
    Pitch* p = Game::pitch.get();
    // With one of these objects gone there is no moment to wait for, so the loop ends.
    if (!s || !b || !p) return false;
    // The wait lasts while the game is paused, stopped or replaying, the ball is not free, or it
    // lies too far from the centre. Only the distance along x counts, in either direction.
    return Game::isPaused() || s->isGameStop() || Game::isPlayback() || !b->isFree() ||
           std::fabs(b->position().x - p->centrePoint.x) > kTacticsCentreDistance;
  };
  while (Game::isActive() && !_isFullTime && mustWait()) co_await NextFrame();
  // The loop also ends when the match does, so the same conditions are tested again before
  // applying.
  if (Game::isActive() && !_isFullTime && Team::userTeam) {
    UpdateTeamTactics();
    TeamManagement::ApplyTactics(*Team::userTeam);
    Log::Info("Team Tactics Applied!");
  }
  // Reset whether or not anything was applied; left set, it would make OnDataChanged turn away
  // later changes.
  _isTacticsApplying = false;
}
