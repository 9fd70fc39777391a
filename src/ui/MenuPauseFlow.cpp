// MenuPause: the ends of periods with their delayed steps, the level friendly's choice, and
// leaving the match.
#include <utility>

#include "ads/AdManager.h"
#include "app/App.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Weak.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"
#include "ui/MenuPause.h"

using namespace platform;

void MenuPause::StartStep(const char* name, float delay, void (MenuPause::*step)()) {
  Invoke(name, delay, [this, step] {
    // The scaled wait stands still while paused; a match left meanwhile takes no more steps.
    if (Game::isActive()) (this->*step)();
  });
}

void MenuPause::HalfTime() {
  SetPauseButton(false);
  GameSystem* s = Game::system.get();
  Half half = s ? s->half : Half::None;
  if (half == Half::First) {
    _isHalfTime = true;
    StartStep("DoHalfTime", kBreakDelay, &MenuPause::DoHalfTime);
  } else if (half == Half::FirstExtra) {
    StartStep("DoStartSecondExtraHalf", kBreakDelay, &MenuPause::DoStartSecondExtraHalf);
  }
}

void MenuPause::FullTime1() {
  SetPauseButton(false);
  GameSystem* s = Game::system.get();
  Half half = s ? s->half : Half::None;
  bool goesOn = Game::CheckScoreEquals();
  bool friendly = match() && match()->isFriendlyMatch;
  if (half == Half::Second && goesOn && friendly) {
    _isFullTime = true;
    StartStep("DoShowDialog", kBreakDelay, &MenuPause::DoShowDialog);
  } else if (half == Half::Second && goesOn) {
    StartStep("DoStartFirstExtraHalf", kBreakDelay, &MenuPause::DoStartFirstExtraHalf);
  } else if (s && !s->isPenalties && half == Half::SecondExtra && goesOn) {
    _isPenalties = true;
    StartStep("DoStartPenalties", kBreakDelay, &MenuPause::DoStartPenalties);
  } else {
    _isFullTime = true;
    StartStep("DoFullTime", kBreakDelay, &MenuPause::DoFullTime);
  }
}

void MenuPause::FullTime2() {
  SetPauseButton(false);
  _isFullTime = true;
  StartStep("DoFullTime", kModeEndDelay, &MenuPause::DoFullTime);
}

void MenuPause::DoHalfTime() {
  CancelPlayback();
  Show();
}

void MenuPause::DoStartSecondHalf() {
  CancelPlayback();
  SetPauseButton(true);
  if (GameSystem* s = Game::system.get()) s->StartSecondHalf();
}

void MenuPause::DoStartFirstExtraHalf() {
  CancelPlayback();
  SetPauseButton(true);
  if (GameSystem* s = Game::system.get()) s->StartFirstExtraHalf();
}

void MenuPause::DoStartSecondExtraHalf() {
  CancelPlayback();
  SetPauseButton(true);
  if (GameSystem* s = Game::system.get()) s->StartSecondExtraHalf();
}

void MenuPause::DoStartPenalties() {
  CancelPlayback();
  SetPauseButton(true);
  if (inputCanvas1) inputCanvas1->SetEnabled(true);
  if (inputCanvas2) inputCanvas2->SetEnabled(true);
  if (GameSystem* s = Game::system.get()) s->StartPenalties();
}

void MenuPause::DoShowDialog() {
  CancelPlayback();
  Show();
  ShowDialog(true);
}

void MenuPause::ExtraHalf_Click() {
  _isFullTime = false;
  DoStartFirstExtraHalf();
  ShowDialog(false);
  Close();
}

void MenuPause::Penalties_Click() {
  _isPenalties = true;
  _isFullTime = false;
  if (GameSystem* s = Game::system.get()) {
    s->SetMinutes(120);
    s->half = Half::SecondExtra;
  }
  DoStartPenalties();
  ShowDialog(false);
  Close();
}

void MenuPause::ExitMatch_Click() {
  _isFullTime = true;
  DoFullTime();
  DoExit(true);
}

// ---- leaving ----

void MenuPause::ExitMatch() {
  if (_isFullTime) {
    DoExit(true);
    return;
  }
  Weak<MenuPause> self(this);
  DialogBox::Show("Do you want to exit the Match?", DialogButton::YesNo, [self](bool yes) {
    if (MenuPause* menu = self.get()) menu->DoExit(yes);
  });
}

void MenuPause::DoExit(bool result) {
  // One leaving at a time: a second press while the ad is asked for starts no second flow.
  if (!result || _hasLeft || _isLeaving) return;
  if (_isFullTime) {
    // A match end whose bookkeeping is still pending (a level friendly's choice waits, or the
    // delayed step has not come yet) is written before the match is left.
    if (!_isBookkeepingDone) DoFullTime();
  } else {
    GameSystem* s = Game::system.get();
    bool late = App::isKVZ() && s && s->GetMinute() >= kLateExitMinute;
    if (!late) {
      Leave();
      return;
    }
  }
  _isLeaving = true;
  LoadingScreen::Show(kExitOverlayTime, {}, false);
  StartRoutine(DoLeaveAfterAd());
}

Routine MenuPause::DoLeaveAfterAd() {
  co_await WaitRealSeconds{kExitAdDelay};
  Weak<MenuPause> self(this);
  // Whatever the ad answers, the match is left; an ad that never answers is not waited for.
  auto leave = [self](bool) {
    if (MenuPause* menu = self.get()) menu->Leave();
  };
  if (AdManager::current) AdManager::current->ShowNextAd(leave);
  else leave(false);
  co_await WaitRealSeconds{kAdAnswerTimeout};
  if (!_hasLeft) {
    Log::Warning("the ad gave no answer: leaving the match without it");
    Leave();
  }
}

void MenuPause::Leave() {
  if (_hasLeft) return;
  _hasLeft = true;
  Game::Exit();
}
