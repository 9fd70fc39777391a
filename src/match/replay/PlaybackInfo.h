#pragma once
#include "match/replay/PlaybackAction.h"
#include "match/replay/PlaybackResult.h"
#include "platform/Math.h"

class Player;

// One replay clip: a stretch of the recorder's time axis around an action.
struct PlaybackInfo {
  int index = 0;
  float recordTime = 0;
  float startDuration = 0;
  float endDuration = 0;
  int actionMinute = 0;
  PlaybackAction action = PlaybackAction::Attempt;
  PlaybackResult result = PlaybackResult::None;
  Player* actionPlayer = nullptr;
  Player* assistPlayer = nullptr;
  platform::Vector3 ballPoint{0};
  platform::Vector3 attackDirection{0};
};
